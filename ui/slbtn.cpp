/*
 * Runs the icon-and-number drag control. setImageWord sets the icon, unit, value, default and
 * range. A drag moves `value` by the pixels moved since the previous drag event, and a right-press
 * on the text resets it to a default of 0 or 100. Each paint measures the text and resizes the
 * control, so its width follows the current value.
 */
#include "ui/slbtn.h"
#include "ui/jucolors.h"
#include "ui/panelfont.h"
#include "ui/images/imag.h"

SlBtn::SlBtn()
    : colours (juColors::instance()),
      font (PanelFont::withHeight (12.0f))
{
    setMouseCursor (juce::MouseCursor::LeftRightResizeCursor);
}

SlBtn::~SlBtn() = default;

juce::Image SlBtn::loadIcon (const juce::String& name)
{
    // An unknown name gives an invalid image, which setImageWord ignores, so the old icon stays.
    if (name == "tTicon")   return juce::ImageCache::getFromMemory (imag::tTicon_png, imag::tTicon_pngSize);
    if (name == "tTicon18") return juce::ImageCache::getFromMemory (imag::tTicon18_png, imag::tTicon18_pngSize);
    if (name == "kericon")  return juce::ImageCache::getFromMemory (imag::kericon_png, imag::kericon_pngSize);
    if (name == "shicon")   return juce::ImageCache::getFromMemory (imag::shicon_png, imag::shicon_pngSize);
    if (name == "swicon")   return juce::ImageCache::getFromMemory (imag::swicon_png, imag::swicon_pngSize);
    return {};
}

void SlBtn::setImageWord (const juce::String& imageName, const juce::String& unitWord,
                          int initialValue, int minimum, int maximum)
{
    if (auto image = loadIcon (imageName); image.isValid())
        icon = image;

    unit = unitWord;
    value = initialValue;
    defaultValue = initialValue;
    minValue = minimum;
    maxValue = maximum;
    repaint();
}

void SlBtn::mouseDown (const juce::MouseEvent& e)
{
    // Left presses and presses on the icon are ignored here; dragging works from any point.
    if (! e.mods.isRightButtonDown() || e.x < textLeft)
        return;

    if (defaultValue == 0 || defaultValue == 100)
    {
        value = defaultValue;
        repaint();
        sendChangeMessage();
    }
}

void SlBtn::mouseDrag (const juce::MouseEvent& e)
{
    // delta is the total offset since the press; subtracting lastDelta applies only the change
    // since the previous event. Example: drag events at +3 then +5 pixels add 3, then 2.
    const int delta = juce::roundToInt (e.position.x - e.mouseDownPosition.x);

    dragging = true;
    // Clamped at each step, so after dragging past a limit, moving back leaves the limit at once
    // instead of first undoing the overshoot.
    value = juce::jlimit (minValue, maxValue, value + delta - lastDelta);
    sendChangeMessage();
    repaint();
    lastDelta = delta;
}

void SlBtn::mouseUp (const juce::MouseEvent&)
{
    if (dragging)
    {
        dragging = false;
        // Reset so the next drag counts from its own press.
        lastDelta = 0;
    }

    repaint();
}

void SlBtn::paint (juce::Graphics& g)
{
    const auto valueText = juce::String (value);
    valueWidth = font.getStringWidth (valueText);
    unitWidth = font.getStringWidth (unit);
    // Width is both text widths plus 25: a value 14 pixels wide and a unit 20 wide give 59.
    setSize (unitWidth + valueWidth + 25, 18);

    const int w = getWidth(), h = getHeight();
    const bool blueAccent = colours->valueI ("aeversion") > 0;
    auto valueColour = colours->rgb ("slidetb");

    // While dragging, the area from x 22 up to the unit is filled in the value colour, and the
    // number switches to the "slidetb-t" entry.
    if (dragging)
    {
        g.setColour (valueColour);
        g.fillRect (22, 0, w - unitWidth - 22, h);
    }

    if (dragging || blueAccent)
        valueColour = colours->rgb ("slidetb-t");

    juce::AttributedString label;
    label.append (valueText, font, valueColour);
    if (unit.isNotEmpty())
        label.append (unit, font, colours->grey ("maintext"));
    label.setJustification (juce::Justification::centredLeft);
    label.setWordWrap (juce::AttributedString::none);
    label.setLineSpacing (0.0f);
    label.draw (g, juce::Rectangle<int> (textLeft, 0, w - textLeft, h).toFloat());

    if (icon.isValid())
        g.drawImageAt (icon, 0, 0);
}

/*
 * Paints the panel's combo boxes. It draws the shared button face, pressed while the popup is
 * open, then a three-line groove and a filled arrow. The selected text is a label that this code
 * places and draws itself in a 10-point face.
 */
#include "ui/cbfeel.h"
#include "ui/aebutton.h"
#include "ui/greylevel.h"
#include "ui/jucolors.h"
#include "ui/panelfont.h"

CBFeel::CBFeel()
    : colours (juColors::instance())
{
}

CBFeel::~CBFeel() = default;

void CBFeel::drawComboBox (juce::Graphics& g, int w, int h, bool, int, int, int, int, juce::ComboBox&)
{
    AeButton::paintFace (g, *colours, w, h, menuShown, over);

    const int chrome = colours->valueI ("chrome");
    g.setColour (menuShown ? greyLevel (chrome - 10) : colours->grey ("outlineH"));
    // The two outer groove lines frame a middle one that is drawn next in the "btnrf" colour; on a
    // 172-pixel box they fall at x 153 to 155.
    g.drawRect (w - 17, 3, 1, 11, 1);
    g.drawRect (w - 19, 3, 1, 11, 1);

    g.setColour (colours->rgb ("btnrf"));
    g.drawRect (w - 18, 3, 1, 11, 1);

    juce::Path arrow;
    // On a 172-pixel box the arrow spans x 159 to 167 at y 6, with its tip at (163, 12).
    arrow.addTriangle ((float) (w - 13), 6.0f, (float) (w - 5), 6.0f, (float) (w - 9), 12.0f);
    g.setColour (colours->grey ("maintext"));
    g.fillPath (arrow);
}

juce::Font CBFeel::getComboBoxFont (juce::ComboBox&)
{
    auto font = juce::Font (PanelFont::comboTypefaceName(), 10.0f, juce::Font::plain).withPointHeight (10.0f);
    font.setExtraKerningFactor (0.03f);
    return font;
}

void CBFeel::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // Leaves room for the arrow: a 172 by 18 box gives the label 157 pixels.
    label.setBounds (2, 0, box.getWidth() - box.getHeight() + 3, 20);
    label.setFont (getComboBoxFont (box));
}

void CBFeel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    g.setColour (colours->grey ("maintext"));
    g.setFont (getLabelFont (label));
    g.drawSingleLineText (label.getText(), 2, 13, juce::Justification::left);
}

/*
 * Runs the gear button: a press ticks the current theme, opens the options menu through
 * ModalPresenter, then applies the chosen item. Theme items switch juColors and write the
 * preference; Refresh fonts and About only record the id and broadcast. The `over` and `menuOpen`
 * flags drive the dark fill and the dropdown icon while the menu is up.
 */
#include "ui/optbtn.h"
#include "mainform/PreferenceKeys.h"
#include "ui/jucolors.h"
#include "ui/modalpresenter.h"
#include "ui/images/imag.h"

OptBtn::OptBtn()
    : icon (juce::ImageCache::getFromMemory (imag::optbtn18_png, imag::optbtn18_pngSize)),
      openIcon (juce::ImageCache::getFromMemory (imag::optbtnDd_png, imag::optbtnDd_pngSize)),
      colours (juColors::instance())
{
    setSize (22, 18);
}

OptBtn::~OptBtn() = default;

void OptBtn::mouseMove (const juce::MouseEvent&)
{
    over = true;
    repaint();
}

void OptBtn::mouseExit (const juce::MouseEvent&)
{
    // While the menu is open, the highlight stays after the mouse leaves; mouseDown clears both
    // flags once the menu returns.
    if (menuOpen)
        return;

    over = false;
    repaint();
}

void OptBtn::setTicksFromTheme (int themeChoice)
{
    darkTick = themeChoice == juColors::dark;
    defaultTick = themeChoice == juColors::standard;
    lightTick = themeChoice == juColors::light;
    automaticTick = themeChoice == juColors::automatic;
}

juce::PopupMenu OptBtn::buildMenu() const
{
    juce::PopupMenu themes;
    themes.addItem (darkThemeId, "Dark", true, darkTick);
    themes.addItem (defaultThemeId, "Default", true, defaultTick);
    themes.addItem (lightThemeId, "Light", true, lightTick);
    themes.addItem (automaticThemeId, "Automatic", true, automaticTick);

    juce::PopupMenu menu;
    menu.addItem (refreshFontsId, "Refresh fonts");
    menu.addSubMenu ("Color theme", themes);
    menu.addItem (aboutId, "About");
    return menu;
}

void OptBtn::mouseDown (const juce::MouseEvent&)
{
    // Ticks are read from juColors on each press, so the submenu shows its current theme choice
    // rather than the last one picked here.
    setTicksFromTheme (colours->themeChoice());

    menuOpen = true;
    repaint();

    // The menu takes the current theme's colours from the button's look-and-feel.
    auto& lookAndFeel = getLookAndFeel();
    lookAndFeel.setColour (juce::PopupMenu::highlightedBackgroundColourId, colours->rgb ("combosel"));
    lookAndFeel.setColour (juce::PopupMenu::backgroundColourId, colours->grey ("popbg"));

    auto menu = buildMenu();
    menu.setLookAndFeel (&lookAndFeel);

    // Anchors the menu to a 22×20 area placed 22 pixels right of and 20 above the button's
    // top-left corner on screen.
    const auto target = juce::Rectangle<int> (22, 20).withPosition (getScreenPosition().translated (22, -20));
    const juce::Component::SafePointer<OptBtn> safeThis (this);
    // The menu call returns only when the menu closes. If the button was deleted meanwhile,
    // safeThis is null and no member is touched.
    const int result = ModalPresenter::current().showMenu (menu, target);

    if (safeThis == nullptr)
        return;

    applyChoice (result);

    over = false;
    menuOpen = false;
    repaint();
}

void OptBtn::applyChoice (int itemId)
{
    switch (itemId)
    {
        case refreshFontsId:
        case aboutId:
            choice = itemId;
            sendChangeMessage();
            break;

        case darkThemeId:
        case defaultThemeId:
        case lightThemeId:
        case automaticThemeId:
        {
            // Theme ids are consecutive from darkThemeId, so the offset is the theme index: dark
            // 0, default 1, light 2, automatic 3 (for example, 6 − 4 = 2).
            const int theme = itemId - darkThemeId;
            colours->chooseTheme (theme);
            // The preference is written only when juColors has a preferences document attached.
            if (colours->prefs != nullptr)
                colours->prefs->setAttribute (PreferenceKeys::colourTheme, juce::String (theme));
            choice = itemId;
            setTicksFromTheme (theme);
            sendChangeMessage();
            break;
        }

        // 0 (menu dismissed) and unknown ids change nothing and send no message.
        default:
            break;
    }
}

void OptBtn::mouseUp (const juce::MouseEvent&)
{
}

void OptBtn::paint (juce::Graphics& g)
{
    setSize (22, 18);
    g.setColour (colours->grey ("aeblack"));

    if (over)
        g.fillRect (0, 0, 22, 20);

    if (icon.isValid())
        g.drawImageAt (icon, 0, 0);

    // The open state paints the dark fill over the normal icon, then draws the dropdown icon on
    // top.
    if (menuOpen)
    {
        g.fillRect (0, 0, 22, 20);
        if (openIcon.isValid())
            g.drawImageAt (openIcon, 0, 0);
    }
}

/*
 * Tests the about box in three groups. The layout tests check its fixed size, where its children
 * sit, the width of the link and which logo each accent gives. The paint tests render the box
 * under every theme case and sample pixels for the background, separator, logo and text ink. The
 * dialog tests drive About::openDialog through a ScriptedPresenter and a real DialogWindow to
 * check the title, the window options and how OK ends the modal state. ColourFixture provides
 * useTheme and the grey and rgb lookups that every expectation compares against.
 */
#include "support/ColourFixture.h"
#include "support/MouseTools.h"
#include "support/PixelTools.h"
#include "support/ScriptedPresenter.h"
#include "ui/about.h"
#include "ui/aebutton.h"
#include "ui/images/imag.h"

namespace
{
// Each test builds its About after any useTheme call, so the expectations see the theme that was
// in force when the box was built.
class AboutLayout : public ColourFixture {};

TEST_F (AboutLayout, ChildrenSitWhereTheBoxPlacesThem)
{
    About about;
    // A Rectangle given only a width and height has its origin at 0, 0, so the box must be exactly
    // 422 wide and 129 high before any parent places it.
    EXPECT_EQ (about.getBounds(), juce::Rectangle<int> (422, 129));

    ASSERT_NE (about.okButton, nullptr);
    EXPECT_EQ (about.okButton->text, "OK");
    // The OK button's right edge is 317 + 90 = 407, which leaves 15 pixels to the box's right edge
    // at 422.
    EXPECT_EQ (about.okButton->getBounds(), juce::Rectangle<int> (317, 96, 90, 20));
    EXPECT_TRUE (about.okButton->isVisible());
    EXPECT_EQ (about.okButton->getParentComponent(), &about);

    ASSERT_NE (about.link, nullptr);
    EXPECT_EQ (about.link->getButtonText(), "glyphary.example.org");
    EXPECT_EQ (about.link->getURL().toString (false), "https://glyphary.example.org/");
    // Only the link's right edge, top and height are fixed. Its x follows its width, which the
    // next test ties to the measured width of the link text.
    EXPECT_EQ (about.link->getRight(), 416);
    EXPECT_EQ (about.link->getY(), 64);
    EXPECT_EQ (about.link->getHeight(), 20);
    EXPECT_TRUE (about.link->isVisible());
    EXPECT_EQ (about.link->getParentComponent(), &about);
}

TEST_F (AboutLayout, LinkIsWideEnoughForItsWholeTextInTheAccent)
{
    // Both accent values, 0 and 1, are checked, and the expected link colour is read from
    // whichever theme was just set.
    for (int aeversion : { 0, 1 })
    {
        useTheme (juColors::standard, 64, aeversion);
        About about;
        const auto font = About::textFont();

        // The hyperlink draws inside its bounds less one pixel at each side and
        // replaces letters that do not fit by an ellipsis.
        EXPECT_GE ((float) about.link->getWidth() - 2.0f + 1.0f, font.getStringWidthFloat (About::linkText));
        // The link may be at most 4 pixels wider than the text's integer width. For example, a
        // text 120 wide needs a link width of at least 121 by the check above and at most 124
        // here.
        EXPECT_LE (about.link->getWidth(), font.getStringWidth (About::linkText) + 4);
        EXPECT_EQ (about.link->findColour (juce::HyperlinkButton::textColourId), rgb ("focus"));
    }
}

TEST_F (AboutLayout, LogoFollowsTheAccent)
{
    // juce::Image equality holds only when both images share the same pixel data. These matches
    // therefore need About to take its logo from the same image cache entries.
    const auto amber = juce::ImageCache::getFromMemory (imag::logobig3_png, imag::logobig3_pngSize);
    const auto blue = juce::ImageCache::getFromMemory (imag::logobig3cc_png, imag::logobig3cc_pngSize);
    ASSERT_TRUE (amber.isValid());
    ASSERT_TRUE (blue.isValid());

    // Accent 0 must give the amber logo and accent 1 the blue one.
    useTheme (juColors::standard, 64, 0);
    EXPECT_EQ (About().logo, amber);

    useTheme (juColors::standard, 64, 1);
    EXPECT_EQ (About().logo, blue);
}

// Runs once per theme case, and grey and rgb return the colours of the case being run.
class AboutPaint : public ThemedFixture {};

TEST_P (AboutPaint, BackgroundTextsSeparatorAndLogoTakeTheCurrentTheme)
{
    About about;
    const auto image = render (about);

    // These points lie away from every drawn element, one of them just inside the bottom-right
    // corner, and must all show plain chrome.
    for (auto p : { juce::Point<int> (2, 2), { 300, 10 }, { 420, 127 }, { 200, 110 } })
        EXPECT_TRUE (pixelIs (image, p.x, p.y, grey ("chrome"))) << p.toString();

    // The separator is two rows: black at y 88 over the outline grey at y 89, running from x 15 to
    // x 406. The pixels at x 14 and x 407, just past its ends, stay chrome.
    for (int x : { 15, 200, 406 })
    {
        EXPECT_TRUE (pixelIs (image, x, 88, juce::Colours::black));
        EXPECT_TRUE (pixelIs (image, x, 89, grey ("outlineH")));
    }
    EXPECT_TRUE (pixelIs (image, 14, 88, grey ("chrome")));
    EXPECT_TRUE (pixelIs (image, 407, 89, grey ("chrome")));

    // Logo at (14, 13), over the background.
    for (int y = 0; y < about.logo.getHeight(); ++y)
        for (int x = 0; x < about.logo.getWidth(); ++x)
            ASSERT_TRUE (pixelIs (image, 14 + x, 13 + y, grey ("chrome").overlaidWith (about.logo.getPixelAt (x, y)), 2));

    // Product name (bold), host line and maker's line in the main text grey.
    const auto nameInk = inkBounds (image, { 74, 17, 200, 18 }, grey ("chrome"));
    const auto hostInk = inkBounds (image, { 74, 37, 340, 14 }, grey ("chrome"));
    // The maker's line sits below the logo, so its search area starts at the left margin, x 15,
    // rather than at 74 beside the logo.
    const auto makerInk = inkBounds (image, { 15, 64, 280, 20 }, grey ("chrome"));
    for (auto ink : { nameInk, hostInk, makerInk })
    {
        EXPECT_FALSE (ink.isEmpty());
        // Antialiasing leaves few pixels exactly on the text grey, so the test takes the closest
        // colour found inside the ink box and allows a distance of up to 12.
        EXPECT_LE (closestDistanceIn (image, ink, grey ("maintext")), 12) << ink.toString();
    }
    // Each text's left edge must lie within 2 pixels of where the box starts it.
    EXPECT_NEAR (nameInk.getX(), 74, 2);
    EXPECT_NEAR (hostInk.getX(), 74, 2);
    EXPECT_NEAR (makerInk.getX(), 15, 2);
}

// Creates one AboutPaint run for each entry of themeCases, named by themeCaseName.
INSTANTIATE_TEST_SUITE_P (Themes, AboutPaint, ::testing::ValuesIn (themeCases()), themeCaseName);

TEST_F (AboutLayout, MissingLogoLeavesItsAreaEmpty)
{
    About about;
    // An empty logo image is set after construction and before rendering.
    about.logo = {};
    const auto image = render (about);
    // The logo's 48 by 46 area at 14, 13 must hold no ink, while the product name beside it still
    // draws. A missing logo therefore stops only its own drawing.
    EXPECT_TRUE (inkBounds (image, { 14, 13, 48, 46 }, grey ("chrome"), 0).isEmpty());
    EXPECT_FALSE (inkBounds (image, { 74, 17, 200, 18 }, grey ("chrome")).isEmpty());
}

//==============================================================================
class AboutDialog : public ColourFixture {};

TEST_F (AboutDialog, OpensModallyWithItsTitleSizeAndWindowOptions)
{
    ScriptedPresenter presenter;
    juce::Rectangle<int> contentBounds;
    bool contentIsAbout = false;
    // The presenter hands the content component to this callback while the dialog is open, so the
    // test can inspect it before it goes away.
    presenter.whileDialogOpen = [&] (juce::Component* content)
    {
        contentIsAbout = dynamic_cast<About*> (content) != nullptr;
        contentBounds = content != nullptr ? content->getBounds() : juce::Rectangle<int>();
    };
    presenter.dialogAnswer = 7;

    // openDialog passes the presenter's scripted answer, 7, straight back as its result.
    EXPECT_EQ (About::openDialog(), 7);

    EXPECT_EQ (presenter.dialogsRun, 1);
    EXPECT_EQ (presenter.dialogTitle, "About Glyphary");
    EXPECT_TRUE (contentIsAbout);
    // withZeroOrigin drops wherever the dialog placed the content, so only its 422 by 129 size is
    // compared.
    EXPECT_EQ (contentBounds.withZeroOrigin(), juce::Rectangle<int> (422, 129));
    EXPECT_TRUE (presenter.nativeTitleBar);
    EXPECT_FALSE (presenter.resizable);
    EXPECT_FALSE (presenter.cornerResizer);
    EXPECT_TRUE (presenter.escapeCloses);
}

TEST_F (AboutDialog, OkEndsTheDialogsModalStateWithResultZero)
{
    auto window = std::make_unique<juce::DialogWindow> ("About Glyphary", juce::Colours::lightgrey, true, false);
    auto* about = new About();
    window->setContentOwned (about, true);

    int result = -1;
    window->enterModalState (false, juce::ModalCallbackFunction::create ([&result] (int r) { result = r; }), false);
    // Without a display the window cannot stay modal, so the test skips instead of failing.
    if (! window->isCurrentlyModal (false))
        GTEST_SKIP() << "a dialog cannot stay modal without a display";

    // A press and a release inside the OK button make a click. deliverMessages then runs the
    // queued messages so the modal exit and its callback happen before the checks.
    about->okButton->mouseDown (mouseAt (*about->okButton, { 10, 10 }));
    about->okButton->mouseUp (mouseAt (*about->okButton, { 10, 10 }));
    deliverMessages();

    EXPECT_FALSE (window->isCurrentlyModal (false));
    // The callback must have received 0, replacing the -1 it started from.
    EXPECT_EQ (result, 0);
}

TEST_F (AboutDialog, OtherBroadcastersAreIgnored)
{
    auto window = std::make_unique<juce::DialogWindow> ("About Glyphary", juce::Colours::lightgrey, true, false);
    auto* about = new About();
    window->setContentOwned (about, true);
    window->enterModalState (false, nullptr, false);
    const bool wasModal = window->isCurrentlyModal (false);

    juce::ChangeBroadcaster stranger;
    // Calling changeListenerCallback with a broadcaster the box does not own must leave the modal
    // state as it was, whether or not a display made the window modal.
    about->changeListenerCallback (&stranger);
    EXPECT_EQ (window->isCurrentlyModal (false), wasModal);

    // The window leaves its modal state here so that no modal window outlives this test.
    if (wasModal)
        window->exitModalState (0);
}
}

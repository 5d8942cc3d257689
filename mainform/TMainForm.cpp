/*
 * Builds the panel's top component and routes its events. The constructor sets up the look and
 * feel, the host-version accent and the host watcher, then either loads the already-prepared
 * preferences document or seeds a fresh one, before building the font list, resizer bar and detail
 * panel. changeListenerCallback dispatches on the sender: the detail panel hides itself, the
 * resizer bar shows it again, the host objects update state, and font-list flags ask for a theme
 * refresh, a host font refresh or an apply. A 10 ms timer copies host layer text into the sample
 * field while layer text is on.
 */
#include "mainform/TMainForm.h"
#include "mainform/PreferenceKeys.h"
#include "host/MyClass.h"
#include "favourites/cuitem.h"
#include "mainform/ApplyScript.h"
#include "mainform/LayerTextScript.h"
#include "mainform/PreferencesFile.h"
#include "mainform/SelectionColours.h"
#include "mainform/StoredValues.h"
#include "ui/jucolors.h"
#include "ui/panelfont.h"

TMainForm::TMainForm (const SPBasicSuite* basic, void*, int greyLevel, int majorVersion, int minorVersion)
    : resizerBar (&layout, 1, true),
      suites (basic),
      colours (juColors::instance())
{
    // The watcher is made before anything global changes, so a missing
    // application suite leaves no trace behind.
    watcher = std::make_unique<MyTim> (basic);

    PanelFont::applyTo (lookAndFeel);
    juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel);
    setSize (400, 400);
    setVisible (true);

    colours->addValue ("aeversion", accentForVersion (majorVersion, minorVersion));
    if (majorVersion >= 114)
        colours->mainCC (1);

    // The watcher starts from the grey level the host passed in and then polls every three
    // seconds; its change messages arrive in changeListenerCallback, which applies lastGrey.
    watcher->lastGrey = greyLevel;
    watcher->addChangeListener (this);
    watcher->startTimer (3000);

    // prefsReady is set by PreferencesKeeper::restore or by an earlier setUpPreferences, so an
    // existing document is loaded instead of being replaced by defaults.
    if (colours->prefsReady != 0)
        loadJXML();
    else
        setUpPreferences();

    colours->styleVersion = 111;
    colours->styleMinor = 1;
    colours->mainColor (greyLevel);

    setBounds (0, 0, 700, 600);
    addAndMakeVisible (fontList);
    addAndMakeVisible (detailView);

    // Negative sizes are proportions: item 0, the font list, takes 10 px to 99% of the width (200
    // preferred), item 1 is the fixed 10 px bar, and item 2, the detail panel, takes 1 px to 90%
    // (300 preferred).
    layout.setItemLayout (0, 10, -0.99, 200);
    layout.setItemLayout (1, 10, 10, 10);
    layout.setItemLayout (2, 1, -0.9, 300);
    addAndMakeVisible (resizerBar);

    resizerBar.addChangeListener (this);
    fontList.addChangeListener (this);
    fontList.refreshFonts();
    fontList.makeModel();
    detailView.updateFont (fontList.currentFont);
    detailView.addChangeListener (this);
    // The family is recorded as recently applied only when the host script reports success.
    detailView.onApplyStyle = [this] (const juce::String& family, const juce::String& style)
    {
        if (ApplyScript::applyFace (suites, family, style))
            fontList.noteApplied (family);
    };
    // The sample field calls this to pull the selected layer's text, cut to the editor's own
    // length limit.
    fontList.sampleEditor.fetchLayerText = [this]
    {
        return LayerTextScript::fetch (suites, MyUndoEditor::layerTextLimit);
    };

    // Messages from the MyClass instance run updateTick, which starts the layer-text timer when
    // needed.
    MyClass::getInstance()->addChangeListener (this);
    updateTick();
    fontList.sliderUpdateAll();

    storeSelectionColours();
    resized();
}

TMainForm::~TMainForm()
{
    // MyClass may already be gone at teardown, so it is checked before the listener is removed.
    if (MyClass::exists())
        MyClass::getInstance()->removeChangeListener (this);
    // The default look and feel is reset only when it still points at this panel's member, which
    // dies with the panel.
    if (&juce::LookAndFeel::getDefaultLookAndFeel() == &lookAndFeel)
        juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}

int TMainForm::accentForVersion (int majorVersion, int minorVersion)
{
    // E.g. 113.0 gives 0; 113.1 and 114.0 give 1.
    return (majorVersion > 113 || (majorVersion == 113 && minorVersion > 0)) ? 1 : 0;
}

bool TMainForm::flagIsSet (const juce::XmlElement& prefs, const juce::String& key)
{
    return prefs.hasAttribute (key) && prefs.getStringAttribute (key) != "0";
}

void TMainForm::setUpPreferences()
{
    // writeText makes the folder again when needed, so a failure here is not final.
    PreferencesFile::ensureFolder();

    fontList.favouritesTree.setRoot (CuItem::makeRoot());
    colours->chooseTheme (juColors::standard);

    for (int slot = 1; slot <= TextSlots::count; ++slot)
    {
        detailView.previewEditor.slots.set (slot, {});
        fontList.sampleEditor.slots.set (slot, {});
    }

    fontList.sampleSizeButton.value = 20;
    detailView.sizeButton.value = 20;
    detailView.previewEditor.load (0);

    // prefsReady is set before the save so later panels of this process load this document;
    // saveOnShutdown comes after, and until it is 1 PreferencesKeeper::flush writes nothing.
    colours->prefsReady = 1;
    saveXML();
    colours->saveOnShutdown = 1;
}

void TMainForm::saveXML()
{
    // Every value goes into the shared document; PreferencesKeeper::flush notices the changed text
    // on its next tick and writes the file.
    auto& prefs = *colours->prefs;
    prefs.setAttribute (PreferenceKeys::version, PreferenceKeys::versionText);
    prefs.setAttribute (PreferenceKeys::colourTheme, colours->themeChoice());
    detailView.previewEditor.slots.writeTo (prefs);
    fontList.sampleEditor.slots.writeTo (prefs);
    prefs.setAttribute (PreferenceKeys::listSize, fontList.sampleSizeButton.value);
    prefs.setAttribute (PreferenceKeys::detailSize, detailView.sizeButton.value);
    prefs.setAttribute (PreferenceKeys::previewText, detailView.previewText());
    prefs.setAttribute (PreferenceKeys::detailHidden, detailHidden ? "1" : "0");
    prefs.setAttribute (PreferenceKeys::layerText, fontList.sampleEditor.layerText ? "1" : "0");

    if (auto* root = fontList.favouritesTree.getRootItem())
        MyTree::storeTree (prefs, *root);

    fontList.recentFonts.writeTo (prefs);
}

juce::XmlElement* TMainForm::writeXML (juce::TreeViewItem* item)
{
    // release hands ownership of the element to the caller.
    return fontList.favouritesTree.writeXML (item).release();
}

void TMainForm::loadJXML()
{
    const auto& prefs = *colours->prefs;

    // The document may come from a file: every value is kept within what
    // the panel's controls can produce, and only a stored tree is read as one.
    colours->chooseTheme (StoredValues::readTheme (prefs));

    fontList.favouritesTree.loadFrom (prefs);

    fontList.recentFonts.readFrom (prefs);
    fontList.recentChanged();

    detailView.previewEditor.slots.readFrom (prefs);
    fontList.sampleEditor.slots.readFrom (prefs);

    fontList.sampleSizeButton.value = StoredValues::read (prefs, StoredValues::listSize);
    detailView.loadControlValues (prefs);

    // A missing preview text falls back to load (0), as on first setup, rather than leaving the
    // editor empty.
    if (prefs.hasAttribute (PreferenceKeys::previewText))
        detailView.previewEditor.setText (prefs.getStringAttribute (PreferenceKeys::previewText), true);
    else
        detailView.previewEditor.load (0);

    fontList.sampleEditor.setText (prefs.getStringAttribute (PreferenceKeys::sampleText), true);
    fontList.restoreSearchVisible (flagIsSet (prefs, PreferenceKeys::searchShown));
    detailHidden = flagIsSet (prefs, PreferenceKeys::detailHidden);

    // The layer-text mode is a toggle, so it is flipped only when the stored flag differs from the
    // editor's current state.
    if (flagIsSet (prefs, PreferenceKeys::layerText) != fontList.sampleEditor.layerText)
        fontList.sampleEditor.toogleLayer();
}

void TMainForm::storeSelectionColours()
{
   #if JUCE_MAC || JUCE_WINDOWS
    // Each colour is stored only when the system yields one; otherwise existing table entries
    // stay.
    if (const auto background = SelectionColours::systemBackground())
        SelectionColours::store (*colours, "texthilite", *background);
    if (const auto text = SelectionColours::systemText())
        SelectionColours::store (*colours, "textWhilite", *text);
   #else
    // No system selection colours to follow here: a plain blue highlight
    // with white text keeps selected text readable in every theme.
    colours->addValue ("texthilite-r", 0);
    colours->addValue ("texthilite-g", 120);
    colours->addValue ("texthilite-b", 215);
    colours->addValue ("textWhilite-r", 255);
    colours->addValue ("textWhilite-g", 255);
    colours->addValue ("textWhilite-b", 255);
   #endif
}

void TMainForm::stopWatcher()
{
    if (watcher != nullptr)
    {
        watcher->stopTimer();
        watcher.reset();
    }
}

void TMainForm::clear()
{
    fontList.clear();
}

void TMainForm::resized()
{
    const int w = getWidth(), h = getHeight();

    if (detailHidden)
    {
        detailView.setVisible (false);
        // The bar is 10 px wide at the right edge, narrower only when the panel itself is under 10
        // px.
        const int b = juce::jmin (w, 10);
        resizerBar.setBounds (w - b, 0, b, h);
        fontList.setBounds (0, 0, w - b, h);

        // The layout is kept where the bar is shown: a drag of the bar starts
        // from the layout's position of it (one pixel short, item 2's minimum).
        juce::Component* nothingToPlace[] = { nullptr, nullptr, nullptr };
        layout.layOutComponents (nothingToPlace, 3, 0, 0, w, h, false, true);
        layout.setItemPosition (1, w - b);
        return;
    }

    detailView.setVisible (true);
    juce::Component* columns[] = { &fontList, &resizerBar, &detailView };
    layout.layOutComponents (columns, 3, 0, 0, w, h, false, true);
}

void TMainForm::paint (juce::Graphics& g)
{
    g.fillAll (colours->grey ("chrome"));
    lookAndFeel.setColour (juce::PopupMenu::highlightedBackgroundColourId, colours->rgb ("combosel"));
    lookAndFeel.setColour (juce::PopupMenu::backgroundColourId, colours->grey ("popbg"));
}

// Senders are tested in order; the detail panel, resizer bar and MyClass branches return at once,
// while a watcher message falls through to the font-list checks below.
void TMainForm::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &detailView)
    {
        // The detail panel's message means it asked to be hidden; the flag goes into the document
        // at once so the next flush saves it.
        detailHidden = true;
        colours->prefs->setAttribute (PreferenceKeys::detailHidden, "1");
        resized();
        return;
    }

    if (source == &resizerBar)
    {
        if (detailHidden)
        {
            // This message may come after the whole drag has been handled:
            // the reset of item 2 would then lose where the drag put the bar.
            const int barPosition = layout.getItemCurrentPosition (1);
            detailHidden = false;
            colours->prefs->setAttribute (PreferenceKeys::detailHidden, "0");
            // Item 2 gets a preferred size of 10 px so the panel reappears small, and the bar is
            // then put back where the drag left it.
            layout.setItemLayout (2, 1, -0.9, 10);
            resized();
            layout.setItemPosition (1, barPosition);
        }
        // This pass lays the components out around the bar position just set.
        resized();
        return;
    }

    if (MyClass::exists() && source == MyClass::getInstance())
    {
        updateTick();
        return;
    }

    if (watcher != nullptr && source == watcher.get())
    {
        colours->mainColor (watcher->lastGrey);
        // Without a repaint the new brightness would only show where
        // something happens to redraw.
        repaint();
    }

    // These flags are set by the font list before it broadcasts; each is cleared here so one
    // message acts only once.
    if (fontList.themeChanged)
    {
        fontList.themeChanged = false;
        colours->mainColor (colours->valueI ("chrome"));
        repaint();
        detailView.updateFont (fontList.currentFont);
        return;
    }

    if (fontList.refreshRequested)
    {
        ApplyScript::refreshHostFontList (suites);
        fontList.refreshRequested = false;
        return;
    }

    // Any other message may mean a new current font, so the detail panel follows it before an
    // apply request is handled.
    detailView.updateFont (fontList.currentFont);
    if (fontList.applyRequested)
    {
        fontList.applyRequested = false;
        if (ApplyScript::apply (suites, fontList.currentFont))
            fontList.noteApplied (fontList.currentFont.getTypefaceName());
    }
}

void TMainForm::updateTick()
{
    // The 10 ms ticks start only while layer text is on and host text is ready; timerCallback
    // stops itself once either turns false.
    if (fontList.sampleEditor.layerText && colours->hostTextReady)
        startTimer (10);
}

void TMainForm::timerCallback()
{
    if (! (fontList.sampleEditor.layerText && colours->hostTextReady))
    {
        stopTimer();
        return;
    }

    // The text is set only when it differs, so an unchanged host text does not reset the editor on
    // every tick.
    if (fontList.sampleEditor.getText() != colours->hostText)
        fontList.sampleEditor.setText (colours->hostText, true);
}

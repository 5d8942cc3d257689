#pragma once

#include "detail/fontw.h"
#include "fontlist/mainfwc.h"
#include "host/mytim.h"
#include "hostapi/SuiteHandler.h"
#include "mainform/FormBase.h"
#include "mainform/zbar.h"
#include "ui/panelfeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

class juColors;

// The panel's top component: the font list, the resizer bar and the detail
// panel side by side. It seeds the colour theme from the host, sets up or
// reloads the preferences document, owns the host-state watcher and is the
// hub that turns change messages into actions.
class TMainForm : public TMainFormBase,
                  public juce::ChangeListener,
                  public juce::Button::Listener,
                  public juce::Timer
{
public:
    // A null basic suite throws MissingSuiteError (516); a missing
    // application suite throws HostError 13 (from the watcher).
    TMainForm (const SPBasicSuite* basic, void* container, int greyLevel, int majorVersion, int minorVersion);
    ~TMainForm() override;

    void resized() override;
    void paint (juce::Graphics&) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void timerCallback() override;
    void buttonClicked (juce::Button*) override {}
    void mouseEnter (const juce::MouseEvent&) override {}
    void mouseDown (const juce::MouseEvent&) override {}
    void mouseUp (const juce::MouseEvent&) override {}

    // Clears the font list.
    void clear();
    // Panel teardown: stops and deletes the watcher.
    void stopWatcher();

    // Writes every preference key and the favourites tree into the document.
    void saveXML();
    // Reads the document back into the panel.
    void loadJXML();
    // The stored form of a favourites item; the caller owns it.
    juce::XmlElement* writeXML (juce::TreeViewItem* item);

    // 1 when the host's version is above 113.0, else 0.
    static int accentForVersion (int majorVersion, int minorVersion);
    // A flag key reads as set when present and anything but "0".
    static bool flagIsSet (const juce::XmlElement& prefs, const juce::String& key);

    std::unique_ptr<MyTim> watcher;
    bool detailHidden = false;
    zBar resizerBar;
    AEGP_SuiteHandler suites;
    MainFWC fontList;
    juColors* colours;
    juce::StretchableLayoutManager layout;
    FontW detailView;
    PanelFeel lookAndFeel;

private:
    void setUpPreferences();
    void storeSelectionColours();
    // The tick only runs while there is host text to follow.
    void updateTick();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TMainForm)
};

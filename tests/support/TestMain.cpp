#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "host/MyClass.h"
#include "support/X11Window.h"
#include "ui/jucolors.h"

// JUCE's GUI side is initialised once for the whole test program; tests run
// on this thread, which is the message thread.
int main (int argc, char** argv)
{
    // Preferences and documents go to a private home, never the user's.
    const auto home = juce::File::createTempFile ("glyphary-test-home");
    home.createDirectory();
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);

    ::testing::InitGoogleTest (&argc, argv);
    settleTestDisplay();
    installQuietX11ErrorHandler();
    juce::ScopedJuceInitialiser_GUI juce;
    const int result = RUN_ALL_TESTS();
    // The process-wide singletons go before JUCE does, as at plug-in unload.
    MyClass::destroy();
    juColors::shut();
    home.deleteRecursively();
    return result;
}

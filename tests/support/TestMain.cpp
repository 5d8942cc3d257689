#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "support/X11Window.h"

// JUCE's GUI side is initialised once for the whole test program; tests run
// on this thread, which is the message thread.
int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);
    installQuietX11ErrorHandler();
    juce::ScopedJuceInitialiser_GUI juce;
    return RUN_ALL_TESTS();
}

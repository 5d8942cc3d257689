/*
 * Outside Windows, the styles JUCE itself lists for the family.
 */
#include "detail/familystyles.h"

#if ! JUCE_WINDOWS
juce::StringArray FamilyStyles::of (const juce::String& family)
{
    return juce::Font::findAllTypefaceStyles (family);
}
#endif

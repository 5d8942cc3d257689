#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <map>

// A yes-or-no question about font families whose answer is costly (on
// Windows: whether GDI's face of the family has a usable character map),
// asked once per family and kept until forget(), which "Refresh fonts" calls.
// Safe to use from several threads.
class FamilyAnswers
{
public:
    using Question = std::function<bool (const juce::String& family)>;

    explicit FamilyAnswers (Question questionToAsk);

    // The kept answer for the family, or the question's answer, then kept.
    bool answer (const juce::String& family);

    // Drops every kept answer: the next answer for a family asks again.
    void forget();

private:
    Question question;
    std::map<juce::String, bool> answers;
    juce::CriticalSection lock;

    JUCE_DECLARE_NON_COPYABLE (FamilyAnswers)
};

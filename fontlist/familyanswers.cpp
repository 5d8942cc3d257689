#include "fontlist/familyanswers.h"

FamilyAnswers::FamilyAnswers (Question questionToAsk)
    : question (std::move (questionToAsk))
{
}

bool FamilyAnswers::answer (const juce::String& family)
{
    {
        const juce::ScopedLock sl (lock);
        if (const auto kept = answers.find (family); kept != answers.end())
            return kept->second;
    }

    // Asked outside the lock: the question may take long, and a family asked
    // twice at once only costs a second asking.
    const bool result = question (family);

    const juce::ScopedLock sl (lock);
    answers[family] = result;
    return result;
}

void FamilyAnswers::forget()
{
    const juce::ScopedLock sl (lock);
    answers.clear();
}

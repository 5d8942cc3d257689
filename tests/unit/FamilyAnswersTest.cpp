#include <gtest/gtest.h>

#include "fontlist/familyanswers.h"

#include <map>

namespace
{
// A question whose answers can change between askings, counting each asking
// per family.
struct CountingQuestion
{
    std::map<juce::String, bool> truth;
    std::map<juce::String, int> asked;

    FamilyAnswers::Question function()
    {
        return [this] (const juce::String& family)
        {
            ++asked[family];
            return truth[family];
        };
    }
};
}

TEST (FamilyAnswers, AsksOncePerFamilyAndKeepsEachFamilysOwnAnswer)
{
    CountingQuestion question;
    question.truth = { { "Arial", true }, { "Broken", false } };
    FamilyAnswers answers (question.function());

    for (int round = 0; round < 3; ++round)
    {
        EXPECT_TRUE (answers.answer ("Arial"));
        EXPECT_FALSE (answers.answer ("Broken"));
    }

    EXPECT_EQ (question.asked["Arial"], 1);
    EXPECT_EQ (question.asked["Broken"], 1);

    // Names are told apart exactly, as the families GDI lists are.
    EXPECT_FALSE (answers.answer ("arial"));
    EXPECT_EQ (question.asked["arial"], 1);
}

TEST (FamilyAnswers, KeptAnswersStayUntilForgottenThenTheQuestionIsAskedAgain)
{
    CountingQuestion question;
    question.truth = { { "Replaced", false } };
    FamilyAnswers answers (question.function());

    EXPECT_FALSE (answers.answer ("Replaced"));

    // The family's file is replaced by a good one: the kept answer stands
    // until a refresh.
    question.truth["Replaced"] = true;
    EXPECT_FALSE (answers.answer ("Replaced"));
    EXPECT_EQ (question.asked["Replaced"], 1);

    answers.forget();
    EXPECT_TRUE (answers.answer ("Replaced"));
    EXPECT_TRUE (answers.answer ("Replaced"));
    EXPECT_EQ (question.asked["Replaced"], 2);
}

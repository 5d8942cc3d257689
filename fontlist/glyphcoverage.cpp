#include "fontlist/glyphcoverage.h"
#include "fontlist/faceprobe.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace
{
using Range = FaceProbe::Range;

// The letters of the scripts a face is most likely made for, in the order
// that breaks ties. A face's sample comes from the script it maps the most
// letters of.
const std::vector<std::vector<Range>> scriptLetters = {
    { { 0x41, 0x5A }, { 0x61, 0x7A } },        // Latin
    { { 0x391, 0x3A9 }, { 0x3B1, 0x3C9 } },    // Greek
    { { 0x410, 0x44F } },                      // Cyrillic
    { { 0x531, 0x556 }, { 0x561, 0x586 } },    // Armenian
    { { 0x5D0, 0x5EA } },                      // Hebrew
    { { 0x627, 0x64A } },                      // Arabic
    { { 0x710, 0x72F } },                      // Syriac
    { { 0x780, 0x7A5 } },                      // Thaana
    { { 0x7CA, 0x7EA } },                      // N'Ko
    { { 0x905, 0x939 } },                      // Devanagari
    { { 0x985, 0x9B9 } },                      // Bengali
    { { 0xA05, 0xA39 } },                      // Gurmukhi
    { { 0xA85, 0xAB9 } },                      // Gujarati
    { { 0xB05, 0xB39 } },                      // Oriya
    { { 0xB85, 0xBB9 } },                      // Tamil
    { { 0xC05, 0xC39 } },                      // Telugu
    { { 0xC85, 0xCB9 } },                      // Kannada
    { { 0xD05, 0xD39 } },                      // Malayalam
    { { 0xD85, 0xDC6 } },                      // Sinhala
    { { 0xE01, 0xE2E } },                      // Thai
    { { 0xE81, 0xEAE } },                      // Lao
    { { 0xF40, 0xF6C } },                      // Tibetan
    { { 0x1000, 0x102A } },                    // Myanmar
    { { 0x10D0, 0x10FA } },                    // Georgian
    { { 0x1200, 0x135A } },                    // Ethiopic
    { { 0x13A0, 0x13F4 } },                    // Cherokee
    { { 0x1401, 0x166C } },                    // Canadian syllabics
    { { 0x16A0, 0x16EA } },                    // Runic
    { { 0x1780, 0x17B3 } },                    // Khmer
    { { 0x1820, 0x1878 } },                    // Mongolian
    { { 0x3041, 0x3096 } },                    // Hiragana
    { { 0x30A1, 0x30FA } },                    // Katakana
    { { 0xAC00, 0xD7A3 } },                    // Hangul
    { { 0x4E00, 0x9FFF } },                    // CJK ideographs
};

// Characters that say nothing about a face: controls, spaces, combining
// marks, general punctuation, the dotted circle that script fonts carry for
// their marks, variation selectors and the byte order mark.
bool isNeutral (juce::juce_wchar c)
{
    return c < 0x21 || (c >= 0x7F && c <= 0xA0) || (c >= 0x300 && c <= 0x36F) || (c >= 0x2000 && c <= 0x206F)
        || c == 0x25CC || c == 0x3000 || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

juce::juce_wchar overlap (const Range& a, const Range& b)
{
    const auto first = juce::jmax (a.first, b.first);
    const auto last = juce::jmin (a.second, b.second);
    return last >= first ? last - first + 1 : 0;
}

// The mapped characters inside the given ranges, ascending.
std::vector<Range> mappedWithin (const std::vector<Range>& mapped, const std::vector<Range>& within)
{
    std::vector<Range> result;
    for (const auto& part : within)
        for (const auto& run : mapped)
            if (overlap (run, part) > 0)
                result.emplace_back (juce::jmax (run.first, part.first), juce::jmin (run.second, part.second));
    return result;
}

const std::vector<Range>* bestScript (const std::vector<Range>& mapped)
{
    const std::vector<Range>* best = nullptr;
    juce::juce_wchar bestCount = 2; // fewer than three letters make no script

    for (const auto& script : scriptLetters)
    {
        juce::juce_wchar count = 0;
        for (const auto& part : script)
            for (const auto& run : mapped)
                count += overlap (run, part);

        if (count > bestCount)
        {
            best = &script;
            bestCount = count;
        }
    }

    return best;
}

// The 128-code-point block beyond Latin that holds most of the face's
// characters (neutral ones aside): where a face of a script missing from the
// table has its letters, and an icon font its icons. Empty without any.
std::vector<Range> busiestBlock (const std::vector<Range>& mapped)
{
    std::vector<int> counts ((0x10FFFF >> 7) + 1, 0);
    for (const auto& run : mapped)
        for (auto c = juce::jmax (run.first, (juce::juce_wchar) 0x250); c <= juce::jmin (run.second, (juce::juce_wchar) 0x10FFFF); ++c)
            if (! isNeutral (c))
                ++counts[c >> 7];

    const auto busiest = std::max_element (counts.begin(), counts.end());
    if (*busiest == 0)
        return {};

    const auto first = (juce::juce_wchar) (busiest - counts.begin()) << 7;
    return { { first, first + 127 } };
}

// Up to `length` inked characters of the runs, skipping neutral ones and,
// when asked, those of the basic Latin and Latin-1 range. Each character's
// glyph is loaded at most once, and at most a bounded number are tried.
juce::String inkedCharacters (FaceProbe& probe, const std::vector<Range>& runs, int length, bool beyondLatin)
{
    juce::String sample;
    int taken = 0, tried = 0;
    const int maxTries = 4 * length + 64;

    for (const auto& run : runs)
        for (auto c = run.first; c <= run.second && c >= run.first; ++c)
        {
            if (taken >= length || tried >= maxTries)
                return sample;

            if (isNeutral (c) || (beyondLatin && c < 0x250))
                continue;

            ++tried;
            if (probe.inks (c))
            {
                sample += juce::String::charToString (c);
                ++taken;
            }
        }

    return sample;
}

struct Answers
{
    int hasFace = -1; // not asked yet
    std::map<juce::String, float> shares;
    std::map<int, juce::String> samples;
};

std::unordered_map<juce::String, Answers>& answersByFace()
{
    static std::unordered_map<juce::String, Answers> answers;
    return answers;
}

Answers& answersFor (const juce::Font& font)
{
    return answersByFace()[font.getTypefaceName() + "\n" + font.getTypefaceStyle()];
}

// Texts asked about per face are few (the name, the sample text, the
// preview's text); a face asked about many has its oldest answers dropped.
constexpr size_t maxTextsPerFace = 8;
}

float GlyphCoverage::shareFrom (FaceProbe& probe, const juce::String& text)
{
    std::vector<juce::juce_wchar> seen;
    int drawn = 0;

    for (auto p = text.getCharPointer(); ! p.isEmpty();)
    {
        const auto c = p.getAndAdvance();
        if (c == '\n' || c == '\r' || c == '\t' || std::find (seen.begin(), seen.end(), c) != seen.end())
            continue;

        seen.push_back (c);
        if (probe.maps (c))
            ++drawn;
    }

    return seen.empty() ? 1.0f : (float) drawn / (float) seen.size();
}

juce::String GlyphCoverage::sampleFrom (FaceProbe& probe, int length)
{
    const auto mapped = probe.mappedRanges();

    if (const auto* script = bestScript (mapped))
    {
        const auto sample = inkedCharacters (probe, mappedWithin (mapped, *script), length, false);
        if (sample.isNotEmpty())
            return sample;
    }

    const auto block = busiestBlock (mapped);
    if (! block.empty())
        if (const auto sample = inkedCharacters (probe, mappedWithin (mapped, block), length, true); sample.isNotEmpty())
            return sample;

    const auto beyondLatin = inkedCharacters (probe, mapped, length, true);
    return beyondLatin.isNotEmpty() ? beyondLatin : inkedCharacters (probe, mapped, length, false);
}

float GlyphCoverage::share (const juce::Font& font, const juce::String& text)
{
    if (text.isEmpty())
        return 1.0f;

    auto& answers = answersFor (font);
    const auto known = answers.shares.find (text);

    if (known != answers.shares.end())
        return known->second;

    const auto probe = FaceProbe::of (font);
    const auto result = probe != nullptr ? shareFrom (*probe, text) : 0.0f;

    if (answers.shares.size() >= maxTextsPerFace)
        answers.shares.clear();

    answers.shares[text] = result;
    return result;
}

bool GlyphCoverage::drawsAll (const juce::Font& font, const juce::String& text)
{
    return share (font, text) >= 1.0f;
}

bool GlyphCoverage::missesSome (const juce::Font& font, const juce::String& text)
{
    if (text.isEmpty())
        return false;

    auto& answers = answersFor (font);
    if (answers.hasFace < 0)
        answers.hasFace = FaceProbe::of (font) != nullptr ? 1 : 0;

    return answers.hasFace == 1 && share (font, text) < 1.0f;
}

juce::String GlyphCoverage::sampleOf (const juce::Font& font, int length)
{
    auto& samples = answersFor (font).samples;
    const auto known = samples.find (length);

    if (known != samples.end())
        return known->second;

    const auto probe = FaceProbe::of (font);
    return samples[length] = probe != nullptr ? sampleFrom (*probe, length) : juce::String();
}

void GlyphCoverage::forget()
{
    answersByFace().clear();
}

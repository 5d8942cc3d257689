/*
 * Tests the preferences reader through two entries. XmlReader::parse takes bytes and a length and
 * reports failures through an optional error string. PreferencesFile::parse also refuses documents
 * whose root is not Glyphary. Inputs that hung or over-read JUCE's parser must finish within a
 * time limit. Text written by PreferencesFile::toText must read back equivalent and rewrite to the
 * same bytes. Malformed input must give nullptr with a non-empty error, while nesting is allowed
 * up to XmlReader::maxDepth.
 */
#include "mainform/PreferencesFile.h"
#include "mainform/XmlReader.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace
{
std::unique_ptr<juce::XmlElement> parse (const std::string& bytes, juce::String* error = nullptr)
{
    // Passes the explicit size, so embedded NUL bytes reach the reader.
    return XmlReader::parse (bytes.data(), bytes.size(), error);
}

// Runs the reader on another thread: a reader that never returns fails the
// test instead of hanging the test program (the thread is left behind).
bool finishes (const std::string& bytes, std::unique_ptr<juce::XmlElement>& result)
{
    // The task is shared and the bytes are copied into it, so both outlive this function if the
    // detached thread is abandoned.
    auto task = std::make_shared<std::packaged_task<std::unique_ptr<juce::XmlElement>()>> (
        [bytes] { return PreferencesFile::parse (bytes.data(), bytes.size()); });
    auto future = task->get_future();
    std::thread ([task] { (*task)(); }).detach();
    // Twenty seconds counts as never returning.
    if (future.wait_for (std::chrono::seconds (20)) != std::future_status::ready)
        return false;
    result = future.get();
    return true;
}
}

TEST (XmlReaderTest, InputsThatHungOrOverReadJucesParserAreRefusedPromptly)
{
    // <a><?x?>y</a> made JUCE 7.0.5's XmlDocument loop for ever; <G> and 0xFF
    // made it read past its buffer.
    const std::pair<std::string, bool> cases[] = { { "<a><?x?>y</a>", false },              // not a "Glyphary" document
                                                   { "<Glyphary><?x?>y</Glyphary>", true },
                                                   { "<Glyphary/>\n<?pi x?>\n", true },
                                                   { "<Glyphary/>\n<?pi x?>\n<?q", false },
                                                   { "<G>\xff", false },
                                                   { "<Glyphary a=\"\xff\"/>", false },
                                                   { "<Glyphary>\xc3", false } };
    // Only documents with a Glyphary root are accepted. A processing instruction after the root is
    // fine, but an unfinished one, or bytes that are not valid UTF-8, are refused.
    for (const auto& [bytes, accepted] : cases)
    {
        std::unique_ptr<juce::XmlElement> result;
        ASSERT_TRUE (finishes (bytes, result)) << bytes;
        EXPECT_EQ (result != nullptr, accepted) << bytes;
    }

    // A processing instruction inside the tree is skipped like a comment.
    auto document = parse ("<Glyphary><?x?>y<Node name='n'/></Glyphary>");
    ASSERT_NE (document, nullptr);
    // The instruction contributes no text: only y remains, and the element after it is still read.
    EXPECT_EQ (document->getAllSubText(), "y");
    EXPECT_EQ (document->getChildByName ("Node")->getStringAttribute ("name"), "n");
}

TEST (XmlReaderTest, ReadsWhatTheWriterWritesExactly)
{
    juce::XmlElement original ("Glyphary");
    // Tab, quotes, markup characters, multi-byte UTF-8 characters, control byte 0x01 and CR LF
    // must all survive writing and reading.
    original.setAttribute ("lastText", juce::String (juce::CharPointer_UTF8 ("Tab\there \"q\" <&> \xe2\x80\xa8 \xf0\x9f\x98\x80 \x01 end\r\n")));
    original.setAttribute ("mTh", 35);
    auto* root = original.createNewChildElement ("Node");
    root->setAttribute ("name", "RootFolder");
    auto* folder = root->createNewChildElement ("Node");
    folder->setAttribute ("name", "Folder 'one'");
    folder->createNewChildElement ("Node")->setAttribute ("name", "Family");
    root->createNewChildElement ("Node")->setAttribute ("name", "Second");
    original.addTextElement ("text & more");

    const auto text = PreferencesFile::toText (original).toStdString();
    juce::String error;
    auto back = parse (text, &error);
    ASSERT_NE (back, nullptr) << error << "\n" << text;
    // Passing false makes attribute order count, so the reader must keep the order in which the
    // attributes were written.
    EXPECT_TRUE (back->isEquivalentTo (&original, false)) << back->toString() << "\n" << text;
    // Writing the read copy again must give the same bytes.
    EXPECT_EQ (PreferencesFile::toText (*back).toStdString(), text);
}

TEST (XmlReaderTest, RefusesWhatIsNotAWellFormedDocument)
{
    const std::string deep = [] {
        std::string s;
        // One level deeper than maxDepth.
        for (int i = 0; i < XmlReader::maxDepth + 1; ++i)
            s += "<a>";
        return s;
    }();
    const std::string manyAttributes = [] {
        std::string s = "<a";
        for (int i = 0; i < 300; ++i)
            s += " x" + std::to_string (i) + "=''";
        return s + "/>";
    }();
    // The length is given explicitly so that the NUL is part of the string.
    const std::string withNul ("<a>\0</a>", 8);

    // Each refused input must also leave an error message. The inputs are empty or blank text,
    // unclosed or mismatched tags, trailing content, entities and DTDs, NUL, surrogate or
    // out-of-range references, duplicate, unquoted or unseparated attributes, control characters,
    // unterminated comments and CDATA, invalid UTF-8, nesting that is too deep, and 300
    // attributes.
    for (const auto& bytes : { std::string(), std::string ("   "), std::string ("text"), std::string ("<a>"),
                               std::string ("<a></b>"), std::string ("<a/><b/>"), std::string ("<a/>x"),
                               std::string ("<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>"), std::string ("<a>&e;</a>"),
                               std::string ("<a>&#0;</a>"), std::string ("<a>&#xD800;</a>"), std::string ("<a>&#x110000;</a>"),
                               std::string ("<a>&#99999999999999999999;</a>"), std::string ("<a b='1' b='2'/>"),
                               std::string ("<a b=1/>"), std::string ("<a b='<'/>"), std::string ("<a b='1'c='2'/>"),
                               std::string ("<a>\x01</a>"), withNul, std::string ("<a><!-- open</a>"),
                               std::string ("<a><![CDATA[x</a>"), std::string ("<\xc3\xa9/>"),
                               std::string ("<a>\xc0\x80</a>"), std::string ("<a>\xed\xa0\x80</a>"),
                               std::string ("<a>\xf4\x90\x80\x80</a>"), deep, manyAttributes })
    {
        juce::String error;
        EXPECT_EQ (parse (bytes, &error), nullptr) << bytes;
        EXPECT_TRUE (error.isNotEmpty()) << bytes;
    }

    const std::string nested = [] {
        std::string s;
        for (int i = 0; i < XmlReader::maxDepth; ++i)
            s += "<a>";
        for (int i = 0; i < XmlReader::maxDepth; ++i)
            s += "</a>";
        return s;
    }();
    // Exactly maxDepth levels opened and closed is accepted.
    EXPECT_NE (parse (nested), nullptr) << "the deepest nesting allowed";
    // A byte order mark, a declaration, a comment, spaces around =, character references and CDATA
    // are all accepted.
    EXPECT_NE (parse ("\xef\xbb\xbf<?xml version='1.0'?><!-- c --><a x = \"&#x41;&#66;&amp;\"><![CDATA[<t>]]></a>\n"), nullptr);
}

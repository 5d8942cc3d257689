/*
 * Parses a UTF-8 byte buffer into a juce::XmlElement tree in one forward pass over the bytes.
 * XmlReader::parse checks the size and the encoding, then builds a Parser, whose document skips
 * the prolog and hands the root element to elementTree. elementTree drives a loop with an explicit
 * stack of Open entries: startTag builds each element, reference and character decode text and
 * attribute values, and close links an element's pending children when its end tag arrives. Any
 * broken rule throws Refused with a reason, which parse turns into an empty result and an error
 * string. Counters on elements, distinct names, attributes per element and depth bound the work
 * for any input.
 */
#include "mainform/XmlReader.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace
{
// Bounds that keep a hostile document cheap: JUCE adds attributes and looks
// up names in linear time, so their counts are kept small.
constexpr size_t maxElements = 100000;
constexpr int maxAttributes = 256;
// Counts distinct strings across element names, attribute names and end-tag names for the whole
// document, not per element.
constexpr size_t maxNames = 1024;

// Thrown by refuse and caught only in XmlReader::parse; why always points at a string literal, so
// it outlives the parser.
struct Refused
{
    const char* why;
};

bool isSpace (unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
// Names are ASCII only; a byte from 0x80 up ends a name, or makes it invalid when it comes first.
bool isNameStart (unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':'; }
bool isNameChar (unsigned char c) { return isNameStart (c) || (c >= '0' && c <= '9') || c == '.' || c == '-'; }

// Encodes one code point as 1 to 4 bytes; reference passes only values from 1 to 0x10FFFF outside
// the surrogates. Example: 233 (0xE9) is below 0x800, so it becomes 0xC0|3 = 0xC3, then 0x80|0x29
// = 0xA9.
void appendUtf8 (std::string& out, uint32_t c)
{
    if (c < 0x80)
    {
        out += (char) c;
    }
    else if (c < 0x800)
    {
        out += (char) (0xc0 | (c >> 6));
        out += (char) (0x80 | (c & 0x3f));
    }
    else if (c < 0x10000)
    {
        out += (char) (0xe0 | (c >> 12));
        out += (char) (0x80 | ((c >> 6) & 0x3f));
        out += (char) (0x80 | (c & 0x3f));
    }
    else
    {
        out += (char) (0xf0 | (c >> 18));
        out += (char) (0x80 | ((c >> 12) & 0x3f));
        out += (char) (0x80 | ((c >> 6) & 0x3f));
        out += (char) (0x80 | (c & 0x3f));
    }
}

// The length is passed explicitly, so exactly the string's bytes are converted, and parse has
// checked them as UTF-8 beforehand.
juce::String toString (const std::string& utf8)
{
    return juce::String::fromUTF8 (utf8.data(), (int) utf8.size());
}

// An element whose children are collected first and linked when it closes:
// JUCE appends a child by walking the whole list.
struct Open
{
    juce::XmlElement* element;
    std::vector<juce::XmlElement*> children;
};

// Holds a cursor into the caller's buffer, which must stay alive and unchanged while it runs;
// parse builds a fresh Parser for each document.
class Parser
{
public:
    Parser (const unsigned char* data, size_t size) : pos (data), end (data + size) {}

    // Only pending children still held by stack entries are deleted here: closed elements already
    // belong to their parent, and the root belongs to elementTree's unique_ptr, which is freed as
    // Refused unwinds.
    ~Parser()
    {
        for (auto& open : stack)
            for (auto* child : open.children)
                delete child;
    }

    // Order: an optional BOM, then whitespace, comments and processing instructions, then exactly
    // one root element, then only more of the same. A '<!' still present after misc is not a
    // comment, so it is refused as a declaration.
    std::unique_ptr<juce::XmlElement> document()
    {
        if (startsWith ("\xef\xbb\xbf"))
            pos += 3;
        misc();
        if (startsWith ("<!"))
            refuse ("a DOCTYPE or other declaration");
        if (pos == end || *pos != '<')
            refuse ("no root element");

        auto root = elementTree();
        misc();
        if (pos != end)
            refuse ("content after the root element");
        return root;
    }

private:
    const unsigned char* pos;
    const unsigned char* const end;
    // Open elements from the root to the innermost; its size is the current depth.
    std::vector<Open> stack;
    std::set<std::string> names;
    // Counts every start tag, including the root and self-closing ones.
    size_t elements = 0;

    [[noreturn]] static void refuse (const char* why) { throw Refused { why }; }

    // Compares only when at least strlen(s) bytes remain, so a prefix cut off by the end of the
    // buffer gives false.
    bool startsWith (const char* s) const
    {
        const auto n = std::strlen (s);
        return (size_t) (end - pos) >= n && std::memcmp (pos, s, n) == 0;
    }

    void skipSpace()
    {
        while (pos < end && isSpace (*pos))
            ++pos;
    }

    // Leaves pos just after the first occurrence of terminator without looking at the bytes in
    // between.
    void skipPast (const char* terminator, const char* unterminated)
    {
        const auto n = std::strlen (terminator);
        const auto* found = std::search (pos, end, terminator, terminator + n);
        if (found == end)
            refuse (unterminated);
        pos = found + n;
    }

    // Comments, processing instructions and whitespace around the root.
    void misc()
    {
        // Loops so that any mix, such as a processing instruction, whitespace, then two comments,
        // is consumed before returning at the first other byte or at the end.
        for (;;)
        {
            skipSpace();
            if (startsWith ("<!--"))
                skipPast ("-->", "an unterminated comment");
            else if (startsWith ("<?"))
                skipPast ("?>", "an unterminated processing instruction");
            else
                return;
        }
    }

    std::string name()
    {
        if (pos == end || ! isNameStart (*pos))
            refuse ("a missing or invalid name");
        const auto* start = pos;
        while (pos < end && isNameChar (*pos))
            ++pos;
        std::string result ((const char*) start, (size_t) (pos - start));
        // Only a newly seen name grows the set, so repeats cost nothing; the 1025th distinct name
        // is refused.
        if (names.insert (result).second && names.size() > maxNames)
            refuse ("too many different names");
        return result;
    }

    // After '&': a character reference or one of the five named entities.
    void reference (std::string& out)
    {
        // Steps over the '&' that pos was on when called.
        ++pos;
        if (startsWith ("#"))
        {
            ++pos;
            const bool hex = startsWith ("x");
            if (hex)
                ++pos;
            // The range check runs after each digit, so value never exceeds 0x10FFFF before the
            // next multiply and cannot overflow. Example: "&#233;" gives 233; "&#x110000;" is
            // refused at its last digit.
            uint32_t value = 0;
            int digits = 0;
            for (; pos < end && *pos != ';'; ++pos, ++digits)
            {
                const auto c = *pos;
                uint32_t digit;
                if (c >= '0' && c <= '9')                  digit = c - '0';
                else if (hex && c >= 'a' && c <= 'f')      digit = c - 'a' + 10;
                else if (hex && c >= 'A' && c <= 'F')      digit = c - 'A' + 10;
                else                                       refuse ("an invalid character reference");
                value = value * (hex ? 16 : 10) + digit;
                if (value > 0x10ffff)
                    refuse ("a character reference out of range");
            }
            // Also refused: no ';' before the end, "&#;" with no digits, zero, and surrogate
            // values, none of which XML allows as characters.
            if (pos == end || digits == 0 || value == 0 || (value >= 0xd800 && value <= 0xdfff))
                refuse ("an invalid character reference");
            ++pos;
            appendUtf8 (out, value);
            return;
        }

        // The ';' is part of each match, so "&amp" without it is an unknown entity.
        static const std::pair<const char*, char> named[] = { { "amp;", '&' }, { "lt;", '<' }, { "gt;", '>' },
                                                               { "quot;", '"' }, { "apos;", '\'' } };
        for (const auto& [entity, character] : named)
        {
            if (startsWith (entity))
            {
                pos += std::strlen (entity);
                out += character;
                return;
            }
        }
        refuse ("an unknown entity");
    }

    // One character of text or of an attribute value.
    void character (std::string& out)
    {
        // Bytes from 0x80 up are copied unchanged as parts of UTF-8 sequences already checked by
        // isValidUtf8. Tab, LF and CR pass; NUL and every other byte below 0x20 are refused.
        const auto c = *pos++;
        if (c < 0x20 && ! isSpace (c))
            refuse ("a control character");
        // A lone CR and a CR LF pair both become one LF.
        if (c == '\r')
        {
            out += '\n';
            if (pos < end && *pos == '\n')
                ++pos;
            return;
        }
        out += (char) c;
    }

    // At '<': the start tag; the element is added to the open one, if any.
    juce::XmlElement* startTag (bool& closed)
    {
        // Counted before anything is built, so the 100001st start tag is refused.
        if (++elements > maxElements)
            refuse ("too many elements");
        ++pos;
        auto element = std::make_unique<juce::XmlElement> (toString (name()));
        std::set<std::string> attributes;
        for (;;)
        {
            // Recorded before skipping, so whitespace must precede each attribute: '<a
            // x="1"y="2">' is refused, while '>' or '/>' needs none.
            const bool spaced = pos < end && isSpace (*pos);
            skipSpace();
            if (pos == end)
                refuse ("the document ends inside a tag");
            if (*pos == '>' || startsWith ("/>"))
            {
                // closed tells the caller the tag ended with '/>' and has no content or end tag.
                closed = *pos == '/';
                pos += closed ? 2 : 1;
                break;
            }
            if (! spaced)
                refuse ("attributes not separated by whitespace");

            auto attribute = name();
            // A repeated attribute name is refused, whatever its value.
            if (! attributes.insert (attribute).second)
                refuse ("an attribute given twice");
            if ((int) attributes.size() > maxAttributes)
                refuse ("too many attributes");
            skipSpace();
            if (! startsWith ("="))
                refuse ("an attribute without a value");
            ++pos;
            skipSpace();
            if (pos == end || (*pos != '"' && *pos != '\''))
                refuse ("an attribute value without quotes");
            const auto quote = *pos++;
            std::string value;
            for (;;)
            {
                if (pos == end)
                    refuse ("the document ends inside an attribute value");
                // A value ends only at the quote it opened with, so the other quote may appear
                // inside: x="it's" is one value.
                if (*pos == quote)
                    break;
                if (*pos == '<')
                    refuse ("'<' in an attribute value");
                if (*pos == '&')
                    reference (value);
                else
                    character (value);
            }
            ++pos;
            element->setAttribute (juce::Identifier (toString (attribute)), toString (value));
        }

        // Ownership passes to the open parent's pending list, or, for the root, which has no open
        // parent, to the caller.
        auto* raw = element.release();
        if (! stack.empty())
            stack.back().children.push_back (raw);
        return raw;
    }

    // Text made only of space, tab, CR or LF is dropped; anything else becomes a text element.
    // Because this runs only before start and end tags, text split by comments or CDATA, such as
    // 'a<!--x-->b', becomes one element "ab". The stack must not be empty.
    void addText (std::string& text)
    {
        const bool blank = std::all_of (text.begin(), text.end(), [] (char c) { return isSpace ((unsigned char) c); });
        if (! blank)
            stack.back().children.push_back (juce::XmlElement::createTextElement (toString (text)));
        text.clear();
    }

    // Prepending the pending children in reverse restores document order; clearing the list keeps
    // the destructor from deleting children that now belong to the element.
    void close()
    {
        auto& open = stack.back();
        for (auto child = open.children.rbegin(); child != open.children.rend(); ++child)
            open.element->prependChildElement (*child);
        open.children.clear();
        stack.pop_back();
    }

    // A self-closing root returns at once without using the stack; otherwise the loop runs until
    // the root's end tag pops the last entry.
    std::unique_ptr<juce::XmlElement> elementTree()
    {
        bool closed = false;
        std::unique_ptr<juce::XmlElement> root (startTag (closed));
        if (closed)
            return root;

        stack.push_back ({ root.get(), {} });
        std::string text;
        while (! stack.empty())
        {
            if (pos == end)
                refuse ("the document ends inside an element");

            if (*pos == '&')
            {
                reference (text);
            }
            else if (*pos != '<')
            {
                character (text);
            }
            else if (startsWith ("<!--"))
            {
                skipPast ("-->", "an unterminated comment");
            }
            else if (startsWith ("<?"))
            {
                skipPast ("?>", "an unterminated processing instruction");
            }
            else if (startsWith ("<![CDATA["))
            {
                // The section's content is appended raw, with no entity or CR handling, after the
                // same control-character check that character applies.
                pos += 9;
                const auto* start = pos;
                skipPast ("]]>", "an unterminated CDATA section");
                for (const auto* c = start; c < pos - 3; ++c)
                    if (*c < 0x20 && ! isSpace (*c))
                        refuse ("a control character");
                text.append ((const char*) start, (size_t) (pos - 3 - start));
            }
            else if (startsWith ("<!"))
            {
                refuse ("a declaration inside an element");
            }
            else if (startsWith ("</"))
            {
                addText (text);
                pos += 2;
                // Names are compared byte for byte; whitespace may come before the '>', so '</a >'
                // closes <a>.
                if (name() != stack.back().element->getTagName().toStdString())
                    refuse ("an end tag that does not match");
                skipSpace();
                if (! startsWith (">"))
                    refuse ("an unterminated end tag");
                ++pos;
                close();
            }
            else
            {
                addText (text);
                // With the root at depth 1, the deepest element allowed is at depth maxDepth; a
                // start tag that would go deeper is refused even when it is self-closing.
                if ((int) stack.size() >= XmlReader::maxDepth)
                    refuse ("elements nested too deeply");
                auto* child = startTag (closed);
                // A self-closing child is already in its parent's pending list and never becomes
                // open.
                if (! closed)
                    stack.push_back ({ child, {} });
            }
        }
        return root;
    }
};
}

// Each lead byte fixes the number of continuation bytes and the smallest value that length may
// encode. Examples: C0 80 decodes to 0, below 0x80, so it is refused as overlong; ED A0 80 decodes
// to 0xD800, a surrogate; F4 90 80 80 decodes to 0x110000, above the range. Lone continuation
// bytes and F8 to FF fail every lead-byte test.
bool XmlReader::isValidUtf8 (const void* data, size_t size)
{
    const auto* p = static_cast<const unsigned char*> (data);
    const auto* end = p + size;
    while (p < end)
    {
        const auto c = *p++;
        if (c < 0x80)
            continue;

        int extra;
        uint32_t value, minimum;
        if ((c & 0xe0) == 0xc0)      { extra = 1; value = c & 0x1f; minimum = 0x80; }
        else if ((c & 0xf0) == 0xe0) { extra = 2; value = c & 0x0f; minimum = 0x800; }
        else if ((c & 0xf8) == 0xf0) { extra = 3; value = c & 0x07; minimum = 0x10000; }
        else                         return false;

        // Enough bytes must remain before the continuation bytes are read.
        if (end - p < extra)
            return false;
        for (int i = 0; i < extra; ++i)
        {
            if ((p[i] & 0xc0) != 0x80)
                return false;
            value = (value << 6) | (p[i] & 0x3f);
        }
        p += extra;
        if (value < minimum || value > 0x10ffff || (value >= 0xd800 && value <= 0xdfff))
            return false;
    }
    return true;
}

std::unique_ptr<juce::XmlElement> XmlReader::parse (const void* data, size_t size, juce::String* error)
{
    // On failure, error receives the reason and the result is empty; on success, error is left
    // unchanged.
    auto fail = [error] (const char* why) -> std::unique_ptr<juce::XmlElement>
    {
        if (error != nullptr)
            *error = why;
        return {};
    };

    if (data == nullptr || size == 0)
        return fail ("an empty document");
    if (size > maxBytes)
        return fail ("a document too large");
    if (! isValidUtf8 (data, size))
        return fail ("bytes that are not UTF-8");

    // Only Refused is caught; any other exception leaves this function.
    try
    {
        Parser parser (static_cast<const unsigned char*> (data), size);
        return parser.document();
    }
    catch (const Refused& refused)
    {
        return fail (refused.why);
    }
}

/*
 * Checks a PiPL byte buffer and extracts the kind, name, category, version and entry point from
 * its 8BIM properties. parsePipl walks the property headers and checks each length against the
 * bytes left, so it never reads past the buffer. It hands each property's data to the decoders
 * here. At the end it rejects lists that are not general plug-ins or that name no entry point.
 */
#include "hostapi/Pipl.h"

namespace
{
uint32_t readU32 (const unsigned char* p)
{
    // Little-endian: the bytes 01 00 00 00 give 1.
    return (uint32_t) p[0] | ((uint32_t) p[1] << 8) | ((uint32_t) p[2] << 16) | ((uint32_t) p[3] << 24);
}

std::string codeString (uint32_t value)
{
    // Highest byte first, so a code stored reversed in the file reads forward as text.
    return { (char) (value >> 24), (char) (value >> 16), (char) (value >> 8), (char) value };
}

std::string pascalString (const unsigned char* data, uint32_t length)
{
    // The first byte is the character count and must be below length so the text fits: a length of
    // 5 allows at most 4 characters.
    if (length == 0 || data[0] >= length)
        return {};
    return std::string ((const char*) data + 1, data[0]);
}

std::string cString (const unsigned char* data, uint32_t length)
{
    uint32_t n = 0;
    // Stops at the first NUL or at the end of the data, whichever comes first.
    while (n < length && data[n] != 0)
        ++n;
    return std::string ((const char*) data, n);
}

PiplInfo failed (const char* why)
{
    PiplInfo info;
    info.error = why;
    return info;
}
}

PiplInfo parsePipl (const unsigned char* bytes, size_t size)
{
    if (bytes == nullptr || size < 8)
        return failed ("PiPL is missing or shorter than its header");

    if (readU32 (bytes) != 1)
        return failed ("PiPL version is not 1");

    PiplInfo info;
    const uint32_t count = readU32 (bytes + 4);
    size_t offset = 8;

    // offset never exceeds size, because it only advances past checked lengths, so size - offset
    // cannot wrap. The id at offset + 8 is skipped.
    for (uint32_t i = 0; i < count; ++i)
    {
        if (size - offset < 16)
            return failed ("PiPL is truncated inside a property header");

        const auto vendor = codeString (readU32 (bytes + offset));
        const auto key = codeString (readU32 (bytes + offset + 4));
        const uint32_t length = readU32 (bytes + offset + 12);
        offset += 16;

        if (length > size - offset)
            return failed ("PiPL is truncated inside a property's data");

        const unsigned char* data = bytes + offset;
        offset += length;

        // Other vendors are skipped only after offset has moved past their data. A repeated key
        // overwrites the earlier value.
        if (vendor != "8BIM")
            continue;

        if (key == "kind" && length >= 4)       info.kind = codeString (readU32 (data));
        else if (key == "name")                 info.name = pascalString (data, length);
        else if (key == "catg")                 info.category = pascalString (data, length);
        else if (key == "vers" && length >= 4)  info.version = readU32 (data);
        else if (key == "8664")                 info.entryPoint = cString (data, length);
    }

    // A kind property shorter than 4 bytes leaves kind empty, so it fails here too.
    if (info.kind != "AEgx")
        return failed ("PiPL kind is not \"AEgx\" (not a general plug-in)");
    if (info.entryPoint.empty())
        return failed ("PiPL names no entry point");

    info.valid = true;
    return info;
}

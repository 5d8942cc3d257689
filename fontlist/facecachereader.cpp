/*
 * Reads a face cache's bytes: the constructor judges the fixed header and points body past it,
 * then next walks the body with one cursor, at, through number and text. Any overrun or bad value
 * sets fault, and every later read then yields nothing. Each accepted record's bytes are folded
 * into hash in order, and only after the count-th record does next compare the cursor with the
 * body's end and hash with the header's.
 */
#include "fontlist/facecachereader.h"

#include "fontlist/facecache.h"

#include <cstring>

namespace
{
constexpr auto headerBytes = FaceCache::headerBytes;
constexpr auto monospacedFlag = FaceCache::monospacedFlag;
// The smallest record: a path of two bytes, the stamp and a face count.
constexpr size_t smallestRecordBytes = 2 + 2 + 4 * 8 + 2;

// Builds the value least significant byte first, so bytes 01 02 give 0x0201.
juce::uint64 littleEndian (const juce::uint8* data, size_t bytes)
{
    juce::uint64 value = 0;
    for (size_t i = 0; i < bytes; ++i)
        value |= (juce::uint64) data[i] << (8 * i);
    return value;
}
}

juce::uint64 FaceCacheReader::hashOf (const void* data, size_t size, juce::uint64 hash) noexcept
{
    const auto* bytes = static_cast<const juce::uint8*> (data);
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

FaceCacheReader::FaceCacheReader (const void* data, size_t size)
{
    const auto* bytes = static_cast<const juce::uint8*> (data);
    if (bytes == nullptr || size < headerBytes || size > FaceCache::maxBytes || std::memcmp (bytes, FaceCache::magic, sizeof (FaceCache::magic)) != 0)
    {
        fault = true;
        return;
    }

    // The header's fields sit at fixed offsets: the version in 4 bytes at 8, the record count in 4
    // at 12, the body length in 8 at 16 and the expected hash in 8 at 24.
    fileVersion = (juce::uint32) littleEndian (bytes + 8, 4);
    count = (size_t) littleEndian (bytes + 12, 4);
    const auto bodyLength = littleEndian (bytes + 16, 8);
    expectedHash = littleEndian (bytes + 24, 8);
    // Every record takes at least smallestRecordBytes (2 + 2 + 32 + 2 = 38), so a 380-byte body
    // can hold at most 10. A larger count is refused before reserve can allocate for it.
    if (fileVersion < FaceCache::oldestVersion || fileVersion > FaceCache::version || count > FaceCache::maxFiles
        || bodyLength != size - headerBytes || count > bodyLength / smallestRecordBytes)
    {
        fault = true;
        return;
    }

    body = bytes + headerBytes;
    bodySize = (size_t) bodyLength;
    // Called with no bytes, hashOf returns its default seed.
    hash = hashOf (nullptr, 0);
    paths.reserve (count);
}

bool FaceCacheReader::stop()
{
    fault = true;
    return false;
}

juce::uint64 FaceCacheReader::number (size_t bytes)
{
    // bodySize - at cannot wrap, because at never passes bodySize. Once fault is set, every later
    // read returns 0.
    if (fault || bytes > bodySize - at)
    {
        fault = true;
        return 0;
    }
    const auto value = littleEndian (body + at, bytes);
    at += bytes;
    return value;
}

// The bytes of a length-prefixed text: no NUL, within the limits. The view
// points into the data.
std::string_view FaceCacheReader::text (size_t minBytes, size_t maxBytes)
{
    const auto length = (size_t) number (2);
    if (fault || length < minBytes || length > maxBytes || length > bodySize - at)
    {
        fault = true;
        return {};
    }
    const std::string_view result (reinterpret_cast<const char*> (body + at), length);
    at += length;
    // A NUL inside the text is a fault, although the cursor has already moved past it.
    fault = result.find ('\0') != std::string_view::npos;
    return result;
}

bool FaceCacheReader::next (FileRecord& record)
{
    if (fault || ended)
        return false;

    if (read == count)
    {
        // The end: nothing left over, and the hash of every byte as written.
        ended = true;
        // Bytes left over or a hash mismatch turn the end into a fault, so complete() stays false.
        return at == bodySize && hash == expectedHash ? false : stop();
    }

    const auto from = at;
    const auto path = text (2, FaceCache::maxPathBytes);
    // path[0] exists because text refused anything shorter than 2 bytes. A path seen before fails
    // because insert reports that nothing new went in.
    if (fault || path[0] != '/' || ! juce::CharPointer_UTF8::isValidString (path.data(), (int) path.size())
        || ! paths.insert (path).second)
        return stop();

    record.path = juce::String::fromUTF8 (path.data(), (int) path.size());
    record.stamp.size = (juce::int64) number (8);
    record.stamp.inode = (juce::int64) number (8);
    record.stamp.seconds = (juce::int64) number (8);
    record.stamp.nanoseconds = (juce::int64) number (8);
    const auto faceCount = (size_t) number (2);
    if (fault || ! FaceCache::validStamp (record.stamp) || faceCount > FaceCache::maxFacesPerFile)
        return stop();

    record.faces.clear();
    record.faces.reserve (faceCount);
    for (size_t i = 0; i < faceCount; ++i)
    {
        FaceRecord face;
        face.index = (int) number (2);
        const auto flags = (juce::uint8) number (1);
        face.family = text (1, FaceCache::maxNameBytes);
        face.style = text (0, FaceCache::maxNameBytes);
        face.monospaced = (flags & monospacedFlag) != 0;
        if (fault || face.index > FaceCache::maxFaceIndex || (flags & ~monospacedFlag) != 0)
            return stop();
        record.faces.push_back (std::move (face));
    }

    // Only a record that passed every test is hashed, from its first byte up to the cursor.
    hash = hashOf (body + from, at - from, hash);
    ++read;
    return true;
}

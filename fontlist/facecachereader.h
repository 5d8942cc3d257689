#pragma once

#include "fontlist/facerecord.h"

#include <string_view>
#include <unordered_set>

// Reads the records of a face cache's bytes one at a time, so that a scan can
// use the first ones while the rest is still being read. The header is judged
// at once, each record as it is read, and the body's hash and its end once
// the last record is read. The bytes are hostile: at any fault next() stops,
// failed() says so, and every record read before it is to be dropped.
class FaceCacheReader
{
public:
    // The bytes must outlive the reader.
    FaceCacheReader (const void* data, size_t size);

    // The next record; false at the end or at a fault.
    bool next (FileRecord& record);

    bool failed() const noexcept { return fault; }
    // Every record read, and the whole file found sound.
    bool complete() const noexcept { return ended && ! fault; }

    // What the header says; 0 when it was refused.
    size_t fileCount() const noexcept { return fault && read == 0 ? 0 : count; }
    // Written with the files named like default faces first, then the rest
    // in the list's order (version 2): the first records are the ones that
    // settle the default families and draw the first rows.
    bool listsDefaultsFirst() const noexcept { return fileVersion >= 2 && ! (fault && read == 0); }

    // FNV-1a, 64 bits, continued from `hash`.
    static juce::uint64 hashOf (const void* data, size_t size, juce::uint64 hash = 14695981039346656037ull) noexcept;

private:
    bool stop();
    juce::uint64 number (size_t bytes);
    std::string_view text (size_t minBytes, size_t maxBytes);

    const juce::uint8* body = nullptr;
    size_t bodySize = 0, at = 0;
    juce::uint64 expectedHash = 0, hash = 0;
    juce::uint32 fileVersion = 0;
    size_t count = 0, read = 0;
    bool fault = false, ended = false;
    // Views into the bytes: a path listed twice is a fault.
    std::unordered_set<std::string_view> paths;
};

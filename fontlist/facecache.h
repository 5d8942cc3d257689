#pragma once

#include "fontlist/facerecord.h"

#include <optional>

// The face records of the last font scan, kept in the user's Glyphary folder
// so that a start with an unchanged library reads no font file (Linux; on
// macOS and Windows the system lists the fonts and nothing is kept).
//
// Little-endian binary: the magic "GLYFACE\0", a version, the number of
// files, the body's length and its FNV-1a hash, then per file its path, its
// stamp and its faces. The file is treated as hostile: any fault, a limit
// passed or a byte left over and the whole file is refused (and rebuilt by
// the next scan). Version 2 has version 1's layout; its writer, the scan,
// puts the files named like default faces first (FaceCacheReader).
class FaceCache
{
public:
    static juce::File file();

    // The records in these bytes, or nothing when they are not a whole,
    // valid cache of this version.
    static std::optional<std::vector<FileRecord>> parse (const void* data, size_t size);
    static juce::MemoryBlock serialise (const std::vector<FileRecord>& records);

    // The records of the file; none when it is missing, too large or refused.
    static std::vector<FileRecord> read (const juce::File& cache);
    // The file's bytes; none when it is missing or too large.
    static juce::MemoryBlock load (const juce::File& cache);

    // Writes the file in one step: a temporary file next to it, renamed over it.
    static bool write (const juce::File& cache, const std::vector<FileRecord>& records);

    static constexpr juce::uint32 version = 2;
    static constexpr juce::uint32 oldestVersion = 1;   // still read
    static constexpr size_t maxFiles = 1000000;
    static constexpr size_t maxFacesPerFile = 256;
    static constexpr int maxFaceIndex = 4095;
    static constexpr size_t maxPathBytes = 4096;
    static constexpr size_t maxNameBytes = 1024;
    static constexpr size_t maxBytes = 512 * 1024 * 1024;

    static constexpr char magic[8] = { 'G', 'L', 'Y', 'F', 'A', 'C', 'E', 0 };
    static constexpr size_t headerBytes = 8 + 4 + 4 + 8 + 8;
    static constexpr juce::uint8 monospacedFlag = 1;
    // A stamp a file can have.
    static bool validStamp (const FileStamp& stamp) noexcept
    {
        return stamp.size >= 0 && stamp.nanoseconds >= 0 && stamp.nanoseconds < 1000000000;
    }
};

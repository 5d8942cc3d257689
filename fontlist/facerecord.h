#pragma once

#include <juce_core/juce_core.h>

#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// What a font file looked like when its faces were read: a file replaced or
// rewritten since differs in one of these, even within the same second.
struct FileStamp
{
    juce::int64 size = -1, inode = 0, seconds = 0, nanoseconds = 0;

    // The file's stamp now; size -1 when it cannot be read.
    static FileStamp of (const juce::File& file);
    static FileStamp at (const char* utf8Path);

    bool known() const noexcept { return size >= 0; }

    bool operator== (const FileStamp& other) const noexcept
    {
        return size == other.size && inode == other.inode && seconds == other.seconds && nanoseconds == other.nanoseconds;
    }
    bool operator!= (const FileStamp& other) const noexcept { return ! (*this == other); }
};

// One face of a font file that passed FaceCheck and that JUCE lists (it is
// scalable). The names are FreeType's own bytes: JUCE reads them as they are.
struct FaceRecord
{
    std::string family, style;
    int index = 0;
    bool monospaced = false;

    bool operator== (const FaceRecord& other) const
    {
        return family == other.family && style == other.style && index == other.index && monospaced == other.monospaced;
    }
};

// A font file as the scan found it: its listed faces, none when it holds no
// usable one. A record for a file already handed over replaces it; one with
// no stamp (gone) says the file is no longer there, or is to be read again.
struct FileRecord
{
    juce::String path;
    FileStamp stamp;
    std::vector<FaceRecord> faces;

    static FileRecord goneAt (const juce::String& path) { return { path, {}, {} }; }
    bool isGone() const noexcept { return ! stamp.known(); }

    bool operator== (const FileRecord& other) const
    {
        return path == other.path && stamp == other.stamp && faces == other.faces;
    }
};

// Hashes a path by its UTF-8 bytes: a library's paths share long beginnings
// that make every ordered comparison slow.
struct PathHash
{
    size_t operator() (const juce::String& path) const noexcept
    {
        const auto* bytes = path.toRawUTF8();
        return std::hash<std::string_view>() ({ bytes, std::strlen (bytes) });
    }
};

// Font files by full path, with the stamps they had when checked.
using StampsByPath = std::unordered_map<juce::String, FileStamp, PathHash>;

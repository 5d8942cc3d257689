#include "fontlist/facecache.h"
#include "mainform/PreferencesFile.h"

#include <cstring>
#include <string_view>
#include <unordered_set>

namespace
{
constexpr char magic[8] = { 'G', 'L', 'Y', 'F', 'A', 'C', 'E', 0 };
constexpr size_t headerBytes = 8 + 4 + 4 + 8 + 8;
constexpr juce::uint8 monospacedFlag = 1;
constexpr juce::int64 nanosecondsPerSecond = 1000000000;

juce::uint64 hashOf (const juce::uint8* data, size_t size)
{
    juce::uint64 hash = 14695981039346656037ull;
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 1099511628211ull;
    return hash;
}

// Reads little-endian fields; every read past the end fails and sticks.
struct Reader
{
    const juce::uint8* data;
    size_t size, at = 0;
    bool failed = false;

    bool has (size_t count)
    {
        failed = failed || count > size - at;
        return ! failed;
    }

    juce::uint64 number (size_t bytes)
    {
        if (! has (bytes))
            return 0;
        juce::uint64 value = 0;
        for (size_t i = 0; i < bytes; ++i)
            value |= (juce::uint64) data[at + i] << (8 * i);
        at += bytes;
        return value;
    }

    // Bytes of a length-prefixed text: no NUL, within the limit. The view
    // points into the data.
    std::string_view text (size_t minBytes, size_t maxBytes)
    {
        const auto length = (size_t) number (2);
        if (length < minBytes || length > maxBytes || ! has (length))
        {
            failed = true;
            return {};
        }
        const std::string_view result (reinterpret_cast<const char*> (data + at), length);
        at += length;
        failed = failed || result.find ('\0') != std::string_view::npos;
        return result;
    }
};

struct Writer
{
    juce::MemoryOutputStream out;

    void number (juce::uint64 value, size_t bytes)
    {
        for (size_t i = 0; i < bytes; ++i)
            out.writeByte ((char) ((value >> (8 * i)) & 0xff));
    }

    void text (const std::string& bytes)
    {
        number (bytes.size(), 2);
        out.write (bytes.data(), bytes.size());
    }
};

bool validStamp (const FileStamp& stamp)
{
    return stamp.size >= 0 && stamp.nanoseconds >= 0 && stamp.nanoseconds < nanosecondsPerSecond;
}
}

juce::File FaceCache::file()
{
    return PreferencesFile::folder().getChildFile ("facecache.bin");
}

std::optional<std::vector<FileRecord>> FaceCache::parse (const void* data, size_t size)
{
    if (data == nullptr || size < headerBytes || size > maxBytes)
        return std::nullopt;

    Reader header { static_cast<const juce::uint8*> (data), size };
    if (std::memcmp (data, magic, sizeof (magic)) != 0)
        return std::nullopt;
    header.at = sizeof (magic);

    const auto fileVersion = header.number (4);
    const auto fileCount = (size_t) header.number (4);
    const auto bodyLength = header.number (8);
    const auto hash = header.number (8);
    if (fileVersion != version || fileCount > maxFiles || bodyLength != size - headerBytes)
        return std::nullopt;

    Reader body { header.data + headerBytes, (size_t) bodyLength };
    if (hashOf (body.data, body.size) != hash)
        return std::nullopt;

    // A record is at least 40 bytes.
    std::vector<FileRecord> records;
    std::unordered_set<std::string_view> paths;
    records.reserve (juce::jmin (fileCount, body.size / 40));
    paths.reserve (juce::jmin (fileCount, body.size / 40));

    for (size_t f = 0; f < fileCount && ! body.failed; ++f)
    {
        FileRecord record;
        const auto path = body.text (2, maxPathBytes);
        if (body.failed || path[0] != '/' || ! juce::CharPointer_UTF8::isValidString (path.data(), (int) path.size())
            || ! paths.insert (path).second)
            return std::nullopt;

        record.path = juce::String::fromUTF8 (path.data(), (int) path.size());
        record.stamp.size = (juce::int64) body.number (8);
        record.stamp.inode = (juce::int64) body.number (8);
        record.stamp.seconds = (juce::int64) body.number (8);
        record.stamp.nanoseconds = (juce::int64) body.number (8);
        const auto faceCount = (size_t) body.number (2);
        if (body.failed || ! validStamp (record.stamp) || faceCount > maxFacesPerFile)
            return std::nullopt;
        record.faces.reserve (faceCount);

        for (size_t i = 0; i < faceCount; ++i)
        {
            FaceRecord face;
            face.index = (int) body.number (2);
            const auto flags = (juce::uint8) body.number (1);
            face.family = body.text (1, maxNameBytes);
            face.style = body.text (0, maxNameBytes);
            face.monospaced = (flags & monospacedFlag) != 0;
            if (body.failed || face.index > maxFaceIndex || (flags & ~monospacedFlag) != 0)
                return std::nullopt;
            record.faces.push_back (std::move (face));
        }

        records.push_back (std::move (record));
    }

    if (body.failed || body.at != body.size)
        return std::nullopt;
    return records;
}

juce::MemoryBlock FaceCache::serialise (const std::vector<FileRecord>& records)
{
    Writer body;
    size_t written = 0;

    for (const auto& record : records)
    {
        const std::string path (record.path.toRawUTF8());
        if (written == maxFiles || path.size() < 2 || path.size() > maxPathBytes || path[0] != '/'
            || ! validStamp (record.stamp) || record.faces.size() > maxFacesPerFile)
            continue;

        bool fits = true;
        for (const auto& face : record.faces)
            fits = fits && face.index >= 0 && face.index <= maxFaceIndex && ! face.family.empty()
                   && face.family.size() <= maxNameBytes && face.style.size() <= maxNameBytes
                   && face.family.find ('\0') == std::string::npos && face.style.find ('\0') == std::string::npos;
        if (! fits)
            continue;

        body.text (path);
        body.number ((juce::uint64) record.stamp.size, 8);
        body.number ((juce::uint64) record.stamp.inode, 8);
        body.number ((juce::uint64) record.stamp.seconds, 8);
        body.number ((juce::uint64) record.stamp.nanoseconds, 8);
        body.number (record.faces.size(), 2);
        for (const auto& face : record.faces)
        {
            body.number ((juce::uint64) face.index, 2);
            body.number (face.monospaced ? monospacedFlag : 0, 1);
            body.text (face.family);
            body.text (face.style);
        }
        ++written;
    }

    Writer whole;
    whole.out.write (magic, sizeof (magic));
    whole.number (version, 4);
    whole.number (written, 4);
    whole.number (body.out.getDataSize(), 8);
    whole.number (hashOf (static_cast<const juce::uint8*> (body.out.getData()), body.out.getDataSize()), 8);
    whole.out.write (body.out.getData(), body.out.getDataSize());
    return whole.out.getMemoryBlock();
}

std::vector<FileRecord> FaceCache::read (const juce::File& cache)
{
    const auto size = cache.getSize();
    if (size <= 0 || (juce::uint64) size > maxBytes)
        return {};

    juce::MemoryBlock bytes;
    if (! cache.loadFileAsData (bytes))
        return {};

    auto records = parse (bytes.getData(), bytes.getSize());
    return records ? std::move (*records) : std::vector<FileRecord> {};
}

bool FaceCache::write (const juce::File& cache, const std::vector<FileRecord>& records)
{
    const auto bytes = serialise (records);
    if (bytes.getSize() > maxBytes || ! cache.getParentDirectory().createDirectory())
        return false;

    const auto temporary = cache.getSiblingFile (cache.getFileName() + ".tmp");
    {
        juce::FileOutputStream out (temporary);
        if (! out.openedOk() || ! out.setPosition (0) || out.truncate().failed()
            || ! out.write (bytes.getData(), bytes.getSize()))
            return false;
        out.flush();
        if (out.getStatus().failed())
            return false;
    }

    // One rename over the old file: an interrupted write leaves the old one.
    if (! temporary.replaceFileIn (cache))
    {
        temporary.deleteFile();
        return false;
    }
    return true;
}

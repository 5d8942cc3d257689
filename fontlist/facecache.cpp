/*
 * Reads and writes the scan's face cache: serialise lays the records out as a hashed body behind a
 * header, write stores those bytes through a temporary file, and read loads the file under a size
 * cap and hands it to parse, which keeps records only from a whole, valid file.
 */
#include "fontlist/facecache.h"
#include "fontlist/facecachereader.h"
#include "mainform/PreferencesFile.h"

namespace
{
struct Writer
{
    juce::MemoryOutputStream out;

    // Lowest byte first: 0x0102 written with 2 bytes gives 02 then 01, and bytes above the count
    // are dropped.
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
}

juce::File FaceCache::file()
{
    return PreferencesFile::folder().getChildFile ("facecache.bin");
}

std::optional<std::vector<FileRecord>> FaceCache::parse (const void* data, size_t size)
{
    FaceCacheReader reader (data, size);
    std::vector<FileRecord> records;
    records.reserve (reader.fileCount());
    for (FileRecord record; reader.next (record);)
        records.push_back (std::move (record));
    // Records read so far are discarded unless the reader ended cleanly, so a damaged cache yields
    // no records rather than part of a list.
    if (! reader.complete())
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
        // A record the reader would refuse is left out rather than spoiling the file: one past
        // maxFiles, a path not absolute or shorter than two bytes, or a stamp out of range.
        if (written == maxFiles || path.size() < 2 || path.size() > maxPathBytes || path[0] != '/'
            || ! FaceCache::validStamp (record.stamp) || record.faces.size() > maxFacesPerFile)
            continue;

        // One unfit face drops the whole record, so that no record is written with only part of
        // its faces.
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
            body.number (face.monospaced ? FaceCache::monospacedFlag : 0, 1);
            body.text (face.family);
            body.text (face.style);
        }
        ++written;
    }

    // The header is made after the body because it carries the number of records kept, the body's
    // length and the body's hash.
    Writer whole;
    whole.out.write (FaceCache::magic, sizeof (FaceCache::magic));
    whole.number (version, 4);
    whole.number (written, 4);
    whole.number (body.out.getDataSize(), 8);
    whole.number (FaceCacheReader::hashOf (body.out.getData(), body.out.getDataSize()), 8);
    whole.out.write (body.out.getData(), body.out.getDataSize());
    return whole.out.getMemoryBlock();
}

juce::MemoryBlock FaceCache::load (const juce::File& cache)
{
    const auto size = cache.getSize();
    juce::MemoryBlock bytes;
    // The size is checked both before and after reading, since the file can change in between.
    if (size <= 0 || (juce::uint64) size > maxBytes || ! cache.loadFileAsData (bytes) || bytes.getSize() > maxBytes)
        return {};
    return bytes;
}

std::vector<FileRecord> FaceCache::read (const juce::File& cache)
{
    const auto bytes = load (cache);
    auto records = parse (bytes.getData(), bytes.getSize());
    return records ? std::move (*records) : std::vector<FileRecord> {};
}

bool FaceCache::write (const juce::File& cache, const std::vector<FileRecord>& records)
{
    const auto bytes = serialise (records);
    // Bytes over maxBytes would be refused by load, so they are not written.
    if (bytes.getSize() > maxBytes || ! cache.getParentDirectory().createDirectory())
        return false;

    const auto temporary = cache.getSiblingFile (cache.getFileName() + ".tmp");
    {
        juce::FileOutputStream out (temporary);
        // Writing from position 0 after truncation means a temporary left by an earlier run is
        // overwritten whole.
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

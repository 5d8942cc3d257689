/*
 * Stamps a file with stat's size, inode and nanosecond modification time; a path stat cannot read
 * gives an empty stamp.
 */
#include "fontlist/facerecord.h"

#include <sys/stat.h>

FileStamp FileStamp::of (const juce::File& file)
{
    return at (file.getFullPathName().toRawUTF8());
}

FileStamp FileStamp::at (const char* utf8Path)
{
    struct stat info {};
    if (::stat (utf8Path, &info) != 0)
        return {};
    return { (juce::int64) info.st_size, (juce::int64) info.st_ino,
             (juce::int64) info.st_mtim.tv_sec, (juce::int64) info.st_mtim.tv_nsec };
}

/*
 * Reads the bytes of one named section out of a 64-bit little-endian ELF file. read loads the file
 * and passes its bytes to find. find checks the header, locates the section name table, then scans
 * the section headers in order and copies the data of the first section whose name matches
 * exactly. Every offset and length taken from the file is bounds-checked through fits or
 * sectionHeader before anything is read.
 */
#include "hostsim/core/ElfSection.h"

#include <cstring>
#include <elf.h>

namespace
{
ElfSection failure (const juce::String& why)
{
    ElfSection section;
    section.error = why;
    return section;
}

bool fits (uint64_t offset, uint64_t length, size_t total)
{
    // Compares without adding, so a huge offset plus length cannot wrap: fits(4090, 10, 4096) is
    // false.
    return offset <= total && length <= total - offset;
}
}

ElfSection ElfSection::read (const juce::File& file, const char* sectionName)
{
    juce::MemoryBlock data;
    if (! file.existsAsFile() || ! file.loadFileAsData (data))
        return failure ("cannot read the file");
    return find (static_cast<const unsigned char*> (data.getData()), data.getSize(), sectionName);
}

ElfSection ElfSection::find (const unsigned char* bytes, size_t size, const char* sectionName)
{
    Elf64_Ehdr header;
    // The magic is checked before copying, so a short or foreign buffer is never treated as a
    // header.
    if (size < sizeof header || std::memcmp (bytes, ELFMAG, SELFMAG) != 0)
        return failure ("not an ELF file");
    std::memcpy (&header, bytes, sizeof header);

    if (header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_ident[EI_DATA] != ELFDATA2LSB)
        return failure ("not a 64-bit little-endian ELF file");
    // Entries may be larger than Elf64_Shdr; the table is walked with a stride of e_shentsize.
    if (header.e_shoff == 0 || header.e_shentsize < sizeof (Elf64_Shdr))
        return failure ("the ELF file has no section headers");

    auto sectionHeader = [&] (uint64_t index, Elf64_Shdr& out)
    {
        // Checked before multiplying: no count or offset can wrap around.
        if (header.e_shoff > size || index > (size - header.e_shoff) / header.e_shentsize)
            return false;
        // With size 4096, e_shoff 4000 and e_shentsize 64, indices 0 and 1 pass and index 2 is
        // refused.
        const uint64_t offset = header.e_shoff + index * header.e_shentsize;
        if (! fits (offset, sizeof out, size))
            return false;
        std::memcpy (&out, bytes + offset, sizeof out);
        return true;
    };

    // Very large counts and indices live in section 0 (ELF extended numbering).
    Elf64_Shdr first;
    if (! sectionHeader (0, first))
        return failure ("the ELF section headers are truncated");
    // An e_shnum of 0 and an e_shstrndx of SHN_XINDEX mean the real values are held in section 0's
    // sh_size and sh_link.
    const uint64_t count = header.e_shnum != 0 ? header.e_shnum : first.sh_size;
    const uint64_t namesIndex = header.e_shstrndx != SHN_XINDEX ? header.e_shstrndx : first.sh_link;

    Elf64_Shdr names;
    if (namesIndex >= count || ! sectionHeader (namesIndex, names) || ! fits (names.sh_offset, names.sh_size, size))
        return failure ("the ELF section name table is missing or truncated");

    const auto wantedLength = std::strlen (sectionName);

    for (uint64_t i = 0; i < count; ++i)
    {
        Elf64_Shdr section;
        if (! sectionHeader (i, section))
            return failure ("the ELF section headers are truncated");

        // At least wantedLength + 1 bytes must remain in the name table, so the comparison below,
        // which includes the terminating NUL, stays inside it.
        if (section.sh_name >= names.sh_size || names.sh_size - section.sh_name <= wantedLength)
            continue;

        const auto* name = reinterpret_cast<const char*> (bytes + names.sh_offset + section.sh_name);
        // Comparing the NUL as well means ".text" does not match ".text.startup".
        if (std::memcmp (name, sectionName, wantedLength + 1) != 0)
            continue;

        // A matching section without data in the file, such as SHT_NOBITS or one out of bounds,
        // fails the search instead of letting the scan go on.
        if (section.sh_type == SHT_NOBITS || ! fits (section.sh_offset, section.sh_size, size))
            return failure (juce::String ("section ") + sectionName + " has no data in the file");

        ElfSection result;
        result.found = true;
        result.bytes.assign (bytes + section.sh_offset, bytes + section.sh_offset + section.sh_size);
        return result;
    }

    return failure (juce::String ("no section ") + sectionName);
}

#pragma once
// Reading a plug-in's PiPL property list (the layout written by host/pipl.py):
// 32-bit little-endian version and count, then per property vendor code, key
// code, id, padded length and data. Codes are 32-bit values (characters
// reversed in the bytes).

#include <cstddef>
#include <cstdint>
#include <string>

struct PiplInfo
{
    bool valid = false;
    std::string error;        // why it is not valid
    std::string kind;         // "AEgx" for a general plug-in
    std::string name;
    std::string category;
    uint32_t version = 0;
    std::string entryPoint;   // from the "8664" property
};

PiplInfo parsePipl (const unsigned char* bytes, size_t size);

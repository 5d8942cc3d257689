#pragma once

#include <cstdint>

// The plug-in's string records. Record 1 is the product name: the Window-menu
// command and the panel's match name.
enum { StrID_NONE = 0, StrID_Name = 1, StrID_NUMTYPES };

struct TableString
{
    uint32_t index;
    char str[256];
};

const char* GetStringPtr (int strNum);

/*
 * Maps a string id to its record's text, giving an empty string for out-of-range ids.
 */
#include "host/Panelator_Strings.h"

namespace
{
const TableString g_strs[StrID_NUMTYPES] = {
    { StrID_NONE, "" },
    { StrID_Name, "Glyphary" },
};
}

const char* GetStringPtr (int strNum)
{
    if (strNum < 0 || strNum >= StrID_NUMTYPES)
        return "";
    return g_strs[strNum].str;
}

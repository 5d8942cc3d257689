# Script mode: writes OUT, a C++ file defining NS::SYM (const char* const) and
# NS::SYMSize (int) from the bytes of IN.
file(READ ${IN} hex HEX)
string(LENGTH "${hex}" hexlen)
math(EXPR size "${hexlen} / 2")
# 16 bytes a line (CMake regexes have no {n} repetition, so spell it out).
string(REPEAT "[0-9a-f]" 32 line_of_hex)
string(REGEX REPLACE "(${line_of_hex})" "\\1\n" hex "${hex}")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "(char) 0x\\1, " bytes "${hex}")
string(REGEX REPLACE " *\n" "\n    " bytes "${bytes}")
string(STRIP "${bytes}" bytes)
file(WRITE ${OUT} "// Generated from ${IN}; do not edit.\nnamespace ${NS}\n{\nstatic const char ${SYM}_data[] = {\n    ${bytes}\n};\n\nextern const char* const ${SYM} = ${SYM}_data;\nextern const int ${SYM}Size = ${size};\n}\n")

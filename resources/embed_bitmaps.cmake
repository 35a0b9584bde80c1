# Writes the C++ table of the bitmap resources: one byte array per file of
# the list LIST (files named <id>.bmp), and the table of ids sorted by id.
# Run as: cmake -DLIST=<file of paths> -DOUTPUT=<file.cpp> -P embed_bitmaps.cmake
cmake_policy(VERSION 3.25)

file(READ "${LIST}" files)
set(arrays "")
set(entries "")
set(ids "")
foreach(path IN LISTS files)
    get_filename_component(name "${path}" NAME_WE)
    if(NOT name MATCHES "^[0-9]+$")
        message(FATAL_ERROR "Bitmap resource ${path}: the file name must be the resource id, <id>.bmp")
    endif()
    # Leading zeros would give two files one id.
    math(EXPR id "${name}")
    if(id IN_LIST ids)
        message(FATAL_ERROR "Bitmap resource ${path}: id ${id} is given twice")
    endif()
    list(APPEND ids ${id})

    file(READ "${path}" hex HEX)
    string(LENGTH "${hex}" length)
    if(length EQUAL 0)
        message(FATAL_ERROR "Bitmap resource ${path} is empty")
    endif()
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(REPEAT "0x[0-9a-f][0-9a-f]," 16 line)
    string(REGEX REPLACE "(${line})" "\\1\n" bytes "${bytes}")
    string(APPEND arrays "constexpr std::uint8_t kBitmap${id}[] = {\n${bytes}};\n")
    string(APPEND entries "    {${id}, kBitmap${id}},\n")
endforeach()

if(entries STREQUAL "")
    set(table "std::span<const BitmapResource> BitmapTable() { return {}; }\n")
else()
    set(table "std::span<const BitmapResource> BitmapTable() {\n    static constexpr BitmapResource table[] = {\n${entries}    };\n    return table;\n}\n")
endif()

set(content "// Generated from resources/bitmaps/ by resources/embed_bitmaps.cmake.
#include <cstdint>

#include \"resources/bitmap_table.h\"

namespace dw {
namespace {
${arrays}}  // namespace

${table}
}  // namespace dw
")
file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT "${content}" @ONLY)

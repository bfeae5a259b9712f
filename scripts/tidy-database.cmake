# SPDX-License-Identifier: MIT
# cmake -DBUILD=<build folder> -DOUT=<folder> -P scripts/tidy-database.cmake
#
# Writes <folder>/compile_commands.json for clang-tidy from the build's own:
# each source compiled as the compiler would without precompiled headers (a
# GCC header cache does not load in clang, and every source must include what
# it uses), and each file of a unity source as a source of its own. Beside it,
# <folder>/depfiles.txt pairs each source with the compiler's list of what it
# read, a hash of its command and the folder the depfile's names are relative
# to ("<source>|<depfile>|<hash>|<folder>"), for scripts/quality.sh to know
# what changed.
cmake_minimum_required(VERSION 3.25)

file(READ "${BUILD}/compile_commands.json" database)
string(JSON count LENGTH "${database}")
math(EXPR last "${count} - 1")
set(entries "")
set(depfiles "")
foreach(i RANGE ${last})
    string(JSON directory GET "${database}" ${i} directory)
    string(JSON command GET "${database}" ${i} command)
    string(JSON source GET "${database}" ${i} file)
    string(REGEX MATCH " -o ([^ ]+)" output "${command}")
    set(output "${CMAKE_MATCH_1}")
    if(source MATCHES "cmake_pch\\.hxx\\.cxx$")
        continue()
    endif()
    string(REGEX REPLACE " -Winvalid-pch -include [^ ]*cmake_pch\\.hxx" "" command "${command}")
    set(files "${source}")
    if(source MATCHES "/Unity/unity_[0-9]+_cxx\\.cxx$")
        file(STRINGS "${source}" includes REGEX "^#include \"")
        set(files "")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^#include \"(.*)\"$" "\\1" member "${line}")
            list(APPEND files "${member}")
        endforeach()
    endif()
    foreach(file IN LISTS files)
        string(REPLACE "${source}" "${file}" member_command "${command}")
        # Written through string(JSON), which escapes quotes and backslashes.
        set(entry "{}")
        string(JSON entry SET "${entry}" directory "\"\"")
        foreach(key directory command file)
            if(key STREQUAL "command")
                set(value "${member_command}")
            elseif(key STREQUAL "file")
                set(value "${file}")
            else()
                set(value "${directory}")
            endif()
            string(REPLACE "\\" "\\\\" value "${value}")
            string(REPLACE "\"" "\\\"" value "${value}")
            string(JSON entry SET "${entry}" ${key} "\"${value}\"")
        endforeach()
        if(entries)
            string(APPEND entries ",\n")
        endif()
        string(APPEND entries "${entry}")
        if(output)
            string(SHA256 command_hash "${member_command}")
            string(APPEND depfiles "${file}|${directory}/${output}.d|${command_hash}|${directory}\n")
        endif()
    endforeach()
endforeach()
file(MAKE_DIRECTORY "${OUT}")
file(WRITE "${OUT}/compile_commands.json" "[\n${entries}\n]\n")
file(WRITE "${OUT}/depfiles.txt" "${depfiles}")

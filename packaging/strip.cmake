# SPDX-License-Identifier: MIT
# Run by CPack on the staged files before they are packed: strips every ELF
# file as dh_strip would, the symbols and also the .comment and .note sections
# that a plain strip leaves and lintian reports.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS staged)
    file(READ "${file}" magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")
        execute_process(
            COMMAND "${CPACK_QUORVEL_STRIP}" --remove-section=.comment --remove-section=.note "${file}"
            COMMAND_ERROR_IS_FATAL ANY)
        message(STATUS "stripped ${file}")
    endif()
endforeach()

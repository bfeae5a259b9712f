# SPDX-License-Identifier: MIT
# What a desktop installation adds to the program and its desktop entry: the
# icon in every hicolor size, the AppStream metainfo, the manual page, the
# copyright and changelog; and how CPack turns the whole install into a .deb.
include(GNUInstallDirs)

set(QUORVEL_HOMEPAGE "https://github.com/quorvel/quorvel" CACHE STRING
    "Project homepage named by the package and the metainfo")
set(QUORVEL_MAINTAINER "Quorvel maintainers <maintainers@quorvel.example>" CACHE STRING
    "Maintainer line of the Debian package")

set(quorvel_packaging_dir ${CMAKE_CURRENT_LIST_DIR})
set(quorvel_generated_dir ${CMAKE_BINARY_DIR}/packaging)
set(quorvel_icons_dir ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
set(quorvel_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/quorvel)

# The PNG sizes are rendered from the drawings at build time, so the SVGs stay
# the only source. 16 px has its own pixel drawing: the large one blurs there.
find_program(QUORVEL_RSVG_CONVERT rsvg-convert)
install(FILES ${quorvel_packaging_dir}/quorvel.svg DESTINATION ${quorvel_icons_dir}/scalable/apps)
set(quorvel_generated)
if(QUORVEL_RSVG_CONVERT)
    foreach(size 16 32 48 64 128 256)
        if(size EQUAL 16)
            set(drawing ${quorvel_packaging_dir}/quorvel-16.svg)
        else()
            set(drawing ${quorvel_packaging_dir}/quorvel.svg)
        endif()
        set(png ${quorvel_generated_dir}/icons/${size}x${size}/quorvel.png)
        add_custom_command(OUTPUT ${png}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${quorvel_generated_dir}/icons/${size}x${size}
            COMMAND ${QUORVEL_RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${drawing}
            DEPENDS ${drawing} VERBATIM)
        list(APPEND quorvel_generated ${png})
        install(FILES ${png} DESTINATION ${quorvel_icons_dir}/${size}x${size}/apps)
    endforeach()
else()
    message(WARNING "rsvg-convert not found (Debian: librsvg2-bin): only the scalable icon is installed")
endif()

# Debian wants the manual page and the changelog compressed, without a time stamp.
foreach(pair "quorvel.1|quorvel.1.gz" "changelog|changelog.gz")
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 source)
    list(GET pair 1 compressed)
    add_custom_command(OUTPUT ${quorvel_generated_dir}/${compressed}
        COMMAND ${CMAKE_COMMAND} -E copy ${quorvel_packaging_dir}/${source} ${quorvel_generated_dir}/${source}
        COMMAND gzip -n -9 -f ${quorvel_generated_dir}/${source}
        DEPENDS ${quorvel_packaging_dir}/${source} VERBATIM)
    list(APPEND quorvel_generated ${quorvel_generated_dir}/${compressed})
endforeach()
add_custom_target(quorvel_packaging_files ALL DEPENDS ${quorvel_generated})

install(FILES ${quorvel_generated_dir}/quorvel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${quorvel_packaging_dir}/io.github.quorvel.Quorvel.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${quorvel_packaging_dir}/copyright ${quorvel_generated_dir}/changelog.gz
    DESTINATION ${quorvel_doc_dir})

# The Debian package, built from the install above on this machine's packages.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quorvel developers")
set(CPACK_PACKAGE_CONTACT "${QUORVEL_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${QUORVEL_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "worksheets of long multiplication for primary school")
set(CPACK_PACKAGE_DESCRIPTION
"Quorvel makes practice worksheets of long multiplication done in writing
(column multiplication, hissan) for primary-school pupils. One window shows
one sheet: a grid of 8 to 28 problems of one of 15 patterns, each drawn as a
written calculation with optional dotted place-value cells.

Teachers get a fresh sheet at any time and print a landscape problem sheet
plus, on request, an answer sheet with every partial product worked out.
The sheets are labelled in Japanese.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUORVEL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The sheets are set in IPA Gothic; printing needs a print service, but making
# sheets on screen does not.
# libcups is opened at the first print rather than linked, so the shared
# library scan cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, libcups2 (>= 2.2)")
# The faces a person can choose besides IPA Gothic.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cups, fonts-morisawa-bizud-gothic, fonts-klee")
set(CPACK_PRE_BUILD_SCRIPTS ${quorvel_packaging_dir}/strip.cmake)
set(CPACK_QUORVEL_STRIP ${CMAKE_STRIP})
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)

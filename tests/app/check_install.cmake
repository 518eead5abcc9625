# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and checks that the program, its desktop
# entry and its icon land where desktops look for them.
set(prefix "${BUILD_DIR}/install-check")
file(REMOVE_RECURSE "${prefix}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(path
        bin/trassola
        share/applications/org.trassola.Trassola.desktop
        share/icons/hicolor/16x16/apps/org.trassola.Trassola.png
        share/icons/hicolor/32x32/apps/org.trassola.Trassola.png
        share/icons/hicolor/48x48/apps/org.trassola.Trassola.png
        share/icons/hicolor/64x64/apps/org.trassola.Trassola.png
        share/icons/hicolor/128x128/apps/org.trassola.Trassola.png
        share/icons/hicolor/256x256/apps/org.trassola.Trassola.png
        share/icons/hicolor/scalable/apps/org.trassola.Trassola.svg
        share/metainfo/org.trassola.Trassola.metainfo.xml
        share/doc/trassola/copyright
        share/mime/packages/org.trassola.Trassola.xml)
    if(NOT EXISTS "${prefix}/${path}")
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()

# The desktop's MIME database, built from what was installed, knows grid files.
find_program(UPDATE_MIME_DATABASE update-mime-database)
if(UPDATE_MIME_DATABASE)
    execute_process(COMMAND "${UPDATE_MIME_DATABASE}" "${prefix}/share/mime"
                    RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
    file(READ "${prefix}/share/mime/globs2" globs)
    if(NOT result EQUAL 0 OR NOT globs MATCHES "application/x-trassola-grid:\\*\\.trassola")
        message(FATAL_ERROR "the MIME database does not know *.trassola: ${globs}")
    endif()
endif()

# Installs the build in BUILD_DIR into the empty folder PREFIX and checks
# that it holds every file of the table below, that the programs are
# executable and alone in bin/, and that the pictures the installed guide
# shows are installed beside it.
#   cmake -DBUILD_DIR=... -DPREFIX=... -P check_install_tree.cmake

# Every file an installation must hold, relative to the prefix.
set(expected_files
    bin/daubwise
    bin/daubwise-cli
    bin/daubwise-practice
    share/daubwise/Quenlow.wav
    share/daubwise/daubwise-guide.html
    share/applications/org.daubwise.Daubwise.desktop
    share/metainfo/org.daubwise.Daubwise.metainfo.xml
    share/man/man1/daubwise.1.gz
    share/man/man1/daubwise-cli.1.gz
    share/man/man1/daubwise-practice.1.gz
    share/doc/daubwise/copyright
    share/doc/daubwise/changelog.gz)
foreach(size 16 22 24 32 48 64 128 256)
    list(APPEND expected_files share/icons/hicolor/${size}x${size}/apps/org.daubwise.Daubwise.png)
endforeach()
set(programs daubwise daubwise-cli daubwise-practice)

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "cmake --install failed")
endif()

set(faults "")
foreach(file ${expected_files})
    if(NOT EXISTS "${PREFIX}/${file}" OR IS_DIRECTORY "${PREFIX}/${file}")
        list(APPEND faults "missing: ${file}")
    endif()
endforeach()

file(GLOB in_bin RELATIVE "${PREFIX}/bin" "${PREFIX}/bin/*")
list(SORT in_bin)
if(NOT in_bin STREQUAL "daubwise;daubwise-cli;daubwise-practice")
    list(APPEND faults "bin/ should hold the three programs alone, holds: ${in_bin}")
endif()
foreach(program ${programs})
    if(EXISTS "${PREFIX}/bin/${program}")
        file(READ "${PREFIX}/bin/${program}" head LIMIT 4 HEX)
        execute_process(COMMAND test -x "${PREFIX}/bin/${program}" RESULT_VARIABLE not_executable)
        if(NOT head STREQUAL "7f454c46" OR not_executable)
            list(APPEND faults "bin/${program} is no executable program")
        endif()
    endif()
endforeach()

# The guide's pictures lie where its <img src> points, next to it.
set(guide "${PREFIX}/share/daubwise/daubwise-guide.html")
if(EXISTS "${guide}")
    file(READ "${guide}" html)
    string(REGEX MATCHALL "src=\"[^\":]+\"" pictures "${html}")
    foreach(picture ${pictures})
        string(REGEX REPLACE "^src=\"(.*)\"$" "\\1" picture "${picture}")
        if(NOT EXISTS "${PREFIX}/share/daubwise/${picture}")
            list(APPEND faults "the guide shows ${picture}, which is not installed")
        endif()
    endforeach()
endif()

if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "the installation in ${PREFIX} is wrong:\n  ${text}")
endif()
list(LENGTH expected_files count)
message(STATUS "the installation holds all ${count} files")

# daubwise_add_library(<name> [DEPS ...])
# A static library of every .cpp file in the calling folder (not its
# subfolders), so that adding a source file needs no CMake edit. A folder
# with no sources yet gives a header-only (INTERFACE) library.
function(daubwise_add_library name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
        target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}")
        target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    endif()
endfunction()

# daubwise_add_folder_test(<name> [LIBS ...] [LABELS ...])
# One test executable of every *_test.cpp file in the calling folder.
function(daubwise_add_folder_test name)
    cmake_parse_arguments(ARG "" "" "LIBS;LABELS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp")
    if(sources)
        daubwise_add_test(${name} SOURCES ${sources} LIBS ${ARG_LIBS} LABELS ${ARG_LABELS})
    endif()
endfunction()

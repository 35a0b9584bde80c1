# daubwise_add_test(<name> SOURCES ... [LIBS ...] [LABELS ...])
# One GoogleTest executable; every TEST in it becomes a CTest test carrying
# the labels. Label "core" marks tests of the plain C++ core, which CI also
# runs under AddressSanitizer and UndefinedBehaviorSanitizer.
# GoogleTest itself is looked for by the top-level CMakeLists.txt, which
# leaves the tests out when it is missing.
include(GoogleTest)

function(daubwise_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        TEST_LIST ${name}_TESTS)
    # The labels are set by a script that CTest runs after the discovery:
    # passed through the discovery's PROPERTIES, a list of labels is split on
    # its way and only the first label would survive.
    if(ARG_LABELS)
        set(script "${CMAKE_CURRENT_BINARY_DIR}/${name}_labels.cmake")
        file(WRITE "${script}"
            "if(${name}_TESTS)\n"
            "    set_tests_properties(\${${name}_TESTS} PROPERTIES LABELS \"${ARG_LABELS}\")\n"
            "endif()\n")
        set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
    endif()
endfunction()

# daubwise_add_test(<name> SOURCES ... [LIBS ...] [LABELS ...])
# One GoogleTest executable; every TEST in it becomes a CTest test carrying
# the labels. Label "core" marks tests of the plain C++ core, which CI also
# runs under AddressSanitizer and UndefinedBehaviorSanitizer.
find_package(GTest REQUIRED)
include(GoogleTest)

function(daubwise_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60)
    # The labels go on the calling folder, which holds this one executable:
    # passed through the discovery's PROPERTIES, a list of labels is split on
    # its way and only the first label would survive.
    set_property(DIRECTORY APPEND PROPERTY LABELS ${ARG_LABELS})
endfunction()

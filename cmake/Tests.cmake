# GoogleTest binaries, one per source folder under tests/, run through ctest.
# A logged JUCE assertion fails the test that logged it.

find_package(GTest REQUIRED)

set(DRAVOLUNE2_TEST_FAIL_PATTERN "JUCE Assertion failure")
if(DRAVOLUNE2_SANITIZE)
    # The runtimes exit non-zero on a report; matching its text as well keeps
    # the test red whatever exit code a wrapper (xvfb-run) passes on.
    string(APPEND DRAVOLUNE2_TEST_FAIL_PATTERN "|ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:")
endif()

# Every ctest TIMEOUT is multiplied by this factor (a sanitized build runs
# several times slower).
set(DRAVOLUNE2_TEST_TIMEOUT_SCALE 1 CACHE STRING "Factor applied to every test's timeout")

# dravolune2_scaled_timeout(<out-var> <seconds>)
function(dravolune2_scaled_timeout out seconds)
    math(EXPR scaled "${seconds} * ${DRAVOLUNE2_TEST_TIMEOUT_SCALE}")
    set(${out} ${scaled} PARENT_SCOPE)
endfunction()

# dravolune2_add_test_binary(<name> <folder> [TIMEOUT seconds] [XVFB] [LABELS ...])
# Builds every *.cpp in tests/<folder> with the shared test main against the
# plug-in's shared code, and registers it with ctest.
function(dravolune2_add_test_binary name folder)
    cmake_parse_arguments(ARG "XVFB" "TIMEOUT" "" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp")
    if(NOT sources)
        return()
    endif()

    add_executable(${name} "${CMAKE_SOURCE_DIR}/tests/TestMain.cpp" ${sources})
    target_link_libraries(${name} PRIVATE Dravolune2 GTest::gtest)
    # Borrow the plug-in's definitions and include paths instead of linking
    # JUCE's module targets again (that would compile the modules twice).
    target_compile_definitions(${name} PRIVATE
        $<TARGET_PROPERTY:Dravolune2,COMPILE_DEFINITIONS>
        DRAVOLUNE2_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        DRAVOLUNE2_ARTEFACT_DIR="${CMAKE_BINARY_DIR}/test-artefacts")
    target_include_directories(${name} PRIVATE
        $<TARGET_PROPERTY:Dravolune2,INCLUDE_DIRECTORIES>
        "${CMAKE_SOURCE_DIR}/tests")
    target_compile_options(${name} PRIVATE ${DRAVOLUNE2_WARNINGS})

    if(ARG_XVFB)
        find_program(XVFB_RUN xvfb-run REQUIRED)
        add_test(NAME ${name} COMMAND ${XVFB_RUN} -a $<TARGET_FILE:${name}>)
        set_tests_properties(${name} PROPERTIES RESOURCE_LOCK display)
    else()
        add_test(NAME ${name} COMMAND ${name})
    endif()

    dravolune2_scaled_timeout(timeout ${ARG_TIMEOUT})
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${timeout}
        FAIL_REGULAR_EXPRESSION "${DRAVOLUNE2_TEST_FAIL_PATTERN}"
        ENVIRONMENT "HOME=${CMAKE_BINARY_DIR}/test-home")
endfunction()

file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/test-artefacts" "${CMAKE_BINARY_DIR}/test-home")

dravolune2_add_test_binary(processor_tests processor)
dravolune2_add_test_binary(dsp_tests dsp TIMEOUT 900)
dravolune2_add_test_binary(presets_tests presets)
dravolune2_add_test_binary(ui_tests ui)
dravolune2_add_test_binary(ui_window_tests ui_window XVFB)

include(cmake/EndToEndTests.cmake)

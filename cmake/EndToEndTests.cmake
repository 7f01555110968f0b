# End-to-end tests: a small host that loads the built VST3 bundle in process
# through JUCE's own VST3 hosting, as a DAW would. It compiles its own copy of
# the JUCE modules (with VST3 hosting on), so it does not link the plug-in.

juce_add_console_app(vst3_host_tests PRODUCT_NAME "vst3_host_tests")

file(GLOB_RECURSE DRAVOLUNE2_E2E_SOURCES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/e2e/*.cpp")
target_sources(vst3_host_tests PRIVATE "${CMAKE_SOURCE_DIR}/tests/TestMain.cpp" ${DRAVOLUNE2_E2E_SOURCES}
    "${CMAKE_SOURCE_DIR}/tests/ui_window/XErrorHandler.cpp")

target_compile_definitions(vst3_host_tests PRIVATE
    ${DRAVOLUNE2_DEFINITIONS}
    JUCE_PLUGINHOST_VST3=1
    JUCE_STANDALONE_APPLICATION=1
    DRAVOLUNE2_VST3_BUNDLE="$<GENEX_EVAL:$<TARGET_PROPERTY:Dravolune2_VST3,JUCE_PLUGIN_ARTEFACT_FILE>>"
    DRAVOLUNE2_ARTEFACT_DIR="${CMAKE_BINARY_DIR}/test-artefacts")

target_include_directories(vst3_host_tests PRIVATE
    "${CMAKE_SOURCE_DIR}/tests"
    "${JUCE_MODULES_DIR}/juce_audio_processors/format_types/VST3_SDK")

target_link_libraries(vst3_host_tests PRIVATE
    juce::juce_audio_processors
    juce::juce_recommended_config_flags
    GTest::gtest
    ${CMAKE_DL_LIBS})

add_dependencies(vst3_host_tests Dravolune2_VST3)

dravolune2_scaled_timeout(DRAVOLUNE2_E2E_TIMEOUT 300)

add_test(NAME vst3_host_tests COMMAND vst3_host_tests --gtest_filter=-HostedWindow.*)
set_tests_properties(vst3_host_tests PROPERTIES
    TIMEOUT ${DRAVOLUNE2_E2E_TIMEOUT}
    FAIL_REGULAR_EXPRESSION "${DRAVOLUNE2_TEST_FAIL_PATTERN}"
    ENVIRONMENT "HOME=${CMAKE_BINARY_DIR}/test-home")

# The hosted window needs an X display: the same binary, its window tests only.
find_program(XVFB_RUN xvfb-run REQUIRED)
add_test(NAME vst3_host_window_tests COMMAND ${XVFB_RUN} -a $<TARGET_FILE:vst3_host_tests> --gtest_filter=HostedWindow.*)
set_tests_properties(vst3_host_window_tests PROPERTIES
    TIMEOUT ${DRAVOLUNE2_E2E_TIMEOUT}
    RESOURCE_LOCK display
    FAIL_REGULAR_EXPRESSION "${DRAVOLUNE2_TEST_FAIL_PATTERN}"
    ENVIRONMENT "HOME=${CMAKE_BINARY_DIR}/test-home")

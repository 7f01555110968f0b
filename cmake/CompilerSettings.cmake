# Warnings for our own code and the definitions every target shares.

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()

set(DRAVOLUNE2_DEFINITIONS
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_MODAL_LOOPS_PERMITTED=1
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=0
    JUCE_STRICT_REFCOUNTEDPOINTER=1)

# Assertions stay active in every build the tests use: a failing jassert is
# logged and the test harness turns that log line into a failure.
option(DRAVOLUNE2_LOG_ASSERTIONS "Log JUCE assertions in release builds" OFF)
if(DRAVOLUNE2_LOG_ASSERTIONS)
    list(APPEND DRAVOLUNE2_DEFINITIONS JUCE_LOG_ASSERTIONS=1)
endif()

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    set(DRAVOLUNE2_WARNINGS -Wall -Wextra -Wshadow -Wno-unused-parameter)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # GCC 12 reports false positives inside JUCE's ListenerList.
        list(APPEND DRAVOLUNE2_WARNINGS -Wno-dangling-pointer)
    endif()
else()
    set(DRAVOLUNE2_WARNINGS)
endif()

# A build with AddressSanitizer and UndefinedBehaviorSanitizer (with the check
# of float-to-integer conversions, which GCC leaves out by default) for every target
# (shared code, the VST3 bundle, the tests). Any report stops the process with a
# non-zero exit code. scripts/build-and-test-sanitized.sh builds and runs it.
option(DRAVOLUNE2_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(DRAVOLUNE2_SANITIZE)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        message(FATAL_ERROR "DRAVOLUNE2_SANITIZE needs GCC or Clang")
    endif()
    set(DRAVOLUNE2_SANITIZER_FLAGS -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_options(${DRAVOLUNE2_SANITIZER_FLAGS})
    add_link_options(${DRAVOLUNE2_SANITIZER_FLAGS})
endif()

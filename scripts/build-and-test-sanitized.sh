#!/usr/bin/env bash
# Builds the plug-in's shared code, the VST3 bundle and every test with
# AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitized/, then runs
# every test. Any report (memory error, undefined behaviour, leak) stops the
# test binary with a non-zero exit code and fails the run. Extra arguments go to
# ctest (for example -R dsp_tests). Not part of the regular test command or CI:
# the build is several times slower.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs="${JOBS:-4}"

launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi

# Benchmarks measure nothing useful under the sanitizers; they are left out.
cmake -S . -B build-sanitized -DCMAKE_BUILD_TYPE=Release -DDRAVOLUNE2_LOG_ASSERTIONS=ON \
      -DDRAVOLUNE2_SANITIZE=ON -DDRAVOLUNE2_TEST_TIMEOUT_SCALE=4 -DDRAVOLUNE2_BUILD_BENCHMARKS=OFF \
      "${launcher[@]}"
cmake --build build-sanitized -j "$jobs"

# Leaks inside system libraries (fonts, X) are listed, each with its reason, in
# tests/sanitizer-suppressions.txt; leaks in the project's code never are.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1:print_stacktrace=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer-suppressions.txt:print_suppressions=0"

ctest --test-dir build-sanitized --output-on-failure -j "$jobs" "$@"

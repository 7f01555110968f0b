#!/usr/bin/env bash
# Builds the plug-in, the tests and the benchmarks with JUCE assertions logged,
# then runs every test. Exits non-zero when any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=Release -DDRAVOLUNE2_LOG_ASSERTIONS=ON
cmake --build build-tests -j "$(nproc)"
ctest --test-dir build-tests --output-on-failure -j "$(nproc)"

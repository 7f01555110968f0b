#!/usr/bin/env bash
# Builds the VST3 in Release and installs it into ~/.vst3.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DDRAVOLUNE2_BUILD_TESTS=OFF -DDRAVOLUNE2_BUILD_BENCHMARKS=OFF
cmake --build build-release --target Dravolune2_VST3 -j "$(nproc)"

mkdir -p "$HOME/.vst3"
rm -rf "$HOME/.vst3/Dravolune2.vst3"
cp -R build-release/Dravolune2_artefacts/Release/VST3/Dravolune2.vst3 "$HOME/.vst3/"
echo "Installed $HOME/.vst3/Dravolune2.vst3"

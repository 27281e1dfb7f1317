#!/usr/bin/env bash
# Sets up and builds, then runs every test: once in the normal build and once
# under AddressSanitizer and UndefinedBehaviorSanitizer, which stop at the
# first error. Two tests at a time: most of them wait on timers and windows,
# and those that share an X server or an install take turns (RESOURCE_LOCK).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
scripts/setup.sh build-asan -DKRATERFAHRT_SANITIZE=ON -DKRATERFAHRT_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
echo "== tests, normal build"
ctest --test-dir build --parallel 2 --output-on-failure --timeout 300
echo "== tests, sanitizer build"
ctest --test-dir build-asan --parallel 2 --output-on-failure --timeout 600

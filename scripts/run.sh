#!/usr/bin/env bash
# Sets up and builds what playing needs, then starts the game in its run
# directory. The tests and benchmarks are left to scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --target kraterfahrt --target rundir build
cd build/data
exec ../src/Kraterfahrt

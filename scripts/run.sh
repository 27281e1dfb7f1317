#!/usr/bin/env bash
# Sets up and builds, then starts the game in its run directory.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
cd build/data
exec ../src/Kraterfahrt

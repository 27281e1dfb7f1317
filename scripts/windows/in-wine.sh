#!/usr/bin/env bash
# Runs a command with a Wine server of its own in a private X server:
#   scripts/windows/in-wine.sh command [arguments...]
# Wine's server and its helper processes outlive the programs they serve and
# would keep the caller's pipes (CTest's, a CI log's) open; started first and
# stopped last here, they belong to this script instead.
set -euo pipefail
if [ -z "${INWINE_DISPLAY_READY:-}" ]; then
    INWINE_DISPLAY_READY=1 exec xvfb-run -a -s "-screen 0 2400x1600x24" "$0" "$@"
fi
mkdir -p "$WINEPREFIX"
wineserver -p </dev/null >/dev/null 2>&1
trap 'wineserver -k 2>/dev/null || true' EXIT
# Makes or updates the prefix before any test starts its clock.
wine cmd /c exit >/dev/null 2>&1 </dev/null
"$@"

# What every desktop check sets up the same way. Sourced after
# `set -euo pipefail`:
#   work                 a directory of the check's own, removed at the end
#                        (one the caller set beforehand is kept)
#   game_log             $work/game.log, where the check has the game write
#   stopped_at_exit VAR...
#                        the variables that hold the pids of what the check
#                        starts, ended in this order on the way out
#   alive                whether the game ($game_pid) still runs
#   private_desktop      the desktop's runtime directory and the settings
#                        the programs keep, all inside $work
#   fail MESSAGE         prints FAIL (and $fail_where, if set), then what the
#                        check's failure_report shows, and ends the check
if [ -z "${work:-}" ]; then
    work=$(mktemp -d)
    session_keeps_work=
else
    session_keeps_work=1
fi
game_log=$work/game.log
game_pid=
session_stops=()
stopped_at_exit() { session_stops+=("$@"); }
session_end() {
    local name
    for name in "${session_stops[@]}"; do
        [ -n "${!name:-}" ] && kill "${!name}" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    [ -n "$session_keeps_work" ] || rm -rf "$work"
}
trap session_end EXIT
alive() { kill -0 "$game_pid" 2>/dev/null; }
private_desktop() {
    export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
    mkdir -m 700 "$XDG_RUNTIME_DIR"
}
failure_report() { :; }
fail() {
    echo "FAIL${fail_where:+ ($fail_where)}: $*"
    failure_report || true
    exit 1
}

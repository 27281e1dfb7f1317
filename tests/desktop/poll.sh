# Waiting on a condition rather than on the clock. Sourced by a check that
# defines alive, whether the game still runs.
#   poll SECONDS command...
# is true once the command is, and false if the game ends first or the
# command is still false after that many seconds.
poll() {
    local tries=$(($1 * 20))
    shift
    for _ in $(seq "$tries"); do
        "$@" && return 0
        alive || return 1
        sleep 0.05
    done
    "$@"
}

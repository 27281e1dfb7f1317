# What the KWin and sway checks share: the windows as the compositor lists
# them, and a pointer client kept alive for the whole test (a coprocess
# "hands_io" that answers "done" to each line of moves, waits, presses and
# releases). Sourced by a check that defines
#   windows   every window, bottom to top: title|x|y|width x height|...
#   alive     whether the game still runs
#   fail      how the check ends on a fault
# and sets hands_name, what its pointer is called in a failure.

field() { windows | awk -F'|' -v title="$1" -v n="$2" '$1 == title { print $n }'; }
size_of() { field "$1" 4; }
topmost_of() { windows | awk -F'|' -v a="$1" -v b="$2" '$1 == a || $1 == b { top = $1 } END { print top }'; }

# Waits until a command's output is the value wanted; false if it never is.
wait_for() {
    local wanted=$1
    shift
    for _ in $(seq 50); do
        [ "$("$@")" = "$wanted" ] && return 0
        alive || return 1
        sleep 0.1
    done
    return 1
}

hands() {
    local answer
    echo "$*" >&"${hands_io[1]}"
    read -r -t 10 answer <&"${hands_io[0]}" && [ "$answer" = done ] || fail "$hands_name did not take: $*"
}
click_at() { hands move "$1" "$2" wait 100 press wait 50 release; }

# A point of a window's client area, as "x y" on the compositor's screen.
point_in() {
    local x y
    IFS='|' read -r _ x y _ < <(windows | grep -F "$1|")
    echo "$((x + $2)) $((y + $3))"
}

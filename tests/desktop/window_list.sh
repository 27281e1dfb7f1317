# What the KWin and sway checks share: the windows as the compositor lists
# them, and a pointer client kept alive for the whole test (a coprocess
# "hands_io" that answers "done" to each line of moves, waits, presses and
# releases). Sourced by a check that defines
#   windows   every window, bottom to top: title|x|y|width x height|...
#   alive     whether the game still runs
#   fail      how the check ends on a fault
# and sets hands_name, what its pointer is called in a failure, and
# game_log, the game's protocol log.
source "$(dirname "${BASH_SOURCE[0]}")/wayland_log.sh"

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

# A point of a window's client area, as "x y" on the compositor's screen.
point_in() {
    local x y
    IFS='|' read -r _ x y _ < <(windows | grep -F "$1|")
    echo "$((x + $2)) $((y + $3))"
}

# A click on a point of a window's client area, made sure of step by step:
# the compositor lists a window where it is meant to be before its input
# finds it there, so the button goes down only once the game has heard the
# pointer come to the point (a pixel aside first, so that it always moves),
# and the release only once it has heard the press.
#   click_in title x y
click_in() {
    local title=$1 x y mark
    for _ in 1 2 3; do
        mark=$(log_mark)
        read -r x y < <(point_in "$title" "$2" "$3")
        hands move $((x + 1)) "$y" move "$x" "$y"
        heard_within pointer_heard_at "$mark" "$title" "$2" "$3" && break
    done
    pointer_heard_at "$mark" "$title" "$2" "$3" ||
        fail "$hands_name went to $x,$y for $2,$3 in the $title; the game did not hear it come there: $(what_was_heard "$mark")"
    mark=$(log_mark)
    hands press
    heard_within presses_heard "$mark" 1 ||
        fail "the game did not hear the button's press at $2,$3 in the $title: $(what_was_heard "$mark")"
    hands release
    heard_within releases_heard "$mark" 1 ||
        fail "the game heard the button's press at $2,$3 in the $title, but not its release: $(what_was_heard "$mark")"
}

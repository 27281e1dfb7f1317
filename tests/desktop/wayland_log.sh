# What the game itself heard of the pointer and the keyboard, read from its
# protocol log (WAYLAND_DEBUG=client): a compositor may take an input event
# and hand it to nobody, when the window it shows is not yet where its input
# looks (sway, for one, moves the pointer over its last settled layout while
# a window's new state waits for the window's next frame). Sourced by a
# check that sets game_log and defines fail and alive.
#
# A mark is a byte offset of the log; what is heard after it counts.
log_mark() { stat -c %s "$game_log" 2>/dev/null || echo 0; }

# heard MARK prints, from the whole log and after the mark:
#   pointer events|window under the pointer|x|y|presses|releases|keys|window with the keys|seat|wheel
# The window is the title of the top-level the pointer or the keys last
# entered, "-" once they left it; x and y are where the pointer last was in
# it. Presses, releases and keys count the left button's and the keys' events
# after the mark on any one of the game's pointers or keyboards, the wheel its
# vertical turns. The seat is what the seat last said it has: pointer,
# keyboard, both, or none.
heard() {
    LC_ALL=C awk -v mark="$1" '
        function id(text) { match(text, /@[0-9]+/); return substr(text, RSTART + 1, RLENGTH - 1) }
        function most(counts, k, best) { best = 0; for (k in counts) if (counts[k] > best) best = counts[k]; return best }
        function name(surface) { return surface == "" ? "-" : surface in title ? title[surface] : "?" }
        { at += length($0) + 1; after = at > mark }
        / -> xdg_wm_base@[0-9]+\.get_xdg_surface\(/ { split($0, a, ", "); xdg[id(substr($0, index($0, "new id")))] = id(a[2]) }
        / -> xdg_surface@[0-9]+\.get_toplevel\(/ { top[id(substr($0, index($0, "new id")))] = xdg[id($0)] }
        / -> xdg_toplevel@[0-9]+\.set_title\("/ { t = $0; sub(/^[^"]*"/, "", t); sub(/"\)$/, "", t); title[top[id($0)]] = t }
        / -> / { next }
        /wl_seat@[0-9]+\.capabilities\(/ { c = $0; sub(/.*capabilities\(/, "", c); c += 0
            seat = c % 4 == 3 ? "both" : c % 2 == 1 ? "pointer" : c % 4 == 2 ? "keyboard" : "none" }
        /wl_pointer@[0-9]+\.enter\(/ { split($0, a, ", "); under = id(a[2]); x = a[3]; y = a[4]; moved += after }
        /wl_pointer@[0-9]+\.motion\(/ { split($0, a, ", "); x = a[2]; y = a[3]; moved += after }
        /wl_pointer@[0-9]+\.leave\(/ { under = ""; moved += after }
        /wl_pointer@[0-9]+\.button\([0-9]+, [0-9]+, 272, [01]\)/ && after {
            if ($0 ~ /, 1\)/) presses[id($0)]++; else releases[id($0)]++ }
        /wl_pointer@[0-9]+\.axis\([0-9]+, 0, / && after { wheel[id($0)]++ }
        /wl_keyboard@[0-9]+\.enter\(/ { split($0, a, ", "); focus = id(a[2]) }
        /wl_keyboard@[0-9]+\.leave\(/ { focus = "" }
        /wl_keyboard@[0-9]+\.key\([0-9]+, [0-9]+, [0-9]+, 1\)/ && after { keys[id($0)]++ }
        END {
            printf "%d|%s|%d|%d|%d|%d|%d|%s|%s|%d\n", moved, name(under), x, y, most(presses), most(releases), most(keys),
                name(focus), seat == "" ? "unknown" : seat, most(wheel)
        }' "$game_log"
}
heard_field() { heard "$1" | cut -d'|' -f"$2"; }

# Waits until a condition on what the game heard holds; false if the game
# ends or it does not hold within ten seconds.
source "$(dirname "${BASH_SOURCE[0]}")/poll.sh"
heard_within() { poll 10 "$@"; }
# Whether, after the mark, the pointer was heard and now lies at a point of
# a window: mark title x y
pointer_heard_at() {
    local now
    now=$(heard "$1")
    [ "${now%%|*}" -gt 0 ] && [ "$(cut -d'|' -f2-4 <<<"$now")" = "$2|$3|$4" ]
}
presses_heard() { [ "$(heard_field "$1" 5)" -ge "$2" ]; }
releases_heard() { [ "$(heard_field "$1" 6)" -ge "$2" ]; }
keys_heard() { [ "$(heard_field "$1" 7)" -ge "$2" ]; }
wheel_heard() { [ "$(heard_field "$1" 10)" -ge "$2" ]; }

# What the game had heard, for a failure: where the pointer and the keys
# were, and what the seat offered.
what_was_heard() {
    local moved under x y presses releases keys focus seat wheel
    IFS='|' read -r moved under x y presses releases keys focus seat wheel < <(heard "$1")
    if [ "$under" = - ]; then echo -n "the pointer over none of its windows"; else echo -n "the pointer at $x,$y in $under"; fi
    echo ", $moved pointer events, $presses presses and $releases releases of the button, $wheel turns of the wheel" \
        "and $keys keys; the keys in ${focus/#-/none of its windows}; the seat has $seat"
}

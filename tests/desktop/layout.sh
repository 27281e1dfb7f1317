# Where the windows and their elements lie, read from the game's own layouts
# and from the frame the window library counts in a window's outer size.
# Sourced by the window checks.
layout_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../src" && pwd)
frame_width=$(sed -n 's/.*constexpr int FrameWidth = \([0-9]*\);.*/\1/p' "$layout_dir/vcl/Form.h")
frame_height=$(sed -n 's/.*constexpr int FrameHeight = \([0-9]*\);.*/\1/p' "$layout_dir/vcl/Form.h")

# The client size of a unit's window, as "WIDTHxHEIGHT".
#   client_size Unit3
client_size() {
    awk -v fw="$frame_width" -v fh="$frame_height" '
        NR > 1 && $1 == "object" { exit }
        $1 == "ClientWidth" { w = $3 } $1 == "ClientHeight" { h = $3 }
        $1 == "Width" { w = $3 - fw } $1 == "Height" { h = $3 - fh }
        END { print w "x" h }' "$layout_dir/$1.form"
}

# The middle of an element of a unit's layout, as "x y" in the window's
# client area.
#   element_middle Unit3 Button2
element_middle() {
    awk -v name="$2:" '
        $1 == "object" && $2 == name { inside = 1; next }
        inside && $1 == "end" { exit }
        inside && $2 == "=" { v[$1] = $3 }
        END { print v["Left"] + int(v["Width"] / 2), v["Top"] + int(v["Height"] / 2) }' "$layout_dir/$1.form"
}

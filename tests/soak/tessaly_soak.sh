#!/usr/bin/env bash
# Soak of the tessaly program in a real X server (run it under
# scripts/with-xvfb): a few thousand random key presses and a few hundred
# random clicks drawn from a fixed seed, then the program must still be
# running with its form shown, compute a tube typed in afresh, and end with
# status 0 when its window is closed.
#
#   tessaly_soak.sh TESSALY [CLOSE_WINDOW]
#
# With CLOSE_WINDOW (a tool that sends WM_DELETE_WINDOW, as a window
# manager's close box does) the window is closed that way, otherwise by QUIT.
#
# SOAK_SEED     the input stream (default 1; the log names it, and the same
#               seed sends the same keys and clicks again)
# SOAK_KEYS     how many keys to send (default 4000)
# SOAK_SECONDS  the most time spent sending (default 25)
#
# Nothing may click QUIT: clicks keep a margin around it. Nor may a key
# reach it: with a button focused, Space and Enter click it, and Tab,
# Shift+Tab and all four arrow keys move the focus on to the next or the
# previous control (Shift+Tab from the first entry box straight to QUIT).
# Clicks focus buttons, and message boxes come and go on their own schedule
# (a closed one can leave the form inactive, yet still taking keys), so where
# the focus is cannot be known from here; the stream therefore holds no Tab,
# Shift+Tab or arrow key, and without them the focus never reaches QUIT.
set -euo pipefail

program=$1
close_window=${2:-}
seed=${SOAK_SEED:-1}
key_count=${SOAK_KEYS:-4000}
seconds=${SOAK_SECONDS:-25}

# Figures grouped with "," whatever the caller's locale.
export LC_ALL=C.UTF-8

# The form, in pixels of its client area (the layout's twips / 15).
form_width=1082
form_height=400
quit_button=(464 344 145 33)
quit_margin=6
# Controls worth aiming at: the ten boxes, TRUE GM CALC, START, CLEAR and the
# X Select arrows (x y width height).
targets=(
    "24 40 161 25" "24 144 161 25" "24 248 161 25" "24 352 161 25"
    "240 40 161 25" "240 144 161 25" "240 248 161 25" "240 352 161 25"
    "456 40 161 25" "456 144 161 25"
    "464 184 145 33" "464 240 145 33" "464 296 145 33"
    "192 344 17 41"
)
gm_box=(104 52)          # middle of txt_FfTubeGm
full_scale_box=(104 156) # middle of txt_MtrFsGm
start_button=(536 256)
clear_button=(536 312)
quit_middle=(536 360)

form_title='^TT-1B Setup and Gm Computation Program$'
message_title='^Tessaly$'

wt_name="tessaly soak, SOAK_SEED=$seed"
# shellcheck source=soak_common.sh
source "$(dirname "${BASH_SOURCE[0]}")/soak_common.sh"

# --- The keys, by weight ---
add 4 {0..9}
add 3 period minus plus E e ampersand quotedbl comma space
add 1 {a..z} {A..Z}
add 1 exclam at numbersign dollar percent asciicircum asterisk parenleft parenright underscore \
    equal bracketleft bracketright braceleft braceright semicolon colon apostrophe grave \
    asciitilde backslash bar less greater slash question
add 10 BackSpace
add 3 Return
add 2 Escape Delete
add 1 KP_Enter Home End shift+Home shift+End Insert Prior Next F{1..12}
add 1 ctrl+{a..z}

# Adds a number then Enter to the keys, so that START and TRUE GM CALC often
# have something they take: Ctrl+A first, so that the number replaces what
# the box holds. (The random helpers set variables rather than print: a
# subshell would draw from a fresh seed.)
add_number_reply() {
    local digits=$((1 + RANDOM % 5)) d
    keys+=(ctrl+a)
    for ((d = 0; d < digits; d++)); do keys+=($((RANDOM % 10))); done
    keys+=(Return)
}

# A point in the client area, away from QUIT: half the time anywhere, half
# the time on one of the controls.
random_point() {
    local x y tx ty tw th
    while :; do
        if ((RANDOM % 2)); then
            x=$((RANDOM % form_width))
            y=$((RANDOM % form_height))
        else
            read -r tx ty tw th <<<"${targets[RANDOM % ${#targets[@]}]}"
            x=$((tx + RANDOM % tw))
            y=$((ty + RANDOM % th))
        fi
        if ((x < quit_button[0] - quit_margin || x >= quit_button[0] + quit_button[2] + quit_margin ||
            y < quit_button[1] - quit_margin || y >= quit_button[1] + quit_button[3] + quit_margin)); then
            point_x=$x
            point_y=$y
            return
        fi
    done
}

# Mostly the left button; now and then the right one (the entry boxes'
# menus), the middle one (pasting the selection) or the wheel.
random_button() {
    case $((RANDOM % 20)) in
        0 | 1) button=3 ;;
        2) button=2 ;;
        3) button=$((4 + RANDOM % 2)) ;;
        *) button=1 ;;
    esac
}

visible_message_box() {
    xdotool search --onlyvisible --name "$message_title" 2>/dev/null | head -n 1 || true
}

RANDOM=$seed
echo "tessaly soak: SOAK_SEED=$seed, up to $key_count keys and clicks in at most $seconds s"

# --- Start ---
wt_start "$form_title" "$program"
window=$wt_window

# --- The soak: a batch of keys, then a few clicks, again and again ---
start=$(now_us)
deadline=$((start + seconds * 1000000))
sent=0
clicks=0
batches=0
boxes_seen=0
while [ "$sent" -lt "$key_count" ] && [ "$(now_us)" -lt "$deadline" ]; do
    # Keys go where the focus is: into an open message box, else the form.
    box=$(visible_message_box)
    if [ -n "$box" ]; then
        boxes_seen=$((boxes_seen + 1))
        xdotool windowfocus "$box" 2>/dev/null || true
    else
        xdotool windowfocus "$window"
    fi

    keys=()
    length=$((10 + RANDOM % 60))
    while [ ${#keys[@]} -lt "$length" ]; do
        if ((RANDOM % 25 == 0)); then
            add_number_reply
        else
            keys+=("${alphabet[RANDOM % ${#alphabet[@]}]}")
        fi
    done
    sent=$((sent + ${#keys[@]}))
    batches=$((batches + 1))
    echo "batch $batches keys: ${keys[*]}" >>"$sent_log"
    xdotool key --delay 2 "${keys[@]}"

    click_command=()
    click_count=$((1 + RANDOM % 8))
    for ((c = 0; c < click_count; c++)); do
        if ((RANDOM % 6 == 0)); then
            # Now and then a Gm typed into its box and START clicked, as a
            # user does: Enter in a box clicks TRUE GM CALC once a tube is set
            # up, so START rarely sees a clean number otherwise.
            gm_keys=(ctrl+a)
            digits=$((3 + RANDOM % 3))
            for ((d = 0; d < digits; d++)); do gm_keys+=($((RANDOM % 10))); done
            click_command+=(mousemove --window "$window" "${gm_box[@]}" click --delay 0 1
                key --delay 2 "${gm_keys[@]}"
                mousemove --window "$window" "${start_button[@]}" click --delay 0 1)
            sent=$((sent + ${#gm_keys[@]}))
            clicks=$((clicks + 2))
        else
            random_point
            random_button
            click_command+=(mousemove --window "$window" "$point_x" "$point_y" click --delay 0 "$button")
            clicks=$((clicks + 1))
        fi
    done
    echo "batch $batches clicks: ${click_command[*]}" >>"$sent_log"
    xdotool "${click_command[@]}"

    kill -0 "$wt_pid" 2>/dev/null || fail "the program ended during batch $batches"
done
elapsed_ms=$((($(now_us) - start) / 1000))
echo "tessaly soak: sent $sent keys and $clicks clicks in $batches batches in $elapsed_ms ms" \
    "($boxes_seen times a message box was open between batches)"
kill -0 "$wt_pid" 2>/dev/null || fail "the program ended after the soak"

# --- Still there and still answering ---
# Esc closes a menu left open by a right click (the form itself ignores it);
# Enter closes each message box still open. A box counts as gone once none
# has been seen for half a second.
dismiss_message_boxes() {
    local quiet=0 until=$(($(now_us) + 10000000)) box
    xdotool key Escape Escape
    while [ "$quiet" -lt 5 ]; do
        [ "$(now_us)" -lt "$until" ] || fail "a message box does not go away"
        box=$(visible_message_box)
        if [ -n "$box" ]; then
            quiet=0
            timeout 5 xdotool windowfocus --sync "$box" key Return 2>/dev/null || true
        else
            quiet=$((quiet + 1))
        fi
        sleep 0.1
    done
}

# CLEAR (when it is enabled) brings back the start-up state, where START
# takes the Gm box; 5000 then shows a full scale of 6,000, copied out of
# its box to the clipboard as a user would.
full_scale=
for attempt in 1 2 3 4 5; do
    kill -0 "$wt_pid" 2>/dev/null || fail "the program ended while being checked"
    dismiss_message_boxes
    xwininfo -id "$window" >"$work/info" 2>/dev/null || fail "the form's window is gone"
    grep -q 'Map State: IsViewable' "$work/info" || fail "the form is no longer shown"
    if ! grep -q "^  Width: $form_width\$" "$work/info" ||
        ! grep -q "^  Height: $form_height\$" "$work/info"; then
        fail "the form's size changed: $(cat "$work/info")"
    fi
    timeout 5 xdotool windowfocus --sync "$window" || true
    xdotool mousemove --window "$window" "${clear_button[@]}" click 1
    xdotool mousemove --window "$window" "${gm_box[@]}" click 1 key ctrl+a
    xdotool type --delay 40 5000
    xdotool key Return
    for _ in 1 2 3 4; do
        sleep 0.25
        xdotool mousemove --window "$window" "${full_scale_box[@]}" click 1 key ctrl+a ctrl+c
        full_scale=$(timeout 5 xclip -selection clipboard -o 2>/dev/null || true)
        [ "$full_scale" = "6,000" ] && break 2
    done
    echo "tessaly soak: full scale read '$full_scale' after attempt $attempt; again" >&2
done
[ "$full_scale" = "6,000" ] || fail "after the soak 5000 gives a full scale of '$full_scale', not '6,000'"

# --- Closing the window ends the program with status 0 ---
dismiss_message_boxes
if [ -n "$close_window" ]; then
    how="closing the window"
    "$close_window" "$window" || fail "could not ask the window to close"
else
    how="QUIT"
    xdotool mousemove --window "$window" "${quit_middle[@]}" click 1
fi
wt_expect_exit "$how"
echo "tessaly soak passed: $sent random keys and $clicks clicks (seed $seed)," \
    "still computing, status 0 after $how"

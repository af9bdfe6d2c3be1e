# The random keys of Korvelin's soaks (window and terminal), in xdotool's
# key names; source it after soak_common.sh and after seeding RANDOM.
#   next_batch MOST   sets $batch to the next keys, at most MOST of them
#   holds_up KEY      whether the key holds the program up for a moment
#   $hold_up_pause    how long to wait after such a key
#
# The stream never holds "x", "X" or "4" (nor the keypad): "x" or "X" at the
# continue prompt and "4" at the menu end the program. Keys that arrive while
# the program beeps or pauses wait in its 15-key type-ahead buffer and the
# ones beyond are lost, so the reply a line of keys makes cannot be known
# from here; leaving those characters out is the only sure way to keep the
# program running. Ctrl+M is Enter and Ctrl+H Backspace, so those keys come
# in both ways.

# The keys, by weight.
add 4 0 1 2 3 5 6 7 8 9
add 3 period minus plus E e ampersand quotedbl comma space
add 1 {a..w} y z {A..W} Y Z
add 1 exclam at numbersign dollar percent asciicircum asterisk parenleft parenright underscore \
    equal bracketleft bracketright braceleft braceright semicolon colon apostrophe grave \
    asciitilde backslash bar less greater slash question
add 10 BackSpace
add 2 Tab Escape
add 1 Up Down Left Right Home End Insert Delete Prior Next F{1..12}
add 1 ctrl+{a..f} ctrl+{h..l} ctrl+{n..z}

# Enter (a rejected reply beeps for a quarter second) and Ctrl+G (a quarter
# second's pause) hold the program up. They come one key in a hundred, as
# often again as part of a reply (below); each ends a batch, and the next
# batch waits until the program is nearly free again (its type-ahead buffer
# takes the first keys), so few keys are lost. Within a batch keys go 2 ms
# apart in the window, at once in the terminal.
hold_up_keys=(Return KP_Enter ctrl+m ctrl+g)
holds_up() {
    case $1 in Return | KP_Enter | ctrl+m | ctrl+g) return 0 ;; esac
    return 1
}
hold_up_pause=0.22

# Adds a reply the dialogue may take to the batch: a menu choice 1 to 3, or a
# number of up to five digits (a Gm in range, a switch position), after
# Backspaces that take back what the line held. Enter ends it. (It adds to
# the batch rather than printing: a subshell would draw from a fresh seed.)
digits_but_4=(0 1 2 3 5 6 7 8 9)
add_reply() {
    local erase
    for ((erase = 0; erase < 12; erase++)); do batch+=(BackSpace); done
    if ((RANDOM % 2)); then
        batch+=($((1 + RANDOM % 3)))
    else
        local count=$((1 + RANDOM % 5)) d
        for ((d = 0; d < count; d++)); do
            batch+=("${digits_but_4[RANDOM % ${#digits_but_4[@]}]}")
        done
    fi
    batch+=(Return)
}

# The next batch: random keys, now and then a reply; a key that holds the
# program up ends it.
next_batch() {
    local most=$1 pick
    batch=()
    while [ ${#batch[@]} -lt "$most" ] && [ ${#batch[@]} -lt 200 ]; do
        pick=$((RANDOM % 100))
        if ((pick == 0)); then
            add_reply
        elif ((pick == 1)); then
            batch+=("${hold_up_keys[RANDOM % ${#hold_up_keys[@]}]}")
        else
            batch+=("${alphabet[RANDOM % ${#alphabet[@]}]}")
        fi
        holds_up "${batch[-1]}" && break
    done
    return 0
}

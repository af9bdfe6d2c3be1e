# The random keys of Korvelin's soaks (window and terminal), in xdotool's
# key names; source it after soak_common.sh and after seeding RANDOM.
#   soak COUNT SECONDS
#                     sends up to COUNT keys, for at most SECONDS, in batches
#                     through the caller's send_batch KEY...; logs each batch
#                     to $sent_log and fails when the program ($wt_pid) ends
#   next_batch MOST   sets $batch to the next keys, at most MOST of them
#   holds_up KEY      whether the key holds the program up for a moment
#   $hold_up_pause    how long to wait after such a key
#   back_to_gm_prompt CHECK
#                     after the soak: brings the program to the Gm prompt
#                     from wherever it is, with the caller's erase_entry
#                     (types $backspaces) and reply KEY... (types the keys and
#                     Enter, then waits $hold_up_pause); CHECK says whether the
#                     Gm prompt shows. Fails (status 1) after four tries.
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

soak() {
    local count=$1 seconds=$2 start deadline
    start=$(now_us)
    deadline=$((start + seconds * 1000000))
    sent=0
    batches=0
    while [ "$sent" -lt "$count" ] && [ "$(now_us)" -lt "$deadline" ]; do
        next_batch $((count - sent))
        sent=$((sent + ${#batch[@]}))
        batches=$((batches + 1))
        echo "batch $batches: ${batch[*]}" >>"$sent_log"
        send_batch "${batch[@]}"
        if holds_up "${batch[-1]}"; then
            sleep "$hold_up_pause"
        fi
        kill -0 "$wt_pid" 2>/dev/null || fail "the program ended during batch $batches"
    done
    echo "$wt_name: sent $sent keys in $batches batches in $((($(now_us) - start) / 1000)) ms"
    kill -0 "$wt_pid" 2>/dev/null || fail "the program ended after the soak"
}

# Backspaces empty the entry; then the replies 3, 1, 3, 3 end at the Gm prompt
# from every prompt (continue: 3 goes on; Gm: 3 and 1 are refused; menu: 1
# asks for an X Select position, 3 is one, and 3 at the menu asks for a new
# tube; SIG: 3 is refused, 1 is taken), 5000 computes a tube, and 3 at its
# menu clears the screen for a new one. Keys typed while a beep still holds
# the program up may be lost, so the whole is tried again if the screen is
# not the expected one.
backspaces=()
for _ in {1..256}; do backspaces+=(BackSpace); done
back_to_gm_prompt() {
    local check=$1 attempt line
    for attempt in 1 2 3 4; do
        kill -0 "$wt_pid" 2>/dev/null || fail "the program ended while being brought back"
        sleep "$hold_up_pause"
        erase_entry
        for line in 3 1 3 3 "5 0 0 0" 3; do
            # shellcheck disable=SC2086 # a line is several keys
            reply $line
        done
        if "$check"; then
            return 0
        fi
        echo "$wt_name: not back at the Gm prompt after attempt $attempt; again" >&2
    done
    return 1
}

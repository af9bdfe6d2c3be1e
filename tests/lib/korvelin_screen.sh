# Shared by the tests that compare Korvelin's screens with the expected ones
# in tests/screens (see its README).
#   korvelin_keep_actual FILE SHOWN
# keeps SHOWN (the screen seen, in the format of the expected FILE) beside
# FILE as NAME-ACTUAL.txt, shows how it differs and prints the kept file's
# path; korvelin_forget_actual FILE removes one kept by an earlier run.
#   korvelin_expected_attributes FILE "ROW COLUMN"
# prints the attribute lines (as korvelin_screenshot_text --attributes prints
# them) of the screen whose characters FILE holds, 25 lines with trailing
# blanks dropped: every character bright white on blue ("1F"), every blank a
# blue blank ("1?"), except the cursor's cell, which its underline makes "1F".
#   korvelin_cursor SCREEN
# prints "ROW COLUMN", where the screen file SCREEN leaves the cursor, from
# $screens/sessions.tsv (the table of how each screen is reached).
#   korvelin_prompt SCREEN
# prints the prompt SCREEN waits at: its cursor's row up to the cursor,
# blanks included, which an entry typed there follows.
#   korvelin_walk SCREEN TYPE_LINE EXPECT_SCREEN
# goes from the introduction to SCREEN by the table's keys: each screen on
# the way in turn, its lines typed with TYPE_LINE LINE, then EXPECT_SCREEN
# FILE waits for it.
#   korvelin_paste_text
# prints the 200 characters that the paste tests paste at the introduction:
# Enter, a Gm entry with a letter and a tab that line input refuses (no
# beep), then 46 switch overrides, the last ones X Select 8 and SIG 1. They
# end at x_select_8_sig_1_for_5000.txt, whose row in sessions.tsv types the
# same lines without the refused keys; a key lost or doubled on the way
# makes a reply that is refused with a beep, or another screen. The same
# text as "200 characters by Ctrl+V" in web/tests/korvelin_phone.test.mjs.
korvelin_keep_actual() {
    local actual=${1%.txt}-ACTUAL.txt
    cp "$2" "$actual"
    diff "$1" "$actual" >&2 || true
    echo "$actual"
}

korvelin_forget_actual() { rm -f "${1%.txt}-ACTUAL.txt"; }

korvelin_expected_attributes() {
    local expected=$1 cursor=$2
    awk -v row="${cursor% *}" -v column="${cursor#* }" '{
        line = ""
        for (i = 1; i <= 80; i++) {
            blank = substr($0, i, 1) ~ /^ ?$/ && !(NR == row && i == column)
            line = line (blank ? "1?" : "1F")
        }
        print line
    }' "$expected"
}

korvelin_cursor() {
    awk -F '\t' -v screen="$1" '!/^#/ && $1 == screen { print $2 " " $3; found = 1; exit }
        END { if (!found) { print "no row for " screen " in sessions.tsv" > "/dev/stderr"; exit 1 } }' \
        "$screens/sessions.tsv"
}

korvelin_prompt() {
    local cursor
    cursor=$(korvelin_cursor "$1") || return 1
    awk -v row="${cursor% *}" -v column="${cursor#* }" 'NR == row { printf "%-*s\n", column - 1, $0 }' \
        "$screens/$1"
}

# The rows on the way to SCREEN's first row, as "FILE<tab>KEYS": the rows
# before it whose keys its own keys begin with, and that row.
korvelin_steps() {
    awk -F '\t' -v screen="$1" '!/^#/ && NF {
            files[++n] = $1; keys[n] = $4
            if ($1 == screen) {
                for (i = 1; i <= n; i++) {
                    if (substr(keys[n], 1, length(keys[i])) == keys[i]) print files[i] "\t" keys[i]
                }
                exit
            }
        }' "$screens/sessions.tsv"
}

korvelin_walk() {
    local type_line=$2 expect=$3 typed="" step keys new
    local -a steps
    mapfile -t steps < <(korvelin_steps "$1")
    [ ${#steps[@]} -gt 0 ] || { echo "no row for $1 in sessions.tsv" >&2; return 1; }
    for step in "${steps[@]}"; do
        keys=${step#*$'\t'}
        new=${keys#"$typed"}
        typed=$keys
        while [ -n "$new" ]; do
            "$type_line" "${new%%/*}"
            new=${new#*/}
        done
        "$expect" "${step%%$'\t'*}"
    done
}

korvelin_paste_text() {
    local round
    printf '\n50a0\t0\n'
    for round in $(seq 46); do
        if ((round % 2)); then printf '1\n5\n'; else printf '2\n4\n'; fi
    done
    printf '1\n8\n2\n1\n'
}

# Shared by the tests that compare Korvelin's screens with the expected ones
# in tests/screens (see its README).
#   korvelin_keep_actual FILE SHOWN
# keeps SHOWN (the screen seen, in the format of the expected FILE) beside
# FILE as NAME-ACTUAL.txt, shows how it differs and prints the kept file's
# path; korvelin_forget_actual FILE removes one kept by an earlier run.
#   korvelin_expected_attributes FILE "ROW COLUMN"
# prints the attribute lines (as korvelin_screen_reader --attributes prints
# them) of the screen whose characters FILE holds, 25 lines with trailing
# blanks dropped: every character bright white on blue ("1F"), every blank a
# blue blank ("1?"), except the cursor's cell, which its underline makes "1F".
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

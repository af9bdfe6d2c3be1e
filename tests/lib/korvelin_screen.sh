# Shared by the tests that read Korvelin's window back from screenshots.
#   korvelin_expected_attributes FILE "ROW COLUMN"
# prints the attribute lines (as korvelin_screen_reader --attributes prints
# them) of the screen whose characters FILE holds, 25 lines with trailing
# blanks dropped: every character bright white on blue ("1F"), every blank a
# blue blank ("1?"), except the cursor's cell, which its underline makes "1F".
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

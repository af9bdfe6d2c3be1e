// The least a terminal program of Korvelin's kind does: start ncurses (wide
// build, colours), draw a full 80 x 25 screen of bright white on blue, then
// wait for Ctrl+C (or the end of its input). Korvelin's terminal start-up is measured against it.
#include <curses.h>

#include <clocale>

int main() {
    std::setlocale(LC_ALL, "");
    initscr();
    raw();
    noecho();
    start_color();
    const bool sixteenColors = COLORS >= 16;
    init_pair(1, sixteenColors ? 15 : COLOR_WHITE, COLOR_BLUE);
    const attr_t bright = sixteenColors ? A_NORMAL : A_BOLD;
    for (int row = 0; row < 25; ++row) {
        for (int column = 0; column < 80; ++column) {
            const wchar_t text[2] = {static_cast<wchar_t>(L'A' + (row + column) % 26), L'\0'};
            cchar_t cell{};
            setcchar(&cell, text, bright, 1, nullptr);
            mvadd_wch(row, column, &cell);
        }
    }
    refresh();
    for (int key = getch(); key != 3 && key != ERR; key = getch()) {
    }
    endwin();
    return 0;
}

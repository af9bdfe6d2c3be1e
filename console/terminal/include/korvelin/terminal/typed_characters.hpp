// The characters typed on the terminal, from the bytes it sends, in the
// user's encoding (the locale's character type, as ncurses reads it).
//
// A byte that begins no character of that encoding, or breaks off one that
// was begun, is dropped on its own and the bytes after it are read afresh:
// an unreadable character never takes the keys typed after it with it,
// whatever the locale (under LANG=C every byte above 127 is unreadable).
#pragma once

#include <string>

namespace korvelin {

class TypedCharacters {
public:
    // The characters that `byte` completes: none while one is still
    // incomplete; more than one when an unreadable byte is dropped.
    std::u32string Add(unsigned char byte);

    // Forgets a character begun but not finished (a key code came between).
    void DropIncomplete() { pending_.clear(); }

private:
    std::string pending_;  // the bytes of a character begun
};

}  // namespace korvelin

// The keys on their way to line input, the one way in for every front-end.
//
// A key pressed on the keyboard goes into the type-ahead buffer of 15 and is
// lost when that is full, as on a keyboard whose buffer has run over. Text
// that arrives as a whole (a paste, an on-screen keyboard's word) is fed:
// its keys wait in a queue behind the buffer and move into it as the program
// takes keys and room appears, so that none is lost or doubled whatever the
// length, and each still reaches line input as a key, through its checks.
#pragma once

#include <deque>
#include <optional>
#include <span>
#include <string_view>

#include "korvelin/key_codes.hpp"
#include "korvelin/type_ahead_buffer.hpp"

namespace korvelin {

class KeyQueue {
public:
    // A key from the keyboard. Returns false when it was lost because the
    // buffer is full. While fed keys wait it goes in behind them instead
    // (and is never lost): a key never overtakes text that came before it.
    bool Press(KeyPress key);
    // Keys that must all arrive, in order, behind everything queued so far.
    void Feed(std::span<const KeyPress> keys);
    void Feed(KeyPress key) { Feed(std::span(&key, 1)); }
    // Text fed as the keys KeysFromText makes of it (line ends are Enter).
    void FeedText(std::string_view utf8Text);

    // The oldest key, if any.
    std::optional<KeyPress> Pop();
    bool Empty() const { return typeAhead_.Empty(); }
    // Whether fed keys still wait for room in the buffer.
    bool Feeding() const { return !fed_.empty(); }

private:
    void MoveFedKeysIn();

    TypeAheadBuffer typeAhead_;
    std::deque<KeyPress> fed_;
};

}  // namespace korvelin

/*
 * Holds fed keys in fed_ and passes them in order into typeAhead_ until its Push refuses one; each
 * Pop then moves more in. Keys pressed while Feeding() holds join the end of fed_, behind the text
 * already waiting.
 */
#include "korvelin/key_queue.hpp"

#include <vector>

#include "korvelin/text_keys.hpp"

namespace korvelin {

bool KeyQueue::Press(KeyPress key) {
    if (Feeding()) {
        fed_.push_back(key);
        return true;
    }
    return typeAhead_.Push(key);
}

void KeyQueue::Feed(std::span<const KeyPress> keys) {
    fed_.insert(fed_.end(), keys.begin(), keys.end());
    MoveFedKeysIn();
}

void KeyQueue::FeedText(std::string_view utf8Text) {
    const std::vector<KeyPress> keys = KeysFromText(utf8Text);
    Feed(keys);
}

std::optional<KeyPress> KeyQueue::Pop() {
    const std::optional<KeyPress> key = typeAhead_.Pop();
    MoveFedKeysIn();
    return key;
}

void KeyQueue::MoveFedKeysIn() {
    while (!fed_.empty() && typeAhead_.Push(fed_.front())) {
        fed_.pop_front();
    }
}

}  // namespace korvelin

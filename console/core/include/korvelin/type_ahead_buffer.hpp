// Key presses waiting to be read: up to 15, oldest first. A press that finds
// the buffer full is lost, as on a keyboard whose buffer has run over.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "korvelin/platform.hpp"

namespace korvelin {

class TypeAheadBuffer {
public:
    static constexpr std::size_t Capacity = 15;

    // Returns false when the press was lost because the buffer is full.
    bool Push(KeyPress key) {
        if (count_ == Capacity) {
            return false;
        }
        keys_[(first_ + count_) % Capacity] = key;
        ++count_;
        return true;
    }

    std::optional<KeyPress> Pop() {
        if (count_ == 0) {
            return std::nullopt;
        }
        const KeyPress key = keys_[first_];
        first_ = (first_ + 1) % Capacity;
        --count_;
        return key;
    }

    bool Empty() const { return count_ == 0; }

private:
    std::array<KeyPress, Capacity> keys_{};
    std::size_t first_ = 0;
    std::size_t count_ = 0;
};

}  // namespace korvelin

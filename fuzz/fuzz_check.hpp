// Property checks for the fuzz targets: a violated property prints what was
// expected and aborts, which libFuzzer reports as a crash with its input.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>

namespace fuzzcheck {

// The bytes of a text with everything that is not printable ASCII escaped,
// so that a report shows blanks, quotes and control codes unambiguously.
inline std::string Visible(std::string_view text) {
    std::string shown = "\"";
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code >= 32 && code < 127 && c != '"' && c != '\\') {
            shown += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", code);
            shown += escaped;
        }
    }
    return shown + "\"";
}

// A single or double with enough digits to tell neighbouring singles apart.
inline std::string Number(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

[[noreturn]] inline void Fail(const std::string& what) {
    std::fprintf(stderr, "property violated: %s\n", what.c_str());
    std::abort();
}

// The message is a text, or a function that makes it when the property is
// violated: building every message up front would slow the targets down.
template <typename Message>
void Require(bool holds, const Message& message) {
    if (holds) {
        return;
    }
    if constexpr (std::is_invocable_v<const Message&>) {
        Fail(message());
    } else {
        Fail(std::string(message));
    }
}

}  // namespace fuzzcheck

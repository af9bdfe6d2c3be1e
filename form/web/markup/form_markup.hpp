// The form page's markup, made at build time from the layout table and the
// model's start-up record: the window with every control placed in pixels,
// with its caption, tooltip, accessible name, colours and start-up state, so
// that the page shows the form at its first paint and its script only binds
// to it.
#pragma once

#include <string>
#include <string_view>

namespace tessaly {

// `text` with the characters that HTML gives a meaning (& < > " ') written as
// character references: safe in element content and in quoted attributes.
[[nodiscard]] std::string EscapeHtml(std::string_view text);

// The form's window (caption bar and client area with every control) and the
// message box, as HTML. The controls come in tab-index order, so that the
// page's Tab order is the form's; the lines inside the operating guide's
// frame come in their reading order, top to bottom.
[[nodiscard]] std::string FormMarkup();

}  // namespace tessaly

// The form page's markup, made at build time from the layout table and the
// model's start-up record: the window with every control placed in pixels,
// with its caption, tooltip, accessible name, colours and start-up state, so
// that the page shows the form at its first paint and its script only binds
// to it. The look that the stylesheet takes from the layout table (size,
// font, colours) comes with it as custom properties.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tessaly {

// `text` with the characters that HTML gives a meaning (& < > " ') written as
// character references: safe in element content and in quoted attributes.
[[nodiscard]] std::string EscapeHtml(std::string_view text);

// A colour of the layout table that is no desktop colour, as CSS and the
// page's theme colour write it: "#rrggbb".
[[nodiscard]] std::string CssColour(std::uint32_t colour);

// The form's window (caption bar and client area with every control) and the
// message box, as HTML. The controls come in tab-index order, so that the
// page's Tab order is the form's; the lines inside the operating guide's
// frame come in their reading order, top to bottom.
[[nodiscard]] std::string FormMarkup();

}  // namespace tessaly

/*
 * Turns the layout rows and the start-up record into one HTML string. FormMarkup walks the rows in
 * reading order, ControlMarkup picks a builder by the row's kind, and each of those builders
 * starts from Placed, which hands back a Tag that still accepts attributes. Attribute values are
 * escaped inside Tag, while captions and titles written between tags need their own EscapeHtml
 * call. The functions share no mutable state: the record and the order are passed down by
 * reference or span.
 */
#include "form_markup.hpp"

#include "form_layout.hpp"
#include "form_model.hpp"
#include "style_classes.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessaly {

// Escapes in a single pass, so the ampersands it writes are not escaped again. Text must come
// through here just once: "&amp;" given as input becomes "&amp;amp;". The five characters are
// ASCII, so the bytes of a multi-byte UTF-8 character pass through unchanged.
std::string EscapeHtml(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&#39;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

namespace {

using enum ControlKind;

// Builds one element's start tag attribute by attribute, every value escaped.
class Tag {
public:
    Tag(std::string_view element, std::string_view className) {
        text_ += '<';
        text_ += element;
        Attribute("class", className);
    }

    // Only the value is escaped; the name goes in as it stands and has to be a plain attribute
    // name. The double quotes around the value match the escaping of '"'.
    Tag& Attribute(std::string_view name, std::string_view value) {
        text_ += ' ';
        text_ += name;
        text_ += "=\"";
        text_ += EscapeHtml(value);
        text_ += '"';
        return *this;
    }

    // A boolean attribute, written only when it is set.
    Tag& Flag(std::string_view name, bool set) {
        // In HTML the mere presence of a boolean attribute turns it on, so disabled="false" would
        // still disable. An unset flag therefore has to leave no trace.
        if (set) {
            text_ += ' ';
            text_ += name;
        }
        return *this;
    }

    // An attribute left out when its value is empty (a control without a
    // tooltip has no title).
    Tag& Optional(std::string_view name, std::string_view value) {
        if (!value.empty()) {
            Attribute(name, value);
        }
        return *this;
    }

    // The '>' goes onto a copy, so the stored text stays an unfinished tag. The end tag is the
    // caller's job.
    [[nodiscard]] std::string Open() const { return text_ + '>'; }

private:
    std::string text_;
};

// The texts joined by appending to one string. (GCC 12 at -O3, as the
// package's Release build compiles, reports a false -Wrestrict for
// "literal" + std::string&&.)
template <typename... Texts>
std::string Concat(const Texts&... texts) {
    // The fold over the comma operator appends from left to right, so the pieces keep the order of
    // the arguments.
    std::string joined;
    (joined.append(std::string_view(texts)), ...);
    return joined;
}

std::string Pixels(int pixels) {
    return std::to_string(pixels) + "px";
}

// A number as CSS writes it: no trailing zeros (87.5, 13).
std::string CssNumber(double number) {
    char text[32];
    // %g keeps six significant digits and drops trailing zeros: 87.5 gives "87.5" and 100.0 gives
    // "100". From a million upwards it would switch to exponent form.
    std::snprintf(text, sizeof text, "%g", number);
    return text;
}

// A CSS string in double quotes.
std::string CssString(std::string_view text) {
    // This is CSS escaping only. The quotes added here are escaped a second time for HTML when the
    // style goes through Tag::Attribute, and the browser undoes the two layers in the opposite
    // order.
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + '"';
}

// The font shorthand: weight, size, the faces in order, then the browser's
// own sans-serif face.
std::string CssFont() {
    std::string font = Concat(std::to_string(FormFontWeight), " ", Pixels(FormFontPixelSize), " ");
    for (const std::string_view face : FormFontFaces) {
        // Each face brings its own trailing comma, so the list ends correctly with sans-serif even
        // when there are no faces.
        font += CssString(face) + ", ";
    }
    return font + "sans-serif";
}

// The look that the page's stylesheet takes from the layout table, as
// custom properties: the client area's size, the font, and the colours.
std::string LookProperties() {
    const std::pair<std::string_view, std::string> properties[] = {
        {"--client-width", Pixels(TwipsToPixels(FormClientWidthTwips))},
        {"--client-height", Pixels(TwipsToPixels(FormClientHeightTwips))},
        {"--form-font", CssFont()},
        {"--fallback-font-width", CssNumber(FallbackFontWidthPercent) + "%"},
        {"--face", CssColour(StandInFaceColour)},
        {"--caption-back", CssColour(StandInCaptionColour)},
        {"--caption-text", CssColour(StandInCaptionTextColour)},
        {"--result-text", CssColour(ResultTextColour)},
        {"--result-back", CssColour(ResultBackground)},
    };
    std::string style;
    for (const auto& [name, value] : properties) {
        style += Concat(style.empty() ? "" : " ", name, ": ", value, ";");
    }
    return style;
}

// A control's element: named, placed and titled as its row of the layout says.
Tag Placed(std::string_view element, std::string_view className, const ControlRow& row) {
    const PixelRect pixels = TwipsToPixels(row.twips);
    const std::string style =
        Concat("left: ", Pixels(pixels.left), "; top: ", Pixels(pixels.top),
               "; width: ", Pixels(pixels.width), "; height: ", Pixels(pixels.height));
    Tag tag(element, className);
    tag.Attribute("id", row.name).Attribute("style", style).Optional("title", row.toolTip);
    tag.Optional("aria-label", AccessibleName(row));
    return tag;
}

// Tries the values from 0 to BoxCount - 1, which relies on the enumerators being numbered without
// gaps from zero. A name that belongs to no box gives nullopt.
std::optional<Box> BoxNamed(std::string_view name) {
    for (std::size_t index = 0; index < BoxCount; ++index) {
        if (ControlName(static_cast<Box>(index)) == name) {
            return static_cast<Box>(index);
        }
    }
    return std::nullopt;
}

std::optional<Button> ButtonNamed(std::string_view name) {
    for (std::size_t index = 0; index < ButtonCount; ++index) {
        if (ControlName(static_cast<Button>(index)) == name) {
            return static_cast<Button>(index);
        }
    }
    return std::nullopt;
}

bool HasFocus(const FormRecord& record, std::optional<Box> box) {
    // Two empty optionals compare equal, so without the has_value test a row that matches no box
    // would take the focus whenever the record names none.
    return box.has_value() && record.focus == box;
}

std::string TextBoxMarkup(const ControlRow& row, const FormRecord& record) {
    const std::optional<Box> box = BoxNamed(row.name);
    // A row whose name matches no box is shown with a default BoxState instead of failing.
    const BoxState state = box ? record[*box] : BoxState{};
    Tag tag = Placed("input", BoxClasses(state), row);
    tag.Attribute("type", "text").Attribute("autocomplete", "off").Attribute("spellcheck", "false");
    tag.Attribute("inputmode", "decimal").Optional("value", state.text);
    tag.Flag("readonly", state.readOnly).Flag("autofocus", HasFocus(record, box));
    return tag.Open();
}

std::string ButtonMarkup(const ControlRow& row, const FormRecord& record) {
    const std::optional<Button> button = ButtonNamed(row.name);
    // An empty optional never equals the default button, so a row that matches no button gets the
    // ordinary classes, and the test below leaves it enabled.
    Tag tag = Placed("button", ButtonClasses(button == record.defaultButton), row);
    tag.Attribute("type", "button").Flag("disabled", button && !record.Enabled(*button));
    return tag.Open() + EscapeHtml(row.caption) + "</button>";
}

// Two arrow buttons outside the Tab order; from the keyboard the Up and Down
// keys in the X Select box step the setting instead.
std::string StepperMarkup(const ControlRow& row) {
    Tag tag = Placed("div", "stepper", row);
    tag.Attribute("role", "group").Attribute("aria-description", StepperAccessibleDescription);
    std::string markup = tag.Open();
    // Both pairs must have one type for the braced list to work; std::pair's deduction turns the
    // "up" and "down" literals, arrays of different lengths, into plain pointers.
    for (const auto& [className, name] :
         {std::pair{"up", StepperUpName}, std::pair{"down", StepperDownName}}) {
        markup += Tag("button", className)
                      .Attribute("type", "button")
                      .Attribute("tabindex", "-1")
                      .Attribute("aria-label", name)
                      .Open();
        markup += "</button>";
    }
    return markup + "</div>";
}

std::string LabelMarkup(const ControlRow& row) {
    return Placed("div", "label", row).Open() + EscapeHtml(row.caption) + "</div>";
}

// The frame with its caption and the lines inside it, in reading order.
std::string FrameMarkup(const ControlRow& row, std::span<const ControlRow* const> order) {
    // The id is derived from the row's name, so aria-labelledby can point at the visible caption
    // and the frame is announced by it.
    const std::string captionId = std::string(row.name) + "-caption";
    Tag tag = Placed("div", "frame", row);
    tag.Attribute("role", "group").Attribute("aria-labelledby", captionId);
    std::string markup = tag.Open() + "\n";
    markup += Tag("span", "frame-caption").Attribute("id", captionId).Open();
    markup += EscapeHtml(row.caption) + "</span>\n";
    for (const ControlRow* line : order) {
        // The order covers the whole form, and inFrame does not say which frame a line belongs to.
        // This relies on a single Frame row: a second one would repeat the same lines with the
        // same ids.
        if (line->inFrame) {
            markup += LabelMarkup(*line) + "\n";
        }
    }
    return markup + "</div>";
}

std::string ControlMarkup(const ControlRow& row, std::span<const ControlRow* const> order,
                          const FormRecord& record) {
    switch (row.kind) {
        case Label:
            return LabelMarkup(row);
        case TextBox:
            return TextBoxMarkup(row, record);
        case PushButton:
            return ButtonMarkup(row, record);
        case Stepper:
            return StepperMarkup(row);
        case Frame:
            return FrameMarkup(row, order);
    }
    // Reached only by a kind outside the five cases, which then yields empty markup.
    return {};
}

std::string MessageBoxMarkup() {
    // The dialog stands beside the window, not inside it, and custom properties are inherited only
    // by descendants, so it carries its own copy of the look. Without an open attribute it stays
    // hidden until it is shown, and its text paragraph starts empty.
    std::string markup = Tag("dialog", "message")
                             .Attribute("id", "message")
                             .Attribute("style", LookProperties())
                             .Attribute("role", "alertdialog")
                             .Attribute("aria-modal", "true")
                             .Attribute("aria-labelledby", "message-title")
                             .Attribute("aria-describedby", "message-text")
                             .Open();
    markup += "\n";
    markup += Concat("<h2 id=\"message-title\">", EscapeHtml(MessageTitle), "</h2>\n");
    markup += "<p id=\"message-text\"></p>\n";
    markup +=
        "<div class=\"message-buttons\"><button type=\"button\" id=\"message-ok\" "
        "autofocus>OK</button></div>\n";
    return markup + "</dialog>\n";
}

}  // namespace

std::string CssColour(std::uint32_t colour) {
    const Rgb rgb = RgbOf(colour);
    // Room for '#', six hex digits and the terminating zero, given components of at most 255.
    // 0x00336699 comes out as "#996633", because the red part is in the lowest byte.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
    return text;
}

std::string FormMarkup() {
    const FormRecord record = FormModel::StartUpRecord();
    const std::vector<const ControlRow*> order = ReadingOrder();

    std::string markup =
        Tag("div", "window").Attribute("id", "window").Attribute("style", LookProperties()).Open();
    markup += Concat("\n", Tag("h1", "caption-bar").Attribute("id", "caption").Open());
    markup += EscapeHtml(FormCaption) + "</h1>\n";
    markup += Tag("div", "client").Attribute("id", "client").Open();
    markup += "\n";
    // The frame's lines go inside the frame's own markup.
    for (const ControlRow* row : order) {
        // Skipping these rows here keeps each id unique in the page, since FrameMarkup writes them
        // itself from the same order.
        if (!row->inFrame) {
            markup += ControlMarkup(*row, order, record) + "\n";
        }
    }
    markup += "</div>\n</div>\n";
    return markup + MessageBoxMarkup();
}

}  // namespace tessaly

// The main form's controls as data: kind, name, tab index, geometry in twips,
// caption, tooltip and the name a screen reader gives each, with the window's
// caption and size, its font, the colours, and the texts of the stepper and
// of the message box. Every view of the form is built from this table; the
// state the controls start in is the form model's (FormModel::StartUpRecord).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// Geometry is kept in twips, 1440 an inch: 15 a pixel at 96 dots per inch.
inline constexpr int TwipsPerPixel = 15;

[[nodiscard]] constexpr int TwipsToPixels(int twips) {
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

[[nodiscard]] constexpr PixelRect TwipsToPixels(TwipRect twips) {
    return {TwipsToPixels(twips.left), TwipsToPixels(twips.top), TwipsToPixels(twips.width),
            TwipsToPixels(twips.height)};
}

inline constexpr std::string_view FormCaption = "TT-1B Setup and Gm Computation Program";
inline constexpr int FormClientWidthTwips = 16230;  // 1082 pixels
inline constexpr int FormClientHeightTwips = 6000;  // 400 pixels

// The one font of the form and all its controls: bold, 13 pixels (9.75
// points at 96 dots per inch), in the first of these faces that is
// installed. The captions were fitted to the first face, which is narrow:
// the others run about a sixth wider, so a view that draws with any other
// face narrows it to FallbackFontWidthPercent of its normal width. Where
// none is installed, a view takes its toolkit's own sans-serif face.
inline constexpr std::array<std::string_view, 6> FormFontFaces{
    "MS Sans Serif", "Microsoft Sans Serif", "Tahoma", "DejaVu Sans", "Liberation Sans", "Arial"};
inline constexpr int FormFontPixelSize = 13;
inline constexpr int FormFontWeight = 700;                // bold, on the scale of 1 to 1000
inline constexpr double FallbackFontWidthPercent = 87.5;  // semi-condensed

// The title of every message box of the form.
inline constexpr std::string_view MessageTitle = "Tessaly";

enum class ControlKind { Label, TextBox, PushButton, Stepper, Frame };

struct ControlRow {
    ControlKind kind = ControlKind::Label;
    std::string_view name;
    int tabIndex = 0;
    TwipRect twips;
    std::string_view caption;  // labels, buttons and the frame
    std::string_view toolTip;  // empty: none
    bool inFrame = false;      // placed inside the operating guide's frame
    // Text boxes: the label whose caption names the box for screen readers.
    std::string_view captionLabel;
};

// Every control. The frame comes before the labels it holds; the Tab key
// visits the controls that take the focus in increasing tab index.
[[nodiscard]] std::span<const ControlRow> FormControls();

// Every control in the order a screen reader reads the form, the same in
// every view: the controls outside the frame by tab index, the frame
// followed at once by its lines, top to bottom, then left to right.
[[nodiscard]] std::vector<const ControlRow*> ReadingOrder();

// The name a screen reader gives the control where its toolkit would find
// none of its own: a text box is named by its caption label's caption, runs
// of blanks closed and the ends trimmed ("% FS uMho Meter Reading for
// Factory-Fresh Tube"); the stepper by StepperAccessibleName. Empty for the
// controls that carry their caption.
[[nodiscard]] std::string AccessibleName(const ControlRow& control);

// Colours as 0x00BBGGRR, or with the top bit set a desktop colour by index.
inline constexpr std::uint32_t ResultTextColour = 0x000000FF;  // red
inline constexpr std::uint32_t ResultBackground = 0x00FFFFFF;  // white
// The read-outs' grey: the desktop's colour of an active window's border.
inline constexpr std::uint32_t ReadOutGrey = 0x8000000A;

// What a view without desktop colours of its own (the browser page) draws
// in their place: the face of a dialog, which the form, its labels and frame
// and the read-outs at rest (ReadOutGrey) share; and the bar of an active
// window's caption with its text. The caption's colour is the page's theme
// colour too, which the browser may paint around the page.
inline constexpr std::uint32_t StandInFaceColour = 0x00F0F0F0;
inline constexpr std::uint32_t StandInCaptionColour = 0x008F3F1F;
inline constexpr std::uint32_t StandInCaptionTextColour = 0x00FFFFFF;

[[nodiscard]] constexpr bool IsDesktopColour(std::uint32_t colour) {
    return (colour & 0x80000000U) != 0;
}

// A desktop colour's index: which of the desktop's colours it is.
[[nodiscard]] constexpr int DesktopColourIndex(std::uint32_t colour) {
    return static_cast<int>(colour & 0xFFU);
}

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The red, green and blue of a colour that is not a desktop colour.
[[nodiscard]] constexpr Rgb RgbOf(std::uint32_t colour) {
    return {static_cast<int>(colour & 0xFFU), static_cast<int>((colour >> 8) & 0xFFU),
            static_cast<int>((colour >> 16) & 0xFFU)};
}

// The operating guide's frame, parent of the controls marked inFrame.
inline constexpr std::string_view GuideFrameName = "Frame1";

// The X Select stepper: a vertical scroll bar resting at 0 in the middle of
// its range; its arrows move it by 1.
inline constexpr std::string_view StepperName = "VScroll1";
inline constexpr int StepperMinimum = -32000;
inline constexpr int StepperMaximum = 32000;
inline constexpr int StepperSmallChange = 1;
inline constexpr int StepperLargeChange = 1;
inline constexpr std::string_view StepperAccessibleName = "X Select Up/Dn arrows";
inline constexpr std::string_view StepperAccessibleDescription =
    "Up raises the X Select setting one switch position, Down lowers it. In the X Select box, "
    "the Up and Down arrow keys do the same.";
// What each of its two arrows does, as screen readers tell it.
inline constexpr std::string_view StepperUpName = "Raises X Select one switch position";
inline constexpr std::string_view StepperDownName = "Lowers X Select one switch position";

}  // namespace tessaly

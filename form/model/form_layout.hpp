// The main form's controls as data: kind, name, tab index, geometry in twips,
// caption, tooltip and start-up state, with the window's caption, size and
// colours. Every view of the form is built from this table.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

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

inline constexpr std::string_view FormCaption = "TT-1B Setup and Gm Computation Program";
inline constexpr int FormClientWidthTwips = 16230;  // 1082 pixels
inline constexpr int FormClientHeightTwips = 6000;  // 400 pixels

enum class ControlKind { Label, TextBox, PushButton, Stepper, Frame };

struct ControlRow {
    ControlKind kind = ControlKind::Label;
    std::string_view name;
    int tabIndex = 0;
    TwipRect twips;
    std::string_view caption;  // labels, buttons and the frame
    std::string_view toolTip;  // empty: none
    bool inFrame = false;      // placed inside the operating guide's frame
    // Start-up state.
    bool locked = false;     // text boxes: read-only
    bool grey = false;       // text boxes: read-out grey background
    bool enabled = true;     // push buttons
    bool isDefault = false;  // push buttons: clicked by Enter in a box
    // Text boxes: the label whose caption names the box for screen readers.
    std::string_view captionLabel;
};

// Every control. The frame comes before the labels it holds; the Tab key
// visits the controls that take the focus in increasing tab index.
[[nodiscard]] std::span<const ControlRow> FormControls();

// Colours as 0x00BBGGRR, or with the top bit set a desktop colour by index.
inline constexpr std::uint32_t ResultTextColour = 0x000000FF;  // red
inline constexpr std::uint32_t ResultBackground = 0x00FFFFFF;  // white
// The read-outs' grey: the desktop's colour of an active window's border.
inline constexpr std::uint32_t ReadOutGrey = 0x8000000A;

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

}  // namespace tessaly

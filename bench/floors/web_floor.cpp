// The floor for Korvelin's page: the least an Emscripten page can do to show
// the console's screen, one 640 x 400 frame of blue drawn on a canvas. The
// page's start-up is measured against it.
#include <emscripten.h>

#include <cstdint>
#include <vector>

// clang-format off
EM_JS(void, DrawFloorFrame, (const std::uint8_t* rgba, int width, int height), {
    const canvas = document.getElementById("screen");
    const bytes = new Uint8ClampedArray(HEAPU8.subarray(rgba, rgba + width * height * 4));
    canvas.getContext("2d", { alpha: false }).putImageData(new ImageData(bytes, width, height), 0, 0);
    performance.mark("first-frame");
});
// clang-format on

int main() {
    constexpr int Width = 640;
    constexpr int Height = 400;
    std::vector<std::uint8_t> rgba(Width * Height * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i + 2] = 0xAA;  // blue
        rgba[i + 3] = 0xFF;
    }
    DrawFloorFrame(rgba.data(), Width, Height);
}

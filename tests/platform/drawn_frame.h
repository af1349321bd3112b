#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/render/HeadlessRenderer.h"
#include "platform/render/RenderList.h"
#include "platform/render/UIRuntime.h"

namespace qm::test {

// One frame of the scenes drawn headless as the game draws them (the whole screen), kept as
// pixels: for comparing what a change shows where, without running a frame in between.
struct DrawnFrame {
    std::vector<std::uint32_t> pixels;  // 0xRRGGBBAA, rows from the screen's top
    int width = 0, height = 0;

    static DrawnFrame Draw() {
        RenderList list;
        UIRuntime::BuildRenderList(list);
        HeadlessRenderer r(list.width, list.height);
        DrawnFrame f;
        if (!r.Ok()) return f;
        f.width = list.width;
        f.height = list.height;
        r.Draw(list);
        f.pixels.reserve(static_cast<std::size_t>(f.width) * static_cast<std::size_t>(f.height));
        for (int y = 0; y < f.height; ++y)
            for (int x = 0; x < f.width; ++x) f.pixels.push_back(r.PixelAt(x, y));
        return f;
    }
    // How many pixels of the screen box (x0, y0) - (x1, y1) differ from the other frame's.
    int Differing(const DrawnFrame& o, float x0, float y0, float x1, float y1) const {
        int n = 0;
        for (int y = std::max(0, static_cast<int>(y0)); y < std::min(height, static_cast<int>(y1)); ++y)
            for (int x = std::max(0, static_cast<int>(x0)); x < std::min(width, static_cast<int>(x1)); ++x) {
                const std::size_t i = static_cast<std::size_t>(y * width + x);
                n += pixels[i] != o.pixels[i];
            }
        return n;
    }
    // The summed red, green and blue of the box (x0, y0) - (x1, y1).
    long long Light(int x0, int y0, int x1, int y1) const {
        long long sum = 0;
        for (int y = std::max(0, y0); y < std::min(height, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(width, x1); ++x) {
                const std::uint32_t p = pixels[static_cast<std::size_t>(y * width + x)];
                sum += static_cast<long long>((p >> 24) & 0xFF) + ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF);
            }
        return sum;
    }
};

}  // namespace qm::test

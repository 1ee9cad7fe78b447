// Help pages: any HTML is laid out or refused; a page laid out keeps the width asked
// for, is no taller than the host's cut, paints its first, middle and last bands
// opaque (the view shows them as they are) and answers a tap anywhere. A picture
// beside the page is there to be drawn.
#include <algorithm>

#include "HtmlPageHost.h"
#include "FuzzSupport.h"

namespace {
constexpr int kWidthPx = 320;
constexpr float kPixelsPerUnit = 1.5f;  // not whole: the rounding of every box is exercised
constexpr int kBandRows = 48;
constexpr std::uint8_t kOpaqueEnough = 250;

/// Blending rounds a covered pixel's alpha down by a step or two; a hole is far more.
bool paintsOpaque(eng::ui::WebPage& page, int top, int rows) {
    std::vector<std::uint8_t> band(static_cast<std::size_t>(page.getWidth()) * rows * 4, 255);
    page.paint(top, rows, band.data());
    for (std::size_t i = 3; i < band.size(); i += 4)
        if (band[i] < kOpaqueEnough) return false;
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string folder = fuzz::scratch() + "page/";
    static const bool picture = [] {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        return fuzz::writePicture(folder + "p.png", 8, 8);
    }();
    fuzz::require(picture, "the picture beside the page is written");
    static HtmlPageHost host;

    const std::unique_ptr<eng::ui::WebPage> page = host.layout(fuzz::text(data, size), folder, kWidthPx, kPixelsPerUnit);
    if (!page) return 0;
    fuzz::require(page->getWidth() == kWidthPx, "the page is as wide as asked");
    const int height = page->getHeight();
    fuzz::require(height >= 1 && height <= HtmlPageHost::kMaxPageHeightPx, "a page is at least one row high, and fits in memory");
    const int rows = std::min(kBandRows, height);
    for (int top : {0, (height - rows) / 2, height - rows})
        fuzz::require(paintsOpaque(*page, top, rows), "a painted band stays opaque");
    for (int y : {0, height / 2, height - 1})
        for (int x : {0, kWidthPx / 2, kWidthPx - 1}) page->linkAt(x, y);
    return 0;
}

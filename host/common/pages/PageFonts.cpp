// Font files come from fonts-dejavu-core; a family list naming "mono" or
// "courier" gets the monospace face, anything else the sans face.
#include "PageFonts.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/Log.h"

namespace {
// Picks a DejaVu file for a CSS family list, opens it with SDL_ttf at device pixels and divides
// the metrics by _ratio to report them in CSS pixels. open() keeps the font in _fonts and hands
// out a raw pointer, which textWidth() measures with; close() destroys the font, so the pointer
// must not be used afterwards.
const char* const kFontFolder = "/usr/share/fonts/truetype/dejavu/";

std::string faceFile(const std::string& families, bool bold, bool italic) {
    std::string lower = families;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool mono = lower.find("mono") != std::string::npos || lower.find("courier") != std::string::npos;
    std::string name = mono ? "DejaVuSansMono" : "DejaVuSans";
    // One hyphen joins whichever styles apply: "Courier New" at weight 700 in italic gives
    // DejaVuSansMono-BoldOblique.ttf, and a plain face has no suffix.
    if (bold || italic) name += std::string("-") + (bold ? "Bold" : "") + (italic ? "Oblique" : "");
    return kFontFolder + name + ".ttf";
}
}  // namespace

PageFont* PageFonts::open(const std::string& families, int cssSize, int weight, bool italic, unsigned decoration,
                          int& ascent, int& descent, int& height, int& xHeight) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        eng::log("QOERROR::PageFonts::open SDL_ttf: %s", TTF_GetError());
        return nullptr;
    }
    // Size 16 at ratio 1.5 opens at 24 pixels; a size that rounds to 0 still opens at 1.
    const int pixels = std::max(1, static_cast<int>(std::lround(cssSize * _ratio)));
    const std::string file = faceFile(families, weight >= 600, italic);
    TTF_Font* ttf = TTF_OpenFont(file.c_str(), pixels);
    if (!ttf) {
        eng::log("QOERROR::PageFonts::open cannot open %s: %s", file.c_str(), TTF_GetError());
        return nullptr;
    }
    auto font = std::make_unique<PageFont>();
    font->ttf = ttf;
    font->decoration = decoration;
    font->cssSize = cssSize;
    auto css = [this](int px) { return static_cast<int>(std::lround(px / _ratio)); };
    ascent = css(TTF_FontAscent(ttf));
    // SDL_ttf reports the descent as a negative offset from the baseline; callers get it positive.
    descent = css(-TTF_FontDescent(ttf));
    height = css(TTF_FontHeight(ttf));
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    // The top of "x" above the baseline is the x-height; without that glyph, half the ascent,
    // already in CSS pixels, stands in.
    xHeight = TTF_GlyphMetrics(ttf, 'x', &minx, &maxx, &miny, &maxy, &advance) == 0 ? css(maxy) : ascent / 2;
    // The vector holds pointers, so its growth moves them but not the PageFont objects, and
    // addresses handed out earlier stay valid.
    _fonts.push_back(std::move(font));
    return _fonts.back().get();
}

void PageFonts::close(PageFont* font) {
    _fonts.erase(std::remove_if(_fonts.begin(), _fonts.end(), [font](const auto& f) { return f.get() == font; }),
                 _fonts.end());
}

int PageFonts::textWidth(const char* text, PageFont* font) const {
    if (!font || !text || !*text) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font->ttf, text, &w, &h) != 0) return 0;
    // Rounded, not raised: words are measured one by one and raised widths add up to gaps.
    return static_cast<int>(std::lround(w / _ratio));
}

// System-font labels: lines wrapped by SDL2_ttf metrics, each rendered in white
// and folded into one RGBA texture in the text colour (alpha = coverage), so
// that overlapping descenders and ascenders never darken each other.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "TrueType.h"
#include "engine/Director.h"
#include "engine/Label.h"

namespace eng {

// Builds one texture for a label's text at frame resolution, while the node keeps its size in
// design units. The layout opens the font at the scaled size, wraps and measures with it, then
// collects the coverage of the rendered lines in a single alpha buffer before tinting it. The
// content size is set even when no texture results, so a blank label still takes up its fixed
// dimensions.
void Label::purgeCachedFonts() { truetype::purge(); }

void Label::layoutSystemFont() const {
    // The floor of 0.01 keeps the divisions by scale further down away from zero.
    float scale = std::max(Director::getInstance()->getFrameScale(), 0.01f);  // texture px per design unit
    int px = std::max(1, static_cast<int>(std::lround(_fontSize * scale)));
    TTF_Font* font = truetype::open(_fontName, px);
    // The old texture goes before the early returns, so a label that loses its font or text shows
    // no stale picture.
    if (_texture) {
        _texture->release();
        _texture = nullptr;
    }
    Label* self = const_cast<Label*>(this);
    if (!font) {
        _lineCount = 0;
        self->Node::setContentSize(_dimensions);
        return;
    }
    auto measure = [font](const std::string& line) { return truetype::measure(font, line); };
    std::vector<std::string> lines = wrapLines(_text, _dimensions.width * scale, measure);
    if (_text.empty()) lines.clear();
    _lineCount = lines.size();
    float lineHeight = static_cast<float>(TTF_FontLineSkip(font)) + _lineSpacing * scale;
    float widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, measure(line));
    // A fixed dimension wins over the measured text: 100 units at scale 1.5 give 150 px, while 0
    // falls back to the widest line, rounded up.
    int width = static_cast<int>(std::ceil(_dimensions.width > 0 ? _dimensions.width * scale : widest));
    float textHeight = lineHeight * static_cast<float>(lines.size());
    int height = static_cast<int>(std::ceil(_dimensions.height > 0 ? _dimensions.height * scale : textHeight));
    _textureScale = scale;
    self->Node::setContentSize(Size(static_cast<float>(width) / scale, static_cast<float>(height) / scale));
    if (width <= 0 || height <= 0 || lines.empty()) return;

    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    // Text taller than its box starts above it: centring 60 px in 40 gives -10, and the row test
    // below drops what sticks out.
    float top = _vAlign == TextVAlignment::TOP ? 0
              : _vAlign == TextVAlignment::CENTER ? (static_cast<float>(height) - textHeight) / 2
              : static_cast<float>(height) - textHeight;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (lines[n].empty()) continue;
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, lines[n].c_str(), SDL_Color{255, 255, 255, 255});
        if (!rendered) continue;
        // RGBA32 fixes the byte order in memory, so byte 3 of a pixel is its alpha on any
        // platform.
        SDL_Surface* line = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(rendered);
        if (!line) continue;
        float lineWidth = static_cast<float>(line->w);
        int x0 = static_cast<int>(_hAlign == TextHAlignment::LEFT ? 0
                                  : _hAlign == TextHAlignment::CENTER ? std::floor((static_cast<float>(width) - lineWidth) / 2)
                                  : static_cast<float>(width) - lineWidth);
        int y0 = static_cast<int>(std::floor(top + lineHeight * static_cast<float>(n)));
        for (int y = 0; y < line->h; ++y) {
            int ty = y0 + y;
            if (ty < 0 || ty >= height) continue;
            const auto* row = static_cast<const std::uint8_t*>(line->pixels) + y * line->pitch;
            for (int x = 0; x < line->w; ++x) {
                int tx = x0 + x;
                if (tx < 0 || tx >= width) continue;
                std::uint8_t& a = alpha[static_cast<std::size_t>(ty) * static_cast<std::size_t>(width) + static_cast<std::size_t>(tx)];
                a = std::max(a, row[x * 4 + 3]);
            }
        }
        SDL_FreeSurface(line);
    }
    std::vector<std::uint8_t> rgba(alpha.size() * 4);
    for (std::size_t i = 0; i < alpha.size(); ++i) {
        rgba[i * 4] = _textColor.r;
        rgba[i * 4 + 1] = _textColor.g;
        rgba[i * 4 + 2] = _textColor.b;
        rgba[i * 4 + 3] = static_cast<std::uint8_t>(alpha[i] * _textColor.a / 255);
    }
    _texture = Texture2D::createWithRGBA(rgba.data(), width, height);
    // This reference is the one released when the next layout starts.
    if (_texture) _texture->retain();
}

}  // namespace eng

// PageFonts: the DejaVu faces that stand in for every CSS font family (sans
// for text, sans mono for monospace), opened at a page's pixel ratio so text
// is crisp at any window size while layout stays in CSS pixels. Owns the
// TTF_Font handles; the container hands them to litehtml as opaque ids.
#pragma once

#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <vector>

struct PageFont {
    TTF_Font* ttf = nullptr;
    unsigned decoration = 0;  // litehtml font_decoration_* bits
    int cssSize = 0;          // CSS pixels
    ~PageFont() {
        if (ttf) TTF_CloseFont(ttf);
    }
};

class PageFonts {
public:
    /// pixelsPerUnit: pixels per CSS pixel.
    explicit PageFonts(float pixelsPerUnit) : _ratio(pixelsPerUnit) {}
    /// A face for a CSS family list, size (CSS px), weight and italic; null (logged) when no
    /// DejaVu file opens. Metrics are in CSS pixels.
    PageFont* open(const std::string& families, int cssSize, int weight, bool italic, unsigned decoration,
                   int& ascent, int& descent, int& height, int& xHeight);
    /// Releases a face made by open().
    void close(PageFont* font);
    /// Width of UTF-8 text in CSS pixels (rounded).
    int textWidth(const char* text, PageFont* font) const;
    float ratio() const { return _ratio; }

private:
    float _ratio;
    std::vector<std::unique_ptr<PageFont>> _fonts;
};

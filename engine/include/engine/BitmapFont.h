// BitmapFont: a parsed text-format .fnt file (info, common, page, chars, char,
// kernings, kerning lines) with its PNG pages.
//
//   BitmapFont::parse(text)        the font data; ok false when malformed
//   BitmapFont::getOrLoad(file)    cached by path, pages loaded beside the .fnt; null when missing
//   glyph(codepoint), kerning(first, second), getLineHeight, getBase, getPages
//
// Sizes are pixels of the resolution class; labels divide by the content scale factor.
// At most kMaxPages pages and kMaxGlyphs chars are read; numbers are saturated to
// ±4·Texture2D::kMaxSide; a char whose rectangle lies outside its page is dropped (logged).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Ref.h"
#include "engine/Texture2D.h"
#include "engine/Vector.h"

namespace eng {

class BitmapFont : public Ref {
public:
    static constexpr int kMaxPages = 64;
    static constexpr std::size_t kMaxGlyphs = 65536;

    struct Glyph {
        int x = 0, y = 0, width = 0, height = 0;
        int xOffset = 0, yOffset = 0, xAdvance = 0;
        int page = 0;
    };
    struct Data {
        bool ok = false;
        int lineHeight = 0, base = 0, size = 0;
        std::vector<std::string> pageFiles;  // by page id
        std::unordered_map<std::uint32_t, Glyph> glyphs;
        std::map<std::pair<std::uint32_t, std::uint32_t>, int> kernings;
    };

    /// Parses .fnt text; ok is false (and the reason logged) without common or chars.
    static Data parse(const std::string& text);
    /// The font of a .fnt file with its pages, cached by full path; null (logged) when
    /// the file or a page is missing.
    static BitmapFont* getOrLoad(const std::string& fntFile);
    /// Drops fonts nothing else holds.
    static void purgeCache();

    /// The glyph of a code point, or null.
    const Glyph* glyph(std::uint32_t codepoint) const;
    /// Extra advance between two code points (pixels; 0 when none).
    int kerning(std::uint32_t first, std::uint32_t second) const;
    int getLineHeight() const { return _data.lineHeight; }
    int getBase() const { return _data.base; }
    Texture2D* getPage(int page) const { return _pages.at(static_cast<std::size_t>(page)); }

private:
    BitmapFont() = default;
    static void dropGlyphsOutsidePages(Data& data, const Vector<Texture2D*>& pages, const std::string& path);
    Data _data;
    Vector<Texture2D*> _pages;
};

}  // namespace eng

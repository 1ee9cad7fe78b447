// Label: text drawn with a system (TrueType) font or a bitmap font.
//
//   createWithSystemFont(text, font, size, dimensions, hAlign, vAlign)
//       font: a .ttf file on the search paths, or a family name (the engine's
//       DejaVu Sans is used when none matches)
//   createWithBMFont(fntFile, text, hAlign, maxLineWidth)   null when the .fnt is missing
//   setString / getString, setSystemFontSize, setSystemFontName, setWidth (wrap),
//   setDimensions, setHorizontalAlignment / setVerticalAlignment, setTextColor,
//   setLineSpacing, getContentSize (after layout), getLineCount
//   purgeCachedFonts   closes every open TrueType font
//
// Text is UTF-8 with "\n" for line breaks; long lines wrap at spaces, or inside a
// word longer than the width. Anchor (0.5, 0.5). The rendered text is cached and
// remade only when the text or style changes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Sprite.h"

namespace eng {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

class BitmapFont;

class Label : public Node {
public:
    /// A system-font label; `dimensions` width wraps (0 = no wrap), height (0 = fit).
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlign = TextHAlignment::LEFT,
                                       TextVAlignment vAlign = TextVAlignment::TOP);
    /// A bitmap-font label; null (logged) when the .fnt or its pages are missing.
    static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                   TextHAlignment hAlign = TextHAlignment::LEFT, float maxLineWidth = 0);
    ~Label() override;

    virtual void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    void setSystemFontSize(float size);
    float getSystemFontSize() const { return _fontSize; }
    void setSystemFontName(const std::string& font);
    const std::string& getSystemFontName() const { return _fontName; }
    /// Wrap width in design units (0 = none).
    void setWidth(float width) { setDimensions(width, _dimensions.height); }
    float getWidth() const { return _dimensions.width; }
    /// Box of the text (0 = fit that dimension).
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return _dimensions; }
    void setHorizontalAlignment(TextHAlignment align);
    TextHAlignment getHorizontalAlignment() const { return _hAlign; }
    void setVerticalAlignment(TextVAlignment align);
    TextVAlignment getVerticalAlignment() const { return _vAlign; }
    /// Colour of the glyphs themselves (system fonts); the node colour tints on top.
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return _textColor; }
    /// Extra design units between lines.
    void setLineSpacing(float spacing);
    /// Number of lines after wrapping.
    std::size_t getLineCount() const;
    /// The laid-out size (design units).
    const Size& getContentSize() const override;
    bool isBitmapFont() const { return _bmFont != nullptr; }

    void visit(Renderer* renderer, const AffineTransform& parentToWorld, bool parentDirty) override;
    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

    /// Closes every cached TrueType font (labels reopen them when they next lay out).
    static void purgeCachedFonts();

    /// Splits UTF-8 text into lines no wider than maxWidth by `measure` (0 = only "\n").
    static std::vector<std::string> wrapLines(const std::string& text, float maxWidth,
                                              const std::function<float(const std::string&)>& measure);

protected:
    Label();
    void markLayoutDirty() {
        _layoutDirty = true;
        setNeedsRedraw();
    }
    void layout() const;

private:
    void layoutSystemFont() const;
    void layoutBitmapFont() const;

    std::string _text;
    std::string _fontName;
    float _fontSize = 12;
    Size _dimensions;
    TextHAlignment _hAlign = TextHAlignment::LEFT;
    TextVAlignment _vAlign = TextVAlignment::TOP;
    Color4B _textColor = Color4B::WHITE;
    float _lineSpacing = 0;
    BitmapFont* _bmFont = nullptr;

    struct Quad {
        Rect source;  // page pixels, origin top-left
        Rect quad;    // node units
        int page;
    };
    mutable bool _layoutDirty = true;
    mutable std::size_t _lineCount = 0;
    mutable Texture2D* _texture = nullptr;  // system font: the rendered text
    mutable float _textureScale = 1;        // texture pixels per design unit
    mutable std::vector<Quad> _quads;       // bitmap font: one per glyph
};

}  // namespace eng

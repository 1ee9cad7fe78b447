// Label: style state, line wrapping and the bitmap-font layout. The system-font
// layout (rendering through SDL2_ttf) lives in sdl/LabelTrueType.cpp.
#include "engine/Label.h"

#include <algorithm>

#include "Utf8.h"
#include "engine/BitmapFont.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Renderer.h"

namespace eng {

// Text is laid out lazily: setters store the style and mark the layout dirty, and layout()
// rebuilds it when a size, a line count or a visit asks for it. For a bitmap font the text is
// split by wrapLines and turned into one quad per visible glyph; otherwise draw shows a single
// texture stretched over the content size. The label holds a reference to its font and its texture
// and gives both back on destruction. Code here that reads _lineCount or _contentSize needs
// layout() to have run first.
Label::Label() { _anchorPoint = Vec2::ANCHOR_MIDDLE; }

Label::~Label() {
    if (_texture) _texture->release();
    if (_bmFont) _bmFont->release();
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    auto* l = new Label();
    l->_text = text;
    l->_fontName = font;
    // Keeps _fontSize positive, a rule that setSystemFontSize also holds to.
    l->_fontSize = fontSize > 0 ? fontSize : 12;
    l->_dimensions = dimensions;
    l->_hAlign = hAlign;
    l->_vAlign = vAlign;
    return finishCreate(l, l->init());
}

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment hAlign,
                               float maxLineWidth) {
    // The font is fetched before the label exists, so a failed load returns null with nothing to
    // undo.
    BitmapFont* font = BitmapFont::getOrLoad(fntFile);
    if (!font) return nullptr;
    auto* l = new Label();
    font->retain();
    l->_bmFont = font;
    l->_fontName = fntFile;
    l->_text = text;
    l->_hAlign = hAlign;
    // The bitmap layout uses only the width: 0 leaves lines unwrapped, and the height follows from
    // the line count.
    l->_dimensions = Size(maxLineWidth, 0);
    return finishCreate(l, l->init());
}

void Label::setString(const std::string& text) {
    if (text == _text) return;
    _text = text;
    markLayoutDirty();
}

// Sizes of zero or less are ignored, which leaves the last valid size in force.
void Label::setSystemFontSize(float size) {
    if (size <= 0 || size == _fontSize) return;
    _fontSize = size;
    markLayoutDirty();
}

// In a bitmap label _fontName holds the .fnt file and the font is fixed at creation, so the call
// changes nothing there.
void Label::setSystemFontName(const std::string& font) {
    if (font == _fontName || _bmFont) return;
    _fontName = font;
    markLayoutDirty();
}

// Negative sizes become 0, and a width of 0 means no wrapping in the bitmap layout.
void Label::setDimensions(float width, float height) {
    _dimensions = Size(std::max(0.f, width), std::max(0.f, height));
    markLayoutDirty();
}

void Label::setHorizontalAlignment(TextHAlignment align) {
    _hAlign = align;
    markLayoutDirty();
}

void Label::setVerticalAlignment(TextVAlignment align) {
    _vAlign = align;
    markLayoutDirty();
}

// draw tints with _displayedColor and does not read _textColor, so a new text colour has to go
// through the layout.
void Label::setTextColor(const Color4B& color) {
    if (color == _textColor) return;
    _textColor = color;
    markLayoutDirty();
}

void Label::setLineSpacing(float spacing) {
    _lineSpacing = spacing;
    markLayoutDirty();
}

std::size_t Label::getLineCount() const {
    layout();
    return _lineCount;
}

// A size read right after setString already fits the new text.
const Size& Label::getContentSize() const {
    layout();
    return _contentSize;
}

void Label::layout() const {
    if (!_layoutDirty) return;
    // Cleared before the work starts, so a size query made during the layout returns at once
    // instead of recursing.
    _layoutDirty = false;
    if (_bmFont) layoutBitmapFont();
    else layoutSystemFont();
}

// Greedy wrapping in which measure must return widths in the unit of maxWidth. Newlines split
// paragraphs, and a paragraph that fits is kept as it is, with its spaces. Empty text gives one
// empty line and a trailing newline adds another, so the result has at least one entry.
std::vector<std::string> Label::wrapLines(const std::string& text, float maxWidth,
                                          const std::function<float(const std::string&)>& measure) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t nl = text.find('\n', start);
        std::string paragraph = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (maxWidth <= 0 || measure(paragraph) <= maxWidth) {
            lines.push_back(paragraph);
        } else {
            std::string line;
            std::size_t i = 0;
            while (i < paragraph.size()) {
                std::size_t space = paragraph.find(' ', i);
                std::string word = paragraph.substr(i, space == std::string::npos ? std::string::npos : space - i);
                i = space == std::string::npos ? paragraph.size() : space + 1;
                // With one unit per character and maxWidth 7, "one two six" first builds "one two"
                // at exactly 7; adding "six" would make 11, so the line is pushed and "six" opens
                // the next.
                std::string candidate = line.empty() ? word : line + " " + word;
                if (measure(candidate) <= maxWidth) {
                    line = candidate;
                    continue;
                }
                if (!line.empty()) lines.push_back(line);
                line.clear();
                // A word wider than the line is cut between code points.
                std::size_t k = 0;
                // A word that fits on a fresh line also passes through here and ends up whole in
                // line. At maxWidth 3 and one unit per character, "abcdefgh" pushes "abc" and
                // "def" and keeps "gh".
                while (k < word.size()) {
                    std::size_t end = k;
                    std::string piece;
                    while (end < word.size()) {
                        std::size_t probe = end;
                        utf8::next(word, probe);
                        std::string longer = word.substr(k, probe - k);
                        // The first code point is accepted whatever its width, so k moves on even
                        // when maxWidth is narrower than one character.
                        if (!piece.empty() && measure(longer) > maxWidth) break;
                        piece = longer;
                        end = probe;
                    }
                    // The tail stays open so that the next word can still join it.
                    if (end >= word.size()) line = piece;
                    else lines.push_back(piece);
                    k = end;
                }
            }
            lines.push_back(line);
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

// Lines are measured in font pixels, positions in design units. At a scale factor of 2, unit is
// 0.5, so a width of 200 is passed to wrapLines as 400 pixels.
void Label::layoutBitmapFont() const {
    // .fnt metrics are pixels of the resolution class.
    float unit = 1.f / Director::getInstance()->getContentScaleFactor();
    const BitmapFont& font = *_bmFont;
    auto lineWidthPx = [&](const std::string& line) {
        float pen = 0;
        std::uint32_t prev = 0;
        for (std::size_t i = 0; i < line.size();) {
            std::uint32_t cp = utf8::next(line, i);
            // Characters the font lacks add no width, and prev is 0 at the start of a line, where
            // there is no neighbour to kern against.
            if (const BitmapFont::Glyph* g = font.glyph(cp)) pen += static_cast<float>(g->xAdvance + font.kerning(prev, cp));
            prev = cp;
        }
        return pen;
    };
    std::vector<std::string> lines = wrapLines(_text, _dimensions.width / unit, lineWidthPx);
    _lineCount = lines.size();
    // The spacing is part of each line's height, so the last line has it too.
    float lineHeight = static_cast<float>(font.getLineHeight()) * unit + _lineSpacing;
    float widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, lineWidthPx(line) * unit);
    // A set width is the box that lines are aligned in; without one the box is as wide as the
    // widest line.
    float width = _dimensions.width > 0 ? _dimensions.width : widest;
    float height = lineHeight * static_cast<float>(lines.size());
    _quads.clear();
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        float lineWidth = lineWidthPx(line) * unit;
        float pen = _hAlign == TextHAlignment::LEFT ? 0 : _hAlign == TextHAlignment::CENTER ? (width - lineWidth) / 2 : width - lineWidth;
        // y grows upwards, so the first line starts at the full height: three lines of height 20
        // have their tops at 60, 40 and 20.
        float top = height - lineHeight * static_cast<float>(n);
        std::uint32_t prev = 0;
        for (std::size_t i = 0; i < line.size();) {
            std::uint32_t cp = utf8::next(line, i);
            const BitmapFont::Glyph* g = font.glyph(cp);
            if (!g) continue;
            pen += static_cast<float>(font.kerning(prev, cp)) * unit;
            prev = cp;
            // Glyphs without area, such as a usual space, only move the pen.
            if (g->width > 0 && g->height > 0) {
                // yOffset runs down from the top of the line, while the rectangle starts at its
                // lower edge. With top 60, yOffset 4, height 10 and unit 1, the quad starts at 46.
                Rect quad(pen + static_cast<float>(g->xOffset) * unit,
                          top - static_cast<float>(g->yOffset + g->height) * unit,
                          static_cast<float>(g->width) * unit, static_cast<float>(g->height) * unit);
                Rect source(static_cast<float>(g->x), static_cast<float>(g->y), static_cast<float>(g->width),
                            static_cast<float>(g->height));
                _quads.push_back(Quad{source, quad, g->page});
            }
            pen += static_cast<float>(g->xAdvance) * unit;
        }
    }
    // Layout is reached from const getters, hence the cast. The call also marks the transform
    // dirty, which is needed because the anchor offset depends on the size.
    const_cast<Label*>(this)->Node::setContentSize(Size(width, height));
}

void Label::visit(Renderer* renderer, const AffineTransform& parentToWorld, bool parentDirty) {
    // A new frame scale (window resized) re-renders system text at the new pixel size.
    if (!_bmFont && _textureScale != Director::getInstance()->getFrameScale()) _layoutDirty = true;
    // Has to precede Node::visit, which computes the transform from the size that a new layout may
    // change.
    layout();
    Node::visit(renderer, parentToWorld, parentDirty);
}

void Label::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    if (_displayedOpacity == 0) return;
    // Tint and opacity are applied at draw time, so fading a label needs no new layout.
    Color4B color(_displayedColor, _displayedOpacity);
    if (_bmFont) {
        for (const Quad& q : _quads) renderer->drawTexture(_bmFont->getPage(q.page), q.source, false, q.quad, nodeToWorld, color);
    } else if (_texture) {
        Rect source(0, 0, static_cast<float>(_texture->getPixelsWide()), static_cast<float>(_texture->getPixelsHigh()));
        renderer->drawTexture(_texture, source, false, Rect(Vec2::ZERO, _contentSize), nodeToWorld, color);
    }
}

}  // namespace eng

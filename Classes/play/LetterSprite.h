// LetterSprite: one letter tile of a play screen, holding the same letter (or
// digraph) in capitals, lower case and cursive as glyph children and showing
// the glyphs of the current letter type. Owns its glyphs, its digraph frame
// and one reference to its LetterBO. Scene graph and platform helpers only.
// Invariant: exactly one letter type's glyphs are visible while the tile is.
#pragma once

#include <vector>

#include "engine/Sprite.h"
#include "engine/Vector.h"
#include "model/LetterBO.h"
#include "model/VoTypes.h"

/// The ink of the letter glyphs; words and counts drawn on pale cards use it too.
inline const eng::Color3B kLetterInk(32, 48, 112);

class LetterSprite : public eng::Sprite {
public:
    static constexpr int kCapitalTag = 17900001;
    static constexpr int kLowerTag = 17900002;
    static constexpr int kCursiveTag = 17900003;
    static constexpr int kFrameTag = 17900004;

    /// A single-letter tile made for scale ratio; null when "transparent2.png" or a glyph frame is missing.
    static LetterSprite* createWithLetter(LetterBO* record, float ratio);
    /// A digraph tile; with a cell sprite its glyphs sit on the cells the sprite spans (scaled by
    /// cellScale), without one it is a keyboard tile in a translucent frame. Missing glyph frames are skipped.
    static LetterSprite* createWithDigraph(LetterBO* record, float ratio, eng::Sprite* cell, float cellScale);
    ~LetterSprite() override;

    /// Records the type and shows only that type's glyphs (digraph keyboard tiles get a new frame).
    void setLetterType(LetterType type);
    LetterType getCurrentLetterType() const { return _currentLetterType; }
    LetterBO* getLetterBO() const { return _letterBO; }
    /// The record's letter, or "" without one.
    std::string getLetter() const;
    float getRatio() const { return _ratio; }
    bool isDigraphTile() const { return _isDigraphTile; }
    bool getDisabledForCurrentWords() const { return _disabledForCurrentWords; }
    void setDisabledForCurrentWords(bool disabled) { _disabledForCurrentWords = disabled; }
    /// The tile's home on the keyboard (board coordinates).
    const eng::Vec2& getLayoutPosition() const { return _layoutPosition; }
    void setLayoutPosition(const eng::Vec2& p) { _layoutPosition = p; }
    /// Shows or hides the digraph frame, if any.
    void showCase(bool show);

    /// The size of the glyphs on show (design units, unscaled).
    const eng::Size& getContentSize() const override;
    /// Where the glyphs on show put ink (pixels of alpha above 40), in the tile's own (child)
    /// coordinates; zero when nothing shows.
    eng::Rect getInkBox() const;
    /// Where a touch picks the tile, in world space (the board starts at origin): its glyphs at
    /// scaleX × scaleY, 6 more to the left and below, 1 more to the right.
    eng::Rect getTouchBox(const eng::Vec2& origin, float scaleX, float scaleY) const;
    /// Made visible: the letter type is applied again; made invisible: every child hides.
    void setVisible(bool visible) override;
    /// Children follow, the digraph frame at half the value.
    void setOpacity(std::uint8_t value) override;

private:
    LetterSprite() = default;
    bool initBase(LetterBO* record, float ratio);
    bool initWithLetter(LetterBO* record, float ratio);
    bool initWithDigraph(LetterBO* record, float ratio, eng::Sprite* cell, float cellScale);
    /// Places one glyph list on y = 0; returns the extent it covers.
    eng::Size positionDigraphLetters(const eng::Vector<eng::Sprite*>& glyphs, float spacing, eng::Sprite* cell);
    void applyDigraphType(LetterType type);

    eng::Size _capitalsSize, _lowerSize, _cursiveSize;
    eng::Vec2 _layoutPosition;
    LetterBO* _letterBO = nullptr;
    float _ratio = 1.f;
    float _cellScale = 1.f;
    bool _disabledForCurrentWords = false;
    bool _isDigraphTile = false;
    bool _hasCell = false;
    eng::Vector<eng::Sprite*> _capitalGlyphs, _lowerGlyphs, _cursiveGlyphs;
    LetterType _currentLetterType = LETTER_CAPITALS;
};

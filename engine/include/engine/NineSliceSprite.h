// NineSliceSprite: a picture cut into 3 × 3 pieces so that it stretches to any
// size with its corners intact.
//
//   create(file) / create(file, capInsets) / createWithSpriteFrame(frame, capInsets)
//       null when the picture is missing (logged)
//   setContentSize (any size down to 1-unit lines), set/getCapInsets,
//   computeSlices (the geometry, for tests and custom drawing)
//
// Cap insets are a rect in design units of the picture: (left, bottom, centre
// width, centre height); a zero rect means one third of each side. Below the caps
// the caps shrink in proportion and the centre vanishes.
#pragma once

#include <array>
#include <string>

#include "engine/Sprite.h"

namespace eng {

class NineSliceSprite : public Sprite {
public:
    struct Slice {
        Rect source;  // texture pixels, origin top-left (within the frame)
        Rect quad;    // node units, origin bottom-left
    };
    /// A nine-slice of a picture with the default caps (one third per side).
    static NineSliceSprite* create(const std::string& filename);
    /// With cap insets (design units; zero rect = default).
    static NineSliceSprite* create(const std::string& filename, const Rect& capInsets);
    static NineSliceSprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);

    void setCapInsets(const Rect& capInsets);
    /// The insets in use (the default resolved).
    Rect getCapInsets() const;
    /// Keeps the picture's size when set (content size stays the frame's size).
    void setSpriteFrame(SpriteFrame* frame) override;

    /// The nine pieces for a picture of `pictureSize` (design units), caps `insets`
    /// (design units), content `target` (design units) and `pxPerUnit` texture pixels per
    /// unit; empty pieces have zero size.
    static std::array<Slice, 9> computeSlices(const Size& pictureSize, const Rect& insets, const Size& target,
                                              float pxPerUnit);
    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

protected:
    NineSliceSprite() = default;

private:
    Rect _capInsets;
};

}  // namespace eng

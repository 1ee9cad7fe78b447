// SpriteFrame: a rectangle of a texture shown by a sprite.
//
//   create(texture, rectPx, rotated, offsetPx, originalSizePx)   from a sheet entry
//   createWithTexture(texture)                                   the whole texture
//   getTexture, getRectInPixels, isRotated, getOffsetInPixels, getOriginalSizeInPixels
//   getRect / getOriginalSize / getOffset   design units (pixels ÷ content scale factor)
//
// The frame retains its texture. A rotated frame is stored turned 90° clockwise
// in the texture (its rect there is height × width).
#pragma once

#include "engine/Ref.h"
#include "engine/Texture2D.h"
#include "engine/Types.h"

namespace eng {

class SpriteFrame : public Ref {
public:
    /// A frame of `rectPx` (pixels, top-left origin, the unrotated size) in a texture;
    /// null when the texture is null.
    static SpriteFrame* create(Texture2D* texture, const Rect& rectPx, bool rotated, const Vec2& offsetPx,
                               const Size& originalSizePx);
    /// A frame covering a whole texture; null when the texture is null.
    static SpriteFrame* createWithTexture(Texture2D* texture);
    ~SpriteFrame() override;

    Texture2D* getTexture() const { return _texture; }
    /// Pixels in the texture, origin top-left; size is the frame's (unrotated) size.
    const Rect& getRectInPixels() const { return _rectPx; }
    bool isRotated() const { return _rotated; }
    /// Centre offset of the trimmed picture in its original box (pixels, y up).
    const Vec2& getOffsetInPixels() const { return _offsetPx; }
    /// The untrimmed size in pixels.
    const Size& getOriginalSizeInPixels() const { return _originalSizePx; }
    /// Design-unit versions (pixels ÷ content scale factor).
    Rect getRect() const;
    Size getOriginalSize() const;
    Vec2 getOffset() const;

private:
    SpriteFrame() = default;
    Texture2D* _texture = nullptr;
    Rect _rectPx;
    bool _rotated = false;
    Vec2 _offsetPx;
    Size _originalSizePx;
};

}  // namespace eng

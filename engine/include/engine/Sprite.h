// Sprite: a node that shows one sprite frame, tinted by its colour and
// opacity, optionally mirrored.
//
//   create(file) / createWithSpriteFrameName(name) / createWithSpriteFrame(frame)
//       null when the picture or frame is missing (logged)
//   createWithTexture(texture)
//   setSpriteFrame(frame | name), getSpriteFrame, getTexture
//   setFlippedX / setFlippedY, setBlendMode
//
// Anchor (0.5, 0.5); content size = the frame's original size in design units.
#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/SpriteFrame.h"

namespace eng {

class Sprite : public Node {
public:
    /// A sprite of a picture file (cached texture); null when missing.
    static Sprite* create(const std::string& filename);
    /// A sprite of a frame from the sprite-frame cache; null when missing.
    static Sprite* createWithSpriteFrameName(const std::string& name);
    /// A sprite of a frame; null when the frame is null.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    /// A sprite of a whole texture; null when the texture is null.
    static Sprite* createWithTexture(Texture2D* texture);
    /// An empty sprite (draws nothing until given a frame).
    static Sprite* create();
    ~Sprite() override;

    bool init() override;
    virtual bool initWithFile(const std::string& filename);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);

    /// Shows another frame; the content size follows it. Null is ignored (logged).
    virtual void setSpriteFrame(SpriteFrame* frame);
    /// Shows a cached frame by name; false (logged) when missing.
    bool setSpriteFrame(const std::string& name);
    SpriteFrame* getSpriteFrame() const { return _frame; }
    Texture2D* getTexture() const { return _frame ? _frame->getTexture() : nullptr; }
    void setFlippedX(bool flipped) { _flipX = flipped; setNeedsRedraw(); }
    void setFlippedY(bool flipped) { _flipY = flipped; setNeedsRedraw(); }
    bool isFlippedX() const { return _flipX; }
    bool isFlippedY() const { return _flipY; }
    void setBlendMode(BlendMode mode) { _blend = mode; setNeedsRedraw(); }
    BlendMode getBlendMode() const { return _blend; }

    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

protected:
    Sprite();
    /// The rectangle (node units) the frame's pixels cover, after trimming offsets.
    Rect frameQuad() const;

    SpriteFrame* _frame = nullptr;
    bool _flipX = false, _flipY = false;
    BlendMode _blend = BlendMode::Alpha;
};

}  // namespace eng

// Layout: a rectangular container widget that can clip its children by scissor
// and fill itself with a solid background colour.
//
//   create, setClippingEnabled / isClippingEnabled, getClippingRect (world)
//   setBackGroundColorType(NONE | SOLID), setBackGroundColor, setBackGroundColorOpacity
//
// Anchor (0, 0); touches off by default. The clip is the node's world bounding
// box intersected with any enclosing clip, and is restored after the children draw.
#pragma once

#include "engine/ui/Widget.h"

namespace eng {
namespace ui {

class Layout : public Widget {
public:
    enum class BackGroundColorType { NONE, SOLID };

    /// An empty layout of size 0 × 0, autoreleased.
    static Layout* create();
    bool init() override;

    /// Children outside the layout's rectangle are cut off (and cannot be touched).
    void setClippingEnabled(bool enabled) { _clipping = enabled; setNeedsRedraw(); }
    bool isClippingEnabled() const override { return _clipping; }

    void setBackGroundColorType(BackGroundColorType type) { _backgroundType = type; setNeedsRedraw(); }
    BackGroundColorType getBackGroundColorType() const { return _backgroundType; }
    void setBackGroundColor(const Color3B& color) { _backgroundColor = color; setNeedsRedraw(); }
    const Color3B& getBackGroundColor() const { return _backgroundColor; }
    /// 0..255, multiplied by the layout's displayed opacity.
    void setBackGroundColorOpacity(std::uint8_t opacity) { _backgroundOpacity = opacity; setNeedsRedraw(); }

    void visit(Renderer* renderer, const AffineTransform& parentToWorld, bool parentDirty) override;
    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

protected:
    Layout() = default;

private:
    bool _clipping = false;
    BackGroundColorType _backgroundType = BackGroundColorType::NONE;
    Color3B _backgroundColor;
    std::uint8_t _backgroundOpacity = 255;
};

}  // namespace ui
}  // namespace eng

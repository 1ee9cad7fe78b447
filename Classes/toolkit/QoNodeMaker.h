// QoNodeMaker: static makers of the small standard pieces views are dressed
// with (title bar, labels, content panel, hairline border, switch check box,
// full-screen background). Stateless; every result is autoreleased.
#pragma once

#include <string>

#include "engine/Types.h"

class QoLayerColor;
namespace eng {
class Label;
class NineSliceSprite;
class Sprite;
namespace ui {
class CheckBox;
}
}

class QoNodeMaker {
public:
    /// Nine-slice of picture at size, tinted the title colour; null when the picture is missing.
    static eng::NineSliceSprite* titleWithImageAndSize(const std::string& picture, const eng::Size& size);
    /// White centred system-font label at the device font size.
    static eng::Label* titleWithString(const std::string& text);
    /// System-font label of text, fontSize and colour (size is not used).
    static eng::Label* labelWithSize(const eng::Size& size, const std::string& text, float fontSize,
                                     const eng::Color3B& color);
    /// Nine-slice panel at size, tinted the content colour, anchored bottom-centre; null when missing.
    static eng::NineSliceSprite* contentWithImageAndSize(const std::string& picture, const eng::Size& size);
    /// A one-unit grey line size.width long, at (0, 0) when atBottom, else at (0, size.height + 0.5).
    static QoLayerColor* tinyBorderWithSize(const eng::Size& size, bool atBottom);
    /// The switch-style check box, tinted the main colour; null when its pictures are missing.
    static eng::ui::CheckBox* createCheckBox();
    /// A sprite of picture covering the visible area; null when missing.
    static eng::Sprite* doBackground(const std::string& picture);
};

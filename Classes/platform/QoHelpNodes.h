// QoHelpNodes: the scene-node conveniences of the platform (fitting, removing
// and making sprites and labels). Static, stateless; in tamsel_platform_scene
// beside QoDeviceDirector, so QoHelp and the layers below the scene graph
// build without it.
#pragma once

#include <string>

#include "engine/Types.h"

namespace eng {
class Label;
class Node;
class Sprite;
}  // namespace eng

class QoHelpNodes {
public:
    /// Scales sprite to cover the visible area and centres it on the area's size; null stays null.
    static eng::Sprite* resizeToFitScreen(eng::Sprite* sprite);
    /// Shrinks node (never enlarges) so its scaled content fits maxSize; returns node.
    static eng::Node* nodeAutoResize(eng::Node* node, const eng::Size& maxSize);
    /// Removes parent's child of tag with its listeners and children; nothing when either is missing.
    static void removeByTag(eng::Node* parent, int tag);
    /// Replaces the child of tag by a hidden sprite of file scaled by basicScaledHeight(false); null when missing.
    static eng::Sprite* removeCreateAddGraphic(eng::Node* parent, const std::string& file, int tag, int z);
    /// A system-font label anchored at its centre, left-aligned (autoreleased).
    static eng::Label* createSysLabel(const std::string& text);
    /// A "main_ui_font.fnt" label, left-aligned, no width limit (autoreleased; null when the font is missing).
    static eng::Label* createBMLabel(const std::string& text);
};

// RobotNodes: how the robot finds nodes and reads where they stand on screen,
// shared by the players of each screen. Reads the scene only.
#pragma once

#include "engine/Node.h"

namespace robot {

/// The first node of tag in root's subtree (depth first, root included), or null.
inline eng::Node* findByTag(eng::Node* root, int tag) {
    if (!root) return nullptr;
    if (root->getTag() == tag) return root;
    for (eng::Node* child : root->getChildren())
        if (eng::Node* found = findByTag(child, tag)) return found;
    return nullptr;
}

/// The centre of node's content in world space (design units).
inline eng::Vec2 centreOnScreen(const eng::Node* node) {
    const eng::Size s = node->getContentSize();
    return node->convertToWorldSpace(eng::Vec2(s.width / 2, s.height / 2));
}

/// The node exists and no action moves it.
inline bool settled(const eng::Node* node) { return node && node->getNumberOfRunningActions() == 0; }

}  // namespace robot

// RobotScene: what the robot reads of the scene and how it reaches the touch
// path, shared by its crossword and alphabet play. Internal to the robot.
#pragma once

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Node.h"

namespace robot_scene {

constexpr float kFps = 60.f;
constexpr int kTouchId = 7;     // the first finger; a second one is kTouchId + 1
constexpr int kDragFrames = 12;

inline eng::Director* director() { return eng::Director::getInstance(); }
inline eng::EventDispatcher* input() { return director()->getEventDispatcher(); }

/// The node of that tag in root's subtree (root included), or null.
inline eng::Node* findByTag(eng::Node* root, int tag) {
    if (!root) return nullptr;
    if (root->getTag() == tag) return root;
    for (eng::Node* child : root->getChildren())
        if (eng::Node* found = findByTag(child, tag)) return found;
    return nullptr;
}

/// Where a node's position lies on screen.
inline eng::Vec2 onScreen(const eng::Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }

inline eng::Vec2 centreOnScreen(const eng::Node* node) {
    const eng::Size s = node->getContentSize();
    return node->convertToWorldSpace(eng::Vec2(s.width / 2, s.height / 2));
}

/// Present and no longer moving.
inline bool settled(const eng::Node* node) { return node && node->getNumberOfRunningActions() == 0; }

}  // namespace robot_scene

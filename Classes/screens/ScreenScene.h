// ScreenScene: how every screen is framed: one engine scene holding one
// in-house layer under a fixed tag, and the slides between play and home.
// Stateless. Invariant: a null layer gives a null scene (the caller logs).
#pragma once

#include <string>

namespace eng {
class Layer;
class Node;
class Scene;
class Sprite;
}

class ScreenScene {
public:
    /// Seconds of the slide between the home screen and a play screen.
    static constexpr float kSlideDuration = 0.6f;

    /// An autoreleased scene holding layer under tag; null (logged) when layer is null.
    static eng::Scene* withLayer(eng::Layer* layer, int tag);
    /// Replaces the running scene, the new one sliding in from the right (true) or the left.
    static void slideTo(eng::Scene* scene, bool fromRight);
    /// Frees unused textures and slides a new home screen in from the left.
    static void goHome();
    /// Adds the full-screen background picture to parent, its bottom-left corner on the
    /// visible origin; null (nothing added) when the picture is missing.
    static eng::Sprite* addBackground(eng::Node* parent, const std::string& picture, int tag, int z);
};

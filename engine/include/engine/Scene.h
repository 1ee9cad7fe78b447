// Scene and Layer: the root of a screen and a window-sized node with a
// key-released hook.
//
//   Scene::create         a design-size root (anchor (0,0))
//   Layer::create         a design-size node; onKeyReleased is called for keys
//                         while the layer is running (it registers its own listener)
//
// Must not depend on SDL.
#pragma once

#include "engine/EventListener.h"
#include "engine/Node.h"

namespace eng {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

protected:
    Scene() = default;
};

class Layer : public Node {
public:
    static Layer* create();
    ~Layer() override;
    bool init() override;
    void onEnter() override;
    /// A key went up while this layer is running (Escape / back arrive as KeyCode::BACK).
    virtual void onKeyReleased(KeyCode key, Event* event);
    /// A key went down while this layer is running.
    virtual void onKeyPressed(KeyCode key, Event* event);

protected:
    Layer() = default;

private:
    EventListenerKeyboard* _keyListener = nullptr;
};

}  // namespace eng

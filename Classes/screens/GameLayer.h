// GameLayer: the layer that hosts one play screen (tag 9002000) in its scene
// (tag 19950003) and forwards the back key to it. Knows the play screens only
// through PlayScreens. Invariant: the back key always leads somewhere: to the
// play screen's own back action, or home when the layer hosts nothing. A
// crossword job still running when it leaves completes into the model.
#pragma once

#include "toolkit/QoGameLayer.h"

namespace eng {
class Node;
class Scene;
}

class GameLayer : public QoGameLayer {
public:
    static constexpr int kViewTag = 9002000;

    /// A new scene holding a new game layer (tag 19950003); autoreleased.
    static eng::Scene* createScene();
    /// A new scene whose game layer hosts view (tag 9002000; null hosts nothing); autoreleased.
    static eng::Scene* createSceneWithView(eng::Node* view);
    /// An autoreleased game layer, or null.
    static GameLayer* create();
    ~GameLayer() override;
    /// Nothing to build: the hosted view draws itself.
    void initLayer() {}
    /// Back: the hosted view's back action, or home when there is no view.
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;
    /// The play screen leaves: a crossword asked for but not yet started is dropped.
    void onExit() override;

protected:
    GameLayer() = default;
};

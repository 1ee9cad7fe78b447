// QoTouchSwallower: the swallowing listeners of modal nodes.
#include "toolkit/QoTouchSwallower.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Node.h"

// Ties input listeners to a node through the dispatcher's scene-graph priority. For touches the
// caller's began decides: a touch it accepts goes no further, one it refuses travels on.
eng::EventListenerTouchOneByOne* swallowTouches(eng::Node* node, std::function<bool(eng::Touch*, eng::Event*)> began) {
    eng::EventListenerTouchOneByOne* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = std::move(began);
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    return listener;
}

eng::EventListenerScroll* swallowScrolls(eng::Node* node) {
    eng::EventListenerScroll* listener = eng::EventListenerScroll::create();
    // Visibility is read at each scroll, so a hidden node lets the wheel through. The lambda holds
    // a plain pointer and must not outlive node.
    listener->onScroll = [node](const eng::Vec2&, const eng::Vec2&, eng::Event*) { return node->isVisible(); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    return listener;
}

// QoTouchSwallower: the swallowing listener of modal nodes.
#include "toolkit/QoTouchSwallower.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"

eng::EventListenerTouchOneByOne* swallowTouches(eng::Node* node, std::function<bool(eng::Touch*, eng::Event*)> began) {
    eng::EventListenerTouchOneByOne* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = std::move(began);
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    return listener;
}

// Scene and Layer: design-size roots. A Layer registers its key listener when it
// enters, so a layer re-added after clean-up still hears keys.
#include "engine/Scene.h"

#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"

namespace eng {

// Builds the two design-size root nodes and connects a layer to the keyboard. Each create
// allocates, runs init and passes the outcome to finishCreate; init copies the Director's window
// size once. A layer's key listener is set up on entering, not in init, and forwards to the
// virtual-style hooks onKeyPressed and onKeyReleased, which do nothing here.
Scene* Scene::create() {
    auto* s = new Scene();
    return finishCreate(s, s->init());
}

bool Scene::init() {
    if (!Node::init()) return false;
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

Layer* Layer::create() {
    auto* l = new Layer();
    return finishCreate(l, l->init());
}

bool Layer::init() {
    if (!Node::init()) return false;
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::onEnter() {
    // A listener that is still registered is reused, so entering again doesn't deliver each key
    // twice.
    if (!_keyListener || !_keyListener->isRegistered()) {
        if (_keyListener) _keyListener->release();
        _keyListener = EventListenerKeyboard::create();
        // This is the layer's own reference, given up when the listener is replaced or the layer
        // is destroyed.
        _keyListener->retain();
        _keyListener->onKeyPressed = [this](KeyCode key, Event* event) { onKeyPressed(key, event); };
        _keyListener->onKeyReleased = [this](KeyCode key, Event* event) { onKeyReleased(key, event); };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(_keyListener, this);
    }
    Node::onEnter();
}

Layer::~Layer() {
    if (_keyListener) _keyListener->release();
}

void Layer::onKeyReleased(KeyCode, Event*) {}
void Layer::onKeyPressed(KeyCode, Event*) {}

}  // namespace eng

// QoLayer: window sizing, clean exit and button placement of the full-screen layers.
#include "toolkit/QoLayer.h"

#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "platform/QoDevice.h"
#include "platform/QoSystemContext.h"

QoLayer* QoLayer::create() {
    auto* layer = new QoLayer();
    return eng::finishCreate(layer, layer->init());
}

void QoLayer::onEnter() {
    eng::Layer::onEnter();
    // The size is read again on each entry, so code that lays out by content size should run after
    // this call.
    setContentSize(QoDevice::shared()->getWinSize());
}

void QoLayer::onExit() {
    eng::Layer::onExit();
    // The layer is left empty but _buttonTags stays, so a layer that enters again needs its
    // children built anew.
    removeAllChildren();
}

// A subclass that lists button tags overrides both hooks; otherwise showAllImmediatly moves each
// listed button it finds to (0, 0).
eng::Vec2 QoLayer::positionToShowButton(int) { return {0, 0}; }
eng::Vec2 QoLayer::positionToHideButton(int) { return {0, 0}; }

void QoLayer::quitApp() {
    if (!QoSystemContext::shared()->canQuit()) {
        eng::log("QoLayer: back on the first screen: the host cannot quit, so the screen stays");
        return;
    }
    eng::Director::getInstance()->end();
}

void QoLayer::showAllImmediatly(bool show) {
    for (int tag : _buttonTags) {
        eng::Node* button = getChildByTag(tag);
        // Tags without a child, as after onExit, are skipped.
        if (!button) continue;
        button->setPosition(show ? positionToShowButton(tag) : positionToHideButton(tag));
        button->setVisible(show);
    }
}

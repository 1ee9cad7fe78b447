// The picture button maker of the screens.
#include "toolkit/QoHelpButtons.h"

#include "platform/QoDevice.h"
#include "platform/QoHelpNodes.h"
#include "toolkit/QoButton.h"

// Lets a screen redraw its button freely: a null parent answers null before anything is touched,
// and the new button takes the tag just freed, already scaled by the device's factor.
QoButton* QoHelpButtons::removeCreateAddButton(eng::Node* parent, const std::string& file, int tag, int z) {
    if (!parent) return nullptr;
    QoHelpNodes::removeByTag(parent, tag);
    QoButton* button = QoButton::createWithImageAlone(file, eng::Size(0, 0));
    if (!button) return nullptr;
    button->setScaleType(QO_BT_ScaleSmaller);
    button->setScale(QoDevice::shared()->smallerBasicButtonScale());
    parent->addChild(button, z, tag);
    return button;
}

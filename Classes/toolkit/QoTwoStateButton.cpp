// QoTwoStateButton: the toggle picture over a picture-alone button.
#include "toolkit/QoTwoStateButton.h"

#include "engine/Create.h"

// Switches pictures by laying an overlay on a button whose background stays the off picture
// throughout.
QoTwoStateButton* QoTwoStateButton::create(const std::string& offPicture, const std::string& onPicture) {
    auto* button = new QoTwoStateButton();
    button->_offPicture = offPicture;
    button->_onPicture = onPicture;
    return eng::finishCreate(button, button->initButton("", offPicture, eng::Size::ZERO, QO_BT_ImageAlone, "",
                                                        whiteColors()));
}

void QoTwoStateButton::setSelected(bool selected) {
    // A new button counts as off without an overlay, so setSelected(false) on it draws nothing.
    if (selected == _twoStateSelected) return;
    _twoStateSelected = selected;
    doImage(selected ? _onPicture : _offPicture);
}

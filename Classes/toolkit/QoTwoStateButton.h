// QoTwoStateButton: a picture-only QoButton that toggles between an "off" and
// an "on" picture shown over its background. Invariant: the overlay is only
// rebuilt when the state actually changes.
#pragma once

#include "toolkit/QoButton.h"

class QoTwoStateButton : public QoButton {
public:
    /// A toggle whose background is the off picture; autoreleased, null when it is missing.
    static QoTwoStateButton* create(const std::string& offPicture, const std::string& onPicture);
    /// Shows the on (true) or off picture as a centred overlay; nothing when unchanged.
    void setSelected(bool selected);
    bool isTwoStateSelected() const { return _twoStateSelected; }

protected:
    QoTwoStateButton() = default;

private:
    bool _twoStateSelected = false;
    std::string _offPicture;
    std::string _onPicture;
};

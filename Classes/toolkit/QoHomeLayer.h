// QoHomeLayer: the base of the home screen's layer; remembers that it has
// entered the stage once.
#pragma once

#include "toolkit/QoLayer.h"

class QoHomeLayer : public QoLayer {
public:
    void onEnter() override;
    bool hasEntered() const { return _entered; }

protected:
    QoHomeLayer() = default;
    bool _entered = false;
};

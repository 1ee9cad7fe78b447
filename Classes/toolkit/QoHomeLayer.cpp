// QoHomeLayer: remembers its first entry.
#include "toolkit/QoHomeLayer.h"

void QoHomeLayer::onEnter() {
    QoLayer::onEnter();
    _entered = true;
}

// QoVec2Ref: a 2D point held as a counted object, for engine maps and node
// payloads. Engine core value types only (no scene graph). Invariant: (0, 0)
// until init.
#pragma once

#include "engine/Ref.h"
#include "engine/Types.h"

class QoVec2Ref : public eng::Ref {
public:
    /// An autoreleased holder of point (design units).
    static QoVec2Ref* create(const eng::Vec2& point);
    /// Keeps point; always true.
    bool init(const eng::Vec2& point);
    const eng::Vec2& getPoint() const { return _point; }

private:
    QoVec2Ref() = default;
    eng::Vec2 _point;
};

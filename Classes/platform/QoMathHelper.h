// QoMathHelper: a lenient integer parser and the angle of a direction. Stateless.
#pragma once

#include <string>

#include "engine/Types.h"

class QoMathHelper {
public:
    /// The integer at the start of text (spaces skipped, optional sign); 0 when there is none.
    static int intFromString(const std::string& text);
    /// Direction from -> to in degrees: 0, 90, 180 or 270 on the axes, else atan(dy/dx) less 180 when dx <= 0.
    static float angleFromVector(const eng::Vec2& from, const eng::Vec2& to);
};

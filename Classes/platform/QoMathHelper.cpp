// Parsing follows a decimal stream read: junk after the number is ignored.
#include "platform/QoMathHelper.h"

#include <cmath>
#include <sstream>

// Converts loose input to numbers without keeping state: text by a stream read, where a number
// beyond int also gives 0, and two points by axis cases, then the arctangent.
int QoMathHelper::intFromString(const std::string& text) {
    std::istringstream in(text);
    int value = 0;
    if (!(in >> value)) return 0;
    return value;
}

float QoMathHelper::angleFromVector(const eng::Vec2& from, const eng::Vec2& to) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    // Testing dx first keeps a near-zero divisor out of dy / dx; two equal points also end here
    // and give 270.
    if (std::fabs(dx) < 0.001f) return dy > 0 ? 90.f : 270.f;
    if (std::fabs(dy) < 0.001f) return dx > 0 ? 0.f : 180.f;
    const float degrees = static_cast<float>(std::atan(dy / dx) * 180.0 / M_PI);
    // atan only covers -90 to 90, so leftward directions are shifted: dx = -1, dy = 1 gives -45 -
    // 180 = -225.
    return dx > 0 ? degrees : degrees - 180.f;
}

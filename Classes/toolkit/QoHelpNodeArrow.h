// QoHelpNodeArrow: a help bubble, a short text on a light rounded panel with a
// dark shadow, optionally joined by a line and an arrow head to the point it
// explains. Starts hidden; showWithDelay brings it in. Invariant: arrow mode
// only when the two points are at least 0.001 apart.
#pragma once

#include <string>

#include "engine/Node.h"

namespace eng {
class Label;
}

class QoHelpNodeArrow : public eng::Node {
public:
    static constexpr int kPanelTag = 11460001;
    static constexpr int kLabelTag = 11460002;
    static constexpr int kLineTag = 11460003;
    static constexpr int kArrowTag = 11460005;
    static constexpr int kShadowTag = 11460006;

    /// Where the arrow point lies relative to the bubble's point.
    enum Side { kNone = 0, kLeft = 1, kRight = 2, kAbove = 3, kBelow = 4 };

    /// A bubble centred on point, without arrow; autoreleased, null on failure.
    static QoHelpNodeArrow* create(const std::string& text, const eng::Vec2& point);
    /// A bubble beside point with a line and arrow head to arrowPoint.
    static QoHelpNodeArrow* createWithArrow(const std::string& text, const eng::Vec2& point,
                                            const eng::Vec2& arrowPoint);
    bool initNode(const std::string& text, const eng::Vec2& point, const eng::Vec2& arrowPoint);
    /// The label's wrapping width (design units).
    void setLabelWidth(float width);
    /// Shifts the bubble so the text starts at the label point.
    void setLeft();
    /// Shifts the bubble so the text ends at the label point.
    void setRight();
    /// Slides the bubble in from above or below after delay seconds.
    void showWithDelay(float delay);

    bool hasArrow() const { return _side != kNone; }
    int getSide() const { return _side; }
    const eng::Vec2& getLabelPoint() const { return _labelPoint; }
    const eng::Vec2& getArrowPoint() const { return _arrowPoint; }

protected:
    QoHelpNodeArrow() = default;

private:
    void shiftPanel(float d);
    eng::Vec2 _arrowPoint;
    eng::Vec2 _labelPoint;
    int _side = kNone;
};

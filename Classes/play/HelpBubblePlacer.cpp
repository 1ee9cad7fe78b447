// HelpBubblePlacer: the search for a free place around the asked one.
#include "play/HelpBubblePlacer.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "toolkit/QoHelpNodeArrow.h"

namespace {
// Steps and reach of the search: fine enough to slip between controls, short enough that
// a bubble stays near what it explains.
constexpr float kStep = 20.f;
constexpr int kSteps = 25;

// Builds a 51 by 51 grid, 2601 shifts reaching 500 units each way, with (0, 0) first after the
// sort. The stable sort keeps equal distances in loop order, so ties always resolve alike: (-20,
// 0), (0, -20), (0, 20), (20, 0).
std::vector<eng::Vec2> shiftsNearestFirst() {
    std::vector<eng::Vec2> shifts;
    for (int x = -kSteps; x <= kSteps; ++x)
        for (int y = -kSteps; y <= kSteps; ++y) shifts.emplace_back(x * kStep, y * kStep);
    std::stable_sort(shifts.begin(), shifts.end(),
                     [](const eng::Vec2& a, const eng::Vec2& b) { return a.length() < b.length(); });
    return shifts;
}

// Probes and final bubbles both come from here, so a measured box has the same text, width and
// side as the bubble shown.
QoHelpNodeArrow* makeBubble(const std::string& text, const eng::Vec2& point, const eng::Vec2& tip, float labelWidth,
                            HelpBubblePlacer::Text side) {
    QoHelpNodeArrow* bubble = QoHelpNodeArrow::createWithArrow(text, point, tip);
    if (!bubble) return nullptr;
    if (labelWidth > 0) bubble->setLabelWidth(labelWidth);
    if (side == HelpBubblePlacer::Text::StartsThere) bubble->setLeft();
    if (side == HelpBubblePlacer::Text::EndsThere) bubble->setRight();
    return bubble;
}

eng::Rect translated(const eng::Rect& r, const eng::Vec2& by) { return {r.origin + by, r.size}; }
}  // namespace

HelpBubblePlacer::HelpBubblePlacer(const eng::Rect& window, std::vector<eng::Rect> keepClear)
    : _window(window), _controls(std::move(keepClear)) {}

eng::Rect HelpBubblePlacer::boxOf(QoHelpNodeArrow* bubble) {
    eng::Node* panel = bubble->getChildByTag(QoHelpNodeArrow::kPanelTag);
    // Without a panel the box is empty, even if there is a shadow.
    if (!panel) return {};
    eng::Rect box = panel->getBoundingBox();
    if (eng::Node* shadow = bubble->getChildByTag(QoHelpNodeArrow::kShadowTag))
        box = box.unionWithRect(shadow->getBoundingBox());
    return box;
}

// Strict comparisons let boxes touch: spans 0 to 10 and 10 to 20 do not overlap.
bool HelpBubblePlacer::overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

void HelpBubblePlacer::occupy(const eng::Rect& box) { _bubbles.push_back(box); }

float HelpBubblePlacer::coverOf(const eng::Rect& box) const {
    // Touching the window's edge is allowed. The -1 cannot be mistaken for a cover, since areas
    // are never negative.
    if (box.getMinX() < _window.getMinX() || box.getMaxX() > _window.getMaxX() || box.getMinY() < _window.getMinY() ||
        box.getMaxY() > _window.getMaxY())
        return -1;
    auto covered = [&](const std::vector<eng::Rect>& rects) {
        float area = 0;
        for (const eng::Rect& r : rects)
            if (overlap(box, r))
                area += (std::min(box.getMaxX(), r.getMaxX()) - std::max(box.getMinX(), r.getMinX())) *
                        (std::min(box.getMaxY(), r.getMaxY()) - std::max(box.getMinY(), r.getMinY()));
        return area;
    };
    // Covering 100 square units of a bubble costs 1000, so hiding 900 of a control is preferred.
    return 10 * covered(_bubbles) + covered(_controls);
}

QoHelpNodeArrow* HelpBubblePlacer::place(const std::string& text, const eng::Vec2& tip, const eng::Vec2& offset,
                                         float labelWidth, Text side) {
    static const std::vector<eng::Vec2> shifts = shiftsNearestFirst();
    // A bubble's box moves with its point as long as the arrow leaves from the same side, so
    // one probe a side measures every place of that side.
    auto sideOf = [&](const eng::Vec2& point) {
        // Any horizontal difference decides the side; above and below apply only when both x are
        // equal. This has to agree with the side the arrow really leaves from, or the probes
        // measure the wrong box.
        if (tip.x != point.x) return tip.x < point.x ? QoHelpNodeArrow::kLeft : QoHelpNodeArrow::kRight;
        return tip.y > point.y ? QoHelpNodeArrow::kAbove : QoHelpNodeArrow::kBelow;
    };
    std::map<int, std::pair<eng::Vec2, eng::Rect>> probes;  // side: the probe's point and box
    eng::Vec2 chosen = tip + offset;
    // Negative means no place inside the window was found yet; if none ever is, chosen stays at
    // the asked place.
    float least = -1;
    for (const eng::Vec2& shift : shifts) {
        const eng::Vec2 point = tip + offset + shift;
        if (point.distance(tip) < 1.f) continue;  // no arrow left to draw
        const int arrowSide = sideOf(point);
        auto probe = probes.find(arrowSide);
        if (probe == probes.end()) {
            // Made only to be measured, at most once per side, instead of once for each shift.
            QoHelpNodeArrow* bubble = makeBubble(text, point, tip, labelWidth, side);
            if (!bubble) return nullptr;
            probe = probes.emplace(arrowSide, std::make_pair(point, boxOf(bubble))).first;
        }
        // If the probe stood at (100, 50) with its box at (60, 30), the point (120, 50) puts the
        // box at (80, 30).
        const float cover = coverOf(translated(probe->second.second, point - probe->second.first));
        // An equal cover does not replace the earlier choice, which is at least as near.
        if (cover < 0 || (least >= 0 && cover >= least)) continue;
        chosen = point;
        least = cover;
        // Nothing can beat zero, and later shifts are no nearer.
        if (cover == 0) break;
    }
    QoHelpNodeArrow* bubble = makeBubble(text, chosen, tip, labelWidth, side);
    if (bubble) occupy(boxOf(bubble));
    return bubble;
}

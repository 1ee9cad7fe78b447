// HelpBubblePlacer: finds room for the help bubbles of a crowded screen. Each
// bubble keeps its arrow's end and goes to the free place nearest the one
// asked for: whole inside the window, clear of the screen's controls and of
// every bubble placed before it. Boxes are in the help layer's space, which is
// the screen's.
#pragma once

#include <string>
#include <vector>

#include "engine/Types.h"

class QoHelpNodeArrow;

class HelpBubblePlacer {
public:
    HelpBubblePlacer(const eng::Rect& window, std::vector<eng::Rect> keepClear);

    /// What a bubble covers where it rests, at its layer's origin (it only slides in from
    /// there): its panel with the shadow.
    static eng::Rect boxOf(QoHelpNodeArrow* bubble);
    /// True when the two boxes share more than an edge.
    static bool overlap(const eng::Rect& a, const eng::Rect& b);

    /// Later bubbles keep off box.
    void occupy(const eng::Rect& box);
    /// A bubble of text whose arrow ends at tip, its text as near tip + offset as room allows
    /// (right: the text ends there); there when no place is free. Null when it cannot be made.
    QoHelpNodeArrow* place(const std::string& text, const eng::Vec2& tip, const eng::Vec2& offset, float labelWidth,
                           bool right);

private:
    bool isFree(const eng::Rect& box) const;

    eng::Rect _window;
    std::vector<eng::Rect> _taken;
};

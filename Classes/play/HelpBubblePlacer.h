// HelpBubblePlacer: finds room for the help bubbles of a crowded screen. Each
// bubble keeps its arrow's end and goes to the free place nearest the one
// asked for: whole inside the window, clear of the screen's controls and of
// every bubble placed before it. Where none is free within reach, it takes the
// place inside the window that covers least, other bubbles counting most.
// Boxes are in the help layer's space, which is the screen's.
#pragma once

#include <string>
#include <vector>

#include "engine/Types.h"

class QoHelpNodeArrow;

class HelpBubblePlacer {
public:
    /// Where the text sits against the point it is placed at.
    enum class Text { Centred, StartsThere, EndsThere };

    HelpBubblePlacer(const eng::Rect& window, std::vector<eng::Rect> keepClear);

    /// What a bubble covers where it rests, at its layer's origin (it only slides in from
    /// there): its panel with the shadow.
    static eng::Rect boxOf(QoHelpNodeArrow* bubble);
    /// True when the two boxes share more than an edge.
    static bool overlap(const eng::Rect& a, const eng::Rect& b);

    /// Later bubbles keep off box.
    void occupy(const eng::Rect& box);
    /// A bubble of text whose arrow ends at tip, its text as near tip + offset as room allows.
    /// A labelWidth of 0 keeps the label's own. Null when it cannot be made.
    QoHelpNodeArrow* place(const std::string& text, const eng::Vec2& tip, const eng::Vec2& offset, float labelWidth,
                           Text side = Text::Centred);

private:
    /// How much box covers (other bubbles weigh more than controls); negative when it leaves the window.
    float coverOf(const eng::Rect& box) const;

    eng::Rect _window;
    std::vector<eng::Rect> _controls, _bubbles;
};

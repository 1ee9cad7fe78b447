// NameFit: user names and report texts cut to fit the screens. Any text a
// child or a hand-made file gave (10 000 letters, emoji, control characters)
// leaves the label no wider than asked and never splits a letter.
#pragma once

#include <string>

#include "toolkit/QoCellLayout.h"

namespace eng {
class Label;
}

class NameFit {
public:
    /// text with every control character (tab, line break, ...) shown as a blank.
    static std::string oneLine(const std::string& text);
    /// oneLine(text) cut to at most letters letters, with "..." when something was cut.
    static std::string cutToLetters(const std::string& text, int letters);
    /// Makes the label's text one line (oneLine) and shortens it, ending with "...", until it is at
    /// most width design units wide and one line high.
    static void fitLabel(eng::Label* label, float width);
    /// Fits the label in width design units on one line: its scale shrinks as far as minScale,
    /// then the text is cut (fitLabel at that scale). The scale stays 1 when the text fits.
    static void shrinkThenCut(eng::Label* label, float width, float minScale);
    /// Dresses cell for row with title cut (fitLabel) to width design units, laid out as the cell lays out its titles.
    static void dressCell(QoCellLayout* cell, unsigned row, const std::string& title, QO_CellLayout_Type kind,
                          float width);
};

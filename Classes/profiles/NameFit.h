// NameFit: user names and report texts cut to fit the screens. Any text a
// child or a hand-made file gave (10 000 letters, emoji, control characters)
// leaves the label no wider than asked and never splits a letter.
#pragma once

#include <string>

namespace eng {
class Label;
}

class NameFit {
public:
    /// text cut to at most letters letters, with "..." when something was cut.
    static std::string cutToLetters(const std::string& text, int letters);
    /// Shortens the label's text (ending it with "...") until its width is at most width design units.
    static void fitLabel(eng::Label* label, float width);
};

// Cutting by letters keeps every code point whole; the width search halves
// the letter count, so a very long name costs a dozen measurements.
#include "profiles/NameFit.h"

#include "engine/Label.h"
#include "platform/QoHelp.h"

namespace {

std::string firstLetters(const std::vector<std::string>& letters, std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n && i < letters.size(); ++i) out += letters[i];
    return out;
}

}  // namespace

std::string NameFit::cutToLetters(const std::string& text, int letters) {
    const std::vector<std::string> all = QoHelp::lettersOfWord(text);
    if (letters < 0 || all.size() <= static_cast<std::size_t>(letters)) return text;
    return firstLetters(all, static_cast<std::size_t>(letters)) + "...";
}

void NameFit::fitLabel(eng::Label* label, float width) {
    if (!label || label->getContentSize().width <= width) return;
    const std::vector<std::string> all = QoHelp::lettersOfWord(label->getString());
    std::size_t low = 0, high = all.size();
    while (low < high) {
        const std::size_t mid = (low + high + 1) / 2;
        label->setString(firstLetters(all, mid) + "...");
        if (label->getContentSize().width <= width) low = mid;
        else high = mid - 1;
    }
    label->setString(firstLetters(all, low) + "...");
}

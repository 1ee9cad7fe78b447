// Cutting by letters keeps every code point whole; the width search halves
// the letter count, so a very long name costs a dozen measurements. A label
// fits when it is narrow enough and still one line high.
#include "profiles/NameFit.h"

#include <algorithm>

#include "engine/Label.h"
#include "platform/QoHelp.h"

namespace {

// Titles longer than this get a smaller font from the cell; a cut title keeps the usual one.
constexpr int kCellLetters = 80;

std::string firstLetters(const std::vector<std::string>& letters, std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n && i < letters.size(); ++i) out += letters[i];
    return out;
}

}  // namespace

std::string NameFit::oneLine(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    return out;
}

std::string NameFit::cutToLetters(const std::string& text, int letters) {
    const std::vector<std::string> all = QoHelp::lettersOfWord(oneLine(text));
    if (letters < 0 || all.size() <= static_cast<std::size_t>(letters)) return oneLine(text);
    return firstLetters(all, static_cast<std::size_t>(letters)) + "...";
}

void NameFit::fitLabel(eng::Label* label, float width) {
    if (!label) return;
    const std::string text = oneLine(label->getString());
    label->setString("W");
    const float lineHeight = label->getContentSize().height;
    auto fits = [&](const std::string& s) {
        label->setString(s);
        return label->getContentSize().width <= width && label->getContentSize().height <= 1.5f * lineHeight;
    };
    if (fits(text)) return;
    const std::vector<std::string> all = QoHelp::lettersOfWord(text);
    std::size_t low = 0, high = all.size();
    while (low < high) {
        const std::size_t mid = (low + high + 1) / 2;
        if (fits(firstLetters(all, mid) + "...")) low = mid;
        else high = mid - 1;
    }
    label->setString(firstLetters(all, low) + "...");
}

void NameFit::shrinkThenCut(eng::Label* label, float width, float minScale) {
    if (!label || width <= 0) return;
    label->setString(oneLine(label->getString()));
    label->setScale(1);
    const float natural = label->getContentSize().width;
    if (natural <= width) return;
    const float scale = std::max(minScale, width / natural);
    label->setScale(scale);
    if (natural * scale > width) fitLabel(label, width / scale);
}

void NameFit::dressCell(QoCellLayout* cell, unsigned row, const std::string& title, QO_CellLayout_Type kind,
                        float width) {
    if (!cell) return;
    cell->updateCell(row, cutToLetters(title, kCellLetters), kind);
    eng::Label* label = cell->getLabel();
    if (!label || !label->getParent()) return;
    const std::string shown = label->getString();
    fitLabel(label, width);
    // Dressed again so the shorter title sits where the cell puts its titles.
    if (label->getString() != shown) cell->updateCell(row, label->getString(), kind);
}

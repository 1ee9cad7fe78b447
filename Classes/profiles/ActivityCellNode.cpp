// ActivityCellNode: the labels of a report row. The word is a child's text:
// it is cut to the room left on its line so nothing runs off the row.
#include "profiles/ActivityCellNode.h"

#include <algorithm>

#include "engine/Create.h"
#include "engine/Label.h"
#include "platform/QoDevice.h"
#include "platform/QoHelp.h"
#include "platform/QoLocalization.h"
#include "platform/QoStr.h"
#include "profiles/ActivityResult.h"
#include "profiles/NameFit.h"
#include "toolkit/QoNodeMaker.h"

namespace {
// Lays out a report row once, when the node is created, by measuring labels and sharing out the
// width. Time and day are placed from the left and fix where the word starts; the facts then take
// their share from the right, and only after that is the word cut to what remains. The order of
// these steps therefore matters. The text builders are static and need no node, and a later change
// to the result does not alter the labels.
const eng::Color3B kDark{23, 66, 94};
const eng::Color3B kLight{34, 100, 141};
}  // namespace

ActivityCellNode* ActivityCellNode::create(ActivityResult* result, const eng::Size& size) {
    auto* node = new ActivityCellNode();
    return eng::finishCreate(node, node->initWithResult(result, size));
}

std::string ActivityCellNode::summaryText(const std::string& summary, bool tablet) {
    // This first cut goes by letter count alone; initWithResult cuts again by measured width. A
    // summary of 90 letters stays whole on a tablet and becomes 80 letters plus "..." on a phone.
    return NameFit::cutToLetters(summary, tablet ? kTabletSummaryLetters : kPhoneSummaryLetters);
}

std::string ActivityCellNode::factsText(const ActivityResult& result, bool compact) {
    const auto& facts = result.getWordFacts();
    if (!facts) return "";
    auto tr = [](const char* key) { return QoLocalization::getString(key, ""); };
    const std::string tries = std::to_string(facts->wrongTries);
    const char* const dot = " \u00B7 ";
    const std::string level = QoStr::replace(tr("Level %s"), "%s", std::to_string(facts->level));
    // Minutes are not carried into hours: 65 seconds give "1:05" and 3700 give "61:40".
    const std::string time = std::to_string(facts->seconds / 60) + ":" + QoHelp::addZeroIfOneDigit(facts->seconds % 60);
    if (compact) return level + dot + QoStr::replace(tr("%s wrong"), "%s", tries) + dot + time;
    // Only exactly one try takes the singular, so zero reads "0 wrong tries". The key is chosen
    // and translated before the number goes in.
    return level + dot + QoStr::replace(tr(facts->wrongTries == 1 ? "%s wrong try" : "%s wrong tries"), "%s", tries) +
           dot + tr(WordFacts::inputName(facts->input)) + dot + time;
}

bool ActivityCellNode::initWithResult(ActivityResult* result, const eng::Size& size) {
    if (!result || !eng::Node::init()) return false;
    _result = result;
    setContentSize(size);
    const QoDevice* device = QoDevice::shared();
    const float font = device->getFontSize();
    const float c = device->getCellPadding(), p = device->getPadding();
    const std::int64_t date = result->getDate();
    // A label that could not be made is returned as null and not added. The four basic labels are
    // required below, while a row can do without its facts.
    auto label = [&](const std::string& text, float fontSize, const eng::Color3B& color, int tag) {
        eng::Label* l = QoNodeMaker::labelWithSize(eng::Size::ZERO, text, fontSize, color);
        if (l) addChild(l, kLabelZ, tag);
        return l;
    };
    eng::Label* time = label(QoHelp::hourAPFromTimeStamp(date), 0.7f * font, kLight, kTimeTag);
    eng::Label* day = label(QoHelp::dateFromTimeStamp(date), 0.7f * font, kLight, kDateTag);
    eng::Label* word = label(result->getName(), 0.8f * device->getCellHeaderFontSize(), kDark, kWordTag);
    eng::Label* summary = label(summaryText(result->getOverview(true), device->isTablet()), 0.8f * font, kDark, kSummaryTag);
    if (!time || !day || !word || !summary) return false;

    const float wTime = time->getContentSize().width, wDate = day->getContentSize().width;
    const float upper = 0.7f * size.height;
    time->setPosition(c + wTime / 2, upper);
    day->setPosition(c + wTime + p / 2 + wDate / 2, upper);
    // With c 10, p 8, a time 40 wide and a date 60 wide, the date ends at 114 and the word starts
    // at 122.
    const float wordStart = c + wTime + p / 2 + p + wDate;
    float wordEnd = size.width - c;
    if (eng::Label* facts = result->getWordFacts() ? label(factsText(*result, false), 0.7f * font, kLight, kFactsTag) : nullptr) {
        // The word is the child's own text: it keeps its width up to half the room; the facts take the
        // rest, in their short form when the long one does not fit.
        const float room = size.width - c - 2 * p - wordStart;
        // With a room of 300 and p 8, a word 100 wide reserves 108 and leaves 192 for the facts; a
        // word 200 wide is held to 150 and leaves 142.
        const float wordRoom = std::min(word->getContentSize().width, room / 2) + p;
        if (facts->getContentSize().width > room - wordRoom) facts->setString(factsText(*result, true));
        NameFit::fitLabel(facts, room - wordRoom);
        const float wFacts = facts->getContentSize().width;
        facts->setPosition(size.width - c - 2 * p - wFacts / 2, upper);
        // Uses the width of the facts as finally shown, so space they did not need goes back to
        // the word.
        wordEnd = size.width - c - 2 * p - wFacts - p;
    }
    NameFit::fitLabel(word, wordEnd - wordStart);
    word->setPosition(wordStart + word->getContentSize().width / 2, upper);
    NameFit::fitLabel(summary, size.width - 2 * c - 2 * p);
    summary->setPosition(size.width - c - summary->getContentSize().width / 2 - 2 * p, 0.25f * size.height);
    return true;
}

// ActivityCellNode: one completed word in a report row: time, date and word
// on the upper line with the word's facts (when kept) at its right end, the
// summary right-aligned below. Shows the result it was
// made for (not owned: the report view keeps its list alive).
#pragma once

#include <string>

#include "engine/Node.h"

class ActivityResult;

class ActivityCellNode : public eng::Node {
public:
    static constexpr int kTimeTag = 1;
    static constexpr int kDateTag = 2;
    static constexpr int kWordTag = 3;
    static constexpr int kSummaryTag = 4;
    static constexpr int kFactsTag = 5;
    static constexpr int kLabelZ = 10;
    static constexpr int kTabletSummaryLetters = 120;
    static constexpr int kPhoneSummaryLetters = 80;

    /// A node of size laying out result; null without a result.
    static ActivityCellNode* create(ActivityResult* result, const eng::Size& size);
    /// The summary as shown: cut to letters letters followed by "..." when longer.
    static std::string summaryText(const std::string& summary, bool tablet);
    /// "Level 2 · 1 wrong try · dragged · 0:14", compact "Level 2 · 1 wrong · 0:14"; "" without facts.
    static std::string factsText(const ActivityResult& result, bool compact);
    ActivityResult* getResult() const { return _result; }

protected:
    ActivityCellNode() = default;

private:
    bool initWithResult(ActivityResult* result, const eng::Size& size);
    ActivityResult* _result = nullptr;
};

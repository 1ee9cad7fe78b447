// ActivityResult: one recorded result of a user (a completed word, or the
// all-time word counter) with its optional sub-results. Counted; engine core and
// platform text helpers only. Invariant: owns its sub-results; parent is a
// non-owning back pointer cleared by the list when it drops the result.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "profiles/QoResult.h"
#include "profiles/WordFacts.h"

class QoProfilesActivities;

class ActivityResult : public eng::Ref {
public:
    /// An autoreleased, empty result (date 0).
    static ActivityResult* create();
    ~ActivityResult() override;

    const std::string& getName() const { return _name; }
    /// Seconds since the Unix epoch.
    int32_t getDate() const { return _date; }
    /// Space-separated flags ("crossword", "solution").
    const std::string& getDetails() const { return _details; }
    void setName(const std::string& name) { _name = name; }
    void setDate(int32_t date) { _date = date; }
    void setDetails(const std::string& details) { _details = details; }

    /// How the word went, when the play screen told (never part of toXML: it has a file of its own).
    const std::optional<WordFacts>& getWordFacts() const { return _facts; }
    void setWordFacts(const WordFacts& facts) { _facts = facts; }

    /// Takes a reference to sub, makes this its parent and appends it.
    void addResult(aResult* sub);
    const std::vector<eng::RefPtr<aResult>>& getSubResults() const { return _subResults; }
    /// The list holding this result (not owned); null when unattached.
    QoProfilesActivities* getParent() const { return _parent; }
    void setParent(QoProfilesActivities* parent) { _parent = parent; }

    /// One localised line: whether the solution was viewed and whether the crossword had several words;
    /// aligned pads the first answer so that columns line up.
    std::string getOverview(bool aligned) const;
    /// The other results of the same list with the same name, in list order, at most max.
    std::vector<ActivityResult*> getHistory(int max) const;
    /// The element and its sub-results for the reports file, after indent.
    std::string toXML(const std::string& indent) const;

private:
    ActivityResult() = default;

    std::string _name;
    int32_t _date = 0;
    std::string _details;
    std::vector<eng::RefPtr<aResult>> _subResults;
    std::optional<WordFacts> _facts;
    QoProfilesActivities* _parent = nullptr;
};

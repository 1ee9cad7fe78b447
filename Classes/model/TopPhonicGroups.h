// TopPhonicGroups: the families under which the sound-focus screen lists the groups.
// Owns two lists of family titles that always hold the same strings.
// Invariant after reorderTopPhonicGroup: the language's families in display order.
#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"

class TopPhonicGroups : public eng::Ref {
public:
    /// A new autoreleased object with empty lists.
    static TopPhonicGroups* create();
    bool initObj();

    /// Appends the family of group label to both lists when it is not there yet.
    void addPhonicGroup(const std::string& label);
    /// The family title of a label in the language's labels; an unknown label is logged and is its own title.
    static std::string fromGroupToTopGroup(const std::string& label);
    /// Both lists become the families in display order: the language's sound families as its labels
    /// file lists them, the built-in cluster families it has clusters for, then the parent's three lists.
    void reorderTopPhonicGroup();
    /// Position of the label's family in the families list; -1 when absent.
    int getIndexForPhonicGroup(const std::string& label) const;
    /// title unchanged.
    static std::string getTitleForTopGroup(const std::string& title) { return title; }
    std::vector<std::string> getAllTopGroups() const { return _families; }
    std::vector<std::string> getAllTopGroupsTitles() const { return _titles; }

private:
    TopPhonicGroups() = default;
    std::vector<std::string> _families;
    std::vector<std::string> _titles;
};

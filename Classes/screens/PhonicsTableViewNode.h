// PhonicsTableViewNode: the built-in groups of the sound-focus panel: one row
// per family, which opens a pane list of that family's groups; a pick goes to
// the selection delegate (not owned). Invariant: a family's names are the
// display names of its groups, in byte order, taken when the list was built.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "toolkit/QoCellLayout.h"
#include "toolkit/QoPaneList.h"
#include "toolkit/QoScrollNode.h"

class PhonicsSelectionProtocol;

class PhonicsTableViewNode : public QoScrollNode, public QoCellProtocol, public QoPaneDelegate {
public:
    /// The families list (autoreleased); null on failure.
    static PhonicsTableViewNode* createView(const eng::Size& size, bool asSubView, QO_Scroll_View_Type type,
                                            const std::string& title, bool parentCheck);
    void setPhonicsSelectionDelegate(PhonicsSelectionProtocol* delegate) { _selectionDelegate = delegate; }

    void rebuildIndex() override;
    void rebuildScrollView() override;
    bool isHeaderAtIndex(unsigned row) override { return row == kHeaderIndex; }
    bool isFooterAtIndex(unsigned row) override { return row == footerIndex(); }
    /// A family row opens the pane list of its groups.
    void tagDidClick(QoCellLayout* cell, unsigned row) override;
    /// Entry index of family listId (its row) was picked; an id or index outside the lists logs.
    void selectorPaneDid(unsigned listId, unsigned index) override;
    void onQoEnter() override;

    const std::vector<std::string>& getFamilyTitles() const { return _familyTitles; }
    /// The sorted display names of family (0-based); empty for another index.
    std::vector<std::string> getFamilyMembers(unsigned family) const;

protected:
    PhonicsTableViewNode() = default;

private:
    static constexpr unsigned kHeaderIndex = 0;
    unsigned footerIndex() const { return static_cast<unsigned>(_familyTitles.size()) + 1; }
    void buildFamilies();

    std::vector<std::string> _familyTitles;
    std::map<unsigned, std::vector<std::string>> _familyMembers;
    PhonicsSelectionProtocol* _selectionDelegate = nullptr;
};

// PhonicsTopViewNode: the sound-focus panel of the home screen: a modal table
// whose title bar switches between the built-in groups ("Word List") and the
// parent's cluster lists ("My Lists"). The choice of list is kept in the model
// so the next opening shows the same one. The top delegate is not owned.
#pragma once

#include "screens/PhonicsSelectionProtocol.h"
#include "toolkit/QoModalNode.h"
#include "toolkit/QoMultiButton.h"

class PhonicsTopViewNode : public QoModalNode, public QoMultiButtonDelegate, public PhonicsSelectionProtocol {
public:
    static constexpr int kSwitchTag = 17810001;
    static constexpr int kSwitchZ = 1;

    /// The panel (autoreleased) showing the list used last; null on failure.
    static PhonicsTopViewNode* create();
    void setPhonicsTopViewDelegate(PhonicsTopSelectionProtocol* delegate) { _topDelegate = delegate; }
    /// Shows the built-in list (true) or the parent's lists (false), remembering which in the model;
    /// the panel's title names the list on show.
    void loadScrollNode(bool builtIn);
    void loadBuiltinTable();
    void loadUserTable();
    /// Segment 0 of the switch loads the built-in list, segment 1 the parent's lists.
    void multiButtonAndDidIndex(QoMultiButton* sender, unsigned index) override;
    void phonicGroupSelected(PhonicGroup* group) override { doPhonicsForPlay(group); }
    /// Hands group to the top delegate; nothing for null or without delegate.
    void doPhonicsForPlay(PhonicGroup* group);
    void resetDraw() override;

protected:
    PhonicsTopViewNode() = default;

private:
    bool initPanel();
    void placeSwitch();
    /// Makes list the only list on show.
    void showList(class QoScrollNode* list);

    PhonicsTopSelectionProtocol* _topDelegate = nullptr;
};

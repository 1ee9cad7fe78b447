// QoUserListNode: the list of the device's users, each with "Edit" and
// "Select" (the current child ticked), and a "+" in the title bar that opens a new-user editor. Reads and
// changes users only through AppMapper. Invariants: "No User" shows only when
// the store has no user, and then has no button; a locked user's editor asks
// the grown-ups' question unless the panel was opened behind it.
#pragma once

#include <string>

#include "toolkit/QoScrollNode.h"

class QoButton;

class QoUserListNode : public QoScrollNode {
public:
    static constexpr int kAddButtonTag = 123;
    static constexpr int kEditTag = 1;
    static constexpr int kSelectTag = 2;
    /// The tick beside the current child's buttons.
    static constexpr int kCurrentMarkTag = 3;
    static constexpr int kButtonZ = 1;
    static constexpr unsigned kNeverShown = 9999;

    /// A list (autoreleased) through the scroll node's initialisation; null on failure.
    static QoUserListNode* createView(const eng::Size& size, bool asSubView, QO_Scroll_View_Type type,
                                      const std::string& title, bool parentCheck);
    bool isTableEmpty() const;
    void rebuildIndex() override;
    void rebuildScrollView() override;
    bool isHeaderAtIndex(unsigned) override { return false; }
    bool isFooterAtIndex(unsigned row) override { return row == _footerRow; }
    /// Pushes an editor for user number index, or a new-user editor when isNew or past the end. A
    /// user whose child lock is ticked is edited (renamed or deleted) only after the grown-ups'
    /// question, unless it was answered to open this panel.
    void editUser(unsigned index, bool isNew);
    /// The grown-ups' question was answered to open the panel this list belongs to.
    void setParentsAnswered(bool answered) { _parentsAnswered = answered; }
    /// Makes user number index current and closes the whole panel.
    void selectUser(unsigned index);

    unsigned getMessageRow() const { return _messageRow; }
    unsigned getFooterRow() const { return _footerRow; }
    /// The "+" of the title bar, or null.
    QoButton* getAddButton();

protected:
    QoUserListNode() = default;

private:
    void addAddButton();
    void addRowButtons(eng::Node* cell, unsigned row);
    /// Puts the current child's tick left of end in cell; answers where the name must end.
    float addCurrentMark(eng::Node* cell, float end);

    unsigned _messageRow = 0;
    unsigned _footerRow = 1;
    bool _parentsAnswered = false;
};

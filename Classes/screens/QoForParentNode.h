// QoForParentNode: the "For Parents" list: a help page (pushed as a sub-list)
// and "Email Us", which opens the e-mail composer to the support address, or,
// without one, tells the address in a toast. Invariant: five fixed rows; only
// the help row and the button react.
#pragma once

#include <string>

#include "toolkit/QoCellLayout.h"
#include "toolkit/QoScrollNode.h"

class QoForParentNode : public QoScrollNode, public QoCellProtocol {
public:
    enum Row : unsigned { kTopRow = 0, kHelpRow = 1, kSuggestionRow = 2, kEmailRow = 3, kClosingRow = 4 };
    static constexpr unsigned kRows = 5;
    static constexpr int kButtonZ = 1;

    static QoForParentNode* createView(const eng::Size& size, bool asSubView, QO_Scroll_View_Type type,
                                       const std::string& title, bool parentCheck);
    bool initView(const eng::Size& size, bool asSubView, QO_Scroll_View_Type type, const std::string& title,
                  bool parentCheck);
    void rebuildIndex() override { _rowCount = kRows; }
    void rebuildScrollView() override;
    float heightForRowAtIndex(unsigned row) override;
    bool isFooterAtIndex(unsigned row) override { return row == kClosingRow; }
    bool isHeaderAtIndex(unsigned row) override { return row == kTopRow || row == kSuggestionRow; }
    /// The help row pushes the help page.
    void tagDidClick(QoCellLayout* cell, unsigned row) override;
    /// "Email Us": the composer to the support address, or a toast naming it.
    void sendEmail();
    void openHelp();

protected:
    QoForParentNode() = default;
};

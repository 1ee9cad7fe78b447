// QoForParentNode: the "For Parents" list: the users and reports (opened by
// whoever made the list, so the home screen's own panel and its lock answer),
// a help page (pushed as a sub-list) and "Email Us", which opens the e-mail
// composer to the build's support address or tells how to reach the makers.
// Invariant: six fixed rows; only the two sub-list rows and the button react.
#pragma once

#include <functional>
#include <string>

#include "toolkit/QoCellLayout.h"
#include "toolkit/QoScrollNode.h"

class QoForParentNode : public QoScrollNode, public QoCellProtocol {
public:
    enum Row : unsigned {
        kTopRow = 0,
        kReportsRow = 1,
        kHelpRow = 2,
        kSuggestionRow = 3,
        kEmailRow = 4,
        kClosingRow = 5
    };
    static constexpr unsigned kRows = 6;
    static constexpr int kButtonZ = 1;

    static QoForParentNode* createView(const eng::Size& size, bool asSubView, QO_Scroll_View_Type type,
                                       const std::string& title, bool parentCheck);
    bool initView(const eng::Size& size, bool asSubView, QO_Scroll_View_Type type, const std::string& title,
                  bool parentCheck);
    /// What the Reports row does (the home screen opens its users and reports panel); without one
    /// the row is not shown as touchable.
    void setReportsOpener(std::function<void()> open);
    void rebuildIndex() override { _rowCount = kRows; }
    void rebuildScrollView() override;
    float heightForRowAtIndex(unsigned row) override;
    bool isFooterAtIndex(unsigned row) override { return row == kClosingRow; }
    bool isHeaderAtIndex(unsigned row) override { return row == kTopRow || row == kSuggestionRow; }
    /// The Reports row opens the reports, the help row pushes the help page.
    void tagDidClick(QoCellLayout* cell, unsigned row) override;
    /// "Email Us" to the build's address: the composer, or a toast naming the address when there is
    /// none; without an address a toast tells how to reach the makers and no composer is called.
    void sendEmail();
    void openHelp();

protected:
    QoForParentNode() = default;

private:
    std::function<void()> _openReports;
};

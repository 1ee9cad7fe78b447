// ProfileScrollMenu: the main list of the parents' "Users & Quiz Reports"
// panel: the current user, changing user, the current user's report, the two
// exports and the child lock of this dialog. Every row it opens is pushed as
// its sub-view and comes back here rebuilt. Invariant: nine fixed rows.
#pragma once

#include <string>

#include "toolkit/QoCellLayout.h"
#include "toolkit/QoScrollNode.h"

namespace eng {
class Ref;
}

class ProfileScrollMenu : public QoScrollNode, public QoCellProtocol {
public:
    enum Row : unsigned {
        kCurrentUserRow = 0,
        kChangeUserRow = 1,
        kReportsHeaderRow = 2,
        kViewReportRow = 3,
        kExportCurrentRow = 4,
        kExportAllRow = 5,
        kSpacerRow = 6,
        kLockRow = 7,
        kFooterRow = 8,
    };
    static constexpr unsigned kRows = 9;
    static constexpr int kCheckBoxZ = 10;

    /// The menu (autoreleased); lock puts it behind the parents' check. Null on failure.
    static ProfileScrollMenu* createView(const eng::Size& size, bool asSubView, QO_Scroll_View_Type type,
                                         const std::string& title, bool lock);
    void onQoEnter() override;
    void rebuildIndex() override { _rowCount = kRows; }
    void rebuildScrollView() override;
    bool isFooterAtIndex(unsigned row) override { return row == kFooterRow; }
    bool isHeaderAtIndex(unsigned row) override;
    void tagDidClick(QoCellLayout* cell, unsigned row) override;
    /// The lock's check box changed: the model stores it at once.
    void checkBoxEvent(eng::Ref* sender);

    void loadChangeUser();
    void loadUserReport();
    void loadExportUserReport();
    void loadExportAllReports();

    /// The text of a row as shown (row 0 filled with the current user's name).
    static std::string rowText(unsigned row);

protected:
    ProfileScrollMenu() = default;

private:
    void push(QoScrollNode* list);
    void loadExport(bool currentUserOnly);
};

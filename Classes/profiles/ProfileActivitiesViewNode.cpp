// ProfileActivitiesViewNode: rows of ActivityCellNode over the list it holds.
#include "profiles/ProfileActivitiesViewNode.h"

#include "engine/Create.h"
#include "engine/Log.h"
#include "platform/QoDevice.h"
#include "platform/QoLocalization.h"
#include "platform/QoStr.h"
#include "profiles/ActivityCellNode.h"
#include "profiles/NameFit.h"
#include "profiles/QoUserEdit.h"

// Shows a list of results as table rows, with a message row in place of results when the list is
// empty. The view takes hold of the list before its base class is initialised, rebuildIndex turns
// the list's size into row numbers, and rebuildScrollView fills the rows by comparing against
// these numbers. The size passed in is ignored in favour of the device's modal table size.
ProfileActivitiesViewNode* ProfileActivitiesViewNode::createWithProfileActivities(const eng::Size&, bool asSubView,
                                                                                  QoProfilesActivities* activities) {
    if (!activities) {
        eng::log("QOERROR::ProfileActivitiesViewNode::createWithProfileActivities no list of results");
        return nullptr;
    }
    auto* view = new ProfileActivitiesViewNode();
    // Held before the first build, which reads it.
    view->_activities = activities;
    // The user name is cut before it goes into the title, so a long name can't push out the word
    // "Report".
    const std::string title = QoStr::replace(QoLocalization::getString("%s Report", "%s Report"), "%s",
                                             NameFit::cutToLetters(activities->getUserName(), QoUserEdit::kTitleLetters));
    return eng::finishCreate(view, view->initAsSubViewAndType(QoDevice::shared()->getModalTableSize(), asSubView,
                                                              QO_Scroll_Main, title, false));
}

void ProfileActivitiesViewNode::rebuildIndex() {
    const auto results = _activities ? static_cast<unsigned>(_activities->getResults().size()) : 0u;
    // An empty list gives message row 0, footer row 1 and two rows in total. Three results give
    // rows 0 to 2, footer row 3 and four rows, with the message row moved out of reach.
    _messageRow = results == 0 ? 0 : kNeverShown;
    _footerRow = results == 0 ? 1 : results;
    _rowCount = _footerRow + 1;
}

void ProfileActivitiesViewNode::rebuildScrollView() {
    QoScrollNode::rebuildScrollView();
    buildRows([this](QoCellLayout* cell, unsigned row) {
        if (row == _footerRow) return cell->updateCell(row, "", QO_Cell_Footer);
        if (row == _messageRow)
            return cell->updateCell(row, QoLocalization::getString("No Report Available", "No Report Available"),
                                    QO_Cell_Plain);
        cell->updateCell(row, "", QO_Cell_Plain);
        // Row numbers serve directly as list indexes, which holds only while the numbers from
        // rebuildIndex match the list. With an empty list, row 0 has already been handled as the
        // message row.
        if (ActivityCellNode* result = ActivityCellNode::create(_activities->getResults()[row].get(), cell->getContentSize()))
            cell->addChild(result, kResultZ, kResultTag);
    });
}

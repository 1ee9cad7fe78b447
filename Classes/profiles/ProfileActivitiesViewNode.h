// ProfileActivitiesViewNode: the current user's report, one row per
// completed word, newest first, or one "No Report Available" row. Keeps its
// list of results alive while it lives.
#pragma once

#include "engine/Ref.h"
#include "profiles/QoProfilesActivities.h"
#include "toolkit/QoCellLayout.h"
#include "toolkit/QoScrollNode.h"

class ProfileActivitiesViewNode : public QoScrollNode, public QoCellProtocol {
public:
    static constexpr int kResultTag = 1;
    static constexpr int kResultZ = 1;
    static constexpr unsigned kNeverShown = 9999;

    /// A report of activities titled "<user> Report" at the modal table size; null without a list.
    static ProfileActivitiesViewNode* createWithProfileActivities(const eng::Size& size, bool asSubView,
                                                                  QoProfilesActivities* activities);
    void rebuildIndex() override;
    void rebuildScrollView() override;
    bool isFooterAtIndex(unsigned row) override { return row == _footerRow; }
    void tagDidClick(QoCellLayout*, unsigned) override {}
    bool isTableEmpty() const { return !_activities || _activities->getResults().empty(); }
    unsigned getMessageRow() const { return _messageRow; }
    unsigned getFooterRow() const { return _footerRow; }

protected:
    ProfileActivitiesViewNode() = default;

private:
    eng::RefPtr<QoProfilesActivities> _activities;
    unsigned _messageRow = 0;
    unsigned _footerRow = 1;
};

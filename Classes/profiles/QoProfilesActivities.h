// QoProfilesActivities: the results of one user for one activity, newest first
// and at most kMaxResults. Counted; engine core only. Invariant: owns its
// results and is their parent; store is a non-owning back pointer.
#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "profiles/ActivityResult.h"

class QoProfilesReports;

class QoProfilesActivities : public eng::Ref {
public:
    static constexpr size_t kMaxResults = 1000;

    /// An autoreleased, empty list of the activity name owned by the user with id text userId.
    static QoProfilesActivities* create(const std::string& userId, const std::string& name);
    ~QoProfilesActivities() override;

    const std::string& getUserId() const { return _userId; }
    const std::string& getName() const { return _name; }
    /// Where a result goes among results of the same date: first (the newest addition leads),
    /// or last (a file read in order keeps its order).
    enum class Tie { BeforeEqualDates, AfterEqualDates };
    /// Takes a reference to result, puts it in date order (newest first) and drops the oldest beyond the cap.
    void addActivityResult(ActivityResult* result, Tie tie = Tie::BeforeEqualDates);
    /// Re-sorts newest first (equal dates keep their order).
    void sortByDate();
    /// Drops every result.
    void removeAllResults();
    const std::vector<eng::RefPtr<ActivityResult>>& getResults() const { return _results; }
    /// The results named exactly name, in list order, at most max.
    std::vector<ActivityResult*> getAllActivityResultNamed(const std::string& name, int max) const;
    /// The owner's name through the store; "undefined" when unknown or unattached.
    std::string getUserName() const;
    /// Attaches the store used for the user name (not owned).
    void setProfilesAndReports(QoProfilesReports* store) { _store = store; }
    QoProfilesReports* getProfilesAndReports() const { return _store; }
    /// The element and its results for the reports file, after indent.
    std::string toXML(const std::string& indent) const;

private:
    QoProfilesActivities() = default;
    void detach(ActivityResult* result) const;

    std::string _userId;
    std::string _name;
    std::vector<eng::RefPtr<ActivityResult>> _results;
    QoProfilesReports* _store = nullptr;
};

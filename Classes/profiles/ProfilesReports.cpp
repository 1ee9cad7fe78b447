// ProfilesReports: the game's store with its save entry point and word counter.
#include "profiles/ProfilesReports.h"

#include <climits>

#include "engine/Create.h"
#include "engine/Value.h"

// Keeps the all-time word count as the details text of the first result in an activity list of its
// own, so it is loaded and saved along with the current user's other results. Setting the count or
// recording a word changes memory first and then asks for one write of the report file.
ProfilesReports* ProfilesReports::create(QoProfilesReportsDelegate* delegate) {
    auto* store = new ProfilesReports();
    return eng::finishCreate(store, store->init(delegate));
}

void ProfilesReports::saveToDisk() {
    saveCurrentUserActivitiesToDisk();
}

int ProfilesReports::getAllTimeWordCompletedForCurrentUser() {
    const auto& results = getActivities(kWordCounterActivity)->getResults();
    return results.empty() ? 0 : eng::Value(results.front()->getDetails()).asInt();
}

void ProfilesReports::storeWordCount(int count) {
    QoProfilesActivities* list = getActivities(kWordCounterActivity);
    if (list->getResults().empty()) {
        ActivityResult* result = ActivityResult::create();
        result->setName(kWordCounterActivity);
        list->addActivityResult(result);
    }
    list->getResults().front()->setDetails(std::to_string(count));
}

void ProfilesReports::setAllTimeWordCompletedForCurrentUser(int count) {
    storeWordCount(count);
    saveToDisk();
}

void ProfilesReports::recordCompletedWord(ActivityResult* result) {
    const int count = getAllTimeWordCompletedForCurrentUser();
    // The count stops at INT_MAX, since adding one there would overflow; the result is still
    // recorded.
    storeWordCount(count < INT_MAX ? count + 1 : count);
    if (result) getActivities("SpellingWords")->addActivityResult(result);
    saveToDisk();
}

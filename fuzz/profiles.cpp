// The users and reports files (NUL between them): whatever loads is saved, and a
// second load and save gives the same files and the same users, current user and results.
#include "FuzzSupport.h"
#include "profiles/ProfilesReports.h"

namespace {
// Everything the store keeps, as one text.
std::string contents(ProfilesReports& store) {
    std::string out = "current=" + store.getCurrentUser() + "\n";
    for (const std::string& name : store.getUsers()) out += "user=" + name + "|" + store.getUserId(name) + "\n";
    for (const auto& [id, lists] : store.getActivitiesMap()) {
        for (const auto& list : lists) {
            out += "list=" + id + "|" + list->getUserId() + "|" + list->getName() + "\n";
            for (const auto& r : list->getResults()) {
                out += "result=" + r->getName() + "|" + std::to_string(r->getDate()) + "|" + r->getDetails() + "\n";
                for (const auto& sub : r->getSubResults())
                    out += "sub=" + sub->getName() + "|" + sub->getResult() + "|" + sub->getDetails() + "\n";
            }
        }
    }
    return out;
}

// Boots a store from the files, saves both files; the store's contents and the files written.
std::string bootAndSave(std::string& users, std::string& reports) {
    eng::RefPtr<ProfilesReports> store(ProfilesReports::create(nullptr));
    store->loadUsers();
    store->loadActivitiesForCurrentUser();
    store->saveUsersToDisk();
    store->saveToDisk();
    store->waitForWrites();
    eng::FileUtils& files = eng::FileUtils::getInstance();
    users = files.getStringFromFile(eng::FileUtils::getInstance().getWritablePath() + "users.xml");
    reports = files.getStringFromFile(eng::FileUtils::getInstance().getWritablePath() + "reports" +
                                      std::to_string(store->getCurrentUserId()) + ".xml");
    return contents(*store);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& dir = fuzz::scratch();
    eng::FileUtils& files = eng::FileUtils::getInstance();
    files.removeDirectory(dir);
    files.createDirectory(dir);
    const auto part = fuzz::parts(data, size, 2);
    files.writeStringToFile(part[0], dir + "users.xml");
    files.writeStringToFile(part[1], dir + "reports0.xml");
    std::string users[2], reports[2], kept[2];
    for (int round = 0; round < 2; ++round) kept[round] = bootAndSave(users[round], reports[round]);
    fuzz::require(kept[1] == kept[0], "a second load keeps what the first kept");
    fuzz::require(users[1] == users[0], "the users file is the same after a second save");
    fuzz::require(reports[1] == reports[0], "the reports file is the same after a second save");
    eng::AutoreleasePool::main().drain();
    return 0;
}

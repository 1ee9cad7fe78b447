// A full disk while children play: the parent is told once a session on
// screen, play goes on, and the next save that works writes everything the
// disk refused (the engine's write fault stands in for the full disk: tests run
// as root, so a read-only folder would not stop them).
#include <cerrno>
#include <fstream>

#include "HomeFixture.h"
#include "engine/FileUtils.h"
#include "profiles/ActivityResult.h"
#include "profiles/ProfilesReports.h"
#include "profiles/QoProfilesActivities.h"
#include "toolkit/QoMessageToast.h"

namespace screens_test {
namespace {

class SaveTroubleTest : public HomeFixture {
protected:
    void TearDown() override {
        eng::FileUtils::setWriteFault(0);
        HomeFixture::TearDown();
    }
    static QoMessageToast* toast() {
        for (eng::Node* child : director()->getRunningScene()->getChildren())
            if (auto* found = dynamic_cast<QoMessageToast*>(child)) return found;
        return nullptr;
    }
    /// A finished word for the current user, saved as the game saves it; then the writer is waited for.
    static void finishWord(const std::string& word) {
        ProfilesReports* store = VoModel::shared()->getProfiles();
        ActivityResult* result = ActivityResult::create();
        result->setName(word);
        result->setDate(1700000000);
        store->getActivities("SpellingWords")->addActivityResult(result);
        store->saveToDisk();
        ProfilesReports::waitForWrites();
        advance(0.2f);  // the writer's news reaches the screen on the main thread
    }
    std::string slurp(const std::string& name) const {
        std::ifstream in(userFile(name));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(SaveTroubleTest, AFullDiskIsToldOnceAndTheNextGoodSaveWritesEverything) {
    showHome();
    ProfilesReports* store = VoModel::shared()->getProfiles();
    eng::FileUtils::setWriteFault(ENOSPC);
    const int id = store->addUserAndIsCurrentUser("Ann", true);
    ASSERT_GT(id, 0);
    finishWord("cat");
    ASSERT_NE(toast(), nullptr) << "the parent was not told";
    EXPECT_EQ(toast()->getCurrentTitle(), "Progress not saved");
    tap(toast());
    advance(0.5f);
    ASSERT_EQ(toast(), nullptr);
    EXPECT_EQ(store->getCurrentUser(), "Ann");  // play goes on with her

    finishWord("pill");
    EXPECT_EQ(toast(), nullptr) << "told twice in one session";
    EXPECT_EQ(slurp("users.xml").find("Ann"), std::string::npos);

    eng::FileUtils::setWriteFault(0);
    finishWord("can");
    EXPECT_NE(slurp("users.xml").find("name=\"Ann\""), std::string::npos);
    const std::string reports = slurp("reports" + std::to_string(id) + ".xml");
    for (const char* word : {"cat", "pill", "can"}) EXPECT_NE(reports.find(word), std::string::npos) << word;
}

}  // namespace
}  // namespace screens_test

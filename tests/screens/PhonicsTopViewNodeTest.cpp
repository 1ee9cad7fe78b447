// The sound-focus panel: the home button opens it (over the home screen, on
// the list used last), the switch changes lists, a family opens its groups,
// a pick starts that group's game; picks outside the lists do nothing.
#include <algorithm>

#include "LogCapture.h"
#include "SoundFocusFixture.h"
#include "engine/Label.h"
#include "screens/ClusterList.h"
#include "screens/GameLayer.h"
#include "screens/PhonicsTableViewNode.h"
#include "toolkit/QoPaneList.h"

namespace screens_test {
namespace {

// Drives the sound-focus panel by touch on a headless home screen and checks both what the lists
// show and what a pick does to the model. Each test that opens the panel first sets the model's
// flag for the list used last, because that flag decides which list comes up. A tap then changes
// the view on show, so shown<T>() is asked again before the new rows are read. The last test
// builds the families list by itself with a recording delegate, so picks can be checked without
// starting a game.
class PhonicsTopViewNodeTest : public SoundFocusFixture {};

TEST_F(PhonicsTopViewNodeTest, AFamilyOpensItsGroupsAndAPickStartsThatGroupsGame) {
    VoModel* model = VoModel::shared();
    model->setIsMyPhonicsListsSelected(false);
    showHome();
    ASSERT_NE(openPanel(), nullptr);
    EXPECT_EQ(panel()->getLocalZOrder(), HomeLayer::kPhonicsPanelZ);
    auto* families = shown<PhonicsTableViewNode>();
    ASSERT_NE(families, nullptr);
    const auto titles = model->getTopPhonicGroups()->getAllTopGroupsTitles();
    EXPECT_EQ(families->getFamilyTitles(), titles);
    // Families take rows 1 to titles.size(), with one more row before them and one after. Family 3
    // is therefore tapped at row 4, which is why family + 1 is used below.
    EXPECT_EQ(families->getRowCount(), titles.size() + 2);

    const int family = model->getTopPhonicGroups()->getIndexForPhonicGroup("ʃ");
    // A sound without a family gives a negative index. Without this stop, -1 would tap row 0 and
    // become a huge unsigned number in getFamilyMembers.
    ASSERT_GE(family, 0);
    EXPECT_EQ(row(families, family + 1)->getTitle(), "Consonant teams: sh, th, ch, ng, ck, wh");
    tapRow(families, family + 1);
    auto* groups = shown<QoPaneList>();
    ASSERT_NE(groups, nullptr);
    const std::vector<std::string> names = families->getFamilyMembers(static_cast<unsigned>(family));
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    ASSERT_EQ(groups->getRowCount(), names.size());
    // rfind with position 0 is a prefix test. The prefix ends at the bracket, so the number of
    // words inside it may change without breaking the test.
    const auto sh = std::find_if(names.begin(), names.end(),
                                 [](const std::string& n) { return n.rfind("sh: the sound in ship or tissue (", 0) == 0; });
    ASSERT_NE(sh, names.end());

    // Cleared first, so that the true found after the pick can only have been set on the way into
    // the game.
    model->setUsePhonicGroup(false);
    // The groups list has no leading row, unlike the families, so a member's position in names is
    // its row.
    tapRow(groups, static_cast<int>(sh - names.begin()));
    advance(0.8f);
    ASSERT_NE(onStage<GameLayer>(GameLayer::kLayerTag), nullptr);
    EXPECT_TRUE(model->getUsePhonicGroup());
    EXPECT_EQ(model->getCurrentPhonicGroup()->getPhonic(), "ʃ");
}

// What parents read: every family and every list of the word lists, opened by touch, in words
// and letters, without a key's "::", a phonetic symbol, or two lists that read alike.
TEST_F(PhonicsTopViewNodeTest, ParentsReadEveryListAsWordsWithoutKeysOrSymbols) {
    VoModel* model = VoModel::shared();
    model->setIsMyPhonicsListsSelected(false);
    showHome();
    ASSERT_NE(openPanel(), nullptr);
    auto* families = shown<PhonicsTableViewNode>();
    ASSERT_NE(families, nullptr);
    // Looks at bytes, not characters: in UTF-8 "ʃ" is 0xCA 0x83, and both bytes fail the limit of
    // 0x80. The cast is needed where char is signed, as 0xCA would be negative there and pass.
    auto plain = [](const std::string& text) {
        // " - as in" is how a key reads: a list without its parents' text shows it
        return text.find("::") == std::string::npos && text.find('/') == std::string::npos &&
               text.find(" - ") == std::string::npos &&
               std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    };
    // Kept across all families, so two lists that read alike are caught even when they stand in
    // different families.
    std::vector<std::string> seen;
    const auto titles = families->getFamilyTitles();
    for (std::size_t f = 0; f < titles.size(); ++f) {
        const std::string family = row(families, static_cast<int>(f) + 1)->getTitle();
        EXPECT_TRUE(plain(family)) << family;
        EXPECT_EQ(family.find("Diphtong"), std::string::npos) << family;
        if (families->getFamilyMembers(static_cast<unsigned>(f)).empty()) continue;
        tapRow(families, static_cast<int>(f) + 1);
        auto* groups = shown<QoPaneList>();
        ASSERT_NE(groups, nullptr) << family;
        for (unsigned r = 0; r < groups->getRowCount(); ++r) {
            const std::string name = row(groups, static_cast<int>(r))->getTitle();
            EXPECT_TRUE(plain(name)) << name;
            // Drops the count, since two lists that differ only in their number of words still
            // read alike: "sh: the sound in ship or tissue (12)" is kept without " (12)". The
            // search runs from the end, so an earlier bracket in the name stays.
            const std::string withoutCount = name.substr(0, name.rfind(" ("));
            EXPECT_EQ(std::count(seen.begin(), seen.end(), withoutCount), 0) << name;
            seen.push_back(withoutCount);
        }
        // Goes back one level through the list's own title button; the assertion after it proves
        // that the panel is still open and on the families.
        tap(groups->getTitleSprite(false)->getChildByTag(QoNode::kBackTag));
        advance(0.5f);
        families = shown<PhonicsTableViewNode>();
        ASSERT_NE(families, nullptr);
    }
    // Guards against a loop that passes because it found hardly any lists to read.
    EXPECT_GT(seen.size(), 40u);
}

// The panel's title names the list on show, across the switch, a new opening and a redraw.
TEST_F(PhonicsTopViewNodeTest, TheSwitchChangesListsAndTheNextOpeningShowsTheOneUsedLast) {
    VoModel* model = VoModel::shared();
    model->setIsMyPhonicsListsSelected(false);
    // Looks the label up at each call, because the panel is closed and opened again during the
    // test. A missing label gives a text that fails the comparison instead of a null access.
    auto title = [] {
        auto* label = dynamic_cast<eng::Label*>(panel()->getTitleSprite(false)->getChildByTag(QoNode::kTitleLabelTag));
        return label ? label->getString() : std::string("(no title)");
    };
    showHome();
    openPanel();
    EXPECT_EQ(title(), "Word List");
    tapSwitch(1);
    EXPECT_NE(shown<ClusterList>(), nullptr);
    EXPECT_TRUE(model->isMyPhonicsListsSelected());
    EXPECT_EQ(title(), "My Lists");
    // Redrawn while the second list is on show, since a title that fell back to "Word List" would
    // go unnoticed on the first.
    panel()->resetDraw();
    EXPECT_EQ(title(), "My Lists");
    backKey();
    advance(0.5f);
    EXPECT_EQ(panel(), nullptr);
    openPanel();
    EXPECT_NE(shown<ClusterList>(), nullptr);  // "My Lists" again, though no segment is marked
    EXPECT_EQ(title(), "My Lists");
    tapSwitch(0);
    EXPECT_NE(shown<PhonicsTableViewNode>(), nullptr);
    EXPECT_FALSE(model->isMyPhonicsListsSelected());
    EXPECT_EQ(title(), "Word List");
}

// Keeps the picks in order as plain pointers and frees nothing. The count tells a refused pick
// from one that was passed on.
struct Picks : PhonicsSelectionProtocol {
    std::vector<PhonicGroup*> picked;
    void phonicGroupSelected(PhonicGroup* group) override { picked.push_back(group); }
};

TEST_F(PhonicsTopViewNodeTest, FamiliesHoldEveryGroupWithAFamilyOnceAndBadPicksOnlyLog) {
    VoModel* model = VoModel::shared();
    showHome();
    auto* list = PhonicsTableViewNode::createView({600, 400}, false, QO_Scroll_Sub, "Choose Word List", false);
    ASSERT_NE(list, nullptr);
    Picks picks;
    list->setPhonicsSelectionDelegate(&picks);

    // Two separate counts of the same groups: one adds up the members of every family in the list,
    // the other asks the model which sounds have a family. A group left out or listed twice sets
    // them apart.
    std::size_t listed = 0, withFamily = 0;
    for (unsigned f = 0; f < list->getFamilyTitles().size(); ++f) listed += list->getFamilyMembers(f).size();
    for (const auto& group : model->getPhonicsGroups())
        withFamily += model->getTopPhonicGroups()->getIndexForPhonicGroup(group->getPhonic()) >= 0 ? 1 : 0;
    EXPECT_EQ(listed, withFamily);  // a group without a family would be in no list

    const unsigned count = static_cast<unsigned>(list->getFamilyTitles().size());
    // List ids start at 1 for family 0. With 12 families, 0 and 13 lie just outside either end,
    // and the third pair has a good id but an index beyond its members.
    const std::pair<unsigned, unsigned> bad[] = {{0, 0}, {count + 1, 0}, {1, 100000}};
    for (const auto& [listId, index] : bad) {
        // A new capture for each pair, so a message from an earlier bad pick cannot satisfy this
        // one.
        LogCapture log;
        list->selectorPaneDid(listId, index);
        EXPECT_TRUE(log.has("selectorPaneDid")) << listId << " " << index;
    }
    EXPECT_TRUE(picks.picked.empty());
    // The smallest good pick shows that the delegate is connected, which gives the empty result
    // above its meaning.
    list->selectorPaneDid(1, 0);
    ASSERT_EQ(picks.picked.size(), 1u);
    EXPECT_EQ(picks.picked[0]->getDisplayName(), list->getFamilyMembers(0)[0]);
}

}  // namespace
}  // namespace screens_test

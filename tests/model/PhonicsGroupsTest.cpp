// Phonics groups and letter clusters: sound groups, built-in and parent's clusters,
// families, descriptions and the rebuild on the R-controlled switch.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "LogCapture.h"
#include "ModelFixture.h"
#include "engine/FileUtils.h"
#include "model/PhonicLabels.h"
#include "model/VoModel.h"

namespace {

using model_testing::entry;
using model_testing::plainPhonetic;
using model_testing::wordList;
using Strings = std::vector<std::string>;

// Leaves the theme out and gives each letter itself as its label, so the sound groups come from
// the groups text alone and not from the phonetics.
std::string grouped(const std::string& word, const std::string& colour, const std::string& groups,
                    const std::string& extra = "") {
    return entry(word, colour, plainPhonetic(word), "", groups, extra);
}

// The words are chosen for their edge cases: "rain" has a blank before its "k", "hand" has no
// sound groups and can be found only by its letters, and "car" carries a second groups text for
// the R-controlled setting.
std::string groupedList() {
    return wordList(grouped("ship", "green", "ʃ,k") + grouped("shop", "pink", "ʃ") + grouped("rain", "pink", "eɪ, k") +
                    grouped("street", "blue", "AAAA") + grouped("hand", "pink", "") +
                    grouped("car", "pink", "k,ɑɑ", "groups-rcontrolled=\"k,ar\""));
}

// The pointer is borrowed from the model's list. A rebuild replaces the groups, so look the group
// up again afterwards or hold a RefPtr to it.
const PhonicGroup* findGroup(const std::string& label) {
    for (const auto& g : VoModel::shared()->getPhonicsGroups())
        if (g->getPhonic() == label) return g.get();
    return nullptr;
}

// Dereferences the group without a check, so a test should assert that findGroup() found it first.
// The order is the group's own, which lets tests check the sorting too.
Strings wordsOf(const PhonicGroup* group) {
    Strings out;
    for (const auto& w : group->getWords()) out.push_back(w->getWord());
    return out;
}

// Booting is left to each test, because the parent's clusters file has to be in the user folder
// before the model starts.
class PhonicsGroupsTest : public ::testing::Test {
protected:
    void bootWithClusters(const std::string& clusters) {
        eng::FileUtils::getInstance().writeStringToFile(clusters, fixture.userFile("clusters-user.txt"));
        fixture.boot();
    }
    model_testing::ModelFixture fixture{groupedList()};
};

TEST_F(PhonicsGroupsTest, SoundGroupsFollowTheGroupStrings) {
    LogCapture log;
    fixture.boot();
    const PhonicGroup* sh = findGroup("ʃ");
    ASSERT_NE(sh, nullptr);
    EXPECT_EQ(wordsOf(sh), Strings({"shop", "ship"}));  // pink before green
    // The number in brackets is the count of words in the group, here "shop" and "ship".
    EXPECT_EQ(sh->getDisplayName(), "sh sound - as in ship or tissue (2)");
    ASSERT_NE(findGroup("k"), nullptr);
    // "rain" is absent because its label is " k", blank included. "car" is pink and so comes
    // before the green "ship", although the list has it later.
    EXPECT_EQ(wordsOf(findGroup("k")), Strings({"car", "ship"}));
    ASSERT_NE(findGroup(" k"), nullptr);  // a leading blank makes a group of its own
    TopPhonicGroups* families = VoModel::shared()->getTopPhonicGroups();
    EXPECT_EQ(families->getIndexForPhonicGroup("ʃ"), 4);
    EXPECT_EQ(families->getAllTopGroups()[4], "Consonant::Digraphs Sounds");
    EXPECT_EQ(families->getIndexForPhonicGroup(" k"), -1);
    // One of the two blanks before the k belongs to the label itself.
    EXPECT_TRUE(log.has("Error::fromGroupToTopGroup:  k NOT FOUND"));
    // "AAAA" does have a family name, "All::sounds", but that family is not among the eleven on
    // show, so it has no index.
    EXPECT_EQ(families->getIndexForPhonicGroup("AAAA"), -1);
    EXPECT_EQ(families->getAllTopGroups().size(), 11u);
    EXPECT_EQ(families->getAllTopGroupsTitles(), families->getAllTopGroups());
}

TEST_F(PhonicsGroupsTest, BuiltInClustersMatchTheWrittenWord) {
    fixture.boot();
    ASSERT_NE(findGroup("VOWEL_CLUSTERS_ai"), nullptr);
    EXPECT_EQ(wordsOf(findGroup("VOWEL_CLUSTERS_ai")), Strings({"rain"}));
    // No word in the list contains "ia", and a cluster without words gets no group.
    EXPECT_EQ(findGroup("VOWEL_CLUSTERS_ia"), nullptr);
    ASSERT_NE(findGroup("CONSONANT_CLUSTERS_st"), nullptr);
    // "street" counts for both "st" and "str": a longer cluster does not take the word away from
    // the shorter one.
    ASSERT_NE(findGroup("CONSONANT_CLUSTERS_str"), nullptr);
    EXPECT_EQ(PhonicGroup::getUSPhonicDescription("CONSONANT_CLUSTERS_str"), "str");
    EXPECT_EQ(VoModel::shared()->getTopPhonicGroups()->getIndexForPhonicGroup("VOWEL_CLUSTERS_ai"), 6);
    // Sound groups come before every cluster group.
    const auto groups = VoModel::shared()->getPhonicsGroups();
    EXPECT_EQ(groups.front()->getPhonic(), "ʃ");
    // Finding the prefix at position 0 means that the label starts with it.
    EXPECT_EQ(groups.back()->getPhonic().rfind("CONSONANT_CLUSTERS_", 0), 0u);
}

TEST_F(PhonicsGroupsTest, ParentsListsMakeGroupsForMatchingClustersOnly) {
    LogCapture log;
    // The keys are matched exactly, and the one for endings is spelled with a small k. The line
    // with a capital K is therefore an unknown list. A key with nothing after it adds no clusters,
    // and the later line with the same key still counts.
    bootWithClusters("MyListEndingWithkey::nd;ng;\nMyListEndingWithKey::op;\nMyListStartingWithKey::\n"
                     "MyListContainingKey::ee;ar;\nMyListStartingWithKey::sh;ca;::zz;\nno list here\n");
    VoModel* model = VoModel::shared();
    EXPECT_EQ(model->getWordClustersList("END_CLUSTERS_"), Strings({"nd", "ng"}));
    // The file says "sh;ca;", so the list comes back sorted. The "zz" after the second double
    // colon is not taken in.
    EXPECT_EQ(model->getWordClustersList("START_CLUSTERS_"), Strings({"ca", "sh"}));
    EXPECT_EQ(model->getWordClustersList("OTHER_"), Strings());
    EXPECT_TRUE(log.has("Error ----!!!!!!!--> list not found for p_key  MyListEndingWithKey"));
    ASSERT_NE(findGroup("END_CLUSTERS_nd"), nullptr);
    EXPECT_EQ(PhonicGroup::getUSPhonicDescription("END_CLUSTERS_nd"), "-nd");
    // "ng" is in the parent's list, as the check above shows, but no word ends with it, so there
    // is no group.
    EXPECT_EQ(findGroup("END_CLUSTERS_ng"), nullptr);
    // "shop" does end with "op", so a missing group here shows that the misspelled list was
    // ignored and not merely that nothing matched.
    EXPECT_EQ(findGroup("END_CLUSTERS_op"), nullptr);
    EXPECT_EQ(wordsOf(findGroup("START_CLUSTERS_sh")), Strings({"shop", "ship"}));
    EXPECT_EQ(PhonicGroup::getUSPhonicDescription("START_CLUSTERS_sh"), "sh-");
    EXPECT_EQ(wordsOf(findGroup("CONTAINS_CLUSTERS_ee")), Strings({"street"}));
    EXPECT_EQ(model->getNumbersOfWordsWithClusters("sh", "START_CLUSTERS_"), 2);
    // Counting works on any piece of text, in a list or not: "p" ends "ship" and "shop". The "a"
    // below is in "rain", "hand" and "car". A prefix that is not one of the parent's three kinds
    // counts 0.
    EXPECT_EQ(model->getNumbersOfWordsWithClusters("p", "END_CLUSTERS_"), 2);
    EXPECT_EQ(model->getNumbersOfWordsWithClusters("a", "CONTAINS_CLUSTERS_"), 3);
    EXPECT_EQ(model->getNumbersOfWordsWithClusters("a", "VOWEL_CLUSTERS_"), 0);
    EXPECT_EQ(model->getTopPhonicGroups()->getIndexForPhonicGroup("END_CLUSTERS_nd"), 9);
}

// A word's own pieces are looked up in the lists: the whole word counts as each kind, a piece held twice
// puts the word in its group once.
TEST_F(PhonicsGroupsTest, AClusterMayBeTheWholeWordAndAWordJoinsAGroupOnce) {
    // "street" holds "e" twice and "ee" once, yet each of those groups must list it a single time.
    // "hand" is used in all three lists to show that a word starts with, ends with and contains
    // itself.
    bootWithClusters("MyListStartingWithKey::hand;\nMyListEndingWithkey::hand;p;\nMyListContainingKey::e;hand;ee;\n");
    const struct {
        const char* group;
        Strings words;
    } cases[] = {
        {"START_CLUSTERS_hand", {"hand"}},  {"END_CLUSTERS_hand", {"hand"}},     {"END_CLUSTERS_p", {"shop", "ship"}},
        {"CONTAINS_CLUSTERS_e", {"street"}}, {"CONTAINS_CLUSTERS_ee", {"street"}}, {"CONTAINS_CLUSTERS_hand", {"hand"}},
    };
    for (const auto& c : cases) {
        const PhonicGroup* group = findGroup(c.group);
        ASSERT_NE(group, nullptr) << c.group;
        EXPECT_EQ(wordsOf(group), c.words) << c.group;
    }
}

// A file holding a single space reads as no clusters at all. The families for the parent's lists
// are still there, so the total stays at eleven.
TEST_F(PhonicsGroupsTest, MissingClustersFileIsCreatedWithOneSpace) {
    fixture.boot();
    EXPECT_EQ(eng::FileUtils::getInstance().getStringFromFile(fixture.userFile("clusters-user.txt")), " ");
    EXPECT_TRUE(VoModel::shared()->getWordClustersList("START_CLUSTERS_").empty());
    EXPECT_EQ(VoModel::shared()->getTopPhonicGroups()->getAllTopGroups().size(), 11u);
}

TEST_F(PhonicsGroupsTest, RControlledSwitchRebuildsAndAChosenGroupSurvives) {
    fixture.boot();
    VoModel* model = VoModel::shared();
    // The fixture's default settings turn this on, so it has to be switched off first to see the
    // plain groups. The setter rebuilds the groups itself, without another boot.
    model->setUseRControlled(false);
    ASSERT_NE(findGroup("ɑɑ"), nullptr);
    // The rebuild below drops this group from the model's list, so the test holds a reference of
    // its own. The cast is needed because findGroup() returns a const pointer and the setter takes
    // one that is not.
    eng::RefPtr<PhonicGroup> chosen(const_cast<PhonicGroup*>(findGroup("ɑɑ")));
    model->setCurrentPhonicGroup(chosen.get());
    model->setUseRControlled(true);
    EXPECT_EQ(findGroup("ɑɑ"), nullptr);
    ASSERT_NE(findGroup("ar"), nullptr);
    EXPECT_EQ(wordsOf(findGroup("ar")), Strings({"car"}));
    // The "ɑɑ" label no longer exists after the switch, yet the current group still gives its
    // word.
    EXPECT_EQ(wordsOf(model->getCurrentPhonicGroup().get()), Strings({"car"}));
    // The model is shared between tests, so the choice is cleared to keep it out of the next one.
    model->setCurrentPhonicGroup(nullptr);
}

TEST(PhonicGroupTest, DescriptionsByTableThenByRule) {
    model_testing::ModelFixture fixture{wordList("")};
    fixture.boot();  // loads the shipped English labels
    // The first two labels have a row in the table. Without one, a cluster label loses its prefix
    // and a starting cluster gains a hyphen, so "START_CLUSTERS_st" reads "st-". Any other label
    // is shown unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"ɜʳ", "er sound (/ɝ/ r-controlled sound) - as in bird"},
        {"AAAA", "All sounds"},
        {"VOWEL_CLUSTERS_ai", "ai"},
        {"CONTAINS_CLUSTERS_ee", "ee"},
        {"START_CLUSTERS_st", "st-"},
        {"ə2", "ə2"},
        {"unknown", "unknown"},
    };
    for (const auto& [label, description] : cases) EXPECT_EQ(PhonicGroup::getUSPhonicDescription(label), description);
    EXPECT_EQ(TopPhonicGroups::fromGroupToTopGroup("ɔɔ"), "Other::Vowel Sounds");
    EXPECT_EQ(TopPhonicGroups::fromGroupToTopGroup("kmuet"), "Silent::Letters");
    // the labels of x (fox), zz (pizza) and the silent b, t and h (thumb, castle, ghost)
    EXPECT_EQ(TopPhonicGroups::fromGroupToTopGroup("ks"), "Consonant::Sounds");
    EXPECT_EQ(TopPhonicGroups::fromGroupToTopGroup("ts"), "Consonant::Sounds");
    for (const char* silent : {"bmuet", "tmuet", "hmuet"})
        EXPECT_EQ(TopPhonicGroups::fromGroupToTopGroup(silent), "Silent::Letters") << silent;
    EXPECT_EQ(PhonicGroup::getUSPhonicDescription("ks"), "x sound - as in box");
    EXPECT_EQ(TopPhonicGroups::fromGroupToTopGroup("AAAA"), "All::sounds");
}

// French: its own families in its file's order, its labels ("y" is a vowel there, "j" a glide), its own
// clusters, and none of English's vowel teams.
TEST(PhonicGroupTest, AnotherLanguagesLabelsFileGivesItsFamiliesAndClusters) {
    // In the phonetic text, letters and labels alternate, and neighbouring letters may share a
    // label: the "c" and "h" of "chien" both carry "ʃ". The words also hold "ou" and "nd", which
    // the cluster checks below rely on.
    model_testing::ModelFixture fixture{wordList(
        entry("tortue", "pink", "t,t,o,o,r,ʁ,t,t,u,y,e,emuet", "", "t,o,ʁ,y,emuet") +
        entry("chien", "violet", "c,ʃ,h,ʃ,i,j,e,ɛ̃,n,ɛ̃", "", "ʃ,j,ɛ̃") +
        entry("poule", "violet", "p,p,o,u,u,u,l,l,e,emuet", "", "p,u,l,emuet") +
        entry("crabe", "pink", "c,k,r,ʁ,a,a,b,b,e,emuet", "", "k,ʁ,a,b,emuet") +
        entry("dinde", "violet", "d,d,i,ɛ̃,n,ɛ̃,d,d,e,emuet", "", "d,ɛ̃,emuet"))};
    const char* source = std::getenv("TAMSEL_SOURCE_ASSETS");
    // The fixture falls back to the current folder when this variable is unset, but here a null
    // pointer would go into a std::string, so the test stops first.
    ASSERT_NE(source, nullptr);
    for (const std::string kind : {"labels", "clusters"}) {
        std::ifstream in(std::string(source) + "/phonics/" + kind + "-fr.tsv");
        // The language suffix is dropped in the copy, so the French tables have the same relative
        // names as the English ones and are found first once "fr" leads the search paths.
        fixture.writeAsset("fr/phonics/" + kind + ".tsv", std::string(std::istreambuf_iterator<char>(in), {}));
    }
    // French is on show as the game shows a language: its folder first in the search paths.
    eng::FileUtils::getInstance().addSearchPath("fr", true);
    LogCapture log;
    fixture.boot();
    TopPhonicGroups* families = VoModel::shared()->getTopPhonicGroups();
    // The first seven families come from the French labels. The four after them belong to the
    // clusters and the parent's lists, and keep their English titles.
    EXPECT_EQ(families->getAllTopGroups(),
              Strings({"Voyelles::Sons simples", "Voyelles::Voyelles nasales", "Voyelles::Sons complexes",
                       "Semi-voyelles::i, ill, ui, w", "Consonnes::Sons simples", "Consonnes::Sons complexes",
                       "Lettres::Muettes", "Consonant::Clusters (word lists based on letters, not sound)",
                       "My Lists: Words starting with (edit this list in My Lists)",
                       "My Lists: Words ending with (edit this list in My Lists)",
                       "My Lists: Words containing (edit this list in My Lists)"}));
    EXPECT_EQ(families->getIndexForPhonicGroup("y"), 0);
    EXPECT_EQ(families->getIndexForPhonicGroup("j"), 3);
    EXPECT_EQ(families->getIndexForPhonicGroup("emuet"), 6);
    ASSERT_NE(findGroup("y"), nullptr);
    EXPECT_EQ(findGroup("y")->getDisplayName(), "son u - comme dans tortue (1)");
    EXPECT_EQ(wordsOf(findGroup("u")), Strings({"poule"}));
    // "poule" contains "ou", so only the absence of that cluster from the French file explains the
    // missing group.
    EXPECT_EQ(findGroup("VOWEL_CLUSTERS_ou"), nullptr);  // English's teams mean nothing here
    ASSERT_NE(findGroup("CONSONANT_CLUSTERS_cr"), nullptr);
    EXPECT_EQ(wordsOf(findGroup("CONSONANT_CLUSTERS_cr")), Strings({"crabe"}));
    // "dinde" contains "nd", so the group would exist if English's clusters were still in use. The
    // same word brings it back at the end of the test.
    EXPECT_EQ(findGroup("CONSONANT_CLUSTERS_nd"), nullptr);
    EXPECT_FALSE(log.has("NOT FOUND"));

    // Back to English: the next rebuild reads English's files again.
    eng::FileUtils::getInstance().setSearchPaths({});
    // Only the groups and tables are rebuilt. The words stay the French ones, which is why "dinde"
    // can now fill the English "nd" group.
    VoModel::shared()->createPhonicsAndLettersGroups();
    EXPECT_EQ(VoModel::shared()->getTopPhonicGroups()->getAllTopGroups().front(), "Short::Vowel Sounds");
    ASSERT_NE(findGroup("CONSONANT_CLUSTERS_nd"), nullptr);
    // The same label changes family with the language: "y" was in the first French family, among
    // the vowels, and is a consonant in English.
    EXPECT_EQ(TopPhonicGroups::fromGroupToTopGroup("y"), "Consonant::Sounds");
}

TEST(PhonicLabelsTest, RowsNeedALabelAFamilyAndADescriptionAndTheFirstRowCounts) {
    LogCapture log;
    // The "z" row stops before its description and the next row has an empty label, so both are
    // dropped. The second "b" row comes too late to count. The sixth field of the first "b" row is
    // ignored.
    const PhonicLabels table = PhonicLabels::fromText(
        "# comment\nb\tB family\tb\tbag\tb sound\textra\n\nz\tZ family\tz\trose\n\tX\tx\tx\tx\n"
        "b\tOther\tb\tbed\tagain\r\nk\tB family\tk\tcat\tk sound\r\n",
        "vowel\tai  ee\nconsonant\tst\nnasal\tan\n");
    ASSERT_NE(table.find("b"), nullptr);
    EXPECT_EQ(table.find("b")->description, "b sound");
    EXPECT_EQ(table.find("k")->description, "k sound");  // a Windows line end is no part of the text
    EXPECT_EQ(table.find("z"), nullptr);
    // Only rows that are kept add a family, so "Z family", "X" and "Other" do not appear, and "B
    // family" is listed once although two rows name it.
    EXPECT_EQ(table.families(), Strings({"B family"}));
    // The two blanks between "ai" and "ee" do not produce an empty cluster.
    EXPECT_EQ(table.vowelClusters(), Strings({"ai", "ee"}));
    EXPECT_EQ(table.consonantClusters(), Strings({"st"}));
    EXPECT_TRUE(log.has("label b has two rows"));
    EXPECT_TRUE(log.has("unknown cluster kind nasal"));
    EXPECT_TRUE(log.has("a row needs a label, a family and a description"));
}

}  // namespace

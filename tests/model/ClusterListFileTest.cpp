// The parent's cluster lists file: what each list reads, what a save changes
// (its own line only), and the texts that are refused as clusters.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "FileSandbox.h"
#include "LogCapture.h"
#include "engine/FileUtils.h"
#include "model/ClusterListFile.h"

namespace {

using Clusters = ClusterListFile::Clusters;

class ClusterListFileTest : public ::testing::Test, protected testing_support::FileSandbox {
protected:
    void SetUp() override { install(); }
    // Replaces the whole file. A failed ASSERT in this helper ends the helper only, not the test
    // that called it.
    void put(const std::string& text) {
        ASSERT_TRUE(eng::FileUtils::getInstance().writeStringToFile(text, ClusterListFile::path()));
    }
    std::string contents() const { return eng::FileUtils::getInstance().getStringFromFile(ClusterListFile::path()); }
};

TEST_F(ClusterListFileTest, ListsReadOnlyTheirOwnLinesEachClusterOnce) {
    // The first line ends in CRLF and repeats bl. The third has the ending list's key as a
    // cluster, which must not be taken for a line of that list, and its stray ::zz is dropped. The
    // last key has one letter too many, so the containing list stays empty: a key has to match in
    // full.
    put("MyListStartingWithKey::bl;st;bl;\r\nMyListEndingWithkey::nd;\n"
        "MyListStartingWithKey::MyListEndingWithkey; sh ;::zz;\nMyListContainingKeyX::ee;\n");
    EXPECT_EQ(ClusterListFile::read(ClusterListFile::kStarting), Clusters({"bl", "st", "MyListEndingWithkey", "sh"}));
    EXPECT_EQ(ClusterListFile::read(ClusterListFile::kEnding), Clusters({"nd"}));
    EXPECT_EQ(ClusterListFile::read(ClusterListFile::kContaining), Clusters());
    // An index outside the known lists reads as the starting list.
    EXPECT_EQ(ClusterListFile::read(7), ClusterListFile::read(ClusterListFile::kStarting));
}

TEST_F(ClusterListFileTest, ASaveReplacesItsOwnLineAndKeepsEveryOtherByte) {
    // This line has the starting list's key among its clusters, so a save that searched for the
    // key anywhere in a line would hit the wrong one. The CRLF and the blank lines must survive as
    // they are.
    const std::string others = "MyListEndingWithkey::MyListStartingWithKey;\r\n\n  \n";
    put("MyListStartingWithKey::bl;\n" + others);
    // Empty and blank texts are left out and the others trimmed, so four entries are saved as two.
    ASSERT_TRUE(ClusterListFile::write(ClusterListFile::kStarting, {"gr", "", "  ", " tr "}));
    EXPECT_EQ(contents(), "MyListStartingWithKey::gr;tr;\n" + others);

    // The containing list has no line yet, so its line goes at the end and every existing byte
    // stays.
    ASSERT_TRUE(ClusterListFile::write(ClusterListFile::kContaining, {"ee"}));
    EXPECT_EQ(contents(), "MyListStartingWithKey::gr;tr;\n" + others + "MyListContainingKey::ee;\n");

    // Without a final newline, one has to be added before the new line, or the two lists would run
    // together; the file then still ends without one.
    put("MyListEndingWithkey::nd;");
    ASSERT_TRUE(ClusterListFile::write(ClusterListFile::kStarting, {"bl"}));
    EXPECT_EQ(contents(), "MyListEndingWithkey::nd;\nMyListStartingWithKey::bl;");
}

// The editor shows the clusters of every line of a list's key: a save writes them back as one line,
// so a cluster deleted from a later line stays deleted.
TEST_F(ClusterListFileTest, AListReadFromTwoLinesIsSavedAsOneLine) {
    const std::string other = "MyListEndingWithkey::nd;\n";
    put("MyListStartingWithKey::bl;\n" + other + "MyListStartingWithKey::st;gr;\n");
    ASSERT_EQ(ClusterListFile::read(ClusterListFile::kStarting), Clusters({"bl", "st", "gr"}));
    ASSERT_TRUE(ClusterListFile::write(ClusterListFile::kStarting, {"bl", "gr"}));  // st deleted
    // The joined line takes the place of the first of the two, and the later one is removed.
    EXPECT_EQ(contents(), "MyListStartingWithKey::bl;gr;\n" + other);
    EXPECT_EQ(ClusterListFile::read(ClusterListFile::kStarting), Clusters({"bl", "gr"}));
}

// Someone who can write the user folder planted a 1 MB file: 50,000 clusters written twice, and
// 50,000 lines of no list. It reads each cluster once, and the log gets a few lines, not 50,000.
TEST_F(ClusterListFileTest, APlantedMegabyteFileReadsEachClusterOnceAndHardlyTouchesTheLog) {
    constexpr int kClusters = 50000;
    // Writes n in base 26 with the lowest digit first: 0 is aaaa, 1 is baaa, 26 is abaa. Four
    // letters give 456,976 names, so the 50,000 used here are all different.
    auto name = [](int n) {
        std::string letters;
        for (int i = 0; i < 4; ++i, n /= 26) letters += static_cast<char>('a' + n % 26);
        return letters;
    };
    std::string text = "MyListStartingWithKey::";
    Clusters expected;
    for (int i = 0; i < kClusters; ++i) expected.push_back(name(i));
    for (int twice = 0; twice < 2; ++twice)
        for (const std::string& cluster : expected) text += cluster + ";";
    text += "\n";
    for (int i = 0; i < kClusters; ++i) text += "Key" + name(i) + "::ab;\n";
    // 100,000 clusters of 5 bytes and 50,000 lines of 13 bytes come to about 1.15 million bytes.
    ASSERT_GT(text.size(), 1000000u);
    put(text);

    LogCapture log;
    const std::vector<Clusters> lists = ClusterListFile::readAll();
    EXPECT_EQ(lists[ClusterListFile::kStarting], expected);
    const std::string logged = log.text();
    // Three unknown lines are logged by name and one line counts the rest: 50,000 - 3 = 49,997.
    EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 4) << logged.substr(0, 2000);
    EXPECT_NE(logged.find("list not found for p_key  Keyaaaa"), std::string::npos);
    EXPECT_NE(logged.find("and 49997 more lines of no known list"), std::string::npos);
}

TEST_F(ClusterListFileTest, AFreshFileHoldsOneSpaceAndItsFirstListReplacesIt) {
    ClusterListFile::ensureExists();
    EXPECT_EQ(contents(), " ");
    EXPECT_TRUE(ClusterListFile::read(ClusterListFile::kStarting).empty());
    ASSERT_TRUE(ClusterListFile::write(ClusterListFile::kStarting, {"bl"}));
    EXPECT_EQ(contents(), "MyListStartingWithKey::bl;");
}

TEST_F(ClusterListFileTest, AFileThatCannotBeReadIsNeverOverwritten) {
    std::filesystem::create_directory(ClusterListFile::path());  // exists, yet no text can be read from it
    LogCapture log;
    EXPECT_TRUE(ClusterListFile::read(ClusterListFile::kEnding).empty());
    // A save has to read the other lists' lines in order to keep them. Taking an unreadable file
    // for an empty one would lose them, so the write fails instead.
    EXPECT_FALSE(ClusterListFile::write(ClusterListFile::kEnding, {"nd"}));
    EXPECT_TRUE(std::filesystem::is_directory(ClusterListFile::path()));
    EXPECT_TRUE(log.has("cannot be read"));
}

TEST_F(ClusterListFileTest, RefusedClusterTexts) {
    const Clusters list = {"bl", "st"};
    // The index is the place in the list of the cluster being edited, or -1 for a new one. So bl
    // is a duplicate at -1 but may stay as it is at 0, and ch may replace st at 1. Duplicates are
    // looked for after trimming, which refuses " st ", and with regard to case, which lets BL
    // through.
    const struct {
        const char* text;
        int index;
        bool refused;
    } cases[] = {
        {"", -1, true},       {"   ", -1, true},  {"s;t", -1, true},   {"a::b", -1, true}, {"a:b", -1, true},
        {"a\tb", -1, true},   {"a\nb", -1, true}, {"a\x7f", -1, true}, {"bl", -1, true},   {" st ", -1, true},
        {"bl", 0, false},     {" gr ", -1, false}, {"BL", -1, false},  {"ch", 1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!ClusterListFile::refusal(c.text, list, c.index).empty(), c.refused) << '"' << c.text << '"';
}

}  // namespace

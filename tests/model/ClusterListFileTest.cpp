// The parent's cluster lists file: what each list reads, what a save changes
// (its own line only), and the texts that are refused as clusters.
#include <gtest/gtest.h>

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
    // Writes the raw bytes without going through ClusterListFile, so a test controls line ends and
    // odd lines exactly. A failed ASSERT leaves this helper but does not end the test that called
    // it.
    void put(const std::string& text) {
        ASSERT_TRUE(eng::FileUtils::getInstance().writeStringToFile(text, ClusterListFile::path()));
    }
    std::string contents() const { return eng::FileUtils::getInstance().getStringFromFile(ClusterListFile::path()); }
};

TEST_F(ClusterListFileTest, ListsReadOnlyTheirOwnLinesEachClusterOnce) {
    // Two lines carry the starting key, and their clusters are joined in file order. The second bl
    // is dropped, the carriage return ignored and sh trimmed, while zz behind a second :: is left
    // out. A key name used as a value is an ordinary cluster.
    put("MyListStartingWithKey::bl;st;bl;\r\nMyListEndingWithkey::nd;\n"
        "MyListStartingWithKey::MyListEndingWithkey; sh ;::zz;\nMyListContainingKeyX::ee;\n");
    EXPECT_EQ(ClusterListFile::read(ClusterListFile::kStarting), Clusters({"bl", "st", "MyListEndingWithkey", "sh"}));
    EXPECT_EQ(ClusterListFile::read(ClusterListFile::kEnding), Clusters({"nd"}));
    // MyListContainingKeyX begins with the containing key but is a different key, so that list
    // stays empty.
    EXPECT_EQ(ClusterListFile::read(ClusterListFile::kContaining), Clusters());
    // An unknown list number reads as the starting list.
    EXPECT_EQ(ClusterListFile::read(7), ClusterListFile::read(ClusterListFile::kStarting));
}

TEST_F(ClusterListFileTest, ASaveReplacesOnlyTheFirstLineOfItsKeyAndKeepsEveryOtherByte) {
    // These lines must come through unchanged: one has the starting key as its value and a
    // carriage return, the others are blank.
    const std::string others = "MyListEndingWithkey::MyListStartingWithKey;\r\n\n  \n";
    put("MyListStartingWithKey::bl;\n" + others + "MyListStartingWithKey::st;");
    // Blank clusters are dropped and tr is trimmed, which gives gr;tr; on the line.
    ASSERT_TRUE(ClusterListFile::write(ClusterListFile::kStarting, {"gr", "", "  ", " tr "}));
    EXPECT_EQ(contents(), "MyListStartingWithKey::gr;tr;\n" + others + "MyListStartingWithKey::st;");

    // No line has this key yet, so one is appended. The last line had no line end, so one is put
    // in front of the new line.
    ASSERT_TRUE(ClusterListFile::write(ClusterListFile::kContaining, {"ee"}));
    EXPECT_EQ(contents(), "MyListStartingWithKey::gr;tr;\n" + others + "MyListStartingWithKey::st;\nMyListContainingKey::ee;");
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
    // Saving means rewriting the text around the list, so a file whose text is unknown must be
    // left alone.
    EXPECT_FALSE(ClusterListFile::write(ClusterListFile::kEnding, {"nd"}));
    EXPECT_TRUE(std::filesystem::is_directory(ClusterListFile::path()));
    EXPECT_TRUE(log.has("cannot be read"));
}

TEST_F(ClusterListFileTest, RefusedClusterTexts) {
    const Clusters list = {"bl", "st"};
    // The index is the place of the cluster being edited, or -1 for a new one. So bl is refused as
    // new but accepted at 0, where it is itself. The text is trimmed before it is compared, which
    // makes " st " a duplicate, and case counts, which lets BL through.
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

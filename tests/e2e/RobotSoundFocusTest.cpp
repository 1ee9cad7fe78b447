// End-to-end: the robot picks a sound-focus group or adds a cluster of its own
// under "My Lists" through the touch path, headless in its own user folder;
// every word on show must belong to the group (the shipped word list says so),
// and refused clusters must leave a prepared file byte for byte.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "RobotRun.h"

namespace {

using namespace e2e;

/// Each shipped word's labels, the R-controlled ones where a word has them (the setting starts on).
std::map<std::string, Words> shippedLabels() {
    std::map<std::string, Words> labels;
    const char* assets = std::getenv("TAMSEL_ASSETS");
    tinyxml2::XMLDocument doc;
    if (!assets || doc.LoadFile((std::string(assets) + "/data/wordlist-phonetic-v3.xml").c_str()) != tinyxml2::XML_SUCCESS)
        return labels;
    const tinyxml2::XMLElement* list = doc.RootElement()->FirstChildElement("wordlist");
    for (auto* e = list ? list->FirstChildElement("wordEntry") : nullptr; e; e = e->NextSiblingElement("wordEntry")) {
        const char* r = e->Attribute("groups-rcontrolled");
        const char* g = e->Attribute("groups");
        labels[e->Attribute("word")] = split(r && *r ? r : g ? g : "", ',');
    }
    return labels;
}

/// The words on show, one crossword each (a group game shows one word at a time).
Words wordsOnShow(const RobotRun& run) {
    Words words;
    for (const Words& crossword : run.shown) words.insert(words.end(), crossword.begin(), crossword.end());
    return words;
}

TEST(RobotSoundFocusTest, ASoundGroupAndABuiltInClusterShowOnlyTheirOwnWordsNoneTwice) {
    const auto labels = shippedLabels();
    ASSERT_FALSE(labels.empty());
    const struct { const char* label; std::function<bool(const std::string&)> belongs; } groups[] = {
        {"ʃ", [&](const std::string& w) { const Words& l = labels.at(w); return std::count(l.begin(), l.end(), "ʃ") > 0; }},
        {"VOWEL_CLUSTERS_ai", [](const std::string& w) { return w.find("ai") != std::string::npos; }},
    };
    for (const auto& group : groups) {
        testing_support::TempDir dir;
        const auto run = runRobot(dir, std::string("--focus ") + group.label + " --crosswords 5");
        ASSERT_EQ(run.exitCode, 0) << run.log;
        Words shown = wordsOnShow(run);
        ASSERT_GE(shown.size(), 5u) << run.log;
        for (const std::string& word : shown) EXPECT_TRUE(group.belongs(word)) << group.label << ": " << word;
        // Words come in turn: none twice before the whole group has been on show.
        const auto size = std::count_if(labels.begin(), labels.end(), [&](const auto& w) { return group.belongs(w.first); });
        shown.resize(std::min<std::size_t>(shown.size(), static_cast<std::size_t>(size)));
        EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), shown.size()) << run.log;
    }
}

TEST(RobotSoundFocusTest, AClusterOfMyOwnIsSavedAndItsGroupComesRound) {
    testing_support::TempDir dir;
    const auto run = runRobot(dir, "--cluster start:bl --focus START_CLUSTERS_bl --crosswords 3");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(readFile(dir.file("user/clusters-user.txt")).find("MyListStartingWithKey::bl;"), std::string::npos);
    const Words shown = wordsOnShow(run);
    ASSERT_GE(shown.size(), 3u);
    for (const std::string& word : shown) EXPECT_EQ(word.rfind("bl", 0), 0u) << word;
    EXPECT_EQ(shown[2], shown[0]);  // black and blue, then black again
}

// With 8 clusters the editor's add row lies below the view: the robot once gave up there, blaming the
// sound-focus panel. A finger brings the row up, as a parent's would.
TEST(RobotSoundFocusTest, AClusterIsAddedBelowAListLongerThanItsView) {
    const std::string eight = "bl;br;cl;cr;dr;fl;fr;gl;";
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir.file("user"));
    std::ofstream(dir.file("user/clusters-user.txt"), std::ios::binary) << "MyListStartingWithKey::" + eight + "\n";
    const auto run = runRobot(dir, "--cluster start:st");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(readFile(dir.file("user/clusters-user.txt")), "MyListStartingWithKey::" + eight + "st;\n");
}

TEST(RobotSoundFocusTest, RefusedClustersAreToldAndLeaveThePreparedFileByteForByte) {
    const std::string prepared = "MyListStartingWithKey::st;\r\nMyListEndingWithkey::nd;\n";
    for (const char* cluster : {"'start:s;t'", "'end:a::b'", "\"$(printf 'contains:e\\te')\""}) {
        testing_support::TempDir dir;
        std::filesystem::create_directories(dir.file("user"));
        std::ofstream(dir.file("user/clusters-user.txt"), std::ios::binary) << prepared;
        const auto run = runRobot(dir, std::string("--cluster ") + cluster);
        EXPECT_EQ(run.exitCode, 0) << cluster << "\n" << run.log;
        EXPECT_NE(run.log.find("robot: toast "), std::string::npos) << cluster << "\n" << run.log;
        EXPECT_EQ(readFile(dir.file("user/clusters-user.txt")), prepared) << cluster;
    }
}

}  // namespace

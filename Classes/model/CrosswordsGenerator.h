// CrosswordsGenerator: chooses the words of the next game and places them on a
// small grid (one word, or a horizontal word crossed by one or two vertical
// words), then hands them to VoModel::setCrosswords. Stateless; reads the model
// only through its thread-safe getters. Runs one job at a time, and every job
// ends after a bounded number of draws and restarts.
#pragma once

#include <string>
#include <vector>

class CrosswordsGenerator {
public:
    /// Builds the next game from the model's mode, level and history and hands it to the model;
    /// depth is 0 for a fresh call (each restart shortens the history by 5). Makes nothing when
    /// no word fits (logged); after the last restart a first word without crossing words is a game alone.
    static void create(int depth);
    /// Runs create(0) on a detached worker thread.
    static void createInBackground();
    /// Returns once no job is running (a job ends after its history write, which follows its announcement).
    static void waitUntilIdle();
    /// A one-word game: the word of the current phonics group at the model's next index.
    static void createWordForPhonicGroup();
    /// A one-word game: the word of the current theme at the model's next index.
    static void createWordForTheme();
    /// No entry of list equals word (NFC equality).
    static bool doNotContainWord(const std::string& word, const std::vector<std::string>& list);
    /// The deepest restart tried before a job gives up.
    static constexpr int kMaxDepth = 50;
};

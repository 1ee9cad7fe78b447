// CrosswordsGenerator: chooses the words of the next game and places them on a
// small grid (one word, or a horizontal word crossed by one or two vertical
// words), then hands them to VoModel::setCrosswords. Two words of one look-alike
// group (WordBO::getLookAlike) never share a crossword. A job works from a copy
// of the model's settings taken when it is asked for, so it never reads the
// model; jobs run one at a time on the generator's own worker and every job
// ends after a bounded number of draws and restarts.
#pragma once

#include <string>
#include <vector>

#include "model/QoVectorWordBO.h"

class CrosswordsGenerator {
public:
    /// What a game is built from, copied from the model on the main thread.
    struct Settings {
        bool usePhonicGroup = false;
        bool useTheme = false;
        int level = 0;
        bool forceOneWord = false;
        WordList wordList;                  // level games draw from it
        std::vector<std::string> previous;  // the history, most recent first
        WordList listWords;                 // one-word games: the phonics group's or the theme's words
        int nextIndex = 0;                  // the position reached in listWords
        std::string firstWord;              // the language's word for a new player's first level-0 game

        /// The model's current settings (main thread).
        static Settings fromModel();
    };

    /// Builds the next game from settings and hands it to the model; depth is 0 for a fresh call
    /// (each restart shortens the history by 5). Makes nothing when no word fits (logged); after the
    /// last restart a first word without crossing words is a game alone.
    static void create(const Settings& settings, int depth);
    /// create(Settings::fromModel(), depth), on this thread.
    static void create(int depth);
    /// Queues create(0) on the generator's worker with the model's settings as they are now; a job
    /// queued earlier that has not started yet is dropped (only the latest request is wanted).
    static void createInBackground();
    /// Drops the queued job that has not started (a screen that leaves); a running one completes.
    static void cancelPending();
    /// Returns once no job is queued or running. Never call it from a model listener.
    static void waitUntilIdle();
    /// A one-word game on this thread: the word of the current phonics group at the model's next index.
    static void createWordForPhonicGroup();
    /// A one-word game on this thread: the word of the current theme at the model's next index.
    static void createWordForTheme();
    /// No entry of list equals word (NFC equality).
    static bool doNotContainWord(const std::string& word, const std::vector<std::string>& list);
    /// The deepest restart tried before a job gives up.
    static constexpr int kMaxDepth = 50;
};

// WordFacts: how one finished word went, as the play screen saw it — the wrong
// tries, whether its letters were typed or dragged, the level and the seconds
// taken. Plain values, no dependency; kept beside the report files, never in them.
#pragma once

#include <string>

struct WordFacts {
    /// How the word's letters reached the grid.
    enum class Input { Dragged, Typed, Both };

    int wrongTries = 0;
    Input input = Input::Dragged;
    int level = 1;    // as parents count levels, from 1
    int seconds = 0;  // from the crossword's start, or the word finished before, to this word

    /// "dragged", "typed" or "both": the text the files and the reports show.
    static const char* inputName(Input input);
    /// The input a name stands for; false (input unchanged) for any other text.
    static bool inputFromName(const std::string& name, Input& input);
    /// The input of a word from what its letters came by; Dragged when nothing was noted.
    static Input inputOf(bool typed, bool dragged) {
        return typed && dragged ? Input::Both : typed ? Input::Typed : Input::Dragged;
    }
};

// RobotOptions: the robot player's command-line options, taken out of the
// program's arguments before the program options read the rest. A contract for
// outside checks: --robot --level L --crosswords K [--letter-type capitals|lower|cursive]
// [--layout alphabetical|tams|keyboard] [--single-word] [--digraphs] [--forced-order] [--typing]
// [--shots PREFIX] (PREFIX-mid.png half-way through the first crossword, PREFIX-done.png at its end)
// [--add-user NAME] (added through the users panel, typed, before the first crossword)
// [--export current|all:today|week|month|all] (through the reports panel, after the last crossword);
// or --robot --alphabet WORD [--letter-type T] [--layout A] [--shots PREFIX] on the alphabet screen.
// or --robot --focus LABEL [--cluster start|end|contains:TEXT] [--crosswords K]: a sound-focus group.
#pragma once

#include <string>
#include <vector>

#include "engine/ArgReader.h"

struct RobotOptions {
    bool enabled = false;
    int level = 1;            // the home screen's level button, 1 to 4
    int crosswords = 1;       // how many to complete before leaving with 0
    int letterType = -1;      // -1: leave the user's setting
    int layout = -1;          // -1: leave the user's setting
    bool singleWord = false;  // answer the chooser with the single-word button
    bool digraphs = false;    // turn digraphs on for the session
    bool forcedOrder = false; // force the letter order for the session
    bool typing = false;      // type the letters on the keyboard instead of dragging them
    std::string shots;        // prefix of the pictures of the first crossword ("" for none)
    std::string addUser;      // a user to add (and make current) first ("" for none)
    std::string reportShots;  // after play: the parents' panel and the report pictured (prefix, "" for none)
    bool exportWanted = false;
    bool exportAllUsers = false;  // else the current user's report
    int exportPeriod = 0;         // 0 today, 1 last week, 2 last month, 3 all time
    std::string alphabet;     // the word to build on the alphabet screen ("" for crosswords)
    std::string focus;        // label of the sound-focus group to play ("" for a level game)
    int clusterKind = -1;     // list the cluster is added to (0 start, 1 end, 2 contains); -1 for none
    std::string clusterText;  // what is typed for it

    /// Whether the robot goes through the sound-focus panel (--focus or --cluster).
    bool usesSoundFocus() const { return !focus.empty() || clusterKind >= 0; }

    /// Takes the robot's options from args into out, leaving the others to the program's options;
    /// false with a message for a bad value.
    static bool extract(eng::ArgReader& args, RobotOptions& out, std::string& error);
    /// The help text of the robot's options.
    static std::string usage();
};

// ProgramOptions: the command line of the program, on every host. Outside checks call
// the program with these option names, so they are a contract: never rename.
// Pure parsing; no side effects. Invariant: a parse either succeeds with every
// value checked, or fails with one line saying which argument is wrong.
#pragma once

#include <string>
#include <vector>

#include "engine/ArgReader.h"

struct ProgramOptions {
    /// What --redraw takes, in the order of the engine's Renderer::FrameDrawing.
    static const std::vector<std::string> kRedrawChoices;

    bool help = false;
    bool version = false;
    bool fullscreen = false;
    bool headless = false;
    bool gpu = false;
    int redraw = 0;                  // index in kRedrawChoices: changed, whole, check
    int width = 1024, height = 768;  // window size in screen points
    long frames = -1;                // stop after this many frames (-1: run until closed)
    long seed = -1;                  // every random source starts from this (-1: from the system)
    long timeFrames = 0;             // home screen drawn whole this many times, timed and logged (0: none)
    std::string screenshot;          // PNG of the last frame ("" for none)
    std::string input;               // scripted input file ("" for none)
    std::string userDir, shareDir, assets;
    std::string language;            // play in this language, as if the parents chose it ("" for none)

    /// Parses the arguments after the program name that no other reader took; false with error set on a
    /// bad one or on one left over.
    static bool parse(eng::ArgReader& args, ProgramOptions& out, std::string& error);
    /// parse over args alone.
    static bool parse(const std::vector<std::string>& args, ProgramOptions& out, std::string& error);
    /// The --help text.
    static std::string usage();
};

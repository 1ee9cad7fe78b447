// Command-line parsing of the program.
#include "ProgramOptions.h"

#include "engine/ArgReader.h"

namespace {

/// "WxH" with both sides within 64 ... 16384.
bool parseWindow(const std::string& text, int& width, int& height) {
    // Splits at the first x of either case: "1920x1080" gives "1920" and "1080". The npos test
    // below must come first, as npos + 1 would wrap round to 0.
    const std::size_t x = text.find_first_of("xX");
    long w = 0, h = 0;
    if (x == std::string::npos || !eng::ArgReader::wholeNumber(text.substr(0, x), 64, 16384, w) ||
        !eng::ArgReader::wholeNumber(text.substr(x + 1), 64, 16384, h))
        return false;
    // Written only once both sides have passed, so a bad size leaves the caller's width and height
    // alone.
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

/// A language code names folders, so only 2 to 8 lower-case letters pass.
bool isLanguageCode(const std::string& text) {
    // "fr" passes; "f", "FR" and "en-GB" do not. Empty text fails too, so callers check only a
    // code that was really given.
    if (text.size() < 2 || text.size() > 8) return false;
    for (char c : text)
        if (c < 'a' || c > 'z') return false;
    return true;
}

}  // namespace

// out.redraw is an index into this list, so reordering it changes what each stored number means.
const std::vector<std::string> ProgramOptions::kRedrawChoices = {"changed", "whole", "check"};

// Here the reader belongs to this call alone, so an argument that parse does not know has no other
// taker and is an error.
bool ProgramOptions::parse(const std::vector<std::string>& args, ProgramOptions& out, std::string& error) {
    eng::ArgReader reader(args);
    return parse(reader, out, error);
}

bool ProgramOptions::parse(eng::ArgReader& reader, ProgramOptions& out, std::string& error) {
    // Starts from the defaults, so nothing from an earlier parse survives in a reused struct.
    out = ProgramOptions();
    std::string window;
    // The size is checked only when the option was given; otherwise the default window stays.
    if (reader.text("--window", "WIDTHxHEIGHT", window) && !parseWindow(window, out.width, out.height))
        reader.fail("--window takes WIDTHxHEIGHT, each 64 to 16384 (for example 1920x1080)");
    // The default of -1 lies outside the accepted range, so it keeps its own meaning of no limit
    // and cannot be typed by mistake.
    reader.number("--frames", 1, 100000000, "a whole number of frames, at least 1", out.frames);
    // 0 is a valid seed, which is why "not given" is -1 here. The upper limit is the largest
    // signed 32-bit number, so it fits a long on every platform.
    reader.number("--seed", 0, 2147483647, "a whole number from 0 to 2147483647", out.seed);
    reader.number("--time-frames", 1, 100000, "1 to 100000", out.timeFrames);
    // Pairs each option with a pointer to its member, so one loop fills all the path fields. Paths
    // are not tested for existence here.
    for (const auto& [name, field] : {std::pair{"--screenshot", &ProgramOptions::screenshot},
                                      std::pair{"--input", &ProgramOptions::input},
                                      std::pair{"--user-dir", &ProgramOptions::userDir},
                                      std::pair{"--share-dir", &ProgramOptions::shareDir},
                                      std::pair{"--assets", &ProgramOptions::assets}})
        reader.text(name, "a path", out.*field);
    if (reader.text("--language", "a language code", out.language) && !isLanguageCode(out.language))
        reader.fail("--language takes a language code of 2 to 8 lower-case letters (for example fr)");
    const bool longHelp = reader.flag("--help"), shortHelp = reader.flag("-h");  // both read: each takes its own out
    out.help = longHelp || shortHelp;
    out.version = reader.flag("--version");
    out.fullscreen = reader.flag("--fullscreen");
    out.headless = reader.flag("--headless");
    out.gpu = reader.flag("--gpu");
    reader.choice("--redraw", kRedrawChoices, out.redraw);
    // finish comes last because it judges what no call above has taken: an option read after this
    // line would count as left over.
    if (reader.finish()) return true;
    error = reader.error();
    return false;
}

// The compiler joins these literals into one, so each line needs its own \n. The defaults named in
// the text are typed by hand; a changed default in the struct must be changed here as well.
std::string ProgramOptions::usage() {
    return "Usage: tamsel-crosswords [options]\n"
           "  --help              this text\n"
           "  --version           the program's version\n"
           "  --fullscreen        start in fullscreen (F11 toggles it)\n"
           "  --window WxH        window size in points (default 1024x768)\n"
           "  --user-dir DIR      the folder for the children's files\n"
           "  --share-dir DIR     the folder shared with other programs (exports, imports)\n"
           "  --assets DIR        the asset tree to use\n"
           "  --language CODE     play in this language (en, fr), as if chosen in the parents' settings\n"
           "  --headless          no window: offscreen drawing, no sound, a fixed clock\n"
           "  --gpu               draw the window with the graphics card (default: our own blitter)\n"
           "  --redraw HOW        changed (default: only what changed), whole (every frame in full), or\n"
           "                      check (both, failing with status 3 if they ever differ)\n"
           "  --frames N          stop after N frames\n"
           "  --seed N            start every random choice from N (bubbles, crosswords, jiggles),\n"
           "                      so that runs repeat\n"
           "  --time-frames N     once the home screen shows, draw it whole N times and log the time a frame\n"
           "  --screenshot FILE   write the last frame as a PNG\n"
           "  --input FILE        replay scripted input, one event a line:\n"
           "                        FRAME down|move|up X Y   (design units, 1024x768 area)\n"
           "                        FRAME key NAME           (back, enter, space, left, ...)\n"
           "Escape is the back key.\n"
           "The keyboard plays too: on a crossword a typed letter goes into the highlighted square\n"
           "(Tab and the arrows move it), Backspace takes the last letter back, Space says the word\n"
           "again, Enter goes on once the crossword is done; on the alphabet screen typed letters\n"
           "line up (Space, Enter and Backspace as in a text).\n";
}

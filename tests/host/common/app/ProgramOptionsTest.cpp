// The program's options: each one read, and every bad argument refused with a reason.
#include <gtest/gtest.h>

#include "ProgramOptions.h"

namespace {

// Passes argument lists to ProgramOptions::parse and checks the filled options or the error text.
// This helper serves the lists that should be accepted; the refusals call parse directly because
// they need its message. A refused argument must be named in the error, and the error must stay on
// one line whatever the argument contains.
ProgramOptions parsed(const std::vector<std::string>& args) {
    ProgramOptions out;
    std::string error;
    // EXPECT and not ASSERT, because an ASSERT returns without a value and so can't be used in a
    // function that returns one.
    EXPECT_TRUE(ProgramOptions::parse(args, out, error)) << error;
    return out;
}

TEST(ProgramOptionsTest, ReadsEveryOption) {
    const ProgramOptions o = parsed({"--headless", "--frames", "240", "--screenshot", "home.png", "--window", "1920x1080",
                                     "--input", "taps.txt", "--user-dir", "/tmp/u", "--share-dir", "/tmp/s",
                                     "--assets", "/opt/a", "--fullscreen", "--seed", "2147483647", "--time-frames", "50",
                                     "--language", "fr"});
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_EQ(o.frames, 240);
    EXPECT_EQ(o.screenshot, "home.png");
    EXPECT_EQ(o.width, 1920);
    EXPECT_EQ(o.height, 1080);
    EXPECT_EQ(o.input, "taps.txt");
    EXPECT_EQ(o.userDir, "/tmp/u");
    EXPECT_EQ(o.shareDir, "/tmp/s");
    EXPECT_EQ(o.assets, "/opt/a");
    // The largest 32-bit signed value is still accepted; one more is refused in the next test.
    EXPECT_EQ(o.seed, 2147483647);
    EXPECT_EQ(o.timeFrames, 50);
    EXPECT_EQ(o.language, "fr");
    EXPECT_TRUE(parsed({"--help"}).help);
    EXPECT_TRUE(parsed({"--version"}).version);
    // With no arguments, frames and seed are both -1. Neither option accepts a negative number, so
    // -1 can't be mistaken for a value the user gave.
    const ProgramOptions defaults = parsed({});
    EXPECT_EQ(defaults.width, 1024);
    EXPECT_EQ(defaults.height, 768);
    EXPECT_EQ(defaults.frames, -1);
    EXPECT_FALSE(defaults.headless);
    EXPECT_EQ(defaults.seed, -1);
}

TEST(ProgramOptionsTest, RefusesBadArguments) {
    // 10x10 has the right form and is still refused, so the size has a lower bound. 12abc shows
    // that a number must fill the whole argument, not just begin it.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--window", "1920"}, "--window"},       {{"--window", "10x10"}, "--window"},
        {{"--window", "800x-600"}, "--window"},   {{"--window"}, "--window"},
        {{"--frames", "0"}, "--frames"},          {{"--frames", "12abc"}, "--frames"},
        {{"--frames", "-5"}, "--frames"},         {{"--screenshot"}, "--screenshot"},
        {{"--time-frames", "0"}, "--time-frames"},
        {{"--assets", ""}, "--assets"},           {{"--bogus"}, "--bogus"},
        {{"--seed", "2147483648"}, "--seed"},     {{"--seed", "-1"}, "--seed"},
        // A language code names folders: a path or capitals are refused.
        {{"--language", "../en"}, "--language"},  {{"--language", "FR"}, "--language"},
        {{"--language", "f"}, "--language"},      {{"--language"}, "--language"},
    };
    for (const auto& [args, mention] : cases) {
        ProgramOptions out;
        std::string error;
        EXPECT_FALSE(ProgramOptions::parse(args, out, error)) << args[0];
        // The message has to name the option at fault, not merely be present.
        EXPECT_NE(error.find(mention), std::string::npos) << error;
    }
}

// An argument with a newline once broke the one-line error in two.
TEST(ProgramOptionsTest, ErrorsShowArgumentsOnOneLine) {
    ProgramOptions out;
    std::string error;
    EXPECT_FALSE(ProgramOptions::parse({"--bo\ngus\t\x1b[2J"}, out, error));
    // The newline, the tab and the escape byte are each written out as visible characters, while
    // the printable [2J after them stays as it is.
    EXPECT_EQ(error, "unknown argument \"--bo\\ngus\\t\\x1b[2J\" (see --help)");
    EXPECT_FALSE(ProgramOptions::parse({"--input"}, out, error));  // a value missing: no argument to show
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

}  // namespace

// The command-line reader: what each kind of option takes, the one error line
// of a bad value, and what is left for the caller.
#include <gtest/gtest.h>

#include "engine/ArgReader.h"

using Args = std::vector<std::string>;

// Reading an option also takes it off the list, together with its value and any earlier
// occurrence, so the calls need not follow the order on the command line.
TEST(ArgReader, TakesEachOptionWhereverItIsAndLeavesTheRestInOrder) {
    eng::ArgReader args({"one", "--level", "2", "--fast", "two", "--name", "x", "--level", "3", "--fast"});
    long level = 0;
    std::string name;
    EXPECT_TRUE(args.number("--level", 1, 4, "1 to 4", level));
    EXPECT_EQ(level, 3) << "the last occurrence wins";
    EXPECT_TRUE(args.text("--name", "a name", name));
    EXPECT_EQ(name, "x");
    EXPECT_TRUE(args.flag("--fast"));
    EXPECT_FALSE(args.flag("--slow"));
    EXPECT_FALSE(args.text("--absent", "a path", name));
    EXPECT_EQ(args.rest(), (Args{"one", "two"}));
    EXPECT_EQ(args.error(), "");
    // finish() fails when arguments are left that no option took. Both "one" and "two" are left
    // here, and the error names the first.
    EXPECT_FALSE(args.finish());
    EXPECT_EQ(args.error(), "unknown argument \"one\" (see --help)");
}

TEST(ArgReader, ABadValueIsOneLineNamingTheOption) {
    const struct {
        Args args;
        const char* error;
    } cases[] = {
        {{"--level", "0"}, "--level takes 1 to 4"},
        {{"--level", "5"}, "--level takes 1 to 4"},
        {{"--level", "2x"}, "--level takes 1 to 4"},
        {{"--level", "+2"}, "--level takes 1 to 4"},
        {{"--level", "-2"}, "--level takes 1 to 4"},
        {{"--level", "99999999999999999999"}, "--level takes 1 to 4"},
        {{"--level"}, "--level takes 1 to 4"},
        {{"--path"}, "--path takes a path"},
        {{"--path", ""}, "--path takes a path"},
        {{"--kind", "Big"}, "--kind takes big, small or tiny"},
        {{"--kind"}, "--kind takes big, small or tiny"},
        {{"--kind", "huge", "--level", "9"}, "--kind takes big, small or tiny"},
    };
    // Each case is read for all three options, so one that is absent must add no error of its own.
    // In the last case both --kind and --level are bad, and the message of --kind, read first,
    // stays.
    for (const auto& c : cases) {
        eng::ArgReader args(c.args);
        long level = 1;
        std::string path = "kept";
        int kind = -1;
        args.choice("--kind", {"big", "small", "tiny"}, kind);
        args.number("--level", 1, 4, "1 to 4", level);
        args.text("--path", "a path", path);
        EXPECT_EQ(args.error(), c.error) << c.args[0];
        EXPECT_EQ(level, 1) << "a bad value leaves the default";
        EXPECT_EQ(path, "kept");
        EXPECT_EQ(kind, -1);
        // finish() fails after a bad value too, so its result covers the whole reading.
        EXPECT_FALSE(args.finish());
    }
}

// "--focus --level 2 X" once gave --focus the X: taking --level closed the gap between them.
TEST(ArgReader, AnOptionTakesOnlyTheArgumentRightAfterIt) {
    {
        // Taking --level and its 2 leaves X as the next argument still present after --name, but
        // not the one that stood right after it.
        eng::ArgReader args({"--name", "--level", "2", "X"});
        long level = 0;
        std::string name = "kept";
        EXPECT_TRUE(args.number("--level", 1, 4, "1 to 4", level));
        EXPECT_FALSE(args.text("--name", "a name", name));
        EXPECT_EQ(name, "kept");
        EXPECT_EQ(args.error(), "--name takes a name");
        // The failed --name is itself used up; only X is left over.
        EXPECT_EQ(args.rest(), Args{"X"});
    }
    {
        // Two readers of one command line in turn share it: the second sees the first's gaps.
        eng::ArgReader args({"--path", "--fast", "--level", "2", "p"});
        // With --fast, --level and 2 taken, p is all that follows --path, and it must still not
        // become the path.
        long level = 0;
        std::string path = "kept";
        EXPECT_TRUE(args.number("--level", 1, 4, "1 to 4", level));
        EXPECT_TRUE(args.flag("--fast"));
        EXPECT_FALSE(args.text("--path", "a path", path));
        EXPECT_EQ(path, "kept");
        EXPECT_EQ(args.error(), "--path takes a path");
    }
}

// argv[0] is skipped: of the three entries, "tool" never shows up among the rest.
TEST(ArgReader, ReadsTheArgumentsAfterTheProgramName) {
    char program[] = "tool", flag[] = "--check", value[] = "7";
    char* argv[] = {program, flag, value};
    eng::ArgReader args(3, argv);
    EXPECT_TRUE(args.flag("--check"));
    EXPECT_EQ(args.rest(), Args{"7"});
    // fail() returns false, so a caller can return its result directly. The first message is kept
    // and the second dropped.
    EXPECT_FALSE(args.fail("mine"));
    EXPECT_FALSE(args.fail("second"));
    EXPECT_EQ(args.error(), "mine");
}

// Newline and tab become \n and \t, and other control bytes two hex digits, so 0x7f prints as
// \x7f.
TEST(ArgReader, AnUnknownArgumentStaysOnItsOneLine) {
    eng::ArgReader args({"--bad\nline\t\x01\x7f"});
    EXPECT_FALSE(args.finish());
    EXPECT_EQ(args.error(), "unknown argument \"--bad\\nline\\t\\x01\\x7f\" (see --help)");
}

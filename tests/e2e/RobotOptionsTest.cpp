// The robot's options: what it takes out of the program's arguments, what it
// leaves for the desktop options, and the bad values it refuses with a message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RobotOptions.h"

namespace {

using Args = std::vector<std::string>;

// The robot's options taken from args; args keeps what is left for the program's options.
bool extract(Args& args, RobotOptions& o, std::string& error) {
    // The reader works on the arguments as a whole, and whatever it did not hand out is written
    // back into args even when extract fails, so a caller that needs the original list must pass a
    // copy.
    eng::ArgReader reader(args);
    const bool taken = RobotOptions::extract(reader, o, error);
    args = reader.rest();
    return taken;
}

TEST(RobotOptionsTest, TakesItsOwnOptionsAndLeavesTheRest) {
    Args args{"--headless", "--robot", "--level", "4", "--crosswords", "3", "--letter-type", "cursive",
              "--layout", "keyboard", "--user-dir", "/tmp/u", "--single-word", "--digraphs", "--forced-order",
              "--alphabet", "gâteau"};
    RobotOptions o;
    std::string error;
    ASSERT_TRUE(extract(args, o, error)) << error;
    // What is left keeps its order, and an option the robot does not know stays next to its value:
    // "--user-dir" is still followed by "/tmp/u".
    EXPECT_EQ(args, (Args{"--headless", "--user-dir", "/tmp/u"}));
    EXPECT_TRUE(o.enabled);
    EXPECT_EQ(o.level, 4);
    EXPECT_EQ(o.crosswords, 3);
    // Letter type and layout are stored as positions counted from 0 in the order the refusal
    // messages list them: capitals 0, lower 1, cursive 2, and alphabetical 0, tams 1, keyboard 2.
    EXPECT_EQ(o.letterType, 2);
    EXPECT_EQ(o.layout, 2);
    EXPECT_TRUE(o.singleWord && o.digraphs && o.forcedOrder);
    EXPECT_EQ(o.alphabet, "gâteau");
}

TEST(RobotOptionsTest, ErrandsTakeAUserNameAndAnExportScopeAndPeriod) {
    // The part before the colon sets the all-users flag and the part after it the period, numbered
    // today 0, week 1, month 2, all 3. "all" is valid on both sides, so "all:all" gives true and
    // 3.
    const struct {
        const char* value;
        bool allUsers;
        int period;
    } exports[] = {{"current:today", false, 0}, {"all:week", true, 1}, {"current:month", false, 2}, {"all:all", true, 3}};
    for (const auto& e : exports) {
        Args args{"--robot", "--add-user", "-Zoé \"=1\"", "--export", e.value};
        RobotOptions o;
        std::string error;
        ASSERT_TRUE(extract(args, o, error)) << error;
        // An empty list shows that the values were taken along with their options, not left behind
        // as stray arguments.
        EXPECT_TRUE(args.empty());
        EXPECT_EQ(o.addUser, "-Zoé \"=1\"");  // a name, even one that looks like an option
        EXPECT_TRUE(o.exportWanted);
        EXPECT_EQ(o.exportAllUsers, e.allUsers) << e.value;
        EXPECT_EQ(o.exportPeriod, e.period) << e.value;
    }
}

TEST(RobotOptionsTest, UnsetChoicesLeaveTheUsersSettings) {
    Args args{"--robot"};
    RobotOptions o;
    std::string error;
    ASSERT_TRUE(extract(args, o, error));
    EXPECT_TRUE(args.empty());
    // -1 stands for no choice made; 0 could not, being the value of capitals and of the
    // alphabetical layout.
    EXPECT_EQ(o.letterType, -1);
    EXPECT_EQ(o.layout, -1);
    EXPECT_EQ(o.level, 1);
    EXPECT_EQ(o.crosswords, 1);
}

TEST(RobotOptionsTest, BadValuesAreRefusedWithAMessage) {
    // Each row breaks one rule: a number just outside its range or with trailing characters, a
    // missing or empty value, an unknown word, a wrong case, or 11 letters where 10 are allowed.
    const struct {
        Args args;
        const char* message;
    } cases[] = {
        {{"--robot", "--level", "0"}, "--level takes 1 to 4"},
        {{"--robot", "--level", "5"}, "--level takes 1 to 4"},
        {{"--robot", "--level", "2x"}, "--level takes 1 to 4"},
        {{"--robot", "--level"}, "--level takes 1 to 4"},
        {{"--robot", "--crosswords", "0"}, "--crosswords takes 1 to 1000"},
        {{"--robot", "--crosswords", "-3"}, "--crosswords takes 1 to 1000"},
        {{"--robot", "--letter-type", "Capitals"}, "--letter-type takes capitals, lower or cursive"},
        {{"--robot", "--layout", ""}, "--layout takes alphabetical, tams or keyboard"},
        {{"--robot", "--shots"}, "--shots takes a file prefix"},
        {{"--robot", "--alphabet"}, "--alphabet takes a word of 1 to 10 letters"},
        {{"--robot", "--alphabet", "two words"}, "--alphabet takes a word of 1 to 10 letters"},
        {{"--robot", "--alphabet", "elevenchars"}, "--alphabet takes a word of 1 to 10 letters"},
        {{"--level", "2"}, "the robot's options need --robot"},
        {{"--robot", "--add-user"}, "--add-user takes a name"},
        {{"--robot", "--add-user", ""}, "--add-user takes a name"},
        {{"--robot", "--export", "current"}, "--export takes current|all:today|week|month|all"},
        {{"--robot", "--export", "me:today"}, "--export takes current|all:today|week|month|all"},
        {{"--robot", "--export", "all:year"}, "--export takes current|all:today|week|month|all"},
        // A value is the argument right after its option, not what is left there once others were taken.
        {{"--robot", "--focus", "--level", "2", "X"}, "--focus takes a group label"},
    };
    for (const auto& c : cases) {
        // extract rewrites its list, so it gets a copy and c.args.back() can still label a
        // failure.
        Args args = c.args;
        RobotOptions o;
        std::string error;
        EXPECT_FALSE(extract(args, o, error)) << c.args.back();
        // The whole text is compared, so rewording a message in the options means changing its
        // rows here.
        EXPECT_EQ(error, c.message) << c.args.back();
    }
}

}  // namespace

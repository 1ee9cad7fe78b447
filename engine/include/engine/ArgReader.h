// ArgReader: reads a command line option by option, for the program, its
// robot and the tools alike.
//
//   flag / text / number / choice   take an option (every occurrence, with the
//                                   argument right after it on the command
//                                   line as its value; the last one wins)
//   wholeNumber                     checks a number inside a value ("1920x1080")
//   fail                            records an error the caller found itself
//   rest                            what no call took, in order
//   finish                          true when nothing is left and all was well
//
// A missing or bad value records one line, "NAME takes WHAT"; only the first
// error recorded is kept, so one line names one bad argument. Take valued
// options before flags, so that a value is never read as a flag. Readers of
// one command line in turn (the robot's options, then the program's) share one
// ArgReader: an argument taken by one is never the value of another's option.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace eng {

class ArgReader {
public:
    /// The arguments after the program's name.
    explicit ArgReader(std::vector<std::string> args) : _args(std::move(args)), _taken(_args.size(), false) {}
    ArgReader(int argc, char** argv) : ArgReader(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc)) {}

    /// The option is present.
    bool flag(const std::string& name);
    /// out is the text after the option; false when absent or bad (an empty value is bad).
    bool text(const std::string& name, const std::string& what, std::string& out);
    /// out is the decimal whole number in min ... max after the option (no sign, no other characters).
    bool number(const std::string& name, long min, long max, const std::string& what, long& out);
    /// out is the index in choices of the text after the option ("NAME takes a, b or c" when it is none).
    bool choice(const std::string& name, const std::vector<std::string>& choices, int& out);

    /// text as a decimal whole number in min ... max (no sign, no other characters), for parts of a value.
    static bool wholeNumber(const std::string& text, long min, long max, long& out);

    /// Records message as the error unless one is kept already; always false.
    bool fail(const std::string& message);
    /// The first error, "" when none.
    const std::string& error() const { return _error; }
    /// The arguments no call took, in order.
    std::vector<std::string> rest() const;
    /// True when no argument is left and no error was recorded; a leftover
    /// records 'unknown argument "X" (see --help)' with X quoted().
    bool finish();

    /// text in double quotes with control characters spelled out (\n, \t, \r,
    /// \xNN), so an argument or a path always stays on its one log line.
    static std::string quoted(const std::string& text);

private:
    // Takes every occurrence of name with the argument after it; value is the last one.
    // Returns 0 when absent, 1 with a value, -1 when the last occurrence has none.
    int take(const std::string& name, std::string& value);

    std::vector<std::string> _args;  // as given; taken ones stay, so that "after it" keeps its meaning
    std::vector<bool> _taken;
    std::string _error;
};

}  // namespace eng

// The program's options (arguments separated by NUL): robot options are taken out,
// the rest parsed; a refusal comes with a reason on one line.
#include "ProgramOptions.h"
#include "FuzzSupport.h"
#include "RobotOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> parts = fuzz::parts(data, size);
    if (size == 0) parts.clear();
    eng::ArgReader args(parts);
    std::string error;
    RobotOptions robot;
    ProgramOptions options;
    if (!RobotOptions::extract(args, robot, error) || !ProgramOptions::parse(args, options, error)) {
        fuzz::require(!error.empty(), "a refusal has a reason");
        fuzz::require(error.find('\n') == std::string::npos && error.find('\r') == std::string::npos,
                      "the reason is one line");
    }
    return 0;
}

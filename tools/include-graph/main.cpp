// include-graph ROOT [LIBRARIES]: prints every include the READMEs do not allow,
// one "file:line: include: reason" a line; exit status 1 when there is any.
// LIBRARIES is a build's include/libraries.txt (without it every area is a folder).
#include <cstdio>

#include "IncludeGraph.h"

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: include-graph SOURCE_ROOT [BUILD/include/libraries.txt]\n");
        return 2;
    }
    const auto violations = include_graph::check(argv[1], argc == 3 ? argv[2] : "");
    for (const auto& v : violations)
        std::printf("%s:%d: \"%s\": %s\n", v.file.c_str(), v.line, v.include.c_str(), v.reason.c_str());
    return violations.empty() ? 0 : 1;
}

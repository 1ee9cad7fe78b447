// fd_lister: a helper that tests start as a child program. Writes the
// descriptors it was started with, one number a line, to the file named by
// its only argument (that file and the listing's own folder left out).
#include <dirent.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    DIR* folder = opendir("/proc/self/fd");
    if (!folder) return 3;
    std::vector<std::string> open;
    while (const dirent* entry = readdir(folder)) {
        const std::string name = entry->d_name;
        if (name != "." && name != ".." && std::atoi(name.c_str()) != dirfd(folder)) open.push_back(name);
    }
    closedir(folder);
    FILE* out = std::fopen(argv[1], "w");
    if (!out) return 4;
    for (const std::string& fd : open) std::fprintf(out, "%s\n", fd.c_str());
    return std::fclose(out) == 0 ? 0 : 5;
}

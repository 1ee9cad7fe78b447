// ZipArchive: packs files into one ZIP archive with libzip. Each file is stored
// under its own name (no folders); the archive appears whole or not at all.
#pragma once

#include <string>
#include <vector>

class ZipArchive {
public:
    /// Writes archivePath holding the files; false (logged, no archive left) when any file cannot be read.
    static bool write(const std::vector<std::string>& files, const std::string& archivePath);
};

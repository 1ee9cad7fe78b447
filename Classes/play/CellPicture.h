// CellPicture: the name of a picture drawn over a grid cell, by how many
// letters the cell spans ("case-error.png", "case-error-2letters.png", ...).
// Plain text, no engine.
#pragma once

#include <cstdio>
#include <string>

/// single for a one-letter cell, else format filled with the letter count.
inline std::string cellPicture(const char* single, const char* format, int letters) {
    if (letters <= 1) return single;
    char name[64];
    std::snprintf(name, sizeof name, format, letters);
    return name;
}

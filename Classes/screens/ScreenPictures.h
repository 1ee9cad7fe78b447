// ScreenPictures: the pictures of the start-up and home screens' nodes, by the
// screens' own tag constants. It is the one table LocaleHelper::pngByTag
// answers from: the two screens install it before they draw.
#pragma once

#include <vector>

struct ScreenPictures {
    struct Entry {
        int tag;
        const char* png;
    };
    /// Every tag with a picture; any other tag shows "default.png".
    static const std::vector<Entry>& table();
    /// Hands the table to LocaleHelper (again, harmlessly).
    static void install();
};

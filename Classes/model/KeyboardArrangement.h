// KeyboardArrangement: the rows of the keyboard arrangement, read from
// "data/keyboards.json" (the language's folder comes first on the search paths,
// so its own keyboard wins over English's), and the rows of the other two
// arrangements. Stateless; reads files through the engine's search paths.
// Invariant: the rows returned hold every letter of the set exactly once.
#pragma once

#include <string>
#include <vector>

class KeyboardArrangement {
public:
    using Strings = std::vector<std::string>;
    using Rows = std::vector<Strings>;

    /// The keyboard rows of the language in use (its "keyboardQwerty" rows when qwerty is asked and it has
    /// them), fitted to letters; the letters ten a row when no file is usable.
    static Rows keyboardRows(bool qwerty, const Strings& letters);
    /// Rows parsed from a keyboards file's text; empty when the text or the key is not usable.
    static Rows parseRows(const std::string& json, const std::string& key);
    /// rows keeping only the letters of the set, each once; a letter they lack ends the last row.
    static Rows fitRows(const Rows& rows, const Strings& letters);
    /// Cumulative row ends for count tiles at most perRow a row, the first rows one longer when uneven.
    static std::vector<int> evenRowEnds(int count, int perRow);
};

// WordFacts: the names of the inputs.
#include "profiles/WordFacts.h"

const char* WordFacts::inputName(Input input) {
    switch (input) {
        case Input::Typed: return "typed";
        case Input::Both: return "both";
        // Leaves the switch for the return below, which thus also answers for a value outside the
        // enum.
        case Input::Dragged: break;
    }
    return "dragged";
}

bool WordFacts::inputFromName(const std::string& name, Input& input) {
    // Comparing through inputName keeps reading and writing on the same spelling; case counts, so
    // "Typed" matches nothing.
    for (const Input candidate : {Input::Dragged, Input::Typed, Input::Both}) {
        if (name != inputName(candidate)) continue;
        input = candidate;
        return true;
    }
    return false;
}

// XML property lists <-> Value, in the standard plist DTD.
//
// Reading accepts dict, array, string, integer, real, true, false, and reads
// date and data as strings; unknown elements are skipped with a log line.
// Writing produces the conventional layout (XML declaration, DOCTYPE, tabs,
// sorted keys, <dict/> and <array/> when empty) so other plist tools read it.
#pragma once

#include <string>

#include "engine/Value.h"

namespace eng::plist {

/// Parses plist text; the root element's value, or a null Value on malformed input.
Value parse(const std::string& xml);

/// Serialises a value as a plist document.
std::string serialize(const Value& root);

}  // namespace eng::plist

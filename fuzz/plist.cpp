// Property lists: whatever parses is written back and reads the same again.
#include <cmath>

#include "FuzzSupport.h"
#include "engine/Plist.h"

namespace {
// Value equality where NaN equals NaN (a NaN read back is still the same value).
bool same(const eng::Value& a, const eng::Value& b) {
    // Types must match exactly, so a number that comes back as another type is a difference even
    // if its value is equal.
    if (a.getType() != b.getType()) return false;
    switch (a.getType()) {
        case eng::Value::Type::FLOAT:
        case eng::Value::Type::DOUBLE:
            return a.asDouble() == b.asDouble() || (std::isnan(a.asDouble()) && std::isnan(b.asDouble()));
        case eng::Value::Type::VECTOR: {
            const auto &x = a.asValueVector(), &y = b.asValueVector();
            // With equal sizes, the loop can compare by index without running past the end of y.
            if (x.size() != y.size()) return false;
            for (std::size_t i = 0; i < x.size(); ++i)
                if (!same(x[i], y[i])) return false;
            return true;
        }
        case eng::Value::Type::MAP: {
            const auto &x = a.asValueMap(), &y = b.asValueMap();
            // Equal sizes make a one-way lookup enough: if each key of x is in y, y can hold no
            // others.
            if (x.size() != y.size()) return false;
            for (const auto& [key, value] : x) {
                const auto it = y.find(key);
                if (it == y.end() || !same(value, it->second)) return false;
            }
            return true;
        }
        default: return a == b;
    }
}
}  // namespace

// Checks the round trip twice, by value and then by text. Input that parses to null ends the run
// early, as there is nothing to write back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::scratch();
    const eng::Value first = eng::plist::parse(fuzz::text(data, size));
    if (first.isNull()) return 0;
    (void)first.getDescription();
    const std::string written = eng::plist::serialize(first);
    const eng::Value second = eng::plist::parse(written);
    // Prints both values before the check below aborts, since that names only the broken rule.
    if (!same(second, first))
        std::fprintf(stderr, "read:  %s\nagain: %s\n", first.getDescription().c_str(), second.getDescription().c_str());
    fuzz::require(same(second, first), "a property list reads back as it was written");
    // Stricter than same(): the second text must match the first byte for byte, which also catches
    // differences that compare equal, such as 0.0 and -0.0 if they are written differently.
    fuzz::require(eng::plist::serialize(eng::plist::parse(written)) == written, "writing is stable");
    return 0;
}

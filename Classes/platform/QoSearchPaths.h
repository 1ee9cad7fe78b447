// QoSearchPaths: the asset search folders of a resolution class, the one list
// the game, its tests, the gallery and the benchmarks look assets up with.
// Stateless; writes only the engine's file search paths. Invariant: the list
// is replaced in one step, so switching classes never leaves old folders.
#pragma once

#include <string>
#include <vector>

class QoSearchPaths {
public:
    /// The folders for resolution class res ("sd", "ipad", "ipadhd") in the model's language,
    /// in lookup order.
    static std::vector<std::string> forResolution(const std::string& res);
    /// English's list for res; another language's own folders ("fr", "fr-res/<res>") come first.
    static std::vector<std::string> forLanguageAndResolution(const std::string& lang, const std::string& res);
    /// Replaces the engine's search paths by forResolution(res).
    static void load(const std::string& res);
};

// AppHelper: the asset search paths of a resolution class. Stateless; writes
// only the engine's file search paths. Invariant: the list is rebuilt from
// scratch each time, so switching classes never leaves old folders behind.
#pragma once

#include <string>
#include <vector>

class AppHelper {
public:
    /// The search folders for resolution folder res ("sd", "ipad", "ipadhd"), in lookup order.
    static std::vector<std::string> resolutionPaths(const std::string& res);
    /// Replaces the engine's search paths by resolutionPaths(res).
    static void loadResolutionPaths(const std::string& res);
};

// AssetLocator: where the program finds the asset tree without
// configuration. Pure path logic over an injectable folder test, so tests need
// no installed tree. Invariant: an explicit folder always wins.
#pragma once

#include <functional>
#include <string>

class AssetLocator {
public:
    /// True when the path names a folder holding an asset tree.
    using FolderTest = std::function<bool(const std::string& path)>;

    /// The asset folder: explicit when given, else "<exeDir>/assets" (a build tree), else
    /// "<exeDir>/../share/tamsel-crosswords/assets" (an installed prefix); "" when none is found.
    static std::string locate(const std::string& explicitDir, const std::string& exeDir, const FolderTest& isTree);
    /// The folder of the running executable ("" when it cannot be read).
    static std::string executableDir();
    /// The default folder test: a folder that holds "base".
    static bool looksLikeAssetTree(const std::string& path);
};

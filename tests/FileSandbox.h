// An asset tree and a user folder, each a fresh TempDir, installed as the
// engine's asset root (no search paths) and writable path.
#pragma once

#include <filesystem>
#include <string>

#include "TempDir.h"
#include "engine/FileUtils.h"

namespace testing_support {

class FileSandbox {
public:
    /// Points the engine's file utilities at this sandbox (call again after anything else moved them).
    void install() const {
        auto& files = eng::FileUtils::getInstance();
        files.setSearchPaths({});
        files.setAssetRoot(assets.path());
        files.setWritablePath(user.path());
    }
    /// Writes text as the asset name (folders created); false on failure.
    bool writeAsset(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(std::filesystem::path(assets.file(name)).parent_path());
        return eng::FileUtils::getInstance().writeStringToFile(text, assets.file(name));
    }
    bool userFileExists(const std::string& name) const { return std::filesystem::exists(user.file(name)); }

    TempDir assets;
    TempDir user;
};

}  // namespace testing_support

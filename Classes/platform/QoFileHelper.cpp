// File work goes through the engine's FileUtils (atomic writes, logged
// failures). Moving a file onto itself keeps it; synchronising never lets a
// broken default file wipe a user's values, and keeps a copy of a user file it
// could not read before replacing it.
#include "platform/QoFileHelper.h"

#include <filesystem>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {
// Hands file work to the engine's shared FileUtils and builds moves, one-time backups and property
// list merging on top of it. valueMapSynchronize joins the pieces: it loads both lists through
// defaultFromFlatFilePath, has backUpOnce preserve user text that gave no map, edits the user's
// map in memory and writes it at most once at the end. No state is kept between calls, so what one
// operation leaves on disk is all the next one sees.
eng::FileUtils& files() { return eng::FileUtils::getInstance(); }

// The user's value in the default's scalar type; false when that type has no conversion.
bool convertToTypeOf(const eng::Value& def, const eng::Value& user, eng::Value& out) {
    switch (def.getType()) {
        case eng::Value::Type::INTEGER: out = eng::Value(user.asInt()); return true;
        case eng::Value::Type::FLOAT: out = eng::Value(user.asFloat()); return true;
        case eng::Value::Type::DOUBLE: out = eng::Value(user.asDouble()); return true;
        case eng::Value::Type::BOOLEAN: out = eng::Value(user.asBool()); return true;
        case eng::Value::Type::STRING: out = eng::Value(user.asString()); return true;
        // out is left untouched here, and valueMapSynchronize then keeps the user's value in its
        // own type.
        default: return false;
    }
}
}  // namespace

std::string QoFileHelper::getWritablePath() { return files().getWritablePath(); }

std::string QoFileHelper::pathForFileAndInUserDir(const std::string& name, bool inUserDir) {
    // No separator is inserted, so an empty name gives the user folder itself;
    // QoDevice::prepareVersion gets its user root this way.
    return inUserDir ? getWritablePath() + name : files().fullPathForFilename(name);
}

std::string QoFileHelper::userPathForFile(const std::string& name) { return pathForFileAndInUserDir(name, true); }

bool QoFileHelper::fileExistAtPath(const std::string& path) { return files().isFileExist(path); }

std::string QoFileHelper::readStringFile(const std::string& path) { return files().getStringFromFile(path); }

bool QoFileHelper::saveStringFile(const std::string& path, const std::string& text) {
    return files().writeStringToFile(text, path);
}

bool QoFileHelper::copyFileAsDataFromFullPath(const std::string& source, const std::string& destination) {
    const eng::Data data = files().getDataFromFile(source);
    // An empty file and a failed read look alike here and both are refused, so moveFile leaves an
    // empty source in place.
    if (data.empty()) {
        eng::log(" > ISSUE WITH A FILE %s", source.c_str());
        return false;
    }
    return files().writeDataToFile(data, destination);
}

bool QoFileHelper::backUpOnce(const std::string& source, const std::string& copy) {
    std::string bytes;
    if (!files().readStringFromFile(source, bytes)) return false;
    const std::size_t slash = source.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "./" : source.substr(0, slash + 1);
    // For "/u/prefs.plist" the folder is "/u/" and the prefix "prefs.plist."; without a slash the
    // folder is "./" and the whole name is used. The final dot keeps the source itself and names
    // such as "prefs.plist2" from matching.
    const std::string earlier = source.substr(slash == std::string::npos ? 0 : slash + 1) + ".";
    for (const std::string& name : files().listFiles(folder)) {
        if (name.compare(0, earlier.size(), earlier) != 0 || name.find(".tmp-") != std::string::npos) continue;
        // Existence is tested first because a failed read also gives empty text, which would pass
        // for a copy of an empty source.
        if (files().isFileExist(folder + name) && files().getStringFromFile(folder + name) == bytes) return true;
    }
    return files().copyFile(source, copy);
}

bool QoFileHelper::moveFile(const std::string& source, const std::string& destination) {
    std::error_code ec;
    // The error_code form does not throw: a destination that does not exist yet gives false and
    // the copy goes ahead.
    if (std::filesystem::equivalent(source, destination, ec)) return true;  // deleting the source would lose it
    if (!copyFileAsDataFromFullPath(source, destination)) return false;
    // The copy already stands at destination by now, so a failed removal returns false with both
    // files present.
    return files().removeFile(source);
}

eng::ValueMap QoFileHelper::defaultFromFlatFilePath(const std::string& path) {
    if (!files().isFileExist(path)) {
        eng::log("QoFileHelper::defaultFromFlatFilePath no file at %s", path.c_str());
        return {};
    }
    return files().getValueMapFromFile(path);
}

void QoFileHelper::valueMapSynchronize(const std::string& defaultPath, const std::string& userPath, bool overwrite) {
    const eng::ValueMap defaults = defaultFromFlatFilePath(defaultPath);
    // Without this stop, the erase loop below would find none of the user's keys among the
    // defaults and remove them all.
    if (defaults.empty()) {
        eng::log("QOERROR::QoFileHelper::valueMapSynchronize no defaults in %s, %s left as it is", defaultPath.c_str(),
                 userPath.c_str());
        return;
    }
    eng::ValueMap user = defaultFromFlatFilePath(userPath);
    // Text without a map means the list could not be used as it stands. A missing user file has no
    // text either, so it skips the backup and is simply filled from the defaults.
    if (user.empty() && !files().getStringFromFile(userPath).empty()) {
        eng::log("QOERROR::QoFileHelper::valueMapSynchronize unreadable %s, kept as .bad", userPath.c_str());
        backUpOnce(userPath, userPath + ".bad");
    }
    bool changed = false;
    // With defaults {a: 1, b: "x"}, user {a: "5", c: 2} and overwrite false, a becomes an integer,
    // b is added and the later loop erases c. With overwrite true, a becomes 1.
    for (const auto& [key, def] : defaults) {
        auto it = user.find(key);
        if (it == user.end()) {
            user.emplace(key, def);
            changed = true;
        } else if (overwrite) {
            it->second = def;
            changed = true;
        } else if (it->second.getType() != def.getType()) {
            eng::Value converted;
            if (convertToTypeOf(def, it->second, converted)) {
                it->second = std::move(converted);
                changed = true;
            }
        }
    }
    // Erasing invalidates the current iterator, so the loop goes on from the one erase returns and
    // advances by itself only for kept keys.
    for (auto it = user.begin(); it != user.end();) {
        if (defaults.count(it->first)) {
            ++it;
        } else {
            it = user.erase(it);
            changed = true;
        }
    }
    // The user's file is touched only here, after both loops, so it never holds a half-merged list
    // from this method.
    if (changed && !files().writeValueMapToFile(user, userPath))
        eng::log("QOERROR::QoFileHelper::valueMapSynchronize could not write %s", userPath.c_str());
}

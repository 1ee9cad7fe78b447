// libzip builds the archive in memory; the engine's one safe writer puts it on
// disk (temporary file, rename), so a failed export never leaves half an
// archive and never writes through a link. Inputs are read the same way (a
// link is refused); any unreadable input aborts the archive.
#include "ZipArchive.h"

#include <zip.h>

#include <filesystem>
#include <set>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

// The bytes of the archive source holds once closed; false when they cannot be read.
bool bytesOf(zip_source_t* source, eng::Data& bytes) {
    zip_stat_t st;
    if (zip_source_stat(source, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || zip_source_open(source) != 0) return false;
    bytes.resize(static_cast<std::size_t>(st.size));
    const zip_int64_t read = bytes.empty() ? 0 : zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    return read == static_cast<zip_int64_t>(bytes.size());
}

}  // namespace

bool ZipArchive::write(const std::vector<std::string>& files, const std::string& archivePath) {
    if (files.empty()) {
        eng::log("QOERROR::ZipArchive::write no files for %s", archivePath.c_str());
        return false;
    }
    eng::FileUtils& fu = eng::FileUtils::getInstance();
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* zip = memory ? zip_open_from_source(memory, ZIP_TRUNCATE, &error) : nullptr;
    if (!zip) {
        eng::log("QOERROR::ZipArchive::write %s: %s", archivePath.c_str(), zip_error_strerror(&error));
        if (memory) zip_source_free(memory);
        zip_error_fini(&error);
        return false;
    }
    zip_error_fini(&error);
    zip_source_keep(memory);  // still read after zip_close
    std::set<std::string> names;
    std::vector<std::string> contents;
    contents.reserve(files.size());  // libzip reads each buffer at zip_close: none may move
    for (const auto& file : files) {
        const std::string name = std::filesystem::path(file).filename().string();
        contents.emplace_back();
        const bool read = names.insert(name).second && fu.readStringFromFile(file, contents.back());
        zip_source_t* source = read ? zip_source_buffer(zip, contents.back().data(), contents.back().size(), 0) : nullptr;
        if (!source || zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            if (source) zip_source_free(source);
            eng::log("QOERROR::ZipArchive::write cannot add \"%s\" to %s (missing, unreadable or a repeated name)",
                     file.c_str(), archivePath.c_str());
            zip_discard(zip);
            zip_source_free(memory);
            return false;
        }
    }
    eng::Data bytes;
    if (zip_close(zip) != 0) {
        eng::log("QOERROR::ZipArchive::write %s: %s", archivePath.c_str(), zip_strerror(zip));
        zip_discard(zip);
        zip_source_free(memory);
        return false;
    }
    const bool made = bytesOf(memory, bytes);
    zip_source_free(memory);
    if (!made) {
        eng::log("QOERROR::ZipArchive::write %s: the archive could not be read back", archivePath.c_str());
        return false;
    }
    return fu.writeDataToFile(bytes, archivePath);
}

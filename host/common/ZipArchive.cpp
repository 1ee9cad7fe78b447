// libzip writes to a temporary file and renames it on zip_close, so a failed
// export never leaves half an archive; any unreadable input aborts the archive.
#include "ZipArchive.h"

#include <zip.h>

#include <filesystem>
#include <set>

#include "engine/Log.h"

bool ZipArchive::write(const std::vector<std::string>& files, const std::string& archivePath) {
    if (files.empty()) {
        eng::log("QOERROR::ZipArchive::write no files for %s", archivePath.c_str());
        return false;
    }
    int error = 0;
    zip_t* zip = zip_open(archivePath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, error);
        eng::log("QOERROR::ZipArchive::write %s: %s", archivePath.c_str(), zip_error_strerror(&ze));
        zip_error_fini(&ze);
        return false;
    }
    std::set<std::string> names;
    for (const auto& file : files) {
        const std::string name = std::filesystem::path(file).filename().string();
        std::error_code ec;
        zip_source_t* source = std::filesystem::is_regular_file(file, ec) && names.insert(name).second
                                   ? zip_source_file(zip, file.c_str(), 0, -1)
                                   : nullptr;
        if (!source || zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            if (source) zip_source_free(source);
            eng::log("QOERROR::ZipArchive::write cannot add \"%s\" to %s (missing, unreadable or a repeated name)",
                     file.c_str(), archivePath.c_str());
            zip_discard(zip);
            return false;
        }
    }
    if (zip_close(zip) != 0) {
        eng::log("QOERROR::ZipArchive::write %s: %s", archivePath.c_str(), zip_strerror(zip));
        zip_discard(zip);
        return false;
    }
    return true;
}

// Archives hold every listed file under its own name; a bad list leaves no archive.
#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "TempDir.h"
#include "ZipArchive.h"

namespace {

// Writes small files into a temporary folder, packs them with ZipArchive::write and reads the
// result back through libzip, so the archive is checked by a reader other than the code under
// test. The failure cases look at the disk as well as the returned value: a refused list must
// neither create a new archive nor disturb an existing one.
void writeFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Every entry of an archive with its contents.
std::map<std::string, std::string> readArchive(const std::string& path) {
    std::map<std::string, std::string> entries;
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY, &error);
    // An archive that can't be opened gives an empty map, so a caller's size check or at() fails.
    if (!zip) return entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &st);
        // The size in the stat is the uncompressed one, so a single read fills the buffer with the
        // whole entry.
        std::string data(st.size, '\0');
        zip_file_t* f = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
        zip_fread(f, data.data(), st.size);
        zip_fclose(f);
        entries[st.name] = data;
    }
    zip_close(zip);
    return entries;
}

TEST(ZipArchive, PacksEveryFileUnderItsName) {
    testing_support::TempDir dir;
    writeFile(dir.file("Report_Zoé.csv"), "a;b\n1;2\n");
    writeFile(dir.file("Report_Zoé.html"), "<html></html>");
    ASSERT_TRUE(ZipArchive::write({dir.file("Report_Zoé.csv"), dir.file("Report_Zoé.html")}, dir.file("out.zip")));
    const auto entries = readArchive(dir.file("out.zip"));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries.at("Report_Zoé.csv"), "a;b\n1;2\n");
    EXPECT_EQ(entries.at("Report_Zoé.html"), "<html></html>");
}

TEST(ZipArchive, BadListLeavesNoArchiveAndKeepsAnOldOne) {
    testing_support::TempDir dir;
    writeFile(dir.file("a.csv"), "a");
    // The missing file comes second, so a good entry precedes the failure and still no archive may
    // remain.
    EXPECT_FALSE(ZipArchive::write({dir.file("a.csv"), dir.file("missing.html")}, dir.file("new.zip")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("new.zip")));
    EXPECT_FALSE(ZipArchive::write({}, dir.file("new.zip")));

    ASSERT_TRUE(ZipArchive::write({dir.file("a.csv")}, dir.file("old.zip")));
    std::filesystem::create_directory(dir.file("sub"));
    // Entries are named without their folder, so this file collides with the first a.csv. Its
    // different text would show if it had replaced the old entry.
    writeFile(dir.file("sub/a.csv"), "other");
    EXPECT_FALSE(ZipArchive::write({dir.file("a.csv"), dir.file("sub/a.csv")}, dir.file("old.zip")));  // same name twice
    EXPECT_EQ(readArchive(dir.file("old.zip")).at("a.csv"), "a");
}

}  // namespace

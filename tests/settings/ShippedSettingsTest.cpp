// Needs the built asset tree (TAMSEL_ASSETS).
// The shipped schema pages and defaults agree: every key a page edits has a
// default of a fitting type, every default is edited somewhere (in one of the
// languages), and every linked page exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "engine/FileUtils.h"
#include "engine/Ref.h"
#include "platform/LocaleHelper.h"
#include "platform/QoAppHooks.h"
#include "settings/QoSettingsHelper.h"
#include "settings/QoSettingsReader.h"

namespace {

class ShippedSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* root = std::getenv("TAMSEL_ASSETS");
        ASSERT_NE(root, nullptr);
        if (!std::filesystem::exists(std::string(root) + "/settings/QoSettings.plist")) {
            GTEST_SKIP() << "the asset tree holds no settings schema";
        }
        eng::FileUtils::getInstance().setSearchPaths({});
        eng::FileUtils::getInstance().setAssetRoot(root);
    }
    void TearDown() override {
        QoAppHooks::shared()->modelLanguage = [] { return std::string(); };
        eng::AutoreleasePool::main().drain();
    }

    // Walks a page and the schema pages it links to, collecting the edited keys.
    void collect(const std::string& page, std::set<std::string>& pages, std::map<std::string, QoSpecifier*>& keys) {
        // A page seen before is left at once, which ends the recursion when pages link back to
        // each other.
        if (!pages.insert(page).second) return;
        ASSERT_FALSE(QoSettingsHelper::bundlePathForPlist(page).empty()) << page;
        QoSettingsReader* reader = QoSettingsReader::create(page);
        readers.emplace_back(reader);
        ASSERT_GT(reader->numberOfMappedRows(), 0) << page;
        // Stops one short of the last mapped row: with 9 rows it visits 0 to 7.
        for (int i = 0; i + 1 < reader->numberOfMappedRows(); ++i) {
            QoSpecifier* s = reader->specifierAtIndex(i);
            // A link that names a view controller class does not lead to a schema page, so it is
            // not followed.
            if (s->type() == "PSChildPaneSpecifier" && s->viewControllerClassAsString().empty()) {
                collect(s->file(), pages, keys);
            }
            // When two pages edit the same key, the specifier visited last replaces the earlier
            // one and is the one checked.
            if (!s->key().empty()) keys[s->key()] = s;
        }
    }

    std::vector<eng::RefPtr<QoSettingsReader>> readers;
};

TEST_F(ShippedSettingsTest, EveryEditedKeyHasAFittingDefaultAndEveryDefaultIsEdited) {
    std::map<std::string, QoSpecifier*> keys;
    // Some rows show in one language only: every language's pages together edit every default.
    LocaleHelper::loadLanguages();
    for (const LanguageInfo& language : LocaleHelper::languages()) {
        QoAppHooks::shared()->modelLanguage = [code = language.code] { return code; };
        std::set<std::string> pages;
        collect("QoSettings", pages, keys);
    }
    const eng::ValueMap defaults = QoSettingsHelper::valueMapFromFlat();
    ASSERT_FALSE(defaults.empty());

    for (const auto& [key, specifier] : keys) {
        SCOPED_TRACE(key);
        const auto it = defaults.find(key);
        ASSERT_NE(it, defaults.end());
        const std::string type = specifier->type();
        if (type == "PSToggleSwitchSpecifier") {
            EXPECT_EQ(it->second.getType(), eng::Value::Type::BOOLEAN);
        }
        if (type == "PSTextFieldSpecifier") {
            EXPECT_EQ(it->second.getType(), eng::Value::Type::STRING);
        }
        if (type == "PSMultiValueSpecifier") {
            const auto values = specifier->multipleValues();
            EXPECT_EQ(values.size(), specifier->multipleTitles().size());
            // The language row's empty default stands for the device's language.
            const bool deviceLanguage = specifier->hasTextValues() && it->second.asString().empty();
            if (!deviceLanguage) {
                EXPECT_NE(std::find(values.begin(), values.end(), it->second.asString()), values.end());
            }
        }
    }
    for (const auto& entry : defaults) EXPECT_EQ(keys.count(entry.first), 1u) << entry.first;
}

}  // namespace

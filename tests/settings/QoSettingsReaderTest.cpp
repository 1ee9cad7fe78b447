// Schema pages to table rows: inserted headers, group footers, the closing
// footer, out-of-range queries and specifier answers.
#include <gtest/gtest.h>

#include "SettingsFixture.h"
#include "platform/LocaleHelper.h"
#include "platform/QoAppHooks.h"
#include "platform/QoLocalization.h"
#include "settings/QoSettingsReader.h"

using settings_test::group;
using settings_test::toggle;

namespace {

// Tests in this fixture write a schema page, create a reader by the page's name and compare what
// it answers. rows() flattens the reader into one string per row, so a single comparison checks
// order, kind and title together. The schema has to be written before create(), and hooks or
// language tables that shape the rows are set up before it too.
class QoSettingsReaderTest : public settings_test::SettingsFixture {
protected:
    // Each row as "H:title", "F:title" or "<type>:title".
    static std::vector<std::string> rows(const QoSettingsReader& reader) {
        std::vector<std::string> out;
        for (int i = 0; i < reader.numberOfMappedRows(); ++i) {
            // For an ordinary row keyAtIndex answers the entry's type, not its settings key: a
            // switch reads "PSToggleSwitchSpecifier:A", while its key "a" comes from
            // specifierAtIndex(i)->key().
            const std::string kind = reader.isMapperHeaderAtIndex(i)   ? "H"
                                     : reader.isMapperFooterAtIndex(i) ? "F"
                                                                       : reader.keyAtIndex(i);
            out.push_back(kind + ":" + reader.titleAtIndex(i));
        }
        return out;
    }
};

TEST_F(QoSettingsReaderTest, GroupsBecomeHeadersAndFootersAndTheTableAlwaysEndsWithAFooter) {
    struct Case {
        const char* label;
        std::vector<eng::ValueMap> entries;
        std::vector<std::string> expected;
    };
    // A switch with no group before it gets a blank header, "H:". A footer text becomes a row when
    // the next group starts, so F1 appears before G2. Once the last group has entries, the closing
    // footer is blank and F2 is dropped; if the group itself is the last entry, the closing footer
    // carries F2.
    const Case cases[] = {
        {"first entry is a switch",
         {toggle("A", "a"), group("G1")},
         {"H:", "PSToggleSwitchSpecifier:A", "H:G1", "F:"}},
        {"footer of the last group is not shown",
         {group("G1", "F1"), toggle("A", "a"), group("G2", "F2"), toggle("B", "b")},
         {"H:G1", "PSToggleSwitchSpecifier:A", "F:F1", "H:G2", "PSToggleSwitchSpecifier:B", "F:"}},
        {"ends with a group",
         {group("G1"), toggle("A", "a"), group("G2", "F2")},
         {"H:G1", "PSToggleSwitchSpecifier:A", "H:G2", "F:F2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case overwrites the same page, so the reader has to be created anew after the
        // write.
        writeSchema("Page", c.entries);
        eng::RefPtr<QoSettingsReader> reader(QoSettingsReader::create("Page"));
        EXPECT_EQ(rows(*reader), c.expected);
        // Specifiers and entries run one short of the rows; the last footer has neither.
        const int last = reader->numberOfMappedRows() - 1;
        // An index past the specifiers falls back to the first specifier, whereas the entry lookup
        // answers an empty map.
        EXPECT_EQ(reader->specifierAtIndex(last), reader->specifierAtIndex(0));
        EXPECT_TRUE(reader->entryAtIndex(last).empty());
    }
}

TEST_F(QoSettingsReaderTest, RowsCarryIndexesEntriesAndSpecifiers) {
    writeSchema("Page", {group("G1", "F1"), toggle("A", "a"), group("G2")});
    eng::RefPtr<QoSettingsReader> reader(QoSettingsReader::create("Page"));
    // Three entries give five rows: H:G1 at 0, the switch at 1, F:F1 at 2, H:G2 at 3 and the
    // closing footer at 4.
    ASSERT_EQ(reader->numberOfMappedRows(), 5);
    EXPECT_EQ(reader->specifierAtIndex(1)->key(), "a");
    // Header and footer rows still have a specifier, so callers can query it without a null check;
    // its type or key is simply blank.
    EXPECT_EQ(reader->specifierAtIndex(0)->type(), "");
    EXPECT_EQ(reader->specifierAtIndex(2)->stringAtKey("Key"), "");
    // The header keeps its group's entry, but the footer row made from the same group has an empty
    // one.
    EXPECT_EQ(reader->entryAtIndex(0).at("Title").asString(), "G1");
    EXPECT_TRUE(reader->entryAtIndex(2).empty());
    // A title asked for out of range comes from row 0, here "G1". The header question does not
    // fall back that way: index 99 is no header although row 0 is one.
    EXPECT_EQ(reader->titleAtIndex(99), "G1");
    EXPECT_EQ(reader->keyAtIndex(-1), "");
    EXPECT_FALSE(reader->isMapperHeaderAtIndex(99));
    EXPECT_FALSE(reader->isMapperFooterAtIndex(-1));
    EXPECT_EQ(reader->specifierAtIndex(99), reader->specifierAtIndex(0));
}

TEST_F(QoSettingsReaderTest, RowTitlesAreLocalised) {
    ASSERT_TRUE(writeAsset("lang/fr.json", R"({"Sound": "Son", "Say words": "Dire les mots", "Quiet": "Calme"})"));
    QoLocalization::shared()->loadLanguage("fr");
    writeSchema("Page", {group("Sound", "Quiet"), toggle("Say words", "audioWords"), group("Other")});
    eng::RefPtr<QoSettingsReader> reader(QoSettingsReader::create("Page"));
    // Switching the language after creation leaves the titles French, which shows that the reader
    // translates them while it is built. "Other" has no translation and stays as written.
    QoLocalization::shared()->loadLanguage("none");
    EXPECT_EQ(rows(*reader), (std::vector<std::string>{"H:Son", "PSToggleSwitchSpecifier:Dire les mots", "F:Calme",
                                                       "H:Other", "F:"}));
    // The specifier keeps the schema's own text; only the row title is translated.
    EXPECT_EQ(reader->specifierAtIndex(1)->title(), "Say words");
}

TEST_F(QoSettingsReaderTest, MissingOrEmptySchemasGiveNoRows) {
    writeAssetMap("settings/NoList.plist", {{"Title", eng::Value("x")}});
    writeSchema("Empty", {});
    for (const char* name : {"Missing", "NoList", "Empty"}) {
        SCOPED_TRACE(name);
        eng::RefPtr<QoSettingsReader> reader(QoSettingsReader::create(name));
        EXPECT_EQ(reader->numberOfMappedRows(), 0);
        // With no rows there is no row 0 to fall back to, so titles and keys answer this fixed
        // text and the specifier is null.
        EXPECT_EQ(reader->titleAtIndex(0), "cellMappers.size()==0");
        EXPECT_EQ(reader->keyAtIndex(0), "cellMappers.size()==0");
        EXPECT_EQ(reader->specifierAtIndex(0), nullptr);
        EXPECT_EQ(reader->getName(), name);
    }
}

TEST_F(QoSettingsReaderTest, AnEntryThatIsNoDictionaryIsSkipped) {
    eng::ValueVector list{eng::Value(group("G")), eng::Value("stray text"), eng::Value(toggle("A", "a"))};
    writeAssetMap("settings/Stray.plist", {{"PreferenceSpecifiers", eng::Value(list)}});
    eng::RefPtr<QoSettingsReader> reader(QoSettingsReader::create("Stray"));
    EXPECT_EQ(rows(*reader), (std::vector<std::string>{"H:G", "PSToggleSwitchSpecifier:A", "F:"}));
    // The skipped entry leaves no gap: row 1 still finds the switch's own specifier, so rows and
    // specifiers stay aligned.
    EXPECT_EQ(reader->specifierAtIndex(1)->key(), "a");
}

TEST(QoSpecifierTest, ChoiceValuesAndTitlesAnswerByValue) {
    eng::RefPtr<QoSpecifier> choice(QoSpecifier::create(
        {{"Type", eng::Value("PSMultiValueSpecifier")},
         {"Key", eng::Value("speed")},
         {"Values", eng::Value(eng::ValueVector{eng::Value(1), eng::Value(2), eng::Value(3)})},
         {"Titles", eng::Value(eng::ValueVector{eng::Value("A"), eng::Value("B")})}}));
    EXPECT_EQ(choice->titleForCurrentValue(2), "B");
    // A value without a title could never be shown: both lists are cut to the shorter (logged).
    EXPECT_EQ(choice->titleForCurrentValue(3), "");
    EXPECT_EQ(choice->titleForCurrentValue(7), "");
    // A miss answers index 0, the same as a match on the first value, so the index alone cannot
    // tell them apart; the empty title can.
    EXPECT_EQ(choice->indiceForCurrentValue(3), 0);
    EXPECT_EQ(choice->indiceForCurrentValue(7), 0);
    // Numeric values are handed out as text.
    EXPECT_EQ(choice->multipleValues(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(choice->multipleTitles(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(choice->stringAtKey("Key"), "speed");
    // stringAtKey marks an absent name with this text, but file() answers an empty string when the
    // entry has no File.
    EXPECT_EQ(choice->stringAtKey("Absent"), "key not found");
    EXPECT_EQ(choice->file(), "");

    // Only choice and title-value entries keep value lists.
    eng::RefPtr<QoSpecifier> link(QoSpecifier::create(
        {{"Type", eng::Value("PSChildPaneSpecifier")},
         {"File", eng::Value("Sound")},
         {"QoViewControllerClass", eng::Value("QoAppSettingsWebViewController")},
         {"Values", eng::Value(eng::ValueVector{eng::Value(1)})}}));
    EXPECT_TRUE(link->multipleValues().empty());
    EXPECT_EQ(link->file(), "Sound");
    EXPECT_EQ(link->viewControllerClassAsString(), "QoAppSettingsWebViewController");
}

}  // namespace

namespace {

// A setting that means nothing in another language's sounds is not offered there; the
// language row offers the table of languages, codes as values and own names as titles.
TEST_F(QoSettingsReaderTest, EnglishOnlyRowsHideInFrenchAndTheLanguageRowOffersTheTable) {
    LocaleHelper::loadLanguagesText(R"([{"code": "en", "name": "English", "soundSuffix": "-eng"},
                                        {"code": "fr", "name": "Français", "soundSuffix": "-fra"}])",
                                    "test");
    eng::ValueMap onlyEnglish = toggle("R", "rControlledKey");
    // The row is offered only while the model language is in this list.
    onlyEnglish["Languages"] = eng::Value(eng::ValueVector{eng::Value("en")});
    eng::ValueMap language{{"Type", eng::Value("PSMultiValueSpecifier")},
                           {"Title", eng::Value("Language")},
                           {"Key", eng::Value("language")},
                           {"ValuesFrom", eng::Value("languages")}};
    writeSchema("Page", {group("G"), toggle("A", "a"), onlyEnglish, language});
    auto& hooks = *QoAppHooks::shared();
    // The hooks are shared by the whole process, so the old one is put back at the end. The loop
    // uses EXPECT, which carries on after a failure; an ASSERT would return before the restore.
    const auto saved = hooks.modelLanguage;
    const struct {
        const char* language;
        std::vector<std::string> rows;
    } kCases[] = {
        {"en", {"H:G", "PSToggleSwitchSpecifier:A", "PSToggleSwitchSpecifier:R", "PSMultiValueSpecifier:Language", "F:"}},
        {"fr", {"H:G", "PSToggleSwitchSpecifier:A", "PSMultiValueSpecifier:Language", "F:"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.language);
        const std::string code = c.language;
        // The lambda holds its own copy of the code, and is set before the reader is created so
        // that the page is read in that language.
        hooks.modelLanguage = [code] { return code; };
        eng::RefPtr<QoSettingsReader> reader(QoSettingsReader::create("Page"));
        EXPECT_EQ(rows(*reader), c.rows);
        // The language row sits just before the closing footer: index 3 of five rows in English, 2
        // of four in French.
        QoSpecifier* choice = reader->specifierAtIndex(static_cast<int>(c.rows.size()) - 2);
        EXPECT_TRUE(choice->hasTextValues());
        EXPECT_EQ(choice->multipleValues(), (std::vector<std::string>{"en", "fr"}));
        EXPECT_EQ(choice->multipleTitles(), (std::vector<std::string>{"English", "Français"}));
        EXPECT_EQ(choice->titleForCurrentText("fr"), "Français");
        EXPECT_EQ(choice->indiceForCurrentText("fr"), 1);
        // An empty code matches no language and has no title; an unknown one gets index 0, the
        // position of "en".
        EXPECT_EQ(choice->titleForCurrentText(""), "");
        EXPECT_EQ(choice->indiceForCurrentText("xx"), 0);
    }
    hooks.modelLanguage = saved;
}

}  // namespace

// The desktop's device facts and locale, and the game reaching them through the installed host.
#include <gtest/gtest.h>

#include "DesktopLocale.h"
#include "DesktopSystem.h"
#include "ScopedEnv.h"
#include "TempDir.h"
#include "engine/FileUtils.h"
#include "platform/QoStr.h"
#include "platform/QoSystem.h"

namespace {

// Tests the parsing on given text, then the choice of locale from the environment, then a
// DesktopSystem object, alone and as the host behind QoSystem. Names that cannot be used give an
// empty text rather than an error. Only the last test installs a host, and it has to take it out
// again because the object is local to the test.
TEST(DesktopLocale, LanguageAndCountryOfLocaleNames) {
    struct Case { const char* locale; const char* language; const char* country; };
    const Case cases[] = {
        {"fr_FR.UTF-8", "fr", "fr"},
        {"de_AT.UTF-8@euro", "de", "at"},
        {"en_GB", "en", "gb"},
        {"pt", "pt", ""},
        {"fil_PH.UTF-8", "fil", "ph"},
        {"C", "", ""},
        {"C.UTF-8", "", ""},
        {"POSIX", "", ""},
        {"", "", ""},
        {"1x_Y", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DesktopLocale::languageOf(c.locale), c.language) << c.locale;
        EXPECT_EQ(DesktopLocale::countryOf(c.locale), c.country) << c.locale;
    }
}

TEST(DesktopLocale, FirstSetVariableWins) {
    testing_support::ScopedEnv env;
    // An empty variable counts as unset, so LC_MESSAGES decides here, ahead of LANG.
    env.set("LC_ALL", "");
    env.set("LC_MESSAGES", "es_MX.UTF-8");
    env.set("LANG", "en_US.UTF-8");
    EXPECT_EQ(DesktopLocale::current(), "es_MX.UTF-8");
    env.set("LC_ALL", "it_IT");
    EXPECT_EQ(DesktopLocale::current(), "it_IT");
    EXPECT_EQ(DesktopSystem().deviceIsoLanguage(), "it");
    env.set("LC_ALL", nullptr);
    env.set("LC_MESSAGES", nullptr);
    env.set("LANG", nullptr);
    EXPECT_EQ(DesktopSystem().deviceIsoLanguage(), "");
}

TEST(DesktopSystem, OsNameFromOsRelease) {
    struct Case { const char* text; const char* name; };
    // PRETTY_NAME is preferred; without it NAME and VERSION are joined by a space. Either kind of
    // surrounding quote is removed, and an escaped quote inside becomes a plain one.
    const Case cases[] = {
        {"NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n", "Debian GNU/Linux 12 (bookworm)"},
        {"NAME=Fedora\nVERSION='39 (Workstation)'\n", "Fedora 39 (Workstation)"},
        {"# only a comment\n", ""},
        {"PRETTY_NAME=\"A \\\"quoted\\\" name\"\n", "A \"quoted\" name"},
    };
    for (const auto& c : cases) EXPECT_EQ(DesktopSystem::osNameFrom(c.text), c.name) << c.text;
}

TEST(DesktopSystem, FactsOfThisMachine) {
    testing_support::TempDir dir;
    eng::FileUtils::getInstance().writeStringToFile("PRETTY_NAME=\"Test OS 1\"\n", dir.file("os-release"));
    DesktopSystem system(dir.file("os-release"));
    EXPECT_EQ(system.fileSep(), "/");
    // rfind from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(system.buildVersionSdk().rfind("Linux ", 0), 0u);
    EXPECT_EQ(system.deviceInfos().rfind("Test OS 1 ", 0), 0u);
    EXPECT_GT(system.deviceInfos().size(), std::string("Test OS 1 ").size());  // the machine follows
}

TEST(DesktopSystem, GameUpperCasesThroughTheInstalledHost) {
    DesktopSystem system;
    QoSystem::setHost(&system);
    // The u and the combining grave accent become the one letter Ù, and ß becomes SS. The literals
    // are split because a hex escape takes in every hex digit after it, and b and B are such
    // digits.
    EXPECT_EQ(QoStr::toUpper("u\xCC\x80" "berma\xC3\x9F"), "\xC3\x99" "BERMASS");
    EXPECT_EQ(QoSystem::folderSeparator(), "/");
    QoSystem::setHost(nullptr);
}

}  // namespace

// The letter names that asset file names are built from.
#include <gtest/gtest.h>

#include "platform/QoFileHelper.h"

namespace {

TEST(ReplaceAccents, NamesEachGroup) {
    struct Case { const char* word; const char* named; };
    const Case cases[] = {
        {"caf\xC3\xA9", "caf__eacute__"},
        {"\xC3\x89t\xC3\xA9", "__eacute__-majt__eacute__"},          // Été
        {"\xC5\xBD", "__zcaron__-maj"},                                // Ž
        {"\xC5\x8A", "__nvelarnasal__-maj"},                           // Ŋ
        {"\xC3\x9F", "__eszett__"},                                    // ß
        {"\xE1\xBA\x9E", "\xE1\xBA\x9E"},                              // ẞ has no name
        {"\xE3\x81\x82\xE3\x82\x93", "Hir-AHir-N"},                    // あん
        {"\xC9\x99?", "__eepsilonpsd____qqmark__"},                    // ə?
        {"1+1=2", "1__plus__1__equal__2"},
        {"e\xCC\x81", "e\xCC\x81"},                                    // decomposed é passes through
        // the French labels ʁ, ɲ, ɥ, ɛ and ɔ̃ (a combining tilde, named on its own)
        {"\xCA\x81\xC9\xB2\xC9\xA5-fra", "__rinvsmallcap____nlefthook____hturned__-fra"},
        {"\xC9\x9B\xC9\x94\xCC\x83", "__eepsilon____cturned____tildecmb__"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(QoFileHelper::replaceAccents(c.word), c.named) << c.word;
}

}  // namespace

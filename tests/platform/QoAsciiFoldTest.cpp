/*
 * Checks that folding strips the marks from Latin letters, spells ligatures and sharp s with two
 * letters, leaves other scripts and symbols alone, and turns an invalid byte into the UTF-8
 * replacement character.
 */
#include "platform/QoAsciiFold.h"

#include <gtest/gtest.h>

TEST(QoAsciiFoldTest, LatinLettersLoseTheirMarksAndOthersStay) {
    const std::pair<std::string, std::string> cases[] = {
        {"élève à Noël, ça île où", "eleve a Noel, ca ile ou"},
        {"ÉÈÊËÀÂÎÏÔÛÙÜÇ", "EEEEAAIIOUUUC"},
        {"cœur Œuf æ Æ", "coeur OEuf ae AE"},
        {"Straße ẞ", "Strasse SS"},
        {"Søren Łódź Þór Đđ", "Soren Lodz Thor Dd"},
        {"mañana Müller", "manana Muller"},
        {"e\xCC\x81", "e"},  // a decomposed é
        {"あ 中 😀 €", "あ 中 😀 €"},
        {"plain-ASCII_1.txt", "plain-ASCII_1.txt"},
        {"bad\xFF", "bad\xEF\xBF\xBD"},
    };
    for (const auto& [text, folded] : cases) EXPECT_EQ(QoAsciiFold::fold(text), folded) << text;
}

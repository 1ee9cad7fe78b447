// LetterBO: the two factories of alphabet tiles.
// A digraph tile never carries a picture; a letter tile always names one.
#include "model/LetterBO.h"

#include <utility>

LetterBO::LetterBO(bool digraph, std::string letter, std::string image)
    : _digraph(digraph), _letter(std::move(letter)), _image(std::move(image)) {}

LetterBO* LetterBO::create(const std::string& letter, const std::string& image) {
    auto* tile = new LetterBO(false, letter, image);
    tile->autorelease();
    return tile;
}

LetterBO* LetterBO::createDigraph(const std::string& letters) {
    auto* tile = new LetterBO(true, letters, "");
    tile->autorelease();
    return tile;
}

// LetterBO: one tile of the on-screen alphabet, a letter with its picture or a digraph.
// Plain value record; depends on nothing but reference counting.
#pragma once

#include <string>

#include "engine/Ref.h"

class LetterBO : public eng::Ref {
public:
    ~LetterBO() override = default;
    /// A new autoreleased letter tile showing image.
    static LetterBO* create(const std::string& letter, const std::string& image);
    /// A new autoreleased digraph tile (no picture).
    static LetterBO* createDigraph(const std::string& letters);

    std::string getLetter() const { return _letter; }
    std::string getImage() const { return _image; }
    bool isDigraph() const { return _digraph; }

private:
    LetterBO(bool digraph, std::string letter, std::string image);

    bool _digraph;
    std::string _letter;
    std::string _image;
};

// QoHelpButtons: QoHelp's button convenience, which makes a QoButton and so
// lives above the platform. Stateless. Invariant: the old node of the tag is
// gone before the new button is added.
#pragma once

#include <string>

class QoButton;
namespace eng {
class Node;
}

class QoHelpButtons {
public:
    /// Replaces parent's child of tag by an image-alone button of file with the smaller scale
    /// rule, added at z; null (nothing added, the old node still removed) when the picture is missing.
    static QoButton* removeCreateAddButton(eng::Node* parent, const std::string& file, int tag, int z);
};

// QoStringRef: one text held as a counted object, for engine maps and node
// payloads. Engine core only. Invariant: empty until initObj.
#pragma once

#include <string>

#include "engine/Ref.h"

class QoStringRef : public eng::Ref {
public:
    /// An autoreleased holder of text.
    static QoStringRef* create(const std::string& text);
    /// Keeps text; always true.
    bool initObj(const std::string& text);
    const std::string& getStr() const { return _str; }

private:
    QoStringRef() = default;
    std::string _str;
};

// QoMapperObject: the descriptor of one row of a settings table (header, footer
// or entry). A plain counted record; engine core only. Invariant: at most one of
// isHeader and isFooter is set, and key is empty unless the row is an entry.
#pragma once

#include <string>

#include "engine/Ref.h"

class QoMapperObject : public eng::Ref {
public:
    /// An autoreleased row descriptor (key: the entry type of an entry row, "" otherwise).
    static QoMapperObject* create(bool isHeader, bool isFooter, int index, const std::string& title,
                                  const std::string& key);

    bool isHeader = false;
    bool isFooter = false;
    int index = 0;
    std::string title;
    std::string key;

private:
    QoMapperObject() = default;
};

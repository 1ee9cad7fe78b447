// QoMapperObject: the row descriptor factory.
#include "settings/QoMapperObject.h"

// Fills a row descriptor and autoreleases it, so a caller that keeps it must hold its own
// reference.
QoMapperObject* QoMapperObject::create(bool isHeader, bool isFooter, int index, const std::string& title,
                                       const std::string& key) {
    auto* row = new QoMapperObject();
    row->isHeader = isHeader;
    row->isFooter = isFooter;
    row->index = index;
    row->title = title;
    row->key = key;
    row->autorelease();
    return row;
}

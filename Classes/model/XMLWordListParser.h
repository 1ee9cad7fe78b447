// XMLWordListParser: reads the shipped word-list XML file into WordBO records.
// Reads assets only (never the user folder); depends on the platform's file and
// XML helpers. Invariant: every record returned has a consistent breakdown.
#pragma once

#include <string>

#include "model/QoVectorWordBO.h"

class XMLWordListParser {
public:
    /// The words of the asset file at path, in file order; empty (logged where relevant) on any failure.
    /// Entries whose breakdown does not fit their word are dropped with a log line.
    static WordList parseXMLWordList(const std::string& path);
    /// The same for XML text already read.
    static WordList parseXMLText(const std::string& text);
};

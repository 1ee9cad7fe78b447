// XMLWordListParser: one pass over the "wordEntry" elements, attributes only.
// A record whose letters or labels do not match its word would send later
// index lookups past its end, so such entries never leave the parser.
#include "model/XMLWordListParser.h"

#include <tinyxml2.h>

#include "engine/Log.h"
#include "platform/QoFileHelper.h"
#include "platform/QoHelp.h"
#include "platform/QoXMLHelp.h"

namespace {

// The order of the setters matters: the word goes first because both phonetic setters measure
// against it, and the ordinary breakdown precedes the R-controlled one, which is compared with it.
// An entry without a word gives null.
WordBO* readEntry(const tinyxml2::XMLElement* entry) {
    const std::string word = QoXMLHelp::treatAttribute(entry, "word");
    if (word.empty()) return nullptr;
    WordBO* record = WordBO::create();
    record->setWord(word);
    const std::string image = QoXMLHelp::treatAttribute(entry, "image");
    std::string english = QoXMLHelp::treatAttribute(entry, "english");
    // Trimming makes a value of blanks count as missing.
    const std::string phonetic = QoHelp::trim(QoXMLHelp::treatAttribute(entry, "phonetic"));
    record->setImage(image);
    record->setColor(QoXMLHelp::treatAttribute(entry, "color"));
    record->setSound(QoXMLHelp::treatAttribute(entry, "sound"));
    // Without an English text the picture name stands in: "cat.png" gives "cat".
    if (english.empty()) english = QoHelp::replace(image, ".png", "");
    // The record is still returned, but with no letters it fails hasConsistentBreakdown, so
    // parseXMLText drops it.
    if (phonetic.empty())
        eng::log("!!!!!*************************ERROR -> no phonetic for :%s", word.c_str());
    else
        record->setPhonetic(phonetic);
    record->setEnglish(english);
    record->setGroups(QoXMLHelp::treatAttribute(entry, "groups"));
    record->setTheme(QoXMLHelp::treatAttribute(entry, "theme"));
    record->setPhoneticRControlled(QoXMLHelp::treatAttribute(entry, "phonetic-rcontrolled"));
    record->setGroupsRControlled(QoXMLHelp::treatAttribute(entry, "groups-rcontrolled"));
    return record;
}

}  // namespace

// A missing file gives an empty list before any path is resolved.
WordList XMLWordListParser::parseXMLWordList(const std::string& path) {
    if (!QoFileHelper::fileExistAtPath(path)) return {};
    const std::string fullPath = QoFileHelper::pathForFileAndInUserDir(path, false);
    return parseXMLText(QoFileHelper::readStringFile(fullPath));
}

WordList XMLWordListParser::parseXMLText(const std::string& text) {
    WordList result;
    if (text.empty()) return result;
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    document.Parse(text.c_str(), text.size());
    // Malformed text and a document without a root element take the same path: one log line and an
    // empty list.
    tinyxml2::XMLElement* root = document.Error() ? nullptr : document.RootElement();
    if (!root) {
        eng::log("WordListXMLHelper error: returning empty word list");
        return result;
    }
    const auto lists = QoXMLHelp::elementsForName(root, "wordlist");
    if (lists.empty()) return result;
    // Only the first "wordlist" element is read. The element pointers belong to the document,
    // which lives until the end of this method; the records hold their own strings.
    for (const tinyxml2::XMLElement* entry : QoXMLHelp::elementsForName(lists.front(), "wordEntry")) {
        WordBO* record = readEntry(entry);
        if (!record) continue;
        // Tested first, because the R-controlled test measures against the ordinary labels and
        // means little until those fit the word.
        if (!record->hasConsistentBreakdown()) {
            eng::log("!!!!!***** word list: dropped \"%s\", its phonetic breakdown does not fit the word",
                     record->getWord().c_str());
            continue;
        }
        // A bad R-controlled breakdown costs the word just that variant, not its place in the
        // list.
        if (!record->hasConsistentRControlled()) {
            eng::log("!!!!!***** word list: \"%s\" keeps only its ordinary breakdown, the R-controlled one does not fit",
                     record->getWord().c_str());
            record->dropRControlled();
        }
        // The list takes its own reference; the autoreleased records that were skipped get none
        // here.
        result.emplace_back(record);
    }
    return result;
}

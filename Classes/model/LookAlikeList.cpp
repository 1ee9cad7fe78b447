// LookAlikeList: one pass over the lines; words are matched by NFC equality.
#include "model/LookAlikeList.h"

#include <unordered_map>

#include "engine/Log.h"
#include "model/TextMatch.h"
#include "platform/QoFileHelper.h"
#include "platform/QoHelp.h"

// Marks word objects as members of a look-alike group, working from plain text. The word list is
// first indexed by normalised text, then the names on a line are looked up in that index and the
// words found are given one common key. The file variant only supplies the text.
void LookAlikeList::mark(const std::string& text, const WordList& words) {
    std::unordered_map<std::string, WordBO*> byKey;
    // When two words have the same normalised text, emplace keeps the first, so only that one can
    // be marked.
    for (const auto& word : words)
        if (word) byKey.emplace(nfcKey(word->getWord()), word.get());
    for (const std::string& rawLine : QoHelp::split(text, "\n")) {
        const std::string line = QoHelp::trim(rawLine);
        if (line.empty() || line[0] == '#') continue;
        std::string group;
        for (const std::string& piece : QoHelp::split(line, ",")) {
            const std::string name = QoHelp::trim(piece);
            if (name.empty()) continue;
            // The key is taken before the lookup, so a line "foo, crow, rook" still groups crow
            // and rook under "foo" when foo is no word of the list.
            if (group.empty()) group = nfcKey(name);
            const auto found = byKey.find(nfcKey(name));
            if (found == byKey.end()) {
                eng::log("LookAlikeList: \"%s\" is no word of the list, skipped", name.c_str());
            } else if (!found->second->getLookAlike().empty()) {
                eng::log("LookAlikeList: \"%s\" is in two groups, the first kept", name.c_str());
            } else {
                found->second->setLookAlike(group);
            }
        }
    }
}

void LookAlikeList::markFromFile(const std::string& path, const WordList& words) {
    if (!QoFileHelper::fileExistAtPath(path)) return;
    mark(QoFileHelper::readStringFile(QoFileHelper::pathForFileAndInUserDir(path, false)), words);
}

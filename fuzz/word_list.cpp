// The word list: any XML text gives a list of whole words (or none), never a crash.
#include "FuzzSupport.h"
#include "model/XMLWordListParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::scratch();
    for (const auto& word : XMLWordListParser::parseXMLText(fuzz::text(data, size))) {
        fuzz::require(word != nullptr, "every entry is a word");
        (void)word->getGroups();
    }
    eng::AutoreleasePool::main().drain();
    return 0;
}

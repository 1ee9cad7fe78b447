// Language files: any text gives a table (or none) without a crash, however deep.
#include "FuzzSupport.h"
#include "platform/QoLocalization.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::scratch();
    QoLocalization table;
    table.loadLanguageText(fuzz::text(data, size), "fuzz.json");
    (void)table.getStringForKey("Play", "");
    return 0;
}

// The text table: "#key#" lines, each followed by its text.
#include <cstddef>
#include <cstdint>
#include "settings/TextTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vantor::TextTable table;
    table.load(data, static_cast<uint32_t>(size));
    if (table.lineCount() < 0 || table.lineCount() > vantor::TextTable::kMaxLines) __builtin_trap();
    (void)table.text("About");
    (void)table.text("");
    for (int i = 0; i < vantor::TextTable::kAboutLines; ++i) (void)table.aboutLine(i).size();
    return 0;
}

// Prints the language the text table is taken in and the table's size, as a Windows program finds
// them among its own resources.
#include <cstdio>

#include "assets/EmbeddedResources.h"

int main() {
    const vantor::ResourceBytes table = vantor::findResource(vantor::kCustomData, vantor::kResTextTable);
    printf("%s %u\n", vantor::preferredLanguage(), table.found ? table.size : 0u);
    return table.found ? 0 : 1;
}

// MemoryFile's cursor operations on arbitrary bytes: ReadLine into buffers of every small capacity,
// interleaved with Read and Seek as the binary readers use them.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "assets/MemoryFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    // The first byte picks the line buffer's capacity (1 to 256), the second the pattern of calls.
    const size_t capacity = static_cast<size_t>(data[0]) + 1;
    const uint8_t pattern = data[1];
    vantor::MemoryFile file;
    file.OpenBytes(data + 2, static_cast<uint32_t>(size - 2));
    char line[256 + 1];
    // Every call consumes at least one byte or ends the data, so a few calls per byte finish the file.
    for (size_t step = 0; !file.AtEnd() && step <= 2 * size + 2; ++step) {
        switch ((pattern >> (step % 4 * 2)) & 3) {
        case 0:
        case 1: {
            memset(line, 'x', sizeof line);
            file.ReadLine(line, capacity);
            if (strnlen(line, capacity) >= capacity) __builtin_trap();  // the text must be terminated in the buffer
            break;
        }
        case 2: {
            unsigned char bytes[8];
            file.Read(bytes, 1 + step % 8);
            break;
        }
        default:
            file.Seek(static_cast<int32_t>(step % 3) - 1, 1);
            file.Read(line, 1);
            break;
        }
    }
    return 0;
}

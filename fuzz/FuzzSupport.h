#pragma once
// What the fuzz targets share: data faults and the log kept quiet, and the small test show held in
// memory in place of the archive, so that a target can swap one of its files for the input.
#include <cstddef>
#include <cstdint>
#include <string>

#include "scene/DataFaults.h"
#include "assets/DataFileSource.h"

namespace vantor::fuzz {

// Counts faults instead of printing them: a hostile input reports thousands.
class QuietFaults : public DataFaultSink {
public:
    QuietFaults() { previous_ = setDataFaultSink(this); }
    ~QuietFaults() override { setDataFaultSink(previous_); }
    void dataFault(const char*, int, const char*) override { ++count; }
    unsigned long count = 0;

private:
    DataFaultSink* previous_;
};

// Every file of tests/fixtures/scene/show under its member path ('\' between folders).
void addTestShow(MemoryDataFiles& files);

// The input as a string.
inline std::string inputText(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

// Splits the input at its first NUL byte: the part before, and the rest (empty without a NUL).
inline void splitAtNul(const uint8_t* data, size_t size, std::string* first, std::string* second) {
    size_t i = 0;
    while (i < size && data[i] != 0) ++i;
    *first = std::string(reinterpret_cast<const char*>(data), i);
    *second = i < size ? std::string(reinterpret_cast<const char*>(data) + i + 1, size - i - 1) : std::string();
}

}  // namespace vantor::fuzz

// Opening every member of archives of growing size: the member index against the straightforward
// reader that scans the headers from the start for every open.
#include <archive.h>
#include <archive_entry.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "assets/DataArchive.h"
#include "assets/RarWriter.h"

namespace {

// Each generated member holds this many bytes, so the archives differ only in how many members
// they have.
constexpr size_t kMemberBytes = 4096;

struct TestArchive {
    std::vector<unsigned char> bytes;
    std::vector<std::string> paths;
};

const TestArchive& archiveOf(int members) {
    // One archive is built per member count and kept, so both benchmarks read the same bytes at a
    // given size. Map nodes do not move when later sizes are added, so references already returned
    // stay valid.
    static std::map<int, TestArchive> made;
    TestArchive& archive = made[members];
    // A non-empty path list marks an archive built by an earlier call; a new map entry starts
    // empty.
    if (!archive.paths.empty()) return archive;
    std::vector<vantor::RarEntry> entries;
    // The generator restarts from the same state for each archive, which makes the bytes
    // repeatable from run to run. The top byte is used because the low bits of such a generator
    // repeat after a short cycle.
    uint32_t state = 12345;
    for (int i = 0; i < members; ++i) {
        char path[64];
        // Members are spread over sixteen directories: number 17 becomes
        // worlds\w01\member00017.dat.
        snprintf(path, sizeof path, "worlds\\w%02d\\member%05d.dat", i % 16, i);
        vantor::RarEntry entry{path, false, std::vector<unsigned char>(kMemberBytes)};
        for (unsigned char& b : entry.bytes) b = static_cast<unsigned char>((state = state * 1664525u + 1013904223u) >> 24);
        archive.paths.push_back(path);
        entries.push_back(std::move(entry));
    }
    std::string error;
    if (!vantor::writeRarArchive(entries, &archive.bytes, &error)) {
        fprintf(stderr, "archive: %s\n", error.c_str());
        exit(1);
    }
    return archive;
}

// The straightforward reader: every open walks the entries from the first until the name matches.
bool readByHeaderScan(const TestArchive& made, const char* path, unsigned char** buffer, uint32_t* size) {
    struct archive* a = archive_read_new();
    archive_read_support_format_rar(a);
    bool found = false;
    if (archive_read_open_memory(a, made.bytes.data(), made.bytes.size()) == ARCHIVE_OK) {
        archive_entry* entry = nullptr;
        // Each pass opens every member, so the headers read add up to n(n+1)/2: 136 for 16
        // members, 524800 for 1024.
        while (archive_read_next_header(a, &entry) == ARCHIVE_OK) {
            if (!vantor::sameMemberPath(archive_entry_pathname(entry), path)) continue;
            const la_int64_t length = archive_entry_size(entry);
            *buffer = static_cast<unsigned char*>(malloc(length > 0 ? static_cast<size_t>(length) : 1));
            // Only a read of the full length counts as found. After a short read the buffer still
            // goes to the caller, which frees it either way.
            found = archive_read_data(a, *buffer, static_cast<size_t>(length)) == length;
            *size = static_cast<uint32_t>(length);
            break;
        }
    }
    archive_read_free(a);
    return found;
}

// The reader is a template argument, so both readers are timed by exactly the same loop, including
// the freeing of each buffer.
template <bool (*Read)(const TestArchive&, const char*, unsigned char**, uint32_t*)>
void openEveryMember(benchmark::State& state) {
    const TestArchive& archive = archiveOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const std::string& path : archive.paths) {
            unsigned char* buffer = nullptr;
            uint32_t size = 0;
            if (!Read(archive, path.c_str(), &buffer, &size)) state.SkipWithError("member not read");
            benchmark::DoNotOptimize(buffer);
            free(buffer);
        }
    }
    // The inverted rate is the time per member opened: a pass over 256 members taking 2.56 ms
    // shows as 10 microseconds.
    state.counters["per_open"] = benchmark::Counter(static_cast<double>(archive.paths.size()),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}

bool readThroughIndex(const TestArchive& archive, const char* path, unsigned char** buffer, uint32_t* size) {
    return vantor::readArchiveMember(archive.bytes.data(), archive.bytes.size(), path, buffer, size);
}

}  // namespace

// The sizes are 16, 64, 256 and 1024 members, the same for both readers so that their rows can be
// compared.
BENCHMARK(openEveryMember<readByHeaderScan>)->Name("archive/header_scan")->RangeMultiplier(4)->Range(16, 1024)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(openEveryMember<readThroughIndex>)->Name("archive/member_index")->RangeMultiplier(4)->Range(16, 1024)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

#include "assets/DataArchive.h"

#include <archive.h>
#include <archive_entry.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "assets/Crc32.h"
#include "assets/MemberPath.h"
#include "assets/RarBlocks.h"
#include "assets/RarDirectory.h"

namespace vantor {
namespace {

struct IndexedMember {
    std::string folded;      // the path as libarchive gives it, folded
    int ordinal = 0;         // position among libarchive's entries
    const RarFileHeader* header = nullptr;
};

// What one header scan of an archive finds, kept so that later opens need no string search.
struct ArchiveIndex {
    const unsigned char* address = nullptr;
    size_t size = 0;
    std::vector<RarHeaderSpan> spans;
    std::vector<unsigned char> headerBytes;  // every block header as read, in turn
    bool valid = false;
    std::string problem;
    std::vector<RarFileHeader> headers;
    std::vector<IndexedMember> members;  // files only, archive order
    std::unordered_map<std::string, size_t> byPath;  // folded path -> first member with it
};

class LibArchiveReader {
public:
    LibArchiveReader(const unsigned char* archive, size_t size) : a_(archive_read_new()) {
        archive_read_support_format_rar(a_);
        open_ = archive_read_open_memory(a_, archive, size) == ARCHIVE_OK;
    }
    ~LibArchiveReader() { archive_read_free(a_); }
    LibArchiveReader(const LibArchiveReader&) = delete;
    LibArchiveReader& operator=(const LibArchiveReader&) = delete;

    // The next entry, or null at the end or on a fault.
    archive_entry* next() {
        archive_entry* entry = nullptr;
        if (!open_ || archive_read_next_header(a_, &entry) != ARCHIVE_OK) return nullptr;
        return entry;
    }
    // The current entry's bytes into a malloc buffer; checks them against `crc`.
    unsigned char* readData(uint64_t size, uint32_t crc) {
        unsigned char* bytes = static_cast<unsigned char*>(malloc(size > 0 ? size : 1));
        if (bytes == nullptr) return nullptr;
        la_ssize_t got = size > 0 ? archive_read_data(a_, bytes, size) : 0;
        if (got < 0 || static_cast<uint64_t>(got) != size || crc32(bytes, size) != crc) {
            free(bytes);
            return nullptr;
        }
        return bytes;
    }

private:
    archive* a_;
    bool open_ = false;
};

// A path stored twice, which the reader cannot tell apart: named with both places.
bool findPathStoredTwice(const std::vector<RarFileHeader>& headers, std::string* problem) {
    std::unordered_map<std::string, size_t> first;
    for (size_t i = 0; i < headers.size(); ++i) {
        auto [at, inserted] = first.emplace(headers[i].name, i);
        if (inserted) continue;
        *problem = headers[i].name + ": stored twice (members " + std::to_string(at->second + 1) + " and " +
                   std::to_string(i + 1) + ")";
        return true;
    }
    return false;
}

// Aligns libarchive's entries with the file headers read from the bytes.
void buildIndex(ArchiveIndex* index) {
    if (findPathStoredTwice(index->headers, &index->problem)) return;
    LibArchiveReader reader(index->address, index->size);
    size_t headerCount = index->headers.size();
    int ordinal = 0;
    for (archive_entry* entry; (entry = reader.next()) != nullptr; ++ordinal) {
        const char* name = archive_entry_pathname(entry);
        if (static_cast<size_t>(ordinal) >= headerCount || name == nullptr) break;
        const RarFileHeader& header = index->headers[ordinal];
        if (foldedMemberPath(name) != foldedMemberPath(header.name.c_str())) break;
        if (archive_entry_filetype(entry) == AE_IFDIR || header.directory) continue;
        index->byPath.emplace(foldedMemberPath(name), index->members.size());
        index->members.push_back({foldedMemberPath(name), ordinal, &header});
    }
    if (static_cast<size_t>(ordinal) != headerCount) {
        index->problem = "member " + std::to_string(ordinal + 1) + " cannot be read";
        return;
    }
    index->valid = true;
}

// True when the block headers at the index's address are byte for byte the ones it was built from.
bool headersUnchanged(const ArchiveIndex& index) {
    const unsigned char* kept = index.headerBytes.data();
    for (const RarHeaderSpan& span : index.spans) {
        if (memcmp(index.address + span.offset, kept, span.size) != 0) return false;
        kept += span.size;
    }
    return true;
}

// Indexes of the archives seen lately; the shown archive and an --archive file are the usual two.
// An index is used only while the headers at its address and size are still the ones it was built
// from, so bytes that changed at an address are never read with a stale index; comparing them costs
// far less than reading them again. Texture decoding reads members from worker threads: the list is
// guarded, and a reader keeps its index alive while it reads.
std::shared_ptr<const ArchiveIndex> indexFor(const unsigned char* archive, size_t size) {
    static std::mutex guard;
    static std::vector<std::shared_ptr<const ArchiveIndex>> indexes;
    std::lock_guard<std::mutex> lock(guard);
    for (const auto& known : indexes)
        if (known->address == archive && known->size == size && headersUnchanged(*known)) return known;
    auto index = std::make_shared<ArchiveIndex>();
    index->address = archive;
    index->size = size;
    if (!readRarDirectory(archive, size, &index->headers, &index->problem, &index->spans)) return index;
    for (const RarHeaderSpan& span : index->spans)
        index->headerBytes.insert(index->headerBytes.end(), archive + span.offset, archive + span.offset + span.size);
    for (auto known = indexes.begin(); known != indexes.end(); ++known)
        if ((*known)->address == archive && (*known)->size == size) {
            indexes.erase(known);
            break;
        }
    constexpr size_t kKept = 8;
    if (indexes.size() == kKept) indexes.erase(indexes.begin());
    buildIndex(index.get());
    indexes.push_back(index);
    return index;
}

// A stored member's bytes straight from where its header says they are: no walk through the entries
// before it. Null when they do not match the CRC.
unsigned char* copyStoredMember(const ArchiveIndex& index, const RarFileHeader& header) {
    const uint64_t size = header.unpackedSize;
    if (header.dataOffset > index.size || size > index.size - header.dataOffset) return nullptr;
    unsigned char* bytes = static_cast<unsigned char*>(malloc(size > 0 ? size : 1));
    if (bytes == nullptr) return nullptr;
    memcpy(bytes, index.address + header.dataOffset, size);
    if (crc32(bytes, size) != header.crc) {
        free(bytes);
        return nullptr;
    }
    return bytes;
}

// Reads one indexed member: a stored one by its offset, a packed one through libarchive; null when the
// bytes at the address are no longer the archive that was indexed, or the member does not match its CRC.
unsigned char* readIndexedMember(const ArchiveIndex& index, const IndexedMember& member) {
    const RarFileHeader& header = *member.header;
    if (header.method == rar::kMethodStore && header.packedSize == header.unpackedSize)
        return copyStoredMember(index, header);
    LibArchiveReader reader(index.address, index.size);
    archive_entry* entry = nullptr;
    for (int i = 0; i <= member.ordinal; ++i)
        if ((entry = reader.next()) == nullptr) return nullptr;
    const char* name = archive_entry_pathname(entry);
    if (name == nullptr || foldedMemberPath(name) != member.folded) return nullptr;
    return reader.readData(member.header->unpackedSize, member.header->crc);
}

}  // namespace

bool readArchiveMember(const unsigned char* archive, size_t archiveSize, const char* path, unsigned char** buffer,
                       uint32_t* size) {
    *buffer = nullptr;
    *size = 0;
    if (archive == nullptr || archiveSize == 0 || path == nullptr || strlen(path) > kMaxMemberPath) return false;
    const std::shared_ptr<const ArchiveIndex> held = indexFor(archive, archiveSize);
    const ArchiveIndex& index = *held;
    if (!index.valid) return false;
    auto found = index.byPath.find(foldedMemberPath(path));
    if (found == index.byPath.end()) return false;
    const IndexedMember& member = index.members[found->second];
    if (member.header->unpackedSize > UINT32_MAX) return false;
    unsigned char* bytes = readIndexedMember(index, member);
    if (bytes == nullptr) return false;
    *buffer = bytes;
    *size = static_cast<uint32_t>(member.header->unpackedSize);
    return true;
}

bool listArchiveMembers(const unsigned char* archive, size_t archiveSize, std::vector<ArchiveMember>* members,
                        std::string* problem) {
    members->clear();
    const std::shared_ptr<const ArchiveIndex> held = indexFor(archive, archiveSize);
    const ArchiveIndex& index = *held;
    if (!index.valid) {
        *problem = index.problem;
        return false;
    }
    for (const IndexedMember& member : index.members)
        members->push_back({member.header->name, static_cast<uint32_t>(member.header->unpackedSize)});
    return true;
}

bool checkArchive(const unsigned char* archive, size_t archiveSize, std::string* problem) {
    const std::shared_ptr<const ArchiveIndex> held = indexFor(archive, archiveSize);
    const ArchiveIndex& index = *held;
    if (!index.valid) {
        *problem = index.problem;
        return false;
    }
    // One pass in archive order reads every member once.
    LibArchiveReader reader(archive, archiveSize);
    int ordinal = 0;
    for (const IndexedMember& member : index.members) {
        for (; ordinal <= member.ordinal; ++ordinal)
            if (reader.next() == nullptr) {
                *problem = member.header->name + ": cannot be read";
                return false;
            }
        unsigned char* bytes = reader.readData(member.header->unpackedSize, member.header->crc);
        if (bytes == nullptr) {
            *problem = member.header->name + ": its bytes do not match their CRC";
            return false;
        }
        free(bytes);
    }
    return true;
}

}  // namespace vantor

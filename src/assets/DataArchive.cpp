#include "assets/DataArchive.h"

#include <archive.h>
#include <archive_entry.h>

#include <cstdlib>
#include <cstring>

namespace vantor {
namespace {

// '\' and '/' alike, letters without regard to case.
bool samePath(const char* a, const char* b) {
    for (;; ++a, ++b) {
        char ca = *a == '\\' ? '/' : *a;
        char cb = *b == '\\' ? '/' : *b;
        if (ca >= 'A' && ca <= 'Z') ca = static_cast<char>(ca - 'A' + 'a');
        if (cb >= 'A' && cb <= 'Z') cb = static_cast<char>(cb - 'A' + 'a');
        if (ca != cb) return false;
        if (ca == '\0') return true;
    }
}

}  // namespace

bool readArchiveMember(const unsigned char* archive, size_t archiveSize, const char* path, unsigned char** buffer,
                       uint32_t* size) {
    *buffer = nullptr;
    *size = 0;
    if (archive == nullptr || archiveSize == 0) return false;
    struct archive* a = archive_read_new();
    archive_read_support_format_rar(a);
    bool ok = false;
    if (archive_read_open_memory(a, archive, archiveSize) == ARCHIVE_OK) {
        struct archive_entry* entry = nullptr;
        while (archive_read_next_header(a, &entry) == ARCHIVE_OK) {
            if (archive_entry_filetype(entry) == AE_IFDIR) continue;
            const char* name = archive_entry_pathname(entry);
            if (name == nullptr || !samePath(name, path)) continue;
            la_int64_t length = archive_entry_size(entry);
            if (length < 0 || length > static_cast<la_int64_t>(archiveSize)) break;
            unsigned char* bytes = static_cast<unsigned char*>(malloc(length > 0 ? static_cast<size_t>(length) : 1));
            if (bytes == nullptr) break;
            la_ssize_t got = archive_read_data(a, bytes, static_cast<size_t>(length));
            if (got != length) {
                free(bytes);
                break;
            }
            *buffer = bytes;
            *size = static_cast<uint32_t>(length);
            ok = true;
            break;
        }
    }
    archive_read_free(a);
    return ok;
}

}  // namespace vantor

/*
 * Gathers one or more folder trees into a single archive file. The walk first maps each member
 * path to its source on disk, which exposes clashes between the trees before any content is read.
 * The entries are then filled in map order and turned into archive bytes, and these reach the
 * output path through a temporary file and a rename. Each step reports failure by returning false
 * with one line in `error`.
 */
#include "assets/ArchivePacker.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "assets/DataArchive.h"
#include "assets/DataFileLimits.h"

namespace vantor {
namespace {

namespace fs = std::filesystem;

struct Found {
    bool directory = false;
    fs::path source;
};

bool readWholeFile(const fs::path& path, std::vector<unsigned char>* bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool collectTree(const fs::path& root, std::map<std::string, Found>* found, std::string* error,
                 std::vector<std::string>* skipped) {
    std::error_code ec;
    if (!fs::is_directory(root, ec)) {
        *error = root.string() + ": not a folder";
        return false;
    }
    // An error opening the root or advancing the walk ends the loop, and the check of `ec` after
    // it turns that into a failure instead of a short archive.
    fs::recursive_directory_iterator it(root, fs::directory_options::follow_directory_symlink, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::path& path = it->path();
        auto skip = [&](const char* why) {
            if (skipped != nullptr) skipped->push_back(path.string() + ": " + why);
        };
        bool directory = it->is_directory(ec);
        if (path.filename().string().front() == '.') {
            // Without this the walk would still enter the skipped folder and add its files.
            if (directory) it.disable_recursion_pending();
            skip("its name starts with '.'");
            continue;
        }
        if (path.filename().string().find('\\') != std::string::npos) {
            if (directory) it.disable_recursion_pending();
            skip("a '\\' in its name would read as a folder");
            continue;
        }
        if (!directory && !it->is_regular_file(ec)) {
            skip("not a regular file");
            continue;
        }
        if (!directory) {
            // The size comes from the directory entry, so an oversized file stops the packing
            // before its bytes are loaded.
            const std::string oversize = oversizeProblem(path.string(), it->file_size(ec));
            if (!oversize.empty()) {
                *error = path.string() + ": " + oversize;
                return false;
            }
        }
        std::string member;
        // With root "show", the file "show/worlds/a.txt" becomes the member "worlds\a.txt".
        for (const fs::path& part : path.lexically_relative(root)) {
            if (!member.empty()) member += '\\';
            member += part.string();
        }
        if (member.size() > kMaxMemberPath) {
            *error = path.string() + ": its member path is longer than 99 characters";
            return false;
        }
        // emplace keeps an entry that is already there, so `slot` then shows the earlier source
        // for the message below.
        auto [slot, inserted] = found->emplace(member, Found{directory, path});
        if (inserted) continue;
        // The same folder in two trees is merged; two files, or a file and a folder, under one
        // member path are an error.
        if (directory && slot->second.directory) continue;
        *error = "'" + member + "' is in two folders: " + slot->second.source.string() + " and " + path.string();
        return false;
    }
    if (ec) {
        *error = root.string() + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace

bool collectArchiveEntries(const std::vector<std::string>& roots, std::vector<RarEntry>* entries,
                           std::string* error, std::vector<std::string>* skipped) {
    // The map sorts by member path, so the result does not depend on the order in which the disk
    // lists files, and a folder comes before its contents: "a" sorts before "a\b".
    std::map<std::string, Found> found;
    for (const std::string& root : roots)
        if (!collectTree(root, &found, error, skipped)) return false;
    entries->clear();
    entries->reserve(found.size());
    for (const auto& [member, what] : found) {
        RarEntry entry;
        entry.path = member;
        entry.directory = what.directory;
        if (!what.directory && !readWholeFile(what.source, &entry.bytes)) {
            *error = what.source.string() + ": cannot be read";
            return false;
        }
        entries->push_back(std::move(entry));
    }
    return true;
}

bool packArchive(const std::vector<std::string>& roots, const std::string& outPath, std::string* error) {
    std::vector<RarEntry> entries;
    std::vector<unsigned char> archive;
    if (!collectArchiveEntries(roots, &entries, error) || !writeRarArchive(entries, &archive, error)) return false;

    std::vector<unsigned char> existing;
    std::error_code ec;
    // An identical archive is left untouched, which keeps its modification time.
    if (fs::is_regular_file(outPath, ec) && readWholeFile(outPath, &existing) && existing == archive) return true;

    // The temporary file sits beside the output, so the rename stays within one folder and the old
    // archive remains until the new one is fully written.
    const std::string temporary = outPath + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(archive.data()), static_cast<std::streamsize>(archive.size()));
        // Flushing here brings out write errors still held in the buffer; the end of the block
        // then closes the file before the rename.
        if (!out.flush()) {
            *error = temporary + ": cannot be written";
            return false;
        }
    }
    fs::rename(temporary, outPath, ec);
    if (ec) {
        *error = outPath + ": " + ec.message();
        // The message is built first because this call overwrites `ec`.
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace vantor

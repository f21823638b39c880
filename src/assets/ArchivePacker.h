#pragma once
// Packs folder trees into one store-only data archive. Built into the core (for vantor3d-tool) and into
// the build's packer, so it uses nothing else of the core.
#include <string>
#include <vector>

#include "assets/RarWriter.h"

namespace vantor {

// The entries of the merged trees: each folder once, files in byte order of their '\' paths. Names that
// start with '.' or hold a '\', and what is not a regular file or a folder, are left out, each with a
// line "PATH: why" in `skipped`. A file found in two roots, a path longer than 99 characters (the show
// could never open it), or a file larger than its kind may be, fails with a reason.
bool collectArchiveEntries(const std::vector<std::string>& roots, std::vector<RarEntry>* entries,
                           std::string* error, std::vector<std::string>* skipped = nullptr);

// Collects, writes the archive, and replaces `outPath` only when its bytes change (so the build does
// not relink for an unchanged data set).
bool packArchive(const std::vector<std::string>& roots, const std::string& outPath, std::string* error);

}  // namespace vantor

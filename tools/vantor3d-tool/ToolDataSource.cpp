#include "ToolDataSource.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "assets/EmbeddedResources.h"

namespace vantor::tool {

bool ToolDataSource::takeOption(int argc, char** argv, int& i) {
    bool archive = strcmp(argv[i], "--archive") == 0;
    bool dir = strcmp(argv[i], "--dir") == 0;
    if ((!archive && !dir) || i + 1 >= argc) return false;
    (archive ? archivePath_ : folder_) = argv[++i];
    return true;
}

bool ToolDataSource::install(const char* command) {
    if (!archivePath_.empty() && !folder_.empty()) {
        fprintf(stderr, "vantor3d-tool %s: give --archive or --dir, not both\n", command);
        return false;
    }
    if (!folder_.empty()) {
        struct stat info;
        if (stat(folder_.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
            fprintf(stderr, "vantor3d-tool %s: %s is not a folder\n", command, folder_.c_str());
            return false;
        }
        folderFiles_ = std::make_unique<FolderDataFiles>(folder_);
        setDataFileSource(folderFiles_.get());
    }
    if (!archivePath_.empty()) {
        FILE* f = fopen(archivePath_.c_str(), "rb");
        if (f == nullptr) {
            fprintf(stderr, "vantor3d-tool %s: cannot open %s\n", command, archivePath_.c_str());
            return false;
        }
        char buffer[65536];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) archiveBytes_.append(buffer, n);
        fclose(f);
        overrideResource(kCustomData, kResDataArchive, reinterpret_cast<const unsigned char*>(archiveBytes_.data()),
                         archiveBytes_.size());
    }
    return true;
}

bool parseNumber(const char* text, double& value) {
    char* end = nullptr;
    value = strtod(text, &end);
    return end != text && *end == '\0';
}

}  // namespace vantor::tool

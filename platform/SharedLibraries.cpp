#include "platform/SharedLibraries.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace platform {

namespace {

bool WritableByOthers(const struct stat& st) {
    return (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

std::string Canonical(const std::string& path) {
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

} // namespace

std::vector<std::string> ListFiles(const std::string& folder, const std::string& prefix,
                                   const std::string& suffix) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() < prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        struct stat st;
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            names.push_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

std::string TrustedLibraryPath(const std::string& folder, const std::string& file) {
    const std::string root = Canonical(folder);
    const std::string path = Canonical(file);
    if (root.empty() || path.empty()) return {};
    const size_t slash = path.rfind('/');
    if (path.substr(0, slash == 0 ? 1 : slash) != root) {
        errno = EXDEV;
        return {};
    }
    struct stat folderStat, fileStat;
    if (::stat(root.c_str(), &folderStat) != 0 || ::stat(path.c_str(), &fileStat) != 0) return {};
    if (!S_ISREG(fileStat.st_mode)) {
        errno = ENOENT;
        return {};
    }
    if (WritableByOthers(folderStat) || WritableByOthers(fileStat)) {
        errno = EPERM;
        return {};
    }
    return path;
}

void* LoadLibrary(const std::string& absolutePath) {
    if (absolutePath.empty() || absolutePath.front() != '/') return nullptr;
    return ::dlopen(absolutePath.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* LibrarySymbol(void* library, const char* name) {
    return library ? ::dlsym(library, name) : nullptr;
}

void UnloadLibrary(void* library) {
    if (library) ::dlclose(library);
}

std::string LastLibraryError() {
    const char* text = ::dlerror();
    return text ? std::string(text) : std::string();
}

} // namespace platform

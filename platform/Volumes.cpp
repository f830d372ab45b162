#include "platform/Volumes.h"

#include <cerrno>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/vfs.h>

namespace platform {

namespace {

// Undoes the octal escapes of /proc/self/mounts (\040 space, \011 tab, \012 newline, \134 \).
std::string Unescape(std::string_view field) {
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && field.size() - i >= 4) {
            const std::string_view digits = field.substr(i + 1, 3);
            bool octal = true;
            for (char c : digits) octal = octal && c >= '0' && c <= '7';
            if (octal) {
                out += char((digits[0] - '0') * 64 + (digits[1] - '0') * 8 + (digits[2] - '0'));
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

bool StartsWithComponents(std::string_view path, std::string_view mountPoint) {
    if (mountPoint == "/") return !path.empty() && path.front() == '/';
    if (path.substr(0, mountPoint.size()) != mountPoint) return false;
    return path.size() == mountPoint.size() || path[mountPoint.size()] == '/';
}

bool IsOneOf(std::string_view value, std::initializer_list<std::string_view> list) {
    for (auto v : list)
        if (value == v) return true;
    return false;
}

// The kernel's removable flag of a block device, or of the disk holding a partition.
bool IsRemovableDevice(const std::string& device) {
    if (device.rfind("/dev/", 0) != 0) return false;
    const std::string name = device.substr(5);
    if (name.empty() || name.find('/') != std::string::npos) return false;
    for (const char* file : {"/removable", "/../removable"}) {
        std::ifstream in("/sys/class/block/" + name + file);
        char flag = 0;
        if (in >> flag) return flag == '1';
    }
    return false;
}

// The type of the file system holding the path, for those DriveTypeOf tells apart by type.
std::string FileSystemTypeOf(const char* path) {
    struct statfs st {};
    if (statfs(path, &st) != 0) return "rootfs";
    switch (static_cast<unsigned long>(st.f_type)) {
    case 0x6969: return "nfs";
    case 0xFF534D42: return "cifs";
    case 0xFE534D42: return "smb3";
    case 0x01021994: return "tmpfs";
    case 0x858458F6: return "ramfs";
    case 0x9660: return "iso9660";
    default: return "rootfs";
    }
}

} // namespace

std::vector<MountEntry> ParseMounts(std::string_view text) {
    std::vector<MountEntry> entries;
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string device, mountPoint, fsType;
        if (!(fields >> device >> mountPoint >> fsType)) continue;
        entries.push_back({Unescape(device), Unescape(mountPoint), Unescape(fsType)});
    }
    return entries;
}

std::vector<MountEntry> CurrentMounts() {
    std::ifstream in("/proc/self/mounts");
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    if (!in) return {};
    return WithRoot(ParseMounts(text), FileSystemTypeOf("/"));
}

std::vector<MountEntry> WithRoot(std::vector<MountEntry> mounts, const std::string& rootType) {
    for (const auto& m : mounts)
        if (m.mountPoint == "/") return mounts;
    mounts.insert(mounts.begin(), MountEntry{"rootfs", "/", rootType});
    return mounts;
}

const MountEntry* MountOf(const std::vector<MountEntry>& mounts, std::string_view absolutePath) {
    const MountEntry* best = nullptr;
    for (const auto& m : mounts)
        if (StartsWithComponents(absolutePath, m.mountPoint) &&
            (!best || m.mountPoint.size() >= best->mountPoint.size()))
            best = &m;
    return best;
}

DriveType DriveTypeOf(const MountEntry& entry) {
    const std::string_view type = entry.fsType;
    if (IsOneOf(type, {"nfs", "nfs4", "cifs", "smb3", "smbfs", "ncpfs", "afs", "ceph", "glusterfs", "9p",
                       "fuse.sshfs", "sshfs", "davfs", "fuse.davfs2", "fuse.glusterfs"}))
        return DRIVE_REMOTE;
    if (IsOneOf(type, {"iso9660", "udf"})) return DRIVE_CDROM;
    if (IsOneOf(type, {"tmpfs", "ramfs"})) return DRIVE_RAMDISK;
    if (IsRemovableDevice(entry.device)) return DRIVE_REMOVABLE;
    return DRIVE_FIXED;
}

int ProbeFolder(const std::string& path) {
    DIR* dir = opendir(path.c_str());
    if (!dir) return errno;
    errno = 0;
    const dirent* entry = readdir(dir);
    const int error = errno;
    closedir(dir);
    if (entry) return 0;
    return error != 0 ? error : ENODATA;
}

} // namespace platform

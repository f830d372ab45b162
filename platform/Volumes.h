#pragma once
// The mounted file systems of the machine stand for drives: a volume is a mounted file
// system, and the "drive" of an absolute path is the mount point of the file system that
// holds it (the longest mount point that is a leading run of the path's components, as
// listed in /proc/self/mounts).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Drive types, with the values of the Windows drive types of the same names.
enum DriveType : uint32_t {
    DRIVE_UNKNOWN = 0,
    DRIVE_NO_ROOT_DIR = 1, // the path is not the root of a volume
    DRIVE_REMOVABLE = 2,
    DRIVE_FIXED = 3,
    DRIVE_REMOTE = 4,
    DRIVE_CDROM = 5,
    DRIVE_RAMDISK = 6,
};

struct MountEntry {
    std::string device;
    std::string mountPoint;
    std::string fsType;
    bool operator==(const MountEntry&) const = default;
};

// The lines of a mounts table ("device mount-point type options dump pass", with octal
// escapes such as \040 for a space); malformed lines are skipped.
std::vector<MountEntry> ParseMounts(std::string_view text);
// The process's mounted file systems; empty when /proc/self/mounts cannot be read. The
// process's root is always among them: a root that the table does not list (a chroot) stands as
// the file system that holds it (WithRoot).
std::vector<MountEntry> CurrentMounts();
// The mounts, with a first entry for "/" (device "rootfs", ARootType) when none names it.
std::vector<MountEntry> WithRoot(std::vector<MountEntry> mounts, const std::string& rootType);

// The entry holding the absolute, normalised path (the last one mounted when several share
// a mount point); null when none matches.
const MountEntry* MountOf(const std::vector<MountEntry>& mounts, std::string_view absolutePath);

// The type of a mounted file system: network file systems are remote, optical ones CD-ROM,
// memory ones RAM disks, block devices that the kernel marks removable removable, the rest
// fixed.
DriveType DriveTypeOf(const MountEntry& entry);

// Tries to read one entry of the folder. Answers 0 when an entry could be read ("." counts
// like any other entry), ENODATA when the folder holds none, else the errno met (ENOENT,
// ENOTDIR, ENOMEDIUM, EACCES, ESTALE...).
int ProbeFolder(const std::string& path);

} // namespace platform

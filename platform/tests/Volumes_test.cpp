#include "platform/Volumes.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace {

const char* const Table = "/dev/sda1 / ext4 rw,relatime 0 0\n"
                          "proc /proc proc rw 0 0\n"
                          "server:/export /mnt/nfs nfs4 rw 0 0\n"
                          "/dev/sr0 /media/CD\\040ROM iso9660 ro 0 0\n"
                          "tmpfs /mnt/usb tmpfs rw 0 0\n"
                          "/dev/sdb1 /mnt/usb vfat rw 0 0\n"
                          "incomplete line\n";

TEST(Volumes, MountsAreParsedWithTheirEscapes) {
    const auto montages = platform::ParseMounts(Table);
    ASSERT_EQ(montages.size(), 6u);
    EXPECT_EQ(montages[3].mountPoint, "/media/CD ROM");
    EXPECT_EQ(montages[3].device, "/dev/sr0");
    EXPECT_EQ(montages[3].fsType, "iso9660");
}

TEST(Volumes, APathBelongsToTheLongestMountPointOfWholeComponents) {
    const auto montages = platform::ParseMounts(Table);
    const struct {
        const char *chemin, *attendu;
    } cas[] = {
        {"/home/x", "/"},
        {"/", "/"},
        {"/proc", "/proc"},
        {"/proc/self/status", "/proc"},
        {"/procedure", "/"},
        {"/mnt/nfs/a/b", "/mnt/nfs"},
        {"/media/CD ROM/a", "/media/CD ROM"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.chemin);
        const auto* m = platform::MountOf(montages, c.chemin);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->mountPoint, c.attendu);
    }
    // Of two file systems mounted on one point, the last one is visible.
    EXPECT_EQ(platform::MountOf(montages, "/mnt/usb/x")->fsType, "vfat");
    EXPECT_EQ(platform::MountOf(montages, "relative"), nullptr);
    EXPECT_EQ(platform::MountOf({}, "/x"), nullptr);
}

TEST(Volumes, DriveTypesFollowTheFileSystem) {
    const auto montages = platform::ParseMounts(Table);
    EXPECT_EQ(platform::DriveTypeOf(montages[2]), platform::DRIVE_REMOTE);
    EXPECT_EQ(platform::DriveTypeOf(montages[3]), platform::DRIVE_CDROM);
    EXPECT_EQ(platform::DriveTypeOf(montages[4]), platform::DRIVE_RAMDISK);
    EXPECT_EQ(platform::DriveTypeOf(montages[1]), platform::DRIVE_FIXED);
}

// Whether or not the root is a mount point of its own (a chroot's is not), every absolute path
// has a drive.
TEST(Volumes, TheCurrentMountsHoldTheRoot) {
    const auto montages = platform::CurrentMounts();
    ASSERT_NE(platform::MountOf(montages, "/etc"), nullptr);

    const auto sansRacine = platform::WithRoot(platform::ParseMounts("proc /proc proc rw 0 0\n"), "rootfs");
    ASSERT_EQ(sansRacine.size(), 2u);
    EXPECT_EQ(platform::MountOf(sansRacine, "/etc")->mountPoint, "/");
    EXPECT_EQ(platform::DriveTypeOf(*platform::MountOf(sansRacine, "/etc")), platform::DRIVE_FIXED);
    EXPECT_EQ(platform::MountOf(sansRacine, "/proc/1")->mountPoint, "/proc");
    EXPECT_EQ(platform::DriveTypeOf(platform::WithRoot({}, "nfs").front()), platform::DRIVE_REMOTE);
    // A listed root is kept as the table gives it.
    EXPECT_EQ(platform::WithRoot(platform::ParseMounts(Table), "rootfs"), platform::ParseMounts(Table));
}

TEST(Volumes, ProbingAFolderGivesTheErrorMet) {
    EXPECT_EQ(platform::ProbeFolder("/"), 0);
    EXPECT_EQ(platform::ProbeFolder("/n'existe/pas"), ENOENT);
    EXPECT_EQ(platform::ProbeFolder("/proc/self/status"), ENOTDIR);
    EXPECT_EQ(platform::ProbeFolder(""), ENOENT);
}

} // namespace

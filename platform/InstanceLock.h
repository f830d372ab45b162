#pragma once
// What stands in for the machine-wide named semaphores that count a program's running
// instances: one lock file per name, held with flock for as long as the process lives. The
// kernel drops the lock when the holder dies, so a file left by a process that ended never
// blocks a new one. The files sit in $TLX_LOCK_DIR when set (tests), else in "/run/lock",
// which every user may write, so that instances of different users see each other.

#include <string>

namespace platform {

std::string InstanceLockDirectory();
// The lock file of a name: "Veltrane-<name>.lock" in the folder, with "%" and "/" written
// as "%25" and "%2F" so that every name stays one file of the folder.
std::string InstanceLockPath(const std::string& AName);

enum class InstanceLock {
    Held,        // this call took the place; it stays taken until the process ends
    Taken,       // another holder has it, or the file may not be opened by this user
    Unavailable, // the lock could not be tried at all (no folder, no locks on that file system)
};
// One attempt to take the place named AName.
InstanceLock HoldInstance(const std::string& AName);

// Gives up every place this process holds (tests).
void ReleaseInstances();

} // namespace platform

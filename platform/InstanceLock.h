#pragma once
// What stands in for the machine-wide named semaphores that count a program's running
// instances: one lock file per name, held with flock for as long as the process lives. The
// kernel drops the lock when the holder dies, so a file left by a process that ended never
// blocks a new one.
//
// The files sit where only root and the process's own account may write, so that no other
// account of the machine can squat a place (a file it may not open, or one it holds a lock on):
//
//   $TLX_LOCK_DIR           when set (tests), taken as it is;
//   $RUNTIME_DIRECTORY      the runtime folder the service manager gives the unit (its first
//                           path; the installed unit declares one, 0700);
//   /run/veltrane           for root, made 0700 when missing;
//   $XDG_RUNTIME_DIR        the account's own runtime folder, for any other account.
//
// The files are made 0600. A folder found otherwise (another owner than root and this account,
// writable by its group or others, no folder at all) is not used: the place is then
// unavailable, which the instance guard takes as free. Instances count one another among those
// that share the folder: the servers of one unit, root's, one account's.

#include <string>

namespace platform {

// The folder the locks go to by the list above; empty when none is given.
std::string InstanceLockDirectory();
// The lock file of a name: "Veltrane-<name>.lock" in the folder, with "%" and "/" written
// as "%25" and "%2F" so that every name stays one file of the folder.
std::string InstanceLockPath(const std::string& AName);
// Whether a folder may hold the locks: a folder (links followed) owned by root or by this
// process's account, which neither its group nor others may write in.
bool PrivateLockFolder(const std::string& APath);

enum class InstanceLock {
    Held,        // this call took the place; it stays taken until the process ends
    Taken,       // another holder has it, or the file may not be opened by this user
    Unavailable, // the lock could not be tried at all (no folder, one others may write in, no
                 // locks on that file system)
};
// One attempt to take the place named AName.
InstanceLock HoldInstance(const std::string& AName);

// Gives up every place this process holds (tests).
void ReleaseInstances();

} // namespace platform

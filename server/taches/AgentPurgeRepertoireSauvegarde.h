#pragma once
// The purge of a backup folder, on a worker thread that only lists and deletes files (it
// never touches a base). The "*.tmp" files of the folder are grouped by radical (the name
// without folder and extension, less its last 2 characters); the newest file of each group
// stays, the others go, each with the folder of the same name without its extension. Files
// of the current backup name are never touched: those whose radical is that name, or whose
// name less its last character is.
//
//   idle ──LancerPurge──▶ running ──thread ends──▶ idle
//
// The folder and the backup name can be changed only while idle; one purge runs at a time.

#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/String.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

struct TypeInfoSauvegarde {
    String FNom;      // the file name as found
    String FRadical;  // the name without extension, less its last 2 characters
    TDateTime FDateModification = 0;
};
using TListInfoSauvegarde = std::vector<TypeInfoSauvegarde>;

class TAgentPurgeRepertoireSauvegarde {
public:
    TAgentPurgeRepertoireSauvegarde() = default;
    // Asks a running purge to stop and waits for it.
    ~TAgentPurgeRepertoireSauvegarde();
    TAgentPurgeRepertoireSauvegarde(const TAgentPurgeRepertoireSauvegarde&) = delete;
    TAgentPurgeRepertoireSauvegarde& operator=(const TAgentPurgeRepertoireSauvegarde&) = delete;

    // Both ignored while a purge runs. The folder is kept with its trailing "/".
    void SetRepertoirePurge(const String& AValeur);
    void SetNomSauvegarde(const String& AValeur);
    // Starts the thread "Thread agent purge" unless a purge runs.
    void LancerPurge();
    // Waits for the running purge, if any (tests, and the end of the program).
    void AttendreFin();
    bool EnCours() const { return FLock; }

    const String& RepertoirePurge() const { return FRepertoirePurge; }
    const String& NomSauvegarde() const { return FNomSauvegarde; }

    // The names to delete from a listing (the walk of the purge), in the order found.
    static std::vector<String> NomsASupprimer(TListInfoSauvegarde AListe, const String& ANomSauvegarde,
                                              const std::atomic<bool>* AArret = nullptr);

private:
    void Purger();

    std::mutex FSectionCritique;
    std::atomic<bool> FLock{false};
    std::thread FThreadAgent;
    std::atomic<bool> FArret{false};
    String FRepertoirePurge;
    String FNomSauvegarde;
};

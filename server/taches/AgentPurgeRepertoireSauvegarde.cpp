#include "server/taches/AgentPurgeRepertoireSauvegarde.h"

#include "foundation/files/File.h"
#include "foundation/files/NomsFichiers.h"

#include <algorithm>
#include <filesystem>

namespace {

String SansDerniersCaracteresPurge(const String& ANom, size_t ANombre) {
    return ANom.size() > ANombre ? ANom.substr(0, ANom.size() - ANombre) : String();
}

bool EstFichierTmpPurge(const String& ANom) {
    return SameText(ExtractFileExt(ANom), u".tmp");
}

} // namespace

TAgentPurgeRepertoireSauvegarde::~TAgentPurgeRepertoireSauvegarde() {
    FArret = true;
    AttendreFin();
}

void TAgentPurgeRepertoireSauvegarde::SetRepertoirePurge(const String& AValeur) {
    if (FLock) return;
    FRepertoirePurge = AValeur.empty() ? String() : IncludeTrailingPathDelimiter(AValeur);
}

void TAgentPurgeRepertoireSauvegarde::SetNomSauvegarde(const String& AValeur) {
    if (!FLock) FNomSauvegarde = AValeur;
}

void TAgentPurgeRepertoireSauvegarde::LancerPurge() {
    if (FLock) return;
    AttendreFin();
    FLock = true;
    FArret = false;
    FThreadAgent = std::thread([this] { Purger(); });
}

void TAgentPurgeRepertoireSauvegarde::AttendreFin() {
    if (FThreadAgent.joinable()) FThreadAgent.join();
}

std::vector<String> TAgentPurgeRepertoireSauvegarde::NomsASupprimer(TListInfoSauvegarde AListe,
                                                                    const String& ANomSauvegarde,
                                                                    const std::atomic<bool>* AArret) {
    std::stable_sort(AListe.begin(), AListe.end(), [](const TypeInfoSauvegarde& a, const TypeInfoSauvegarde& b) {
        const int c = CompareText(a.FRadical, b.FRadical);
        return c < 0 || (c == 0 && a.FDateModification < b.FDateModification);
    });
    std::vector<String> aSupprimer;
    const TypeInfoSauvegarde* garde = nullptr;
    TDateTime meilleure = 0;
    for (size_t i = AListe.size(); i-- > 0;) {
        const TypeInfoSauvegarde& info = AListe[i];
        const String nom = ChangeFileExt(ExtractFileName(info.FNom), u"");
        if (SameText(info.FRadical, ANomSauvegarde) || SameText(SansDerniersCaracteresPurge(nom, 1), ANomSauvegarde))
            continue;
        if (i + 1 < AListe.size() && !SameText(info.FRadical, AListe[i + 1].FRadical)) {
            garde = nullptr;
            meilleure = 0;
        }
        if (info.FDateModification > meilleure) {
            meilleure = info.FDateModification;
            if (garde) aSupprimer.push_back(garde->FNom);
            garde = &info;
        } else {
            aSupprimer.push_back(info.FNom);
            if (AArret && *AArret) break;
        }
    }
    return aSupprimer;
}

void TAgentPurgeRepertoireSauvegarde::Purger() {
    std::lock_guard<std::mutex> verrou(FSectionCritique);
    struct TFinPurge {
        std::atomic<bool>& Lock;
        ~TFinPurge() { Lock = false; }
    } fin{FLock};
    try {
        namespace fs = std::filesystem;
        const std::string dossier = ToUtf8(FRepertoirePurge);
        TListInfoSauvegarde liste;
        std::error_code erreur;
        for (fs::directory_iterator it(dossier.empty() ? "." : dossier, erreur), finIt; !erreur && it != finIt;
             it.increment(erreur)) {
            if (FArret) break;
            const String nom = FromUtf8(it->path().filename().string());
            std::error_code e;
            if (!EstFichierTmpPurge(nom) || it->is_directory(e)) continue;
            liste.push_back({nom, SansDerniersCaracteresPurge(ChangeFileExt(nom, u""), 2),
                             TFile::LastWriteTime(FRepertoirePurge + nom)});
        }
        for (const String& nom : NomsASupprimer(std::move(liste), FNomSauvegarde, &FArret)) {
            if (FArret) break;
            TFile::Delete(FRepertoirePurge + nom);
            // Only a real folder of that name goes: a file or a link in its place stays.
            const fs::path compagnon(ToUtf8(FRepertoirePurge + ChangeFileExt(nom, u"")));
            std::error_code e;
            if (fs::is_directory(fs::symlink_status(compagnon, e))) fs::remove_all(compagnon, e);
        }
    } catch (...) {
        // Files that cannot be listed or deleted are skipped.
    }
}

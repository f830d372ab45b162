#include "data/persistence/FichiersAnnexes.h"

#include "data/persistence/CompresseurZip.h"
#include "data/persistence/ExceptionNet.h"
#include "data/persistence/FichierNetBase.h"
#include "foundation/files/File.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/Erreur.h"
#include "platform/FileSystem.h"

#include <algorithm>
#include <array>
#include <filesystem>

using namespace fichiers_annexes;
namespace fs = std::filesystem;

namespace {

const std::array<String, 9> GExtensions = {u".sem", u".bak",  u".tmp", u".zip", u".sav",
                                           u".ivb", u".arch", u".cfg", u".sauv"};

bool CommencePar(const String& ATexte, const String& ADebut) {
    return ATexte.size() >= ADebut.size() && AnsiSameText(ATexte.substr(0, ADebut.size()), ADebut);
}

// The files (not folders) of a folder, in name order.
std::vector<String> FichiersDe(const String& ARepertoire) {
    std::vector<String> fichiers;
    std::error_code erreur;
    fs::directory_iterator it(CheminSysteme(ARepertoire.empty() ? String(u".") : ARepertoire), erreur);
    for (; !erreur && it != fs::directory_iterator(); it.increment(erreur)) {
        std::error_code e;
        if (it->is_regular_file(e))
            fichiers.push_back(IncludeTrailingPathDelimiter(ARepertoire) +
                               CheminDeSysteme(it->path().filename().string()));
    }
    std::sort(fichiers.begin(), fichiers.end());
    return fichiers;
}

// The name of the folder that holds the file.
String NomRepertoireParent(const String& AFichier) {
    String repertoire = ExtractFilePath(AFichier);
    if (!repertoire.empty() && repertoire.back() == PathDelim) repertoire.pop_back();
    return ExtractFileName(repertoire);
}

bool ExtensionListee(const String& AExtension, std::span<const String> AExtensions) {
    return std::any_of(AExtensions.begin(), AExtensions.end(),
                       [&](const String& e) { return AnsiSameText(e, AExtension); });
}

} // namespace

bool CopierFichierEntier(const String& ASource, const String& ACible) {
    const std::string repertoire = CheminSysteme(ExtractFilePath(ACible));
    const std::string temporaire = platform::CreateUniqueFile(repertoire.empty() ? "." : repertoire, "copie");
    if (temporaire.empty()) return false;
    std::error_code erreur;
    bool ok = fs::copy_file(CheminSysteme(ASource), temporaire, fs::copy_options::overwrite_existing, erreur);
    try {
        if (ok) TFileStream(CheminDeSysteme(temporaire), fmOpenReadWrite | fmShareDenyNone).Flush();
    } catch (const Exception&) {
        ok = false;
    }
    if (ok) {
        fs::rename(temporaire, CheminSysteme(ACible), erreur);
        ok = !erreur;
    }
    if (!ok) {
        fs::remove(temporaire, erreur);
        return false;
    }
    platform::SyncFolder(repertoire.empty() ? "." : repertoire);
    return true;
}

String NomRepertoireAnnexe(const String& AFichier) {
    return Trim(ExtractFileName(ChangeFileExt(AFichier, u"")));
}

String RepertoireAnnexe(const String& AFichier) {
    return ExtractFilePath(AFichier) + NomRepertoireAnnexe(AFichier);
}

String MasqueFichiersUtilisateurs(const String& AFichier) {
    return Format(u"%s/%s/*.*", RepertoireAnnexe(AFichier), SRepertoireUtilisateurs);
}

String NomFichierUtilisateur(const String& AFichier, uint8_t A, uint32_t B, uint8_t C,
                             const String& AExtension) {
    return Format(u"%s/%s/%.2x_%.8x_%.2x.%s", RepertoireAnnexe(AFichier), SRepertoireUtilisateurs, int32_t(A),
                  B, int32_t(C), AExtension);
}

String NomFichierParametresExportICal(const String& AFichier, bool ACreerRepertoire) {
    const String repertoire = Format(u"%s/%s", ChangeFileExt(AFichier, u""), SRepertoireICal);
    if (ACreerRepertoire) {
        std::error_code erreur;
        fs::create_directories(CheminSysteme(repertoire), erreur);
    }
    return Format(u"%s/%s.%s", repertoire, u"ExportAutoIcal", u"xml");
}

std::span<const String> ExtensionsFichiersAnnexes() {
    return GExtensions;
}

std::vector<String> ListerFichiersAnnexes(const String& AFichier, std::span<const String> AExtensions,
                                          IFichierNetBase* AFichierBase, bool AAvecFichiersUtilisateurs,
                                          bool ASaufListees) {
    std::vector<String> resultat;
    const String fichierBase = AFichierBase ? AFichierBase->GetNom() : String();
    if (ASaufListees || !AExtensions.empty()) {
        const String nom = ExtractFileName(ChangeFileExt(AFichier, u""));
        for (const String& fichier : FichiersDe(ExtractFilePath(AFichier))) {
            if (!AnsiSameText(ExtractFileName(ChangeFileExt(fichier, u"")), nom)) continue;
            if (AnsiSameText(ExtractFileName(fichier), ExtractFileName(AFichier))) continue;
            if (!fichierBase.empty() && AnsiSameText(ExpandFileName(fichier), ExpandFileName(fichierBase)))
                continue;
            if (ExtensionListee(ExtractFileExt(fichier), AExtensions) != ASaufListees)
                resultat.push_back(fichier);
        }
    }
    if (AAvecFichiersUtilisateurs) {
        const auto utilisateurs = FichiersDe(RepertoireAnnexe(AFichier) + u"/" + SRepertoireUtilisateurs);
        resultat.insert(resultat.end(), utilisateurs.begin(), utilisateurs.end());
    }
    return resultat;
}

void CopierFichiersBase(const String& ASource, const String& ACible, ComPtr<IResultat>& AResultat,
                        bool AFlagJournal, std::span<const String> AFichiersAnnexes,
                        IFichierNetBase* AFichierBase) {
    AResultat = nullptr;
    try {
        if (AFichierBase) {
            AFichierBase->CopierVers(ACible, AResultat);
            if (AResultat) return;
            AFichierBase->CopierJournalVers(ACible, AFlagJournal, AResultat);
            if (AResultat) return;
        }
        const String annexeSource = RepertoireAnnexe(ASource);
        const String annexeCible = RepertoireAnnexe(ACible);
        for (const String& fichier : AFichiersAnnexes) {
            if (!TFile::Exists(fichier) || !CommencePar(fichier, annexeSource)) continue;
            const String cible = annexeCible + fichier.substr(annexeSource.size());
            std::error_code erreur;
            fs::create_directories(CheminSysteme(ExtractFilePath(cible)), erreur);
            if (!CopierFichierEntier(fichier, cible)) throw EInOutError(Format(SErreurCopie, fichier, cible));
        }
    } catch (const Exception& e) {
        AResultat = ComPtr<IResultat>(new TErreur(e.Message()));
    }
}

bool ZipperFichiersBase(TCompresseurZip* ACompresseur, std::span<const String> AFichiersAnnexes,
                        IFichierNetBase* AFichierBase) {
    try {
        bool tout = !AFichierBase || AFichierBase->AjouterAuZip(ACompresseur);
        for (const String& fichier : AFichiersAnnexes) {
            // The per-user files keep their folder in the archive.
            const bool avecRepertoire = AnsiSameText(NomRepertoireParent(fichier), SRepertoireUtilisateurs);
            tout = ACompresseur->AjouterFichier(fichier, avecRepertoire) && tout;
        }
        return tout;
    } catch (const Exception& e) {
        throw EExceptionNet(ComPtr<IResultat>(new TErreur(e.Message())).get());
    }
}

#include "server/taches/CopieBase.h"

#include "data/persistence/NetBase.h"
#include "data/settings/DossiersTaches.h"
#include "foundation/files/File.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/objects/JournauxEvenements.h"
#include "foundation/rtl/Format.h"
#include "host/ApplicationVeltrane.h"
#include "platform/FileSystem.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <algorithm>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Flushes the file's bytes to the disk and makes it private; False when either fails.
bool SynchroniserCopieBase(const std::string& AChemin) {
    const int fd = ::open(AChemin.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fchmod(fd, 0600) == 0 && ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

ComPtr<IErreur> ErreurCopieBase(const String& ANom, const String& ACause) {
    return ComPtr<IErreur>(new TErreur(Format(copie_base_messages::SCopieImpossible, ANom, ACause)));
}

} // namespace

ComPtr<IErreur> EnregistrerUneCopieSous(TNetBase* ANetBase, const String& ANom) {
    if (!ANetBase) return ErreurCopieBase(ANom, u"aucune base");
    const String partiel = ANom + copie_base_messages::SSuffixeEcriture;
    const std::string cheminPartiel = CheminSysteme(partiel);
    ::unlink(cheminPartiel.c_str());
    ComPtr<IResultat> resultat;
    try {
        ANetBase->EnregistrerUneCopieSous(partiel, resultat, false, TypeOptionsFichiersAnnexes{});
    } catch (const Exception& e) {
        ::unlink(cheminPartiel.c_str());
        return ErreurCopieBase(ANom, e.Message());
    }
    if (resultat && resultat->EstErreur()) {
        ::unlink(cheminPartiel.c_str());
        String libelle;
        resultat->GetLibelle(libelle);
        return ErreurCopieBase(ANom, libelle);
    }
    const std::string chemin = CheminSysteme(ANom);
    if (!SynchroniserCopieBase(cheminPartiel) || ::rename(cheminPartiel.c_str(), chemin.c_str()) != 0) {
        const String cause = SysErrorMessage(errno);
        ::unlink(cheminPartiel.c_str());
        return ErreurCopieBase(ANom, cause);
    }
    platform::SyncFolder(CheminSysteme(ExtractFilePath(ANom)));
    return nullptr;
}

bool RepertoireCopiesExiste(const String& ARepertoire) {
    std::error_code erreur;
    return !ARepertoire.empty() && std::filesystem::is_directory(CheminSysteme(ARepertoire), erreur);
}

bool CreerRepertoireCopies(const String& ARepertoire) {
    if (ARepertoire.empty()) return false;
    std::filesystem::path chemin(CheminSysteme(ARepertoire));
    std::filesystem::path partiel;
    for (const auto& element : chemin) {
        partiel /= element;
        if (partiel.empty() || element == "/") continue;
        if (::mkdir(partiel.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return RepertoireCopiesExiste(ARepertoire);
}

String CombinerChemin(const String& ARepertoire, const String& ANom) {
    return IncludeTrailingPathDelimiter(ARepertoire) + ANom;
}

void AfficherHorsService(const String& ATitre, const String& ATexte) {
    try {
        TApplicationVeltrane* application = GetApplicationVeltrane();
        if (!application->EstLanceEnServiceNT()) application->AfficherMessage(ATitre, ATexte);
    } catch (const Exception&) {
        // No application object: nobody to show it to.
    }
}

String DossierCopiesAutorise(const String& ADossier, const String& ADefaut, const TNetBase* ANetBase,
                             const String& ACategorie) {
    if (TDossiersTaches::Autorise(ADossier, ANetBase ? ANetBase->NomFichier() : String())) return ADossier;
    JournaliserEvenement(ACategorie, priorites_journal::Avertissement, copie_base_messages::SDossierRefuse,
                         Format(copie_base_messages::SDossierRemplace, ADossier, ADefaut));
    return ADefaut;
}

// The record of the copies -------------------------------------------------------------------

namespace {

constexpr size_t TailleMaxRegistreCopies = 1024 * 1024;

// The names a folder's record holds; none when it has no record this account may trust.
std::vector<std::string> LireRegistreCopies(const std::filesystem::path& ADossier) {
    std::vector<std::string> noms;
    const std::string chemin = (ADossier / copie_base_messages::SRegistreCopies).string();
    struct stat etat {};
    if (::lstat(chemin.c_str(), &etat) != 0 || !S_ISREG(etat.st_mode) || etat.st_uid != ::geteuid() ||
        (etat.st_mode & 022) != 0)
        return noms;
    std::string octets;
    if (!platform::ReadFileNoFollow(chemin, octets, TailleMaxRegistreCopies)) return noms;
    size_t debut = 0;
    while (debut < octets.size()) {
        size_t fin = octets.find('\n', debut);
        if (fin == std::string::npos) fin = octets.size();
        if (fin > debut) noms.push_back(octets.substr(debut, fin - debut));
        debut = fin + 1;
    }
    return noms;
}

bool FichierRegulierCopie(const std::filesystem::path& AChemin) {
    std::error_code erreur;
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(AChemin, erreur));
}

} // namespace

void NoterCopieServeur(const String& AChemin) {
    std::error_code erreur;
    const std::filesystem::path chemin = std::filesystem::weakly_canonical(CheminSysteme(AChemin), erreur);
    if (erreur || !chemin.has_filename()) return;
    const std::filesystem::path dossier = chemin.parent_path();
    const std::string nom = chemin.filename().string();
    std::vector<std::string> noms = LireRegistreCopies(dossier);
    std::erase_if(noms, [&](const std::string& ANom) { return ANom == nom || !FichierRegulierCopie(dossier / ANom); });
    noms.push_back(nom);
    std::string octets;
    for (const std::string& n : noms) octets += n + '\n';
    if (!platform::ReplaceFileContent((dossier / copie_base_messages::SRegistreCopies).string(), octets.data(),
                                      octets.size(), 0600, false))
        JournaliserEvenement(u"Sauvegarde", priorites_journal::Anomalie, copie_base_messages::SRegistreImpossible,
                             FromUtf8((dossier / copie_base_messages::SRegistreCopies).string()));
}

bool EstCopieServeur(const String& AChemin) {
    const std::filesystem::path demande(CheminSysteme(AChemin));
    if (AChemin.empty() || !demande.is_absolute() || !FichierRegulierCopie(demande)) return false;
    std::error_code erreur;
    const std::filesystem::path chemin = std::filesystem::canonical(demande, erreur);
    if (erreur || chemin.filename() == copie_base_messages::SRegistreCopies) return false;
    const std::vector<std::string> noms = LireRegistreCopies(chemin.parent_path());
    return std::find(noms.begin(), noms.end(), chemin.filename().string()) != noms.end();
}

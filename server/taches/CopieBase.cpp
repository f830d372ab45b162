#include "server/taches/CopieBase.h"

#include "data/persistence/NetBase.h"
#include "data/settings/DossiersTaches.h"
#include "foundation/crypto/Empreintes.h"
#include "foundation/files/File.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/objects/JournauxEvenements.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "host/ApplicationVeltrane.h"
#include "platform/FileSystem.h"
#include "platform/OpenedFolder.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Flushes the file's bytes to the disk and makes it private; False when either fails.
bool SynchroniserCopieBase(const platform::OpenedFolder& ADossier, const std::string& ANom) {
    const int fd = ADossier.OpenFile(ANom, O_RDONLY);
    if (fd < 0) return false;
    const bool ok = ::fchmod(fd, 0600) == 0 && ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

ComPtr<IErreur> ErreurCopieBase(const String& ANom, const String& ACause) {
    return ComPtr<IErreur>(new TErreur(Format(copie_base_messages::SCopieImpossible, ANom, ACause)));
}

void JournaliserDossierCopies(const String& ACategorie, const String& ATexte) {
    if (!ACategorie.empty())
        JournaliserEvenement(ACategorie, priorites_journal::Avertissement, copie_base_messages::SDossierOuvert, ATexte);
}

void JournaliserRemplacementDossier(const String& ADossier, const String& ADefaut, const String& ACategorie) {
    JournaliserEvenement(ACategorie, priorites_journal::Avertissement, copie_base_messages::SDossierRefuse,
                         Format(copie_base_messages::SDossierRemplace, ADossier, ADefaut));
}

// A bare name of a file in a folder.
bool NomFichierSimple(const String& ANom) {
    return !ANom.empty() && ANom != u"." && ANom != u".." && ANom.find(u'/') == String::npos && !CheminAvecNul(ANom);
}

} // namespace

// TDossierCopies -------------------------------------------------------------------------------

TDossierCopies::TDossierCopies() : FDossier(std::make_unique<platform::OpenedFolder>()) {}

TDossierCopies::~TDossierCopies() = default;

bool TDossierCopies::EstOuvert() const {
    return FDossier->IsOpen();
}

String TDossierCopies::Chemin(const String& ANomFichier) const {
    return CombinerChemin(FNom, ANomFichier);
}

bool TDossierCopies::Ouvrir(const String& ADossier, const TNetBase* ANetBase, const String& ACategorie, bool ACreer,
                            bool AVerifier) {
    FNom = ADossier;
    while (FNom.size() > 1 && FNom.back() == u'/') FNom.pop_back();
    if (ADossier.empty() || CheminAvecNul(ADossier) || !FDossier->Open(CheminSysteme(FNom), ACreer, 0700)) {
        FDossier->Close();
        JournaliserDossierCopies(ACategorie, Format(copie_base_messages::SDossierLien, ADossier));
        return false;
    }
    if (AVerifier && FDossier->WritableByOthers()) {
        FDossier->Close();
        JournaliserDossierCopies(ACategorie, Format(copie_base_messages::SDossierAutresComptes, ADossier));
        return false;
    }
    if (AVerifier) {
        // Where the folder opened really lies, whatever its name went through.
        const String reel = CheminDeSysteme(FDossier->RealPath());
        if (reel.empty() || !TDossiersTaches::Autorise(reel, ANetBase ? ANetBase->NomFichier() : String())) {
            FDossier->Close();
            JournaliserDossierCopies(ACategorie, Format(copie_base_messages::SDossierDeplace, ADossier, reel));
            return false;
        }
    }
    return true;
}

String RefusDossierCopies(const String& ADossier) {
    String nom = ADossier;
    while (nom.size() > 1 && nom.back() == u'/') nom.pop_back();
    if (nom.empty()) return String();
    platform::OpenedFolder dossier;
    if (!dossier.Open(CheminSysteme(nom), false)) {
        if (errno == ENOENT) return String();
        return Format(copie_base_messages::SDossierLien, ADossier);
    }
    return dossier.WritableByOthers() ? Format(copie_base_messages::SDossierAutresComptes, ADossier) : String();
}

bool TDossierCopies::OuvrirOuDefaut(const String& ADossier, const String& ADefaut, const TNetBase* ANetBase,
                                    const String& ACategorie) {
    if (Ouvrir(ADossier, ANetBase, ACategorie, true)) return true;
    if (ADossier == ADefaut) return false;
    JournaliserRemplacementDossier(ADossier, ADefaut, ACategorie);
    return Ouvrir(ADefaut, ANetBase, ACategorie, true);
}

String DossierEcritureCopies(const String& ADossier, const String& ADefaut, const TNetBase* ANetBase) {
    if (ADossier.empty() || ADossier == ADefaut) return ADossier;
    TDossierCopies dossier;
    if (dossier.Ouvrir(ADossier, ANetBase, String(), false)) return ADossier;
    String nom = ADossier;
    while (nom.size() > 1 && nom.back() == u'/') nom.pop_back();
    std::error_code erreur;
    const bool present =
        CheminAvecNul(nom) || std::filesystem::exists(std::filesystem::symlink_status(CheminSysteme(nom), erreur));
    return present ? ADefaut : ADossier;
}

// Safety copies ----------------------------------------------------------------------------------

namespace {

int& ProfondeurCopiesDeSurete() {
    static int profondeur = 0;
    return profondeur;
}

} // namespace

TPorteeCopiesDeSurete::TPorteeCopiesDeSurete() {
    ++ProfondeurCopiesDeSurete();
}

TPorteeCopiesDeSurete::~TPorteeCopiesDeSurete() {
    --ProfondeurCopiesDeSurete();
}

bool TPorteeCopiesDeSurete::Active() {
    return ProfondeurCopiesDeSurete() > 0;
}

String NomCopieLibre(const TDossierCopies& ADossier, const String& ANomFichier) {
    if (!ADossier.EstOuvert()) return ANomFichier;
    const String extension = ExtractFileExt(ANomFichier);
    const String radical = ANomFichier.substr(0, ANomFichier.size() - extension.size());
    String nom = ANomFichier;
    struct stat etat {};
    for (int32_t n = 2; ADossier.Systeme().StatFile(CheminSysteme(nom), etat); ++n)
        nom = radical + u"-" + IntToStr(n) + extension;
    return nom;
}

String NomCopie(const TDossierCopies& ADossier, const String& ANomFichier) {
    return TPorteeCopiesDeSurete::Active() ? NomCopieLibre(ADossier, ANomFichier) : ANomFichier;
}

// Copies -----------------------------------------------------------------------------------------

ComPtr<IErreur> EnregistrerUneCopieSous(TNetBase* ANetBase, const TDossierCopies& ADossier, const String& ANomFichier) {
    const String visible = ADossier.Chemin(ANomFichier);
    if (!ANetBase) return ErreurCopieBase(visible, u"aucune base");
    if (!ADossier.EstOuvert() || !NomFichierSimple(ANomFichier))
        return ErreurCopieBase(visible, copie_base_messages::SDossierRefuse);
    const platform::OpenedFolder& dossier = ADossier.Systeme();
    const std::string nom = CheminSysteme(ANomFichier);
    const std::string partiel = nom + CheminSysteme(copie_base_messages::SSuffixeEcriture);
    dossier.Remove(partiel);
    ComPtr<IResultat> resultat;
    try {
        // Written through the opened folder's descriptor, whatever its name names by now.
        ANetBase->EnregistrerUneCopieSous(CheminDeSysteme(dossier.PathOf(partiel)), resultat, false,
                                          TypeOptionsFichiersAnnexes{});
    } catch (const Exception& e) {
        dossier.Remove(partiel);
        return ErreurCopieBase(visible, e.Message());
    }
    if (resultat && resultat->EstErreur()) {
        dossier.Remove(partiel);
        String libelle;
        resultat->GetLibelle(libelle);
        return ErreurCopieBase(visible, libelle);
    }
    if (!SynchroniserCopieBase(dossier, partiel) || !dossier.Rename(partiel, nom)) {
        const String cause = SysErrorMessage(errno);
        dossier.Remove(partiel);
        return ErreurCopieBase(visible, cause);
    }
    dossier.Sync();
    return nullptr;
}

ComPtr<IErreur> EnregistrerUneCopieSous(TNetBase* ANetBase, const String& ANom) {
    TDossierCopies dossier;
    if (!dossier.Ouvrir(ExtractFilePath(ExpandFileName(ANom)), ANetBase, String(), false, false))
        return ErreurCopieBase(ANom, SysErrorMessage(errno));
    return EnregistrerUneCopieSous(ANetBase, dossier, ExtractFileName(ANom));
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
    JournaliserRemplacementDossier(ADossier, ADefaut, ACategorie);
    return ADefaut;
}

// The record of the copies -------------------------------------------------------------------

namespace {

constexpr size_t TailleMaxRegistreCopies = 1024 * 1024;
constexpr const char16_t* CategorieRegistreCopies = u"Sauvegarde";

// One line of a record: a copy's name and, unless an older server wrote it, what proves the
// file is that copy.
struct TCopieNotee {
    std::string Nom;
    bool Preuve = false;
    uint64_t Peripherique = 0, Inode = 0, Taille = 0;
    std::string Empreinte; // SHA-256, 64 hexadecimal digits
};

bool NomSansControle(const std::string& ANom) {
    return std::none_of(ANom.begin(), ANom.end(), [](char c) { return uint8_t(c) < 0x20 || uint8_t(c) == 0x7F; });
}

bool LireNombreRegistre(std::string_view ATexte, uint64_t& AValeur) {
    const auto [fin, erreur] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), AValeur);
    return erreur == std::errc() && fin == ATexte.data() + ATexte.size() && !ATexte.empty();
}

// A line read back; false when it is neither form.
bool LireLigneRegistre(std::string_view ALigne, TCopieNotee& ACopie) {
    std::vector<std::string_view> champs;
    for (size_t debut = 0;;) {
        const size_t fin = ALigne.find('\t', debut);
        champs.push_back(ALigne.substr(debut, fin == std::string_view::npos ? std::string_view::npos : fin - debut));
        if (fin == std::string_view::npos) break;
        debut = fin + 1;
    }
    ACopie = TCopieNotee();
    ACopie.Nom = std::string(champs[0]);
    if (ACopie.Nom.empty() || !NomSansControle(ACopie.Nom)) return false;
    if (champs.size() == 1) return true;
    ACopie.Preuve = true;
    ACopie.Empreinte = std::string(champs.back());
    return champs.size() == 5 && LireNombreRegistre(champs[1], ACopie.Peripherique) &&
           LireNombreRegistre(champs[2], ACopie.Inode) && LireNombreRegistre(champs[3], ACopie.Taille) &&
           ACopie.Empreinte.size() == 64;
}

std::string LigneRegistre(const TCopieNotee& ACopie) {
    if (!ACopie.Preuve) return ACopie.Nom + '\n';
    return ACopie.Nom + '\t' + std::to_string(ACopie.Peripherique) + '\t' + std::to_string(ACopie.Inode) + '\t' +
           std::to_string(ACopie.Taille) + '\t' + ACopie.Empreinte + '\n';
}

// The copies a folder's record notes; none when it has no record this account may trust.
std::vector<TCopieNotee> LireRegistreCopies(const platform::OpenedFolder& ADossier) {
    std::vector<TCopieNotee> copies;
    struct stat etat {};
    if (!ADossier.StatFile(copie_base_messages::SRegistreCopies, etat) || !S_ISREG(etat.st_mode) ||
        etat.st_uid != ::geteuid() || (etat.st_mode & 022) != 0)
        return copies;
    std::string octets;
    if (!platform::ReadFileNoFollow(ADossier.PathOf(copie_base_messages::SRegistreCopies), octets,
                                    TailleMaxRegistreCopies))
        return copies;
    size_t debut = 0;
    while (debut < octets.size()) {
        size_t fin = octets.find('\n', debut);
        if (fin == std::string::npos) fin = octets.size();
        TCopieNotee copie;
        if (fin > debut && LireLigneRegistre(std::string_view(octets).substr(debut, fin - debut), copie))
            copies.push_back(std::move(copie));
        debut = fin + 1;
    }
    return copies;
}

// What the file of that name in the folder is now: its device, inode, size and digest. False
// when it is no regular file (a link is not followed) or cannot be read.
bool PreuveCopie(const platform::OpenedFolder& ADossier, const std::string& ANom, TCopieNotee& ACopie,
                 const TCopieNotee* AAttendue = nullptr) {
    const int fd = ADossier.OpenFile(ANom, O_RDONLY);
    if (fd < 0) return false;
    struct stat etat {};
    bool ok = ::fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode);
    ACopie.Preuve = true;
    ACopie.Peripherique = uint64_t(etat.st_dev);
    ACopie.Inode = uint64_t(etat.st_ino);
    ACopie.Taille = uint64_t(etat.st_size);
    // Against a noted copy, the bytes are read only when the rest is the same.
    if (ok && AAttendue)
        ok = AAttendue->Peripherique == ACopie.Peripherique && AAttendue->Inode == ACopie.Inode &&
             AAttendue->Taille == ACopie.Taille;
    if (ok) {
        try {
            THandleStream flux(fd);
            TypeEmpreinteSha256 empreinte;
            Sha256DeFlux(flux, empreinte);
            ACopie.Empreinte = ToUtf8(EmpreinteSha256EnHexa(empreinte));
        } catch (const Exception&) {
            ok = false;
        }
    }
    ::close(fd);
    return ok;
}

bool FichierRegulierCopie(const std::filesystem::path& AChemin) {
    std::error_code erreur;
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(AChemin, erreur));
}

bool FichierRegulierDans(const platform::OpenedFolder& ADossier, const std::string& ANom) {
    struct stat etat {};
    return ADossier.StatFile(ANom, etat) && S_ISREG(etat.st_mode);
}

} // namespace

void NoterCopieServeur(const TDossierCopies& ADossier, const String& ANomFichier) {
    if (!ADossier.EstOuvert()) return;
    const platform::OpenedFolder& dossier = ADossier.Systeme();
    const std::string nom = CheminSysteme(ANomFichier);
    if (!NomFichierSimple(ANomFichier) || !NomSansControle(nom)) {
        JournaliserEvenement(CategorieRegistreCopies, priorites_journal::Avertissement,
                             copie_base_messages::SNomCopieRefuse,
                             Format(copie_base_messages::SNomControle, ADossier.Chemin(ANomFichier)));
        return;
    }
    std::vector<TCopieNotee> copies = LireRegistreCopies(dossier);
    std::erase_if(copies, [&](const TCopieNotee& c) { return c.Nom == nom || !FichierRegulierDans(dossier, c.Nom); });
    TCopieNotee copie;
    copie.Nom = nom;
    const String registre = ADossier.Chemin(FromUtf8(copie_base_messages::SRegistreCopies));
    if (!PreuveCopie(dossier, nom, copie)) {
        JournaliserEvenement(CategorieRegistreCopies, priorites_journal::Anomalie,
                             copie_base_messages::SRegistreImpossible, registre);
        return;
    }
    copies.push_back(std::move(copie));
    std::string octets;
    for (const TCopieNotee& c : copies) octets += LigneRegistre(c);
    if (!platform::ReplaceFileContent(dossier.PathOf(copie_base_messages::SRegistreCopies), octets.data(),
                                      octets.size(), 0600, false))
        JournaliserEvenement(CategorieRegistreCopies, priorites_journal::Anomalie,
                             copie_base_messages::SRegistreImpossible, registre);
}

void NoterCopieServeur(const String& AChemin) {
    TDossierCopies dossier;
    const String chemin = ExpandFileName(AChemin);
    if (dossier.Ouvrir(ExtractFilePath(chemin), nullptr, CategorieRegistreCopies, false, false) &&
        !dossier.Systeme().WritableByOthers())
        NoterCopieServeur(dossier, ExtractFileName(chemin));
    else if (dossier.EstOuvert())
        JournaliserDossierCopies(CategorieRegistreCopies, Format(copie_base_messages::SDossierAutresComptes,
                                                                 ExtractFilePath(chemin)));
}

bool EstCopieServeur(const String& AChemin) {
    const std::filesystem::path demande(CheminSysteme(AChemin));
    if (AChemin.empty() || CheminAvecNul(AChemin) || !demande.is_absolute() || !FichierRegulierCopie(demande))
        return false;
    std::error_code erreur;
    const std::filesystem::path chemin = std::filesystem::canonical(demande, erreur);
    if (erreur || chemin.filename() == copie_base_messages::SRegistreCopies) return false;
    platform::OpenedFolder dossier;
    if (!dossier.Open(chemin.parent_path().string())) return false;
    if (dossier.WritableByOthers()) {
        JournaliserDossierCopies(CategorieRegistreCopies, Format(copie_base_messages::SDossierAutresComptes,
                                                                 CheminDeSysteme(chemin.parent_path().string())));
        return false;
    }
    const std::string nom = chemin.filename().string();
    const std::vector<TCopieNotee> copies = LireRegistreCopies(dossier);
    const auto notee = std::find_if(copies.begin(), copies.end(), [&](const TCopieNotee& c) { return c.Nom == nom; });
    if (notee == copies.end()) return false;
    bool reconnue = false;
    if (notee->Preuve) {
        TCopieNotee actuelle;
        reconnue = PreuveCopie(dossier, nom, actuelle, &*notee) && actuelle.Empreinte == notee->Empreinte;
    } else {
        // Noted by an older server, without its proof: only a file no other account could have
        // put or changed there.
        struct stat etat {};
        reconnue = dossier.StatFile(nom, etat) && S_ISREG(etat.st_mode) && etat.st_uid == ::geteuid() &&
                   (etat.st_mode & 022) == 0 && etat.st_nlink == 1;
    }
    if (!reconnue)
        JournaliserEvenement(CategorieRegistreCopies, priorites_journal::Avertissement,
                             copie_base_messages::SCopieNonReconnue,
                             Format(copie_base_messages::SCopieAutre, CheminDeSysteme(chemin.string())));
    return reconnue;
}

#include "server/taches/TacheArchivage.h"

#include "data/persistence/NetBase.h"
#include "data/settings/ParametresBrv_TachesAuto.h"
#include "data/xi/BaseXi.h"
#include "foundation/files/File.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/objects/JournauxEvenements.h"
#include "foundation/rtl/Format.h"
#include "host/InvocateurMultiple.h"
#include "host/ModeFenetres.h"
#include "host/Patience.h"
#include "platform/OpenedFolder.h"
#include "server/parametres/ServicesParametresDeclares.h"
#include "server/taches/CopieBase.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <sys/file.h>
#include <sys/stat.h>


TLX_CLASS_IMPL(TErrArchivageNonParametre)
TLX_CLASS_IMPL(TTacheArchivageTlx)
TLX_CLASS_IMPL(TArchivageBase)

TErrArchivageNonParametre::TErrArchivageNonParametre() : TErreur(String(archivage_messages::SNonParametre)) {}

namespace {

constexpr double kMinuteArchivage = 1.0 / 1440;
constexpr size_t kLongueurSuffixeArchive = 15;

void JournaliserArchivage(const String& ATitre, const String& AMessage) {
    JournaliserEvenement(archivage_messages::SCategorie, priorites_journal::Anomalie, ATitre, AMessage);
}

// "_DDMMYYYY_HHhMM": the digits where the mask wants them, each within its range's first digit.
bool SuffixeArchiveValide(const String& ASuffixe) {
    static constexpr const char16_t* kMasque = u"_39199999_29h59";
    if (ASuffixe.size() != kLongueurSuffixeArchive) return false;
    for (size_t i = 0; i < kLongueurSuffixeArchive; ++i) {
        const char16_t m = kMasque[i];
        const char16_t c = ASuffixe[i];
        if (m == u'_' || m == u'h') {
            if (c != m) return false;
        } else if (c < (i == 5 ? u'1' : u'0') || c > m) {
            return false;
        }
    }
    return true;
}

int ChiffresArchive(const String& ASuffixe, size_t ADebut, size_t ANombre) {
    int valeur = 0;
    for (size_t i = ADebut; i < ADebut + ANombre; ++i) valeur = valeur * 10 + (ASuffixe[i] - u'0');
    return valeur;
}

// The folder holds a file of that name written outside the minute the name gives: more than
// two minutes ago (the copy's own time included), or later than now. Read on the system's clock,
// which daylight saving time does not move.
bool ArchiveDUneAutreHeureArchivage(const TDossierCopies& ADossier, const String& ANom) {
    struct stat etat {};
    if (!ADossier.EstOuvert() || !ADossier.Systeme().StatFile(CheminSysteme(ANom), etat)) return false;
    const auto ecrite = std::chrono::system_clock::time_point(std::chrono::seconds(etat.st_mtim.tv_sec));
    const auto ecart = std::chrono::system_clock::now() - ecrite;
    return ecart > std::chrono::minutes(2) || ecart < -std::chrono::minutes(1);
}

// The archive folder held while an archive is written there: shared by every archive being
// written (of this process or another), alone by the one that removes the partial files a
// killed archive left, which no archive is then writing. A process that dies lets go of it.
class TEcrituresArchives {
public:
    explicit TEcrituresArchives(const platform::OpenedFolder& ADossier) : FFd(ADossier.Fd()) {
        FSeul = FFd >= 0 && ::flock(FFd, LOCK_EX | LOCK_NB) == 0;
    }
    ~TEcrituresArchives() {
        if (FFd >= 0) ::flock(FFd, LOCK_UN);
    }
    TEcrituresArchives(const TEcrituresArchives&) = delete;
    TEcrituresArchives& operator=(const TEcrituresArchives&) = delete;
    bool Seul() const { return FSeul; }
    // Shared from now on: the archive's own writing begins.
    void Partager() {
        if (FFd >= 0) ::flock(FFd, LOCK_SH);
    }

private:
    int FFd;
    bool FSeul = false;
};

// The partial files ("<archive>.ecriture") of the base's archives, periodic or made at a
// putting in service, that an archive killed while writing left in the folder.
void SupprimerEcrituresAbandonnees(const TDossierCopies& ADossier, const String& ABase) {
    const String suffixe = copie_base_messages::SSuffixeEcriture;
    for (const std::string& entree : ADossier.Systeme().List()) {
        const String nom = CheminDeSysteme(entree);
        if (nom.size() <= suffixe.size() || !nom.ends_with(suffixe)) continue;
        String base, date;
        TDateTime jour;
        if (!TArchivageBase::AnalyserNomArchive(nom.substr(0, nom.size() - suffixe.size()), base, jour, date) ||
            (base != ABase && base != ABase + archivage_messages::SMiseEnService))
            continue;
        struct stat etat {};
        if (ADossier.Systeme().StatFile(entree, etat) && S_ISREG(etat.st_mode)) ADossier.Systeme().Remove(entree);
    }
}

} // namespace

// TTacheArchivageTlx ------------------------------------------------------------------------------

TTacheArchivageTlx::TTacheArchivageTlx(TBaseXi* ABase, TNetBase* ANetBase,
                                       TGestionnaireInvocateursMultiples* AGestionnaire,
                                       bool ASurParametresClientServeur, bool AModeService)
    : TTacheSauvegarde(AGestionnaire, AModeService), FBase(ABase), FNetBase(ANetBase),
      FParametres(ParametresParDefaut()), FSurParametresClientServeur(ASurParametresClientServeur) {
    if (TParametresTachesAuto* parametres = ParametresTachesAutoDe(FBase))
        FAbonnement = std::make_unique<TAbonnementParametreTaches>(parametres, archivage_messages::SNotification,
                                                                   &SurModificationParametre, this);
    TTacheSauvegarde::SetActive(false);
}

TTacheArchivageTlx::~TTacheArchivageTlx() = default;

TypeArchivageAutomatiqueTlx TTacheArchivageTlx::ParametresParDefaut() {
    return TParametresTachesAuto::InitialiserArchivageTlx();
}

void TTacheArchivageTlx::Publier() {
    if (TGestionnaireInvocateursMultiples* gestionnaire = GestionnaireInvocateurs())
        gestionnaire->Creer<TArchivageAutoChangeEvent>().Invoquer(this);
}

void TTacheArchivageTlx::SetActive(bool AValeur) {
    const bool change = AValeur != GetActive();
    TTacheSauvegarde::SetActive(AValeur);
    if (change) Publier();
}

void TTacheArchivageTlx::EtatBlocageChange() {
    TTacheSauvegarde::EtatBlocageChange();
    Publier();
}

void TTacheArchivageTlx::TraiterErreurSauvegarde(IErreur* AErreur) {
    String texte;
    TexteErreur(AErreur, texte);
    // A server shows no window: the journal is where the failure is seen.
    JournaliserArchivage(archivage_messages::STitreErreur, texte);
    AfficherHorsService(archivage_messages::STitreErreur, texte);
}

void TTacheArchivageTlx::SurModificationParametre(void* AObjet, bool ASurParametresClientServeur) {
    auto* tache = static_cast<TTacheArchivageTlx*>(AObjet);
    if (ASurParametresClientServeur == tache->FSurParametresClientServeur) tache->ChargerParametres(false);
}

void TTacheArchivageTlx::ChargerParametres(bool AInitialisation) {
    if (TParametresTachesAuto* parametres = ParametresTachesAutoDe(FBase)) {
        FParametres = parametres->Valeurs().ArchivageTlx[FSurParametresClientServeur ? 1 : 0];
        // Never written to a folder the server does not allow: the default instead.
        FParametres.Repertoire = DossierCopiesAutorise(FParametres.Repertoire,
                                                       TParametresTachesAuto::RepertoireArchivesParDefaut(), FNetBase,
                                                       archivage_messages::SCategorie);
    }
    if (FParametres.HeureArchivage > 1440 || FParametres.NombreMax == 0) FParametres = ParametresParDefaut();
    // No folder set (the settings' own default) stands for the default archive folder: the
    // archives are written there, and the mask the restoration lists them by, the first opening
    // of the day and the state check look for them there too.
    if (FParametres.Repertoire.empty()) FParametres.Repertoire = TParametresTachesAuto::RepertoireArchivesParDefaut();
    ProgrammerArchivage(AInitialisation);
}

void TTacheArchivageTlx::ProgrammerArchivage(bool AInitialisation) {
    SetActive(false);
    SetPeriode(FPeriode);
    const TDateTime maintenant = Now();
    TDateTime debut = std::trunc(double(maintenant)) + FParametres.HeureArchivage * kMinuteArchivage;
    if (double(maintenant) > double(debut)) debut += 1.0;
    SetDateDebut(debut);
    if (FParametres.Activation && !AInitialisation && FParametres.OptionsArchivage.Contains(oaQuotidien) &&
        PossedeSauvegardables())
        SetActive(true);
    Publier();
}

void TTacheArchivageTlx::AppliquerParametres(const TypeArchivageAutomatiqueTlx& AValeur) {
    if (AValeur == FParametres) return;
    ServiceParametresTachesAutoRequis(FBase)->ModifierArchivageTlx(FSurParametresClientServeur, AValeur.Activation, AValeur.OptionsArchivage,
                                  AValeur.HeureArchivage, AValeur.Repertoire, AValeur.NombreMax);
}

void TTacheArchivageTlx::VerifierEtat(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    if (!FParametres.Activation || !FParametres.OptionsArchivage.Contains(oaQuotidien))
        AResultat = new TErrArchivageNonParametre();
    else if (!RepertoireCopiesExiste(FParametres.Repertoire) ||
             !TFile::DroitReelDEcrireDansRepertoire(FParametres.Repertoire))
        AResultat = new TErrArchivageLectureSeule(true);
}

void TTacheArchivageTlx::MasqueFichiersArchive(const String& ANomBase, bool AMiseEnService, String& AMasque) {
    const String base = ANomBase.empty() ? (FNetBase ? FNetBase->NomFichier() : String()) : ANomBase;
    // Where the archives go: the default folder when the one set is refused as it is opened.
    AMasque = CombinerChemin(DossierEcritureCopies(FParametres.Repertoire,
                                                   TParametresTachesAuto::RepertoireArchivesParDefaut(), FNetBase),
                             ChangeFileExt(ExtractFileName(base), AMiseEnService ? u"-MS_*.arch" : u"_*.arch"));
}

// TArchivageBase ----------------------------------------------------------------------------------

TArchivageBase::TArchivageBase(TTacheArchivageTlx* ATache) : TObjetInterfacable(false), FTache(ATache) {
    FTache->AjouterSauvegardable(this);
}

TArchivageBase::~TArchivageBase() {
    FTache->EnleverSauvegardable(this);
}

bool TArchivageBase::EstFichierArchive(const String& ANom) {
    return SameText(ExtractFileExt(ANom), archivage_messages::SExtensionArchive);
}

bool TArchivageBase::NomArchive(const String& ANomFichierBase, String& ANomArchive, bool AMiseEnService) {
    if (!SameText(ExtractFileExt(ANomFichierBase), archivage_messages::SExtensionBase)) return false;
    String nom = ChangeFileExt(ExtractFileName(ANomFichierBase), u"");
    if (AMiseEnService) nom += archivage_messages::SMiseEnService;
    int annee, mois, jour, heure, minute, seconde, milli;
    DecodeDateTime(Now(), annee, mois, jour, heure, minute, seconde, milli);
    ANomArchive = Format(u"%s_%.2d%.2d%.4d_%.2dh%.2d%s", nom, jour, mois, annee, heure, minute, archivage_messages::SExtensionArchive);
    return true;
}

bool TArchivageBase::AnalyserNomArchive(const String& AFichier, String& ABase, TDateTime& ADate, String& ASuffixe) {
    if (!EstFichierArchive(AFichier)) return false;
    String nom = ChangeFileExt(ExtractFileName(AFichier), u"");
    // A safety copy's "-<n>" after the minutes, when an archive of that minute was there.
    if (const size_t tiret = nom.rfind(u'-'); tiret != String::npos && tiret + 1 < nom.size() &&
                                              std::all_of(nom.begin() + ptrdiff_t(tiret) + 1, nom.end(),
                                                          [](char16_t c) { return c >= u'0' && c <= u'9'; }))
        nom.resize(tiret);
    if (nom.size() < kLongueurSuffixeArchive + 1) return false;
    ABase = nom.substr(0, nom.size() - kLongueurSuffixeArchive);
    ASuffixe = nom.substr(nom.size() - kLongueurSuffixeArchive);
    if (!SuffixeArchiveValide(ASuffixe)) return false;
    TDateTime date, heure;
    if (!TryEncodeDate(ChiffresArchive(ASuffixe, 5, 4), ChiffresArchive(ASuffixe, 3, 2), ChiffresArchive(ASuffixe, 1, 2),
                       date) ||
        !TryEncodeTime(ChiffresArchive(ASuffixe, 10, 2), ChiffresArchive(ASuffixe, 13, 2), 0, 0, heure))
        return false;
    ADate = double(date) + double(heure);
    return true;
}

std::vector<TFichierEtDate> TArchivageBase::ArchivesDeBase(const TDossierCopies& ADossier, const String& ABase) {
    std::vector<TFichierEtDate> archives;
    if (!ADossier.EstOuvert()) return archives;
    for (const std::string& entree : ADossier.Systeme().List()) {
        const String nom = CheminDeSysteme(entree);
        String base, suffixe;
        TDateTime date;
        if (AnalyserNomArchive(nom, base, date, suffixe) && base == ABase) archives.push_back({nom, date});
    }
    return archives;
}

bool TArchivageBase::AucuneArchiveDuJour() {
    TNetBase* net = FTache->NetBase();
    if (!net) return true;
    TDossierCopies dossier;
    // Looked for where the archives go: the default folder when the one set is refused.
    const String repertoire = DossierEcritureCopies(FTache->Parametres().Repertoire,
                                                    TParametresTachesAuto::RepertoireArchivesParDefaut(), net);
    if (!dossier.Ouvrir(repertoire, net, String(), false)) return true;
    const double aujourdhui = std::trunc(double(Now()));
    for (const TFichierEtDate& archive : ArchivesDeBase(dossier, ChangeFileExt(ExtractFileName(net->NomFichier()), u"")))
        if (std::trunc(double(archive.Date)) == aujourdhui) return false;
    return true;
}

void TArchivageBase::DetruireAnciennesArchives(const TDossierCopies& ADossier, const String& ANouvelleArchive) {
    String base, suffixe;
    TDateTime date;
    if (!AnalyserNomArchive(ANouvelleArchive, base, date, suffixe)) return;
    std::vector<TFichierEtDate> archives = ArchivesDeBase(ADossier, base);
    const size_t garder = FTache->Parametres().NombreMax;
    if (archives.size() <= garder) return;
    std::stable_sort(archives.begin(), archives.end(),
                     [](const TFichierEtDate& a, const TFichierEtDate& b) { return double(a.Date) > double(b.Date); });
    // The archive just written is kept whatever the other names say: names dated ahead of it
    // (written while the clock was set ahead) would otherwise see it deleted as it is made.
    std::stable_partition(archives.begin(), archives.end(),
                          [&](const TFichierEtDate& a) { return a.Fichier == ANouvelleArchive; });
    // Listed and deleted in the folder the archive was written to, through its descriptor.
    const platform::OpenedFolder& dossier = ADossier.Systeme();
    for (size_t i = garder; i < archives.size(); ++i) {
        const String chemin = ADossier.Chemin(archives[i].Fichier);
        if (!dossier.Remove(CheminSysteme(archives[i].Fichier))) {
            JournaliserArchivage(archivage_messages::SDestructionImpossible, chemin);
            AfficherHorsService(archivage_messages::SDestructionImpossible, chemin);
            continue;
        }
        // The folder named like the archive, when it is a real folder (never a link).
        const std::string compagnon = CheminSysteme(Trim(ChangeFileExt(archives[i].Fichier, u"")));
        struct stat etat {};
        if (dossier.StatFile(compagnon, etat) && S_ISDIR(etat.st_mode)) dossier.RemoveTree(compagnon);
    }
}

ComPtr<IErreur> TArchivageBase::ArchiverLaBaseCourante(bool AMiseEnService, bool ADemanderCreation) {
    FCreationRefusee = false;
    TNetBase* net = FTache->NetBase();
    String nom;
    if (!net || !NomArchive(net->NomFichier(), nom, AMiseEnService)) return nullptr;
    const String& repertoire = FTache->Parametres().Repertoire;
    // In window mode, a folder set that does not exist (the default one excepted) is made only
    // once the administrator agrees; nobody to ask on a server, where it is made.
    if (ADemanderCreation && ModuleFenetresProgramme() && !RepertoireCopiesExiste(repertoire) &&
        !SameText(IncludeTrailingPathDelimiter(repertoire),
                  IncludeTrailingPathDelimiter(TParametresTachesAuto::RepertoireArchivesParDefaut())) &&
        MessageSimple(true, Format(archivage_messages::SCreerRepertoire, repertoire), String(), GMS_Question,
                      TypeBoutonsMessageSimple{BMS_Oui, BMS_Non}, nullptr, false, true) != cReponseMessageSimpleOui) {
        JournaliserArchivage(archivage_messages::SCreationRefusee, repertoire);
        FCreationRefusee = true;
        return nullptr;
    }
    // It is opened and checked once; the archive, the purge and the record all go to the folder
    // so opened.
    TDossierCopies dossier;
    if (!dossier.OuvrirOuDefaut(repertoire, TParametresTachesAuto::RepertoireArchivesParDefaut(), net,
                                archivage_messages::SCategorie))
        return ComPtr<IErreur>(new TErreur(Format(u"Impossible de créer le répertoire d'archivage '%s'.", repertoire)));
    // A safety copy never writes over an archive of the same minute; nor does any archive over
    // one written at another time that the clock showed again (the hour daylight saving time
    // repeats in autumn, a clock set back): that one is the only copy of the base as it was then.
    nom = ArchiveDUneAutreHeureArchivage(dossier, nom) ? NomCopieLibre(dossier, nom) : NomCopie(dossier, nom);
    FNomArchive = dossier.Chemin(nom);
    // The partial files of the base's archives killed while writing go, unless an archive is
    // being written in the folder meanwhile (its own partial file among them perhaps).
    TEcrituresArchives ecritures(dossier.Systeme());
    if (ecritures.Seul()) SupprimerEcrituresAbandonnees(dossier, ChangeFileExt(ExtractFileName(net->NomFichier()), u""));
    ecritures.Partager();
    // Under a wait window while the program shows its windows.
    ComPtr<IErreur> erreur;
    ExecuterAvecPatience(archivage_messages::SArchivageEnCours,
                         [&] { erreur = EnregistrerUneCopieSous(net, dossier, nom); });
    // A failed copy destroys nothing: the older archives stay as they are.
    if (!erreur) {
        DetruireAnciennesArchives(dossier, nom);
        NoterCopieServeur(dossier, nom);
    }
    return erreur;
}

void TArchivageBase::Sauvegarder(ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    try {
        AErreur = ArchiverLaBaseCourante(false, false);
    } catch (const Exception& e) {
        JournaliserArchivage(archivage_messages::SExceptionExecution, e.Message());
        AErreur = new TErreur(e.Message()); // the archive did not happen
    }
}

void TArchivageBase::ArchiverALOuverture() {
    try {
        const TypeArchivageAutomatiqueTlx& p = FTache->Parametres();
        if (!FTache->PeutSauvegarder() || !p.Activation) return;
        if (!p.OptionsArchivage.Contains(oaAChaqueOuverture) &&
            !(p.OptionsArchivage.Contains(oaAPremiereOuverture) && AucuneArchiveDuJour()))
            return;
        if (ComPtr<IErreur> erreur = ArchiverLaBaseCourante(false, true)) {
            String texte;
            erreur->GetLibelle(texte);
            JournaliserArchivage(archivage_messages::SExceptionOuverture, texte);
        }
    } catch (const Exception& e) {
        JournaliserArchivage(archivage_messages::SExceptionOuverture, e.Message());
    }
}

bool TArchivageBase::ArchiverJournalise(bool AMiseEnService, bool ADemanderCreation, const String& AEchec) {
    try {
        ComPtr<IErreur> erreur = ArchiverLaBaseCourante(AMiseEnService, ADemanderCreation);
        if (!erreur) return !FCreationRefusee;
        String texte;
        erreur->GetLibelle(texte);
        JournaliserArchivage(AEchec, texte);
    } catch (const Exception& e) {
        JournaliserArchivage(AEchec, e.Message());
    }
    return false;
}

bool TArchivageBase::ArchiverALaMiseEnService() {
    return ArchiverJournalise(true, false, archivage_messages::SExceptionMiseEnService);
}

bool TArchivageBase::ArchiverMaintenant() {
    // The administrator asked for it: a folder to make is asked as at an opening.
    return ArchiverJournalise(false, true, archivage_messages::SExceptionExecution);
}

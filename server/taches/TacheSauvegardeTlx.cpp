#include "server/taches/TacheSauvegardeTlx.h"

#include "data/persistence/NetBase.h"
#include "data/settings/ParametresBrv_TachesAuto.h"
#include "data/xi/BaseXi.h"
#include "foundation/files/DisqueInfos.h"
#include "foundation/files/File.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/objects/JournauxEvenements.h"
#include "foundation/rtl/Format.h"
#include "host/InvocateurMultiple.h"
#include "host/Patience.h"
#include "platform/OpenedFolder.h"
#include "server/parametres/ServicesParametresDeclares.h"
#include "server/taches/CopieBase.h"

#include <cmath>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>


TLX_CLASS_IMPL(TErrSauvegardeNonParametre)
TLX_CLASS_IMPL(TTacheSauvegardeTlx)
TLX_CLASS_IMPL(TSauvegardeBase)
TLX_CLASS_IMPL(TTacheBackup)

TErrSauvegardeNonParametre::TErrSauvegardeNonParametre() : TErreur(String(sauvegarde_tlx_messages::SNonParametre)) {}

namespace {

constexpr int32_t kFrequenceMaxSauvegarde = 2000;

void JournaliserSauvegarde(const String& ATitre, const String& AMessage) {
    JournaliserEvenement(sauvegarde_tlx_messages::SCategorie, priorites_journal::Anomalie, ATitre, AMessage);
}

bool EstBaseTlxSauvegarde(const TNetBase* ANetBase) {
    return ANetBase && SameText(ExtractFileExt(ANetBase->NomFichier()), u".tlx");
}

bool BaseChargeeSauvegarde(TNetBase* ANetBase) {
    return ANetBase && ANetBase->EstChargee();
}

// The lock file of a backup, held while the copy is written, in the folder opened for it
// (which outlives it). Another holder (a backup of another process in the same folder) makes
// Prendre fail; a file left behind by a process that died holds nothing.
class TVerrouSauvegarde {
public:
    bool Prendre(const platform::OpenedFolder& ADossier, const std::string& ANom) {
        FFd = ADossier.OpenFile(ANom, O_RDWR | O_CREAT, 0600);
        if (FFd < 0) return false;
        if (::flock(FFd, LOCK_EX | LOCK_NB) != 0) {
            ::close(FFd);
            FFd = -1;
            return false;
        }
        FDossier = &ADossier;
        FNom = ANom;
        return true;
    }
    ~TVerrouSauvegarde() {
        if (FFd < 0) return;
        FDossier->Remove(FNom);
        ::close(FFd);
    }

private:
    const platform::OpenedFolder* FDossier = nullptr;
    std::string FNom;
    int FFd = -1;
};

} // namespace

// TTacheSauvegardeTlx -----------------------------------------------------------------------------

TTacheSauvegardeTlx::TTacheSauvegardeTlx(TBaseXi* ABase, TNetBase* ANetBase,
                                         TGestionnaireInvocateursMultiples* AGestionnaire,
                                         bool ASurParametresClientServeur, bool AModeService)
    : TTacheSauvegarde(AGestionnaire, AModeService), FBase(ABase), FNetBase(ANetBase),
      FParametres(ParametresParDefaut()), FSurParametresClientServeur(ASurParametresClientServeur) {
    if (TParametresTachesAuto* parametres = ParametresTachesAutoDe(FBase)) {
        FAbonnementParametres = std::make_unique<TAbonnementParametreTaches>(parametres, sauvegarde_tlx_messages::SNotification,
                                                                             &SurModificationParametres, this);
        FAbonnementCompteur = std::make_unique<TAbonnementParametreTaches>(parametres, sauvegarde_tlx_messages::SNotificationCompteur,
                                                                           &SurModificationCompteur, this);
    }
    SetActive(false);
}

TTacheSauvegardeTlx::~TTacheSauvegardeTlx() = default;

TypeParametresSauvegarde TTacheSauvegardeTlx::ParametresParDefaut() {
    return TParametresTachesAuto::InitialiserSauvegarde();
}

bool TTacheSauvegardeTlx::PeutSauvegarder() {
    return TTacheSauvegarde::PeutSauvegarder() && GetActive() && BaseChargeeSauvegarde(FNetBase);
}

void TTacheSauvegardeTlx::TraiterErreurSauvegarde(IErreur* AErreur) {
    String texte;
    TexteErreur(AErreur, texte);
    AfficherHorsService(sauvegarde_tlx_messages::STitreErreur, texte);
}

void TTacheSauvegardeTlx::SurModificationParametres(void* AObjet, bool ASurParametresClientServeur) {
    auto* tache = static_cast<TTacheSauvegardeTlx*>(AObjet);
    if (ASurParametresClientServeur == tache->FSurParametresClientServeur) tache->ChargerParametres(false);
}

void TTacheSauvegardeTlx::SurModificationCompteur(void* AObjet, bool) {
    auto* tache = static_cast<TTacheSauvegardeTlx*>(AObjet);
    if (TParametresTachesAuto* parametres = ParametresTachesAutoDe(tache->FBase))
        tache->FParametres.CompteurDerniereSauvegarde =
            parametres->Valeurs().SauvegardeTlx[tache->FSurParametresClientServeur ? 1 : 0].CompteurDerniereSauvegarde;
}

void TTacheSauvegardeTlx::ChargerParametres(bool AInitialisation) {
    if (TParametresTachesAuto* parametres = ParametresTachesAutoDe(FBase)) {
        FParametres = parametres->Valeurs().SauvegardeTlx[FSurParametresClientServeur ? 1 : 0];
        // A folder the server does not allow (stored before it was checked, or in a base read
        // from elsewhere) is never written to: the default takes its place, stored with the
        // next backup.
        FParametres.RepertoireSauvegarde =
            DossierCopiesAutorise(FParametres.RepertoireSauvegarde, TParametresTachesAuto::RepertoireSauvegardesParDefaut(),
                                  FNetBase, sauvegarde_tlx_messages::SCategorie);
    }
    if (FParametres.FrequenceSauvegarde > kFrequenceMaxSauvegarde) FParametres = ParametresParDefaut();
    ProgrammerSauvegarde(AInitialisation);
}

void TTacheSauvegardeTlx::ProgrammerSauvegarde(bool AInitialisation) {
    SetActive(false);
    const TypeDuree periode(FParametres.FrequenceSauvegarde < 1 ? 1.0 / 24 : 1.0 / FParametres.FrequenceSauvegarde);
    SetPeriode(periode);
    SetNombreSauvegardes(FParametres.CompteurDerniereSauvegarde);
    // The slots count from midnight: the first one after the last backup. A last backup dated
    // more than an hour ahead of the clock (written by a clock since set back, or a date stored
    // by hand) counts from now: its slot would leave the base without backups until then, and
    // counting up to a date years ahead, slot by slot, would hold the server. Within the hour
    // (the hour daylight saving time gives back in autumn) it stands: no second backup of a slot.
    const double maintenant = double(Now());
    const double pas = double(periode);
    const double minuit = std::trunc(maintenant);
    double derniere = double(FParametres.DateDerniereSauvegarde);
    if (!(derniere <= maintenant + 1.0 / 24)) derniere = maintenant;
    double debut = minuit + pas;
    if (derniere >= debut) debut += (std::floor((derniere - debut) / pas) + 1) * pas;
    // The rounding of the division may leave one slot too few.
    if (debut <= derniere) debut += pas;
    SetDateDebut(debut);
    if (FParametres.SauvegardeActive && !AInitialisation && PossedeSauvegardables()) SetActive(true);
    if (TGestionnaireInvocateursMultiples* gestionnaire = GestionnaireInvocateurs())
        gestionnaire->Creer<TSauvegardeAutoChangeEvent>().Invoquer(this);
}

void TTacheSauvegardeTlx::AppliquerParametres(const TypeParametresSauvegarde& AValeur) {
    if (AValeur == FParametres) return;
    ServiceParametresTachesAutoRequis(FBase)->ModifierSauvegardeTlx(FSurParametresClientServeur, AValeur.SauvegardeActive, AValeur.FrequenceSauvegarde,
                                   AValeur.RepertoireSauvegarde, AValeur.CompteurDerniereSauvegarde,
                                   AValeur.DateDerniereSauvegarde);
}

void TTacheSauvegardeTlx::RepertoireSauvegarde(String& ARepertoire) {
    if (FSurParametresClientServeur && !FParametres.RepertoireSauvegarde.empty()) {
        ARepertoire = FParametres.RepertoireSauvegarde;
        return;
    }
    ARepertoire = FNetBase ? ExtractFilePath(FNetBase->NomFichier()) : String();
    if (!FSurParametresClientServeur && !ARepertoire.empty() &&
        TDisqueInfos::GetTypeDisque(ARepertoire) == platform::DRIVE_REMOVABLE)
        ARepertoire = TParametresTachesAuto::RepertoireSauvegardesParDefaut();
}

void TTacheSauvegardeTlx::MasqueFichiersSauvegarde(const String& ANomBase, bool AMiseEnService, String& AMasque) {
    AMasque.clear();
    if (!FSurParametresClientServeur && AMiseEnService) return;
    String repertoire;
    RepertoireSauvegarde(repertoire);
    // Where the backups go: the default folder when the one set is refused as it is opened.
    repertoire = DossierEcritureCopies(repertoire, TParametresTachesAuto::RepertoireSauvegardesParDefaut(), FNetBase);
    const String base = ExtractFileName(ANomBase.empty() ? (FNetBase ? FNetBase->NomFichier() : String()) : ANomBase);
    const char16_t* extension = !FSurParametresClientServeur ? u".tmp" : AMiseEnService ? u"-MS_SAUV*.tmp" : u"_SAUV*.tmp";
    AMasque = CombinerChemin(repertoire, ChangeFileExt(base, extension));
}

void TTacheSauvegardeTlx::VerifierEtat(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    String repertoire;
    RepertoireSauvegarde(repertoire);
    if (!FParametres.SauvegardeActive)
        AResultat = new TErrSauvegardeNonParametre();
    else if (!RepertoireCopiesExiste(repertoire) || !TFile::DroitReelDEcrireDansRepertoire(repertoire))
        AResultat = new TErrSauvegardeLectureSeule(true);
}

// TSauvegardeBase ---------------------------------------------------------------------------------

TSauvegardeBase::TSauvegardeBase(TTacheSauvegardeTlx* ATache)
    : TObjetInterfacable(false), FTache(ATache), FFichierUnique(!ATache->SurParametresClientServeur()) {
    FTache->AjouterSauvegardable(this);
}

TSauvegardeBase::~TSauvegardeBase() {
    FTache->EnleverSauvegardable(this);
}

void TSauvegardeBase::NomSauvegarde(bool AEnregistrerCompteur, bool AMiseEnService, String& ANom) {
    String repertoire;
    FTache->RepertoireSauvegarde(repertoire);
    TNetBase* net = FTache->NetBase();
    String nom = ExtractFileName(net ? net->NomFichier() : String());
    if (FFichierUnique) {
        nom = ChangeFileExt(nom, u".tmp");
    } else {
        const TypeParametresSauvegarde& p = FTache->Parametres();
        const int32_t numero = p.CompteurDerniereSauvegarde > p.FrequenceSauvegarde ? 1 : p.CompteurDerniereSauvegarde + 1;
        nom = ChangeFileExt(nom, Format(AMiseEnService ? u"-MS_SAUV%d.tmp" : u"_SAUV%d.tmp", numero));
        if (AEnregistrerCompteur) {
            ServiceParametresTachesAutoRequis(FTache->Base())->ModifierSauvegardeCompteur(FTache->SurParametresClientServeur(), numero);
        }
    }
    ANom = CombinerChemin(repertoire, nom);
}

void TSauvegardeBase::Sauvegarder(ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    try {
        NomSauvegarde(true, FMiseEnService, FNomSauvegarde);
        const String repertoire = ExtractFilePath(FNomSauvegarde);
        String nom = ExtractFileName(FNomSauvegarde);
        // The folder is opened and checked once: the name, the lock, the copy and its record are
        // all in the folder so opened, the default one when it is refused.
        TDossierCopies dossier;
        TVerrouSauvegarde verrou;
        const String nomVerrou = ChangeFileExt(nom, u"_sem");
        if (!dossier.OuvrirOuDefaut(repertoire, TParametresTachesAuto::RepertoireSauvegardesParDefaut(), FTache->NetBase(),
                                    sauvegarde_tlx_messages::SCategorie)) {
            AErreur = new TErreur(Format(sauvegarde_tlx_messages::SRepertoireImpossible, repertoire));
        } else {
            // A safety copy takes a name of its own: the counter, back with a base restored,
            // would otherwise lead it over the safety copy made before.
            nom = NomCopie(dossier, nom);
            FNomSauvegarde = dossier.Chemin(nom);
            if (!verrou.Prendre(dossier.Systeme(), CheminSysteme(nomVerrou))) {
                AErreur = new TErreur(Format(sauvegarde_tlx_messages::SFichierImpossible, dossier.Chemin(nomVerrou)));
            } else {
                // The date goes into the settings first, so that the copy holds it.
                TypeParametresSauvegarde parametres = FTache->Parametres();
                const TDateTime precedente = parametres.DateDerniereSauvegarde;
                parametres.DateDerniereSauvegarde = Now();
                FTache->AppliquerParametres(parametres);
                // A failed copy is reported: the backup did not happen. Under a wait window
                // while the program shows its windows.
                ExecuterAvecPatience(sauvegarde_tlx_messages::SSauvegardeAutoEnCours, [&] {
                    AErreur = EnregistrerUneCopieSous(FTache->NetBase(), dossier, nom);
                });
                if (!AErreur) {
                    NoterCopieServeur(dossier, nom);
                } else {
                    // The last backup is still the one before: its date comes back.
                    parametres = FTache->Parametres();
                    parametres.DateDerniereSauvegarde = precedente;
                    FTache->AppliquerParametres(parametres);
                }
            }
        }
    } catch (const Exception& e) {
        // Reported as well: the backup did not happen.
        JournaliserSauvegarde(sauvegarde_tlx_messages::SException, e.Message());
        AErreur = new TErreur(e.Message());
        return;
    }
    if (AErreur) {
        String texte;
        AErreur->GetLibelle(texte);
        JournaliserSauvegarde(sauvegarde_tlx_messages::SErreur, texte);
    }
}

bool TSauvegardeBase::SauvegarderMaintenant() {
    ComPtr<IErreur> erreur;
    Sauvegarder(erreur);
    return !erreur;
}

bool TSauvegardeBase::SauvegarderALaMiseEnService() {
    FMiseEnService = true;
    ComPtr<IErreur> erreur;
    Sauvegarder(erreur);
    FMiseEnService = false;
    return !erreur;
}

// TTacheBackup ------------------------------------------------------------------------------------

TTacheBackup::TTacheBackup(TBaseXi* ABase, TNetBase* ANetBase, TGestionnaireInvocateursMultiples* AGestionnaire,
                           int32_t AMinutes)
    : TTacheSauvegarde(AGestionnaire, false), FBase(ABase), FNetBase(ANetBase) {
    SetPeriode(TypeDuree(double(AMinutes) / 1440));
    SetDateDebut(Now() + double(AMinutes) / 1440);
    AjouterSauvegardable(this);
}

TTacheBackup::~TTacheBackup() {
    EnleverSauvegardable(this);
}

void TTacheBackup::SetActive(bool AValeur) {
    if (AValeur && !EstBaseTlxSauvegarde(FNetBase)) return;
    if (AValeur) {
        TypeDuree periode;
        GetPeriode(periode);
        SetDateDebut(Now() + double(periode));
    }
    SupprimerCopie(String());
    TTacheSauvegarde::SetActive(AValeur);
}

bool TTacheBackup::PeutSauvegarder() {
    return BaseChargeeSauvegarde(FNetBase) && GetActive() && TTacheSauvegarde::PeutSauvegarder();
}

void TTacheBackup::TraiterErreurSauvegarde(IErreur* AErreur) {
    String texte;
    TexteErreur(AErreur, texte);
    AfficherHorsService(sauvegarde_tlx_messages::STitreErreurBackup, texte);
}

void TTacheBackup::SupprimerCopie(const String& AAutre) {
    if (!FNomCopie.empty() && TFile::Exists(FNomCopie)) TFile::Delete(FNomCopie);
    if (!AAutre.empty() && AAutre != FNomCopie && TFile::Exists(AAutre)) TFile::Delete(AAutre);
    FNomCopie.clear();
}

void TTacheBackup::Sauvegarder(ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    try {
        IControleurModifications* controleur = FNetBase ? FNetBase->ControleurModifications() : nullptr;
        if (!controleur || !controleur->GetModifiee()) return;
        const String copie = ChangeFileExt(FNetBase->NomFichier(), sauvegarde_tlx_messages::SExtensionCopie);
        if (SameText(copie, FNetBase->NomFichier())) return;
        // Written over the former copy, which stays whole when the write fails.
        ComPtr<IErreur> erreur;
        ExecuterAvecPatience(sauvegarde_tlx_messages::SSauvegardeEnCours,
                             [&] { erreur = EnregistrerUneCopieSous(FNetBase, copie); });
        if (erreur) {
            AErreur = erreur;
            return;
        }
        if (!FNomCopie.empty() && FNomCopie != copie) SupprimerCopie(String());
        FNomCopie = copie;
    } catch (const Exception& e) {
        JournaliserSauvegarde(sauvegarde_tlx_messages::SException, e.Message());
    }
}

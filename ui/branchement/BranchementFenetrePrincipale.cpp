#include "ui/branchement/BranchementFenetrePrincipale.h"

#include "data/persistence/FichiersAnnexes.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "host/ApplicationVeltrane.h"
#include "host/Patience.h"
#include "server/taches/TachesAuto.h"
#include "storage/UtilitaireZip.h"
#include "messaging/ParametresSmtp.h"
#include "server/miseenservice/ServiceSystemeAdministration.h"
#include "server/miseenservice/ServicesInfosFichiersServeur.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "queries/schema/BaseXiBrv.h"
#include "engine/display/UtilitaireMoteurAffichage.h"
#include "ui/administration/ChangementAnneeScolaire.h"
#include "ui/administration/FicheBaseUtilisateur.h"
#include "ui/administration/MotDePasseSuperUtilisateur.h"
#include "ui/administration/ParametresSauvegarde.h"
#include "ui/administration/RestaurationBase.h"
#include "ui/administration/UtilisateursConnectes.h"
#include "ui/administration/VerrouillageAdmin.h"
#include "ui/branchement/CommandesEchangesPrincipal.h"
#include "ui/branchement/CommandesServeurPrincipal.h"
#include "ui/branchement/RecuperationUtilisateurs.h"
#include "ui/branchement/PagesServeurPrincipal.h"
#include "ui/branchement/ServeurFenetrePrincipale.h"
#include "ui/echanges/FenetresImportSconet.h"
#include "ui/echanges/FicSaisieEtablissement.h"
#include "ui/echanges/FicheExportIcalAuto.h"
#include "ui/echanges/FicheExportation.h"
#include "ui/echanges/FicheExportationAutoVarenta.h"
#include "ui/echanges/fusion/FenetresFusion.h"
#include "ui/echanges/importtexte/FicheNewImport.h"
#include "engine/pupils/PartiesElevesEnCommun.h"
#include "ui/bureau/PartiesElevesEnCommunFenetre.h"
#include "ui/bureau/CourrierAssistance.h"
#include "ui/bureau/FicheConfigAdminWindows.h"
#include "ui/bureau/FicheSelection.h"
#include "ui/bureau/RechercheFichiers.h"
#include "ui/echanges/FicheGestionProfilsMessagerie.h"
#include "ui/echanges/FicheParametresInternet.h"
#include "ui/formes/VqBoiteDeDialogue.h"
#include "ui/formes/VqCadreDialogue.h"
#include "ui/principale/ActionsFichierBase.h"
#include "ui/principale/DialogueFichiers.h"
#include "ui/principale/DialoguesFichiers.h"
#include "ui/principale/FicheServeurPrincipal.h"
#include "users/AccesBaseUtilisateurs.h"
#include "users/BasesUtilisateurs.h"
#include "foundation/options/OptionsCommunProduits.h"
#include "foundation/options/WinOptions.h"
#include "host/ModeCommit.h"
#include "host/PreferencesSession.h"
#include "server/application/MajLogicielSW.h"
#include "foundation/rtl/DateTime.h"
#include "ui/administration/FicParametresGrille.h"
#include "ui/echanges/fusion/GrilleConversion.h"
#include "ui/principale/DialoguesEtendus.h"
#include "ui/shell/PressePapier.h"
#include "ui/controls/ChainesQt.h"
#include "ui/controls/GestionSkin.h"
#include "platform/FileSystem.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QRegularExpression>

#include <filesystem>
#include <memory>

namespace {

using namespace serveur_fenetre;

constexpr const char16_t* SPreferenceMiseAJourAutomatique = u"MAJ Automatique";
constexpr const char16_t* SEnregistrerAvantMiseAJour = u"Vous devez enregistrer la base avant de lancer une mise à jour de TLX.";
constexpr const char16_t* SAnneePrecedenteNonGardee =
    u"La base de l'année précédente n'a pas pu être copiée avant sa préparation pour la nouvelle année : "
    u"elle n'est pas ouverte (vérifiez la place sur le disque et les droits sur son dossier).";
constexpr const char16_t* SChangementAnneeEchoue =
    u"Le changement d'année scolaire a échoué : aucune base n'est construite pour la nouvelle année.\r\n";
constexpr const char16_t* SSansBaseUtilisateurs = u"La base des utilisateurs du serveur n'est pas ouverte.";
constexpr const char16_t* SMotDePassePilote =
    u"Le mot de passe du superviseur se modifie sur le serveur piloté, dont la base des utilisateurs est la sienne.";

void Informer(const String& AMessage) {
    MessageSimple(true, AMessage, u"", GMS_Information, TypeBoutonsMessageSimple{BMS_OK}, nullptr, false, true);
}

void Refuser(const String& AMessage) {
    MessageSimple(true, AMessage, u"", GMS_Erreur, TypeBoutonsMessageSimple{BMS_OK}, nullptr, false, true);
}

ComPtr<IActionAffichageUtilisateurConnecte> ActionConnectes() {
    IServeur* serveur = Serveur();
    if (!serveur) return nullptr;
    return ComPtr<IActionAffichageUtilisateurConnecte>(new TActionUtilisateursConnectesServeur(serveur, false));
}

template <class I>
ComPtr<I> ServiceDe(IListeServicesInvocables* AListe) {
    ComPtr<IInterface> service;
    if (AListe) AListe->GetService(I::IID, service);
    return Supports<I>(service);
}

template <class I>
ComPtr<I> ServiceServeur() {
    return ServiceDe<I>(ServicesServeur());
}

// "Paramètres de sauvegarde et d'archivage": the panel in a box with "Fermer", in the skin of
// the console's boxes.
void ParametresSauvegarde(QWidget* AOwner) {
    TTachesAutoTlx* taches = TachesBaseOuverte();
    if (!taches) return;
    auto* boite = new TVqSkinBoiteDeDialogue(AOwner, TVqBDBoutons{VqBFermer},
                                             QStringLiteral("Paramètres de sauvegarde et d'archivage"),
                                             &TVqCadreDialogue::ClassInfo, SkinDataFenetres());
    std::unique_ptr<TVqSkinBoiteDeDialogue> proprietaire(boite);
    boite->setObjectName(QStringLiteral("BoiteParametresSauvegarde"));
    // The folders are checked and created on the server through its file-information service,
    // held while the box is open.
    const ComPtr<IServiceInfosFichiersServeur> fichiers = ServiceServeur<IServiceInfosFichiersServeur>();
    TAccesParametresSauvegarde acces = TAccesParametresSauvegarde::DeTaches(taches);
    acces.Fichiers = fichiers.get();
    auto* panneau = new TFicheParametreSauvegarde(std::move(acces), false, boite->Cadre());
    panneau->setObjectName(QStringLiteral("PanelSauvegarde"));
    if (fichiers)
        panneau->Voir = [AOwner, service = fichiers.get()] {
            // The backups and archives of the base in service, to open or consult; a copy put in
            // service closes this box with the other secondary windows, its tasks being the former
            // base's.
            TOuvertureRestauration ouverture;
            ouverture.Modes = cRestaurationOuvrir | cRestaurationConsulter;
            ouverture.FenetrePrincipale = AOwner ? AOwner->window() : nullptr;
            OuvrirSauvegardeOuArchive(service, NomFichierBaseOuverte(), CarteBaseOuverte(), MasquesRestauration(),
                                      ouverture);
        };
    panneau->adjustSize();
    boite->SetClientWidth(panneau->width());
    boite->SetClientHeight(panneau->height());
    // Laid out for this size and not resizeable: a window manager's resize must not cut it.
    boite->setMinimumSize(boite->size());
    boite->ShowModal();
}

// "Restaurer une sauvegarde ...": the backups of the base in service, one of them put in
// service in its place (by the server the window pilots, when it pilots one).
void Restaurer(TFormServeurPrincipal& AFiche) {
    // Over the main window, which stays once the copy is in service.
    TOuvertureRestauration ouverture;
    ouverture.FenetrePrincipale = &AFiche;
    // Held while the window is open: the piloting connection may be replaced meanwhile.
    if (ComPtr<IServiceInfosFichiersServeur> pilote(AFiche.Serveur() ? AFiche.Serveur()->ServiceInfosFichiersPilote()
                                                                      : nullptr);
        pilote) {
        OuvrirSauvegardeOuArchive(pilote.get(), AFiche.Serveur()->NomFichierBase(), String(), MasquesRestauration(),
                                  ouverture);
        return;
    }
    ComPtr<IServiceInfosFichiersServeur> service = ServiceServeur<IServiceInfosFichiersServeur>();
    if (!service) {
        Refuser(u"Le serveur n'est pas lancé.");
        return;
    }
    OuvrirSauvegardeOuArchive(service.get(), NomFichierBaseOuverte(), CarteBaseOuverte(), MasquesRestauration(), ouverture);
}

void CopierBaseMaintenant(TypeCopieMaintenant AGenre) {
    String message;
    if (!CopierMaintenant(AGenre, message)) {
        Refuser(message);
        return;
    }
    Informer(AGenre == TypeCopieMaintenant::Sauvegarde ? u"La sauvegarde de la base est faite." : u"L'archive de la base est faite.");
}

void ParametresMessagerie() {
    TypeParametresSmtp parametres;
    ChargerParametresSmtp(parametres);
    if (TDemandeParametresInternet::EditerParametres(parametres, nullptr)) EnregistrerParametresSmtp(parametres);
}

QString FiltreQt(const String& AFiltre) {
    return TVqDialogueFichiers::FiltreQt(QString::fromStdU16String(AFiltre));
}

bool DialogueFichier(bool AEnregistrer, const String& ATitre, const String& AFiltre, String& AFichier) {
    const QString propose = QString::fromStdU16String(AFichier);
    const bool dossier = propose.isEmpty() || propose.endsWith(QLatin1Char('/'));
    QString fichier = dossier ? QString() : propose;
    const QString initial = dossier ? propose : QString();
    const bool choisi = AEnregistrer ? TVqDialogueFichiers::ChoisirFichierPourSauvegarde(
                                           fichier, FiltreQt(AFiltre), QString(), initial, QString::fromStdU16String(ATitre),
                                           QString(), {}, FenetrePrincipale())
                                     : TVqDialogueFichiers::ChoisirFichier(fichier, FiltreQt(AFiltre), QString(), initial,
                                                                           QString::fromStdU16String(ATitre), QString(), {},
                                                                           FenetrePrincipale());
    if (choisi) AFichier = fichier.toStdU16String();
    return choisi;
}
bool DialogueOuvrir(const String& ATitre, const String& AFiltre, String& AFichier) {
    return DialogueFichier(false, ATitre, AFiltre, AFichier);
}
bool DialogueEnregistrer(const String& ATitre, const String& AFiltre, String& AFichier) {
    return DialogueFichier(true, ATitre, AFiltre, AFichier);
}

// A base file packed into a zip archive the administrator names, the open base's automatic
// tasks held meanwhile.
void ArchiverEtCompacter() {
    TTachesAutoTlx* taches = TachesBaseOuverte();
    if (taches) taches->Bloquer(true);
    struct TReprise {
        TTachesAutoTlx* Taches;
        ~TReprise() {
            if (Taches) Taches->Bloquer(false);
        }
    } reprise{taches};
    String restauree;
    ArchiverOuRecupererBase(1, restauree);
}

// A base unpacked from an archive, then opened.
void RecupererBaseCompactee(TFormServeurPrincipal& AFiche) {
    String restauree;
    if (ArchiverOuRecupererBase(0, restauree) && !restauree.empty())
        AFiche.OuvrirBase(QString::fromStdU16String(restauree), true, true, 0);
}

// The file a base of a new school year is proposed under, beside the former: its name with the
// years it ends with replaced by the new ones ("Lycee 2025-2026" becomes "Lycee 2026-2027"),
// or with the new years added.
QString FichierBaseNouvelleAnnee(const QString& AAncienne, TDateTime ADebut, TDateTime AFin) {
    int anneeDebut = 0, anneeFin = 0, mois = 0, jour = 0;
    DecodeDate(ADebut, anneeDebut, mois, jour);
    DecodeDate(AFin, anneeFin, mois, jour);
    const QFileInfo ancienne(AAncienne);
    QString nom = ancienne.completeBaseName();
    const QString annees = QStringLiteral("%1-%2").arg(anneeDebut).arg(anneeFin);
    static const QRegularExpression fin(QStringLiteral("\\d{4}[-_]\\d{4}$"));
    if (const QRegularExpressionMatch m = fin.match(nom); m.hasMatch())
        nom.replace(m.capturedStart(), m.capturedLength(), annees);
    else
        nom += QLatin1Char(' ') + annees;
    return ancienne.dir().filePath(nom + QStringLiteral(".tlx"));
}

// A copy of a base file made before the base is opened, put back over it when the guard ends
// unless the open base still works in that file (the administrator kept it open or saved the
// new year over it) or nothing changed the year in it (SansRemise: what was committed to the
// base meanwhile stays in its file). A file that is not on this machine (a piloted server's) is
// not kept.
class TAnneePrecedenteGardee {
public:
    explicit TAnneePrecedenteGardee(const QString& AFichier) : FFichier(AFichier.toStdU16String()) {
        std::error_code erreur;
        const std::filesystem::path chemin = CheminSysteme(FFichier);
        FLocal = std::filesystem::is_regular_file(chemin, erreur);
        if (!FLocal) return;
        // Beside it, where a crash meanwhile leaves it to be found.
        const std::string dossier = chemin.parent_path().empty() ? "." : chemin.parent_path().string();
        FCopie = platform::CreateUniqueFile(dossier, chemin.filename().string() + ".", ".precedente");
        FPrete = !FCopie.empty() && CopierFichierEntier(FFichier, CheminDeSysteme(FCopie));
    }
    ~TAnneePrecedenteGardee() {
        if (FCopie.empty()) return;
        std::error_code erreur;
        if (FPrete && FRemise && !AnsiSameText(ExpandFileName(NomFichierBaseOuverte()), ExpandFileName(FFichier))) {
            std::filesystem::rename(FCopie, CheminSysteme(FFichier), erreur);
            if (!erreur) {
                platform::SyncFolder(std::filesystem::path(FCopie).parent_path().string());
                return;
            }
        }
        std::filesystem::remove(FCopie, erreur);
    }
    TAnneePrecedenteGardee(const TAnneePrecedenteGardee&) = delete;
    TAnneePrecedenteGardee& operator=(const TAnneePrecedenteGardee&) = delete;
    bool Prete() const { return FPrete || !FLocal; }
    void SansRemise() { FRemise = false; }

private:
    String FFichier;
    std::string FCopie;
    bool FLocal = false;
    bool FPrete = false;
    bool FRemise = true;
};

// "A partir d'une ancienne base": an older base opened as it is (no format check), prepared
// for the next school year in its window, then saved under a new name (proposed after the new
// year); the base is closed when the window is cancelled or fails, or the save is cancelled.
void NouvelleAnneeDepuisAncienneBase(TFormServeurPrincipal& AFiche) {
    QString fichier;
    if (!ChoisirFichierBase(&AFiche, false, fichier)) return;
    // The open base commits into its file's journal: the former year's file is kept aside as it
    // is and put back once the new year's base has a file of its own or is closed, so that the
    // former year is still there to be looked at.
    TAnneePrecedenteGardee gardee(fichier);
    if (!gardee.Prete()) {
        Refuser(SAnneePrecedenteNonGardee);
        return;
    }
    if (!AFiche.OuvrirBase(fichier, true, false, 0)) return;
    TBaseXiBrv* base = BaseOuverte();
    ComPtr<IServiceGestionChangementAnneeScolaire> service = ServiceDe<IServiceGestionChangementAnneeScolaire>(ServicesBaseOuverte());
    int resultat = 0;
    String erreur;
    if (base && base->ParametresAnnee() && service) {
        // The change's defaults for this base (its holiday zone's dates where one is known, else
        // from September), the options its content calls for, its grid's weeks and standard grids.
        TypeChangementAnneeScolaire parametres;
        try {
            resultat = AfficherChangementAnneeScolaire(base, NomFichierBaseOuverte(), parametres, true, true,
                                                       PeriodeCouranteAffichage(), &AFiche, &erreur);
        } catch (const std::exception&) {
            resultat = 0;
        }
    }
    // Cancelled or failed, the year did not change: the base's file keeps what was committed
    // meanwhile (by clients working on it, the failed attempt's record). A change that failed is
    // said, and nothing is saved as the new year.
    if (resultat == 2 || !erreur.empty()) gardee.SansRemise();
    if (resultat == 1 && !erreur.empty()) {
        Refuser(SChangementAnneeEchoue + erreur);
        resultat = 0;
    }
    const QString propose = resultat == 1 && base && base->ParametresAnnee()
                                ? FichierBaseNouvelleAnnee(fichier, base->ParametresAnnee()->PremiereDate(),
                                                           base->ParametresAnnee()->DerniereDate())
                                : QString();
    if (resultat != 1 || !EnregistrerSous(propose, true)) FermerBase(false);
}

// What a service command said, and the dialogs it points to.
void MontrerResultatService(const TResultatCommandeService& AResultat, QWidget* AOwner) {
    if (!AResultat.Avertissement.empty()) {
        MessageSimple(true, AResultat.Avertissement, AResultat.TitreAvertissement, GMS_Information,
                      TypeBoutonsMessageSimple{BMS_OK}, nullptr, false, true);
        ParametresSauvegarde(AOwner);
    }
    if (!AResultat.Message.empty())
        MessageSimple(true, AResultat.Message, AResultat.Titre, AResultat.Genre, TypeBoutonsMessageSimple{BMS_OK}, nullptr,
                      false, true);
    if (AResultat.DemanderMotDePasse) ChangerMotDePasseSuperUtilisateur();
}

// The console's authentication while the window lives, unless the program registered one: the
// window locks after the inactivity delay (counted on every window's keyboard and mouse) and its
// commands then ask the super user's password; the lock button and the home picture follow it.
void InstallerAuthentification(TFormServeurPrincipal& AFiche) {
    TGestionnaireInvocateursMultiples* gestionnaire = nullptr;
    try {
        gestionnaire = &GetApplicationVeltrane()->InvocateursMultiples();
    } catch (const Exception&) {
        gestionnaire = nullptr;
    }
    if (!ExtensionDe<IAdministrationAuthentification>()) {
        // Piloting another process's server, the window has no user base: its lock opens with
        // the password of the account it logged in with there.
        IAdministrationServeur* serveur = AFiche.Serveur();
        ComPtr<TAuthentificationTlx> authentification(new TAuthentificationTlx(
            gestionnaire, nullptr, nullptr, GetPersistanceParametresApplicatif().get(),
            [serveur](TypeUtilisateur& AUtilisateur) {
                if (serveur && !serveur->AdresseServeurPilote().empty())
                    return serveur->CompteServeurPilote(AUtilisateur.LoginUtilisateur, AUtilisateur.MotDePasse);
                return TBasesUtilisateurs::UtilisateurSPR(AUtilisateur) != 0;
            }));
        authentification->SetFenetrePrincipale(&AFiche);
        auto* interface = static_cast<IAdministrationAuthentification*>(authentification.get());
        TSingletonDictionnaireExtensions::AjouterExtension(IAdministrationAuthentification::IID, interface);
        QObject::connect(&AFiche, &QObject::destroyed, [authentification, interface] {
            if (ExtensionDe<IAdministrationAuthentification>().get() == interface)
                TSingletonDictionnaireExtensions::SupprimerExtension(IAdministrationAuthentification::IID);
        });
    }
    ComPtr<IVerrouillageAdministrationAuthentification> verrou =
        Supports<IVerrouillageAdministrationAuthentification>(ExtensionDe<IAdministrationAuthentification>());
    AFiche.OnAutoriserAcces = [] { return AutoriserActionAdministration(); };
    if (!verrou) return;
    IVerrouillageAdministrationAuthentification* v = verrou.get();
    AFiche.OnEstVerrouille = [v] { return v->EstVerrouille(); };
    AFiche.OnVerrouiller = [v](bool AVerrouiller) { v->Verrouiller(AVerrouiller); };
    // The count-down beside the button only for the developers.
    v->AttacherBouton(AFiche.BtnVerrou(), OptionsVeltrane.debug, true);
    v->ActiverSurveillance(true);
    InstallerSuiviActiviteUtilisateur(&AFiche);
    if (gestionnaire) {
        struct TSuiviVerrou : QObject {
            TSuiviVerrou(TFormServeurPrincipal* AFiche, TGestionnaireInvocateursMultiples* AGestionnaire,
                         ComPtr<IVerrouillageAdministrationAuthentification> AVerrou)
                : QObject(AFiche), Fiche(AFiche), Gestionnaire(AGestionnaire), Verrou(std::move(AVerrou)) {
                Gestionnaire->Creer<TNotificationChangementVerrouillageIU>().Ajouter(Methode<&TSuiviVerrou::Changement>(this));
            }
            ~TSuiviVerrou() override {
                Gestionnaire->Creer<TNotificationChangementVerrouillageIU>().Enlever(Methode<&TSuiviVerrou::Changement>(this));
            }
            void Changement() { Fiche->SurChangementVerrouillage(); }
            TFormServeurPrincipal* Fiche;
            TGestionnaireInvocateursMultiples* Gestionnaire;
            ComPtr<IVerrouillageAdministrationAuthentification> Verrou;
        };
        new TSuiviVerrou(&AFiche, gestionnaire, verrou);
    }
}

// What the menus' rules read of the server besides its state.
void CompleterSituation(TFormServeurPrincipal& AFiche, TypeSituationMenus& ASituation) {
    const bool pilote = AFiche.Serveur() && !AFiche.Serveur()->AdresseServeurPilote().empty();
    // The piloted server keeps its own user base, whose super user has his password.
    ASituation.MotDePasseSPR = pilote || TBasesUtilisateurs::MotDePasseSPRNonVide();
    ASituation.MiseAJourProposee = TypeReglagesMiseAJour::Lire().Complets() || TMajLogicielSW::EnTest();
    ASituation.MiseAJourAutomatique = LirePreferenceSession(SPreferenceMiseAJourAutomatique) != u"0";
    if (!BaseOuverte()) return;
    ASituation.BaseDepuisSTS = BaseOuverteDepuisSTS();
    ASituation.ImportsSTSRenseignes = ImportsSTSRenseignesBaseOuverte();
    ASituation.NomApplicationGestion = QTexte(NomApplicationGestionBaseOuverte());
}

// "Nouvelle base > Vide": the grid of the new base in its window, which asks the file, then the
// open base closed (its changes saved or not as asked) and the new one created on that grid. The
// window proposes the open base's grid, else the country's.
bool CreerBaseVide(TFormServeurPrincipal& AFiche) {
    TypeParametresGrilleNouvelleBase grille;
    if (TBaseXiBrv* ouverte = BaseOuverte(); ouverte && ouverte->ParametresGrille())
        grille = GrilleDeBase(*ouverte->ParametresGrille());
    else
        grille.InitSelonPays();
    return SaisirParametresNouvelleBase(grille, [&AFiche](const String& AFichier, const TypeParametresGrilleNouvelleBase& AGrille) {
        if (!DemanderFermetureBase() || !CreerBase(QTexte(AFichier), true)) return false;
        AFiche.Actualiser();
        TBaseXiBrv* base = BaseOuverte();
        if (!base || !base->ParametresGrille()) return false;
        EcrireGrilleDansBase(base, AGrille);
        return true;
    });
}

// "Récupérer des utilisateurs...": the groups and users of another user base's file added or
// updated in the server's, through its import service; the report in a box.
void RecupererUtilisateurs() {
    TCustomCheckBoxOpenDialog dialogue(FenetrePrincipale());
    dialogue.setObjectName(QStringLiteral("DialogueRecupererUtilisateurs"));
    dialogue.setWindowTitle(QStringLiteral("Récupérer des utilisateurs"));
    dialogue.setNameFilter(QStringLiteral("Fichier utilisateurs (*.profils)"));
    dialogue.setDefaultSuffix(QStringLiteral("profils"));
    dialogue.setFileMode(QFileDialog::ExistingFile);
    dialogue.SetNombreDeParametre(2);
    dialogue.GroupBoxParametre()->setTitle(QStringLiteral(" Options "));
    dialogue.Parametre(1)->setText(QStringLiteral("Ajouter des utilisateurs"));
    dialogue.Parametre(2)->setText(QStringLiteral("Mettre à jour des utilisateurs"));
    dialogue.Parametre(1)->setChecked(true);
    dialogue.Parametre(2)->setChecked(true);
    static QString s_dossier;
    if (!s_dossier.isEmpty()) dialogue.setDirectory(s_dossier);
    for (;;) {
        if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return;
        const QString fichier = dialogue.selectedFiles().front();
        const String refus = RefusRecuperationUtilisateurs(STexte(fichier), dialogue.Parametre(1)->isChecked(),
                                                           dialogue.Parametre(2)->isChecked());
        if (refus.empty()) break;
        MessageSimple(true, refus, String(), GMS_Information, TypeBoutonsMessageSimple{BMS_OK}, nullptr, false, true);
    }
    const QString fichier = dialogue.selectedFiles().front();
    s_dossier = QFileInfo(fichier).absolutePath();
    const TypeRecuperationUtilisateurs r = RecupererUtilisateursDepuis(
        STexte(fichier), dialogue.Parametre(1)->isChecked(), dialogue.Parametre(2)->isChecked());
    // The report of a recovery that failed, even partly, in an error box; else in an information box.
    MessageSimple(true, TexteRecuperationUtilisateurs(r), String(), r.Reussie ? GMS_Information : GMS_Erreur,
                  TypeBoutonsMessageSimple{BMS_OK}, nullptr, false, true);
}

// "Mettre à jour TLX": nothing while the base has changes to save; otherwise the maker's update
// service is asked for a newer version, which is told (nothing is installed here).
void VerifierMiseAJour() {
    if (IAdministrationServeur* serveur = FenetrePrincipale() ? FenetrePrincipale()->Serveur() : nullptr;
        serveur && serveur->BaseChargee() && serveur->Modifiee()) {
        MessageSimple(true, SEnregistrerAvantMiseAJour, String(), GMS_Erreur, TypeBoutonsMessageSimple{BMS_OK}, nullptr,
                      false, true);
        return;
    }
    TMajLogicielSW::MAJAuto(true, false, TypeMajOptionsRecherche{MajOR_VersionSuperieure}, VersionMiseAJourServeur);
}

} // namespace

void BrancherFenetrePrincipale(TFormServeurPrincipal& AFiche) {
    TFormServeurPrincipal* fiche = &AFiche;
    InstallerAuthentification(AFiche);
    // The lower layers' file dialogs (the base archives') are the window's while it lives.
    InstallerDialoguesFichiers(&DialogueOuvrir, &DialogueEnregistrer);
    QObject::connect(&AFiche, &QObject::destroyed, [] { InstallerDialoguesFichiers(nullptr, nullptr); });
    // Mail that leaves with incomplete parameters asks them in the internet parameters dialog.
    TDemandeParametresInternet::Installer();
    // Switching pupil management on reviews the parts with pupils in common in their window.
    InstallerFichePartieElevesEnCommun();
    QObject::connect(&AFiche, &QObject::destroyed, [] { InstallerFenetrePartiesElevesEnCommun(nullptr); });

    // The resource selection window is made at its first use, then kept hidden for the whole run.
    QObject::connect(&AFiche, &QObject::destroyed, [] { LibererFicheSelection(); });

    // What the window shows and asks of the server in this process.
    AFiche.OnCompleterSituation = [fiche](TypeSituationMenus& ASituation) { CompleterSituation(*fiche, ASituation); };
    AFiche.OnEtablissements = [] {
        std::vector<TypeEtablissementMenu> liste;
        for (const TypeEtablissementServeur& e : EtablissementsBaseOuverte()) liste.push_back({e.Numero, QTexte(e.Libelle)});
        return liste;
    };
    AFiche.OnLibelleSauvegarde = [] { return QTexte(DossierSauvegardesBaseOuverte()); };
    AFiche.OnLibelleArchivage = [] { return QTexte(DossierArchivesBaseOuverte()); };
    AFiche.OnCreerBaseVide = [fiche] { return CreerBaseVide(*fiche); };
    // The super user's first password, at a first start without one: no base is served before.
    AFiche.OnPremierMotDePasse = [fiche] {
        if (fiche->Serveur() && !fiche->Serveur()->AdresseServeurPilote().empty()) return true;
        if (TBasesUtilisateurs::MotDePasseSPRNonVide()) return true;
        if (!OptionsCommunProduits.autoriser_mdpSPR_vide && GetXiUtilisateur()) ChangerMotDePasseSuperUtilisateur(true);
        return TBasesUtilisateurs::MotDePasseSPRNonVide();
    };

    BrancherPagesServeurPrincipal(AFiche);
    BrancherCommandesServeurPrincipal(AFiche);
    BrancherCommandesEchangesPrincipal(AFiche);

    // Every administrative command asks the console's authentication first.
    auto definir = [fiche](std::initializer_list<const char*> ANoms, std::function<void()> ACommande) {
        for (const char* nom : ANoms)
            fiche->DefinirCommande(QLatin1String(nom), [fiche, ACommande] {
                if (!AutoriserActionAdministration()) return;
                ACommande();
                fiche->Actualiser();
            });
    };
    // The commands over the base this process holds.
    auto definirBase = [fiche](std::initializer_list<const char*> ANoms, std::function<void()> ACommande) {
        for (const char* nom : ANoms)
            fiche->DefinirCommande(QLatin1String(nom), [fiche, ACommande] {
                if (!AutoriserActionAdministration() || !VerifierBaseIci()) return;
                ACommande();
                fiche->Actualiser();
            });
    };
    // The commands that ask nothing first.
    auto libre = [fiche](std::initializer_list<const char*> ANoms, std::function<void()> ACommande) {
        for (const char* nom : ANoms) fiche->DefinirCommande(QLatin1String(nom), ACommande);
    };
    definir({"CmdAdminUserAppliCharge"}, [fiche] {
        const std::shared_ptr<const TContexteAdministrationUtilisateurs> contexte = ContexteUtilisateursServeur();
        // The same three displays as the users' tab, the summary of the open base's copies among them.
        if (contexte)
            OuvrirAdministrationUtilisateurs(*contexte, RecapitulatifBaseOuverte(contexte->Base));
        else
            Refuser(SSansBaseUtilisateurs);
    });
    definir({"CmdListeDesConnectes"}, [fiche] {
        ComPtr<IActionAffichageUtilisateurConnecte> action = ActionConnectes();
        if (!action) return;
        TFicheModaleUtilisateursConnectes liste(fiche);
        liste.Afficher(action.get(), true, true);
    });
    definirBase({"CmdModifierparametresSauvegardearchivage"}, [fiche] { ParametresSauvegarde(fiche); });
    definirBase({"CmdNouvelleBaseApartirduneanciennebase"}, [fiche] { NouvelleAnneeDepuisAncienneBase(*fiche); });
    // The system service that serves the start base at boot (the items' enabling follows the
    // units then installed at the window's refresh).
    definir({"CmdEnregistrerLeService"}, [fiche] { MontrerResultatService(service_systeme::Installer(), fiche); });
    definir({"CmdDesEnregistrerLeService"}, [fiche] { MontrerResultatService(service_systeme::Supprimer(), fiche); });
    definir({"CmdDesenregistrerLesServicesTlx1"}, [fiche] { MontrerResultatService(service_systeme::SupprimerTous(), fiche); });
    definirBase({"CmdSauvegarderMaintenant"}, [] { CopierBaseMaintenant(TypeCopieMaintenant::Sauvegarde); });
    definirBase({"CmdArchiverMaintenant"}, [] { CopierBaseMaintenant(TypeCopieMaintenant::Archive); });
    definir({"CmdRestaurerSauvegarde"}, [fiche] { Restaurer(*fiche); });
    definir({"Enregistrerunearchive1"}, [] { ArchiverEtCompacter(); });
    definir({"LireuneArchive1"}, [fiche] { RecupererBaseCompactee(*fiche); });
    definir({"CmdParametresConnexion"}, [] { ParametresMessagerie(); });
    definir({"CmdGererProfilsMessagerie"}, [] { GererProfilsMessagerie(); });
    // The question to the support service, the loaded base offered (sent as its copy from
    // memory), the SMTP parameters asked again while the connection fails.
    definirBase({"EnvoiBaseAssistance2"}, [] {
        LancerCourrierAssistanceBaseChargee(
            false, [](TypeParametresSmtp& AParametres) { return TDemandeParametresInternet::EditerParametres(AParametres, nullptr); },
            [] { return EnregistrerBase(); });
    });
    definirBase({"CmdFusionnerAvec"}, [fiche] { LancerFusionDeBase(fiche); });
    definirBase({"CmdRecupererUtilisateursCharge"}, [] { RecupererUtilisateurs(); });
    // The super user's password: defined when he has none, changed otherwise; the items are
    // captioned again by the refresh.
    libre({"CmdModifierMotDePasse"}, [fiche] {
        if (fiche->Serveur() && !fiche->Serveur()->AdresseServeurPilote().empty()) {
            Refuser(SMotDePassePilote);
            return;
        }
        ChangerMotDePasseSuperUtilisateur(!TBasesUtilisateurs::MotDePasseSPRNonVide());
        fiche->Actualiser();
    });
    // A picture of the window, into the clipboard.
    libre({"cmdCaptureEcran"}, [fiche] { TVqClipboard::CaptureEcranForm(fiche); });
    definir({"CmdTelechargerUneMiseAjour"}, [] { VerifierMiseAJour(); });
    definir({"CmdActivationMiseAJourAuto"}, [] {
        const bool active = LirePreferenceSession(SPreferenceMiseAJourAutomatique) != u"0";
        EcrirePreferenceSession(SPreferenceMiseAJourAutomatique, active ? u"0" : u"1");
    });
    // The configuration folder's rights and the system's settings, without authentication: the
    // window only reports what it would change, apart from the folder's rights.
    fiche->DefinirCommande(QStringLiteral("CmdConfigurationAdminWindowsC"), [fiche] {
        TypeParamConfigAdminWindows parametres;
        parametres.Affichages = 6;
        parametres.Titre = u"Configuration administrateur système";
        OuvrirConfigAdminWindows(fiche, parametres);
    });
    // A base found is opened as the menu's own opening does.
    definir({"CmdRechercherBase"}, [fiche] {
        AfficherRechercheFichiers([fiche](const QString& AFichier) { return fiche->OuvrirBase(AFichier, true, true, 0); });
    });
    // The display tests of the internal menu do nothing; the base's preview has no window here.
    libre({"CmdTestAffichages", "cmdTestAffichageStopper", "CmdParcourirBase"}, [] {});
}

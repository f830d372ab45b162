#include "host/ApplicationServeurTlx.h"

#include "foundation/math/MethodesMathematique.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/InformationApplication.h"
#include "foundation/objects/JournauxEvenements.h"
#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Format.h"
#include "foundation/files/File.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/options/WinOptions.h"
#include "foundation/xml/DocumentXML.h"
#include "foundation/xml/FonctionsDOM.h"
#include "host/ApplicationQt.h"
#include "host/CablageServeur.h"
#include "host/Journaux.h"
#include "host/LigneLancement.h"
#include "host/ModeFenetres.h"
#include "host/ModeCommit.h"
#include "host/ParametresProcessus.h"
#include "host/PreferencesSession.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/files/Path.h"
#include "host/ServiceNTVeltrane.h"

TLX_CLASS_IMPL(TApplicationServeurTlx)

namespace {

constexpr const char16_t* SDroitsEcritureDossierCommun =
    u"Vous devez avoir les droits en écriture sur le dossier \"%s\" pour continuer.";
constexpr const char16_t* SMotifDossierDonnees =
    u"le dossier des données ne peut pas être écrit : donnez-vous le droit d'y écrire, ou choisissez-en un autre "
    u"(XDG_DATA_HOME)";
constexpr const char16_t* SDroitsInsuffisants = u"Droits insuffisants";
constexpr const char16_t* SErreurLectureVersion = u"XMLParam Erreur lecture version";
constexpr const char16_t* SErreurLectureParametres = u"Erreur lors de la lecture des paramètres";

} // namespace

void JournaliserApplication(const String& APriorite, const String& AInfos, const String& ADetail) {
    ComPtr<IJournauxEvenements> journaux;
    if (TrouverJournauxEvenements(journaux)) journaux->Ecrire(u"Application", APriorite, AInfos, ADetail, 1);
}

void TApplicationServeurTlx::DefinirIdentiteServiceNT() {
    String exe = CheminExecutable();
    uint32_t crc = TMethodesMathematique::Crc32(StringView(exe).substr(0, exe.find_last_of(u'/') + 1));
    TServiceNTVeltrane& service = ServiceNTVeltrane();
    service.SetIdentifiant(Format(u"ServeurTlx%d%d%xService", 22, 0, crc));
    service.SetTitre(Format(u"TLX Serveur %d%d %x", 22, 0, crc));
    service.FDescription = u"Service du Serveur TLX";
    service.SetGroupe(u"TLX");
}

void TApplicationServeurTlx::DeclarerCategories(IJournauxEvenements* AJournaux) {
    AJournaux->AjouterCategorie(u"Application", u"Application", u"", 10, false, 1, 1);
    AJournaux->AjouterCategorie(u"Sauvegarde", u"Sauvegarde",
                                u"Erreurs survenues lors de la sauvegarde d'un fichier", 4, false, 1, 1);
    AJournaux->AjouterCategorie(u"Archivage", u"Archivage",
                                u"Erreurs survenues au cours de l'archivage d'une base", 3, false, 1, 1);
    AJournaux->AjouterCategorie(u"Export", u"Export VARENTA",
                                u"Erreurs survenues au cours de l'export vers VARENTA", 8, false, 1, 1);
    AJournaux->AjouterCategorie(u"Base", u"Compactage base", u"Erreurs survenues au cours du compactage base",
                                2, false, 1, 1);
    AJournaux->AjouterCategorie(u"Sécurité", u"Sécurité", u"", 9, false, 1, 1);
}

void TApplicationServeurTlx::Initialiser() {
    if (!GetInformationApplication()) CablerServeur(ECS_InformationApplication);
    TApplicationCommuneVeltrane::Initialiser();
    if (!GetJournauxEvenements()) {
        ComPtr<IJournauxEvenements> journaux(new TJournaux());
        TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, journaux.get());
    }
    if (!GetPersistanceParametresApplicatif()) CablerServeur(ECS_PersistanceParametres);
    CablerServeur(ECS_ParametresExports);
    // The key of the user preferences: "<application> Serveur" and the first two version numbers.
    if (ComPtr<IInformationApplication> information = GetInformationApplication()) {
        const TypeVersion v(information->GetVersion(), 2);
        DefinirClefPreferences(information->GetNomApplication() + u" Serveur", v.Numeros[0], v.Numeros[1]);
    }
    CablerServeur(ECS_ControleurEtatApplication);
    CablerServeur(ECS_ListeNetBases);
    CablerServeur(ECS_DernieresBasesOuvertes);
    CablerServeur(ECS_ServeurDonnees);
    if (auto* app = TApplicationQt::Instance())
        app->OnException = Methode<&TApplicationServeurTlx::SurException>(this);
}

void TApplicationServeurTlx::LancerApplication() {
    VerifierDroitsDossierCommun();
    TApplicationCommuneVeltrane::LancerApplication();
    if (ComPtr<IJournauxEvenements> journaux = GetJournauxEvenements()) {
        journaux->Initialiser();
        DeclarerCategories(journaux.get());
    }
    LireFichierParametres();
    if (ComPtr<IInformationApplication> information = GetInformationApplication())
        EcrirePreferenceSession(u"Version executable", information->GetVersion().EnChaine(u"."));
    JournaliserApplication(u"Informations", u"Lancement application", u"Lancement de l'application");
    // What happened before the journals existed (a bad options file...).
    if (ComPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
        EcrireEvenementsEnAttente(journaux.get());
    // At most two servers on one machine; started by the service manager, a third ends silently.
    if (!OptionsVeltrane.zarn.guiplus) VerifierPlaceServeur();
    // It only tells of a newer version: the server never stops for an update.
    if (!EstLanceEnServiceNT()) CablerServeur(ECS_MiseAJourLogiciel);
    EcrirePreferenceSession(u"Chemin Executable", ExtractFilePath(CheminExecutable()));
    CablerServeur(ECS_LancementServeur);
}

String TApplicationServeurTlx::ComplementAide() {
    if (!GetInformationApplication()) CablerServeur(ECS_InformationApplication);
    ComPtr<IInformationApplication> information = GetInformationApplication();
    if (!information) return {};
    String parametres, donnees;
    information->GetRepertoire(GR_Configuration, 2, parametres, false);
    information->GetRepertoire(GR_DonneesCommunes, 2, donnees, false);
    return u"Fichier des paramètres : " +
           TPath::Make(parametres, ChangeFileExt(ExtractFileName(CheminExecutable()), u".xcfg")) +
           u"\n  (les ports : PortTCP et PortUDP de sa section ParametresConnexionServeur, changés le serveur arrêté)"
           u"\nDonnées : " +
           IncludeTrailingPathDelimiter(donnees);
}

String TApplicationServeurTlx::NomInstanceServeur() {
    ComPtr<IInformationApplication> information = GetInformationApplication();
    if (!information) return String();
    return Format(u"%s%s", information->GetTexteVersion(1, 10), GetCodePays());
}

String TApplicationServeurTlx::GetCodePays() {
    ComPtr<IInformationApplication> information = GetInformationApplication();
    return information ? information->GetCodeLangue() : String();
}

void TApplicationServeurTlx::TerminerApplication() {
    try {
        CablerServeur(ECS_ArretServeur);
    } catch (const Exception&) {
        // The stop goes on: what follows closes the rest.
    }
    // In the reverse order of their creation: the start-base manager follows the list of open
    // bases until it goes, so the list goes after it.
    CablerServeur(ECS_RetraitServeurDonnees);
    JournaliserApplication(u"Informations", u"Arrêt application", u"Arrêt de l'application");
    CablerServeur(ECS_RetraitDernieresBasesOuvertes);
    CablerServeur(ECS_RetraitListeNetBases);
    CablerServeur(ECS_RetraitControleurEtatApplication);
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IPersistanceParametresApplicatif::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
    if (auto* app = TApplicationQt::Instance()) app->OnException = {};
    TApplicationCommuneVeltrane::TerminerApplication();
}

// No message box: the exception goes to the journal. There is no code address to give here;
// the detail keeps its three parts with an address of zero.
void TApplicationServeurTlx::SurException(TObject*, const Exception& E) {
    JournaliserApplication(u"Anomalie", u"Application Exception",
                           E.ClassName() + u" - " + E.Message() + u" - " + IntToHex(0, 8));
}

void TApplicationServeurTlx::VerifierDroitsDossierCommun() {
    ComPtr<IInformationApplication> information = GetInformationApplication();
    if (!information) return;
    String dossier;
    information->GetRepertoire(GR_DonneesCommunes, 0, dossier, true);
    if (TFile::DroitReelDEcrireDansRepertoire(dossier)) return;
    // Nothing here can grant the right: no question is asked, the cause is said and the start
    // ends, as every start that serves no base does (a window shows it too).
    EcrireLigneLancement(LigneHorsService(SMotifDossierDonnees, IncludeTrailingPathDelimiter(dossier)));
    if (ModuleFenetresProgramme()) throw Exception(Format(SDroitsEcritureDossierCommun, dossier));
    throw EAbort(SDroitsInsuffisants);
}

void TApplicationServeurTlx::VerifierPlaceServeur() {
    try {
        VerifierInstanceUnique(!EstLanceEnServiceNT(), NomInstanceServeur(), String(), cNombreMaxServeurs);
    } catch (const Exception& e) {
        if (e.Message().empty()) throw;
        // The start's one line, as every start that serves no base has; a window shows a box too.
        String donnees;
        if (ComPtr<IInformationApplication> information = GetInformationApplication())
            information->GetRepertoire(GR_DonneesCommunes, 2, donnees, false);
        EcrireLigneLancement(LigneHorsService(e.Message(), IncludeTrailingPathDelimiter(donnees)));
        if (ModuleFenetresProgramme()) throw;
        throw EAbort(e.Message());
    }
}

void TApplicationServeurTlx::LireFichierParametres() {
    const String erreur = LireFichierParametres(ExtractFilePath(CheminExecutable()) + GetNomFichierParametres());
    if (!erreur.empty())
        MessageSimple(true, erreur, SErreurLectureParametres, GMS_Erreur, TypeBoutonsMessageSimple{BMS_OK}, nullptr,
                      false, true);
}

String TApplicationServeurTlx::LireFichierParametres(const String& AChemin) {
    if (!TFile::Exists(AChemin)) return String();
    String erreur;
    try {
        TDocumentXML document = TDocumentXML::Creer();
        if (!document.Load(AChemin)) {
            erreur = document.ParseError().Raison;
        } else {
            TNoeudXML racine = document.DocumentElement();
            const String version = racine ? racine.GetAttribute(u"VERSION") : String();
            if (version.empty())
                erreur = SErreurLectureVersion;
            else
                LireOptions(racine, version, erreur);
        }
    } catch (const Exception& e) {
        erreur = e.Message();
    }
    return erreur;
}

void TApplicationServeurTlx::LireOptions(const TNoeudXML& ARacine, const String&, String& AErreur) {
    AErreur.clear();
    try {
        // Nothing of the section is read by the server.
        (void)ARacine.SelectSingleNode(u"OPTIONS");
    } catch (const Exception&) {
    }
}

void TApplicationServeurTlx::EcrireOptions(const TNoeudXML& ANoeud, String& AErreur) {
    AErreur.clear();
    AjouterElementDOM(ANoeud, u"OPTIONS", std::nullopt);
}

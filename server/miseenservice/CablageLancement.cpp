// What the server application does of this layer at launch and at shutdown
// (host/CablageServeur.h): the interlocutor registry, the commit mode, the meetings calculator
// the meeting services ask, the violation corrector, the change tracker of the automatic
// exports, and the data-server module
// with its network server (which takes the saved listening settings), the application-level
// services (published base, server files, iCal settings, server information, and those the layers
// above install on interlocutor 8: InstallerServicesInterlocuteurBaseUtilisateurs), the user base and
// the server's own log-in, the pilot of the base in service, the start base put in service,
// and, at shutdown, the clients told and everything closed in order.

#include "data/persistence/ListeNetBases.h"
#include "data/persistence/NetBase.h"
#include "engine/foundations/CompteursVerrouillagesBrivel.h"
#include "engine/meetings/I_CalculateurRencontres.h"
#include "engine/meetings/ImplTlx_CalculateurRencontres.h"
#include "engine/violations/CorrecteurViolationsTlx.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "host/ApplicationQt.h"
#include "host/CablageServeur.h"
#include "host/LigneLancement.h"
#include "host/ModeCommit.h"
#include "host/ModeFenetres.h"
#include "platform/FileSystem.h"
#include "server/core/GestionUtilisateurConnecte.h"
#include "server/application/ServicesInfosServeur.h"
#include "server/core/InterlocuteurDiffusionTCP.h"
#include "server/core/ServiceGestionProxies.h"
#include "server/core/VqServeur.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "server/donnees/ModuleServeurDonnees.h"
#include "server/miseenservice/AdministrationFenetre.h"
#include "data/settings/DossiersTaches.h"
#include "server/miseenservice/ConnexionAdministration.h"
#include "server/miseenservice/LancementServeur.h"
#include "server/miseenservice/PilotageServeur.h"
#include "server/miseenservice/RelacheCodeAuRepos.h"
#include "server/miseenservice/ServicesInfosFichiersServeur.h"
#include "server/miseenservice/UtilitairesAdminServeurPublication.h"
#include "storage/GestionSqueletteNetBase.h"
#include "storage/NotificationChgt.h"
#include "transport/ContexteDesactivation.h"
#include "transport/InterlocuteursReseau.h"
#include "transport/invocation/Interlocuteurs.h"
#include "users/BaseXiUtilisateurs.h"
#include "users/DroitDeTlx.h"
#include "users/GestionBaseUtilisateurs.h"
#include "users/TablesUtilisateurs.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace {

constexpr const char16_t* SPasDeConnexion = u"le serveur n'a pas pu se connecter comme superviseur local";
// The external files of the bases (documents, letters, photos, import reports...), under the
// data folder, for the server's account alone.
constexpr const char* cDossierFichiersExternes = "FichiersExternes";

// A cause that ends the start before any base is opened: its line, as every start that serves no
// base has one, a box in window mode, and the start ends with a failure's status.
[[noreturn]] void EchouerLancement(const String& AMotif) {
    const String donnees = IncludeTrailingPathDelimiter(TGestionBaseUtilisateurs::RepertoireParDefaut());
    EcrireLigneLancement(LigneHorsService(AMotif, donnees));
    if (ModuleFenetresProgramme())
        MessageSimple(true, u"Le serveur ne peut pas démarrer : " + AMotif + u".", String(), GMS_Erreur,
                      TypeBoutonsMessageSimple{BMS_OK}, nullptr, false, true);
    throw EAbort(AMotif);
}

// Without windows, the error the user base's opening reports becomes the cause on the start's
// line instead of a line of its own; what else it says is shown as the console shows it.
String g_echecOuvertureLancement;
int32_t RetenirEchecLancement(const String& AMessage, const String& ATitre, TypeGenreMessageSimple AGenre) {
    if (AGenre != GMS_Erreur) {
        TApplicationQt::AfficherBoite(ATitre.empty() ? AMessage : ATitre + u" : " + AMessage,
                                      TApplicationQt::mbInformation);
    } else if (g_echecOuvertureLancement.empty()) {
        g_echecOuvertureLancement = AMessage;
    }
    return cReponseMessageSimpleOui;
}
void RetenirEchecLancementSansRetour(const String& AMessage, const String& ATitre,
                                     TypeGenreMessageSimple AGenre) {
    RetenirEchecLancement(AMessage, ATitre, AGenre);
}

// The user base opened for the server; a failure ends the start with its cause.
ComPtr<IGestionBaseUtilisateurs> OuvrirBaseUtilisateursLancement(TGestionnaireInvocateursMultiples* AInvocateurs) {
    ComPtr<IPileGestionMessageSimple> pile = ModuleFenetresProgramme() ? nullptr : GetPileGestionMessageSimple();
    g_echecOuvertureLancement.clear();
    if (pile)
        pile->Empiler(ComPtr<IGestionMessageSimple>(new TGestionMessageSimpleCallback(
                          RetenirEchecLancement, false, RetenirEchecLancementSansRetour))
                          .get());
    String echec;
    ComPtr<IGestionBaseUtilisateurs> gestion;
    try {
        gestion = DemarrerBaseUtilisateursServeur(AInvocateurs);
    } catch (const Exception& e) {
        echec = g_echecOuvertureLancement.empty() ? e.Message() : g_echecOuvertureLancement;
    }
    if (pile) pile->Depiler();
    if (!gestion) {
        EchouerLancement(u"la base des utilisateurs n'a pas pu être ouverte : " +
                         ReplaceAll(ReplaceAll(echec, u"\r\n", u" "), u"\n", u" "));
    }
    return gestion;
}

void PreparerFichiersExternes() {
    const std::filesystem::path racine =
        std::filesystem::path(ToUtf8(TGestionBaseUtilisateurs::RepertoireParDefaut())) / cDossierFichiersExternes;
    if (!platform::EnsurePrivateFolder(racine.string()))
        EchouerLancement(FromUtf8("le dossier des fichiers externes " + racine.string() + " est inutilisable"));
    std::error_code erreur;
    std::filesystem::permissions(racine, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace, erreur);
    TInstanciateurBaseServeur::SetRacineFichiersExternes(FromUtf8(racine.string()));
    // What clients store there is theirs: never a folder of the automatic tasks.
    TDossiersTaches::Exclure(FromUtf8(racine.string()));
}

// The data-server module this layer made, with the network server (and its exclusive mode) it owns.
std::unique_ptr<TModuleTlxServeurDonnees> g_moduleServeurDonnees;

// The lists of application-level services the server offers (not reference-counted).
struct TListesApplicativesLancement {
    std::unique_ptr<TListeProxiesServicesApplicatifServeur> Serveur;          // interlocutor 1
    std::unique_ptr<TListeProxiesServicesApplicatifServeur> BaseUtilisateurs; // interlocutor 8
};
TListesApplicativesLancement g_listesApplicatives;

// The services layers above the server add to interlocutor 8's list.
struct TServicesInterlocuteurInstalles {
    TCreationServicesInterlocuteur Creer;
    void (*Retirer)();
};
std::vector<TServicesInterlocuteurInstalles>& ServicesInterlocuteurBaseUtilisateurs() {
    static std::vector<TServicesInterlocuteurInstalles> services;
    return services;
}

void CreerServeurDonnees() {
    ComPtr<IGestionnaireInterlocuteurs> registre = GetGestionnaireInterlocuteurs();
    if (!registre) {
        registre = ComPtr<IGestionnaireInterlocuteurs>(new TGestionnaireInterlocuteurs);
        TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID, registre.get());
    }
    // The server's commit mode: always local.
    if (!ExtensionDe<IModeCommit>()) {
        ComPtr<IModeCommit> mode(new TModeCommitApplicationServeurTlx);
        TSingletonDictionnaireExtensions::AjouterExtension(IModeCommit::IID, mode.get());
    }
    // The meeting services of every base find the calculator through the locator.
    if (!GetCalculateurRencontres()) RecenserCalculateurRencontres();
    // The verification of a base switches violation management off through it before it
    // repairs violation rows.
    if (!GetCorrecteurViolation()) RecenserCorrecteurViolations();
    // The changes the automatic exports follow are signalled to it by the services and orders.
    if (!GetExtensionNotificationChgt()) {
        ComPtr<INotificationChgt> suivi(new TNotificationChgtTlx);
        TSingletonDictionnaireExtensions::AjouterExtension(INotificationChgt::IID, suivi.get());
    }
    if (ExtensionDe<IServeur>()) return; // the network server exists already
    g_moduleServeurDonnees =
        std::make_unique<TModuleTlxServeurDonnees>(GetPersistanceParametresApplicatif().get(), InvocateursApplication());
    TVqServeurDonnees* serveur = g_moduleServeurDonnees->Serveur();
    serveur->GestionnaireInterlocuteurs = registre;
    TSingletonDictionnaireExtensions::AjouterExtension(IServeur::IID, static_cast<IServeur*>(serveur));
    TSingletonDictionnaireExtensions::AjouterExtension(IServeurDonnees::IID, static_cast<IServeurDonnees*>(serveur));
}

void RetirerServeurDonnees() {
    // The bases outlive the network server: their lock counters stop following its connections.
    if (ComPtr<IListeNetBases> liste = ExtensionDe<IListeNetBases>())
        for (int32_t n = 0; n < 4; ++n)
            if (TNetBase* base = liste->GetNetBase(n))
                if (TCompteursVerrouillagesBrivel* compteurs = GetCompteursVerrouillages(base->BaseXi()))
                    compteurs->OublierServeur();
    TSingletonDictionnaireExtensions::SupprimerExtension(IServeur::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IServeurDonnees::IID);
    g_moduleServeurDonnees.reset();
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(ICalculateurRencontres::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(ICorrecteurViolation::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(INotificationChgt::IID);
}

void LancerServeur() {
    // In window mode, a server of this machine that answers on this program's port already serves
    // the base: the window pilots it and this process opens no base file of its own. Another
    // program holding the port is not offered to be piloted: the start then says the port is taken.
    if (const TlxModuleFenetres* module = ModuleFenetresProgramme()) {
        const uint16_t port = PortTcpServeurProgramme();
        if (ServeurTlxEcouteIci(port) && OuvrirAdministrationPilotage(module, port)) return;
    }
    TGestionnaireInvocateursMultiples* invocateurs = InvocateursApplication();
    // The server's broadcasting interlocutors: 1 with the application-level services (the
    // published base's list is added to it when the base is published), 2 and 4 with none, 8 with
    // the user base's published-base service (the user base publishes its own list there).
    ComPtr<IGestionnaireInterlocuteurs> registre = GetGestionnaireInterlocuteurs();
    TVqServeurDonnees* serveurDonnees = g_moduleServeurDonnees ? g_moduleServeurDonnees->Serveur() : nullptr;
    if (registre && serveurDonnees) {
        g_listesApplicatives.Serveur = std::make_unique<TListeProxiesServicesApplicatifServeur>();
        TServiceInvocable::Creer<TServiceBasePublieeDonnees>(g_listesApplicatives.Serveur.get());
        TServiceInvocable::Creer<TServiceInfosFichiersServeur>(g_listesApplicatives.Serveur.get());
        TServiceInvocable::Creer<TServiceParametresExportICAL>(g_listesApplicatives.Serveur.get());
        TServiceInvocable::Creer<TServiceInfosServeur>(g_listesApplicatives.Serveur.get(), static_cast<IServeur*>(serveurDonnees));
        g_listesApplicatives.BaseUtilisateurs = std::make_unique<TListeProxiesServicesApplicatifServeur>();
        auto* communiquant = static_cast<ICommuniquantReseau*>(serveurDonnees);
        for (auto [identifiant, liste] : {std::pair<int32_t, TListeProxiesServicesInvocables*>{1, g_listesApplicatives.Serveur.get()},
                                          {2, nullptr},
                                          {4, nullptr},
                                          {8, g_listesApplicatives.BaseUtilisateurs.get()}})
            if (!registre->GetInterlocuteur(identifiant))
                registre->Ajouter({identifiant},
                                  ComPtr<IInterlocuteur>(new TInterlocuteurDiffusionTCP(identifiant, communiquant, liste)).get());
        for (const auto& services : ServicesInterlocuteurBaseUtilisateurs())
            services.Creer(g_listesApplicatives.BaseUtilisateurs.get());
    }

    // The user base: a file that cannot be opened ends the start, saying why.
    ComPtr<IGestionBaseUtilisateurs> gestion = OuvrirBaseUtilisateursLancement(invocateurs);
    // The server's own log-in: its own work runs as the local super user.
    ComPtr<TGestionUtilisateurConnecte> contexte(new TGestionUtilisateurConnecte(gestion.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID, contexte.get());
    contexte->DefinirSuperUtilisateurLocal();
    if (contexte->GetIdentUtilisateur() == 0) EchouerLancement(SPasDeConnexion);
    // The rights the server's own work and its console's windows ask: the super user's.
    InstallerDroitDeTlx();
    if (ComPtr<IDroitDeTlx> droits = GetDroitDeTlx()) InitialiserDroitsSuperUtilisateurLocal(*droits);
    AppliquerMotDePasseSPRInitial();

    if (g_listesApplicatives.BaseUtilisateurs)
        TServiceInvocable::Creer<TServiceBasePublieeBaseUtilisateurs>(g_listesApplicatives.BaseUtilisateurs.get(),
                                                                     gestion.get());

    ComPtr<IServeur> serveur = ExtensionDe<IServeur>();
    if (serveur && gestion->GetBaseXi()) {
        TXiProfilServeur* profils = gestion->GetBaseXi()->Profils();
        serveur->SetIdentProfilServeur(profils->IdentDeNumero(profils->GetNumeroProfilCourant()));
    }
    PreparerFichiersExternes();
    CablerServeur(ECS_RacineExports);
    // What the file-information service asks of the base in service runs through the pilot.
    if (!ExtensionDe<IPilotageServeur>()) {
        ComPtr<IPilotageServeur> pilote(new TPilotageServeurSansFenetre);
        TSingletonDictionnaireExtensions::AjouterExtension(IPilotageServeur::IID, pilote.get());
    }
    // In window mode the window's first show runs the start-up sequence.
    if (OuvrirAdministrationFenetre(ModuleFenetresProgramme())) return;
    const bool baseDemarrage = OuvrirBaseDemarrage();
    const bool enService = baseDemarrage && serveur && DemarrerBaseAuLancement(serveur.get(), true);
    if (NetBaseChargee(0)) PublierBaseEnService();
    // Each cause its own words: the line is all an administrator reads of a failed start.
    String motif;
    if (!enService) {
        motif = !baseDemarrage ? MotifBaseDemarrage() : !serveur ? String(u"pas de serveur réseau") : MotifHorsService();
        if (motif == mise_en_service_messages::SMotifSansMotDePasseSPR) motif = MotifSansMotDePasseSPR();
    }
    AnnoncerLancement(dynamic_cast<TVqServeur*>(serveur.get()), enService, gestion->GetNomFichier(), motif);
    if (enService) RelacherCodeDemarrageAuRepos();
    // A server without windows that serves no base has nothing to do: it ends in order, with a
    // status that says it failed (under systemd the unit then starts again a minute later).
    if (!enService) throw EAbort(motif);
}

void ArreterServeurLancement() {
    FermerAdministrationFenetre();
    // Every client is told that the administrator disconnected it.
    if (ComPtr<IServeur> serveur = ExtensionDe<IServeur>()) {
        try {
            if (serveur->EstActif()) {
                TContexteDesactivation contexte(MDA_DeconnexionParAdministrateur, TypeEnsembleProtocoles{UDP, TCP}, false);
                serveur->Desactiver(&contexte, true);
            }
        } catch (const Exception&) {
        }
    }
    RetirerBaseEnService();
    if (ComPtr<IGestionNetBaseUtilisateurs> gestion = ExtensionDe<IGestionNetBaseUtilisateurs>()) gestion->LibererBase();
    if (ComPtr<IGestionnaireInterlocuteurs> registre = GetGestionnaireInterlocuteurs()) registre->Vider();
    if (g_listesApplicatives.BaseUtilisateurs)
        for (const auto& services : ServicesInterlocuteurBaseUtilisateurs()) services.Retirer();
    g_listesApplicatives.Serveur.reset();
    g_listesApplicatives.BaseUtilisateurs.reset();
    TSingletonDictionnaireExtensions::SupprimerExtension(IPilotageServeur::IID);
    TInstanciateurBaseServeur::SetRacineFichiersExternes(String());
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionNetBaseUtilisateurs::IID);
    // Every open base closes: what was committed is in its journal already.
    if (ComPtr<IListeNetBases> liste = ExtensionDe<IListeNetBases>())
        for (int32_t n = 0; n < 4; ++n)
            if (TNetBase* base = liste->GetNetBase(n)) base->Fermer(false);
}

const bool g_cablageLancementInstalle = [] {
    InstallerCablageServeur(ECS_ListeNetBases, &CreerListeNetBasesServeur);
    InstallerCablageServeur(ECS_ServeurDonnees, &CreerServeurDonnees);
    InstallerCablageServeur(ECS_LancementServeur, &LancerServeur);
    InstallerCablageServeur(ECS_ArretServeur, &ArreterServeurLancement);
    InstallerCablageServeur(ECS_RetraitServeurDonnees, &RetirerServeurDonnees);
    InstallerCablageServeur(ECS_RetraitListeNetBases, &RetirerListeNetBasesServeur);
    return true;
}();

} // namespace

TListeProxiesServicesInvocables* ListeServicesApplicatifsServeur() { return g_listesApplicatives.Serveur.get(); }

void InstallerServicesInterlocuteurBaseUtilisateurs(TCreationServicesInterlocuteur ACreer, void (*ARetirer)()) {
    ServicesInterlocuteurBaseUtilisateurs().push_back({ACreer, ARetirer});
}

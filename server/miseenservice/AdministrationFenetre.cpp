#include "server/miseenservice/AdministrationFenetre.h"

#include "data/persistence/ExceptionNet.h"
#include "data/persistence/FichiersAnnexes.h"
#include "data/persistence/ListeNetBases.h"
#include "data/persistence/NetBase.h"
#include "data/persistence/Rapport.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/serialisation/Resultat.h"
#include "host/ApplicationQt.h"
#include "host/ApplicationVeltrane.h"
#include "host/NotificationsApplication.h"
#include "host/ModeCommit.h"
#include "host/ServiceNTVeltrane.h"
#include "platform/SystemdUnits.h"
#include "storage/NetBaseTrans.h"
#include "server/core/VqServeur.h"
#include "server/miseenservice/AdministrationDistante.h"
#include "server/miseenservice/ConnexionAdministration.h"
#include "server/miseenservice/ServicesInfosFichiersServeur.h"
#include "server/miseenservice/LancementServeur.h"
#include "server/miseenservice/UtilitairesAdminServeurPublication.h"
#include "transport/EvenementsPointAcces.h"
#include "transport/Serveur.h"
#include "transport/VqClientServeur.h"
#include "server/miseenservice/AdministrationServeur.h"
#include "users/BasesUtilisateursTlx.h"
#include "users/GestionBaseUtilisateurs.h"
#include "host/ModuleFenetres.h"

#include <filesystem>
#include <memory>

namespace {

TNetBase* BaseOuverte() {
    ComPtr<IListeNetBases> liste = ExtensionDe<IListeNetBases>();
    return liste && NetBaseChargee(0) ? liste->GetNetBase(0) : nullptr;
}

// What a write raised or reported, as the window reads it.
template <class F>
TypeEcritureBase Ecrire(F&& AEcriture) {
    TypeEcritureBase ecriture;
    try {
        ComPtr<IResultat> resultat = AEcriture();
        if (resultat && resultat->EstErreur()) {
            ecriture.Reussie = false;
            ecriture.Rapport = true;
            ecriture.Message = TexteResultats(resultat.get(), false, u"\r\n");
        }
    } catch (const EExceptionControlePreEcriture& e) {
        ecriture = {false, true, false, false, e.Message()};
    } catch (const EExceptionEcritureDisqueNonPret& e) {
        ecriture = {false, false, true, false, e.Message()};
    } catch (const EResultat& e) {
        ecriture = {false, false, false, true, e.Message()};
    } catch (const Exception& e) {
        ecriture = {false, false, false, false, e.Message()};
    } catch (const std::exception& e) {
        ecriture = {false, false, false, false, FromUtf8(e.what())};
    }
    return ecriture;
}

TypeEcritureBase SansBase() { return {false, false, false, false, u"Aucune base n'est ouverte."}; }

class TAdministrationServeurFenetre : public IAdministrationServeur {
public:
    ~TAdministrationServeurFenetre() override { Observer(nullptr); }

    bool BaseChargee() override { return NetBaseChargee(0); }
    String NomFichierBase() override {
        ComPtr<IListeNetBases> liste = ExtensionDe<IListeNetBases>();
        TNetBase* base = liste && NetBaseChargee(0) ? liste->GetNetBase(0) : nullptr;
        return base ? base->NomFichier() : String();
    }
    bool EnService() override {
        ComPtr<IServeur> serveur = ExtensionDe<IServeur>();
        return serveur && serveur->EstActif();
    }
    bool Modifiee() override { return NetBaseChargee(0) && NetBaseModifiee(0); }
    bool Archive() override { return EstNomArchive(NomFichierBase()); }
    bool ModeExclusif() override {
        ComPtr<IConsultationEtatModeExclusif> etat = ExtensionDe<IConsultationEtatModeExclusif>();
        return etat && etat->EstEnModeExclusif();
    }
    TypeConnectesAdministration Connectes() override {
        ComPtr<IServeur> serveur = ExtensionDe<IServeur>();
        if (!serveur || !serveur->EstActif()) return {};
        TypeCompteursConnexionsProfil compteurs{};
        serveur->CompterConnexionsProfil(compteurs);
        // Teachers log in with restricted modification; no connection kind enters absences alone.
        return {ComptesArretServeur(compteurs).Utilisateurs, compteurs[6], compteurs[5], 0};
    }
    bool ServiceInstalle() override { return TServiceControlManager::ServiceNTEstInstalle(ServiceNTVeltrane()); }
    bool ServicesInstalles() override { return TServiceControlManager::IlExisteUnServiceVeltrane(); }
    bool Administrateur() override { return platform::systemd::MayManageServices(); }

    void DemarrerBaseAuLancement() override {
        ComPtr<IServeur> serveur = ExtensionDe<IServeur>();
        const bool baseDemarrage = OuvrirBaseDemarrage();
        const bool enService = baseDemarrage && serveur && ::DemarrerBaseAuLancement(serveur.get(), false);
        if (NetBaseChargee(0)) PublierBaseEnService();
        String motif = enService ? String() : !baseDemarrage ? MotifBaseDemarrage() : MotifHorsService();
        if (motif == mise_en_service_messages::SMotifSansMotDePasseSPR) motif = MotifSansMotDePasseSPR();
        ComPtr<IGestionBaseUtilisateurs> utilisateurs = ExtensionDe<IGestionBaseUtilisateurs>();
        AnnoncerLancement(dynamic_cast<TVqServeur*>(serveur.get()), enService,
                          utilisateurs ? utilisateurs->GetNomFichier() : String(), motif);
    }
    void BasculerMiseEnService() override {
        if (ComPtr<IServeur> serveur = ExtensionDe<IServeur>()) ActiverServeur(serveur.get());
    }
    bool ArreterServeur() override {
        ComPtr<IServeur> serveur = ExtensionDe<IServeur>();
        return !serveur || !serveur->EstActif() || ::ArreterServeur(serveur.get(), MDA_DeconnexionParAdministrateur, false);
    }
    TypeEcritureBase EcrireBase() override {
        TNetBase* base = BaseOuverte();
        if (!base) return SansBase();
        return Ecrire([base] {
            // The previous state of the file stays beside it until the next save; a copy that
            // cannot be made whole (a full disk) leaves the former one.
            const String fichier = base->NomFichier();
            CopierFichierEntier(fichier, ChangeFileExt(fichier, u".bak"));
            ComPtr<IResultat> resultat;
            // A drive that is not ready is told as such, before anything is written.
            if (auto* partagee = dynamic_cast<TNetBaseTrans*>(base))
                partagee->Enregistrer(resultat);
            else
                base->Enregistrer(nullptr, resultat);
            return resultat;
        });
    }
    TypeEcritureBase EcrireBaseSous(const String& AFichier) override {
        TNetBase* base = BaseOuverte();
        if (!base) return SansBase();
        const TypeEcritureBase ecriture = Ecrire([base, &AFichier] {
            TInfosFichierEnregistrerSous infos;
            infos.InitChoixImpose(AFichier);
            ComPtr<IResultat> resultat;
            base->EnregistrerSous({}, nullptr, resultat, nullptr, &infos);
            return resultat;
        });
        if (ecriture.Reussie) PublierBaseEnService();
        return ecriture;
    }
    TypeEcritureBase EcrireCopieBase(const String& AFichier) override {
        TNetBase* base = BaseOuverte();
        if (!base) return SansBase();
        return Ecrire([base, &AFichier] {
            TypeOptionsFichiersAnnexes annexes;
            base->GetExtensionsAConserver(annexes.Extensions);
            ComPtr<IResultat> resultat;
            base->EnregistrerUneCopieSous(AFichier, resultat, false, annexes);
            if (resultat && !resultat->EstErreur()) resultat = nullptr;
            if (!resultat && !std::filesystem::exists(ToUtf8(AFichier)))
                resultat = NouvelleErreur(u"La copie de la base n'a pas été écrite.");
            return resultat;
        });
    }
    void Observer(IObservateurAdministration* AObservateur) override {
        TGestionnaireInvocateursMultiples* invocateurs = Invocateurs();
        if (FObservateur && invocateurs) {
            invocateurs->Creer<TNotifInactivite>().Enlever(Methode<&TAdministrationServeurFenetre::SurInactivite>(this));
            invocateurs->Creer<TNotifFinCalculDroitsFonctionnels>().Enlever(
                Methode<&TAdministrationServeurFenetre::SurFinCalculDroits>(this));
        }
        FAbonne.reset();
        if (FServeurSuivi) {
            TGestionnaireInvocateursMultiples* evenements = FServeurSuivi->GetGestionnaireInvocateursMultiples();
            evenements->Creer<TEvenementChangementActivationTcp>().Enlever(
                Methode<&TAdministrationServeurFenetre::SurActivation>(this));
            evenements->Creer<TEvenementChangementActivationUdp>().Enlever(
                Methode<&TAdministrationServeurFenetre::SurActivation>(this));
            evenements->Creer<TEvenementChangementClientsConnectes>().Enlever(
                Methode<&TAdministrationServeurFenetre::SurClientsConnectes>(this));
            evenements->Creer<TEvenementRefusActivation>().Enlever(
                Methode<&TAdministrationServeurFenetre::SurRefusActivation>(this));
            evenements->Creer<TEvenementErreurSocketTCP>().Enlever(
                Methode<&TAdministrationServeurFenetre::SurErreurSocket>(this));
        }
        FServeurSuivi = nullptr;
        FObservateur = AObservateur;
        if (!FObservateur) return;
        // The server serves again after a restoration a client asked for: the window is told;
        // its connected users' line follows the logins.
        FServeurSuivi = ExtensionDe<IServeur>();
        if (FServeurSuivi) {
            TGestionnaireInvocateursMultiples* evenements = FServeurSuivi->GetGestionnaireInvocateursMultiples();
            // Either half of the service makes it "in service": a start whose TCP half fails
            // takes the UDP half down again, which the window follows too.
            evenements->Creer<TEvenementChangementActivationTcp>().Ajouter(
                Methode<&TAdministrationServeurFenetre::SurActivation>(this));
            evenements->Creer<TEvenementChangementActivationUdp>().Ajouter(
                Methode<&TAdministrationServeurFenetre::SurActivation>(this));
            evenements->Creer<TEvenementChangementClientsConnectes>().Ajouter(
                Methode<&TAdministrationServeurFenetre::SurClientsConnectes>(this));
            evenements->Creer<TEvenementRefusActivation>().Ajouter(
                Methode<&TAdministrationServeurFenetre::SurRefusActivation>(this));
            evenements->Creer<TEvenementErreurSocketTCP>().Ajouter(
                Methode<&TAdministrationServeurFenetre::SurErreurSocket>(this));
        }
        if (invocateurs) {
            invocateurs->Creer<TNotifInactivite>().Ajouter(Methode<&TAdministrationServeurFenetre::SurInactivite>(this));
            invocateurs->Creer<TNotifFinCalculDroitsFonctionnels>().Ajouter(
                Methode<&TAdministrationServeurFenetre::SurFinCalculDroits>(this));
        }
        if (ComPtr<IListeNetBases> liste = ExtensionDe<IListeNetBases>())
            FAbonne = std::make_unique<TAbonneurEvenementListeNetBase>(
                liste.get(), -1, Methode<&TAdministrationServeurFenetre::SurSession>(this),
                Methode<&TAdministrationServeurFenetre::SurEvenementBase>(this), TGestionnaireEvenementListeBase{});
    }
    void FermerBase() override { FermerBaseServeur(); }
    bool OuvrirBase(const String& AFichier) override {
        FermerBaseServeur();
        const bool ouverte = OuvrirBaseServeur(AFichier);
        if (ouverte) PublierBaseEnService();
        return ouverte;
    }
    bool CreerBase(const String& AFichier) override {
        FermerBaseServeur();
        const bool creee = CreerBaseServeur(AFichier, {});
        if (creee) PublierBaseEnService();
        return creee;
    }
    void Quitter() override {
        if (TApplicationQt* application = TApplicationQt::Instance()) application->Terminate();
    }

private:
    static TGestionnaireInvocateursMultiples* Invocateurs() {
        try {
            return &GetApplicationVeltrane()->InvocateursMultiples();
        } catch (const Exception&) {
            return nullptr;
        }
    }
    void SurInactivite() {
        if (FObservateur) FObservateur->Inactivite();
    }
    void SurFinCalculDroits() {
        if (FObservateur) FObservateur->FinCalculDroitsFonctionnels();
    }
    void SurActivation(bool AActif) {
        if (FObservateur) FObservateur->ActivationChangee(AActif);
    }
    void SurClientsConnectes(TypeGenreChangementClientsConnectes, int32_t) {
        if (FObservateur) FObservateur->ConnexionsChangees();
    }
    void SurRefusActivation() {
        if (FObservateur) FObservateur->ActivationRefusee();
    }
    // A peer that left is no error to tell.
    void SurErreurSocket(TypeErreurSocket AGenre, int32_t, const String& AAdresse) {
        if (FObservateur && AGenre != ES_Deconnexion) FObservateur->ErreurReseau(MessageErreurSocket(AGenre, AAdresse));
    }
    void SurSession(ISessionDeTravail*) {
        if (FObservateur) FObservateur->SessionTravailChangee();
    }
    void SurEvenementBase(TNetBase* ABase, TypeEvenementNetBase AEvenement) {
        if (!FObservateur || !ABase) return;
        TypeEvenementBaseAdministration evenement;
        switch (AEvenement) {
        case evt_NomBaseChange: evenement = TypeEvenementBaseAdministration::NomChange; break;
        case evt_ChargementBaseChange: evenement = TypeEvenementBaseAdministration::ChargementChange; break;
        case evt_FinLectureBase: evenement = TypeEvenementBaseAdministration::FinLecture; break;
        default: return;
        }
        FObservateur->EvenementBase(NumeroDeNetBase(ABase), evenement, ABase->EstChargee());
    }

    IObservateurAdministration* FObservateur = nullptr;
    ComPtr<IServeur> FServeurSuivi;
    std::unique_ptr<TAbonneurEvenementListeNetBase> FAbonne;
};

// The connection of the piloting window: the last one made, kept while its service is used.
// The server drops it each time it switches its base; the next question logs in again with the
// account given, held in memory only (enciphered), until the window closes.
struct TPilotage {
    const TlxModuleFenetres* Module = nullptr;
    uint16_t Port = 0;
    String Identifiant;
    TypeMotDePasseChiffre MotDePasse;
    bool AvecMotDePasse = false;
    bool Abandon = false; // the administrator cancelled the box: it is not asked again
    int Refus = 0;        // the accounts the server refused
    std::unique_ptr<TConnexionAdministration> Connexion;
    // The connections replaced, closed: a window still holding their service (the restoration
    // window, while it is open) gets errors from it, never a freed endpoint.
    std::vector<std::unique_ptr<TConnexionAdministration>> Fermees;

    String Adresse() const { return Format(u"127.0.0.1:%d", {int32_t(Port)}); }
    bool Compte(TypeLoginChiffre& ALogin, TypeMotDePasseChiffre& AMotDePasse) const {
        if (!AvecMotDePasse) return false;
        ALogin.DeChaine(Identifiant);
        AMotDePasse = MotDePasse;
        return true;
    }
    bool Essayer(const String& AMotDePasse) {
        return Connexion->Connecter(Port, Identifiant, AMotDePasse);
    }
    // A try from the box, which stays shown meanwhile: 1 logged in, 0 refused (another account
    // may be typed, or the same once the server answers), -1 after three accounts refused.
    static int EssayerDepuisBoite(void* AContexte, const String& AIdentifiant, const String& AMotDePasse,
                                  String& ARefus) {
        auto* pilotage = static_cast<TPilotage*>(AContexte);
        pilotage->Identifiant = AIdentifiant;
        if (pilotage->Essayer(AMotDePasse)) {
            pilotage->MotDePasse.DeChaine(AMotDePasse);
            pilotage->AvecMotDePasse = true;
            return 1;
        }
        ARefus = pilotage->Connexion->Refus();
        if (pilotage->Connexion->Injoignable()) return 0;
        return ++pilotage->Refus >= 3 ? -1 : 0;
    }

    // Null when the server does not answer (it may be switching its base), or when the
    // administrator cancelled the box or gave three accounts that were refused.
    ComPtr<IServiceInfosFichiersServeur> Connecter() {
        if (Connexion) {
            Connexion->Fermer();
            Fermees.push_back(std::move(Connexion));
        }
        Connexion = std::make_unique<TConnexionAdministration>();
        if (!PortTcpEnServiceIci(Port)) return {};
        String refus;
        if (AvecMotDePasse) {
            String clair = MotDePasse.EnChaineOuVide();
            const bool connecte = Essayer(clair);
            std::fill(clair.begin(), clair.end(), u'\0');
            if (connecte) return Connexion->ServiceInfosFichiers();
            if (Connexion->Injoignable()) return {};
            refus = Connexion->Refus();
            AvecMotDePasse = false;
            MotDePasse = {};
        }
        // Once cancelled, or after three refusals, the box is not asked again at each of the
        // window's questions.
        if (Abandon || !Module || !Module->DemanderIdentifiantsPilotage ||
            Module->DemanderIdentifiantsPilotage(Adresse(), refus, Identifiant, this, &TPilotage::EssayerDepuisBoite) != 1) {
            Abandon = true;
            return {};
        }
        return Connexion->ServiceInfosFichiers();
    }
};

const TlxModuleFenetres* g_module = nullptr;
std::unique_ptr<IAdministrationServeur> g_administration;
std::unique_ptr<TPilotage> g_pilotage;

bool OuvrirSur(const TlxModuleFenetres* AModule, std::unique_ptr<IAdministrationServeur> AAdministration) {
    g_administration = std::move(AAdministration);
    if (AModule->OuvrirFenetrePrincipale(g_administration.get()) != 0) {
        g_administration.reset();
        return false;
    }
    g_module = AModule;
    return true;
}

} // namespace

bool OuvrirAdministrationFenetre(const TlxModuleFenetres* AModule) {
    if (!AModule || g_administration) return false;
    return OuvrirSur(AModule, std::make_unique<TAdministrationServeurFenetre>());
}

bool OuvrirAdministrationPilotage(const TlxModuleFenetres* AModule, uint16_t APort) {
    if (!AModule || g_administration || !AModule->DemanderIdentifiantsPilotage) return false;
    g_pilotage = std::make_unique<TPilotage>();
    g_pilotage->Module = AModule;
    g_pilotage->Port = APort;
    TPilotage* pilotage = g_pilotage.get();
    auto administration = std::make_unique<TAdministrationServeurDistant>(
        [pilotage] { return pilotage->Connecter(); }, pilotage->Adresse(),
        [pilotage](TypeLoginChiffre& ALogin, TypeMotDePasseChiffre& AMotDePasse) {
            return pilotage->Compte(ALogin, AMotDePasse);
        });
    if (OuvrirSur(AModule, std::move(administration)))
        return true;
    g_pilotage.reset();
    return false;
}

void FermerAdministrationFenetre() {
    if (g_module) g_module->FermerFenetrePrincipale();
    g_module = nullptr;
    g_administration.reset();
    g_pilotage.reset();
}

IAdministrationServeur* AdministrationFenetreOuverte() { return g_administration.get(); }

uint16_t PortTcpServeurProgramme() {
    ComPtr<IServeur> serveur = ExtensionDe<IServeur>();
    auto* vq = dynamic_cast<TVqServeur*>(serveur.get());
    if (!vq) return 0;
    const int32_t port = StrToIntDef(vq->LirePortTcp(), 0);
    return port > 0 && port < 65536 ? uint16_t(port) : 0;
}

#include "server/miseenservice/AdministrationFenetre.h"

#include "data/persistence/ListeNetBases.h"
#include "data/persistence/NetBase.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/serialisation/Resultat.h"
#include "host/ApplicationQt.h"
#include "host/ModeCommit.h"
#include "host/ServiceNTVeltrane.h"
#include "platform/SystemdUnits.h"
#include "server/core/VqServeur.h"
#include "server/miseenservice/LancementServeur.h"
#include "server/miseenservice/UtilitairesAdminServeurPublication.h"
#include "ui/module/AdministrationServeur.h"
#include "users/GestionBaseUtilisateurs.h"
#include "ui/module/ModuleFenetres.h"

#include <memory>

namespace {

class TAdministrationServeurFenetre : public IAdministrationServeur {
public:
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
    bool UtilisateursLogues() override {
        ComPtr<IServeur> serveur = ExtensionDe<IServeur>();
        if (!serveur || !serveur->EstActif()) return false;
        TypeCompteursConnexionsProfil compteurs{};
        serveur->CompterConnexionsProfil(compteurs);
        return ComptesArretServeur(compteurs).Utilisateurs > 0;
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
    bool EnregistrerBase() override {
        ComPtr<IListeNetBases> liste = ExtensionDe<IListeNetBases>();
        TNetBase* base = liste && NetBaseChargee(0) ? liste->GetNetBase(0) : nullptr;
        if (!base) return false;
        ComPtr<IResultat> resultat;
        base->Enregistrer(nullptr, resultat);
        if (resultat && resultat->EstErreur()) {
            MessageSimple(true, TexteResultats(resultat.get(), false, u"\r\n"), String(), GMS_Erreur,
                          TypeBoutonsMessageSimple{BMS_OK}, nullptr, false, true);
            return false;
        }
        return true;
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
};

const TlxModuleFenetres* g_module = nullptr;
std::unique_ptr<TAdministrationServeurFenetre> g_administration;

} // namespace

bool OuvrirAdministrationFenetre(const TlxModuleFenetres* AModule) {
    if (!AModule || g_administration) return false;
    g_administration = std::make_unique<TAdministrationServeurFenetre>();
    if (AModule->OuvrirFenetrePrincipale(g_administration.get()) != 0) {
        g_administration.reset();
        return false;
    }
    g_module = AModule;
    return true;
}

void FermerAdministrationFenetre() {
    if (g_module) g_module->FermerFenetrePrincipale();
    g_module = nullptr;
    g_administration.reset();
}

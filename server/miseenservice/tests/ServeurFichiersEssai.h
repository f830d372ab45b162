#pragma once
// What the tests of the server's file services and of the test client's orders share: the
// server core's fixture (users, a data server on 127.0.0.1, clients that log in over real
// sockets), with a base in service read from a folder of the test, the list of open bases over
// the server's instantiator, the data folder in a folder of the test, settings held in memory,
// the server pilot, and calls of a service through a client's proxy.

#include "data/persistence/ListeNetBases.h"
#include "data/persistence/NetBase.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "host/ModeCommit.h"
#include "server/core/tests/ServeurEssai.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "server/miseenservice/LancementServeur.h"
#include "server/miseenservice/PilotageServeur.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "transport/invocation/Interlocuteurs.h"

#include <cstdlib>
#include <optional>

namespace essai_fichiers_serveur {

using namespace essai_serveur;

// The running program: version 22 of this product.
class TVersionFichiersEssai : public TObjetInterfacable, public virtual IVersionApplication {
    using inherited = TObjetInterfacable;
    TLX_INTERFACES(IVersionApplication)
public:
    TVersionFichiersEssai() : TObjetInterfacable(false) {}
    void GetVersion(TypeVersion& AVersion) override { AVersion = TypeVersion({22, 0, 1, 11}, u"TLX"); }
};

// The application settings, one document in memory.
class TParametresFichiersEssai : public TObjetInterfacable, public virtual IPersistanceParametresApplicatif {
    using inherited = TObjetInterfacable;
    TLX_INTERFACES(IPersistanceParametresApplicatif)
public:
    TParametresFichiersEssai() : TObjetInterfacable(false) { Document.LoadXML(u"<ROOT/>"); }
    // <ASection><ANom>AValeur</ANom></ASection>, replacing the section.
    void Definir(const String& ASection, const String& ANom, const String& AValeur) {
        const TNoeudXML racine = Document.DocumentElement();
        if (TNoeudXML ancienne = racine.SelectSingleNode(ASection)) racine.RemoveChild(ancienne);
        const TNoeudXML section = racine.AppendChild(Document.CreateElement(ASection));
        section.AppendChild(Document.CreateElement(ANom)).SetText(AValeur);
    }
    bool Enregistrer() override { return true; }
    void Charger() override {}
    void GetRacine(TNoeudXML& ANoeud) override { ANoeud = Document.DocumentElement(); }
    bool ChercherNoeud(const String& ASection, TNoeudXML& ANoeud, int32_t& AVersion, bool& ARecupere) override {
        ANoeud = Document.DocumentElement().SelectSingleNode(ASection);
        AVersion = 1;
        ARecupere = false;
        return bool(ANoeud);
    }
    void DonnerNoeud(const String&, int32_t, TNoeudXML& ANoeud, bool) override { ANoeud = {}; }
    TDocumentXML Document = TDocumentXML::Creer();
};

class ServeurFichiersEssai : public ServeurEssai {
protected:
    void SetUp() override {
        ServeurEssai::SetUp();
        if (const char* etat = std::getenv("STATE_DIRECTORY")) AncienEtat = etat;
        ::setenv("STATE_DIRECTORY", Donnees.Chemin.c_str(), 1);
        TSingletonDictionnaireExtensions::AjouterExtension(IVersionApplication::IID, &Version);
        TSingletonDictionnaireExtensions::AjouterExtension(IPersistanceParametresApplicatif::IID, &Parametres);
        TSingletonDictionnaireExtensions::AjouterExtension(IServeur::IID, static_cast<IServeur*>(Serveur.get()));
        Instanciateur = std::make_unique<TInstanciateurBaseServeur>(Serveur->GetGestionnaireInvocateursMultiples(),
                                                                    nullptr, nullptr);
        Bases = new TListeNetBases(Instanciateur.get());
        TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, Bases.get());
        // The services of a loaded base play no part here, unless the fixture keeps them.
        if (!AvecServicesBase) {
            ServicesBase = TRegistreServicesBase::Services();
            for (const auto& s : ServicesBase) TRegistreServicesBase::Retirer(s.Nom);
        }
        Pilote = new TPilotageServeurSansFenetre;
        TSingletonDictionnaireExtensions::AjouterExtension(IPilotageServeur::IID, Pilote.get());
        FichierBase = Dossier.Nom("base.tlx");
        ASSERT_TRUE(CreerBaseServeur(FichierBase, {}));
    }
    void TearDown() override {
        ProxiesServeur.clear();
        TSingletonDictionnaireExtensions::SupprimerExtension(IPilotageServeur::IID);
        Pilote = nullptr;
        for (int32_t n = 0; n < 4; ++n)
            if (TNetBase* net = Bases->GetNetBase(n)) net->Fermer(false);
        Bases->Vider();
        for (const auto& s : ServicesBase) TRegistreServicesBase::Declarer(s.Rang, s.Nom, s.Creer, s.BasePublieeSeulement);
        TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
        Bases = nullptr;
        TSingletonDictionnaireExtensions::SupprimerExtension(IServeur::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(IPersistanceParametresApplicatif::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(IVersionApplication::IID);
        if (AncienEtat)
            ::setenv("STATE_DIRECTORY", AncienEtat->c_str(), 1);
        else
            ::unsetenv("STATE_DIRECTORY");
        ServeurEssai::TearDown();
    }

    // The service of interlocutor 1 through the client's proxy.
    template <class I>
    ComPtr<I> ServiceDistant(TClientServeurEssai& AClient) {
        return DistantServeur<I>(AClient);
    }
    // A client logged in with that account.
    TClientServeurEssai& Connecte(const String& ALogin, const String& AMotDePasse, TypeProduitVeltrane AProduit = PVQ_TLX,
                                  TypeStatutConnection AStatut = DemandeModif) {
        TClientServeurEssai& client = NouveauClient(GP_Client, AProduit);
        EXPECT_NE(client.SeConnecter(ALogin, AMotDePasse, AStatut), NonAutorise);
        return client;
    }
    TNetBase* BaseEnService() { return Bases->GetNetBase(0); }

    // A fixture that sets it before SetUp keeps the base's services (its tests work on the base).
    bool AvecServicesBase = false;
    TVersionFichiersEssai Version;
    TParametresFichiersEssai Parametres;
    std::unique_ptr<TInstanciateurBaseServeur> Instanciateur;
    ComPtr<TListeNetBases> Bases;
    ComPtr<TPilotageServeurSansFenetre> Pilote;
    std::vector<TRegistreServicesBase::TypeServiceDeclare> ServicesBase;
    TDossierBrvEssai Dossier;  // the base in service and its neighbours
    TDossierBrvEssai Donnees;  // the data folder
    TDossierBrvEssai Ailleurs; // a folder outside every configured one
    String FichierBase;
    std::optional<std::string> AncienEtat;
};

} // namespace essai_fichiers_serveur

#include "data/persistence/ListeNetBases.h"
#include "foundation/memory/Stockage.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "host/ModeCommit.h"
#include "server/application/ServicesInfosServeur.h"
#include "server/core/AdmissionOrdres.h"
#include "server/core/ModeExclusif.h"
#include "server/application/tests/ServeurEssai.h"
#include "transport/EvenementsPointAcces.h"
#include "transport/invocation/ListeProxiesServices.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

using namespace essaiapplication;

namespace {

// A connection of the tables: direct or behind a relay, with or without a host name.
TypeClientIP ClientInfosServeur(int32_t AIdent, int32_t AParent, const char* AAdresse, uint16_t APort,
                                const String& AHost, const String& AIdentite,
                                TypeGenreProcess AGenre = GP_Inconnu) {
    TypeClientIP c;
    c.IdentConnexion = AIdent;
    c.IdentConnexionParent = AParent;
    c.Adresse.sin_family = AF_INET;
    ::inet_pton(AF_INET, AAdresse, &c.Adresse.sin_addr);
    c.Adresse.sin_port = htons(APort);
    c.Host = AHost;
    c.StrIdentiteClient = AIdentite;
    c.GenreClient = AGenre;
    c.StrBaseDemandee = u"Lycee";
    return c;
}

// Counted: the service locator holds it until the fixture empties it.
class TEtatModeExclusifEssai : public TObjetInterfacable, public virtual IConsultationEtatModeExclusif {
public:
    TEtatModeExclusifEssai() : TObjetInterfacable(true) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IConsultationEtatModeExclusif>(this, IID, Obj) ||
               TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    bool EstEnModeExclusif() override { return true; }
    bool EstDetenteurModeExclusif() override { return false; }
};

// Connection 4 holds the mode; connection 1 is locked.
class TModeExclusifInfosServeur : public TGestionEtatModeExclusif {
public:
    using TGestionEtatModeExclusif::TGestionEtatModeExclusif;
    bool AccepterModeExclusif(bool, int32_t) override { return true; }
    bool AccepterVerrou(bool, int32_t) override { return true; }
    bool EstModeExclusif() override { return true; }
    bool EstDetenteur(int32_t AIdent) override { return AIdent == 4; }
    bool EstVerrouilleConnexion(int32_t AIdent) override { return AIdent == 1; }
};

class TObservateurInfosServeur : public TObjetInterfacable, public virtual IObservateurUtilisateursConnectes {
public:
    TObservateurInfosServeur() : TObjetInterfacable(false) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IObservateurUtilisateursConnectes>(this, IID, Obj) ||
               TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    void UtilisateursConnectesChange() override { ++Changements; }
    int Changements = 0;
};

class ServicesInfosServeur : public ::testing::Test {
protected:
    void SetUp() override {
        for (const TypeClientIP& c :
             {ClientInfosServeur(1, 1, "10.0.0.5", 50001, u"", u"Dupont"),
              ClientInfosServeur(2, 2, "10.0.0.6", 50002, u"poste-b", u"Invité"),
              ClientInfosServeur(3, 3, "10.0.0.7", 50003, u"relais", u"R", GP_Relais),
              ClientInfosServeur(4, 3, "10.0.0.7", 50004, u"poste-c", u"Martin"),
              ClientInfosServeur(5, 5, "10.0.0.8", 50005, u"poste-d", u"Durand")})
            Serveur.Connectes->Inserer(&c);
        const TypeClientIP present = ClientInfosServeur(9, 9, "10.0.0.9", 55200, u"", u"");
        Serveur.Presents->Inserer(&present);
    }
    void TearDown() override { TSingletonDictionnaireExtensions::ViderExtensions(); }
    TServeurEssai Serveur;
    TObservateurInfosServeur Observateur;
};

TEST_F(ServicesInfosServeur, TheDisplayListsConnectionsThenPresences) {
    ComPtr<TActionUtilisateursConnectesServeur> action(new TActionUtilisateursConnectesServeur(&Serveur, false));
    TTableAffUtilisateursConnectes table;
    action->RemplirTable(table);
    ASSERT_EQ(table.Lignes.size(), 6u);
    std::vector<String> postes;
    for (const auto& l : table.Lignes) postes.push_back(l.Poste);
    EXPECT_EQ(postes, (std::vector<String>{u"10.0.0.5:50001", u"poste-b : 50002", u"relais : 50003", u"poste-c ",
                                           u"poste-d : 50005", u"10.0.0.9:55200"}));
    EXPECT_EQ(table.Lignes[3].StrIdentite, u"Martin");
    EXPECT_EQ(table.Lignes[3].StrBase, u"Lycee");
    EXPECT_EQ(table.Lignes[5].StrIdentite, u"-");
    EXPECT_EQ(table.Lignes[5].StrBase, u"-");
    EXPECT_FALSE(table.ServeurModeExclusif);
    EXPECT_EQ(action->GetIdentConnexionLocale(), 0u);

    // The observer hears the server's two events, until the action goes.
    action->SetNotification(&Observateur);
    Serveur.Evenements.Creer<TEvenementChangementClientsPresents>().Invoquer();
    Serveur.Evenements.Creer<TEvenementChangementClientsConnectes>().Invoquer(GCCC_Creation, 6);
    EXPECT_EQ(Observateur.Changements, 2);
    action->Deconnecter(4, MDA_DeconnexionParAdministrateur);
    EXPECT_EQ(Serveur.Deconnexions.size(), 1u);
    Serveur.Evenements.Creer<TEvenementChangementModeExclusif>().Invoquer(true, GCME_Connexion, 4, 0, false, 4);
    Serveur.Evenements.Creer<TEvenementChangementVerrouModeExclusif>().Invoquer(true, GCME_Serveur, 1);
    EXPECT_EQ(Observateur.Changements, 4);
    action = nullptr;
    Serveur.Evenements.Creer<TEvenementChangementClientsPresents>().Invoquer();
    Serveur.Evenements.Creer<TEvenementChangementModeExclusif>().Invoquer(false, GCME_Connexion, 4, 0, false, 4);
    EXPECT_EQ(Observateur.Changements, 4);
}

TEST_F(ServicesInfosServeur, EachConnectionShowsItsExclusiveModeFlags) {
    ComPtr<TModeExclusifInfosServeur> etat(new TModeExclusifInfosServeur(&Serveur.Evenements));
    TSingletonDictionnaireExtensions::AjouterExtension(IConsultationEtatModeExclusif::IID,
                                                       static_cast<IConsultationEtatModeExclusif*>(etat.get()));
    ComPtr<TActionUtilisateursConnectesServeur> action(new TActionUtilisateursConnectesServeur(&Serveur, true));
    TTableAffUtilisateursConnectes table;
    action->RemplirTable(table);
    ASSERT_EQ(table.Lignes.size(), 5u);
    EXPECT_TRUE(table.ServeurModeExclusif);
    EXPECT_TRUE(table.Lignes[0].ModeExclusifVerrouille);
    EXPECT_FALSE(table.Lignes[0].ModeExclusif);
    EXPECT_TRUE(table.Lignes[3].ModeExclusif);
    EXPECT_FALSE(table.Lignes[3].ModeExclusifVerrouille);
    EXPECT_FALSE(table.Lignes[4].ModeExclusif);
    TSingletonDictionnaireExtensions::ViderExtensions();
}

TEST_F(ServicesInfosServeur, TheServiceCountsWithoutGuestsAndListsWithoutPresences) {
    TListeProxiesServicesInvocables liste;
    TServiceInvocable::Creer<TServiceInfosServeur>(&liste, &Serveur);
    ComPtr<IInterface> i;
    liste.GetService(IServiceInfosServeur::IID, i);
    ComPtr<IServiceInfosServeur> service = Supports<IServiceInfosServeur>(i);
    ASSERT_TRUE(service);

    bool exclusif = true;
    TAffUtilisateurConnecteDynArray lignes;
    service->GetInfosClientsConnectes(exclusif, lignes);
    EXPECT_EQ(lignes.size(), 5u); // the guest listed, the presence not
    EXPECT_FALSE(exclusif);

    uint32_t directs = 0, viaRelais = 0, relais = 0;
    bool demandeurViaRelais = false;
    service->NombreClientsConnectes(directs, viaRelais, relais, demandeurViaRelais, 4);
    EXPECT_EQ((std::array<uint32_t, 3>{directs, viaRelais, relais}), (std::array<uint32_t, 3>{2, 1, 1}));
    EXPECT_TRUE(demandeurViaRelais);
    service->NombreClientsConnectes(directs, viaRelais, relais, demandeurViaRelais, 0);
    EXPECT_FALSE(demandeurViaRelais);

    EXPECT_THROW(service->GetModeExclusifServeur(exclusif), Exception);
    ComPtr<TEtatModeExclusifEssai> etat(new TEtatModeExclusifEssai);
    TSingletonDictionnaireExtensions::AjouterExtension(IConsultationEtatModeExclusif::IID, etat.get());
    service->GetModeExclusifServeur(exclusif);
    EXPECT_TRUE(exclusif);
    service->DeconnecterClientConnecte(5, MDA_Silencieux);
    EXPECT_EQ(Serveur.Deconnexions.back(), std::make_pair(int32_t(5), MDA_Silencieux));
    liste.Vider();
}

// Neither service is held back by exclusive mode; a consulting client reads both, and only
// disconnecting a client asks the administration's.
TEST_F(ServicesInfosServeur, LevelsAndNoSpecialAuthorisations) {
    TListeProxiesServicesInvocables liste;
    TServiceInvocable::Creer<TServiceInfosServeur>(&liste, &Serveur);
    TServiceInvocable::Creer<TServiceBasePublieeDonnees>(&liste);
    const struct {
        TGUID Service;
        int32_t Methode;
        TypeNiveauAcces Niveau;
    } cas[] = {{IServiceInfosServeur::IID, 3, NAC_Consultation}, {IServiceInfosServeur::IID, 4, NAC_Administration},
               {IServiceInfosServeur::IID, 5, NAC_Consultation}, {IServiceInfosServeur::IID, 6, NAC_Consultation},
               {IServiceBasePubliee::IID, 3, NAC_Consultation}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Methode);
        TypeNiveauAcces niveau = NAC_Administration;
        int32_t autorisations = -1;
        ASSERT_TRUE(LireDeclarationMethode(&liste, c.Service, c.Methode, niveau, autorisations));
        EXPECT_EQ(niveau, c.Niveau);
        EXPECT_EQ(autorisations, 0);
    }
    liste.Vider();
}

TEST_F(ServicesInfosServeur, WithoutAPublishedBaseTheIdentifierIsRefused) {
    TListeProxiesServicesInvocables liste;
    TServiceInvocable::Creer<TServiceBasePublieeDonnees>(&liste);
    ComPtr<IInterface> i;
    liste.GetService(IServiceBasePubliee::IID, i);
    ComPtr<IServiceBasePubliee> service = Supports<IServiceBasePubliee>(i);
    ASSERT_TRUE(service);
    try {
        service->IdentifiantReseauBasePubliee();
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Base publiée introuvable");
    }
    liste.Vider();
}

} // namespace

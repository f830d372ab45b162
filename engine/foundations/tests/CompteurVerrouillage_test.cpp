// Lock counters: holds and releases, each connection's share given back when it goes away or
// when the server takes exclusive mode, and the rollback records that put everything back.

#include "engine/foundations/CompteursVerrouillagesBrivel.h"
#include "engine/foundations/GestionCompteurVerrouillage.h"

#include "data/xi/BaseXi.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/product/TypesProduit.h"
#include "host/InvocateurMultiple.h"
#include "host/ModeCommit.h"
#include "transport/EvenementsPointAcces.h"

#include <gtest/gtest.h>

namespace {

TEST(CompteurVerrouillage, IncrementsEtLiberations) {
    struct TCas {
        const char* Nom;
        std::vector<int32_t> Deltas;
        std::vector<bool> Reponses;
        int32_t Final;
    };
    const TCas cas[] = {
        {"une prise puis deux liberations", {1, -2}, {true, false}, 0},
        {"liberation sans prise", {-1}, {false}, 0},
        {"prises cumulees", {2, 3, -4}, {true, true, true}, 1},
        {"retombee a zero puis reprise", {1, -1, 1}, {true, false, true}, 1},
        {"debordement borne", {INT32_MAX, 5}, {true, true}, INT32_MAX},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TGestionCompteurVerrouillage compteur;
        for (size_t i = 0; i < c.Deltas.size(); ++i)
            EXPECT_EQ(compteur.IncCompteur(c.Deltas[i], 0), c.Reponses[i]);
        EXPECT_EQ(compteur.FCompteur, c.Final);
        EXPECT_EQ(compteur.EstVerrouille(), c.Final > 0);
    }
}

// The plain counter records no connection; its record puts the count back.
TEST(CompteurVerrouillage, CompteurSimpleEtSonRollback) {
    TGestionCompteurVerrouillage compteur;
    compteur.IncCompteur(2, 7);
    auto infos = compteur.CreateInfosRollback();
    EXPECT_NE(dynamic_cast<TInfosRollbackCompteurVerrouillageSimple*>(infos.get()), nullptr);
    compteur.IncCompteur(3, 7);
    infos->Rollback(false);
    EXPECT_EQ(compteur.FCompteur, 2);
    compteur.Reinitialiser();
    EXPECT_FALSE(compteur.EstVerrouille());
}

// Stands for the server's exclusive-mode state in the service locator.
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

// A server counter following a connection-event manager and an application event manager.
class CompteurVerrouillageServeur : public ::testing::Test {
protected:
    void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(IConsultationEtatModeExclusif::IID); }

    void Connexion(TypeGenreChangementClientsConnectes AChangement, int32_t AConnexion) {
        EvenementsCS.Creer<TEvenementChangementClientsConnectes>().Invoquer(AChangement, AConnexion);
    }
    void ModeExclusif(bool AValeur, uint8_t AGenre) {
        Evenements.Creer<TEvenementChangementModeExclusif>().Invoquer(AValeur, AGenre, 4, 0, false, 4);
    }
    static void EnregistrerEtatModeExclusif() {
        TSingletonDictionnaireExtensions::AjouterExtension(IConsultationEtatModeExclusif::IID,
                                                           static_cast<IConsultationEtatModeExclusif*>(
                                                               new TEtatModeExclusifEssai));
    }
    std::map<uint32_t, int32_t> Parts() const { return Compteur.FOriginesVerrous; }

    TGestionnaireInvocateursMultiples EvenementsCS;
    TGestionnaireInvocateursMultiples Evenements;
    TGestionCompteurVerrouillageServeur Compteur{&EvenementsCS, &Evenements};
};

TEST_F(CompteurVerrouillageServeur, PartsDesConnexions) {
    Connexion(GCCC_Creation, 7);
    Connexion(GCCC_Creation, 8);
    Compteur.IncCompteur(2, 7);
    Compteur.IncCompteur(1, 8);
    Compteur.IncCompteur(1, 0); // no connection: held until released explicitly
    Compteur.IncCompteur(5, 9); // an unknown connection is not recorded
    EXPECT_EQ(Compteur.FCompteur, 9);
    EXPECT_EQ(Parts(), (std::map<uint32_t, int32_t>{{7, 2}, {8, 1}}));

    // A release below a share's zero leaves the share at 0.
    Compteur.IncCompteur(-3, 8);
    EXPECT_EQ(Parts(), (std::map<uint32_t, int32_t>{{7, 2}, {8, 0}}));
    EXPECT_EQ(Compteur.FCompteur, 6);

    // The other kinds of change touch nothing.
    for (auto genre : {GCCC_Initialisation, GCCC_Finalisation, GCCC_Modification}) Connexion(genre, 7);
    EXPECT_EQ(Parts(), (std::map<uint32_t, int32_t>{{7, 2}, {8, 0}}));

    // Connection 7 goes away with its 2; an unknown one releases nothing.
    Connexion(GCCC_Suppression, 7);
    Connexion(GCCC_Suppression, 9);
    EXPECT_EQ(Compteur.FCompteur, 4);
    EXPECT_EQ(Parts(), (std::map<uint32_t, int32_t>{{8, 0}}));

    // A connection that comes again starts with nothing.
    Compteur.IncCompteur(3, 8);
    Connexion(GCCC_Creation, 8);
    EXPECT_EQ(Parts(), (std::map<uint32_t, int32_t>{{8, 0}}));

    Compteur.Reinitialiser();
    EXPECT_EQ(Compteur.FCompteur, 0);
    EXPECT_TRUE(Parts().empty());
}

TEST_F(CompteurVerrouillageServeur, ModeExclusifDuServeurRendLesParts) {
    Connexion(GCCC_Creation, 7);
    Connexion(GCCC_Creation, 8);
    Compteur.IncCompteur(2, 7);
    Compteur.IncCompteur(3, 8);
    Compteur.IncCompteur(1, 0);

    // Nothing without the exclusive-mode state, on leaving the mode, or for a connection's mode.
    ModeExclusif(true, GP_Serveur);
    EnregistrerEtatModeExclusif();
    ModeExclusif(false, GP_Serveur);
    ModeExclusif(true, GP_Client);
    EXPECT_EQ(Compteur.FCompteur, 6);

    ModeExclusif(true, GP_Serveur);
    EXPECT_EQ(Compteur.FCompteur, 1);
    EXPECT_EQ(Parts(), (std::map<uint32_t, int32_t>{{7, 0}, {8, 0}}));
}

TEST_F(CompteurVerrouillageServeur, SansGestionnaireDeConnexionsRienNEstSuivi) {
    TGestionCompteurVerrouillageServeur compteur(static_cast<IServeur*>(nullptr), &Evenements);
    compteur.SurChangementClientsConnectes(GCCC_Creation, 7);
    compteur.IncCompteur(2, 7);
    EXPECT_TRUE(compteur.FOriginesVerrous.empty());
    EXPECT_EQ(compteur.FCompteur, 2);
}

TEST_F(CompteurVerrouillageServeur, LaDestructionDesabonne) {
    {
        TGestionCompteurVerrouillageServeur autre(&EvenementsCS, &Evenements);
        EXPECT_EQ(EvenementsCS.Creer<TEvenementChangementClientsConnectes>().Nombre(), 2u);
        EXPECT_EQ(Evenements.Creer<TEvenementChangementModeExclusif>().Nombre(), 2u);
    }
    EXPECT_EQ(EvenementsCS.Creer<TEvenementChangementClientsConnectes>().Nombre(), 1u);
    EXPECT_EQ(Evenements.Creer<TEvenementChangementModeExclusif>().Nombre(), 1u);
}

// The network server going first: its connections are no longer followed, the shares stay.
TEST_F(CompteurVerrouillageServeur, OublierLeServeur) {
    Connexion(GCCC_Creation, 7);
    Compteur.IncCompteur(2, 7);
    Compteur.OublierServeur();
    EXPECT_EQ(EvenementsCS.Creer<TEvenementChangementClientsConnectes>().Nombre(), 0u);
    Connexion(GCCC_Suppression, 7);
    EXPECT_EQ(Compteur.FCompteur, 2);
    EXPECT_EQ(Parts(), (std::map<uint32_t, int32_t>{{7, 2}}));
    EXPECT_EQ(Evenements.Creer<TEvenementChangementModeExclusif>().Nombre(), 1u);
}

// The record puts back the count and the shares as they were, whoever came or went meanwhile.
TEST_F(CompteurVerrouillageServeur, RollbackRestaureCompteEtParts) {
    Connexion(GCCC_Creation, 7);
    Connexion(GCCC_Creation, 8);
    Compteur.IncCompteur(2, 7);
    Compteur.IncCompteur(1, 8);
    auto infos = Compteur.CreateInfosRollback();
    EXPECT_NE(dynamic_cast<TInfosRollbackCompteurVerrouillageServeur*>(infos.get()), nullptr);

    Connexion(GCCC_Suppression, 7);
    Connexion(GCCC_Creation, 9);
    Compteur.IncCompteur(4, 9);
    Compteur.IncCompteur(1, 8);
    infos->Rollback(true);
    EXPECT_EQ(Compteur.FCompteur, 3);
    EXPECT_EQ(Parts(), (std::map<uint32_t, int32_t>{{7, 2}, {8, 1}}));
}

// Nested records, as nested transactions make them: each rollback puts back exactly the state
// of its own record, through every kind of change of a share; a record may outlive its counter.
TEST_F(CompteurVerrouillageServeur, RollbacksImbriques) {
    EnregistrerEtatModeExclusif();
    Connexion(GCCC_Creation, 7);
    Connexion(GCCC_Creation, 8);
    Compteur.IncCompteur(2, 7);
    const std::map<uint32_t, int32_t> avantExterne = Parts();
    auto externe = Compteur.CreateInfosRollback();

    Compteur.IncCompteur(3, 8);
    Connexion(GCCC_Creation, 9);
    const std::map<uint32_t, int32_t> avantInterne = Parts();
    const int32_t compteInterne = Compteur.FCompteur;
    {
        auto interne = Compteur.CreateInfosRollback();
        Compteur.IncCompteur(-5, 7);  // a share falls to 0
        Connexion(GCCC_Suppression, 8); // a share goes with its connection
        Connexion(GCCC_Creation, 9);  // an entry comes again
        Compteur.IncCompteur(4, 9);
        ModeExclusif(true, GP_Serveur); // every share back to 0
        Compteur.IncCompteur(1, 9);
        interne->Rollback(false);
        EXPECT_EQ(Parts(), avantInterne);
        EXPECT_EQ(Compteur.FCompteur, compteInterne);
    } // the inner record committed: its notes stay the outer one's

    Compteur.Reinitialiser();
    Connexion(GCCC_Creation, 10);
    externe->Rollback(false);
    EXPECT_EQ(Parts(), avantExterne);
    EXPECT_EQ(Compteur.FCompteur, 2);

    // A record that lives on: changes are noted again, and undone.
    Compteur.IncCompteur(1, 7);
    auto dernier = Compteur.CreateInfosRollback();
    externe.reset();
    Connexion(GCCC_Suppression, 7);
    dernier->Rollback(true);
    EXPECT_EQ(Parts(), (std::map<uint32_t, int32_t>{{7, 3}, {8, 0}}));

    auto orphelin = std::make_unique<TGestionCompteurVerrouillageServeur>(&EvenementsCS, &Evenements);
    auto infos = orphelin->CreateInfosRollback();
    orphelin.reset();
    infos.reset();
}

// A base without tables: the counters only need its companions.
class TBaseSansTablesEssai : public TBaseXi {
    TLX_CLASS(TBaseSansTablesEssai, TBaseXi)
public:
    TBaseSansTablesEssai() : TBaseXi(3) {}
    void CreerTables() override {}
};
TLX_CLASS_IMPL(TBaseSansTablesEssai)

// A base's two counters and the weeks awaiting the update of cancellations.
TEST(CompteursVerrouillagesBrivel, CompagnonDeLaBaseEtRollback) {
    TGestionnaireInvocateursMultiples evenementsCS; // outlives the base, which frees the counters
    auto base = TBaseXi::Creer<TBaseSansTablesEssai>();
    EXPECT_EQ(GetCompteursVerrouillages(base.get()), nullptr);
    EXPECT_EQ(GetCompteursVerrouillages(nullptr), nullptr);
    VerrouillerCompactageDeBase(1, base.get()); // no counters: nothing

    auto* compteurs = TCompteursVerrouillagesBrivel::Creer(
        base.get(), std::make_unique<TGestionCompteurVerrouillage>(),
        std::make_unique<TGestionCompteurVerrouillageServeur>(&evenementsCS, nullptr));
    ASSERT_EQ(GetCompteursVerrouillages(base.get()), compteurs);
    evenementsCS.Creer<TEvenementChangementClientsConnectes>().Invoquer(GCCC_Creation, 7);

    VerrouillerCompactageDeBase(1, base.get());
    compteurs->FPourCompactageCours->IncCompteur(2, 7);
    compteurs->FPourMajAnnulations->IncCompteur(1, 0);
    TypeDomaine semaines;
    semaines.AjouterIntervalle(3, 5);
    compteurs->AjouterDomaineMajAnnulations(semaines);

    auto infos = compteurs->CreateInfosRollback();
    ASSERT_EQ(infos.size(), 3u);
    EXPECT_NE(dynamic_cast<TInfosRollbackCompteurVerrouillageServeur*>(infos[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<TInfosRollbackCompteurVerrouillageSimple*>(infos[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<TInfosRollbackDomaineMajAnnulations*>(infos[2].get()), nullptr);

    // Changes of the transaction, then its rollback.
    auto& serveur = static_cast<TGestionCompteurVerrouillageServeur&>(*compteurs->FPourCompactageCours);
    TypeDomaine autres;
    autres.AjouterSemaine(20);
    compteurs->AjouterDomaineMajAnnulations(autres);
    compteurs->Reinitialiser();
    EXPECT_TRUE(compteurs->GetDomaineMajAnnulations().EstVide());
    for (auto& info : infos) info->Rollback(false);
    EXPECT_EQ(serveur.FCompteur, 3);
    EXPECT_EQ(serveur.FOriginesVerrous, (std::map<uint32_t, int32_t>{{7, 2}}));
    EXPECT_EQ(compteurs->FPourMajAnnulations->FCompteur, 1);

    // The weeks are handed out once.
    EXPECT_EQ(compteurs->GetDomaineMajAnnulations(), semaines);
    EXPECT_TRUE(compteurs->GetDomaineMajAnnulations().EstVide());
}

} // namespace

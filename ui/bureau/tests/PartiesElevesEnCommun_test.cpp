// The switch to pupil management on a base in service where parts of a class share pupils
// without being linked: the review window opens; restoring one pair's link and unticking the
// other pair's shared pupil in a part are applied through the services when the user validates
// (a logged-in client receives the commit); cancelling changes nothing and leaves pupil management
// off.

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "engine/pupils/GestionEleve.h"
#include "engine/pupils/PartiesElevesEnCommun.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "tables/common/ServicesBase.h"
#include "declarations/classes/ServicesClasses.h"
#include "tables/common/tests/BaseEnServiceEssai.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"
#include "ui/bureau/tests/BureauEssai.h"
#include "ui/bureau/tests/PiloteBureau.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace essai_bureau;

std::vector<std::string> g_messages;
int32_t Noter(const String& AMessage, const String&, TypeGenreMessageSimple) {
    g_messages.push_back(ToUtf8(AMessage));
    return cReponseMessageSimpleOui;
}

class PartiesElevesEnCommunBureau : public TBureauEssai {
protected:
    void SetUp() override {
        TBureauEssai::SetUp();
        const double debut = Base()->ParametresAnnee()->PremiereDate();
        const double fin = Base()->ParametresAnnee()->DerniereDate();
        K = ClasseEcrite(u"6A");
        P1 = Partie(K, Partition(K, u"Langues"), u"Anglais");
        P2 = Partie(K, Partition(K, u"Options"), u"Latin");
        P3 = Partie(K, Partition(K, u"Sport"), u"Natation");
        Martin = Eleve(u"MARTIN", u"Paul");
        Durand = Eleve(u"DURAND", u"Léa");
        for (uint32_t e : {Martin, Durand}) Inscrire(e, ::Classe, K, debut, fin);
        Inscrire(Martin, PartieDivision, P1, debut, fin);
        Inscrire(Martin, PartieDivision, P2, debut, fin);
        Inscrire(Durand, PartieDivision, P1, debut, fin);
        Inscrire(Durand, PartieDivision, P3, debut, fin);
        B.Couple.Enregistrer();
        EnService.emplace(Base(), 7);
    }
    void TearDown() override {
        InstallerFenetrePartiesElevesEnCommun(nullptr);
        EnService.reset();
        TBureauEssai::TearDown();
    }
    template <class X, class T>
    static uint32_t Ecrire(X* ATable, T ARecord) {
        ARecord.Ident = ATable->ProchainIdent();
        return ATable->CreerArticleSansControle(ARecord);
    }
    uint32_t ClasseEcrite(const String& ANom) {
        TypeClasse c{};
        Base()->XiClasse()->RemplirArticleDefaut(c);
        c.Nom = ANom;
        TypeContraintesClasse contraintes;
        Base()->XiContraintesClasse()->InitialiserArticle(&contraintes);
        c.NumeroContraintes = Ecrire(Base()->XiContraintesClasse(), contraintes);
        return Ecrire(Base()->XiClasse(), c);
    }
    uint32_t Partition(uint32_t AClasse, const String& ANom) {
        TypePartition p{};
        Base()->XiPartition()->RemplirArticleDefaut(p);
        p.Nom = ANom;
        p.NumeroClasse = AClasse;
        return Ecrire(Base()->XiPartition(), p);
    }
    uint32_t Partie(uint32_t AClasse, uint32_t APartition, const String& ANom) {
        TypePartieDeClasse p{};
        Base()->XiPartieDeClasse()->RemplirArticleDefaut(p);
        p.Nom = ANom;
        p.NumeroClasse = AClasse;
        p.NumeroPartition = APartition;
        return Ecrire(Base()->XiPartieDeClasse(), p);
    }
    uint32_t Eleve(const String& ANom, const String& APrenom) {
        TypeEleve e;
        Base()->XiEleve()->InitialiserArticle(&e);
        e.Nom = ANom;
        e.Prenom = APrenom;
        return Ecrire(Base()->XiEleve(), e);
    }
    void Inscrire(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource, double ADebut, double AFin) {
        TypeRelationRessourceEleve l{};
        Base()->XiRelationRessourceEleve()->RemplirArticleDefaut(l);
        l.GenreRessource = AGenre;
        l.NumeroRessource = ARessource;
        l.NumeroEleve = AEleve;
        l.DateDebut = TDateTime(ADebut);
        l.DateFin = TDateTime(AFin);
        Ecrire(Base()->XiRelationRessourceEleve(), l);
    }
    bool EnCommun(uint32_t A, uint32_t B) {
        TypeEnsembleCardinal s1, s2;
        return PartiesOntElevesEnCommun(A, B, s1, s2);
    }

    std::optional<TBaseEnServiceEssai> EnService;
    uint32_t K = 0, P1 = 0, P2 = 0, P3 = 0, Martin = 0, Durand = 0;
};

} // namespace

TEST_F(PartiesElevesEnCommunBureau, ALinkRestoredAndAPupilUntickedAreAppliedOnValidation) {
    // The switch has turned the setting on (a link between parts sharing pupils is mandatory then).
    Base()->GetService<IServiceParametresConfiguration>()->ModifierGestionParEleves(true);
    size_t vues = 0;
    TClientServeurEssai& temoin = Temoin(vues);
    bool vue = false;
    QuandPartiesEnCommunSAffiche([&](TPilotePartiesEnCommun& P) {
        vue = true;
        EXPECT_EQ(P.Paires(), (std::vector<std::string>{"Classe <6A>", "<6A> Langues Anglais | B | <6A> Options Latin",
                                                        "<6A> Langues Anglais | B | <6A> Sport Natation"}));
        EXPECT_EQ(P.Eleves(), (std::vector<std::string>{"MARTIN Paul | x | x", "DURAND Léa | x |  "}))
            << "the first pair selected, its common pupil first";
        EXPECT_EQ(P.TitreEleves(), "  Élèves concernés : 1/2");
        EXPECT_FALSE(P.ValiderActif());

        P.Selectionner(1);
        EXPECT_EQ(P.Eleves().size(), 2u) << "a class row is not selected";
        P.DoubleCliquerLien(2);
        EXPECT_EQ(P.Paires()[1], "<6A> Langues Anglais | L | <6A> Options Latin");
        EXPECT_FALSE(P.ValiderActif()) << "the other pair still shares a pupil";

        P.Selectionner(3);
        EXPECT_EQ(P.Eleves(), (std::vector<std::string>{"DURAND Léa | x | x", "MARTIN Paul | x |  "}));
        P.Cliquer(2, 2);
        EXPECT_EQ(P.Eleves()[1], "MARTIN Paul | x |  ") << "a pupil of one part only does not react";
        P.Cliquer(1, 0);
        EXPECT_EQ(P.Eleves()[0], "DURAND Léa | x | x") << "nor the name";
        P.Cliquer(1, 2);
        EXPECT_EQ(P.Eleves()[0], "DURAND Léa | x |  ");
        EXPECT_EQ(P.Paires()[2], "<6A> Langues Anglais | - | <6A> Sport Natation");
        EXPECT_EQ(P.TitreEleves(), "  Élèves concernés : 0/2");
        EXPECT_TRUE(P.ValiderActif());
        P.Valider();
    });
    EXPECT_TRUE(ActiverGestionParEleve(false));
    EXPECT_TRUE(vue) << "the switch opened the review";
    EXPECT_TRUE(Base()->XiRelationPartiesDeClasse()->ExisteRelation(P1, P2));
    EXPECT_FALSE(Base()->XiRelationPartiesDeClasse()->ExisteRelation(P1, P3));
    EXPECT_FALSE(EnCommun(P1, P3)) << "Durand left the swimming";
    EXPECT_TRUE(EnCommun(P1, P2)) << "Martin stays in both, now linked";
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) > vues; })) << "a client receives it";
    EXPECT_TRUE(Base()->ParametresConfiguration()->Valeurs().GestionParEleves);
}

TEST_F(PartiesElevesEnCommunBureau, CancellingChangesNothingAndLeavesPupilManagementOff) {
    Base()->GetService<IServiceParametresConfiguration>()->ModifierGestionParEleves(true);
    QuandPartiesEnCommunSAffiche([&](TPilotePartiesEnCommun& P) {
        P.DoubleCliquerLien(2);
        P.Selectionner(3);
        P.Cliquer(1, 2);
        P.Annuler();
    });
    ActiverGestionParEleve(false);
    EXPECT_FALSE(Base()->XiRelationPartiesDeClasse()->ExisteRelation(P1, P2));
    EXPECT_TRUE(EnCommun(P1, P3));
    EXPECT_FALSE(Base()->ParametresConfiguration()->Valeurs().GestionParEleves);
}

// A part of a pair deleted while the review is open (by another client, on the server): the next
// click in the window neither reads the part that is gone nor applies choices made on parts that
// changed; the window closes saying so, nothing is applied and pupil management stays off. Each
// user action that meets it: the pair shown, another pair, a pupil's tick, the link of a pair,
// "Valider".
class PartieSupprimeePendantLaRevue : public PartiesElevesEnCommunBureau, public ::testing::WithParamInterface<int> {};

TEST_P(PartieSupprimeePendantLaRevue, TheWindowClosesWithAMessageAndAppliesNothing) {
    g_messages.clear();
    ComPtr<TPileGestionMessageSimple> pile(new TPileGestionMessageSimple(
        ComPtr<IGestionMessageSimple>(new TGestionMessageSimpleCallback(&Noter, false, nullptr)).get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, pile.get());
    Base()->GetService<IServiceParametresConfiguration>()->ModifierGestionParEleves(true);
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    bool fermee = false;
    QuandPartiesEnCommunSAffiche([&](TPilotePartiesEnCommun& P) {
        P.DoubleCliquerLien(3); // a choice on the pair that stays
        if (GetParam() == 2) P.Selectionner(2); // Latin's pair shown
        if (GetParam() == 4) {
            P.Selectionner(2);
            P.Cliquer(1, 2); // Martin out of Latin: Valider enabled
            ASSERT_TRUE(P.ValiderActif());
        }
        // Latin, of the second pair, goes: deleted by another client.
        Distant<IServicePartieDeClasse>(autre)->Supprimer(P2, false);
        ASSERT_FALSE(Base()->XiPartieDeClasse()->Existe(P2));
        g_messages.clear();
        switch (GetParam()) {
        case 0: P.Selectionner(2); break;
        case 1: P.Selectionner(3); break;
        case 2: P.Cliquer(1, 2); break;
        case 3: P.DoubleCliquerLien(3); break;
        default: P.Valider(); break;
        }
        fermee = !P.Visible();
    });
    ActiverGestionParEleve(false);
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    EXPECT_TRUE(fermee) << "the window closed on the click";
    // Said first; switching pupil management off then asks its own question.
    ASSERT_FALSE(g_messages.empty());
    EXPECT_EQ(g_messages[0], "Des parties de classe ont été supprimées pendant la mise en conformité des liens : la "
                             "gestion des élèves n'est pas activée.");
    EXPECT_FALSE(Base()->XiRelationPartiesDeClasse()->ExisteRelation(P1, P3)) << "the choice was not applied";
    EXPECT_TRUE(EnCommun(P1, P3));
    EXPECT_FALSE(Base()->ParametresConfiguration()->Valeurs().GestionParEleves);
}

INSTANTIATE_TEST_SUITE_P(Actions, PartieSupprimeePendantLaRevue, ::testing::Range(0, 5));

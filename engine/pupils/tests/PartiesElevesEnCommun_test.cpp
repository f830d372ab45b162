// Parts with pupils in common over a small school in service: which pairs are found, the rows of
// the review tables and their order, the window's ticks and choices, and the summary of what the
// switch changed. The changes through the services are tested with the real server
// (services/tests/GestionParEleveServeur_test.cpp).

#include "engine/pupils/GestionEleve.h"
#include "engine/pupils/PartiesElevesEnCommun.h"

#include "engine/tests/BaseMoteurEssai.h"
#include "tables/timetable/TableBrv_Partition.h"

#include <gtest/gtest.h>

namespace essai_parties_eleves_en_commun {

class ElevesEnCommun : public BaseMoteurEssai {
protected:
    void SetUp() override {
        BaseMoteurEssai::SetUp();
        Debut = B->ParametresAnnee()->PremiereDate();
        Fin = B->ParametresAnnee()->DerniereDate();
        Milieu = EncodeDate(2026, 1, 1);
        K = UneClasse();
        P1 = Partie(K, UnePartition(K));
        P2 = Partie(K, UnePartition(K));
        Commun = UnEleve();
        Seul1 = UnEleve();
        Seul2 = UnEleve();
        Membre(PartieDivision, P1, Commun, Debut, Fin);
        Membre(PartieDivision, P2, Commun, Debut, Fin);
        Membre(PartieDivision, P1, Seul1, Debut, Fin);
        Membre(PartieDivision, P2, Seul2, Debut, Fin);
    }
    void TearDown() override {
        LibererTablesElevesEnCommun();
        InstallerFenetrePartiesElevesEnCommun(nullptr);
        BaseMoteurEssai::TearDown();
    }
    void Detecter() {
        CreerTablesElevesEnCommun();
        B->XiClasse()->GestionCourant()->Acceder(K);
        DetecterPartiesSansLienDeLaClasse();
    }
    // The pair row of the two parts.
    uint32_t Paire(uint32_t A, uint32_t AB) const {
        for (uint32_t n : XiPartieEleveEnCommun()->NumerosDansOrdre()) {
            const TypePartieEleveEnCommun& r = XiPartieEleveEnCommun()->Lire(n);
            if (r.NumeroPartie1 == A && r.NumeroPartie2 == AB) return n;
        }
        return 0;
    }
    // (pupil, state found, state edited) of the pair's pupil rows, in order.
    std::vector<std::tuple<uint32_t, int, int>> Eleves(uint32_t APaire) const {
        std::vector<std::tuple<uint32_t, int, int>> r;
        for (uint32_t n : XiEleveEnCommun()->NumerosDeLaPartie(APaire)) {
            const TypeEleveEnCommun& e = XiEleveEnCommun()->Lire(n);
            r.emplace_back(e.NumeroEleve, e.EtatCoches, e.EtatCochesEdites);
        }
        return r;
    }
    TypeEtatDuLien Etat(uint32_t APaire) const { return XiPartieEleveEnCommun()->Lire(APaire).EtatDuLien; }
    // The pupil row of AEleve in the current pair made current.
    void AccederEleve(uint32_t AEleve) {
        for (int32_t rang = 1; rang <= NombreElevesDeLaPartieCourante(); ++rang) {
            AccederEleveDeRang(rang);
            if (XiEleveEnCommun()->Lire(XiEleveEnCommun()->NumeroCourant()).NumeroEleve == AEleve) return;
        }
        FAIL() << "no row of that pupil";
    }

    TDateTime Debut = 0, Fin = 0, Milieu = 0;
    uint32_t K = 0, P1 = 0, P2 = 0, Commun = 0, Seul1 = 0, Seul2 = 0;
};

TEST_F(ElevesEnCommun, AnUnlinkedPairSharingAPupilGetsAHeadingAPairAndOrderedPupilRows) {
    Detecter();
    EXPECT_EQ(NombrePartiesEleveEnCommun(), 2);
    const uint32_t tete = XiPartieEleveEnCommun()->NumerosDansOrdre().front();
    EXPECT_EQ(XiPartieEleveEnCommun()->Lire(tete).NumeroPartie1, 0u) << "the heading first";
    const uint32_t paire = Paire(P1, P2);
    ASSERT_NE(paire, 0u);
    EXPECT_EQ(Etat(paire), TypeEtatDuLien::Bonhomme);
    using E = std::tuple<uint32_t, int, int>;
    EXPECT_EQ(Eleves(paire), (std::vector<E>{{Commun, 3, 3}, {Seul1, 2, 2}, {Seul2, 1, 1}}));
    XiPartieEleveEnCommun()->Acceder(paire);
    EXPECT_EQ(TexteCompteElevesEnCommun(), u"1/3");
    EXPECT_TRUE(ExisteLienEnConflit());

    // A linked pair is not reported.
    LierParties(P1, P2);
    Detecter();
    EXPECT_EQ(NombrePartiesEleveEnCommun(), 0);
}

TEST_F(ElevesEnCommun, DatesThatDoNotOverlapAndOneGaevPartitionMakeNoConflict) {
    const uint32_t k = UneClasse();
    const uint32_t a = Partie(k, UnePartition(k)), b = Partie(k, UnePartition(k));
    const uint32_t e = UnEleve();
    Membre(PartieDivision, a, e, Debut, Milieu - 1);
    Membre(PartieDivision, b, e, Milieu, Fin);
    TypeEnsembleCardinal s1, s2;
    EXPECT_FALSE(PartiesOntElevesEnCommun(a, b, s1, s2)) << "September to December, then January on";
    Membre(PartieDivision, b, e, Milieu - 10, Milieu - 1);
    EXPECT_TRUE(PartiesOntElevesEnCommun(a, b, s1, s2)) << "overlapping dates";

    const uint32_t gaev = UnePartition(k);
    TypePartition p;
    B->XiPartition()->LireArticle(gaev, p);
    p.Gaev = true;
    B->XiPartition()->ModifierArticleSansControle(gaev, p);
    const uint32_t g1 = Partie(k, gaev), g2 = Partie(k, gaev);
    Membre(PartieDivision, g1, e, Debut, Fin);
    Membre(PartieDivision, g2, e, Debut, Fin);
    EXPECT_FALSE(PartiesOntElevesEnCommun(g1, g2, s1, s2)) << "two parts of one GAEV partition";
    EXPECT_EQ(s1.Count(), 0);
}

TEST_F(ElevesEnCommun, UntickingSharedPupilsAndChoosingToRestoreTheLinkMoveThePairsState) {
    // A third part sharing the common pupil with both: two pairs involve P1.
    const uint32_t p3 = Partie(K, UnePartition(K));
    Membre(PartieDivision, p3, Commun, Debut, Fin);
    Detecter();
    const uint32_t p12 = Paire(P1, P2), p13 = Paire(P1, p3);
    ASSERT_NE(p12, 0u);
    ASSERT_NE(p13, 0u);
    EXPECT_EQ(NombrePartiesEleveEnCommun(), 4) << "one heading, three pairs";

    XiPartieEleveEnCommun()->Acceder(p12);
    AccederEleve(Commun);
    BasculerCocheEleve(1);
    EXPECT_EQ(Etat(p12), TypeEtatDuLien::Rien) << "its only shared pupil unticked";
    EXPECT_EQ(Etat(p13), TypeEtatDuLien::Rien) << "unticked in P1 for every pair of the class that has P1";
    EXPECT_EQ(NombreElevesEnCommunRestants(), 0u);
    EXPECT_EQ(Etat(Paire(P2, p3)), TypeEtatDuLien::Bonhomme);
    XiPartieEleveEnCommun()->Acceder(p12);
    AccederEleve(Commun);
    BasculerCocheEleve(1);
    EXPECT_EQ(Etat(p12), TypeEtatDuLien::Bonhomme) << "ticked back";

    XiPartieEleveEnCommun()->Acceder(p12);
    BasculerLienARetablir();
    EXPECT_EQ(Etat(p12), TypeEtatDuLien::Lien);
    BasculerLienARetablir();
    EXPECT_EQ(Etat(p12), TypeEtatDuLien::Bonhomme) << "back, shared pupils remaining";
}

bool g_FenetreVue = false;

TEST_F(ElevesEnCommun, TheWindowShowsOnlyWithAPairAndTheTablesGoAfter) {
    EXPECT_FALSE(VerifierPartiesElevesEnCommun()) << "no window without the desktop forms";
    InstallerFenetrePartiesElevesEnCommun([] {
        g_FenetreVue = NombrePartiesEleveEnCommun() == 2 && XiEleveEnCommun()->NombreArticles() == 3;
        return true;
    });
    EXPECT_TRUE(VerifierPartiesElevesEnCommun());
    EXPECT_TRUE(g_FenetreVue);
    EXPECT_EQ(XiPartieEleveEnCommun(), nullptr);
    LierParties(P1, P2);
    g_FenetreVue = false;
    EXPECT_FALSE(VerifierPartiesElevesEnCommun()) << "no pair: not shown";
    EXPECT_FALSE(g_FenetreVue);
}

TEST(GestionEleve, TheSummaryUsesOneLineForOneItemAndTheCountForMore) {
    TGestionEleve g;
    EXPECT_FALSE(g.DonneesModifiees());
    g.TableauCoursDepositionnes.Add(4u);
    g.TableauCoursModifies.Add({5u, 6u});
    EXPECT_EQ(g.MessageDonneesModifiees(),
              u"Pour respecter la cohérence de l'affectation des élèves dans les parties :\r\n"
              u"- Un cours a été dépositionné\r\n- 2 cours ont été modifiés\r\n- Aucun groupe n'a été modifié");
    EXPECT_TRUE(g.CoursModifies());
    EXPECT_FALSE(g.GroupesModifies());
}

} // namespace essai_parties_eleves_en_commun

// The switch to pupil management on a base in service with every service of a loaded base: two
// unlinked parts of a class share a pupil; the review window (a stand-in of the desktop form that
// acts as a user would) restores their link, or unticks the shared pupil in one part, and
// validates. The changes go through the services, each user action in one transaction: a
// simultaneous course is unplaced, the link made, the entered head counts cleared; a second
// logged-in client receives the commits and the base file's journal replays them.

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "engine/pupils/GestionEleve.h"
#include "engine/pupils/PartiesElevesEnCommun.h"
#include "queries/eleves/RequetesEleve.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "services/courses/tests/CoursEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/common/tests/BaseEnServiceEssai.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

#include <gtest/gtest.h>

#include <optional>

namespace essai_gestion_par_eleve {

using namespace essai_serveur;

// The course-test base with every service of a loaded base in its list.
struct TBaseToutesServicesEssai : TBaseCoursEssai {
    TBaseToutesServicesEssai() {
        Liste->Vider();
        TRegistreServicesBase::CreerServices(Liste.get(), Couple.Net.get(), Base(), false);
    }
};

// What the review window's user does, set by each test.
std::function<void()> g_Utilisateur;

class GestionParEleveServeur : public essai_services::TServeurBaseEssai<TBaseToutesServicesEssai> {
protected:
    void SetUp() override {
        TServeurBaseEssai::SetUp();
        const double debut = B.Base()->ParametresAnnee()->PremiereDate();
        const double fin = B.Base()->ParametresAnnee()->DerniereDate();
        K = Classe(u"6A", 25);
        P1 = Partie(K, Partition(K, u"Langues"), u"Anglais", 12);
        P2 = Partie(K, Partition(K, u"Options"), u"Latin", 8);
        E = Eleve(u"Martin");
        Seul = Eleve(u"Durand");
        Inscrire(E, ::Classe, K, debut, fin);
        Inscrire(Seul, ::Classe, K, debut, fin);
        Inscrire(E, PartieDivision, P1, debut, fin);
        Inscrire(E, PartieDivision, P2, debut, fin);
        Inscrire(Seul, PartieDivision, P1, debut, fin);
        // Each part has a course at the same place: linked, they could not both stay there.
        CoursP1 = Cours(P1);
        CoursP2 = Cours(P2);
        // Saved whole: a restart reads these rows, then the journal of what the switch commits.
        B.Couple.Enregistrer();
        EnService.emplace(B.Base(), 7);
        InstallerFenetrePartiesElevesEnCommun([] {
            if (g_Utilisateur) g_Utilisateur();
            return true;
        });
    }
    void TearDown() override {
        InstallerFenetrePartiesElevesEnCommun(nullptr);
        g_Utilisateur = nullptr;
        EnService.reset();
        TServeurBaseEssai::TearDown();
    }
    template <class X, class T>
    static uint32_t Ecrire(X* ATable, T ARecord) {
        ARecord.Ident = ATable->ProchainIdent();
        return ATable->CreerArticleSansControle(ARecord);
    }
    uint32_t Classe(const String& ANom, uint32_t AEffectif) {
        TypeClasse c{};
        B.Base()->XiClasse()->RemplirArticleDefaut(c);
        c.Nom = ANom;
        c.Effectif = AEffectif;
        TypeContraintesClasse contraintes;
        B.Base()->XiContraintesClasse()->InitialiserArticle(&contraintes);
        c.NumeroContraintes = Ecrire(B.Base()->XiContraintesClasse(), contraintes);
        return Ecrire(B.Base()->XiClasse(), c);
    }
    uint32_t Partition(uint32_t AClasse, const String& ANom) {
        TypePartition p{};
        B.Base()->XiPartition()->RemplirArticleDefaut(p);
        p.Nom = ANom;
        p.NumeroClasse = AClasse;
        return Ecrire(B.Base()->XiPartition(), p);
    }
    uint32_t Partie(uint32_t AClasse, uint32_t APartition, const String& ANom, uint32_t AEffectif) {
        TypePartieDeClasse p{};
        B.Base()->XiPartieDeClasse()->RemplirArticleDefaut(p);
        p.Nom = ANom;
        p.NumeroClasse = AClasse;
        p.NumeroPartition = APartition;
        p.Effectif = AEffectif;
        return Ecrire(B.Base()->XiPartieDeClasse(), p);
    }
    uint32_t Eleve(const String& ANom) {
        TypeEleve e;
        B.Base()->XiEleve()->InitialiserArticle(&e);
        e.Nom = ANom;
        return Ecrire(B.Base()->XiEleve(), e);
    }
    void Inscrire(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource, double ADebut, double AFin) {
        TypeRelationRessourceEleve l{};
        B.Base()->XiRelationRessourceEleve()->RemplirArticleDefaut(l);
        l.GenreRessource = AGenre;
        l.NumeroRessource = ARessource;
        l.NumeroEleve = AEleve;
        l.DateDebut = TDateTime(ADebut);
        l.DateFin = TDateTime(AFin);
        Ecrire(B.Base()->XiRelationRessourceEleve(), l);
    }
    uint32_t Cours(uint32_t APartie) {
        const uint32_t c = B.NouveauCoursPlace(CDomainePlein);
        B.Lier(c, APartie, PartieDivision, CDomainePlein);
        return c;
    }
    TClientServeurEssai& Temoin() {
        TClientServeurEssai& t = NouveauClient();
        EXPECT_EQ(t.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
        essaitcp::Traiter(50);
        return t;
    }
    uint32_t Effectif(uint32_t AClasse) const { return B.Base()->XiClasse()->GetArticleExistant(AClasse)->Contenu().Effectif; }
    uint32_t EffectifPartie(uint32_t APartie) const {
        return B.Base()->XiPartieDeClasse()->GetArticleExistant(APartie)->Contenu().Effectif;
    }

    std::optional<TBaseEnServiceEssai> EnService;
    uint32_t K = 0, P1 = 0, P2 = 0, E = 0, Seul = 0, CoursP1 = 0, CoursP2 = 0;
};

// The window's user on the one pair: restore its link, or untick the shared pupil in part 2;
// then validate.
void PremierePaire() {
    for (uint32_t n : XiPartieEleveEnCommun()->NumerosDansOrdre())
        if (XiPartieEleveEnCommun()->Lire(n).NumeroPartie1 != 0) XiPartieEleveEnCommun()->Acceder(n);
}

TEST_F(GestionParEleveServeur, RestoringTheLinkUnplacesTheSimultaneousCourseAndTheHeadCountsAreCleared) {
    // The part service makes a mandatory link only while the base manages its pupils.
    B.Base()->ParametresConfiguration()->SetGestionParEleves(true);
    TClientServeurEssai& temoin = Temoin();
    const size_t vues = Notifications(temoin);
    size_t paires = 0;
    g_Utilisateur = [&] {
        paires = size_t(NombrePartiesEleveEnCommun());
        PremierePaire();
        BasculerLienARetablir();
        ValiderPartiesElevesEnCommun();
    };
    EXPECT_TRUE(ActiverGestionParEleve(false));
    EXPECT_EQ(paires, 2u) << "one heading and one pair";
    EXPECT_EQ(GestionEleve(), nullptr);

    TXiRelationPartiesDeClasse* liens = B.Base()->XiRelationPartiesDeClasse();
    ASSERT_TRUE(liens->ExisteRelation(P1, P2));
    EXPECT_TRUE(liens->GetArticleExistant(liens->ChercherRelation(P1, P2))->Contenu().Obligatoire)
        << "a pupil is still shared: mandatory";
    EXPECT_EQ(B.Cours(CoursP1).Etat, Pose);
    EXPECT_EQ(B.Cours(CoursP2).Etat, APoser) << "the course of part 2 in the way is unplaced";
    EXPECT_EQ(Effectif(K), 0u);
    EXPECT_EQ(EffectifPartie(P1), 0u);
    EXPECT_EQ(EffectifPartie(P2), 0u);
    EXPECT_FALSE(B.Base()->EnTransaction());
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) >= vues + 2; }))
        << "the validation and the head counts, one commit each";

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("relue.tlx");
    auto numero = [&](TXiClientServeur_* ARelue, TXiClientServeur_* AOrigine, uint32_t N) {
        return ARelue->NumeroDeIdent(AOrigine->IdentDeNumero(N));
    };
    const uint32_t p1 = numero(relue->BaseXi->XiPartieDeClasse(), B.Base()->XiPartieDeClasse(), P1);
    const uint32_t p2 = numero(relue->BaseXi->XiPartieDeClasse(), B.Base()->XiPartieDeClasse(), P2);
    EXPECT_TRUE(relue->BaseXi->XiRelationPartiesDeClasse()->ExisteRelation(p1, p2));
    ASSERT_NE(p1, 0u);
    ASSERT_NE(p2, 0u);
    const uint32_t c2 = numero(relue->BaseXi->XiCours(), B.Base()->XiCours(), CoursP2);
    ASSERT_NE(c2, 0u);
    EXPECT_EQ(relue->BaseXi->XiCours()->GetArticleExistant(c2)->Contenu().Etat, APoser);
    const uint32_t k = numero(relue->BaseXi->XiClasse(), B.Base()->XiClasse(), K);
    ASSERT_NE(k, 0u);
    EXPECT_EQ(relue->BaseXi->XiClasse()->GetArticleExistant(k)->Contenu().Effectif, 0u);
}

TEST_F(GestionParEleveServeur, UntickingTheSharedPupilInAPartTakesHimOutOfItAndNoLinkIsMade) {
    TClientServeurEssai& temoin = Temoin();
    const size_t vues = Notifications(temoin);
    g_Utilisateur = [&] {
        PremierePaire();
        AccederEleveDeRang(1);
        BasculerCocheEleve(2);
        EXPECT_FALSE(ExisteLienEnConflit()) << "validation allowed";
        ValiderPartiesElevesEnCommun();
    };
    ActiverGestionParEleve(false);
    EXPECT_FALSE(B.Base()->XiRelationPartiesDeClasse()->ExisteRelation(P1, P2));
    TypeEnsembleCardinal s1, s2;
    EXPECT_FALSE(PartiesOntElevesEnCommun(P1, P2, s1, s2)) << "the pupil is out of part 2";
    EXPECT_TRUE(s1.Contains(E));
    EXPECT_EQ(B.Cours(CoursP2).Etat, Pose) << "nothing unplaced";
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) >= vues + 2; }));

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("relue.tlx");
    const uint32_t p2 = relue->BaseXi->XiPartieDeClasse()->NumeroDeIdent(B.Base()->XiPartieDeClasse()->IdentDeNumero(P2));
    const uint32_t e = relue->BaseXi->XiEleve()->NumeroDeIdent(B.Base()->XiEleve()->IdentDeNumero(E));
    ASSERT_NE(p2, 0u);
    ASSERT_NE(e, 0u);
    TypeEnsembleCardinal eleves;
    relue->BaseXi->RequetesEleve()->ElevesDeLaRessourceSurLAnnee(eleves, PartieDivision, p2, 0);
    EXPECT_FALSE(eleves.Contains(e));
    relue->BaseXi->RequetesEleve()->ElevesDeLaRessourceSurLAnnee(
        eleves, PartieDivision, relue->BaseXi->XiPartieDeClasse()->NumeroDeIdent(B.Base()->XiPartieDeClasse()->IdentDeNumero(P1)), 0);
    EXPECT_TRUE(eleves.Contains(e)) << "still in part 1";
}

} // namespace essai_gestion_par_eleve

// A course's labels by week when the course is split by weeks, driven by a logged-in client
// through the server's real course services: the weeks the copy takes keep the label the user
// gave them, as they keep their cancellation and their memos, and so do they when the pieces
// merge back.

#include "declarations/courses/ServicesCours.h"
#include "declarations/courses/ServicesPlacementCours.h"
#include "declarations/family/ServicesCoursDirects.h"
#include "services/courses/tests/ParcoursCoursEssai.h"
#include "tables/homework/TableBrv_CahierDeTexte.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_EtiquetteCours.h"
#include "tables/timetable/TableBrv_MemoCours.h"
#include "tables/timetable/TableBrv_RelationCoursEtiquette.h"

#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

class EtiquettesFractionnementServeur : public essai_parcours::TParcoursCoursServeurEssai {
protected:
    void SetUp() override {
        TParcoursCoursServeurEssai::SetUp();
        Auteur = &NouveauClient();
        TClientServeurEssai& autre = NouveauClient();
        ASSERT_EQ(Auteur->SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
        ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
        Autre = &autre;
        essaitcp::Traiter(50);
    }
    // A simple course of the fixture's teacher, two places long, made and placed at place 3 on
    // every week by the client; 0 when either fails.
    uint32_t CoursPlace() {
        TCardinalDynArray crees;
        const uint32_t profs[] = {B.Prof};
        UnCommit("created", [&] {
            crees = Distant<IServiceCoursDirect>(*Auteur)->CreerCoursSimples(
                1, SemaineAB, CDomainePlein.FSemaines, 2, B.Matiere, profs, Professeur, 0, false, 0);
        });
        if (crees.size() != 1) return 0;
        TCardinalDynArray cousins;
        bool place = false;
        UnCommit("placed", [&] {
            place = Distant<IServicePlacementCoursDirect>(*Auteur)
                        ->Placer(crees[0], 3, SemaineAB, 0, CDomainePlein, CDomaineVide, {}, cousins)
                        .Empty();
        });
        return place ? crees[0] : 0;
    }

    TClientServeurEssai* Auteur = nullptr;
};

} // namespace

TEST_F(EtiquettesFractionnementServeur, TheCopyOfASplitCourseKeepsTheLabelsOfItsWeeks) {
    TBaseXiBrv* b = B.Base();
    ComPtr<IServiceCoursDirect> cours = Distant<IServiceCoursDirect>(*Auteur);
    ComPtr<IServicePlacementCoursDirect> placement = Distant<IServicePlacementCoursDirect>(*Auteur);
    const uint32_t c = CoursPlace();
    ASSERT_NE(c, 0u);
    ASSERT_TRUE(B.Cours(c).DomaineCours.Contient(30));

    // Weeks 5 and 30 cancelled; the user says why on each, and notes week 30 down.
    uint32_t sortie = 0, greve = 0;
    TypeEtiquetteCours e{};
    b->XiEtiquetteCours()->RemplirArticleDefaut(e);
    e.Raison = u"Sortie pédagogique";
    sortie = b->XiEtiquetteCours()->CreerArticle(e);
    e.Raison = u"Grève";
    greve = b->XiEtiquetteCours()->CreerArticle(e);
    TypeDomaine annulees;
    annulees.AjouterSemaine(5);
    annulees.AjouterSemaine(30);
    TypeAnnulationCours a{0, c, cacManuelle, 0, annulees};
    b->XiAnnulationCours()->CreerArticle(a);
    TypeRelationCoursEtiquette lien5{0, c, greve, 5}, lien30{0, c, sortie, 30};
    b->XiRelationCoursEtiquette()->CreerArticle(lien5);
    b->XiRelationCoursEtiquette()->CreerArticle(lien30);
    TypeMemoCours m{0, u"Car à 8 h", c, TBaseCoursEssai::Semaines(30, 30)};
    b->XiMemoCours()->CreerArticle(m);
    essaitcp::Traiter(50);

    // The course keeps its first half; the copy takes the second with week 30.
    uint32_t copie = 0;
    UnCommit("split", [&] {
        EXPECT_TRUE(cours->Fractionner(c, TBaseCoursEssai::Semaines(1, 26).FSemaines, copie).Empty());
    });
    ASSERT_NE(copie, 0u);
    ASSERT_TRUE(B.Cours(copie).DomaineCours.Contient(30));
    EXPECT_FALSE(b->XiAnnulationCours()->NumerosAnnulationsDuCours(copie).empty()) << "the cancellation moved";
    EXPECT_EQ(b->XiMemoCours()->MemosDeCours(copie).size(), 1u) << "the memo moved";
    EXPECT_EQ(b->XiRelationCoursEtiquette()->EtiquetteDuCoursEnSemaine(copie, 30), sortie);
    EXPECT_EQ(b->XiRelationCoursEtiquette()->EtiquetteDuCoursEnSemaine(c, 30), 0u) << "the course lost week 30";
    EXPECT_EQ(b->XiRelationCoursEtiquette()->EtiquetteDuCoursEnSemaine(c, 5), greve) << "its own weeks keep theirs";

    // Merged back, the course takes the copy's weeks with their labels.
    bool fusionnes = false;
    UnCommit("merged", [&] { fusionnes = cours->ForcerCompactageCours(c, copie); });
    ASSERT_TRUE(fusionnes);
    ASSERT_FALSE(b->XiCours()->Existe(copie));
    ASSERT_TRUE(B.Cours(c).DomaineCours.Contient(30));
    EXPECT_EQ(b->XiRelationCoursEtiquette()->EtiquetteDuCoursEnSemaine(c, 30), sortie);
    EXPECT_EQ(b->XiRelationCoursEtiquette()->EtiquetteDuCoursEnSemaine(c, 5), greve);
    EXPECT_FALSE(b->EnTransaction());
}

// The lesson book follows its weeks: what the teacher wrote ahead for a week the copy takes goes
// to the copy, what he wrote on the copy stays when the pieces merge back.
TEST_F(EtiquettesFractionnementServeur, TheLessonBookFollowsItsWeeksThroughASplitAndAMerge) {
    TBaseXiBrv* b = B.Base();
    ComPtr<IServiceCoursDirect> cours = Distant<IServiceCoursDirect>(*Auteur);
    const uint32_t c = CoursPlace();
    ASSERT_NE(c, 0u);
    auto ecrire = [&](uint32_t ACours, uint32_t ASemaine) {
        TypeCahierDeTexte cahier{};
        b->XiCahierDeTexte()->RemplirArticleDefaut(cahier);
        cahier.NumeroCours = ACours;
        cahier.Domaine = TBaseCoursEssai::Semaines(ASemaine, ASemaine);
        cahier.CommentairePrive = u"Séance déplacée : l’élève absent rattrape jeudi";
        const uint32_t n = b->XiCahierDeTexte()->CreerArticle(cahier);
        essaitcp::Traiter(50);
        return b->XiCahierDeTexte()->GetArticle(n, 2)->Contenu().Ident;
    };
    auto lire = [&](uint32_t AIdent) {
        TypeCahierDeTexte lu{};
        if (const uint32_t n = b->XiCahierDeTexte()->NumeroDeIdent(AIdent)) lu = b->XiCahierDeTexte()->GetArticle(n, 2)->Contenu();
        return lu;
    };
    const uint32_t semaine5 = ecrire(c, 5), semaine30 = ecrire(c, 30);

    uint32_t copie = 0;
    UnCommit("split", [&] {
        EXPECT_TRUE(cours->Fractionner(c, TBaseCoursEssai::Semaines(1, 26).FSemaines, copie).Empty());
    });
    ASSERT_NE(copie, 0u);
    EXPECT_EQ(lire(semaine5).NumeroCours, c);
    EXPECT_EQ(lire(semaine30).NumeroCours, copie) << "the week the copy takes";
    const uint32_t semaine40 = ecrire(copie, 40);

    bool fusionnes = false;
    UnCommit("merged", [&] { fusionnes = cours->ForcerCompactageCours(c, copie); });
    ASSERT_TRUE(fusionnes);
    ASSERT_FALSE(b->XiCours()->Existe(copie));
    for (uint32_t ident : {semaine5, semaine30, semaine40}) {
        const TypeCahierDeTexte lu = lire(ident);
        EXPECT_EQ(lu.NumeroCours, c) << "kept on the course";
        EXPECT_EQ(lu.CommentairePrive, u"Séance déplacée : l’élève absent rattrape jeudi");
    }
    EXPECT_EQ(lire(semaine40).Domaine, TBaseCoursEssai::Semaines(40, 40));
    auto relue = Relue("cahier-fusion.tlx");
    EXPECT_NE(relue->BaseXi->XiCahierDeTexte()->NumeroDeIdent(semaine40), 0u);
}

// A simple course turned into a father hands its cancellations to its first session, which
// shows them with the labels the user gave those weeks; turned back into a simple course, it
// takes them back with their labels.
TEST_F(EtiquettesFractionnementServeur, ASessionTakesTheLabelsWithTheCancellationsOfItsFather) {
    TBaseXiBrv* b = B.Base();
    ComPtr<IServiceCoursDirect> cours = Distant<IServiceCoursDirect>(*Auteur);
    ComPtr<IServicePlacementCoursDirect> placement = Distant<IServicePlacementCoursDirect>(*Auteur);
    const uint32_t c = CoursPlace();
    ASSERT_NE(c, 0u);
    TypeEtiquetteCours e{};
    b->XiEtiquetteCours()->RemplirArticleDefaut(e);
    e.Raison = u"Sortie pédagogique";
    const uint32_t sortie = b->XiEtiquetteCours()->CreerArticle(e);
    TypeDomaine annulees;
    annulees.AjouterSemaine(5);
    TypeAnnulationCours a{0, c, cacManuelle, 0, annulees};
    b->XiAnnulationCours()->CreerArticle(a);
    TypeRelationCoursEtiquette lien{0, c, sortie, 5};
    b->XiRelationCoursEtiquette()->CreerArticle(lien);
    essaitcp::Traiter(50);

    uint32_t seance = 0;
    UnCommit("a session", [&] { seance = cours->CreerFils(c, SemaineAB, 0, 0, 0, 0, 0); });
    ASSERT_NE(seance, 0u);
    ASSERT_FALSE(b->XiAnnulationCours()->NumerosAnnulationsDuCours(seance).empty()) << "the cancellation moved";
    EXPECT_EQ(b->XiRelationCoursEtiquette()->EtiquetteDuCoursEnSemaine(seance, 5), sortie);

    ComPtr<IServiceCours> api = B.Service<IServiceCours>();
    EXPECT_TRUE(api->CoursPereEnSimple(c, true).Empty());
    ASSERT_EQ(B.Cours(c).Parente, CoursSimple);
    ASSERT_FALSE(b->XiAnnulationCours()->NumerosAnnulationsDuCours(c).empty()) << "the cancellation came back";
    EXPECT_EQ(b->XiRelationCoursEtiquette()->EtiquetteDuCoursEnSemaine(c, 5), sortie);
    EXPECT_FALSE(b->EnTransaction());
}

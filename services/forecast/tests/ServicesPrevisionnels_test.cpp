// The forecast's rules in process, over a base whose rows the services write: headcounts and
// durations kept in step down a service's tree, leaves deleted and added, groupings, the
// generation from study codes, alignments, class structures, forecast teachers, and walks that
// end on the cycles a base file may carry.

#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "queries/previsions/RequetesPrevisionnels.h"
#include "services/forecast/tests/PrevisionnelEssai.h"
#include "storage/tests/TailleJournalEssai.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationProfNiveau.h"
#include "tables/timetable/TableBrv_CoursPrevisionnel.h"
#include "tables/timetable/TableBrv_StructureClassePrev.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace {

class ServicesPrevisionnels : public ::testing::Test {
protected:
    void SetUp() override {
        Maths = B.Matiere(u"MATHS");
        Anglais = B.Matiere(u"ANG");
        C1 = B.ClassePrev(u"5A");
        C2 = B.ClassePrev(u"5B");
        Mef = B.MEF(u"5GEN", 50);
        Services = B.Service<IServiceServicePrevisionnel>();
        Structures = B.Service<IServiceStructureClassePrev>();
        ClassesMEF = B.Service<IServiceRelationClassePrevMEF>();
        Profs = B.Service<IServiceProfesseurPrevisionnel>();
        LiensProfs = B.Service<IServiceRelationProfesseurPrevisionnel>();
    }
    // The class's pupils of the study code, its services generated.
    uint32_t Inscrire(uint32_t AClasse, uint32_t AMef, uint32_t AEffectif) {
        uint32_t r = 0;
        ClassesMEF->Creer(AClasse, AMef, AEffectif, r);
        return r;
    }
    uint32_t Racine(uint32_t AClasse, uint32_t AMatiere) const {
        const std::vector<uint32_t> r = B.Racines(AClasse, AMatiere);
        return r.empty() ? 0 : r[0];
    }
    uintmax_t TailleBase() const { return TailleJournal(B.Dossier.Chemin + "/ecole.tlx"); }
    TypeProfesseurPrevisionnel Prof(uint32_t N) const {
        TypeProfesseurPrevisionnel p;
        B.Base()->XiProfesseurPrevisionnel()->LireArticle(N, p);
        return p;
    }
    // A free forecast teacher of the subject alignment of one leaf, with these hours.
    uint32_t ProfLibre(double AHeures, uint32_t ASouhaite = 0) {
        TypeProfesseurPrevisionnel p{};
        B.Base()->XiProfesseurPrevisionnel()->RemplirArticleDefaut(p);
        p.NumeroAlignementMatiere =
            B.ServicePrev(B.FilsDuGenre(Racine(C1, Maths), gdpClasse)).NumeroAlignementMatiere;
        p.Duree = HeurePrevisionnel * AHeures;
        p.NumeroProfSouhaite = ASouhaite;
        uint32_t n = 0;
        Profs->CreerSurModele(p, n);
        return n;
    }
    uint32_t Enseignant(const String& ANom) {
        uint32_t p = 0;
        B.Service<IServiceProfesseur>()->Creer(ANom, u"Jean", p);
        // Without the default level links its creation gives.
        for (uint32_t l : B.Base()->XiRelationProfNiveau()->NumerosNiveauxDeProfesseur(p))
            B.Base()->XiRelationProfNiveau()->Supprimer(l);
        return p;
    }

    TBasePrevisionnelEssai B;
    ComPtr<IServiceServicePrevisionnel> Services;
    ComPtr<IServiceStructureClassePrev> Structures;
    ComPtr<IServiceRelationClassePrevMEF> ClassesMEF;
    ComPtr<IServiceProfesseurPrevisionnel> Profs;
    ComPtr<IServiceRelationProfesseurPrevisionnel> LiensProfs;
    uint32_t Maths = 0, Anglais = 0, C1 = 0, C2 = 0, Mef = 0;
};

} // namespace

TEST_F(ServicesPrevisionnels, HeadcountsFollowTheTreeAndTheComputedMarkerIsNeverStored) {
    B.MatiereMEF(Maths, Mef, 3, 1, 0);
    Inscrire(C1, Mef, 25);
    const uint32_t r = Racine(C1, Maths);
    Services->ModifierEffectif(r, 7);
    for (uint32_t f : B.Fils(r)) EXPECT_EQ(B.ServicePrev(f).Effectif, 7u);
    Services->ModifierEffectif(r, TServiceServicePrevisionnel::EffectifCalcule);
    EXPECT_EQ(B.ServicePrev(r).Effectif, 25u);
    ASSERT_EQ(B.Fils(r).size(), 2u);
    for (uint32_t f : B.Fils(r)) EXPECT_EQ(B.ServicePrev(f).Effectif, 25u) << "recomputed down the tree";
    uint32_t sous = 0;
    Services->CreerFilsEnGroupe(r, HeurePrevisionnel, TServiceServicePrevisionnel::EffectifCalcule,
                                gdpReduite, true, sous);
    EXPECT_EQ(B.ServicePrev(sous).Effectif, 25u) << "a child asked the computed headcount gets it";
}

TEST_F(ServicesPrevisionnels, LeavesFollowTheDurationsOfTheirFather) {
    B.MatiereMEF(Maths, Mef, 3, 0, 0);
    Inscrire(C1, Mef, 25);
    const uint32_t r = Racine(C1, Maths);
    const uint32_t feuille = B.FilsDuGenre(r, gdpClasse);
    // A reduced duration the leaves lack makes a leaf of that kind and its structure.
    Services->ActualisationDureeReduite(r, HeurePrevisionnel * 2);
    const uint32_t reduite = B.FilsDuGenre(r, gdpReduite);
    ASSERT_NE(reduite, 0u);
    EXPECT_TRUE(B.ServicePrev(reduite).DureeReduite == HeurePrevisionnel * 2);
    EXPECT_EQ(B.ServicePrev(r).NombreDeFils, 2u);
    EXPECT_NE(B.StructureDuGenre(r, gdpReduite), 0u);
    EXPECT_NE(B.Alignement(reduite), 0u);
    // The whole-class figure grows: the existing leaf takes the difference, its course follows.
    Services->ActualisationDureeClasseEntiere(r, HeurePrevisionnel * 4);
    EXPECT_TRUE(B.ServicePrev(feuille).DureeClasse == HeurePrevisionnel * 4);
    EXPECT_EQ(B.ServicePrev(r).NombreDeFils, 2u);
    // The same figures again open no transaction and journal nothing.
    const uintmax_t taille = TailleBase();
    const TypeServicePrevisionnel avant = B.ServicePrev(r);
    Services->ActualisationDuree(r, avant.DureeClasse, avant.DureeDedoublee, avant.DureeReduite);
    EXPECT_EQ(TailleBase(), taille);
}

// A leaf made by hand keeps its duration: the difference goes to the first automatic leaf of the
// kind, even one numbered after it, so that the leaves still add up to their father's figure.
TEST_F(ServicesPrevisionnels, AFathersNewDurationSkipsTheLeavesMadeByHand) {
    B.MatiereMEF(Maths, Mef, 3, 0, 0);
    Inscrire(C1, Mef, 25);
    const uint32_t r = Racine(C1, Maths);
    const uint32_t manuelle = B.FilsDuGenre(r, gdpClasse);
    Services->ModifierCreationManuelle(manuelle, true);
    uint32_t automatique = 0;
    Services->CreerFilsEnGroupe(r, HeurePrevisionnel, 25, gdpClasse, false, automatique);
    ASSERT_GT(automatique, manuelle);
    Services->ActualisationDureeClasseEntiere(r, HeurePrevisionnel * 5);
    EXPECT_TRUE(B.ServicePrev(manuelle).DureeClasse == HeurePrevisionnel * 3);
    EXPECT_TRUE(B.ServicePrev(automatique).DureeClasse == HeurePrevisionnel * 2);
    EXPECT_TRUE(B.ServicePrev(r).DureeClasse == HeurePrevisionnel * 5);
}

TEST_F(ServicesPrevisionnels, ALeafAtZeroGoesUnlessMadeByHandAndTheLastLeafDeactivatesItsFather) {
    B.MatiereMEF(Maths, Mef, 3, 0, 0);
    Inscrire(C1, Mef, 25);
    const uint32_t r = Racine(C1, Maths);
    uint32_t manuelle = 0;
    Services->CreerFilsEnGroupe(r, HeurePrevisionnel, 25, gdpReduite, true, manuelle);
    Services->ActualisationDureeClasseEntiere(manuelle, TypeDuree());
    EXPECT_TRUE(B.Base()->XiServicePrevisionnel()->Existe(manuelle)) << "a leaf made by hand is left alone";
    EXPECT_TRUE(B.ServicePrev(manuelle).DureeReduite == HeurePrevisionnel);
    const uint32_t automatique = B.FilsDuGenre(r, gdpClasse);
    const uint32_t alignement = B.Alignement(automatique);
    Services->ActualisationDureeClasseEntiere(automatique, TypeDuree());
    EXPECT_FALSE(B.Base()->XiServicePrevisionnel()->Existe(automatique));
    EXPECT_FALSE(B.Base()->XiAlignementPrevisionnel()->Existe(alignement)) << "its alignment went with it";
    EXPECT_FALSE(B.ServicePrev(r).Desactive);
    Services->Supprimer(manuelle);
    EXPECT_TRUE(B.ServicePrev(r).Desactive) << "its last leaf gone";
    EXPECT_EQ(B.ServicePrev(r).NombreDeFils, 0u);
    EXPECT_TRUE(B.Base()->XiRelationStructureServiceClassePrev()->StructuresDuService(r).empty());
}

TEST_F(ServicesPrevisionnels, AGroupingIsMadeOnARootFatherOnly) {
    B.MatiereMEF(Maths, Mef, 3, 0, 0);
    Inscrire(C1, Mef, 25);
    const uint32_t r = Racine(C1, Maths);
    const uint32_t feuille = B.FilsDuGenre(r, gdpClasse);
    const size_t avant = B.Base()->XiServicePrevisionnel()->NombreArticles();
    Services->CreerRegroupement(feuille);
    EXPECT_EQ(B.Base()->XiServicePrevisionnel()->NombreArticles(), avant) << "a leaf is no root";
    Services->CreerRegroupement(r);
    Services->CreerRegroupement(r);
    const TypeServicePrevisionnel g = B.ServicePrev(r);
    EXPECT_TRUE(g.EstRegroupement);
    EXPECT_EQ(g.NombreDeFils, 2u);
    const std::vector<uint32_t> peres = B.Fils(r);
    ASSERT_EQ(peres.size(), 2u);
    for (uint32_t p : peres) {
        const TypeServicePrevisionnel x = B.ServicePrev(p);
        EXPECT_TRUE(x.EstPere && !x.EstRegroupement);
        EXPECT_EQ(x.NumeroServicePere, r);
        EXPECT_EQ(B.Fils(p).size(), 1u) << "each alternative father has its leaf";
        EXPECT_NE(B.StructureDuGenre(p, gdpClasse), 0u);
    }
    EXPECT_TRUE(B.Base()->XiRelationStructureServiceClassePrev()->StructuresDuService(r).empty());
    // The grouping deleted takes its fathers, their leaves, alignments and structures.
    Services->Supprimer(r);
    TBaseXiBrv* b = B.Base();
    EXPECT_EQ(b->XiServicePrevisionnel()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiRelationServicesPrevisionnels()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiStructureClassePrev()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiRelationStructureServiceClassePrev()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiAlignementPrevisionnel()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiCoursPrevisionnel()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiProfesseurPrevisionnel()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiRelationServicePrevisionnelMatiereMEF()->NombreArticles(), 0u);
}

TEST_F(ServicesPrevisionnels, FatherLinksMakeRootsAndStayRoots) {
    B.MatiereMEF(Maths, Mef, 3, 0, 0);
    Inscrire(C1, Mef, 25);
    const uint32_t r = Racine(C1, Maths);
    const uint32_t feuille = B.FilsDuGenre(r, gdpClasse);
    B.Service<IServiceRelationServicesPrevisionnels>()->Supprimer(
        B.Base()->XiRelationServicesPrevisionnels()->RelationDuFils(feuille));
    EXPECT_TRUE(B.ServicePrev(feuille).EstPere);
    EXPECT_EQ(B.ServicePrev(feuille).NumeroServicePere, feuille) << "a root of its own";
    uint32_t lien = 0;
    B.Service<IServiceRelationServicesPrevisionnels>()->Creer(r, feuille, lien);
    EXPECT_EQ(B.ServicePrev(r).NumeroServicePere, r) << "the root keeps itself as father";
    EXPECT_EQ(B.ServicePrev(feuille).NumeroServicePere, r);
}

TEST_F(ServicesPrevisionnels, StudyCodesShareARootWhenTheirFiguresAreTheSame) {
    const uint32_t mef2 = B.MEF(u"5BIL", 30);
    B.MatiereMEF(Maths, Mef, 3, 0, 0);
    B.MatiereMEF(Maths, mef2, 3, 0, 0);
    B.MatiereMEF(Anglais, mef2, 2, 0, 0);
    Inscrire(C1, Mef, 20);
    Inscrire(C1, mef2, 10);
    ASSERT_EQ(B.Racines(C1, Maths).size(), 1u) << "one root serves both study codes";
    const uint32_t r = Racine(C1, Maths);
    EXPECT_EQ(
        B.Base()->XiRelationServicePrevisionnelMatiereMEF()->NumerosRelationsMatiereMEFDuService(r).size(),
        2u);
    EXPECT_EQ(B.ServicePrev(r).Effectif, 20u) << "the reused root keeps its headcount";
    const uint32_t anglais = Racine(C1, Anglais);
    ASSERT_NE(anglais, 0u);
    EXPECT_EQ(B.ServicePrev(anglais).Effectif, 10u);

    // The second study code's pupils leave: its own root goes, the shared one stays unlinked from it.
    const uint32_t relation = B.Base()->XiRelationClassePrevMEF()->ChercherRelationClassePrevMEF(C1, mef2);
    ClassesMEF->Supprimer(relation);
    EXPECT_FALSE(B.Base()->XiServicePrevisionnel()->Existe(anglais));
    ASSERT_TRUE(B.Base()->XiServicePrevisionnel()->Existe(r));
    EXPECT_EQ(
        B.Base()->XiRelationServicePrevisionnelMatiereMEF()->NumerosRelationsMatiereMEFDuService(r).size(),
        1u);
    EXPECT_EQ(B.ServicePrev(r).Effectif, 20u);

    // A relation made from a model generates nothing.
    TypeRelationClassePrevMEF modele{0, C2, Mef, 12};
    uint32_t n = 0;
    ClassesMEF->CreerSurModele(modele, n);
    EXPECT_TRUE(B.Racines(C2, Maths).empty());
}

TEST_F(ServicesPrevisionnels, AHeadcountChangeReachesTheServicesThatFollowedIt) {
    B.MatiereMEF(Maths, Mef, 3, 0, 0);
    const uint32_t relation = Inscrire(C1, Mef, 25);
    const uint32_t r = Racine(C1, Maths);
    uint32_t libre = 0;
    TypeServicePrevisionnel p = B.ServicePrev(r);
    p.NumeroAlignementMatiere = 0;
    p.NombreDeFils = 0;
    Services->CreerSurModele(p, libre);
    Services->ModifierPere(libre, true, libre);
    Services->ModifierEffectif(libre, 9);
    ClassesMEF->ModifierEffectif(relation, 30);
    EXPECT_EQ(B.ServicePrev(r).Effectif, 30u) << "it followed the computed headcount";
    EXPECT_EQ(B.ServicePrev(libre).Effectif, 9u) << "a headcount set by hand stays";
}

TEST_F(ServicesPrevisionnels, GenerationOptionsAndTheSplitDurationOfEachCreation) {
    const uint32_t r = B.MatiereMEF(Maths, Mef, 3, 0, 0);
    {
        TypeRelationMatiereMEF x = B.Base()->XiRelationMatiereMEF()->GetArticleExistant(r)->Contenu();
        x.DureeDedoublee = HeurePrevisionnel;
        B.Base()->XiRelationMatiereMEF()->ModifierArticle(r, x);
    }
    uint32_t direct = 0;
    Services->CreerSelonRelationMatiereMEFPourClassePrev(r, C2, false, direct);
    EXPECT_TRUE(B.ServicePrev(direct).DureeDedoublee == HeurePrevisionnel) << "the link's own split duration";
    Services->ForcerDesactivationCrees(true);
    Inscrire(C1, Mef, 25);
    const uint32_t genere = Racine(C1, Maths);
    ASSERT_NE(genere, 0u);
    const TypeServicePrevisionnel s = B.ServicePrev(genere);
    EXPECT_TRUE(s.Desactive);
    EXPECT_TRUE(s.DureeDedoublee == 0.0) << "the establishment's split duration";
    EXPECT_TRUE(B.Fils(genere).empty());
    EXPECT_EQ(B.Alignement(genere), 0u);
    EXPECT_TRUE(B.Base()->XiRelationStructureServiceClassePrev()->StructuresDuService(genere).empty());
}

TEST_F(ServicesPrevisionnels, AlignmentsAreMadeForActiveLeavesWithDurationOnly) {
    B.MatiereMEF(Maths, Mef, 3, 0, 0);
    Inscrire(C1, Mef, 25);
    const uint32_t r = Racine(C1, Maths);
    const uint32_t feuille = B.FilsDuGenre(r, gdpClasse);
    uint32_t vide = 0, inactive = 0;
    Services->CreerFilsEnGroupe(r, TypeDuree(), 25, gdpReduite, true, vide);
    Services->CreerFilsEnGroupe(r, HeurePrevisionnel, 25, gdpReduite, true, inactive);
    Services->ModifierDesactive(inactive, true);
    const size_t alignements = B.Base()->XiAlignementPrevisionnel()->NombreArticles();
    const uint32_t deLaFeuille = B.Alignement(feuille);
    for (uint32_t n : {r, vide, inactive, feuille}) Services->CreerAlignement(n);
    EXPECT_EQ(B.Base()->XiAlignementPrevisionnel()->NombreArticles(), alignements);
    EXPECT_EQ(B.Alignement(feuille), deLaFeuille);
    // Alone in its alignment: the course comes back to the leaf and the alignment goes.
    const uint32_t cours = B.Base()->XiCoursPrevisionnel()->NumeroCoursPrevDeLAlignement(deLaFeuille);
    Services->SupprimerAlignement(feuille);
    EXPECT_FALSE(B.Base()->XiAlignementPrevisionnel()->Existe(deLaFeuille));
    ASSERT_TRUE(B.Base()->XiCoursPrevisionnel()->Existe(cours));
    EXPECT_EQ(B.Base()->XiCoursPrevisionnel()->GetArticleExistant(cours)->Contenu().NumeroServicePrev,
              feuille);
    EXPECT_EQ(B.ServicePrev(feuille).NumeroAlignementMatiere, 0u);
}

TEST_F(ServicesPrevisionnels, GroupedNeedsAreUngroupedIntoStructuresOfTheirOwn) {
    B.MatiereMEF(Maths, Mef, 0, 2, 0);
    Inscrire(C1, Mef, 25);
    Inscrire(C2, Mef, 25);
    const uint32_t r1 = Racine(C1, Maths), r2 = Racine(C2, Maths);
    uint32_t groupe = 0;
    Structures->Regrouper(
        std::vector<uint32_t>{B.StructureDuGenre(r1, gdpDedoublee), B.StructureDuGenre(r2, gdpDedoublee)},
        groupe);
    EXPECT_EQ(B.Alignement(B.FilsDuGenre(r1, gdpDedoublee)), B.Alignement(B.FilsDuGenre(r2, gdpDedoublee)));
    // Taking one service's kind away leaves the grouping with the other.
    Structures->SupprimerDeServicePrevPourGenresDuree(r2, TypeGenresDureePrev{gdpDedoublee});
    EXPECT_TRUE(B.Base()->XiStructureClassePrev()->Existe(groupe));
    EXPECT_EQ(B.Base()->XiRelationStructureServiceClassePrev()->NumerosServicesDeLaStructure(groupe),
              std::vector<uint32_t>{r1});
    Structures->CreerDeServicePrevPourGenresDuree(r2, TypeGenresDureePrev{gdpDedoublee});
    uint32_t encore = 0;
    Structures->Regrouper(std::vector<uint32_t>{groupe, B.StructureDuGenre(r2, gdpDedoublee)}, encore);
    ASSERT_EQ(B.StructureDuGenre(r2, gdpDedoublee), groupe);
    const uint32_t identGroupe = B.Base()->XiStructureClassePrev()->IdentDeNumero(groupe);
    Structures->SupprimerLeRegroupement(groupe);
    EXPECT_EQ(B.Base()->XiStructureClassePrev()->NumeroDeIdent(identGroupe), 0u);
    for (uint32_t r : {r1, r2}) {
        const uint32_t s = B.StructureDuGenre(r, gdpDedoublee);
        ASSERT_NE(s, 0u);
        TypeStructureClassePrev x;
        B.Base()->XiStructureClassePrev()->LireArticle(s, x);
        EXPECT_EQ(x.NombreStructures, 2u) << "the automatic count of a split structure";
    }
    EXPECT_NE(B.Alignement(B.FilsDuGenre(r1, gdpDedoublee)), B.Alignement(B.FilsDuGenre(r2, gdpDedoublee)));
}

TEST_F(ServicesPrevisionnels, AStructureOfSplitHalvesAlwaysCountsTwo) {
    const struct {
        TypeGenreDureePrev Genre;
        uint32_t Demande, Stocke;
    } cas[] = {{gdpDedoublee, 5, 2},
               {gdpDedoublee, TServiceStructureClassePrev::NombreAutomatique, 2},
               {gdpClasse, 3, 3},
               {gdpReduite, TServiceStructureClassePrev::NombreAutomatique,
                TServiceStructureClassePrev::NombreAutomatique}};
    for (const auto& c : cas) {
        uint32_t n = 0;
        Structures->Creer(0, c.Genre, c.Demande, n);
        TypeStructureClassePrev x;
        B.Base()->XiStructureClassePrev()->LireArticle(n, x);
        EXPECT_EQ(x.NombreStructures, c.Stocke) << int(c.Genre) << " " << c.Demande;
        EXPECT_EQ(x.Effectif, -1) << "no headcount given";
    }
}

TEST_F(ServicesPrevisionnels, ForecastTeachersHoursStatesAndGroupings) {
    B.MatiereMEF(Maths, Mef, 3, 0, 0);
    Inscrire(C1, Mef, 25);
    const uint32_t dupont = Enseignant(u"Dupont"), durand = Enseignant(u"Durand");
    const uint32_t a = ProfLibre(2, dupont), b = ProfLibre(3, durand);
    Profs->Regroupement(a, b);
    const uint32_t pere = B.Base()->XiRelationProfesseurPrevisionnel()->NumeroPereDuProfesseurPrev(a);
    ASSERT_NE(pere, a);
    EXPECT_TRUE(Prof(pere).Duree == HeurePrevisionnel * 5);
    EXPECT_EQ(Prof(pere).NumeroProfSouhaite, 0u) << "different wished teachers";
    // A child's hours move its father by the same amount; below zero they stop at zero, and the
    // father then loses only the child's hours: it still carries the other child's 3 h.
    Profs->ModifierDuree(a, HeurePrevisionnel * -0.5);
    EXPECT_TRUE(Prof(a).Duree == HeurePrevisionnel * 1.5);
    EXPECT_TRUE(Prof(pere).Duree == HeurePrevisionnel * 4.5);
    Profs->ModifierDuree(a, HeurePrevisionnel * -5);
    EXPECT_TRUE(Prof(a).Duree == 0.0);
    EXPECT_TRUE(Prof(pere).Duree == HeurePrevisionnel * 3) << "2 h + 3 h - 1/2 h - 3/2 h";
    Profs->ModifierDuree(a, HeurePrevisionnel * -1);
    EXPECT_TRUE(Prof(pere).Duree == HeurePrevisionnel * 3) << "a child at zero takes nothing more";
    Profs->ModifierDuree(a, HeurePrevisionnel * 0.75);
    EXPECT_TRUE(Prof(pere).Duree == HeurePrevisionnel * 3.75);
    // A locked distribution keeps its state and proposed teacher.
    const uint32_t verrouille = ProfLibre(2);
    Profs->ModifierChangementEtatProfPrevisionnel(verrouille, true, VerrouilleRepart, ceInconnu, durand);
    Profs->ModifierDuree(verrouille, HeurePrevisionnel);
    EXPECT_EQ(Prof(verrouille).EtatService, VerrouilleRepart);
    EXPECT_EQ(Prof(verrouille).NumeroProfPropose, durand);
    EXPECT_TRUE(Prof(verrouille).Duree == HeurePrevisionnel * 3);
    Profs->ModifierChangementEtatProfPrevisionnel(b, true, Attribue, ceInconnu, durand);
    Profs->ModifierDuree(b, HeurePrevisionnel);
    EXPECT_EQ(Prof(b).EtatService, NonAttribue) << "an unlocked one is handed back to the distribution";
    EXPECT_EQ(Prof(b).NumeroProfPropose, 0u);
    const uintmax_t taille = TailleBase();
    Profs->InitialiserDuree(b, Prof(b).Duree);
    EXPECT_EQ(TailleBase(), taille) << "the current duration again changes nothing";
    // The last child's link removed: the father goes only when asked.
    TXiRelationProfesseurPrevisionnel* liens = B.Base()->XiRelationProfesseurPrevisionnel();
    LiensProfs->Supprimer(liens->NumeroRelationDuFils(a), false);
    EXPECT_TRUE(B.Base()->XiProfesseurPrevisionnel()->Existe(pere));
    LiensProfs->Supprimer(liens->NumeroRelationDuFils(b), false);
    EXPECT_TRUE(B.Base()->XiProfesseurPrevisionnel()->Existe(pere)) << "kept, unchanged";
    const uint32_t c = ProfLibre(1), d = ProfLibre(1);
    Profs->Regroupement(c, d);
    const uint32_t autrePere = liens->NumeroPereDuProfesseurPrev(c);
    LiensProfs->Supprimer(liens->NumeroRelationDuFils(c), true);
    EXPECT_TRUE(B.Base()->XiProfesseurPrevisionnel()->Existe(autrePere)) << "one child left";
    LiensProfs->Supprimer(liens->NumeroRelationDuFils(d), true);
    EXPECT_FALSE(B.Base()->XiProfesseurPrevisionnel()->Existe(autrePere));
}

TEST_F(ServicesPrevisionnels, AWishedTeachersLevelsAreGivenUpOnlyWhereNoForecastTeacherWishesHim) {
    B.MatiereMEF(Maths, Mef, 3, 0, 0);
    Inscrire(C1, Mef, 25);
    const uint32_t dupont = Enseignant(u"Dupont");
    const uint32_t feuille = B.FilsDuGenre(Racine(C1, Maths), gdpClasse);
    const uint32_t am = B.ServicePrev(feuille).NumeroAlignementMatiere;
    const uint32_t cours = B.Base()->RequetesPrevisionnels()->CoursPrevisionnelsDuService(feuille);
    uint32_t p1 = 0, p2 = 0;
    Profs->Creer(am, cours, dupont, p1);
    Profs->Creer(am, cours, dupont, p2);
    const uint32_t niveau = B.Base()->XiNiveau()->Niveau5EME();
    TXiRelationProfNiveau* niveaux = B.Base()->XiRelationProfNiveau();
    const uint32_t lien = niveaux->RelationPourProfEtNiveau(dupont, niveau);
    ASSERT_NE(lien, 0u);
    EXPECT_EQ(niveaux->GetArticleExistant(lien)->Contenu().Ordre, 1);
    EXPECT_TRUE(Prof(p1).Duree == HeurePrevisionnel * 3) << "the course's weighted hours";
    Profs->Supprimer(p1);
    EXPECT_EQ(niveaux->GetArticleExistant(lien)->Contenu().Ordre, 1) << "still wished there";
    Profs->Supprimer(p2);
    EXPECT_EQ(niveaux->GetArticleExistant(lien)->Contenu().Ordre, 2);
}

// A cycle of father links a base file may carry: the walks down the services' trees and up the
// forecast teachers' fathers end on it.
TEST_F(ServicesPrevisionnels, WalksEndOnACycleOfFathers) {
    B.MatiereMEF(Maths, Mef, 3, 0, 0);
    Inscrire(C1, Mef, 25);
    const uint32_t r = Racine(C1, Maths);
    const uint32_t feuille = B.FilsDuGenre(r, gdpClasse);
    TXiServicePrevisionnel* t = B.Base()->XiServicePrevisionnel();
    TypeServicePrevisionnel f = B.ServicePrev(feuille);
    f.EstPere = true;
    f.NombreDeFils = 1;
    t->ModifierArticleSansControle(feuille, f);
    TXiRelationServicesPrevisionnels* rel = B.Base()->XiRelationServicesPrevisionnels();
    TypeRelationServicesPrevisionnels boucle{rel->ProchainIdent(), feuille, r};
    rel->CreerArticleSansControle(boucle);
    Services->ModifierEffectif(r, 11);
    EXPECT_EQ(B.ServicePrev(r).Effectif, 11u);
    EXPECT_EQ(B.ServicePrev(feuille).Effectif, 11u);

    const uint32_t a = ProfLibre(1), b = ProfLibre(1);
    TXiRelationProfesseurPrevisionnel* liens = B.Base()->XiRelationProfesseurPrevisionnel();
    liens->CreerArticleSansControle(TypeRelationProfesseurPrevisionnel{liens->ProchainIdent(), a, b});
    liens->CreerArticleSansControle(TypeRelationProfesseurPrevisionnel{liens->ProchainIdent(), b, a});
    Profs->ModifierDuree(a, HeurePrevisionnel);
    EXPECT_TRUE(Prof(a).Duree == HeurePrevisionnel * 2);
    EXPECT_TRUE(Prof(b).Duree == HeurePrevisionnel * 2);
}

TEST_F(ServicesPrevisionnels, AGroupingRegroupedHandsItsChildrenOnInTheOrderOfTheirLinks) {
    B.MatiereMEF(Maths, Mef, 3, 0, 0);
    Inscrire(C1, Mef, 25);
    const uint32_t dupont = Enseignant(u"Dupont"), durand = Enseignant(u"Durand");
    // The second child has the lower number: the order of the links is not that of the children.
    const uint32_t second = ProfLibre(1, durand), premier = ProfLibre(1, dupont), x = ProfLibre(1, dupont);
    ASSERT_LT(second, premier);
    Profs->Regroupement(premier, second);
    TXiRelationProfesseurPrevisionnel* liens = B.Base()->XiRelationProfesseurPrevisionnel();
    const uint32_t groupe = liens->NumeroPereDuProfesseurPrev(premier);
    ASSERT_LT(liens->NumeroRelationDuFils(premier), liens->NumeroRelationDuFils(second));
    // The grouping's first child is grouped with x first: their father wishes the teacher both
    // wish, the second child then joins it.
    Profs->Regroupement(groupe, x);
    const uint32_t pere = liens->NumeroPereDuProfesseurPrev(x);
    ASSERT_NE(pere, x);
    EXPECT_EQ(liens->NumeroPereDuProfesseurPrev(premier), pere);
    EXPECT_EQ(liens->NumeroPereDuProfesseurPrev(second), pere);
    EXPECT_EQ(Prof(pere).NumeroProfSouhaite, dupont);
    EXPECT_TRUE(Prof(pere).Duree == HeurePrevisionnel * 3);
}

TEST_F(ServicesPrevisionnels, TwoGroupingsGroupedMakeOneGroupingOfAllTheirTeachers) {
    B.MatiereMEF(Maths, Mef, 3, 0, 0);
    Inscrire(C1, Mef, 25);
    const uint32_t a = ProfLibre(1), b = ProfLibre(1.5), c = ProfLibre(2), d = ProfLibre(0.75);
    Profs->Regroupement(a, b);
    Profs->Regroupement(c, d);
    TXiRelationProfesseurPrevisionnel* liens = B.Base()->XiRelationProfesseurPrevisionnel();
    const uint32_t ab = liens->NumeroPereDuProfesseurPrev(a), cd = liens->NumeroPereDuProfesseurPrev(c);
    ASSERT_NE(ab, a);
    ASSERT_NE(cd, c);
    ASSERT_NE(ab, cd);
    Profs->Regroupement(ab, cd);
    const uint32_t pere = liens->NumeroPereDuProfesseurPrev(a);
    ASSERT_NE(pere, a);
    for (uint32_t f : {b, c, d}) EXPECT_EQ(liens->NumeroPereDuProfesseurPrev(f), pere) << f;
    EXPECT_TRUE(Prof(pere).Duree == HeurePrevisionnel * 5.25) << "1 h + 1.5 h + 2 h + 0.75 h";
    size_t peres = 0;
    for (uint32_t n : *B.Base()->XiProfesseurPrevisionnel())
        if (TXiProfesseurPrevisionnel::EstRegroupementDeProfesseurs(Prof(n))) ++peres;
    EXPECT_EQ(peres, 1u) << "no father left over";
}

TEST_F(ServicesPrevisionnels, GroupedNeedsAlignOnlyTheLeavesOfTheirKind) {
    B.MatiereMEF(Maths, Mef, 3, 1, 0);
    Inscrire(C1, Mef, 25);
    Inscrire(C2, Mef, 25);
    const uint32_t r1 = Racine(C1, Maths), r2 = Racine(C2, Maths);
    const uint32_t classe1 = B.FilsDuGenre(r1, gdpClasse), classe2 = B.FilsDuGenre(r2, gdpClasse);
    const uint32_t moitie1 = B.FilsDuGenre(r1, gdpDedoublee), moitie2 = B.FilsDuGenre(r2, gdpDedoublee);
    uint32_t groupe = 0;
    Structures->Regrouper(
        std::vector<uint32_t>{B.StructureDuGenre(r1, gdpClasse), B.StructureDuGenre(r2, gdpClasse)}, groupe);
    ASSERT_NE(B.Alignement(classe1), 0u);
    EXPECT_EQ(B.Alignement(classe1), B.Alignement(classe2)) << "the two classes' 3 h together";
    for (uint32_t moitie : {moitie1, moitie2})
        EXPECT_NE(B.Alignement(moitie), B.Alignement(classe1)) << "a class's half groups apart from it";
    EXPECT_NE(B.Alignement(moitie1), B.Alignement(moitie2)) << "split needs not grouped";
    uint32_t moities = 0;
    Structures->Regrouper(
        std::vector<uint32_t>{B.StructureDuGenre(r1, gdpDedoublee), B.StructureDuGenre(r2, gdpDedoublee)},
        moities);
    EXPECT_EQ(B.Alignement(moitie1), B.Alignement(moitie2));
    EXPECT_NE(B.Alignement(moitie1), B.Alignement(classe1));
    // The whole-class needs ungrouped: the split ones stay grouped and aligned.
    Structures->SupprimerLeRegroupement(groupe);
    EXPECT_NE(B.Alignement(classe1), B.Alignement(classe2));
    ASSERT_NE(B.Alignement(moitie1), 0u);
    EXPECT_EQ(B.Alignement(moitie1), B.Alignement(moitie2));
    EXPECT_EQ(B.StructureDuGenre(r2, gdpDedoublee), moities);
}

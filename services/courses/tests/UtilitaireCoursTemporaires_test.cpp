// Temporary courses, links and rights precisions: the run of idents from the top of the range,
// creation and deletion through the server's local course service, and the links of a course to
// a group kept with those to the group's components.

#include "engine/foundations/UtilitaireCoursTemporaires.h"

#include "engine/tests/BaseMoteurEssai.h"
#include "services/courses/tests/ServiceCoursLocalEssai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <optional>

namespace {

constexpr uint32_t CHaut = 0xFFFFFFFFu;

class CoursTemporaires : public BaseMoteurEssai {
protected:
    void SetUp() override {
        BaseMoteurEssai::SetUp();
        Service.emplace(B);
        Matiere = UneMatiere();
    }
    void TearDown() override {
        Service.reset();
        BaseMoteurEssai::TearDown();
    }
    // The course service wants a subject the base holds.
    uint32_t Temporaire() { return TemporaireDeMatiere(Matiere); }
    uint32_t TemporaireDeMatiere(uint32_t AMatiere) {
        TypeCours c;
        B->XiCours()->InitialiserArticle(&c);
        c.DomaineCours = c.DomainePotentiel = CDomainePlein;
        c.NumeroMatiere = AMatiere;
        return CreerCoursTemporaire(B, c);
    }
    uint32_t Ident(uint32_t ACours) { return B->XiCours()->IdentDeNumero(ACours); }
    // The course's links as (kind, resource).
    std::set<std::pair<TypeGenreRessource, uint32_t>> Liens(uint32_t ACours) {
        std::set<std::pair<TypeGenreRessource, uint32_t>> r;
        TypeRelationCoursRessource l;
        for (uint32_t n : B->XiRelationCoursRessource()->NumerosRelationsDuCours(ACours)) {
            B->XiRelationCoursRessource()->LireArticle(n, l);
            r.insert({l.GenreRessource, l.NumeroRessource});
        }
        return r;
    }

    std::optional<TServicesCoursLocalEssai> Service;
    uint32_t Matiere = 0;
};

TEST_F(CoursTemporaires, IdentsRunDownFromTheTopAndTheFirstFreeOneIsReused) {
    const uint32_t reel = UnCours();
    EXPECT_EQ(PremierIdentTemporaireLibre(B, B->XiCours()), CHaut);
    const uint32_t premier = Temporaire(), second = Temporaire();
    EXPECT_EQ(Ident(premier), CHaut);
    EXPECT_EQ(Ident(second), CHaut - 1);
    EXPECT_EQ(PremierIdentTemporaireLibre(B, B->XiCours()), CHaut - 2);
    // Made by the service, which gives a course that is not a child its own number as father.
    for (uint32_t cours : {premier, second}) {
        TypeCours c;
        B->XiCours()->LireArticle(cours, c);
        EXPECT_EQ(c.NumeroCoursPere, cours);
    }

    EXPECT_FALSE(EstCoursTemporaire(B, reel));
    EXPECT_TRUE(EstCoursTemporaire(B, premier));
    EXPECT_TRUE(EstCoursTemporaire(B, second));
    EXPECT_FALSE(EstCoursTemporaire(B, second + 100)); // no such course

    Lien(premier, Professeur, Prof());
    SupprimerCoursTemporaire(B, premier);
    // Gone with its links; the other stays.
    EXPECT_FALSE(B->XiCours()->Existe(premier));
    EXPECT_TRUE(B->XiRelationCoursRessource()->NumerosRelationsDuCours(premier).empty());
    EXPECT_TRUE(B->XiCours()->Existe(second));
    EXPECT_EQ(PremierIdentTemporaireLibre(B, B->XiCours()), CHaut);
    // The walk stops at the first free ident: the second is no longer seen.
    EXPECT_FALSE(EstCoursTemporaire(B, second));
    // The next one fills the gap.
    EXPECT_EQ(Ident(Temporaire()), CHaut);
    EXPECT_TRUE(EstCoursTemporaire(B, second));
}

TEST_F(CoursTemporaires, LinksAndPrecisionsTakeTemporaryIdentsOfTheirOwnTable) {
    const uint32_t prof = Prof(), cours = UnCours();
    const uint32_t l1 = AjouterRelationTemporaire(B, cours, prof, Semaines(1, 10), Professeur);
    const uint32_t l2 = AjouterRelationTemporaire(B, cours, UneSalle(), CDomainePlein, Salle);
    ASSERT_NE(l1, 0u);
    TypeRelationCoursRessource r;
    B->XiRelationCoursRessource()->LireArticle(l1, r);
    EXPECT_EQ(r.Ident, CHaut);
    EXPECT_EQ(r.NumeroCours, cours);
    EXPECT_EQ(r.NumeroRessource, prof);
    EXPECT_EQ(r.GenreRessource, Professeur);
    EXPECT_EQ(r.DomaineRelation, Semaines(1, 10));
    EXPECT_EQ(B->XiRelationCoursRessource()->IdentDeNumero(l2), CHaut - 1);
    // The course table's run is apart.
    EXPECT_EQ(PremierIdentTemporaireLibre(B, B->XiCours()), CHaut);

    // A link to a course that does not exist is refused: 0, nothing made.
    const size_t avant = B->XiRelationCoursRessource()->NumerosRelationsDuCours(cours).size();
    EXPECT_EQ(AjouterRelationTemporaire(B, cours + 100, prof, CDomainePlein, Professeur), 0u);
    EXPECT_EQ(PremierIdentTemporaireLibre(B, B->XiRelationCoursRessource()), CHaut - 2);
    EXPECT_EQ(B->XiRelationCoursRessource()->NumerosRelationsDuCours(cours).size(), avant);

    SupprimerRelation(B, l1);
    EXPECT_FALSE(B->XiRelationCoursRessource()->Existe(l1));
    EXPECT_EQ(PremierIdentTemporaireLibre(B, B->XiRelationCoursRessource()), CHaut);

    const uint32_t p = CreerPrecisionDroitTemporaire(B, GPD_SuppressionCours, {GPDP_Professeur, prof},
                                                     {GPDS_Cours, cours});
    ASSERT_NE(p, 0u);
    TypePrecisionDroit d;
    B->XiPrecisionDroit()->LireArticle(p, d);
    EXPECT_EQ(d.Ident, CHaut);
    EXPECT_EQ(d.Genre, GPD_SuppressionCours);
    EXPECT_EQ(d.Pour.NumeroPour, prof);
    EXPECT_EQ(d.Sur.NumeroSur, cours);
    SupprimerPrecisionDroit(B, p);
    EXPECT_FALSE(B->XiPrecisionDroit()->Existe(p));
}

TEST_F(CoursTemporaires, ARefusedCourseRaisesFromTheService) {
    const uint32_t cours = B->XiCours()->NombreArticles();
    EXPECT_ANY_THROW(TemporaireDeMatiere(0));
    EXPECT_ANY_THROW(TemporaireDeMatiere(Matiere + 100));
    EXPECT_EQ(B->XiCours()->NombreArticles(), cours);
    EXPECT_EQ(PremierIdentTemporaireLibre(B, B->XiCours()), CHaut);
}

// A course, a group of two classes and a part of a third, and a second group sharing the first
// class.
class GroupesTemporaires : public CoursTemporaires {
protected:
    void SetUp() override {
        CoursTemporaires::SetUp();
        C1 = UneClasse();
        C2 = UneClasse();
        C3 = UneClasse();
        P3 = Partie(C3);
        G = UnGroupe();
        Composante(G, Classe, C1);
        Composante(G, Classe, C2);
        Composante(G, PartieDivision, P3);
        Autre = UnGroupe();
        Composante(Autre, Classe, C1);
        Cours = UnCours();
    }
    uint32_t C1 = 0, C2 = 0, C3 = 0, P3 = 0, G = 0, Autre = 0, Cours = 0;
};

TEST_F(GroupesTemporaires, AGroupLinkBringsTheComponentsTheCourseLacks) {
    Lien(Cours, Classe, C2);
    const uint32_t lien = Lien(Cours, Groupe, G, Semaines(3, 9));
    TypeRelationCoursRessource r;
    B->XiRelationCoursRessource()->LireArticle(lien, r);
    AjouterComposantesDuGroupe(B, r);
    EXPECT_EQ(Liens(Cours), (std::set<std::pair<TypeGenreRessource, uint32_t>>{
                                {Groupe, G}, {Classe, C1}, {Classe, C2}, {PartieDivision, P3}}));
    // The added links are temporary and take the group link's weeks.
    const uint32_t ajoute = B->XiRelationCoursRessource()->ChercherRelation(Cours, Classe, C1);
    B->XiRelationCoursRessource()->LireArticle(ajoute, r);
    EXPECT_EQ(r.DomaineRelation, Semaines(3, 9));
    EXPECT_GE(r.Ident, CHaut - 1);
    EXPECT_TRUE(CoursAUneRelationAvec(B, Cours, PartieDivision, P3));
    EXPECT_FALSE(CoursAUneRelationAvec(B, Cours, Classe, C3));

    // Another kind brings nothing.
    const uint32_t prof = Lien(Cours, Professeur, Prof());
    B->XiRelationCoursRessource()->LireArticle(prof, r);
    const size_t avant = Liens(Cours).size();
    AjouterComposantesDuGroupe(B, r);
    EXPECT_EQ(Liens(Cours).size(), avant);
}

TEST_F(GroupesTemporaires, DeletingALinkTakesItsDependenciesOneLevelDeep) {
    using TLiens = std::set<std::pair<TypeGenreRessource, uint32_t>>;
    struct TCas {
        const char* Nom;
        TypeGenreRessource Genre; // the link deleted
        bool SansDependances;
        TLiens Restent;
    } cas[] = {
        {"a group takes its classes and part, not the other group", Groupe, false,
         {{Groupe, 0}, {Professeur, 0}}},
        {"a group alone", Groupe, true,
         {{Groupe, 0}, {Classe, 1}, {Classe, 2}, {PartieDivision, 3}, {Professeur, 0}}},
        {"a class takes the groups built on it, not their other components", Classe, false,
         {{Classe, 2}, {PartieDivision, 3}, {Professeur, 0}}},
        {"a class alone leaves the groups", Classe, true,
         {{Groupe, 1}, {Groupe, 0}, {Classe, 2}, {PartieDivision, 3}, {Professeur, 0}}},
        {"a part takes its group", PartieDivision, false,
         {{Groupe, 0}, {Classe, 1}, {Classe, 2}, {Professeur, 0}}},
        {"a teacher takes nothing else", Professeur, false,
         {{Groupe, 1}, {Groupe, 0}, {Classe, 1}, {Classe, 2}, {PartieDivision, 3}}},
    };
    for (const TCas& x : cas) {
        SCOPED_TRACE(x.Nom);
        TearDown();
        SetUp();
        const uint32_t prof = Prof();
        // Resource 0 in the table: G or the other group, C1/C2 by index, the teacher.
        auto numero = [&](TypeGenreRessource AGenre, uint32_t AIndice) -> uint32_t {
            if (AGenre == Groupe) return AIndice == 1 ? G : Autre;
            if (AGenre == Classe) return AIndice == 1 ? C1 : C2;
            if (AGenre == PartieDivision) return P3;
            return prof;
        };
        const uint32_t liens[] = {Lien(Cours, Groupe, G), Lien(Cours, Groupe, Autre), Lien(Cours, Classe, C1),
                                  Lien(Cours, Classe, C2), Lien(Cours, PartieDivision, P3),
                                  Lien(Cours, Professeur, prof)};
        const uint32_t supprime = x.Genre == Groupe           ? liens[0]
                                  : x.Genre == Classe         ? liens[2]
                                  : x.Genre == PartieDivision ? liens[4]
                                                              : liens[5];
        SupprimerRelationEtDependances(B, supprime, x.SansDependances);
        TLiens attendu;
        for (const auto& [genre, indice] : x.Restent) attendu.insert({genre, numero(genre, indice)});
        EXPECT_EQ(Liens(Cours), attendu);
        // A link already gone is passed over.
        SupprimerRelationEtDependances(B, supprime, false);
        EXPECT_EQ(Liens(Cours), attendu);
    }
}

TEST_F(GroupesTemporaires, DeletingByKindOrBySetFollowsTheWeeks) {
    const uint32_t p1 = Prof(), p2 = Prof();
    Lien(Cours, Groupe, G);
    Lien(Cours, Classe, C1);
    Lien(Cours, Classe, C2);
    Lien(Cours, Professeur, p1, Semaines(1, 10));
    Lien(Cours, Professeur, p2, Semaines(30, 40));
    const uint32_t autreCours = UnCours();
    Lien(autreCours, Classe, C1);

    SupprimerRelationsDuGenre(B, Cours, Classe);
    // The classes went, and with them the group; the other course keeps its link.
    EXPECT_EQ(Liens(Cours), (std::set<std::pair<TypeGenreRessource, uint32_t>>{{Professeur, p1}, {Professeur, p2}}));
    EXPECT_EQ(Liens(autreCours).size(), 1u);

    TypeTableauDeRessources ressources{};
    ressources[Professeur].Add(p1);
    ressources[Professeur].Add(p2);
    SupprimerRessourcesDuCours(B, Cours, ressources, false, Semaines(5, 20));
    // Only the link whose weeks meet 5-20.
    EXPECT_EQ(Liens(Cours), (std::set<std::pair<TypeGenreRessource, uint32_t>>{{Professeur, p2}}));
    SupprimerRessourcesDuCours(B, Cours, ressources, false, Semaines(30, 30));
    EXPECT_TRUE(Liens(Cours).empty());
}

} // namespace

// Forecast courses: their weekly durations, the courses proposed for a weekly duration, the
// level of an alignment and the colour proposed for a new alignment.

#include "data/settings/ParametresBrv_Grille.h"
#include "foundation/text/PaletteCouleurs.h"
#include "queries/calendrier/tests/CalendrierEssai.h"
#include "queries/previsions/RequetesPrevisionnels.h"
#include "tables/timetable/TableBrv_AlignementMatierePrevisionnel.h"
#include "tables/timetable/TableBrv_AlignementPrevisionnel.h"
#include "tables/timetable/TableBrv_ClassePrev.h"
#include "tables/timetable/TableBrv_CoursPrevisionnel.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"

#include <memory>

namespace {

const TypeDuree Heure(1.0 / 24);

class PrevisionnelsEssai : public CalendrierEssai {
protected:
    void SetUp() override {
        CalendrierEssai::SetUp();
        B->ParametresGrille()->ChargerDureeSequence(Heure);
        R = std::make_unique<TRequetesPrevisionnels>(
            B->XiCoursPrevisionnel(), B->XiPonderation(), B->XiServicePrevisionnel(), B->XiProfesseurPrevisionnel(),
            B->XiRelationProfesseurPrevisionnel(), B->XiAlignementMatierePrevisionnel(), B->XiClassePrev(),
            B->XiRelationClassePrevMEF(), B->XiRelationServicePrevisionnelMatiereMEF(), B->XiRelationMatiereMEF(),
            B->XiMEF(), B->XiStructurePRV(), B->XiDiscipline(), B->XiProfesseur(), B->XiMatiere(),
            B->XiStructureClassePrev(), B->XiRelationStructureServiceClassePrev(), B->XiAlignementPrevisionnel(),
            B->XiRelationStructureMatiereMEF(), B->ParametresGrille());
    }

    uint32_t Classe(uint32_t ANiveau) {
        TypeClassePrev c{};
        c.Nom = u"C" + IntToStr(++FCompteur);
        c.NumeroNiveau = ANiveau;
        return Inserer(B->XiClassePrev(), c);
    }
    uint32_t Alignement(TColor ACouleur) {
        TypeAlignementPrevisionnel a{};
        a.Couleur = ACouleur;
        return Inserer(B->XiAlignementPrevisionnel(), a);
    }
    // A subject alignment of the alignment with a service in the class.
    uint32_t ServiceAligne(uint32_t AAlignement, uint32_t AClasse, uint32_t APonderation = 0) {
        TypeAlignementMatierePrevisionnel am{};
        am.NumeroMatiere = ++FCompteur;
        am.NumeroAlignementPrev = AAlignement;
        TypeServicePrevisionnel s{};
        s.NumeroAlignementMatiere = Inserer(B->XiAlignementMatierePrevisionnel(), am);
        s.NumeroClassePrev = AClasse;
        s.NumeroPonderation = APonderation;
        return Inserer(B->XiServicePrevisionnel(), s);
    }
    static TypeCompositionCoursPrev Composition(uint32_t ANombre, double AHeures, bool AQuinzaine = false,
                                                bool ADedoublement = false) {
        TypeCompositionCoursPrev c;
        c.NombreCours = ANombre;
        c.DureeCours = Heure * AHeures;
        c.Quinzaine = AQuinzaine;
        c.Dedoublement = ADedoublement;
        return c;
    }

    std::unique_ptr<TRequetesPrevisionnels> R;
    uint32_t FCompteur = 0;
};

TEST_F(PrevisionnelsEssai, DureeDesCompositions) {
    const struct {
        const char* Nom;
        std::vector<TypeCompositionCoursPrev> Compositions;
        double Heures;
    } cas[] = {
        {"3 x 1.5 h fortnightly", {Composition(3, 1.5, true)}, 2.25},
        {"3 x 1.5 h split", {Composition(3, 1.5, false, true)}, 9},
        {"no course counts nothing", {Composition(0, 4), Composition(2, 1)}, 2},
        {"none", {}, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        TypeCoursPrevisionnel cours{};
        for (const TypeCompositionCoursPrev& k : c.Compositions) cours.ListeCompositions.Append(k);
        EXPECT_TRUE(R->DureeCompositionsCoursPrevisionnel(cours, false) == Heure * c.Heures);
    }
    // Weighted by the weighting of the course's service, or of its alignment's first service.
    TypePonderation p{};
    p.Numerateur = 3;
    p.Denominateur = 2;
    const uint32_t ponderation = Inserer(B->XiPonderation(), p);
    const uint32_t alignement = Alignement(0);
    ServiceAligne(alignement, Classe(1), ponderation);
    TypeCoursPrevisionnel cours{};
    cours.NumeroAlignementPrev = alignement;
    cours.ListeCompositions.Append(Composition(2, 1));
    const uint32_t numero = Inserer(B->XiCoursPrevisionnel(), cours);
    EXPECT_TRUE(R->DureeCoursPrevisionnel(numero, true) == Heure * 3.0);
    EXPECT_TRUE(R->DureeCoursPrevisionnel(numero, false) == Heure * 2.0);
    EXPECT_TRUE(R->DureeCoursPrevisionnel(999, true) == TypeDuree());
}

TEST_F(PrevisionnelsEssai, CompositionParDefaut) {
    using C = std::vector<std::pair<uint32_t, double>>; // (courses, length in sequences)
    const struct {
        double Sequences;
        C Attendu;
    } cas[] = {
        {0, {}},           {1.5, {{1, 1.5}}},         {2, {{2, 1}}},
        {2.5, {{1, 1}, {1, 1.5}}}, {3, {{3, 1}}},    {4.5, {{3, 1}, {1, 1.5}}},
        {5, {{3, 1}, {1, 2}}},                       {6, {{4, 1}, {1, 2}}},
        {7.5, {{2, 1}, {2, 2}, {1, 1.5}}},           {9, {{3, 3}}},
        {10, {{3, 3}, {1, 1}}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Sequences);
        const TypeListeCompositionCoursPrev liste = R->CompositionParDefaut(Heure * c.Sequences, true);
        ASSERT_EQ(size_t(liste.Count()), c.Attendu.size());
        for (size_t i = 0; i < c.Attendu.size(); ++i) {
            const TypeCompositionCoursPrev& k = liste.GetVal(int32_t(i));
            EXPECT_EQ(k.NombreCours, c.Attendu[i].first);
            EXPECT_TRUE(k.DureeCours == Heure * c.Attendu[i].second) << i;
            EXPECT_TRUE(k.Dedoublement);
            EXPECT_FALSE(k.Quinzaine);
        }
    }
}

TEST_F(PrevisionnelsEssai, NiveauEtCouleurDesAlignements) {
    EXPECT_EQ(R->CouleurAlignementPourNiveau(1), PaletteCouleurs[0]) << "no alignment at the level";
    const uint32_t c1 = Classe(1), autre = Classe(1), c2 = Classe(2);
    const uint32_t a = Alignement(PaletteCouleurs[0]);
    ServiceAligne(a, c1);
    ServiceAligne(a, autre);
    const uint32_t b = Alignement(PaletteCouleurs[1]);
    ServiceAligne(b, c1);
    const uint32_t melange = Alignement(PaletteCouleurs[2]);
    ServiceAligne(melange, c1);
    ServiceAligne(melange, c2);
    const uint32_t illisible = Alignement(PaletteCouleurs[3]);
    ServiceAligne(illisible, 999);
    Alignement(PaletteCouleurs[4]); // no service: level 0
    ServiceAligne(Alignement(0x123456), c1); // outside the palette
    EXPECT_EQ(R->NiveauDeLAlignement(a), 1u);
    EXPECT_EQ(R->NiveauDeLAlignement(melange), 0u);
    EXPECT_EQ(R->NiveauDeLAlignement(illisible), TRequetesPrevisionnels::NiveauIllisible);
    EXPECT_EQ(R->CouleurAlignementPourNiveau(1), PaletteCouleurs[2]);
    EXPECT_EQ(R->CouleurAlignementPourNiveau(0), PaletteCouleurs[0]) << "colours 2 and 4 are level 0's";
}

} // namespace

// The display rows of a calendar's periods in each mode, the unique key, and the date texts.

#include "engine/display/WinAffPeriodeCalendrier.h"

#include "engine/tests/BaseMoteurEssai.h"
#include "tables/timetable/TableBrv_Alternance.h"

#include <gtest/gtest.h>

namespace essai_win_aff_periode_calendrier {

class PeriodesAffichees : public BaseMoteurEssai {
protected:
    void SetUp() override {
        BaseMoteurEssai::SetUp();
        C = Calendrier(1);
        const uint32_t vide = B->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
        // Weeks 1-5 and 10-12; a single run; a whole-year one.
        Deux = Periode(u"Trimestre", 1, 12);
        TypePeriodeCalendrier p;
        B->XiPeriodeCalendrier()->LireArticle(Deux, p);
        p.DomainePeriode.Vider();
        p.DomainePeriode.AjouterIntervalle(1, 5);
        p.DomainePeriode.AjouterIntervalle(10, 12);
        p.Abreviation = u"T";
        B->XiPeriodeCalendrier()->ModifierArticleSansControle(Deux, p);
        Une = Periode(u"Stage", 20, 22);
        Annee = Periode(u"Année", 1, 52);
        for (uint32_t periode : {Deux, Une, Annee}) Lien(vide, periode, C);
    }
    std::vector<std::pair<String, TypeDomaine>> Lignes(int32_t AMode) {
        std::unique_ptr<TXiAffichagePeriodeCalendrier> t;
        RemplirAffichagePeriodesCalendrier(1, t, AMode);
        std::vector<std::pair<String, TypeDomaine>> r;
        if (!t) return r;
        for (uint32_t n = 1; n <= uint32_t(t->NombreArticles()); ++n)
            r.emplace_back(t->Article(n).LibellePeriode, t->Article(n).DomainePeriode);
        return r;
    }
    uint32_t C = 0, Deux = 0, Une = 0, Annee = 0;
};

TEST_F(PeriodesAffichees, RowsPerRunOrPerPeriodAndTheirLabels) {
    using L = std::vector<std::pair<String, TypeDomaine>>;
    EXPECT_EQ(Lignes(3), (L{{u"Trimestre (1)", Semaines(1, 5)}, {u"Trimestre (2)", Semaines(10, 12)},
                            {u"Stage", Semaines(20, 22)}}))
        << "numbered runs, the single run plain, the whole year left out";
    TypeDomaine deuxRuns = Semaines(1, 5);
    deuxRuns.AjouterIntervalle(10, 12);
    EXPECT_EQ(Lignes(4), (L{{u"Trimestre", deuxRuns}, {u"Stage", Semaines(20, 22)}}));
    EXPECT_EQ(Lignes(1), (L{{u"", Semaines(1, 5)}, {u"", Semaines(10, 12)}, {u"", Semaines(20, 22)}}));

    std::unique_ptr<TXiAffichagePeriodeCalendrier> t;
    RemplirAffichagePeriodesCalendrier(1, t, 0);
    ASSERT_TRUE(t);
    const TypeAffichagePeriodeCalendrier& r = t->Article(2);
    EXPECT_EQ(r.Abreviation, u"T");
    EXPECT_EQ(r.Identifiant, Deux);
    EXPECT_EQ(r.ValeurTri, 10 * 100 + r.NombreSemaines);
    EXPECT_GT(r.NombreSemaines, 0u);
    // Rank 3 leaves the table alone; a calendar whose periods are all whole-year gives nil.
    RemplirAffichagePeriodesCalendrier(3, t, 0);
    EXPECT_EQ(t->NombreArticles(), 3);
    const uint32_t seul = Calendrier(2);
    Lien(B->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide), Annee, seul);
    RemplirAffichagePeriodesCalendrier(2, t, 0);
    EXPECT_EQ(t, nullptr);
}

TEST_F(PeriodesAffichees, KeyOneIsUniqueAndDatesAreKeptWithinTheirBounds) {
    TXiAffichagePeriodeCalendrier t;
    TypeAffichagePeriodeCalendrier r;
    r.LibellePeriode = u"Semestre";
    r.DomainePeriode = Semaines(1, 3);
    EXPECT_NE(t.CreerArticle(r), 0u);
    r.LibellePeriode = u"SEMESTRE";
    EXPECT_EQ(t.CreerArticle(r), 0u) << "same label without case, same weeks";
    r.DomainePeriode = Semaines(2, 3);
    EXPECT_NE(t.CreerArticle(r), 0u);
    EXPECT_EQ(t.NumerosDansOrdre(3), (std::vector<uint32_t>{1, 2})) << "week 1 held by the first only";

    const TDateTime lundi = EncodeDate(2025, 9, 1);
    EXPECT_EQ(TexteDateDebutDomaine(TypeDomaine(), 0, 0, lundi), u"");
    EXPECT_EQ(TexteDateDebutDomaine(Semaines(2, 3), 0, 0, lundi), u"8 septembre 25");
    EXPECT_EQ(TexteDateDebutDomaine(Semaines(2, 3), 0, EncodeDate(2025, 9, 10), lundi), u"10 septembre 25");
    EXPECT_EQ(TexteDateFinDomaine(Semaines(2, 3), 0, EncodeDate(2026, 1, 1), lundi), u"21 septembre 25");
    EXPECT_EQ(TexteDateFinDomaine(Semaines(2, 3), 0, EncodeDate(2025, 9, 17), lundi), u"17 septembre 25");
}

} // namespace essai_win_aff_periode_calendrier

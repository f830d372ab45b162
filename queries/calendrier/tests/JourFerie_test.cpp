// The holidays a course meets week by week, with and without the map of weeks per holiday,
// and the days outside the school year.

#include "queries/calendrier/RequetesJourFerie.h"
#include "queries/calendrier/tests/CalendrierEssai.h"

#include <map>
#include <vector>

namespace {

struct FerieEssai {
    TDateTime Debut, Fin;
};

struct CasJourFerie {
    const char* Nom;
    bool MercrediFerme;             // Wednesday not worked: course places skip it
    uint32_t Place;                 // place of the course
    std::vector<uint32_t> Semaines; // its weeks
    std::vector<FerieEssai> Feries; // numbered 1, 2... in this order
    bool HorsAnnee;
    bool AvecCarte;
    std::map<uint32_t, std::vector<uint32_t>> CarteAvant; // holiday rank -> weeks already held
    bool Attendu;
    std::map<uint32_t, std::vector<uint32_t>> CarteAttendue;
};

// Monday 1 September 2025 starts week 1; week w's Tuesday is 2 September + 7 (w - 1).
TDateTime Mardi(uint32_t ASemaine) {
    return EncodeDate(2025, 9, 2) + 7.0 * (ASemaine - 1);
}
FerieEssai JourEntier(TDateTime AJour) {
    return {AJour, AJour + 0.999};
}

// Ten places a day: place 17 is Tuesday's eighth slot; with Wednesday closed, place 27 is
// Thursday's.
// clang-format off
const CasJourFerie CasJoursFeries[] = {
    {"no holiday", false, 17, {3, 4}, {}, false, true, {}, false, {}},
    {"week-4 day a holiday, no map", false, 17, {3, 4}, {JourEntier(Mardi(4))}, false, false, {}, true, {}},
    {"week-4 day a holiday, map gains week 4 only", false, 17, {3, 4}, {JourEntier(Mardi(4))}, false, true, {},
     true, {{1, {4}}}},
    {"holiday on another day of the week", false, 27, {3, 4}, {JourEntier(Mardi(4))}, false, true, {}, false, {}},
    {"holiday whose span starts after midnight misses the day", false, 17, {4},
     {{Mardi(4) + 0.5, Mardi(4) + 0.6}}, false, false, {}, false, {}},
    {"a holiday over two weeks, and another", false, 17, {3, 4, 5, 6},
     {{Mardi(4) - 1, Mardi(5) + 3}, JourEntier(Mardi(6))}, false, true, {}, true, {{1, {4, 5}}, {2, {6}}}},
    {"weeks the map held stay", false, 17, {4}, {JourEntier(Mardi(4))}, false, true, {{1, {10}}}, true,
     {{1, {4, 10}}}},
    {"Wednesday closed: place 27 is Thursday", true, 27, {4}, {JourEntier(Mardi(4) + 2)}, false, false, {}, true,
     {}},
    {"Wednesday closed: Wednesday's holiday is not met", true, 27, {4}, {JourEntier(Mardi(4) + 1)}, false, false,
     {}, false, {}},
    // The year runs from Wednesday 3 September 2025 to Friday 3 July 2026.
    {"Monday of week 1 before the year, flag set", false, 0, {1, 2}, {}, true, false, {}, true, {}},
    {"Monday of week 1 before the year, flag not set", false, 0, {1, 2}, {}, false, false, {}, false, {}},
    {"Monday of week 45 after the year, flag set", false, 0, {44, 45}, {}, true, true, {}, true, {}},
    {"Friday of week 44 is the last date", false, 49, {44}, {}, true, false, {}, false, {}},
    {"outside the year and a holiday: the map has the holiday's weeks", false, 0, {1, 4},
     {JourEntier(Mardi(4) - 1)}, true, true, {}, true, {{1, {4}}}},
};
// clang-format on

class JourFerieCours : public CalendrierEssai, public ::testing::WithParamInterface<CasJourFerie> {};

TEST_P(JourFerieCours, Cases) {
    const CasJourFerie& cas = GetParam();
    SCOPED_TRACE(cas.Nom);
    if (cas.MercrediFerme) Grille({true, true, false, true, true, false, false});
    Annee(EncodeDate(2025, 9, 3), EncodeDate(2026, 7, 3));
    std::vector<uint32_t> feries;
    for (const FerieEssai& f : cas.Feries) feries.push_back(Ferie(f.Debut, f.Fin));

    TypePlaceEtDuree cours;
    cours.Place = cas.Place;
    cours.Duree = 1;
    for (uint32_t s : cas.Semaines) cours.Domaine.AjouterSemaine(s);

    TSemainesParJourFerie carte;
    for (const auto& [rang, semaines] : cas.CarteAvant)
        for (uint32_t s : semaines) carte[feries[rang - 1]].AjouterSemaine(s);
    EXPECT_EQ(
        B->RequetesJourFerie()->CoursUnJourFerie(cours, cas.AvecCarte ? &carte : nullptr, cas.HorsAnnee),
        cas.Attendu);

    TSemainesParJourFerie attendue;
    for (const auto& [rang, semaines] : cas.CarteAttendue)
        for (uint32_t s : semaines) attendue[feries[rang - 1]].AjouterSemaine(s);
    EXPECT_EQ(carte, attendue);
}

INSTANTIATE_TEST_SUITE_P(Cas, JourFerieCours, ::testing::ValuesIn(CasJoursFeries),
                         [](const ::testing::TestParamInfo<CasJourFerie>& AInfo) {
                             return "Cas" + std::to_string(AInfo.index);
                         });

} // namespace

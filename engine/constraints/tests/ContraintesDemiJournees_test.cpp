// Half-day occupation: guaranteed free days and half-days, the most mornings and afternoons
// worked, and a substitute already present; the edge cases on a fixed grid, then each rule
// against its model on drawn grids.

#include "data/settings/ParametresBrv_Calculateur.h"
#include "engine/constraints/ContraintesDemiJournees.h"
#include "engine/tests/ModeleContraintesEssai.h"
#include "engine/tests/ModelesFamillesEssai.h"

#include <map>

namespace {

using ListePlaces = std::vector<uint32_t>;

TContrainte* NouvellesPlagesGaranties() {
    return new TContraintePlagesHorairesGaranties({DiagPlageHoraireGarantie}, DiagPlageHoraireGarantie,
                                                  nullptr);
}
TContrainte* NouveauMaxDemiJournees() {
    return new TContrainteMaxDemiJourneesTravaillees({DiagDemiJourneeTravaillee}, DiagDemiJourneeTravaillee,
                                                     nullptr);
}
TContrainte* NouvellePresence() {
    return new TContrainteRemplacementOuDejaPresent(
        {DiagRemplacementHorsJourneePresence, DiagRemplacementHorsDemiJourneePresence}, DiagAucun, nullptr);
}

// Five days of ten places; the lunch range is places 4 and 5 (mornings start before 4,
// afternoons end at 6 or later).
class DemiJournees : public ModeleContraintesEssai {
protected:
    void SetUp() override {
        ModeleContraintesEssai::SetUp();
        TypeReglageModele r;
        r.DemiPension.FDebutDemiPension = 4;
        r.DemiPension.FFinDemiPension = 6;
        AppliquerReglage(r);
    }
};

TEST_F(DemiJournees, AGuaranteedFreeDayIsKeptWhenItIsTheLastOne) {
    // Guaranteed one free day; Monday to Wednesday busy in week 1, Thursday busy in week 2 only.
    const uint32_t p = Prof();
    ContraintesProf(p, [](TypeContraintesProfesseur& c) { c.JoursLibresGarantis = 1; });
    for (uint32_t j = 0; j < 3; ++j) CousinPose(j * 10, 1, {Professeur, p});
    CousinPose(30, 1, {Professeur, p}, 0, SemainesEssai({2}));
    JeuAvec({{3, NouvellesPlagesGaranties()}});
    const uint32_t e = CoursAEvaluer(2, {{Professeur, p}});
    const TypeInterditesModele interdites = Interdites(e, SemainesEssai({1, 2}));
    // Week 1: Thursday and Friday are free, either may go. Week 2: Friday is the last one.
    EXPECT_EQ(DuJour(interdites, 3, 1), ListePlaces{});
    EXPECT_EQ(DuJour(interdites, 4, 1), ListePlaces{});
    EXPECT_EQ(DuJour(interdites, 4, 2), De(0, 8));
    EXPECT_EQ(DuJour(interdites, 3, 2), ListePlaces{}); // already busy that day
    EXPECT_TRUE(Grille->DiagnosticsParPlace(4 * 10)[1].Contains(DiagPlageHoraireGarantie));
}

TEST_F(DemiJournees, DaysWithFewerWorkingHalfDaysAreCountedFirstAsFreeDays) {
    // Guaranteed one free day and two free half-days. Tuesday and Wednesday are free; the
    // establishment does not work on Wednesday afternoons, so Wednesday is the free day and
    // Tuesday's two half-days cover the rest: a course on Thursday afternoon (Thursday morning
    // busy) takes nothing guaranteed. Counting Tuesday as the free day would leave one half-day.
    const uint32_t p = Prof();
    ContraintesProf(p, [](TypeContraintesProfesseur& c) {
        c.JoursLibresGarantis = 1;
        c.DemiJoursLibresGarantis = 2;
    });
    TypeDemiJoursLibres libres{};
    libres[ApresMidi][2] = true;
    B->ParametresGrille()->ChargerJoursLibres(libres);
    CousinPose(0, 10, {Professeur, p});
    CousinPose(30, 2, {Professeur, p});
    CousinPose(40, 10, {Professeur, p});
    JeuAvec({{3, NouvellesPlagesGaranties()}});
    const TypeInterditesModele interdites =
        Interdites(CoursAEvaluer(2, {{Professeur, p}}), SemainesEssai({1}));
    EXPECT_EQ(DuJour(interdites, 3), ListePlaces{});
    // On Tuesday, Wednesday stays the free day and Thursday afternoon one half-day: the course
    // must leave one of Tuesday's halves, which every start place does.
    EXPECT_EQ(DuJour(interdites, 1), ListePlaces{});
    // On Wednesday, Tuesday becomes the free day and one half-day is missing: the course may
    // not take Wednesday morning.
    EXPECT_EQ(DuJour(interdites, 2), De(0, 3));
}

TEST_F(DemiJournees, TakingTheCountedFreeDayMayNotLeaveTheHalfDaysShort) {
    // Guaranteed one free day and two free half-days; busy on Monday, Thursday and Friday. The
    // establishment does not work on Tuesday afternoons, so Tuesday is the free day and
    // Wednesday's two half-days cover the rest. A course on Tuesday, even one that stays in the
    // lunch range or in the closed afternoon, hands the free day to Wednesday and leaves at most
    // Tuesday morning free: one half-day short.
    const uint32_t p = Prof();
    ContraintesProf(p, [](TypeContraintesProfesseur& c) {
        c.JoursLibresGarantis = 1;
        c.DemiJoursLibresGarantis = 2;
    });
    TypeDemiJoursLibres libres{};
    libres[ApresMidi][1] = true;
    B->ParametresGrille()->ChargerJoursLibres(libres);
    for (uint32_t j : {0u, 3u, 4u}) CousinPose(j * 10, 10, {Professeur, p});
    JeuAvec({{3, NouvellesPlagesGaranties()}});
    const TypeInterditesModele interdites =
        Interdites(CoursAEvaluer(2, {{Professeur, p}}), SemainesEssai({1}));
    EXPECT_EQ(DuJour(interdites, 1), De(0, 8));
    // On Wednesday Tuesday stays the free day: only the lunch range leaves both halves free.
    ListePlaces mercredi = De(0, 3);
    for (uint32_t x : De(5, 8)) mercredi.push_back(x);
    EXPECT_EQ(DuJour(interdites, 2), mercredi);
}

// Notes, at each interdiction of worked half-days, how far the constraint found the resource
// beyond its limits.
class TGrilleDeltasEssai : public TValeursPlaces {
public:
    using TValeursPlaces::TValeursPlaces;
    bool NoterInterdiction(uint32_t ASemaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                           TypeGenreDiagnostic AGenreDiagno, const TypeArgsEtendus& AArgs) override {
        if (Contrainte && ACauseDiagno == DiagDemiJourneeTravaillee) {
            const auto& d = Contrainte->Violable().DeltaSeuilViolation.FDJT;
            Deltas[APlace] = {d.FDeltaMatinsTravailles, d.FDeltaSoirsTravailles, d.FDeltaDemiJoursTravailles,
                              d.FDeltaJoursPleinsTravailles};
        }
        return TValeursPlaces::NoterInterdiction(ASemaine, APlace, ACauseDiagno, AGenreDiagno, AArgs);
    }
    const TContrainteIndirecteCours* Contrainte = nullptr;
    std::map<uint32_t, std::array<int32_t, 4>> Deltas; // mornings, afternoons, half-days, full days
};

TEST_F(DemiJournees, AFifthMorningIsRefusedToAClassLimitedToFour) {
    struct Cas {
        const char* Nom;
        bool ParDemiJournee;
        uint32_t MaxMatins;
        ListePlaces Vendredi; // Friday is free; Monday to Thursday have their mornings busy
        ListePlaces Lundi;    // Monday: busy in the morning only
        uint32_t Place;       // a place refused, and the deltas found there
        std::array<int32_t, 4> Deltas;
    };
    const Cas cas[] = {
        {"four mornings at most", false, 4, De(0, 3), {}, 40, {1, 0, 0, 0}},
        {"no limit", false, 8, {}, {}, 0, {}},
        // A course reaching the afternoon on Monday would make a full day.
        {"by half-days", true, 8, {}, De(5, 8), 5, {0, 1, 0, 1}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t k = UneClasse();
        ContraintesClasse(k, [&](TypeContraintesClasse& x) {
            x.MaxMatinsTravailles = c.MaxMatins;
            x.TravailEnDemiJournee = c.ParDemiJournee;
        });
        for (uint32_t j = 0; j < 4; ++j) CousinPose(j * 10, 2, {Classe, k});
        auto* contrainte = static_cast<TContrainteIndirecteCours*>(NouveauMaxDemiJournees());
        JeuAvec({{3, contrainte}});
        auto grille = std::make_unique<TGrilleDeltasEssai>(Info);
        grille->Contrainte = contrainte;
        TGrilleDeltasEssai& deltas = *grille;
        Grille = std::move(grille);
        const TypeInterditesModele interdites =
            Interdites(CoursAEvaluer(2, {{Classe, k}}), SemainesEssai({1}));
        EXPECT_EQ(DuJour(interdites, 4), c.Vendredi);
        EXPECT_EQ(DuJour(interdites, 0), c.Lundi);
        if (c.Vendredi.empty() && c.Lundi.empty()) continue;
        EXPECT_TRUE(Grille->DiagnosticsParPlace(c.Place)[0].Contains(DiagDemiJourneeTravaillee));
        EXPECT_EQ(deltas.Deltas[c.Place], c.Deltas);
    }
}

TEST_F(DemiJournees, WorkingByHalfDaysAFreeMorningIsNotJoinedToABusyAfternoon) {
    const uint32_t p = Prof();
    ContraintesProf(p, [](TypeContraintesProfesseur& c) { c.TravailEnDemiJournee = true; });
    CousinPose(17, 2, {Professeur, p}); // Tuesday afternoon
    JeuAvec({{3, NouveauMaxDemiJournees()}});
    const TypeInterditesModele interdites =
        Interdites(CoursAEvaluer(2, {{Professeur, p}}), SemainesEssai({1}));
    // A course starting before 4 takes the morning; from 4 to 8 it stays in the lunch range or
    // the afternoon. On a free day, a course from 3 to 6 would cover both half-days.
    EXPECT_EQ(DuJour(interdites, 1), De(0, 3));
    EXPECT_EQ(DuJour(interdites, 2), ListePlaces{});
}

TEST_F(DemiJournees, ASubstituteMustAlreadyBePresentThatDayOrHalfDay) {
    // Present on Monday morning in week 1 only, on Tuesday all day in both weeks.
    const uint32_t p = Prof();
    CousinPose(0, 1, {Professeur, p}, 0, SemainesEssai({1}));
    CousinPose(10, 1, {Professeur, p});
    CousinPose(18, 1, {Professeur, p});
    JeuAvec({{3, NouvellePresence()}}, true);
    const uint32_t e = CoursAEvaluer(1, {{Professeur, p}});
    const TypeInterditesModele interdites = Interdites(e, SemainesEssai({1, 2}));
    // Week 1, Monday: the afternoon range (from the lunch range on) is closed.
    EXPECT_EQ(DuJour(interdites, 0, 1), De(4, 9));
    EXPECT_TRUE(Grille->DiagnosticsParPlace(5)[0].Contains(DiagRemplacementHorsDemiJourneePresence));
    EXPECT_FALSE(Grille->DiagnosticsParPlace(5)[0].Contains(DiagRemplacementHorsJourneePresence));
    // Week 2, Monday: absent all day.
    EXPECT_EQ(DuJour(interdites, 0, 2), De(0, 9));
    EXPECT_TRUE(Grille->DiagnosticsParPlace(0)[1].Contains(DiagRemplacementHorsJourneePresence));
    EXPECT_EQ(DuJour(interdites, 1, 1), ListePlaces{});
    EXPECT_EQ(DuJour(interdites, 2, 1), De(0, 9));
}

// ---------------------------------------------------------------------------------------------
// Models

class DemiJourneesModele : public ModeleContraintesEssai {
protected:
    TypeOccupationsModele OccupationDes(const std::vector<TypeCousinModele>& ACousins) const {
        return OccupationsModele(Reglage, ACousins);
    }
};

TEST_F(DemiJourneesModele, NoPlaceTakesAGuaranteedFreeDayOrHalfDayThatIsNeeded) {
    // A course at (day i, place p) is refused when it takes a day that was free and the free
    // days (fewest working half-days first, ignored days aside) or the free half-days left
    // afterwards fall short of the guarantee, or takes a free half-day and the half-days left
    // fall short.
    int32_t interdites = 0;
    for (uint32_t graine = 1; graine <= 40; ++graine) {
        SCOPED_TRACE(graine);
        std::mt19937 alea(graine);
        const TypeReglageModele r = ReglerGrilleAleatoire(alea, false);
        SCOPED_TRACE(TexteReglage());
        TypeDemiJoursLibres libres{};
        for (uint32_t j = 0; j < r.Jours; ++j) {
            libres[Matin][j] = uint32_t(alea()) % 6 == 0;
            libres[ApresMidi][j] = uint32_t(alea()) % 4 == 0;
        }
        B->ParametresGrille()->ChargerJoursLibres(libres);
        TypeJoursSemaine ignores;
        if (uint32_t(alea()) % 3 == 0) ignores.Include(TypeJourSemaine(uint32_t(alea()) % r.Jours));
        B->ParametresCalculateur()->SetJourneesAIgnorer(ignores);
        const uint32_t jl = uint32_t(alea()) % 3, djl = uint32_t(alea()) % 4;
        const uint32_t p = Prof();
        ContraintesProf(p, [&](TypeContraintesProfesseur& c) {
            c.JoursLibresGarantis = jl;
            c.DemiJoursLibresGarantis = djl;
        });
        const std::vector<TypeCousinModele> cousins =
            CousinsAleatoires(alea, {{Professeur, p}}, 3 + uint32_t(alea()) % 8);
        JeuAvec({{3, NouvellesPlagesGaranties()}});
        const uint32_t duree = 1 + uint32_t(alea()) % 3;
        const uint32_t e = CoursAEvaluer(duree, {{Professeur, p}});

        const TypePlagesGarantiesModele garanties{libres, ignores, jl, djl};
        const TypeOccupationsModele occ = OccupationDes(cousins);
        const TypeInterditesModele attendu = ModeleSurPlaces(duree, CSemainesModele, [&](uint32_t s, uint32_t w) {
            return PrendPlageGarantieModele(r, garanties, occ, s, duree, w);
        });
        const TypeInterditesModele obtenu = Interdites(e);
        EXPECT_TRUE(MemesInterdites(obtenu, attendu));
        interdites += int32_t(obtenu.size());
    }
    EXPECT_GT(interdites, 50);
}

TEST_F(DemiJourneesModele, NoPlaceAddsAMorningOrAfternoonBeyondTheLimitsOrAFullDayByHalfDays) {
    // A course is refused where it would add a worked morning when the mornings already reach
    // the limit (the same for afternoons), or, on an empty day it leaves in neither half-day,
    // when the mornings, afternoons and lunch-only days together reach both limits; working
    // by half-days, where it would make a full day.
    int32_t interdites = 0;
    for (uint32_t graine = 1; graine <= 40; ++graine) {
        SCOPED_TRACE(graine);
        std::mt19937 alea(graine);
        const TypeReglageModele r = ReglerGrilleAleatoire(alea, false);
        SCOPED_TRACE(TexteReglage());
        const bool parDemi = uint32_t(alea()) % 3 == 0;
        const uint32_t mm = 1 + uint32_t(alea()) % 8, ma = 1 + uint32_t(alea()) % 8;
        const bool classe = uint32_t(alea()) % 2;
        const uint32_t n = classe ? UneClasse() : Prof();
        const TRessourceModele ressource{classe ? Classe : Professeur, n};
        ContraintesRessource(ressource, [&](auto& c) {
            c.TravailEnDemiJournee = parDemi;
            c.MaxMatinsTravailles = mm;
            c.MaxApresMidisTravailles = ma;
        });
        const std::vector<TypeCousinModele> cousins =
            CousinsAleatoires(alea, {ressource}, 3 + uint32_t(alea()) % 8);
        JeuAvec({{3, NouveauMaxDemiJournees()}});
        const uint32_t duree = 1 + uint32_t(alea()) % 3;
        const uint32_t e = CoursAEvaluer(duree, {ressource});

        const auto occ = OccupationDes(cousins);
        const TypeDemiPension& dp = r.DemiPension;
        const bool applicable = parDemi || mm != 8 || ma != 8;
        const TypeInterditesModele attendu =
            ModeleSurPlaces(duree, CSemainesModele, [&](uint32_t s, uint32_t w) {
                if (!applicable) return false;
                int32_t nm = 0, na = 0, nl = 0;
                for (uint32_t y = 0; y < r.Jours; ++y) {
                    nm += occ[y][w].Matin;
                    na += occ[y][w].Soir;
                    nl += !occ[y][w].Matin && !occ[y][w].Soir && occ[y][w].Midi;
                }
                const uint32_t i = s / r.PlacesParJour, x = s % r.PlacesParJour;
                const TypeOccupationJourModele& o = occ[i][w];
                const bool u = !o.Matin && x < dp.FDebutDemiPension;
                const bool v = !o.Soir && x + duree > dp.FFinDemiPension;
                if (o.Matin && o.Soir) return false;
                if (u && nm >= int32_t(mm)) return true;
                if (v && na >= int32_t(ma)) return true;
                if (parDemi && ((o.Soir && u) || (o.Matin && v) || (u && v))) return true;
                const bool z = !o.Matin && !o.Soir && !o.Midi && !u && !v;
                return z && nm + na + nl >= int32_t(mm + ma);
            });
        const TypeInterditesModele obtenu = Interdites(e);
        EXPECT_TRUE(MemesInterdites(obtenu, attendu));
        interdites += int32_t(obtenu.size());
    }
    EXPECT_GT(interdites, 50);
}

} // namespace

// The timetable engine's conversions between two grids and years: places, durations, week
// sets, unavailability ranges, availabilities written through the destination's service, and
// council sessions; and the run's record with its contexts and course positions.

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "merge/CustomFusionBasesTlx.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/courses/ServiceDisponibilite.h"
#include "services/courses/tests/CoursEssai.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <tuple>
#include <vector>

namespace {

// The engine with no merger, its run's parameters given by the test.
class TFusionBasesTlxEssai : public TCustomFusionBasesTlx {
public:
    using TCustomFusionBasesTlx::TCustomFusionBasesTlx;
    void InitialiserFusionsTables() override {}
    using TCustomFusionBasesTlx::SetParametresFusion;
};

// A grid: first day of the week (1 = Sunday), sequences of the day, places of a sequence,
// minutes of a sequence, worked grid days.
struct TGrilleEssai {
    uint32_t PremierJour = 2;
    uint32_t Sequences = 8;
    uint32_t PlacesParSequence = 1;
    int32_t MinutesSequence = 60;
    std::vector<uint32_t> Jours{0, 1, 2, 3, 4};
};

void AppliquerGrille(TBaseXiBrv* ABase, const TGrilleEssai& AGrille) {
    TParametresGrille* g = ABase->ParametresGrille();
    g->ChargerPremierJourSemaine(AGrille.PremierJour);
    g->ChargerDecoupage(AGrille.Sequences, AGrille.PlacesParSequence);
    g->ChargerDureeSequence(DureeDepuisEntierSurEntier(AGrille.MinutesSequence, 1440));
    TypeJoursOuvres jours{};
    for (uint32_t j : AGrille.Jours) jours[j] = true;
    g->ChargerJoursOuvres(jours);
}

TypeDomaine Semaines(std::initializer_list<uint32_t> ASemaines) {
    TypeDomaine d;
    for (uint32_t s : ASemaines) d.AjouterSemaine(s);
    return d;
}

class CustomFusionBasesTlx : public ::testing::Test {
protected:
    void SetUp() override {
        TServiceInvocable::Creer<TServiceDisponibilite>(Dest.Liste.get(), Dest.Base());
        // Both years from Monday 1 September 2025 to Friday 3 July 2026; the source's grid is
        // Monday-first, Monday to Friday, 8 places of one hour.
        for (TBasePersonnesEssai* b :
             {static_cast<TBasePersonnesEssai*>(&Src), static_cast<TBasePersonnesEssai*>(&Dest)}) {
            AppliquerGrille(b->Base(), {});
            b->Base()->ParametresAnnee()->SetPremiereEtDerniereDate(true, EncodeDate(2026, 7, 3),
                                                                    EncodeDate(2025, 9, 1));
        }
        Record.Initialiser();
        Parametres = std::make_unique<TNetParametresFusion>(MF_Fusion, &Record);
        Parametres->SetModeEnCours(MF_Fusion);
        Fusion = TFusionBases::Creer<TFusionBasesTlxEssai>(Src.Couple.Net.get(), Dest.Couple.Net.get());
        Fusion->SetParametresFusion(Parametres.get());
    }
    void TearDown() override { Fusion->SetParametresFusion(nullptr); }

    void GrilleDest(const TGrilleEssai& AGrille) { AppliquerGrille(Dest.Base(), AGrille); }

    TBasePersonnesEssai Src;
    TBaseCoursEssai Dest;
    TypeParametreTlxFusion Record;
    std::unique_ptr<TNetParametresFusion> Parametres;
    std::unique_ptr<TFusionBasesTlxEssai> Fusion;
};

const TGrilleEssai cMemeGrille{};
const TGrilleEssai cDixPlaces{2, 10, 1, 60, {0, 1, 2, 3, 4}};
const TGrilleEssai cSixPlaces{2, 6, 1, 60, {0, 1, 2, 3, 4}};
const TGrilleEssai cSansMercredi{2, 8, 1, 60, {0, 1, 3, 4}};
const TGrilleEssai cDemiHeures{2, 8, 2, 60, {0, 1, 2, 3, 4}};
const TGrilleEssai cCinquanteCinq{2, 8, 1, 55, {0, 1, 2, 3, 4}};
// Sunday-first, Sunday to Friday worked: Monday is the second worked day.
const TGrilleEssai cDimanche{1, 8, 1, 60, {0, 1, 2, 3, 4, 5}};
// Wednesday-first: Wed, Thu, Fri are days 0 to 2 (ranks 0 to 2), Mon and Tue days 5 and 6.
const TGrilleEssai cMercredi{4, 8, 1, 60, {0, 1, 2, 5, 6}};

} // namespace

TEST_F(CustomFusionBasesTlx, PlacesAndDurationsGoToTheSameTimeOfTheSameWeekday) {
    struct {
        const char* Cas;
        const TGrilleEssai& Grille;
        double Rapport;
        int32_t NbSequences;
        uint32_t Place, Attendu;
    } cas[] = {
        {"same grid", cMemeGrille, 1, 0, 10, 10},
        {"one sequence more before the day", cDixPlaces, 1, 1, 10, 13},
        {"one sequence less: the first place has none", cDixPlaces, 1, -1, 8, 50},
        {"past the destination day", cSixPlaces, 1, 0, 7, 30},
        {"the last place of the destination day", cSixPlaces, 1, 0, 5, 5},
        {"day not worked in the destination", cSansMercredi, 1, 0, 17, 32},
        {"the day after it moves back one rank", cSansMercredi, 1, 0, 26, 18},
        {"other first day of the week", cDimanche, 1, 0, 3, 11},
        {"half-hour places", cDemiHeures, 1, 0, 11, 22},
        {"half-hour places, times halved", cDemiHeures, 0.5, 0, 11, 19},
        {"past the source week", cMemeGrille, 1, 0, 40, 40},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        GrilleDest(c.Grille);
        Fusion->SetRapportConversionDuree(c.Rapport);
        EXPECT_EQ(Fusion->PlaceCorrespondante(c.Place, c.NbSequences), c.Attendu);
    }

    struct {
        const TGrilleEssai& Grille;
        double Rapport;
        uint32_t Duree;
        int32_t Attendu;
    } durees[] = {{cMemeGrille, 1, 3, 3}, {cCinquanteCinq, 1, 2, 2}, {cCinquanteCinq, 1, 11, 12},
                  {cDemiHeures, 1, 3, 6}, {cDemiHeures, 0.5, 3, 3},  {cMemeGrille, 1, 0, 0}};
    for (const auto& d : durees) {
        SCOPED_TRACE(d.Duree);
        GrilleDest(d.Grille);
        Fusion->SetRapportConversionDuree(d.Rapport);
        EXPECT_EQ(Fusion->DureeCorrespondante(d.Duree), d.Attendu);
    }
}

TEST_F(CustomFusionBasesTlx, UnavailabilityRangesStartAndEndOnWorkedDaysOfTheDestination) {
    struct {
        const char* Cas;
        const TGrilleEssai& Grille;
        TypeModeFusion Mode;
        int32_t NbSequences;
        uint32_t Debut, Fin;
        bool Resultat;
        uint32_t DebutAttendu, FinAttendu;
        bool Cheval;
    } cas[] = {
        {"same grid", cMemeGrille, MF_Fusion, 0, 10, 13, true, 10, 13, false},
        {"one sequence more: from the first place keeps place 0", cDixPlaces, MF_Fusion, 1, 8, 11, true, 10,
         14, false},
        {"one sequence more: from a later place", cDixPlaces, MF_Fusion, 1, 9, 11, true, 12, 14, false},
        {"one sequence more: to the end of the day", cDixPlaces, MF_Fusion, 1, 8, 15, true, 10, 19, false},
        {"start past the day: the next worked day", cSixPlaces, MF_Fusion, 0, 7, 9, true, 6, 7, false},
        {"start on a day not worked: the next one", cSansMercredi, MF_Fusion, 0, 18, 26, true, 16, 18, false},
        {"end on a day not worked: the end of the one before", cSansMercredi, MF_Fusion, 0, 8, 20, true, 8,
         15, false},
        {"only on a day not worked", cSansMercredi, MF_Fusion, 0, 17, 19, false, 0, 0, false},
        {"one sequence less: the range ends before the day", cDixPlaces, MF_Fusion, -1, 8, 8, false, 10, 8,
         false},
        {"over two weeks in the conversion mode", cMercredi, MF_Conversion, 0, 2, 17, true, 26, 1, true},
        {"over two weeks outside it: refused", cMercredi, MF_Fusion, 0, 2, 17, false, 26, 1, false},
        {"conversion mode, after the week's first day", cMercredi, MF_Conversion, 0, 18, 25, true, 2, 9,
         false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        GrilleDest(c.Grille);
        Parametres->SetModeEnCours(c.Mode);
        Record.NbSequencesDebut = c.NbSequences;
        uint32_t debut = c.Debut, fin = c.Fin;
        bool cheval = true;
        const bool resultat = Fusion->ConvertirPlacesIndisponibilite(debut, fin, cheval);
        EXPECT_EQ(resultat, c.Resultat);
        if (c.Resultat || c.DebutAttendu) {
            EXPECT_EQ(debut, c.DebutAttendu);
            EXPECT_EQ(fin, c.FinAttendu);
        }
        EXPECT_EQ(cheval, c.Cheval);
    }

    // A reversed range is refused untouched.
    uint32_t debut = 5, fin = 3;
    bool cheval = true;
    EXPECT_FALSE(Fusion->ConvertirPlacesIndisponibilite(debut, fin, cheval));
    EXPECT_EQ(std::tie(debut, fin, cheval), std::make_tuple(5u, 3u, true));
}

TEST_F(CustomFusionBasesTlx, WeekSetsShiftOnlyWhenTheYearsDiffer) {
    // The destination's year starts two weeks later: source week w is destination week w - 2.
    Dest.Base()->ParametresAnnee()->SetPremiereEtDerniereDate(true, EncodeDate(2026, 7, 3),
                                                              EncodeDate(2025, 9, 15));
    const TypeDomaine semaines = Semaines({1, 5, 6, 10});
    for (const TypeDomaine& d : {semaines, CDomaineVide, CDomainePlein}) {
        TypeDomaine copie = d;
        EXPECT_TRUE(Fusion->ConvertirDomaineSurFusion(copie));
        EXPECT_EQ(copie.Bits(), d.Bits());
    }

    Record.ContextesFusion = contextes_fusion::AvecDatesIncompatibles(Record.ContextesFusion);
    struct {
        TypeDomaine Avant;
        bool Resultat;
        TypeDomaine Apres;
    } cas[] = {
        {semaines, true, Semaines({3, 4, 8})},
        {Semaines({1, 2}), false, CDomaineVide},
        {Semaines({44}), true, Semaines({42})},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Avant.NombreSemaines());
        TypeDomaine d = c.Avant;
        EXPECT_EQ(Fusion->ConvertirDomaineSurFusion(d), c.Resultat);
        EXPECT_EQ(d.Bits(), c.Apres.Bits());
    }
}

TEST_F(CustomFusionBasesTlx, AvailabilitiesAreWrittenThroughTheDestinationService) {
    const uint32_t prof = Dest.NouveauProfesseur(u"Dispo");
    const auto lignes = [&] {
        std::vector<std::tuple<TypeGenreDisponibilite, uint32_t, uint32_t, uint64_t>> r;
        TXiDisponibilite* t = Dest.Base()->XiDisponibilite();
        for (uint32_t n : t->NumerosDisponibilitesDeLArticle(prof, GA_Professeur)) {
            TypeDisponibilite d;
            t->LireArticle(n, d);
            r.emplace_back(d.GenreDisponibilite, d.PlaceDebut, d.PlaceFin, d.DomaineDisponibilite.Bits());
        }
        std::sort(r.begin(), r.end());
        return r;
    };
    using TLignes = decltype(lignes());
    const auto modele = [](uint32_t ADebut, uint32_t AFin, const TypeDomaine& ASemaines) {
        return TypeDisponibilite{7, GA_Professeur, 99, ADebut, AFin, GD_IndisponibiliteDure, ASemaines};
    };

    // The same grid: the range as it was, on the destination's article.
    Fusion->TtFusionDisponibilite(prof, GA_Professeur, modele(10, 13, Semaines({1, 2, 3})));
    EXPECT_EQ(lignes(), (TLignes{{GD_IndisponibiliteDure, 10, 13, Semaines({1, 2, 3}).Bits()}}));

    // A range that does not convert writes nothing.
    GrilleDest(cSansMercredi);
    Fusion->TtFusionDisponibilite(prof, GA_Professeur, modele(16, 23, Semaines({1, 2, 3})));
    EXPECT_EQ(lignes().size(), 1u);

    // Over two weeks: the end of the destination week and its start.
    GrilleDest(cMercredi);
    Parametres->SetModeEnCours(MF_Conversion);
    Fusion->TtFusionDisponibilite(prof, GA_Professeur, modele(2, 17, Semaines({5})));
    EXPECT_EQ(lignes(), (TLignes{{GD_IndisponibiliteDure, 0, 1, Semaines({5}).Bits()},
                                 {GD_IndisponibiliteDure, 10, 13, Semaines({1, 2, 3}).Bits()},
                                 {GD_IndisponibiliteDure, 26, 39, Semaines({5}).Bits()}}));
}

TEST_F(CustomFusionBasesTlx, AFortnightOfTheSourceBecomesTheSameFortnightOfTheDestination) {
    const uint32_t prof = Dest.NouveauProfesseur(u"Quinzaine");
    TypeDomainesFrequences src{}, dest{};
    src[H] = Semaines({1, 2, 3, 4, 5, 6, 7, 8});
    src[QZ1] = Semaines({1, 3, 5, 7});
    src[QZ2] = Semaines({2, 4, 6, 8});
    dest[H] = src[H];
    dest[QZ1] = src[QZ2];
    dest[QZ2] = src[QZ1];
    Src.Base()->ParametresAnnee()->ChargerFrequences(src, {}, true);
    Dest.Base()->ParametresAnnee()->ChargerFrequences(dest, {}, true);
    Record.ContextesFusion = contextes_fusion::DansPeriode(Record.ContextesFusion);
    Record.DomaineFusion = Semaines({1, 2, 3, 4, 5});

    struct {
        uint32_t Place;
        TypeDomaine Semaines, Attendu;
    } cas[] = {
        {0, src[QZ1], Semaines({2, 4})},         // the destination's QZ1, within the merge's weeks
        {3, Semaines({1, 3}), Semaines({1, 3})}, // no fortnight: only limited to the merge's weeks
        {6, Semaines({6, 7}), CDomaineVide},     // outside the merge's weeks
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Place);
        Fusion->TtFusionDisponibilite(
            prof, GA_Professeur,
            TypeDisponibilite{1, GA_Professeur, 1, c.Place, c.Place, GD_Voeu, c.Semaines});
        TypeDisponibilite d{};
        bool trouve = false;
        TXiDisponibilite* t = Dest.Base()->XiDisponibilite();
        for (uint32_t n : t->NumerosDisponibilitesDeLArticle(prof, GA_Professeur)) {
            t->LireArticle(n, d);
            if (d.PlaceDebut == c.Place) {
                trouve = true;
                break;
            }
        }
        if (c.Attendu.EstVide())
            EXPECT_FALSE(trouve && !d.DomaineDisponibilite.EstVide());
        else {
            ASSERT_TRUE(trouve);
            EXPECT_EQ(d.DomaineDisponibilite.Bits(), c.Attendu.Bits());
        }
    }
}

TEST_F(CustomFusionBasesTlx, CouncilRangesMoveOffDaysTheDestinationDoesNotWork) {
    const TDateTime lundi = EncodeDate(2025, 9, 1);
    const uint32_t hors = TCustomFusionBasesTlx::cPlaceSessionHorsGrille;
    // Session days of 8 places, one place a sequence in both grids.
    struct {
        const char* Cas;
        TGrilleEssai Grille;
        uint32_t Debut, Fin;
        bool Resultat;
        uint32_t DebutAttendu, FinAttendu;
    } plages[] = {
        {"same grid", cMemeGrille, 2, 5, true, 2, 5},
        {"start on a day not worked: the next worked day", cSansMercredi, 18, 26, true, 16, 18},
        {"end on a day not worked: the end of the day before",
         {2, 8, 1, 60, {0, 2, 3, 4}},
         0,
         10,
         true,
         0,
         7},
        {"end on a day not worked of rank 1: refused", {2, 8, 1, 60, {1, 2, 3, 4}}, 0, 5, false, hors, 5},
    };
    for (const auto& c : plages) {
        SCOPED_TRACE(c.Cas);
        GrilleDest(c.Grille);
        uint32_t debut = c.Debut, fin = c.Fin;
        EXPECT_EQ(Fusion->PlageCorrespondanteDansSessionConseil(8, 1, 8, 1, lundi, debut, fin), c.Resultat);
        EXPECT_EQ(debut, c.DebutAttendu);
        EXPECT_EQ(fin, c.FinAttendu);
    }

    struct {
        const char* Cas;
        const TGrilleEssai& Grille;
        TDateTime DebutSession;
        uint32_t Place, Attendu;
    } places[] = {
        {"same grid", cMemeGrille, lundi, 10, 10},
        {"after a day not worked", cSansMercredi, lundi, 26, 18},
        {"on a day not worked", cSansMercredi, lundi, 18, hors},
        {"session begun the week before the year", cMemeGrille, EncodeDate(2025, 8, 25), 42, 2},
        {"a day before the year", cMemeGrille, EncodeDate(2025, 8, 25), 10, hors},
    };
    for (const auto& c : places) {
        SCOPED_TRACE(c.Cas);
        GrilleDest(c.Grille);
        EXPECT_EQ(Fusion->PlaceCorrespondanteDansSessionConseil(8, 1, c.Place, c.DebutSession, 1, 8),
                  c.Attendu);
    }

    // Half-hour places in the destination: a session day of 16 places.
    GrilleDest(cDemiHeures);
    uint32_t debut = 3, fin = 4;
    EXPECT_TRUE(Fusion->PlageCorrespondanteDansSessionConseil(8, 1, 16, 2, lundi, debut, fin));
    EXPECT_EQ(std::tie(debut, fin), std::make_tuple(6u, 9u));
    EXPECT_EQ(Fusion->PlaceCorrespondanteDansSessionConseil(8, 1, 11, lundi, 2, 16), 22u);
}

TEST(ParametreTlxFusion, ARunStartsFromTheInitialValuesAndContextsKeepTheirOwnBits) {
    TypeParametreTlxFusion p;
    p.ContextesFusion = {cfAmenagements};
    p.NumeroRNE = u"0750001A";
    p.DomaineFusion = CDomaineVide;
    p.AvecAbsences = false;
    p.TableauSessionsConseils.Add({4});
    p.NbSequencesDebut = -1;
    p.ResultatsFusion.NbCoursCalendrierIncompatible = 3;
    p.OffsetIdentifiantCours = 100;
    p.MappingInfosCours.SetValue(5, {12, Pose, SemaineB});
    p.Initialiser();
    EXPECT_EQ(p.ContextesFusion.Data()[0], 0x01);
    EXPECT_EQ(p.NumeroCalendrierFusion, 0u);
    EXPECT_TRUE(p.NumeroRNE.empty());
    EXPECT_EQ(p.DomaineFusion.Bits(), CDomainePlein.Bits());
    EXPECT_TRUE(p.AvecAbsences);
    EXPECT_EQ(p.TableauSessionsConseils.Count(), 0);
    EXPECT_EQ(p.NbSequencesDebut, 0);
    EXPECT_EQ(p.ParametreLocal, nullptr);
    EXPECT_FALSE(p.ResultatsFusion.FusionRelationSallesEnErreur);
    EXPECT_EQ(p.ResultatsFusion.NbCoursCalendrierIncompatible, 0u);
    EXPECT_EQ(p.OffsetIdentifiantCours, 0u);
    EXPECT_EQ(p.MappingInfosCours.Count(), 0);

    // Course positions: a missing course reads as zero; positions are never looked up by value.
    p.MappingInfosCours.SetValue(9, {30, Impose, SemaineQ});
    const TypeInfosPositionCours lu = p.MappingInfosCours.GetValue(9);
    EXPECT_EQ(std::make_tuple(lu.Place, lu.Etat, lu.Semaine), std::make_tuple(30u, Impose, SemaineQ));
    const TypeInfosPositionCours absent = p.MappingInfosCours.GetValue(8);
    EXPECT_EQ(std::make_tuple(absent.Place, absent.Etat, absent.Semaine),
              std::make_tuple(0u, EnEchec, SemaineA));
    EXPECT_FALSE(p.MappingInfosCours.HasValue(lu));

    // The set's byte: bit n for context n; each check keeps bits 4 to 7.
    struct {
        TypeContextesFusion (*Transition)(TypeContextesFusion);
        uint8_t Avant, Apres;
    } cas[] = {
        {contextes_fusion::AvecDatesIncompatibles, 0x01, 0x02},
        {contextes_fusion::AvecDatesIncompatibles, 0xFD, 0xF2},
        {contextes_fusion::DansPeriode, 0x01, 0x08},
        {contextes_fusion::DansPeriode, 0xF7, 0xFA},
        {contextes_fusion::AvecPeriode, 0x09, 0x04},
        {contextes_fusion::AvecPeriode, 0x91, 0x94},
    };
    for (const auto& c : cas) {
        TypeContextesFusion avant;
        avant.Data()[0] = c.Avant;
        EXPECT_EQ(c.Transition(avant).Data()[0], c.Apres) << int(c.Avant);
    }
}

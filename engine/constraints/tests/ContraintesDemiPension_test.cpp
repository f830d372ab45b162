// Inter-class breaks and lunch services: the edge cases on a fixed grid, then each rule against
// its model on drawn grids.

#include "engine/constraints/ContraintesDemiPension.h"
#include "engine/constraints/ContraintesNonSimultaneite.h"
#include "engine/tests/ModeleContraintesEssai.h"
#include "engine/tests/ModelesFamillesEssai.h"

namespace {

using ListePlaces = std::vector<uint32_t>;

const TypeDiagnostics CDiagsLunch{DiagDemiPensionPasDeService, DiagDemiPensionMaximaDepasses};

TContrainte* NouvelleRecreation() {
    return new TContrainteRecreation({DiagRecreation}, DiagAucun, nullptr);
}
TContrainte* NouvelleDemiPension() {
    return new TContrainteDeDemiPension(DiagnosticsDemiJournees(), DiagDemiPensionPasDeService, nullptr);
}
TContrainte* NouvelleNonSimultaneite() {
    return new TContrainteNonSimultaneiteRessource({DiagOccupe, DiagOccupeVerrouilleDure}, DiagAucun,
                                                   nullptr);
}

// Five days of ten places; lunch over places 4-6 with one service per place, all active;
// lunch every day but Wednesday (day 2); breaks before places 2 and 7.
class DemiPension : public ModeleContraintesEssai {
protected:
    void SetUp() override {
        ModeleContraintesEssai::SetUp();
        TypeReglageModele r;
        r.DemiPension.FActivation = true;
        r.DemiPension.FDebutDemiPension = 4;
        r.DemiPension.FFinDemiPension = 7;
        for (uint32_t k = 0; k < 3; ++k) {
            TypeServiceDemiPension& s = r.DemiPension.FServices[k];
            s.FDebutService = 4 + k;
            s.FFinService = 5 + k;
            s.FEffectifService = 10;
            s.FServiceActif = true;
        }
        r.JoursDemiPension = {true, true, false, true, true, false, false};
        r.InterClasse.FActive = {true, true};
        r.InterClasse.FPlace = {2, 7};
        AppliquerReglage(r);
    }
};

TEST_F(DemiPension, ACourseRespectingTheBreaksMayNotCoverThePlaceBeforeABreakAndTheBreaksPlace) {
    struct Cas {
        const char* Nom;
        uint32_t Duree;
        std::array<bool, 2> Actives;
        bool AvecInterClasse;
        TypeGenreRessource Genre;
        ListePlaces Attendu;
    };
    const Cas cas[] = {
        {"one place: never", 1, {true, true}, true, Classe, {}},
        {"three places, both breaks", 3, {true, true}, true, Classe, {0, 1, 5, 6}},
        {"two places, the second break", 2, {false, true}, true, Classe, {6}},
        {"a class part", 2, {true, false}, true, PartieDivision, {1}},
        {"a course that ignores the breaks", 3, {true, true}, false, Classe, {}},
        {"a teacher", 3, {true, true}, true, Professeur, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Reglage.InterClasse.FActive = c.Actives;
        AppliquerReglage(Reglage);
        const uint32_t k = UneClasse();
        const uint32_t r = c.Genre == Classe ? k : c.Genre == PartieDivision ? Partie(k) : Prof();
        JeuAvec({{2, NouvelleRecreation()}});
        const uint32_t e = CoursAEvaluer(c.Duree, {{c.Genre, r}});
        ModifierCours(e, [&](TypeCours& x) { x.AvecInterClasse = c.AvecInterClasse; });
        const TypeInterditesModele interdites = Interdites(e);
        EXPECT_EQ(DuJour(interdites, 3), c.Attendu);
        for (uint32_t s : c.Attendu) EXPECT_TRUE(Grille->DiagnosticsParPlace(s)[0].Contains(DiagRecreation));
    }
}

TEST_F(DemiPension, AFatherIsCheckedChildByChildAtTheirOffsets) {
    // A father of four places whose two-place child sits at offset 2: the child straddles the
    // break before place 7 when the father starts at 4.
    const uint32_t k = UneClasse();
    const uint32_t pere = UnCours(CoursPere, 0, 0, 4);
    const uint32_t fils = UnCours(CoursFils, pere, 2, 2);
    for (uint32_t c : {pere, fils}) {
        Lien(c, Classe, k);
        ModifierCours(c, [](TypeCours& x) { x.AvecInterClasse = true; });
    }
    Reglage.InterClasse.FActive = {false, true};
    AppliquerReglage(Reglage);
    JeuAvec({{2, NouvelleRecreation()}});
    EXPECT_EQ(DuJour(Interdites(pere), 0), ListePlaces{4});
}

TEST_F(DemiPension, AResourceKeepsAFreeLunchServiceOnItsLunchDays) {
    // Cousins of the resource take services 0 and 1 on Monday (place 4-5) and Wednesday.
    struct Cas {
        const char* Nom;
        TypeGenreRessource Genre;
        int32_t Occurrences;
        ListePlaces Lundi;    // forbidden start places of a one-place course on Monday
        ListePlaces Mercredi; // Wednesday is no lunch day
    };
    const Cas cas[] = {
        // Places 4 and 5 are the cousins' own; only 6, the last service, must stay free.
        {"class", Classe, 1, {6}, {}},
        {"teacher", Professeur, 1, {6}, {}},
        {"teacher of two occurrences: not kept", Professeur, 2, {}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t r = c.Genre == Classe ? UneClasse() : Prof(c.Occurrences);
        CousinPose(4, 2, {c.Genre, r});
        CousinPose(2 * 10 + 4, 2, {c.Genre, r});
        JeuAvec({{3, NouvelleDemiPension()}});
        const uint32_t e = CoursAEvaluer(1, {{c.Genre, r}});
        const TypeInterditesModele interdites = Interdites(e, SemainesEssai({1}), CDiagsLunch);
        EXPECT_EQ(DuJour(interdites, 0), c.Lundi);
        EXPECT_EQ(DuJour(interdites, 2), c.Mercredi);
        if (!c.Lundi.empty()) {
            EXPECT_TRUE(Grille->DiagnosticsParPlace(6)[0].Contains(DiagDemiPensionPasDeService));
        }
    }
}

// The substitute side's filling: AParService classes in each service, every day and week.
class RemplissageEssai : public IRemplissageServicesSubstituts {
public:
    explicit RemplissageEssai(std::array<uint32_t, 4> AParService) : FParService(AParService) {
        G_RemplissageServicesSubstituts = this;
    }
    ~RemplissageEssai() override { G_RemplissageServicesSubstituts = nullptr; }
    TypeTableauRemplissage GetRemplissageServices(TBaseXiBrv*, const TypeDomaine&) override {
        TypeTableauRemplissage r{};
        for (uint32_t s = 0; s < 4; ++s)
            for (auto& semaine : r[s]) semaine.fill(FParService[s]);
        return r;
    }

private:
    std::array<uint32_t, 4> FParService;
};

TEST_F(DemiPension, AClassWithNoServiceLeftFreeLosesTheWholeLunchRangeOnItsLunchDays) {
    // Spreading on with services of one pupil each, each already taken (the substitute side's
    // filling): no service is left that is not full. Monday is a lunch day of the class,
    // Tuesday is not.
    Reglage.DemiPension.FActivationRepartition = true;
    for (TypeServiceDemiPension& s : Reglage.DemiPension.FServices) s.FEffectifService = 1;
    AppliquerReglage(Reglage);
    RemplissageEssai plein({1, 1, 1, 1});
    const uint32_t k = UneClasse();
    ContraintesClasse(k, [](TypeContraintesClasse& c) {
        c.JoursConcernesDemiPension = TypeJoursSemaine{TypeJourSemaine(0), TypeJourSemaine(3)};
    });
    JeuAvec({{3, NouvelleDemiPension()}}, true);
    const uint32_t e = CoursAEvaluer(2, {{Classe, k}});
    const TypeInterditesModele interdites = Interdites(e, SemainesEssai({1}), CDiagsLunch);
    // A two-place course overlaps places 4-6 from start places 3 to 6.
    EXPECT_EQ(DuJour(interdites, 0), (ListePlaces{3, 4, 5, 6}));
    EXPECT_TRUE(Grille->DiagnosticsParPlace(3)[0].Contains(DiagDemiPensionMaximaDepasses));
    EXPECT_FALSE(Grille->DiagnosticsParPlace(3)[0].Contains(DiagDemiPensionPasDeService));
    EXPECT_EQ(DuJour(interdites, 1), ListePlaces{});
}

TEST_F(DemiPension, OnlyClassesAndClassPartsAreDrawnToTheLeastFilledServices) {
    // Service 0 holds one class more than services 1 and 2, the least filled: a one-place
    // course at 4 (service 0's place) leaves both open, one at 5 does not.
    Reglage.DemiPension.FActivationRepartition = true;
    AppliquerReglage(Reglage);
    RemplissageEssai remplissage({1, 0, 0, 0});
    for (TypeGenreRessource genre : {Classe, PartieDivision, Professeur}) {
        SCOPED_TRACE(int(genre));
        const uint32_t k = UneClasse();
        const uint32_t r = genre == Classe ? k : genre == PartieDivision ? Partie(k) : Prof();
        JeuAvec({{3, NouvelleDemiPension()}}, true);
        const uint32_t e = CoursAEvaluer(1, {{genre, r}});
        Interdites(e, SemainesEssai({1}));
        EXPECT_EQ(Grille->GetValeur(1, 4), genre == Professeur ? 0 : 10);
        EXPECT_EQ(Grille->GetValeur(1, 5), 0);
    }
}

TEST_F(DemiPension, TheHalfDayLimitsFollowTheServicesLeftAndTheCoursesEncroachment) {
    // A cousin takes service 0 on Monday: the morning may end at 5 (service 1's start), the
    // afternoon start at 7. A two-place course at 5 takes service 1: the limits then come
    // from service 2 alone.
    const uint32_t k = UneClasse();
    CousinPose(4, 1, {Classe, k});
    JeuAvec({{3, NouvelleDemiPension()}});
    const uint32_t e = CoursAEvaluer(2, {{Classe, k}});
    Interdites(e, SemainesEssai({1}));
    const TypeInfoDJ& info = Jeu->ContexteCours()->InfosDJ()[IndiceInfoJour(0, 1)];
    EXPECT_EQ(Jeu->ContexteCours()->InfosDJAvant[IndiceInfoJour(0, 1)], (TypeLimitesDemiJournees{5, 7}));
    ASSERT_EQ(info.DJApres.size(), 9u);
    ASSERT_EQ(info.DJEmpietees.size(), 9u);
    EXPECT_EQ(info.DJApres[0], (TypeLimitesDemiJournees{5, 7}));
    EXPECT_EQ(info.DJApres[4], (TypeLimitesDemiJournees{6, 7}));
    EXPECT_EQ(info.DJApres[5], (TypeLimitesDemiJournees{7, 4})); // no service left: the range's own ends
    EXPECT_EQ(info.DJEmpietees[0].NbPlacesMatin, 2u);
    EXPECT_EQ(info.DJEmpietees[8].NbPlacesSoir, 2u);
    // Wednesday has no lunch: the range's ends, no encroachment worked out.
    const TypeInfoDJ& mercredi = Jeu->ContexteCours()->InfosDJ()[IndiceInfoJour(2, 1)];
    EXPECT_EQ(Jeu->ContexteCours()->InfosDJAvant[IndiceInfoJour(2, 1)], (TypeLimitesDemiJournees{7, 4}));
    EXPECT_TRUE(mercredi.DJEmpietees.empty());
}

// ---------------------------------------------------------------------------------------------
// Models

class DemiPensionModele : public ModeleContraintesEssai {};

TEST_F(DemiPensionModele, ACourseRespectingTheBreaksNeverCoversBothSidesOfAnActiveBreak) {
    int32_t interdites = 0;
    for (uint32_t graine = 1; graine <= 20; ++graine) {
        SCOPED_TRACE(graine);
        std::mt19937 alea(graine);
        const TypeReglageModele r = ReglerGrilleAleatoire(alea);
        SCOPED_TRACE(TexteReglage());
        const uint32_t k = UneClasse();
        JeuAvec({{2, NouvelleRecreation()}});
        const uint32_t duree = 1 + uint32_t(alea()) % 4;
        const uint32_t e = CoursAEvaluer(duree, {{Classe, k}});
        ModifierCours(e, [](TypeCours& x) { x.AvecInterClasse = true; });
        const TypeInterditesModele attendu =
            ModeleSurPlaces(duree, CSemainesModele,
                            [&](uint32_t s, uint32_t) { return CoupeInterClasseModele(r, s, duree); });
        const TypeInterditesModele obtenu = Interdites(e);
        EXPECT_TRUE(MemesInterdites(obtenu, attendu));
        interdites += int32_t(obtenu.size());
    }
    EXPECT_GT(interdites, 20);
}

TEST_F(DemiPensionModele, AResourceOverlappingTheLunchRangeKeepsSomeActiveServiceFree) {
    // With the non-simultaneity of the resource: forbidden where the course overlaps a cousin,
    // or where it overlaps the lunch range of one of the resource's lunch days and, with the
    // cousins of that day and week, leaves no active service free; unless the course overlaps
    // every service wherever it goes.
    int32_t parRepas = 0;
    for (uint32_t graine = 1; graine <= 40; ++graine) {
        SCOPED_TRACE(graine);
        std::mt19937 alea(graine);
        const TypeReglageModele r = ReglerGrilleAleatoire(alea);
        SCOPED_TRACE(TexteReglage());
        const bool classe = uint32_t(alea()) % 2;
        const uint32_t n = classe ? UneClasse() : Prof();
        uint32_t joursRessource = 0;
        for (uint32_t j = 0; j < r.Jours; ++j)
            if (uint32_t(alea()) % 4) joursRessource |= 1u << j;
        TypeJoursSemaine jours;
        for (uint32_t j = 0; j < 7; ++j)
            if (joursRessource & (1u << j)) jours.Include(TypeJourSemaine(j));
        const TRessourceModele ressource{classe ? Classe : Professeur, n};
        ContraintesRessource(ressource, [&](auto& c) { c.JoursConcernesDemiPension = jours; });
        const std::vector<TypeCousinModele> cousins =
            CousinsAleatoires(alea, {ressource}, 4 + uint32_t(alea()) % 6);
        JeuAvec({{3, NouvelleNonSimultaneite()}, {3, NouvelleDemiPension()}});
        const uint32_t duree = 1 + uint32_t(alea()) % 3;
        const uint32_t e = CoursAEvaluer(duree, {ressource});

        const TypeInterditesModele attendu =
            ModeleSurPlaces(duree, CSemainesModele, [&](uint32_t s, uint32_t w) {
                for (const TypeCousinModele& c : cousins)
                    if (c.Semaines.Contient(w) && s < c.Place + c.Duree && c.Place < s + duree) return true;
                return PrendDernierServiceModele(r, joursRessource, cousins, s, duree, w);
            });
        const TypeInterditesModele obtenu = Interdites(e);
        EXPECT_TRUE(MemesInterdites(obtenu, attendu));
        parRepas += int32_t(Interdites(e, CSemainesModele, CDiagsLunch).size());
    }
    EXPECT_GT(parRepas, 30);
}

} // namespace

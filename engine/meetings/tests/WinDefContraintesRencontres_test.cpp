// The meeting constraints on the day grid of minutes: the session's end and hour boundaries,
// unavailabilities, the non-simultaneity with the person's placed meetings (and which of them
// may be displaced), the gaps between meetings and the grouping penalties; then every constraint
// against a plain model of it on random small sessions.

#include "engine/meetings/WinDefContraintesRencontres.h"
#include "data/settings/ParametresBrv_Calculateur.h"
#include "engine/grid/ContexteContraintes.h"
#include "engine/grid/Diagnostics.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/tests/EcoleEssai.h"
#include "engine/tests/TraceCalculEssai.h"
#include "foundation/collections/Associations.h"

#include <algorithm>
#include <map>
#include <random>
#include <set>

namespace {

using TPlages = std::vector<std::pair<uint32_t, uint32_t>>;

// Ascending places as ranges.
TPlages PlagesDe(const std::vector<uint32_t>& APlaces) {
    TPlages plages;
    for (uint32_t p : APlaces)
        if (!plages.empty() && plages.back().second + 1 == p)
            plages.back().second = p;
        else
            plages.emplace_back(p, p);
    return plages;
}

std::vector<uint32_t> PlacesDe(const TPlages& APlages) {
    std::vector<uint32_t> places;
    for (auto [de, a] : APlages)
        for (uint32_t p = de; p <= a; ++p) places.push_back(p);
    return places;
}

class ContraintesRencontres : public EcoleEssai {
protected:
    void SetUp() override {
        EcoleEssai::SetUp();
        FJeu = CreerJeuDeContraintesRencontres(B);
        FGrille = std::make_unique<TValeursPlaces>(InfoGrilleRencontres());
        FProf = Prof();
    }
    void TearDown() override {
        FJeu.reset();
        EcoleEssai::TearDown();
    }
    void Evaluer(uint32_t ARencontre, TypeModeEvaluationRencontre AMode = meEvaluerRencontreMeilleurePlace) {
        B->XiRencontre()->GestionCourant()->Acceder(ARencontre);
        FJeu->AppliquerContraintesRencontreCourante(AMode, nullptr, {}, *FGrille);
    }
    // The impossible start places of ADe..AA in week 1.
    TPlages Impossibles(uint32_t ADe, uint32_t AA) const {
        std::vector<uint32_t> places;
        for (uint32_t p = ADe; p <= AA; ++p)
            if (!FGrille->Possible(1, p)) places.push_back(p);
        return PlagesDe(places);
    }
    // The grouping penalties out of the set, so that values show the other increments alone.
    void SansQualite() {
        std::unique_ptr<TContrainte> qualite(FJeu->GetContrainte<TContrainteQualiteRessourceRencontre>());
        FJeu->SupprimerContrainte(qualite.get());
    }

    std::unique_ptr<TJeuDeContraintesRencontres> FJeu;
    std::unique_ptr<TValeursPlaces> FGrille;
    uint32_t FProf = 0;
};

TEST_F(ContraintesRencontres, TheSetHoldsTheSevenConstraintsByLevel) {
    auto classes = [&](int32_t ANiveau) {
        std::vector<String> noms;
        for (const auto& c : FJeu->ContraintesDeNiveau(ANiveau)) noms.push_back(c->ClassName());
        return noms;
    };
    EXPECT_TRUE(classes(0).empty());
    EXPECT_EQ(classes(1), (std::vector<String>{u"TContrainteHorsGrille", u"TContrainteChevauchementHeures",
                                               u"TContrainteIndisponibilitesSessionRencontre"}));
    EXPECT_EQ(classes(2), std::vector<String>{u"TContrainteIndisponibilitesRessourceRencontre"});
    EXPECT_EQ(classes(3), (std::vector<String>{u"TContrainteNonSimultaneiteRessourceRencontre",
                                               u"TContrainteSuccessionRencontre",
                                               u"TContrainteQualiteRessourceRencontre"}));
    EXPECT_TRUE(classes(4).empty());
    EXPECT_EQ(FJeu->ContexteRencontres()->InfoBase.PlacesParSemaine, 1440u);
}

TEST_F(ContraintesRencontres, SessionEndAndHourBoundaries) {
    struct TCas {
        uint32_t Debut, Duree, D;
        TPlages Interdites; // within the session
    };
    const TCas cas[] = {
        {600, 120, 1, {}},                       // length 1: the ranges are empty
        {600, 120, 10, {{651, 659}, {711, 719}}}, // a session starting on the hour: first boundary 660
        {610, 50, 20, {{641, 659}}},            // the session ends on a boundary
        {615, 100, 5, {{656, 659}, {711, 714}}}, // a boundary after the end is not one
        {1380, 60, 15, {{1426, 1439}}},          // the last hour of the day
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.Debut << "+" << c.Duree << " D=" << c.D);
        const uint32_t session = UneSession(c.Debut, c.Duree);
        Evaluer(UneRencontre(session, FProf, c.D));
        EXPECT_EQ(Impossibles(c.Debut, c.Debut + c.Duree - 1), c.Interdites);
        EXPECT_EQ(FGrille->CoursEvalue.PlaceUnique, 1440u);
    }
}

TEST_F(ContraintesRencontres, AnUnavailableMinuteForbidsTheStartsThatCoverIt) {
    const uint32_t session = UneSession(0, 720);
    const uint32_t responsable = UnResponsable(), autre = UnResponsable();
    IndispoRencontre(session, GR_Session, session, 5, 5);
    IndispoRencontre(session, GR_Professeur, FProf, 130, 130);
    IndispoRencontre(session, GR_Responsable, responsable, 230, 231);
    IndispoRencontre(session, GR_Responsable, autre, 330, 330);     // not at this meeting
    IndispoRencontre(session, GR_Professeur, FProf, 800, 800);      // outside the session
    IndispoRencontre(session + 1, GR_Professeur, FProf, 430, 430); // another session
    Evaluer(UneRencontre(session, FProf, 10, APoser, PlaceRencontreNonPlacee, {responsable}));
    // 711..719 would run past the session; 51..59 and so on straddle an hour.
    std::vector<uint32_t> attendues = PlacesDe({{0, 5}, {121, 130}, {221, 231}});
    for (uint32_t b = 60; b <= 720; b += 60)
        for (uint32_t p = b - 9; p < b; ++p) attendues.push_back(p);
    std::sort(attendues.begin(), attendues.end());
    attendues.erase(std::unique(attendues.begin(), attendues.end()), attendues.end());
    for (uint32_t p = 1431; p <= 1439; ++p) attendues.push_back(p); // past the day
    EXPECT_EQ(Impossibles(0, 1439), PlagesDe(attendues));
}

TEST_F(ContraintesRencontres, GapsAroundACousinFollowThePersonsKind) {
    struct TCas {
        uint32_t EcartProfesseurs, EcartResponsables;
        TPlages Interdites; // within 640..700
    };
    // The cousin at 670 for 10 minutes; places 661..679 overlap it; 651..659 straddle 660.
    const TCas cas[] = {
        {0, 0, {{651, 659}, {661, 679}}},
        {5, 0, {{651, 679}, {680, 684}}},
        {0, 3, {{651, 682}}}, // the guardian's gap alone reaches 660
        {0, 30, {{640, 679}, {680, 700}}},            // clipped to the session start
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.EcartProfesseurs << "/" << c.EcartResponsables);
        const uint32_t session = UneSession(645, 120, c.EcartProfesseurs, c.EcartResponsables);
        const uint32_t responsable = UnResponsable();
        UneRencontre(session, FProf, 10, Pose, 670, {responsable});
        Evaluer(UneRencontre(session, FProf, 10, APoser, PlaceRencontreNonPlacee, {responsable}));
        std::vector<uint32_t> attendues;
        for (uint32_t p : PlacesDe(c.Interdites))
            if (p >= 645 && p <= 700) attendues.push_back(p);
        attendues.erase(std::unique(attendues.begin(), attendues.end()), attendues.end());
        EXPECT_EQ(Impossibles(645, 700), PlagesDe(attendues));
    }
}

TEST_F(ContraintesRencontres, PlacedCousinsAreDisplaceableOnlyInFailureMode) {
    SansQualite();
    const uint32_t session = UneSession(600, 180);
    const uint32_t impose = UneRencontre(session, FProf, 10, Impose, 620);
    const uint32_t pose = UneRencontre(session, FProf, 10, Pose, 700);
    ModifierRencontre(pose, [](TypeRencontre& r) { r.NonUrgence = 7; });
    const uint32_t m = UneRencontre(session, FProf, 10);
    UneRencontre(session, FProf, 10, APoser, 740); // not placed: no cousin
    UneRencontre(session, FProf, 10, EnEchec, 760);

    Evaluer(m);
    EXPECT_EQ(Impossibles(600, 779), (TPlages{{611, 629}, {651, 659}, {691, 709}, {711, 719}, {771, 779}}));
    Evaluer(m, meEvaluerRencontreSolutionEchec);
    EXPECT_EQ(Impossibles(600, 779), (TPlages{{611, 629}, {651, 659}, {711, 719}, {771, 779}}));
    for (uint32_t p = 691; p <= 709; ++p) EXPECT_EQ(FGrille->GetValeur(1, p), 7) << p;
    EXPECT_EQ(FGrille->GetValeur(1, 690), 0);
    (void)impose;
}

TEST_F(ContraintesRencontres, WhichPlacedCousinMayBeDisplaced) {
    SansQualite();
    struct TCas {
        const char* Nom;
        int32_t NonUrgenceM, NonUrgenceC;
        uint32_t DureeM, DureeC;
        TypeVoeuRencontre VoeuProfC;
        int Chaine; // 0 none, 1 evicted by another, 2 evicted by M through another, 3 a loop
        bool Deplacable;
    };
    const TCas cas[] = {
        {"equal lengths", 9, 5, 10, 10, Souhaite, 0, true},
        {"shorter and more urgent", 4, 5, 5, 10, Souhaite, 0, true},
        {"shorter and less urgent", 9, 5, 5, 10, Souhaite, 0, false},
        {"cousin of better priority", 0, 5, 10, 10, Indispensable, 0, false},
        {"cousin of worse priority", 0, 5, 10, 10, Facultatif, 0, true},
        {"chain ending elsewhere", 0, 5, 10, 10, Souhaite, 1, true},
        {"chain reaching the meeting", 0, 5, 10, 10, Souhaite, 2, false},
        {"looping chain", 0, 5, 10, 10, Souhaite, 3, false},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        FJeu->DeposePar().Vider();
        const uint32_t session = UneSession(600, 120);
        const uint32_t cousin = UneRencontre(session, FProf, c.DureeC, Pose, 640);
        ModifierRencontre(cousin, [&](TypeRencontre& r) {
            r.NonUrgence = c.NonUrgenceC;
            r.VoeuProfesseur = c.VoeuProfC;
        });
        const uint32_t m = UneRencontre(session, FProf, c.DureeM);
        ModifierRencontre(m, [&](TypeRencontre& r) { r.NonUrgence = c.NonUrgenceM; });
        const uint32_t x = UneRencontre(session, FProf, 5), y = UneRencontre(session, FProf, 5);
        if (c.Chaine >= 1) FJeu->DeposePar().SetValeur(cousin, x);
        if (c.Chaine == 2) FJeu->DeposePar().SetValeur(x, m);
        if (c.Chaine == 3) FJeu->DeposePar().SetValeur(x, y), FJeu->DeposePar().SetValeur(y, x);
        Evaluer(m, meEvaluerRencontreSolutionEchec);
        EXPECT_EQ(FGrille->Possible(1, 640), c.Deplacable);
        EXPECT_EQ(FGrille->GetValeur(1, 640), c.Deplacable ? c.NonUrgenceC : 0);
    }
}

TEST_F(ContraintesRencontres, GroupingPenaltiesOutsideAndInsideTheBlock) {
    struct TCas {
        const char* Nom;
        bool RegroupementProfs;
        std::vector<uint32_t> Cousins; // places of 10-minute cousins
        std::vector<std::pair<uint32_t, int32_t>> Valeurs;
    };
    const TCas cas[] = {
        {"no cousin", true, {}, {{600, 0}, {640, 0}, {700, 0}}},
        {"two cousins",
         false,
         {630, 660},
         {{600, -150}, {620, -50}, {621, 0}, {640, -10}, {645, -15}, {650, -10}, {670, -50}, {719, -295}}},
        {"grouping wanted", true, {630, 660}, {{620, -300}, {670, -300}}},
        {"adjacent on both sides", false, {630, 650}, {{640, 0}}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TypeRegroupementRencontre regroupement;
        if (c.RegroupementProfs) regroupement.Include(rrProfs);
        B->ParametresCalculateur()->SetRegroupementRencontres(regroupement);
        const uint32_t session = UneSession(600, 120);
        for (uint32_t place : c.Cousins) UneRencontre(session, FProf, 10, Impose, place);
        Evaluer(UneRencontre(session, FProf, 10));
        for (auto [place, valeur] : c.Valeurs) EXPECT_EQ(FGrille->GetValeur(1, place), valeur) << place;
    }
}

TEST_F(ContraintesRencontres, DiagnosticsNameTheCauseAndTheOneItConcerns) {
    const uint32_t session = UneSession(600, 120);
    const uint32_t responsable = UnResponsable();
    IndispoRencontre(session, GR_Session, session, 610, 610);
    IndispoRencontre(session, GR_Professeur, FProf, 630, 630);
    IndispoRencontre(session, GR_Responsable, responsable, 690, 690);
    UneRencontre(session, FProf, 10, Impose, 700);
    UneRencontre(session, FProf, 10, Pose, 640);
    const uint32_t m = UneRencontre(session, FProf, 10, APoser, PlaceRencontreNonPlacee, {responsable});
    TDiagnostics diagnostics(B, 1440, TTableauDomaine::DomainePlein());
    TypeDomaine semaine;
    semaine.AjouterSemaine(1);
    B->XiRencontre()->GestionCourant()->Acceder(m);
    FJeu->AppliquerContraintesRencontreCourante(meEvaluerRencontreMeilleurePlace, &diagnostics, {}, *FGrille);
    EXPECT_TRUE(diagnostics.GetDiagnostics(semaine, 605, TDiagnostics::IndiceCours).Contains(DiagIndisponibiliteCours));
    EXPECT_TRUE(diagnostics.GetDiagnostics(semaine, 655, TDiagnostics::IndiceCours).Contains(DiagHorsGrille));
    struct TCas {
        TypeGenreRessource Genre;
        uint32_t Numero, Place;
        TypeDiagnostic Diagnostic;
    };
    const TCas cas[] = {{Professeur, FProf, 625, DiagIndisponibiliteDureRessource},
                        {Professeur, FProf, 635, DiagOccupe},
                        {Professeur, FProf, 695, DiagOccupeVerrouilleDure},
                        {Groupe, responsable, 685, DiagIndisponibiliteDureRessource}};
    for (const TCas& c : cas)
        EXPECT_TRUE(diagnostics.DiagnosticsRessourceNumeroDuGenre(c.Genre, c.Numero, semaine, c.Place)
                        .Contains(c.Diagnostic))
            << c.Place;

    // A constraint whose diagnostics are all switched off is not applied.
    FJeu->AppliquerContraintesRencontreCourante(meEvaluerRencontreMeilleurePlace, nullptr,
                                                TypeDiagnostics{DiagIndisponibiliteDureRessource}, *FGrille);
    EXPECT_TRUE(FGrille->Possible(1, 625));
    EXPECT_FALSE(FGrille->Possible(1, 605));
}

TEST_F(ContraintesRencontres, TraceNamesTheMeetingItsGuardiansAndCousins) {
    const uint32_t session = UneSession(600, 60);
    const uint32_t responsable = UnResponsable();
    const uint32_t cousin = UneRencontre(session, FProf, 10, Pose, 600, {responsable});
    const uint32_t m = UneRencontre(session, FProf, 10, APoser, PlaceRencontreNonPlacee, {responsable});
    TTraceCalculEssai trace({tcEvaluationContraintes});
    Evaluer(m);
    const std::vector<std::string>& lignes = TTraceCalculEssai::Lignes();
    auto contient = [&](const std::string& ATexte) {
        return std::any_of(lignes.begin(), lignes.end(),
                           [&](const std::string& l) { return l.find(ATexte) != std::string::npos; });
    };
    EXPECT_TRUE(contient("APPLICATION CONTRAINTES rencontre " + std::to_string(m)));
    EXPECT_TRUE(contient("   Contraintes d'initialisation et de cours"));
    EXPECT_TRUE(contient("   Contraintes pour responsable F"));
    EXPECT_TRUE(contient("TContrainteNonSimultaneiteRessourceRencontre (cousin " + std::to_string(cousin) + ")"));
    EXPECT_TRUE(contient("FIN APPLICATION CONTRAINTES rencontre " + std::to_string(m)));
}

TEST_F(ContraintesRencontres, CurrentArticlesAreRestoredAndCousinsEmptied) {
    const uint32_t session = UneSession(600, 60), autre = UneSession(700, 60);
    const uint32_t responsable = UnResponsable(), prof2 = Prof();
    const uint32_t m = UneRencontre(session, FProf, 10, APoser, PlaceRencontreNonPlacee, {responsable});
    UneRencontre(session, FProf, 10, Pose, 630, {responsable});
    B->XiSessionRencontre()->GestionCourant()->Acceder(autre);
    B->XiProfesseur()->GestionCourant()->Acceder(prof2);
    Evaluer(m);
    EXPECT_EQ(B->XiSessionRencontre()->GestionCourant()->NumeroArticleCourant(), autre);
    EXPECT_EQ(B->XiProfesseur()->GestionCourant()->NumeroArticleCourant(), prof2);
    EXPECT_EQ(B->XiRencontre()->GestionCourant()->NumeroArticleCourant(), m);
    EXPECT_EQ(FJeu->ListeCousins().Count(), 0);
    EXPECT_EQ(FJeu->NumeroSession(), session);
}

// ---------------------------------------------------------------------------------------------
// The plain model

struct TModeleRencontre {
    uint32_t Numero, Place, Duree;
    int32_t NonUrgence;
    TypeEtatCours Etat;
    int32_t Priorite;
};

struct TModele {
    int64_t S0, S1, D;
    std::array<bool, 1440> Impossible{};
    std::array<int64_t, 1440> Valeur{};

    void Interdire(int64_t ADe, int64_t AA) {
        for (int64_t p = std::max<int64_t>(ADe, 0); p <= std::min<int64_t>(AA, 1439); ++p) Impossible[size_t(p)] = true;
    }
    // The starts p whose minutes p..p+D-1 meet ADe..AA, within the day.
    void InterdireCouvrant(int64_t ADe, int64_t AA) { Interdire(ADe - D + 1, std::min(AA, 1440 - D)); }
    void Indisponibilites(const std::set<uint32_t>& AMinutes) {
        for (uint32_t m : AMinutes)
            if (m >= S0 && m < S1) InterdireCouvrant(m, m);
    }
};

class ModeleRencontres : public ContraintesRencontres {};

TEST_F(ModeleRencontres, RandomSessionsAgreeWithAPlainModel) {
    std::mt19937 alea(61);
    auto tirage = [&](int64_t ADe, int64_t AA) { return int64_t(std::uniform_int_distribution<int64_t>(ADe, AA)(alea)); };
    for (int essai = 0; essai < 150; ++essai) {
        SCOPED_TRACE(testing::Message() << "trial " << essai);
        FJeu->DeposePar().Vider();
        const int64_t s0 = tirage(0, 1300), s1 = std::min<int64_t>(s0 + tirage(20, 300), 1440);
        const uint32_t gp = uint32_t(tirage(0, 2) * 5), gr = uint32_t(tirage(0, 2) * 4);
        const uint32_t session = UneSession(uint32_t(s0), uint32_t(s1 - s0), gp, gr);
        TypeRegroupementRencontre regroupement;
        if (tirage(0, 1)) regroupement.Include(rrProfs);
        if (tirage(0, 1)) regroupement.Include(rrResponsables);
        B->ParametresCalculateur()->SetRegroupementRencontres(regroupement);

        const uint32_t profs[] = {FProf, Prof()};
        std::vector<uint32_t> responsables;
        for (int i = 0; i < 3; ++i) responsables.push_back(UnResponsable());
        const TypeVoeuRencontre voeux[] = {Facultatif, Souhaite, Indispensable};
        const TypeEtatCours etats[] = {Pose, Pose, Impose, APoser, EnEchec};
        std::map<uint32_t, TModeleRencontre> rencontres;
        std::map<uint32_t, std::vector<uint32_t>> rencontresDe; // by person: teacher n, guardian 1000 + n
        auto creer = [&](uint32_t ASession, bool AEvaluee) {
            const uint32_t prof = profs[tirage(0, 1)];
            const uint32_t duree = uint32_t(tirage(1, 4) * 5 - (tirage(0, 3) == 0 ? 4 : 0));
            TypeEtatCours etat = AEvaluee ? APoser : etats[tirage(0, 4)];
            uint32_t place = PlaceRencontreNonPlacee;
            if ((etat == Pose || etat == Impose) && s1 - s0 >= duree) place = uint32_t(tirage(s0, s1 - duree));
            else if (etat == Pose || etat == Impose) etat = APoser;
            const uint32_t n = UneRencontre(ASession, prof, duree, etat, place);
            const int32_t nonUrgence = int32_t(tirage(-3, 3));
            const TypeVoeuRencontre vp = voeux[tirage(0, 2)], ve = voeux[tirage(0, 2)];
            ModifierRencontre(n, [&](TypeRencontre& r) {
                r.NonUrgence = nonUrgence;
                r.VoeuProfesseur = vp;
                r.VoeuEleve = ve;
            });
            std::vector<uint32_t> personnes{prof};
            for (uint32_t g : responsables)
                if (tirage(0, 2) == 0) {
                    LierResponsable(n, g);
                    personnes.push_back(1000 + g);
                }
            if (ASession == session)
                for (uint32_t p : personnes) rencontresDe[p].push_back(n);
            rencontres[n] = {n, place, duree, nonUrgence, etat, PrioriteRencontre(vp, ve)};
            return std::pair{n, personnes};
        };
        const int nombre = int(tirage(0, 10));
        for (int i = 0; i < nombre; ++i) creer(session, false);
        creer(session + 1000, false); // another session's meeting is never a cousin
        const auto [m, personnesM] = creer(session, true);
        const TModeleRencontre& em = rencontres[m];

        // Unavailable minutes: the session's, each person's.
        std::map<std::pair<TypeGenreRencontre, uint32_t>, std::set<uint32_t>> indispos;
        auto indispo = [&](TypeGenreRencontre AGenre, uint32_t AElement) {
            if (tirage(0, 1)) return;
            const uint32_t de = uint32_t(tirage(std::max<int64_t>(s0 - 10, 0), s1 - 1));
            const uint32_t a = uint32_t(std::min<int64_t>(de + tirage(0, 12), 1439));
            IndispoRencontre(session, AGenre, AElement, de, a);
            for (uint32_t x = de; x <= a; ++x) indispos[{AGenre, AElement}].insert(x);
        };
        indispo(GR_Session, session);
        for (uint32_t p : profs) indispo(GR_Professeur, p);
        for (uint32_t g : responsables) indispo(GR_Responsable, g);
        // Evictions among the meetings, loops included.
        for (auto& [n, r] : rencontres)
            if (tirage(0, 3) == 0) FJeu->DeposePar().SetValeur(n, uint32_t(tirage(1, int64_t(rencontres.rbegin()->first))));

        for (const TypeModeEvaluationRencontre mode : {meEvaluerRencontreMeilleurePlace, meEvaluerRencontreSolutionEchec}) {
            SCOPED_TRACE(testing::Message() << "mode " << int(mode));
            Evaluer(m, mode);

            TModele modele{s0, s1, em.Duree};
            const int64_t d = em.Duree;
            if (d >= 2) {
                modele.Interdire(1440 - d + 1, 1439);
                modele.Interdire(s1 - d + 1, s1 - 1);
                for (int64_t b = (s0 / 60 + 1) * 60; b <= s1; b += 60) modele.Interdire(b - d + 1, b - 1);
            }
            modele.Indisponibilites(indispos[{GR_Session, session}]);
            auto deplacable = [&, m = m](const TModeleRencontre& c) {
                if (c.Etat != Pose || !(em.NonUrgence < c.NonUrgence || em.Duree >= c.Duree) ||
                    c.Priorite < em.Priorite)
                    return false;
                std::set<uint32_t> passes{c.Numero};
                for (uint32_t x = c.Numero;;) {
                    const uint32_t y = FJeu->DeposePar().GetValeur(x);
                    if (y == 0) return true;
                    if (y == m || !passes.insert(y).second) return false;
                    x = y;
                }
            };
            for (uint32_t personne : personnesM) {
                const bool prof = personne < 1000;
                modele.Indisponibilites(indispos[{prof ? GR_Professeur : GR_Responsable, prof ? personne : personne - 1000}]);
                std::vector<TModeleRencontre> cousins;
                for (uint32_t n : rencontresDe[personne])
                    if (n != m && (rencontres[n].Etat == Pose || rencontres[n].Etat == Impose))
                        cousins.push_back(rencontres[n]);
                const int64_t g = prof ? gp : gr;
                for (const TModeleRencontre& c : cousins) {
                    const int64_t fin = int64_t(c.Place) + c.Duree;
                    if (mode == meEvaluerRencontreSolutionEchec && deplacable(c)) {
                        for (int64_t p = std::max<int64_t>(c.Place - d + 1, 0); p <= std::min(fin - 1, 1440 - d); ++p)
                            modele.Valeur[size_t(p)] += c.NonUrgence;
                    } else {
                        modele.InterdireCouvrant(c.Place, fin - 1);
                    }
                    if (g != 0) {
                        if (s0 < c.Place) {
                            const int64_t de = std::max<int64_t>(s0, c.Place - g);
                            for (int64_t p = std::max<int64_t>(de - d + 1, 0); p <= std::min<int64_t>(c.Place - 1, 1440 - d); ++p)
                                if (p < std::max<int64_t>(s0, c.Place - d + 1) || p > fin - 1) modele.Interdire(p, p);
                        }
                        if (fin < s1) modele.Interdire(fin, std::min(fin + g - 1, s1 - 1));
                    }
                }
                if (cousins.empty()) continue;
                int64_t debut = 1440, liberation = 0;
                for (const TModeleRencontre& c : cousins) {
                    debut = std::min<int64_t>(debut, c.Place);
                    liberation = std::max<int64_t>(liberation, int64_t(c.Place) + c.Duree);
                }
                const int64_t w = prof ? (regroupement.Contains(rrProfs) ? -30 : -5)
                                       : (regroupement.Contains(rrResponsables) ? -35 : -5);
                for (int64_t p = s0; p <= debut - d; ++p) modele.Valeur[size_t(p)] += w * (debut - p);
                for (int64_t p = liberation; p <= s1 - 1; ++p) modele.Valeur[size_t(p)] += w * (d + p - liberation);
                for (int64_t p = debut + 1; p <= liberation - 2; ++p) {
                    bool libre = true;
                    int64_t precedente = -1, suivante = 1 << 20;
                    for (const TModeleRencontre& c : cousins) {
                        const int64_t fin = int64_t(c.Place) + c.Duree;
                        if (p >= std::max<int64_t>(c.Place - d + 1, 0) && p <= fin - 1) libre = false;
                        if (fin <= p) precedente = std::max(precedente, fin);
                        if (c.Place >= p + d) suivante = std::min<int64_t>(suivante, c.Place);
                    }
                    if (!libre) continue;
                    const int64_t avant = p - precedente + 1, apres = suivante - p - d + 1;
                    modele.Valeur[size_t(p)] += -(std::max(avant, apres) + 2 * std::min(avant, apres) - 3);
                }
            }
            int ecarts = 0;
            for (uint32_t p = 0; p < 1440 && ecarts < 5; ++p) {
                const bool possible = FGrille->Possible(1, p);
                if (possible != !modele.Impossible[p]) {
                    ADD_FAILURE() << "place " << p << " possible " << possible;
                    ++ecarts;
                } else if (possible && FGrille->GetValeur(1, p) != modele.Valeur[p]) {
                    ADD_FAILURE() << "place " << p << " value " << FGrille->GetValeur(1, p) << " model "
                                  << modele.Valeur[p];
                    ++ecarts;
                }
            }
            if (ecarts) return;
        }
    }
}

} // namespace

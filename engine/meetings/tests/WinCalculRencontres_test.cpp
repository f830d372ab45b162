// The meetings calculator: evaluation (best place, non-urgency), placing and eviction through
// the meeting service, the calculation of a session with its failure search and final
// optimisation, the interface the meeting services use; then whole calculations on random
// sessions checked by brute force.

#include "engine/meetings/WinCalculRencontres.h"
#include "data/settings/ParametresBrv_Calculateur.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/meetings/ImplTlx_CalculateurRencontres.h"
#include "engine/tests/RencontresEssai.h"
#include "engine/tests/TraceCalculEssai.h"
#include "foundation/collections/Associations.h"
#include "foundation/objects/DictionnaireExtensions.h"

#include <algorithm>
#include <map>
#include <random>
#include <set>

namespace {

class CalculRencontres : public RencontresEssai {
protected:
    void SetUp() override {
        RencontresEssai::SetUp();
        FProf = Prof();
    }
    void Voeux(uint32_t ARencontre, TypeVoeuRencontre AProf, TypeVoeuRencontre AEleve) {
        ModifierRencontre(ARencontre, [&](TypeRencontre& r) {
            r.VoeuProfesseur = AProf;
            r.VoeuEleve = AEleve;
        });
    }
    uint32_t FProf = 0;
};

TEST_F(CalculRencontres, BestPlaceAndNonUrgence) {
    struct TCas {
        const char* Nom;
        uint32_t Debut, Duree, D, Responsables;
        TypeVoeuRencontre VoeuProf, VoeuEleve;
        uint32_t MeilleurePlace;
        int32_t NonUrgence;
    };
    // With D = 60 in a two-hour session only 600 and 660 neither straddle nor overrun.
    const TCas cas[] = {
        {"two equal places: the earlier wins", 600, 120, 60, 0, Souhaite, Souhaite, 600, 0 + 4 + 0},
        {"a single place", 600, 60, 60, 1, Souhaite, Souhaite, 600, 10 * (1 - 600) + 1},
        {"a single place, both indispensable", 600, 60, 60, 2, Indispensable, Indispensable, 600,
         10 * (2 - 600) + 1 - 5000000},
        {"a session shorter than the meeting", 600, 30, 60, 1, Souhaite, Facultatif, 1440, 10 * (1 - 600) + 1000000},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t session = UneSession(c.Debut, c.Duree);
        const uint32_t m = UneRencontre(session, FProf, c.D);
        for (uint32_t i = 0; i < c.Responsables; ++i) LierResponsable(m, UnResponsable());
        Voeux(m, c.VoeuProf, c.VoeuEleve);
        EXPECT_EQ(Evaluer(m), c.MeilleurePlace != 1440);
        EXPECT_EQ(Lire(m).MeilleurePlace, c.MeilleurePlace);
        EXPECT_EQ(Lire(m).NonUrgence, c.NonUrgence);
    }
}

TEST_F(CalculRencontres, EvaluationWritesOnlyWhatChangedAndAnswersByState) {
    const uint32_t session = UneSession(600, 60);
    const uint32_t m = UneRencontre(session, FProf, 30);
    Evaluer(m);
    const uint32_t ecritures = FService->Ecritures;
    EXPECT_EQ(ecritures, 2u);
    Evaluer(m);
    EXPECT_EQ(FService->Ecritures, ecritures); // nothing changed, nothing written
    struct TCas {
        TypeEtatCours Etat;
        uint32_t Place;
        bool Reponse;
    };
    const TCas cas[] = {{APoser, 1440, true}, {EnEchec, 1440, true}, {Pose, 600, false}, {Pose, 630, true},
                        {Impose, 630, false}};
    for (const TCas& c : cas) {
        ModifierRencontre(m, [&](TypeRencontre& r) { r.Etat = c.Etat, r.Place = c.Place; });
        EXPECT_EQ(Evaluer(m), c.Reponse) << int(c.Etat) << " " << c.Place;
    }
}

TEST_F(CalculRencontres, PlacingRulesAndWhatIsWritten) {
    const uint32_t session = UneSession(600, 120);
    const uint32_t impose = UneRencontre(session, FProf, 10, Impose, 620);
    const uint32_t m = UneRencontre(session, FProf, 10);
    Courante(m);
    // Outside the session, or overrunning it: refused, nothing written.
    EXPECT_FALSE(FCalculateur->PoserRencontreCourante(Pose, 590, false, nullptr));
    EXPECT_FALSE(FCalculateur->PoserRencontreCourante(Pose, 715, false, nullptr));
    // Its own state and place: done, nothing written.
    EXPECT_TRUE(FCalculateur->PoserRencontreCourante(APoser, 1440, false, nullptr));
    // Over the imposed cousin outside manual mode: refused, nothing written.
    EXPECT_FALSE(FCalculateur->PoserRencontreCourante(Pose, 625, false, nullptr));
    EXPECT_EQ(FService->Ecritures, 0u);
    EXPECT_EQ(Lire(impose).Etat, Impose);
    // In manual mode the imposed cousin is taken out of its place.
    EXPECT_TRUE(FCalculateur->PoserRencontreCourante(Pose, 625, true, nullptr));
    EXPECT_EQ(Lire(m).Etat, Pose);
    EXPECT_EQ(Lire(m).Place, 625u);
    EXPECT_EQ(Lire(impose).Etat, APoser);
    EXPECT_EQ(Lire(impose).Place, 1440u);
    EXPECT_EQ(B->XiRencontre()->GestionCourant()->NumeroArticleCourant(), m);

    // An imposed meeting is taken out only in manual mode; moving it is allowed there too.
    ModifierRencontre(m, [](TypeRencontre& r) { r.Etat = Impose; });
    EXPECT_FALSE(FCalculateur->PoserRencontreCourante(APoser, 1440, false, nullptr));
    EXPECT_FALSE(FCalculateur->PoserRencontreCourante(Pose, 650, false, nullptr));
    EXPECT_TRUE(FCalculateur->PoserRencontreCourante(Impose, 650, true, nullptr));
    EXPECT_EQ(Lire(m).Place, 650u);
    EXPECT_TRUE(FCalculateur->PoserRencontreCourante(Pose, 650, false, nullptr)); // same place, new state
    EXPECT_EQ(Lire(m).Etat, Pose);

    EXPECT_FALSE(FCalculateur->PoserRencontreNumero(9999, Pose, 650, false, nullptr));
    EXPECT_TRUE(FCalculateur->PoserRencontreNumero(impose, EnEchec, 1440, false, nullptr));
    EXPECT_EQ(B->XiRencontre()->GestionCourant()->NumeroArticleCourant(), m);
}

class TAbonneEssai : public TObjetInterfacable, public virtual IAbonnePoseCours {
public:
    TAbonneEssai() : TObjetInterfacable(false) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IAbonnePoseCours>(this, IID, Obj) || TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    void AvantPose(TCalculateurRencontres*, uint32_t N, TypeChangementsPose AChangements) override {
        Appels.push_back({N, AChangements, true});
    }
    void ApresPose(TCalculateurRencontres*, uint32_t N, TypeChangementsPose AChangements) override {
        Appels.push_back({N, AChangements, false});
    }
    struct TAppel {
        uint32_t Numero;
        TypeChangementsPose Changements;
        bool Avant;
    };
    std::vector<TAppel> Appels;
};

TEST_F(CalculRencontres, TheSubscriberIsToldOfEachChangeWithItsFlags) {
    const uint32_t session = UneSession(600, 120);
    const uint32_t m = UneRencontre(session, FProf, 10);
    TAbonneEssai abonne;
    struct TCas {
        TypeEtatCours Etat;
        uint32_t Place;
        TypeChangementsPose Changements;
    };
    const TCas cas[] = {
        {Pose, 600, {cpPlacement, cpEtat, cpPlace}},
        {Pose, 630, {cpPlace}},
        {Impose, 630, {cpEtat}},
        {APoser, 1440, {cpPlacement, cpEtat, cpPlace}},
        {EnEchec, 1440, {cpEtat}},
    };
    for (const TCas& c : cas) {
        abonne.Appels.clear();
        EXPECT_TRUE(FCalculateur->PoserRencontreNumero(m, c.Etat, c.Place, true, &abonne));
        ASSERT_EQ(abonne.Appels.size(), 2u);
        EXPECT_TRUE(abonne.Appels[0].Avant);
        EXPECT_FALSE(abonne.Appels[1].Avant);
        EXPECT_EQ(abonne.Appels[0].Numero, m);
        EXPECT_EQ(abonne.Appels[0].Changements, c.Changements) << int(c.Etat);
    }
}

TEST_F(CalculRencontres, OverlappingCousinsThroughTheTeacherAndTheGuardians) {
    const uint32_t session = UneSession(600, 120), autre = UneSession(600, 120);
    const uint32_t g = UnResponsable();
    const uint32_t m = UneRencontre(session, FProf, 10, APoser, 1440, {g});
    const uint32_t parProf = UneRencontre(session, FProf, 10, Pose, 605);
    const uint32_t parResponsable = UneRencontre(session, Prof(), 10, Pose, 614, {g});
    UneRencontre(session, FProf, 10, Pose, 615);      // touches the end only
    UneRencontre(autre, FProf, 10, Pose, 605, {g});   // another session
    UneRencontre(session, Prof(), 10, Pose, 605);     // nobody shared
    const uint32_t impose = UneRencontre(session, FProf, 10, Impose, 660);
    Courante(m);
    TypeEnsembleCardinal liste;
    EXPECT_TRUE(FCalculateur->ChercherCousinesGenantes(false, 605, liste));
    EXPECT_EQ(liste.GetItems(), (std::vector<uint32_t>{parProf, parResponsable}));
    liste.Clear();
    EXPECT_FALSE(FCalculateur->ChercherCousinesGenantes(false, 655, liste));
    liste.Clear();
    EXPECT_TRUE(FCalculateur->ChercherCousinesGenantes(true, 655, liste));
    EXPECT_EQ(liste.GetItems(), std::vector<uint32_t>{impose});

    // Evicting outside manual mode records who evicted whom and extracts the evicted.
    ModifierRencontre(parProf, [](TypeRencontre& r) { r.EstExtraite = false; });
    EXPECT_TRUE(FCalculateur->FairePlaceRencontreCourante(false, 605, true, nullptr));
    for (uint32_t n : {parProf, parResponsable}) {
        EXPECT_EQ(Lire(n).Etat, APoser);
        EXPECT_EQ(Lire(n).Place, 1440u);
        EXPECT_TRUE(Lire(n).EstExtraite);
        EXPECT_EQ(FCalculateur->Contraintes()->DeposePar().GetValeur(n), m);
    }
    EXPECT_EQ(B->XiRencontre()->GestionCourant()->NumeroArticleCourant(), m);
}

TEST_F(CalculRencontres, WantedMeetingsArePlacedUnwantedOnesLeftAlone) {
    const uint32_t session = UneSession(600, 60);
    const uint32_t g = UnResponsable();
    const uint32_t a = UneRencontre(session, FProf, 10, APoser, 1440, {g});
    const uint32_t b = UneRencontre(session, Prof(), 10, APoser, 1440, {g});
    const uint32_t facultative = UneRencontre(session, FProf, 10);
    const uint32_t refusee = UneRencontre(session, FProf, 10);
    const uint32_t ailleurs = UneRencontre(UneSession(600, 60), FProf, 10);
    Voeux(facultative, Facultatif, Facultatif);
    Voeux(refusee, Souhaite, PasRencontre);
    FCalculateur->LancerCalcul(session, nullptr, false);
    for (uint32_t n : {a, b}) EXPECT_EQ(Lire(n).Etat, Pose);
    EXPECT_NE(Lire(a).Place, Lire(b).Place);
    for (uint32_t n : {facultative, refusee, ailleurs}) {
        EXPECT_EQ(Lire(n).Etat, APoser);
        EXPECT_EQ(Lire(n).Place, 1440u);
    }
    EXPECT_EQ(FCalculateur->NombreCousinesAReevaluer(), -1);
    EXPECT_EQ(FService->Journal, std::vector<TypeInfoBaseOperation>{IBO_CalculRencontre});
}

TEST_F(CalculRencontres, AMoreUrgentMeetingEvictsALessUrgentOne) {
    const uint32_t session = UneSession(600, 30);
    const uint32_t placee = UneRencontre(session, FProf, 30, Pose, 600);
    const uint32_t urgente = UneRencontre(session, FProf, 30);
    Voeux(urgente, Indispensable, Indispensable);
    TTraceCalculEssai trace({tcPlacementAuto});
    FCalculateur->LancerCalcul(session, nullptr, false);
    EXPECT_EQ(Lire(urgente).Etat, Pose);
    EXPECT_EQ(Lire(urgente).Place, 600u);
    EXPECT_EQ(Lire(placee).Etat, EnEchec);
    EXPECT_EQ(Lire(placee).Place, 1440u);
    EXPECT_EQ(FCalculateur->Contraintes()->DeposePar().NombreCles(), 0);
    const std::vector<std::string>& lignes = TTraceCalculEssai::Lignes();
    auto contient = [&](const std::string& ATexte) {
        return std::any_of(lignes.begin(), lignes.end(),
                           [&](const std::string& l) { return l.find(ATexte) != std::string::npos; });
    };
    EXPECT_TRUE(contient(" SolutionEchec potentielle place 600 "));
    EXPECT_TRUE(contient(" SolutionEchec confirmée pour " + std::to_string(urgente)));
    EXPECT_TRUE(contient(" Echec pour " + std::to_string(placee)));
    EXPECT_EQ(lignes.back(), "=== Fin LancerCalcul ===");
}

TEST_F(CalculRencontres, StoppingAtTheFirstFailure) {
    for (const bool arret : {false, true}) {
        SCOPED_TRACE(arret);
        const uint32_t session = UneSession(600, 20);
        const uint32_t prof = Prof();
        const uint32_t trop = UneRencontre(session, prof, 30); // fails, and first: more urgent
        Voeux(trop, Indispensable, Indispensable);
        const uint32_t autre = UneRencontre(session, prof, 10);
        FCalculateur->OptionsModifiables().ArretSur1erEchec = arret;
        TTraceCalculEssai trace({tcPlacementAuto});
        FCalculateur->LancerCalcul(session, nullptr, false);
        EXPECT_EQ(Lire(trop).Etat, EnEchec);
        EXPECT_EQ(Lire(autre).Etat, arret ? APoser : Pose);
        EXPECT_EQ(TTraceCalculEssai::Lignes().back(),
                  arret ? "=== Fin LancerCalcul (1er échec) ===" : "=== Fin LancerCalcul ===");
    }
}

class TProgressionEssai : public TObjetInterfacable, public virtual IProgressionCalcul {
public:
    TProgressionEssai() : TObjetInterfacable(false) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IProgressionCalcul, IInterruptible>(this, IID, Obj) ||
               TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    bool Interrompu() override { return Placements >= InterrompreApres; }
    void SignalerEtape(uint8_t AEtape, TCalculateurRencontres*) override { Etapes.push_back(AEtape); }
    void SignalerPlacement(uint32_t, int32_t) override { ++Placements; }
    size_t InterrompreApres = 1000;
    size_t Placements = 0;
    std::vector<uint8_t> Etapes;
};

TEST_F(CalculRencontres, InterruptionSkipsTheOptimisationAndStillLogs) {
    const uint32_t session = UneSession(600, 120);
    std::vector<uint32_t> rencontres;
    for (int i = 0; i < 4; ++i) rencontres.push_back(UneRencontre(session, FProf, 10));
    TProgressionEssai progression;
    progression.InterrompreApres = 2;
    TTraceCalculEssai trace({tcPlacementAuto});
    FCalculateur->LancerCalcul(session, &progression, true);
    EXPECT_EQ(progression.Placements, 2u);
    EXPECT_EQ(std::count_if(rencontres.begin(), rencontres.end(), [&](uint32_t n) { return Lire(n).Etat == Pose; }),
              2);
    EXPECT_EQ(std::count(progression.Etapes.begin(), progression.Etapes.end(), 3), 0);
    EXPECT_EQ(progression.Etapes.back(), 5);
    EXPECT_EQ(TTraceCalculEssai::Lignes().back(), "=== Fin LancerCalcul (interruption) ===");
    EXPECT_EQ(FService->Journal.size(), 1u);
    EXPECT_EQ(FCalculateur->NombreCousinesAReevaluer(), -1);
}

// Only what a placement concerns is marked out of date: the placed meeting's cousins.
TEST_F(CalculRencontres, APlacementMarksOnlyItsCousins) {
    class TMarquees : public TProgressionEssai {
    public:
        void SignalerEtape(uint8_t AEtape, TCalculateurRencontres* ACalculateur) override {
            if (AEtape == 1) Marquees.push_back(ACalculateur->NombreCousinesAReevaluer());
        }
        std::vector<int32_t> Marquees;
    } progression;
    const uint32_t session = UneSession(600, 120);
    const uint32_t autreProf = Prof();
    for (int i = 0; i < 3; ++i) UneRencontre(session, FProf, 10), UneRencontre(session, autreProf, 10);
    FCalculateur->LancerCalcul(session, &progression, false);
    ASSERT_GE(progression.Marquees.size(), 2u);
    EXPECT_EQ(progression.Marquees[0], 6); // the whole session before the initial evaluation
    EXPECT_EQ(progression.Marquees[1], 2); // the first placed meeting's teacher's other two
}

TEST_F(CalculRencontres, AFailedReadLeavesTheCalculationCleanly) {
    const uint32_t sansSession = 777; // no such session: reading it raises
    UneRencontre(sansSession, FProf, 10);
    TProgressionEssai progression;
    EXPECT_ANY_THROW(FCalculateur->LancerCalcul(sansSession, &progression, false));
    ASSERT_FALSE(progression.Etapes.empty());
    EXPECT_EQ(progression.Etapes.back(), 5);
    EXPECT_EQ(FCalculateur->NombreCousinesAReevaluer(), -1);
}

TEST_F(CalculRencontres, RefusedWritesDoNotHangTheCalculation) {
    const uint32_t session = UneSession(600, 60);
    const uint32_t m = UneRencontre(session, FProf, 10);
    FService->Refuser = true;
    FCalculateur->LancerCalcul(session, nullptr, false);
    EXPECT_EQ(Lire(m).Etat, APoser);
}

TEST_F(CalculRencontres, TheInterfaceOfTheMeetingServices) {
    const uint32_t session = UneSession(600, 120);
    const uint32_t g = UnResponsable(), h = UnResponsable();
    IndispoRencontre(session, GR_Responsable, h, 640, 645);
    const uint32_t m = UneRencontre(session, FProf, 10, Pose, 640, {g, h});
    const uint32_t nonPlacee = UneRencontre(session, FProf, 10, APoser, 1440, {g});
    const uint32_t autre = UneRencontre(session, Prof(), 10, Pose, 600, {g});
    TImplementationTlxCalculateurRencontres calculateur;
    struct TCas {
        uint32_t Rencontre, Responsable;
        bool Gene;
    };
    const TCas cas[] = {{9999, g, true}, {nonPlacee, g, false}, {m, g, false}, {m, h, true}};
    for (const TCas& c : cas)
        EXPECT_EQ(calculateur.ResponsableGeneRencontre(B, c.Rencontre, c.Responsable), c.Gene) << c.Rencontre;
    ModifierRencontre(autre, [](TypeRencontre& r) { r.Place = 635; });
    EXPECT_TRUE(calculateur.ResponsableGeneRencontre(B, m, g));

    EXPECT_TRUE(calculateur.IndisponibiliteALaPlace(B, 9999, 600));
    EXPECT_TRUE(calculateur.IndisponibiliteALaPlace(B, m, 640));
    EXPECT_FALSE(calculateur.IndisponibiliteALaPlace(B, m, 610));

    EXPECT_TRUE(calculateur.DeposerRencontre(B, m, true));
    EXPECT_EQ(Lire(m).Etat, APoser);
    EXPECT_FALSE(calculateur.DeposerRencontre(B, 9999, true));

    RecenserCalculateurRencontres();
    EXPECT_TRUE(GetCalculateurRencontres());
    TSingletonDictionnaireExtensions::SupprimerExtension(ICalculateurRencontres::IID);
}

// ---------------------------------------------------------------------------------------------
// Random sessions, checked by brute force

struct TPersonne {
    bool EstProf;
    uint32_t Numero;
    bool operator<(const TPersonne& A) const { return std::tie(EstProf, Numero) < std::tie(A.EstProf, A.Numero); }
};

class RencontresAleatoires : public CalculRencontres {
protected:
    struct TSession {
        uint32_t Numero, Debut, Fin, EcartProfs, EcartResponsables;
        std::map<TPersonne, std::set<uint32_t>> Indisponibles; // by person; the session's under {false, 0}
        std::map<uint32_t, std::vector<TPersonne>> Personnes;  // by meeting
    };

    TSession Generer(std::mt19937& AAlea) {
        auto tirage = [&](int64_t ADe, int64_t AA) { return uint32_t(std::uniform_int_distribution<int64_t>(ADe, AA)(AAlea)); };
        TSession s;
        s.Debut = tirage(8, 16) * 60 + tirage(0, 3) * 15;
        s.Fin = s.Debut + tirage(60, 240);
        s.EcartProfs = tirage(0, 2) * 5;
        s.EcartResponsables = tirage(0, 2) * 3;
        s.Numero = UneSession(s.Debut, s.Fin - s.Debut, s.EcartProfs, s.EcartResponsables);
        TypeRegroupementRencontre regroupement;
        if (tirage(0, 1)) regroupement.Include(rrProfs);
        if (tirage(0, 1)) regroupement.Include(rrResponsables);
        B->ParametresCalculateur()->SetRegroupementRencontres(regroupement);

        auto indispo = [&](TypeGenreRencontre AGenre, uint32_t AElement, TPersonne APersonne) {
            if (tirage(0, 2) != 0) return;
            const uint32_t de = tirage(s.Debut, s.Fin - 1), a = std::min<uint32_t>(de + tirage(0, 20), 1439);
            IndispoRencontre(s.Numero, AGenre, AElement, de, a);
            for (uint32_t x = de; x <= a; ++x) s.Indisponibles[APersonne].insert(x);
        };
        indispo(GR_Session, s.Numero, {false, 0});
        std::vector<uint32_t> profs;
        for (uint32_t i = 0, n = tirage(1, 20); i < n; ++i) {
            profs.push_back(Prof());
            indispo(GR_Professeur, profs.back(), {true, profs.back()});
        }
        const TypeVoeuRencontre voeux[] = {Facultatif, Souhaite, Souhaite, Indispensable, PasRencontre};
        for (uint32_t f = 0, n = tirage(1, 60); f < n; ++f) {
            std::vector<uint32_t> responsables;
            for (uint32_t i = 0, k = tirage(1, 2); i < k; ++i) {
                responsables.push_back(UnResponsable());
                indispo(GR_Responsable, responsables.back(), {false, responsables.back()});
            }
            std::set<uint32_t> rencontres;
            for (uint32_t i = 0, k = tirage(1, 4); i < k; ++i) {
                const uint32_t prof = profs[tirage(0, int64_t(profs.size()) - 1)];
                if (!rencontres.insert(prof).second) continue;
                const uint32_t m = UneRencontre(s.Numero, prof, tirage(1, 3) * 5);
                Voeux(m, voeux[tirage(0, 4)], voeux[tirage(0, 4)]);
                std::vector<TPersonne>& personnes = s.Personnes[m];
                personnes.push_back({true, prof});
                for (uint32_t g : responsables)
                    if (g == responsables.front() || tirage(0, 1)) {
                        LierResponsable(m, g);
                        personnes.push_back({false, g});
                    }
            }
        }
        // A few imposed meetings, each where the checker accepts it given those imposed before.
        for (auto& [m, personnes] : s.Personnes) {
            if (tirage(0, 9) != 0) continue;
            const uint32_t d = Lire(m).Duree;
            for (uint32_t essai = 0; essai < 20; ++essai) {
                const uint32_t place = tirage(s.Debut, s.Fin - d);
                ModifierRencontre(m, [&](TypeRencontre& r) { r.Etat = Impose, r.Place = place; });
                if (Defauts(s, m).empty()) break;
                ModifierRencontre(m, [&](TypeRencontre& r) { r.Etat = APoser, r.Place = 1440; });
            }
        }
        return s;
    }

    // What is wrong with the placed meeting M, in words; empty when nothing is.
    std::vector<std::string> Defauts(const TSession& S, uint32_t M) {
        std::vector<std::string> defauts;
        const TypeRencontre r = Lire(M);
        const uint32_t debut = r.Place, fin = r.Place + r.Duree;
        if (debut < S.Debut || fin > S.Fin) defauts.push_back("outside the session");
        if (debut / 60 != (fin - 1) / 60) defauts.push_back("straddles an hour");
        auto indisponible = [&](TPersonne P) {
            auto i = S.Indisponibles.find(P);
            if (i == S.Indisponibles.end()) return false;
            auto x = i->second.lower_bound(debut);
            return x != i->second.end() && *x < fin;
        };
        if (indisponible({false, 0})) defauts.push_back("session unavailable");
        for (const TPersonne& p : S.Personnes.at(M)) {
            if (indisponible(p)) defauts.push_back("person unavailable");
            const uint32_t ecart = p.EstProf ? S.EcartProfs : S.EcartResponsables;
            for (const auto& [n, autres] : S.Personnes) {
                if (n == M || std::find_if(autres.begin(), autres.end(), [&](const TPersonne& q) {
                                  return !(q < p) && !(p < q);
                              }) == autres.end())
                    continue;
                const TypeRencontre& o = Lire(n);
                if (o.Etat != Pose && o.Etat != Impose) continue;
                if (debut < o.Place + o.Duree + ecart && o.Place < fin + ecart)
                    defauts.push_back("with meeting " + std::to_string(n) + (ecart ? " or its gap" : ""));
            }
        }
        return defauts;
    }

    // Every meeting not imposed back to its state before any calculation.
    void Reinitialiser(const TSession& S) {
        for (const auto& [m, personnes] : S.Personnes)
            if (Lire(m).Etat != Impose)
                ModifierRencontre(m, [](TypeRencontre& r) {
                    r.Etat = APoser, r.Place = 1440, r.MeilleurePlace = 1440, r.NonUrgence = 0;
                });
    }
    std::vector<std::pair<TypeEtatCours, uint32_t>> Placement(const TSession& S) {
        std::vector<std::pair<TypeEtatCours, uint32_t>> placement;
        for (const auto& [m, personnes] : S.Personnes) placement.emplace_back(Lire(m).Etat, Lire(m).Place);
        return placement;
    }
};

TEST_F(RencontresAleatoires, EveryPlacedMeetingPassesTheCheckerAndTheSameSeedGivesTheSamePlacement) {
    for (uint32_t graine = 1; graine <= 12; ++graine) {
        SCOPED_TRACE(testing::Message() << "seed " << graine);
        std::mt19937 alea(graine);
        const TSession s = Generer(alea);
        FCalculateur->LancerCalcul(s.Numero, nullptr, false);
        uint32_t places = 0, voulues = 0;
        for (const auto& [m, personnes] : s.Personnes) {
            const TypeRencontre& r = Lire(m);
            if (!EstRencontreNonVoulue(r)) ++voulues;
            if (EstRencontreNonVoulue(r) && r.Etat != Impose) {
                EXPECT_EQ(r.Etat, APoser) << m;
            }
            if (r.Etat != Pose && r.Etat != Impose) continue;
            ++places;
            for (const std::string& d : Defauts(s, m)) ADD_FAILURE() << "meeting " << m << " at " << r.Place << ": " << d;
        }
        if (voulues) {
            EXPECT_GT(places, 0u);
        }
        const auto premier = Placement(s);
        Reinitialiser(s);
        FCalculateur->LancerCalcul(s.Numero, nullptr, false);
        EXPECT_EQ(Placement(s), premier);
    }
}

} // namespace

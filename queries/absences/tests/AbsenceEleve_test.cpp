// Pupils' absences in half-days and hundredths of a half-day.

#include "data/settings/OptionsBrivel.h"
#include "data/settings/ParametresBrv_AbsenceEleve.h"
#include "queries/absences/RequetesAbsenceEleve.h"
#include "queries/eleves/RequetesCoursDEleve.h"
#include "queries/eleves/tests/VieScolaireEssai.h"
#include "tables/internships/TableBrv_DatesStage.h"
#include "tables/internships/TableBrv_Stage.h"
#include "tables/schoollife/TableBrv_Dispense.h"
#include "tables/schoollife/TableBrv_MotifAbsenceEleve.h"

#include <random>
#include <set>

namespace {

TDateTime GHorlogeAbsences = 0;
TDateTime HorlogeAbsences() {
    return GHorlogeAbsences;
}

class Absences : public VieScolaireEssai {
protected:
    void TearDown() override {
        DefinirHorloge(nullptr);
        OptionsBrivel().EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences = false;
        VieScolaireEssai::TearDown();
    }
    TRequetesAbsenceEleve* R() const { return B->RequetesAbsenceEleve(); }
    uint32_t Absence(uint32_t AEleve, uint32_t ADebut, uint32_t AFin, uint32_t AMotif = 0) {
        TypeAbsenceEleve a;
        B->XiAbsenceEleve()->InitialiserArticle(&a);
        a.NumeroEleve = AEleve;
        a.PlaceDebut = ADebut;
        a.PlaceFin = AFin;
        a.NumeroMotif = AMotif;
        return Inserer(B->XiAbsenceEleve(), a);
    }
    void Reglages(bool ACours, bool AStagesEnleves, bool ABrut = false) {
        TParametresAbsenceEleve::TValeurs v = B->ParametresAbsenceEleve()->Valeurs();
        v.PriseEnCompteCoursCalculDansDJ = ACours;
        v.PriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ = !AStagesEnleves;
        v.DemiJourneeBruteBulletin = ABrut;
        B->ParametresAbsenceEleve()->Charger(v);
        OptionsBrivel().EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences = AStagesEnleves;
    }
    void Stage(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
        TypeStage s;
        B->XiStage()->InitialiserArticle(&s);
        s.NumeroEleve = AEleve;
        s.DateInterruption = 0;
        const uint32_t n = Inserer(B->XiStage(), s);
        TypeDatesStage d{};
        d.NumeroStage = n;
        d.DateDebut = ADebut;
        d.DateFin = AFin;
        Inserer(B->XiDatesStage(), d);
    }
    void Dispense(uint32_t AEleve, uint32_t AMatiere, TDateTime ADebut, TDateTime AFin) {
        TypeDispense x{};
        x.NumeroEleve = AEleve;
        x.NumeroMatiere = AMatiere;
        x.DateDebut = ADebut;
        x.DateFin = AFin;
        Inserer(B->XiDispense(), x);
    }
    static TypeDemiJoursLibres SansLibres() {
        TypeDemiJoursLibres f;
        f[Matin].fill(false);
        f[ApresMidi].fill(false);
        return f;
    }
};

// Rounded half to even, in integers.
int32_t ArrondiPairEntier(int64_t ANumerateur, int64_t ADenominateur) {
    int64_t q = ANumerateur / ADenominateur;
    const int64_t reste2 = 2 * (ANumerateur % ADenominateur);
    if (reste2 > ADenominateur || (reste2 == ADenominateur && q % 2 == 1)) ++q;
    return int32_t(q);
}

TEST_F(Absences, CountsOfSingleAbsences) {
    const TypeDemiJoursLibres f = SansLibres();
    Reglages(false, false);
    struct Cas {
        const char* Nom;
        uint32_t Debut, Fin;
        int32_t DemiJournees, Centiemes;
    } cas[] = {
        {"a whole open day", PlaceAnnee(2, 0, 0), PlaceAnnee(2, 0, 9), 2, 200},
        {"the first two places of a four-place morning", PlaceAnnee(2, 0, 0), PlaceAnnee(2, 0, 1), 1, 50},
        {"one afternoon place", PlaceAnnee(2, 0, 5), PlaceAnnee(2, 0, 5), 1, 17},
        {"Friday afternoon to Monday morning", PlaceAnnee(2, 4, 4), PlaceAnnee(3, 0, 3), 2, 200},
        {"a weekend", PlaceAnnee(2, 5, 0), PlaceAnnee(2, 6, 9), 0, 0},
        {"a holiday", PlaceAnnee(4, 2, 0), PlaceAnnee(4, 2, 9), 0, 0},
        {"a week with a holiday", PlaceAnnee(4, 0, 0), PlaceAnnee(4, 4, 9), 8, 800},
    };
    Ferie(Jour(4, 2), Jour(4, 2));
    uint32_t eleve = 10;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t a = Absence(++eleve, c.Debut, c.Fin);
        EXPECT_EQ(R()->NombreDemiJourneesAbsenceComplete(a, f), c.DemiJournees);
        EXPECT_EQ(R()->DureeAbsenceEnCentiemesComplete(a, f), c.Centiemes);
    }
    // Bounds cut the count; a missing absence counts nothing.
    const uint32_t semaine = Absence(2, PlaceAnnee(2, 0, 0), PlaceAnnee(2, 4, 9));
    EXPECT_EQ(R()->NombreDemiJourneesAbsence(semaine, PlaceAnnee(2, 1, 0), PlaceAnnee(2, 2, 3), f), 3);
    EXPECT_EQ(R()->DureeAbsenceEnCentiemes(semaine, PlaceAnnee(2, 1, 0), PlaceAnnee(2, 2, 3), f), 300);
    EXPECT_EQ(R()->NombreDemiJourneesAbsenceComplete(999, f), 0);
    // A free Monday morning is not counted.
    TypeDemiJoursLibres libres = f;
    libres[Matin][0] = true;
    EXPECT_EQ(R()->NombreDemiJourneesAbsenceComplete(semaine, libres), 9);
    EXPECT_EQ(R()->DureeAbsenceEnCentiemesComplete(semaine, libres), 900);
}

TEST_F(Absences, OpenAbsenceCountsUpToTheLastOpenPlaceBeforeNow) {
    Reglages(false, false);
    DefinirHorloge(&HorlogeAbsences);
    const uint32_t a = Absence(1, PlaceAnnee(2, 0, 0), PlaceFinOuverte);
    GHorlogeAbsences = double(Jour(2, 1)) + 10.5 / 24; // Tuesday 10:30: slot 2
    EXPECT_EQ(R()->PlaceFinEffectiveAbsence(a), PlaceAnnee(2, 1, 2));
    EXPECT_EQ(R()->DureeAbsenceEnCentiemesComplete(a, SansLibres()), 275);
    GHorlogeAbsences = double(Jour(2, 6)) + 10.0 / 24; // Sunday: back to Friday's last place
    EXPECT_EQ(R()->PlaceFinEffectiveAbsence(a), PlaceAnnee(2, 4, 9));
    EXPECT_EQ(R()->NombreDemiJourneesAbsenceComplete(a, SansLibres()), 10);
}

TEST_F(Absences, ReportedCountsAndContiguity) {
    Reglages(false, false);
    TypeMotifAbsenceEleve m;
    B->XiMotifAbsenceEleve()->InitialiserArticle(&m);
    m.Libelle = u"Dispense";
    m.Dispense = true;
    const uint32_t dispense = Inserer(B->XiMotifAbsenceEleve(), m);
    const uint32_t a = Absence(1, PlaceAnnee(2, 0, 0), PlaceAnnee(2, 0, 1));
    EXPECT_EQ(R()->DecompteAbsence(a), 50);
    EXPECT_EQ(R()->DecompteAbsence(Absence(1, PlaceAnnee(3, 0, 0), PlaceAnnee(3, 0, 1), dispense)), 0);
    Reglages(false, false, true);
    EXPECT_EQ(R()->DecompteAbsence(a), 100);

    auto absence = [](uint32_t AEleve, uint32_t ADebut, uint32_t AFin, uint32_t AMotif) {
        TypeAbsenceEleve x{};
        x.NumeroEleve = AEleve;
        x.PlaceDebut = ADebut;
        x.PlaceFin = AFin;
        x.NumeroMotif = AMotif;
        return x;
    };
    struct Cas {
        const char* Nom;
        TypeAbsenceEleve Suivante;
        bool Contigues;
    } cas[] = {
        {"the next place", absence(1, PlaceAnnee(2, 4, 9) + 1, PlaceAnnee(3, 0, 9), 3), true},
        {"Monday after a Friday", absence(1, PlaceAnnee(3, 0, 0), PlaceAnnee(3, 0, 9), 3), true},
        {"Tuesday after a Friday", absence(1, PlaceAnnee(3, 1, 0), PlaceAnnee(3, 1, 9), 3), false},
        {"another reason", absence(1, PlaceAnnee(3, 0, 0), PlaceAnnee(3, 0, 9), 4), false},
        {"another pupil", absence(2, PlaceAnnee(3, 0, 0), PlaceAnnee(3, 0, 9), 3), false},
        {"not from the first place", absence(1, PlaceAnnee(3, 0, 1), PlaceAnnee(3, 0, 9), 3), false},
    };
    const TypeAbsenceEleve vendredi = absence(1, PlaceAnnee(2, 4, 0), PlaceAnnee(2, 4, 9), 3);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(R()->AbsencesContigues(vendredi, c.Suivante), c.Contigues);
    }
}

// A pupil exempted from the class's Monday 8:00-10:00 course is absent all Monday: the two
// exempted places of the four-place morning are not counted (150). Monday is his last day in
// the class for one pupil (he changes class on Tuesday), in the middle of his stay for the
// other: a membership's last day is a day of it, whatever the time of day asked.
TEST_F(Absences, ExemptedPlacesOfTheLastDayInAClassAreNotCounted) {
    Reglages(false, false);
    const uint32_t classe = UneClasse(), suivante = UneClasse(), sport = 7;
    LienRessource(UnCours(PlaceCours(0, 0), 2, Semaines(1, 44), sport), Classe, classe);
    const uint32_t change = 1, reste = 2;
    Membre(Classe, classe, change, Jour(1, 0), Jour(2, 0));
    Membre(Classe, suivante, change, Jour(2, 1), Jour(44, 4));
    Membre(Classe, classe, reste, Jour(1, 0), Jour(44, 4));
    for (uint32_t eleve : {change, reste}) {
        SCOPED_TRACE(eleve == change ? "his last day in the class" : "a day amid his stay");
        Dispense(eleve, sport, Jour(1, 0), Jour(44, 4));
        const uint32_t lundi = Absence(eleve, PlaceAnnee(2, 0, 0), PlaceAnnee(2, 0, 9));
        EXPECT_EQ(R()->DureeAbsenceEnCentiemesComplete(lundi, SansLibres()), 150);
        const TypeDecompteDispense x = B->RequetesDispense()->DecompteDispensesDeLEleve(
            eleve, double(Jour(2, 0)) + 8.0 / 24, double(Jour(2, 0)) + 18.0 / 24);
        EXPECT_EQ(x.NombrePlaces, 2);
        EXPECT_EQ(x.NombrePlacesMatin, 2);
    }
}

// Half-days and hundredths of random absences against a place-by-place count over the pupils'
// courses, free half-days, exemptions and internships.
TEST_F(Absences, CountsMatchAPlaceByPlaceModel) {
    std::mt19937 alea(46124);
    auto au = [&](uint32_t a, uint32_t b) { return std::uniform_int_distribution<uint32_t>(a, b)(alea); };
    const uint32_t classe = UneClasse(), eleves = 4;
    for (uint32_t e = 1; e <= eleves; ++e) Membre(Classe, classe, e, Jour(1, 0), Jour(44, 4));
    struct Cours {
        uint32_t Jour, Slot, Duree, Matiere;
    };
    std::vector<Cours> cours;
    // No course runs over the start of the afternoon, and absences start at the start of a
    // half-day: an absence never begins inside a course.
    for (int i = 0; i < 14; ++i) {
        const uint32_t duree = au(1, 2);
        const uint32_t slot = au(0, 1) ? au(0, M - duree) : au(M, P - duree);
        const Cours c{au(0, 4), slot, duree, au(1, 4)};
        LienRessource(UnCours(PlaceCours(c.Jour, c.Slot), c.Duree, Semaines(1, 44), c.Matiere), Classe, classe);
        cours.push_back(c);
    }
    struct Periode {
        uint32_t Eleve, Matiere;
        double Debut, Fin;
    };
    std::vector<Periode> dispenses, stages;
    for (uint32_t e = 1; e <= eleves; ++e) {
        const Periode x{e, au(1, 4), Jour(au(2, 4), au(0, 4)), 0};
        dispenses.push_back({x.Eleve, x.Matiere, x.Debut, x.Debut + au(0, 12)});
        Dispense(e, x.Matiere, dispenses.back().Debut, dispenses.back().Fin);
        const double debut = Jour(au(2, 5), au(0, 4));
        stages.push_back({e, 0, debut, debut + au(0, 6)});
        Stage(e, stages.back().Debut, stages.back().Fin);
    }
    Ferie(Jour(4, 2), Jour(4, 2));
    std::set<std::pair<uint32_t, uint32_t>> debuts;
    std::vector<uint32_t> absences;
    while (absences.size() < 60) {
        const uint32_t e = au(1, eleves), debut = PlaceAnnee(au(2, 6), au(0, 6), au(0, 1) * M);
        if (!debuts.insert({e, debut}).second) continue;
        absences.push_back(Absence(e, debut, debut + au(0, 30)));
    }

    auto date = [&](uint32_t AJourAnnee) { return double(Jour(1, 0)) + AJourAnnee; };
    auto ouvert = [&](uint32_t AJourAnnee) {
        const double d = date(AJourAnnee);
        return AJourAnnee % 7 < 5 && d >= double(B->ParametresAnnee()->PremiereDate()) &&
               d <= double(B->ParametresAnnee()->DerniereDate()) && !B->XiJourFerie()->EstJourFerie(d);
    };
    auto dans = [](const std::vector<Periode>& AListe, uint32_t AEleve, uint32_t AMatiere, double ADate) {
        return std::any_of(AListe.begin(), AListe.end(), [&](const Periode& x) {
            return x.Eleve == AEleve && x.Matiere == AMatiere && x.Debut <= ADate && ADate <= x.Fin;
        });
    };
    for (int essai = 0; essai < 8; ++essai) {
        const bool avecCours = au(0, 1), stagesEnleves = au(0, 1);
        Reglages(avecCours, stagesEnleves);
        TypeDemiJoursLibres f = SansLibres();
        for (uint32_t j = 0; j < 5; ++j) {
            f[Matin][j] = au(0, 5) == 0;
            f[ApresMidi][j] = au(0, 3) == 0;
        }
        for (uint32_t n : absences) {
            TypeAbsenceEleve a;
            B->XiAbsenceEleve()->LireArticle(n, a);
            const uint32_t e = a.NumeroEleve;
            // Whether a half-day of a day counts.
            auto compte = [&](uint32_t AJourAnnee, bool AApresMidi) {
                const uint32_t jour = AJourAnnee % 7;
                const double d = date(AJourAnnee);
                if (f[AApresMidi ? ApresMidi : Matin][jour]) return false;
                if (stagesEnleves && dans(stages, e, 0, d)) return false;
                if (!avecCours) return true;
                return std::any_of(cours.begin(), cours.end(), [&](const Cours& c) {
                    if (c.Jour != jour || dans(dispenses, e, c.Matiere, d)) return false;
                    return AApresMidi ? c.Slot + c.Duree - 1 >= M : c.Slot < M;
                });
            };
            int64_t r = 0, am = 0, exemptes = 0, exemptesMatin = 0;
            std::set<std::pair<uint32_t, bool>> demiJournees;
            for (uint32_t q = a.PlaceDebut; q <= a.PlaceFin; ++q) {
                const uint32_t j = q / P, slot = q % P;
                if (!ouvert(j)) continue;
                const bool apresMidi = slot >= M;
                if (compte(j, apresMidi)) {
                    (apresMidi ? am : r) += 1;
                    demiJournees.insert({j, apresMidi});
                }
                for (const Cours& c : cours)
                    if (c.Jour == j % 7 && c.Slot <= slot && slot < c.Slot + c.Duree &&
                        dans(dispenses, e, c.Matiere, date(j))) {
                        ++exemptes;
                        if (!apresMidi) ++exemptesMatin;
                    }
            }
            if (r >= exemptesMatin) r -= exemptesMatin;
            if (am >= exemptes - exemptesMatin) am -= exemptes - exemptesMatin;
            const int32_t centiemes = ArrondiPairEntier(100 * r * (P - M) + 100 * am * M, int64_t(M) * (P - M));

            SCOPED_TRACE(testing::Message() << "absence " << n << " pupil " << e << " from " << a.PlaceDebut
                                            << " to " << a.PlaceFin << " courses " << avecCours
                                            << " internships left out " << stagesEnleves);
            EXPECT_EQ(R()->NombreDemiJourneesAbsenceComplete(n, f), int32_t(demiJournees.size()));
            EXPECT_EQ(R()->DureeAbsenceEnCentiemesComplete(n, f), centiemes);
        }
    }
}

} // namespace

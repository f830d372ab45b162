// A morning's grid entry of absences for a class of 30 pupils (GererSaisiePourLesEleves of the
// pupil absences service: the analyser, the pupils' absences around the span, the creations with
// their counts and follow-ups, the merge walk over each pupil's absences) on school bases of 1,000
// and 10,000 pupils, each pupil holding a year of absences (an afternoon every other week, weeks 2
// to 41, of another reason than the entry's so that nothing merges). Each round enters a fresh
// morning, in one committed transaction as one call of a client runs it.
//
// Reference, in the same round and the same base: the same 30 absences and their follow-ups
// created with the tables' checked operations in one transaction, on another fresh morning. The
// pupils take no meals here, so neither side has meal absences to make (the meal service is not
// served yet).
//
// Goals: the median cost per pupil at 10,000 at most 1.5 times the one at 1,000 ("croissance");
// the ratio to the reference at each size is reported (goal 10, "sur_reference_<size>").

#include "bench/RatiosBanc.h"
#include "bench/TransactionBanc.h"
#include "services/schoollife/tests/VieScolaireServicesEssai.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>

TLX_CLASS_IMPL(TBaseXiBrvEssai)
TLX_CLASS_IMPL(TPersonnalisationBrvEssai)
TLX_CLASS_IMPL(TNetBaseBrvEssai)

namespace {

constexpr uint32_t kClasse = 30;

template <class TTable, class T>
uint32_t InsererSaisieBanc(TTable* ATable, T ARecord) {
    ARecord.Ident = ATable->ProchainIdent();
    return ATable->CreerArticleSansControle(ARecord);
}

struct TBaseSaisieBanc {
    explicit TBaseSaisieBanc(uint32_t ANombre) {
        TBaseXiBrvEssai* b = B.Base();
        MotifAnnee = B.MotifAbsence(u"Annee");
        MotifSaisie = B.MotifAbsence(u"Saisie");
        constexpr uint32_t jours[] = {0, 1, 3, 4}; // Wednesday afternoons are free
        for (uint32_t i = 0; i < ANombre; ++i) {
            TypeEleve e{};
            b->XiEleve()->RemplirArticleDefaut(e);
            e.Nom = NomDuRangBanc(i);
            e.Prenom = u"Léa";
            const uint32_t eleve = InsererSaisieBanc(b->XiEleve(), e);
            if (i < kClasse) Classe.push_back(eleve);
            for (uint32_t semaine = 2; semaine <= 41; semaine += 2) {
                TypeAbsenceEleve a{};
                b->XiAbsenceEleve()->RemplirArticleDefaut(a);
                a.NumeroEleve = eleve;
                a.PlaceDebut = TBaseVieScolaireEssai::Place(semaine, jours[i % 4], 5);
                a.PlaceFin = a.PlaceDebut + 2;
                a.NumeroMotif = MotifAnnee;
                a.DemiJourneesBulletin = 50;
                InsererSaisieBanc(b->XiAbsenceEleve(), a);
            }
        }
        Absences = B.Service<IServiceAbsenceEleve>();
    }
    ~TBaseSaisieBanc() { Absences = nullptr; }

    // The next morning no side has entered yet: weeks 2 to 41, Monday to Friday.
    uint32_t MatinSuivant() {
        const uint32_t k = FMatins++ % 200;
        return TBaseVieScolaireEssai::Place(2 + k / 5, k % 5, 0);
    }
    // Every pupil of the class has one absence on the morning, with its follow-up.
    bool Saisi(uint32_t AMatin) const {
        TXiAbsenceEleve* t = B.Base()->XiAbsenceEleve();
        for (uint32_t e : Classe) {
            const std::vector<uint32_t> l = t->AbsencesDEleveSurIntervalle(e, AMatin, AMatin + 3);
            if (l.size() != 1 || B.SuivisDe(l.front(), GAR_Absence) != 1) return false;
        }
        return true;
    }
    double Service() {
        const uint32_t matin = MatinSuivant();
        const double s = TempsEnUneTransactionBanc(B.Base(), [&] {
            Absences->GererSaisiePourLesEleves(Classe, matin, matin + 3, MotifSaisie, false, false, 0);
        });
        if (!Saisi(matin)) Erreur = true;
        return s;
    }
    double Reference() {
        const uint32_t matin = MatinSuivant();
        TBaseXiBrvEssai* b = B.Base();
        const double s = TempsEnUneTransactionBanc(b, [&] {
            for (uint32_t e : Classe) {
                TypeAbsenceEleve a{};
                b->XiAbsenceEleve()->RemplirArticleDefaut(a);
                a.NumeroEleve = e;
                a.PlaceDebut = matin;
                a.PlaceFin = matin + 3;
                a.NumeroMotif = MotifSaisie;
                a.DemiJourneesBulletin = 100;
                TypeSuiviAbsenceRetard suivi{};
                b->XiSuiviAbsenceRetard()->RemplirArticleDefaut(suivi);
                suivi.GenreAbsenceRetard = GAR_Absence;
                suivi.NumeroElement = b->XiAbsenceEleve()->CreerArticle(a);
                b->XiSuiviAbsenceRetard()->CreerArticle(suivi);
            }
        });
        if (!Saisi(matin)) Erreur = true;
        return s;
    }

    TBaseVieScolaireEssai B;
    ComPtr<IServiceAbsenceEleve> Absences;
    std::vector<uint32_t> Classe;
    uint32_t MotifAnnee = 0, MotifSaisie = 0;
    bool Erreur = false;

private:
    uint32_t FMatins = 0;
};

double MedianeSaisieBanc(std::vector<double> AValeurs) {
    if (AValeurs.empty()) return 0;
    std::sort(AValeurs.begin(), AValeurs.end());
    return AValeurs[AValeurs.size() / 2];
}

void BM_SaisieAbsences_MatinDUneClasse(benchmark::State& AEtat) {
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto petite = std::make_unique<TBaseSaisieBanc>(1000);
        auto grande = std::make_unique<TBaseSaisieBanc>(10000);
        AEtat.ResumeTiming();
        TRatiosAlternes croissance, surPetite, surGrande;
        std::vector<double> parElevePetite, parEleveGrande;
        // Each round takes two mornings of each base; a year holds 200.
        const int tours = std::min(ToursBanc(21), 100);
        for (int tour = 0; tour < tours; ++tour) {
            const double s1 = petite->Service(), r1 = petite->Reference();
            const double r2 = grande->Reference(), s2 = grande->Service();
            croissance.Ajouter(s2, s1);
            surPetite.Ajouter(s1, r1);
            surGrande.Ajouter(s2, r2);
            parElevePetite.push_back(s1 / kClasse);
            parEleveGrande.push_back(s2 / kClasse);
        }
        if (petite->Erreur || grande->Erreur) AEtat.SkipWithError("a side left the class's morning wrong");
        AEtat.counters["par_eleve_1000_s"] = MedianeSaisieBanc(parElevePetite);
        AEtat.counters["par_eleve_10000_s"] = MedianeSaisieBanc(parEleveGrande);
        croissance.Publier(AEtat, "croissance", 1.5);
        surPetite.Publier(AEtat, "sur_reference_1000", 10);
        surGrande.Publier(AEtat, "sur_reference_10000", 10);
        AEtat.PauseTiming();
        petite.reset();
        grande.reset();
        AEtat.ResumeTiming();
    }
}
BENCHMARK(BM_SaisieAbsences_MatinDUneClasse)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

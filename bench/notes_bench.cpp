// Marks and grading periods through their services on school bases of 1,000 and 10,000 pupils
// (classes of 25, one teaching service each) holding a year of marks: ten assignments a service
// over the three trimesters, each marked for every pupil of the class.
//
// The deletion of a grading period (IServicePeriodeNotation.Supprimer): each round makes, unmeasured,
// a period (its links to every teaching service and class made by the period's service) and one
// assignment a service with the period as main period, marked for its class; the measured call
// takes the assignment links with their marks (recomputing each assignment), the period's service
// and class links and the period, in one committed transaction. Reference, in the same round and
// base: a period made alike whose same rows are deleted with the tables' checked operations in one
// transaction. Both are read per row removed.
//
// The marks of an assignment entered one by one (IServiceNoteDEleve.Creer with the average
// following) for a class of 30, each mark in its own committed transaction as one client's call,
// per mark; reference: the same marks written alone with the table's checked creation, each in its
// own transaction.
//
// Goals: the deletion's cost per row at 10,000 pupils at most 1.5 times the one at 1,000
// ("croissance") and at most 5 times the reference ("sur_reference_<size>"); a mark with its
// average at most 10 times the mark alone ("note_sur_reference", reported). TLX_BANC_REDUCTION
// divides both sizes (a quick look on a small machine).

#include "bench/RatiosBanc.h"
#include "bench/TransactionBanc.h"
#include "services/marks/tests/NotesEssai.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationService.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

TLX_CLASS_IMPL(TBaseXiBrvEssai)
TLX_CLASS_IMPL(TPersonnalisationBrvEssai)
TLX_CLASS_IMPL(TNetBaseBrvEssai)

namespace {

constexpr uint32_t kParClasseNotes = 25;
constexpr uint32_t kDevoirsDeLAnnee = 10;

uint32_t ReductionNotesBanc() {
    const char* v = std::getenv("TLX_BANC_REDUCTION");
    const long n = v ? std::strtol(v, nullptr, 10) : 1;
    return n > 1 ? uint32_t(n) : 1;
}

template <class TTable, class T>
uint32_t InsererNotesBanc(TTable* ATable, T ARecord) {
    ARecord.Ident = ATable->ProchainIdent();
    return ATable->CreerArticleSansControle(ARecord);
}

struct TEcoleNotesBanc {
    explicit TEcoleNotesBanc(uint32_t AEleves) {
        TBaseXiBrv* b = B.Base();
        TypeService modele{};
        b->XiService()->LireArticle(B.Maths, modele);
        for (uint32_t i = 0; i < AEleves; ++i) {
            if (i % kParClasseNotes == 0) {
                const uint32_t classe = B.ClasseDuNiveau(NomDuRangBanc(i));
                TypeService s = B.Modele(modele.NumeroMatiere, classe, 0, B.Professeur);
                Services.push_back(b->XiService()->CreerArticle(s));
                Classes.emplace_back();
                Classes.back().Numero = classe;
            }
            Classes.back().Eleves.push_back(B.EleveDe(NomDuRangBanc(i), Classes.back().Numero));
        }
        // A year of marks: ten assignments of each service over the trimesters.
        for (size_t c = 0; c < Services.size(); ++c)
            for (uint32_t k = 0; k < kDevoirsDeLAnnee; ++k)
                DevoirNote(c, B.Trimestre(k * 3 / kDevoirsDeLAnnee), 45000.0 + 20 * k);
        Periodes = B.Service<IServicePeriodeNotation>();
    }
    ~TEcoleNotesBanc() { Periodes = nullptr; }

    // An assignment of the class's service with the period as main period, marked for its pupils.
    void DevoirNote(size_t AClasse, uint32_t APeriode, double ADate) {
        TBaseXiBrv* b = B.Base();
        TypeDevoir d{};
        b->XiDevoir()->RemplirArticleDefaut(d);
        d.NumeroService = Services[AClasse];
        d.DateDevoir = TDateTime(ADate);
        d.DateCreation = TDateTime(double(++FCreations));
        const uint32_t devoir = InsererNotesBanc(b->XiDevoir(), d);
        TypeRelationDevoirService l{};
        b->XiRelationDevoirService()->RemplirArticleDefaut(l);
        l.NumeroDevoir = devoir;
        l.NumeroService = Services[AClasse];
        l.NumeroPeriodeNotationPrincipale = APeriode;
        InsererNotesBanc(b->XiRelationDevoirService(), l);
        uint32_t rang = 0;
        for (uint32_t e : Classes[AClasse].Eleves) {
            TypeNoteDEleve n{};
            n.NumeroEleve = e;
            n.NumeroDevoir = devoir;
            n.Note = NoteEssai(8 + rang++ % 10);
            InsererNotesBanc(b->XiNoteDEleve(), n);
        }
    }
    // A new period with its links and its marked assignments, unmeasured.
    uint32_t PeriodeAPreparer() {
        uint32_t p = 0;
        EnUneTransactionBanc(B.Base(), [&] {
            Periodes->Creer(NomDuRangBanc(++FPeriodes), u"P", TypeGenreNotation::Aucun, Trimestre1, Semestre1, true,
                            p);
            for (size_t c = 0; c < Services.size(); ++c) DevoirNote(c, p, 45300.0);
        });
        return p;
    }
    size_t Lignes() const {
        TBaseXiBrv* b = B.Base();
        return b->XiNoteDEleve()->NombreArticles() + b->XiRelationDevoirService()->NombreArticles() +
               b->XiRelationPeriodeNotationService()->NombreArticles() +
               b->XiRelationPeriodeNotationClasse()->NombreArticles() + b->XiPeriodeNotation()->NombreArticles();
    }
    // Seconds per row removed.
    double Service() {
        const uint32_t p = PeriodeAPreparer();
        const size_t avant = Lignes();
        const double s = TempsEnUneTransactionBanc(B.Base(), [&] { Periodes->Supprimer(p); });
        return ParLigne(s, avant, p);
    }
    double Reference() {
        TBaseXiBrv* b = B.Base();
        const uint32_t p = PeriodeAPreparer();
        const size_t avant = Lignes();
        const double s = TempsEnUneTransactionBanc(b, [&] {
            for (uint32_t l : b->XiRelationDevoirService()->RelationsDeLaPeriodePrincipale(p)) {
                const uint32_t devoir = b->XiRelationDevoirService()->GetArticleExistant(l)->Contenu().NumeroDevoir;
                for (uint32_t n : b->XiNoteDEleve()->NotesDuDevoir(devoir)) b->XiNoteDEleve()->Supprimer(n);
                b->XiRelationDevoirService()->Supprimer(l);
            }
            for (uint32_t l : b->XiRelationPeriodeNotationService()->RelationsDeLaPeriode(p))
                b->XiRelationPeriodeNotationService()->Supprimer(l);
            for (uint32_t l : b->XiRelationPeriodeNotationClasse()->RelationsDeLaPeriode(p))
                b->XiRelationPeriodeNotationClasse()->Supprimer(l);
            b->XiPeriodeNotation()->Supprimer(p);
        });
        return ParLigne(s, avant, p);
    }
    double ParLigne(double ASecondes, size_t AAvant, uint32_t APeriode) {
        const size_t apres = Lignes();
        if (B.Base()->XiPeriodeNotation()->Existe(APeriode) || apres >= AAvant) {
            Erreur = true;
            return ASecondes;
        }
        return ASecondes / double(AAvant - apres);
    }

    struct TClasseBanc {
        uint32_t Numero = 0;
        std::vector<uint32_t> Eleves;
    };
    TBaseNotesEssai B;
    ComPtr<IServicePeriodeNotation> Periodes;
    std::vector<uint32_t> Services;
    std::vector<TClasseBanc> Classes;
    bool Erreur = false;

private:
    uint32_t FPeriodes = 0, FCreations = 0;
};

void BM_Notes_SuppressionDePeriode(benchmark::State& AEtat) {
    const uint32_t petite = 1000 / ReductionNotesBanc(), grande = 10000 / ReductionNotesBanc();
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto p = std::make_unique<TEcoleNotesBanc>(petite);
        auto g = std::make_unique<TEcoleNotesBanc>(grande);
        AEtat.ResumeTiming();
        TRatiosAlternes croissance, surPetite, surGrande;
        double parLigne[2] = {0, 0};
        const int tours = ToursBanc(7);
        for (int tour = 0; tour < tours; ++tour) {
            const double s1 = p->Service(), r1 = p->Reference();
            const double r2 = g->Reference(), s2 = g->Service();
            croissance.Ajouter(s2, s1);
            surPetite.Ajouter(s1, r1);
            surGrande.Ajouter(s2, r2);
            parLigne[0] += s1;
            parLigne[1] += s2;
        }
        if (p->Erreur || g->Erreur) AEtat.SkipWithError("a side left its period or its rows");
        AEtat.counters["par_ligne_" + std::to_string(petite) + "_s"] = parLigne[0] / tours;
        AEtat.counters["par_ligne_" + std::to_string(grande) + "_s"] = parLigne[1] / tours;
        croissance.Publier(AEtat, "croissance", 1.5);
        surPetite.Publier(AEtat, "sur_reference_" + std::to_string(petite), 5);
        surGrande.Publier(AEtat, "sur_reference_" + std::to_string(grande), 5);
        AEtat.PauseTiming();
        p.reset();
        g.reset();
        AEtat.ResumeTiming();
    }
}
BENCHMARK(BM_Notes_SuppressionDePeriode)->Unit(benchmark::kMillisecond)->Iterations(1);

constexpr uint32_t kNotesDuDevoir = 30;

void BM_Notes_SaisieAvecMoyenne(benchmark::State& AEtat) {
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto ecole = std::make_unique<TBaseNotesEssai>();
        TBaseNotesEssai& B = *ecole;
        while (B.Eleves.size() < kNotesDuDevoir) B.Eleves.push_back(B.EleveDe(NomDuRangBanc(uint32_t(B.Eleves.size())), B.Classe));
        ComPtr<IServiceNoteDEleve> notes = B.Service<IServiceNoteDEleve>();
        TBaseXiBrv* b = B.Base();
        AEtat.ResumeTiming();
        TRatiosAlternes ratio;
        bool erreur = false;
        double parNote = 0;
        const int tours = ToursBanc(11);
        for (int tour = 0; tour < tours; ++tour) {
            const uint32_t suivi = B.Devoir(B.Maths, 45000.0 + tour), seul = B.Devoir(B.Maths, 45200.0 + tour);
            double s = 0, r = 0;
            for (uint32_t i = 0; i < kNotesDuDevoir; ++i) {
                const uint16_t valeur = NoteEssai(5 + i % 15);
                s += TempsEnUneTransactionBanc(b, [&] {
                    uint32_t n = 0;
                    notes->Creer(valeur, B.Eleves[i], suivi, true, n);
                });
                r += TempsEnUneTransactionBanc(b, [&] {
                    TypeNoteDEleve n{};
                    b->XiNoteDEleve()->RemplirArticleDefaut(n);
                    n.Note = valeur;
                    n.NumeroEleve = B.Eleves[i];
                    n.NumeroDevoir = seul;
                    b->XiNoteDEleve()->CreerArticle(n);
                });
            }
            if (b->XiNoteDEleve()->NotesDuDevoir(suivi).size() != kNotesDuDevoir ||
                B.LeDevoir(suivi).Moyenne == NoteNonCalculable)
                erreur = true;
            ratio.Ajouter(s, r);
            parNote += s / kNotesDuDevoir;
        }
        if (erreur) AEtat.SkipWithError("the marks or the average are missing");
        AEtat.counters["par_note_s"] = parNote / tours;
        ratio.Publier(AEtat, "note_sur_reference", 10);
        AEtat.PauseTiming();
        notes = nullptr;
        ecole.reset();
        AEtat.ResumeTiming();
    }
}
BENCHMARK(BM_Notes_SaisieAvecMoyenne)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

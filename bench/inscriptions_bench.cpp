// The enrolment engine over every pupil of school bases of 200 and 2,000 pupils: each pupil
// enrolled over the whole year in his class, in a part of it and in two groups (each group made
// of one part of every class), measured in the same run as a reference that writes the same
// membership rows with the table's checked creations.
//
// Each base holds 25 pupils a class; each class three partitions of one part each: the class's
// own part and the parts that are the two groups' components. The engine's calls per pupil: the
// class between the dates, the part between the dates, each group between the dates (which puts
// the pupil in the group's part of his class). The membership-row service is the stand-in over
// the table's checked operations; the part links' service, not served yet, is a stand-in that
// does nothing. Both sides run in one transaction, committed, of a school base over a real file;
// a fresh base is made for each side of each iteration, unmeasured; each side's rows are checked.
//
// Goals: the cost per pupil at 2,000 at most 1.5 times the cost at 200 (the "par_eleve_s"
// counters of both sizes); the ratio to the reference at most 10 ("ratio", reported).

#include "bench/RatiosBanc.h"
#include "bench/TransactionBanc.h"
#include "data/xi/TransactionBase.h"
#include "services/structure/tests/InscriptionsEssai.h"

#include <benchmark/benchmark.h>

TLX_CLASS_IMPL(TBaseXiBrvEssai)
TLX_CLASS_IMPL(TPersonnalisationBrvEssai)
TLX_CLASS_IMPL(TNetBaseBrvEssai)

namespace {

constexpr uint32_t kElevesParClasseInscriptions = 25;

struct TBaseInscriptionsBanc {
    explicit TBaseInscriptionsBanc(uint32_t ANombre) {
        G1 = B.NouveauGroupe(u"Latin");
        G2 = B.NouveauGroupe(u"Grec");
        for (uint32_t i = 0; i < ANombre; ++i) {
            if (i % kElevesParClasseInscriptions == 0) {
                const uint32_t classe = B.NouvelleClasse(u"C" + FromUtf8(std::to_string(i / kElevesParClasseInscriptions)));
                const uint32_t propre = B.NouvellePartie(classe, B.NouvellePartition(classe, u"Demi"), u"D1");
                const uint32_t latin = B.NouvellePartie(classe, B.NouvellePartition(classe, u"Latin"), u"Latin");
                const uint32_t grec = B.NouvellePartie(classe, B.NouvellePartition(classe, u"Grec"), u"Grec");
                B.Composer(G1, latin, PartieDivision);
                B.Composer(G2, grec, PartieDivision);
                Classes.push_back({classe, propre, latin, grec});
            }
            Eleves.push_back(B.NouvelEleve(u"Eleve" + FromUtf8(std::to_string(i))));
        }
        Service = B.Service<IServiceGestionRessourcesDeleve>();
    }
    struct TClasseBanc {
        uint32_t Classe, Propre, Latin, Grec;
    };
    const TClasseBanc& ClasseDe(size_t AEleve) const { return Classes[AEleve / kElevesParClasseInscriptions]; }
    bool Verifier() const {
        const double p = B.Premiere(), d = B.Derniere();
        for (size_t i = 0; i < Eleves.size(); ++i) {
            const TClasseBanc& c = ClasseDe(i);
            if (B.LignesDe(Eleves[i], Classe) != std::vector<TBaseInscriptionsEssai::Ligne>{{c.Classe, p, d}}) return false;
            auto parties = B.LignesDe(Eleves[i], PartieDivision);
            std::sort(parties.begin(), parties.end());
            if (parties != std::vector<TBaseInscriptionsEssai::Ligne>{{c.Propre, p, d}, {c.Latin, p, d}, {c.Grec, p, d}})
                return false;
        }
        return true;
    }

    TBaseInscriptionsEssai B;
    ComPtr<IServiceGestionRessourcesDeleve> Service;
    std::vector<uint32_t> Eleves;
    std::vector<TClasseBanc> Classes;
    uint32_t G1 = 0, G2 = 0;
};

void BM_Inscriptions_ClassePartieEtDeuxGroupes(benchmark::State& AEtat) {
    const uint32_t nombre = uint32_t(AEtat.range(0));
    double operation = 0, reference = 0;
    for (auto _ : AEtat) {
        {
            TBaseInscriptionsBanc b(nombre);
            const TDateTime p(b.B.Premiere()), d(b.B.Derniere());
            const double t0 = TempsProcesseur();
            EnUneTransactionBanc(b.B.Base(), [&] {
                for (size_t i = 0; i < b.Eleves.size(); ++i) {
                    const uint32_t e = b.Eleves[i];
                    TIntervalDatetimeDynArray ajoutees;
                    b.Service->AffecterLEleveALaClasseEntreLesDates(e, b.ClasseDe(i).Classe, p, d, false, false, false,
                                                                    ajoutees);
                    b.Service->AffecterLEleveALaPartieEntreLesDates(e, b.ClasseDe(i).Propre, p, d, false, false, false,
                                                                    false, false);
                    b.Service->AffecterLEleveAuGroupeEntreLesDates(e, b.G1, p, d, false, false, false, false);
                    b.Service->AffecterLEleveAuGroupeEntreLesDates(e, b.G2, p, d, false, false, false, false);
                }
            });
            operation += TempsProcesseur() - t0;
            if (!b.Verifier()) AEtat.SkipWithError("the operation left other rows");
        }
        {
            TBaseInscriptionsBanc b(nombre);
            TXiRelationRessourceEleve* liens = b.B.Base()->XiRelationRessourceEleve();
            const double p = b.B.Premiere(), d = b.B.Derniere();
            const double t0 = TempsProcesseur();
            EnUneTransactionBanc(b.B.Base(), [&] {
                for (size_t i = 0; i < b.Eleves.size(); ++i) {
                    const auto& c = b.ClasseDe(i);
                    const std::pair<TypeGenreRessource, uint32_t> lignes[] = {
                        {Classe, c.Classe}, {PartieDivision, c.Propre}, {PartieDivision, c.Latin}, {PartieDivision, c.Grec}};
                    for (const auto& [genre, ressource] : lignes) {
                        TypeRelationRessourceEleve l{};
                        liens->RemplirArticleDefaut(l);
                        l.GenreRessource = genre;
                        l.NumeroRessource = ressource;
                        l.NumeroEleve = b.Eleves[i];
                        l.DateDebut = TDateTime(p);
                        l.DateFin = TDateTime(d);
                        liens->CreerArticle(l);
                    }
                }
            });
            reference += TempsProcesseur() - t0;
            if (!b.Verifier()) AEtat.SkipWithError("the reference left other rows");
        }
    }
    const double n = double(AEtat.iterations()) * double(nombre);
    AEtat.counters["par_eleve_s"] = operation / n;
    AEtat.counters["reference_par_eleve_s"] = reference / n;
    AEtat.counters["ratio"] = reference > 0 ? operation / reference : 0;
    AEtat.counters["objectif_ratio"] = 10;
}
BENCHMARK(BM_Inscriptions_ClassePartieEtDeuxGroupes)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

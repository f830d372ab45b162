// A class of 30 pupils validated on a new pillar (30 pillar validations through the validation
// service's Creer, each keeping the pupil's brevet record in step), 40 of the pillar's
// competences validated for each in bulk (1,200 results in one CreerListe of the competence
// results' service), then one competence deleted with its 30 results (their SupprimerTableau,
// then the competence's row), on school bases of 1,000 and 10,000 pupils, each pupil holding a
// validation of a base pillar and ten competence results under it. Each round works on a pillar
// and competences of its own, made beforehand and not timed, in one committed transaction as one
// call of a client runs it.
//
// Reference, in the same round and the same base: the same rows written with the tables' checked
// operations in one transaction, on another pillar of their own.
//
// Goals: the median cost per validation (pillar and competence results, 1,230 a round) at 10,000
// pupils at most 1.5 times the one at 1,000 ("croissance"); the ratio to the reference at each
// size is reported (goal 5, "sur_reference_<size>").

#include "bench/RatiosBanc.h"
#include "bench/TransactionBanc.h"
#include "services/competences/tests/ValidationsEssai.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>

TLX_CLASS_IMPL(TBaseXiBrvEssai)
TLX_CLASS_IMPL(TPersonnalisationBrvEssai)
TLX_CLASS_IMPL(TNetBaseBrvEssai)

namespace {

constexpr uint32_t kClasse = 30, kItems = 40, kParEleve = 10;
constexpr double kValidations = double(kClasse + kClasse * kItems);

template <class TTable, class T>
uint32_t InsererCompetencesBanc(TTable* ATable, T ARecord) {
    ARecord.Ident = ATable->ProchainIdent();
    return ATable->CreerArticleSansControle(ARecord);
}

struct TBaseCompetencesBanc {
    explicit TBaseCompetencesBanc(uint32_t ANombre) {
        TBaseXiBrvEssai* b = B.Base();
        std::vector<uint32_t> items;
        for (uint32_t k = 0; k < kParEleve; ++k) items.push_back(B.NouvelItem(B.ElementA, NomDuRangBanc(k)));
        for (uint32_t i = 0; i < ANombre; ++i) {
            TypeEleve e{};
            b->XiEleve()->RemplirArticleDefaut(e);
            e.Nom = NomDuRangBanc(i);
            e.Prenom = u"Léa";
            const uint32_t eleve = InsererCompetencesBanc(b->XiEleve(), e);
            if (i < kClasse) Classe.push_back(eleve);
            const uint32_t v = B.ValidationSurTable(eleve, B.PilierA);
            TypeInfosBrevetEleve brevet{};
            b->XiInfosBrevetEleve()->RemplirArticleDefaut(brevet);
            brevet.NumeroEleve = eleve;
            brevet.NumeroPalier = B.Palier;
            InsererCompetencesBanc(b->XiInfosBrevetEleve(), brevet);
            for (uint32_t item : items) {
                TypeRelationEleveCompetence r{};
                b->XiRelationEleveCompetence()->RemplirArticleDefaut(r);
                r.NumeroEleve = eleve;
                r.NumeroCompetence = item;
                r.NumeroRelationElevePilier = v;
                InsererCompetencesBanc(b->XiRelationEleveCompetence(), r);
            }
        }
        Piliers = B.Service<IServiceRelationElevePilierDeCompetence>();
        Items = B.Service<IServiceRelationEleveCompetence>();
    }
    ~TBaseCompetencesBanc() {
        Piliers = nullptr;
        Items = nullptr;
    }

    // A pillar of the stage of its own, with one element and its competences.
    struct TPilier {
        uint32_t Pilier = 0;
        std::vector<uint32_t> Items;
    };
    TPilier NouveauPilier() {
        TPilier p;
        p.Pilier = B.NouveauPilier(NomDuRangBanc(FPiliers), int32_t(100 + FPiliers));
        ++FPiliers;
        const uint32_t element = B.NouvelElement(p.Pilier, 1);
        for (uint32_t k = 0; k < kItems; ++k) p.Items.push_back(B.NouvelItem(element, NomDuRangBanc(FPiliers * 100 + k)));
        return p;
    }
    TypeRelationEleveCompetence Resultat(uint32_t AEleve, uint32_t AItem, uint32_t AValidation) const {
        TypeRelationEleveCompetence r{};
        B.Base()->XiRelationEleveCompetence()->RemplirArticleDefaut(r);
        r.NumeroEleve = AEleve;
        r.NumeroCompetence = AItem;
        r.NumeroRelationElevePilier = AValidation;
        r.NumeroNiveauDAcquisition = B.Acquis;
        r.GenreIndividu = tGI_Professeur;
        r.NumeroIndividu = B.Professeur;
        return r;
    }
    // The class validated on the pillar, 39 competences left with a result for each pupil.
    void Verifier(const TPilier& AP) {
        TBaseXiBrvEssai* b = B.Base();
        size_t resultats = 0;
        for (uint32_t e : Classe)
            for (uint32_t v : b->XiRelationElevePilierDeCompetence()->NumerosValidationsDEleveEtPilier(e, AP.Pilier))
                resultats += b->XiRelationEleveCompetence()->NumerosResultatsDeLaValidation(v).size();
        if (resultats != kClasse * (kItems - 1) || b->XiCompetence()->Existe(AP.Items[0])) Erreur = true;
    }

    double Service() {
        const TPilier p = NouveauPilier();
        TBaseXiBrvEssai* b = B.Base();
        const double s = TempsEnUneTransactionBanc(b, [&] {
            TTypeRelationEleveCompetenceDynArray lot;
            lot.reserve(kClasse * kItems);
            for (uint32_t e : Classe) {
                uint32_t v = 0;
                Piliers->Creer(e, p.Pilier, B.Palier, 0, v);
                for (uint32_t item : p.Items) lot.push_back(Resultat(e, item, v));
            }
            Items->CreerListe(lot);
            Items->SupprimerTableau(b->XiRelationEleveCompetence()->NumerosResultatsDeLaCompetence(p.Items[0]),
                                    OOT_AnnulerSiErreur);
            b->XiCompetence()->Supprimer(p.Items[0]);
        });
        Verifier(p);
        return s;
    }
    double Reference() {
        const TPilier p = NouveauPilier();
        TBaseXiBrvEssai* b = B.Base();
        const double s = TempsEnUneTransactionBanc(b, [&] {
            for (uint32_t e : Classe) {
                TypeRelationElevePilierDeCompetence v{};
                b->XiRelationElevePilierDeCompetence()->RemplirArticleDefaut(v);
                v.NumeroEleve = e;
                v.NumeroPilierDeCompetence = p.Pilier;
                v.NumeroPalier = B.Palier;
                const uint32_t n = b->XiRelationElevePilierDeCompetence()->CreerArticle(v);
                for (uint32_t item : p.Items) {
                    TypeRelationEleveCompetence r = Resultat(e, item, n);
                    r.DateVerrou = Date();
                    b->XiRelationEleveCompetence()->CreerArticle(r);
                }
            }
            for (uint32_t r : b->XiRelationEleveCompetence()->NumerosResultatsDeLaCompetence(p.Items[0]))
                b->XiRelationEleveCompetence()->Supprimer(r);
            b->XiCompetence()->Supprimer(p.Items[0]);
        });
        Verifier(p);
        return s;
    }

    TBaseValidationsEssai B;
    ComPtr<IServiceRelationElevePilierDeCompetence> Piliers;
    ComPtr<IServiceRelationEleveCompetence> Items;
    std::vector<uint32_t> Classe;
    bool Erreur = false;

private:
    uint32_t FPiliers = 0;
};

double MedianeCompetencesBanc(std::vector<double> AValeurs) {
    if (AValeurs.empty()) return 0;
    std::sort(AValeurs.begin(), AValeurs.end());
    return AValeurs[AValeurs.size() / 2];
}

void BM_Competences_ClasseValideeEnBloc(benchmark::State& AEtat) {
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto petite = std::make_unique<TBaseCompetencesBanc>(1000);
        auto grande = std::make_unique<TBaseCompetencesBanc>(10000);
        AEtat.ResumeTiming();
        TRatiosAlternes croissance, surPetite, surGrande;
        std::vector<double> parValidationPetite, parValidationGrande;
        const int tours = ToursBanc(21);
        for (int tour = 0; tour < tours; ++tour) {
            const double s1 = petite->Service(), r1 = petite->Reference();
            const double r2 = grande->Reference(), s2 = grande->Service();
            croissance.Ajouter(s2, s1);
            surPetite.Ajouter(s1, r1);
            surGrande.Ajouter(s2, r2);
            parValidationPetite.push_back(s1 / kValidations);
            parValidationGrande.push_back(s2 / kValidations);
        }
        if (petite->Erreur || grande->Erreur) AEtat.SkipWithError("a side left the class's validations wrong");
        AEtat.counters["par_validation_1000_s"] = MedianeCompetencesBanc(parValidationPetite);
        AEtat.counters["par_validation_10000_s"] = MedianeCompetencesBanc(parValidationGrande);
        croissance.Publier(AEtat, "croissance", 1.5);
        surPetite.Publier(AEtat, "sur_reference_1000", 5);
        surGrande.Publier(AEtat, "sur_reference_10000", 5);
        AEtat.PauseTiming();
        petite.reset();
        grande.reset();
        AEtat.ResumeTiming();
    }
}
BENCHMARK(BM_Competences_ClasseValideeEnBloc)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

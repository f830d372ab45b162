// The sent letters' deletion before a date (IServiceLettreEnvoyee.SupprimerToutesAvant) on school
// bases holding 1,000 and 10,000 sent letters, each with its document in the external file
// store, every one sent before the date. Each measure first makes the letters, unmeasured, through
// the service (rows, file rows and files, in one transaction), then times the call, which takes
// every letter with its file row and file in one committed transaction. Reference, in the same
// round and base: the same letters made alike, whose rows, file rows and files are deleted
// directly (the tables' checked deletions and the file's removal) in one transaction. The base
// journals its changes, as a served base does: no rollback copy of a file is kept.
//
// Goals: the call's cost per letter at 10,000 at most 1.5 times the one at 1,000 ("croissance")
// and at most 3 times the reference ("sur_reference_<size>", reported). TLX_BANC_REDUCTION divides
// both sizes (a quick look on a small machine).

#include "bench/RatiosBanc.h"
#include "bench/TransactionBanc.h"
#include "services/letters/tests/LettresEnvoyeesEssai.h"
#include "tables/establishment/TableCP_FichierExterne.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

TLX_CLASS_IMPL(TBaseXiBrvEssai)
TLX_CLASS_IMPL(TPersonnalisationBrvEssai)
TLX_CLASS_IMPL(TNetBaseBrvEssai)
TLX_CLASS_IMPL(TControleBaseDocumentsEssai)
TLX_CLASS_IMPL(TConfigurationLettresEssai)
TLX_CLASS_IMPL(TInstanciateurLettresEssai)

namespace {

const TDateTime kLimiteCourriersBanc = EncodeDate(2025, 7, 1);

uint32_t ReductionCourriersBanc() {
    const char* v = std::getenv("TLX_BANC_REDUCTION");
    const long n = v ? std::strtol(v, nullptr, 10) : 1;
    return n > 1 ? uint32_t(n) : 1;
}

struct TEcoleCourriersBanc {
    TEcoleCourriersBanc() {
        B.Controle->JournalActif = true;
        Lettres = B.Service<IServiceLettreEnvoyee>();
    }
    ~TEcoleCourriersBanc() { Lettres = nullptr; }

    // ANombre letters sent before the date, each with a small document.
    void Preparer(uint32_t ANombre) {
        const auto flux = FluxDocumentsEssai(std::string(2048, 'x'));
        EnUneTransactionBanc(B.Base(), [&] {
            for (uint32_t i = 0; i < ANombre; ++i) {
                uint32_t n = 0;
                flux->SetPosition(0);
                Lettres->Creer(FromUtf8("lettre" + std::to_string(++FNumero) + ".pdf"), flux.get(), GIM_Eleve,
                               u"Mme Durand", 0, GIM_Eleve, u"Léa Durand", u"4A", 0, CM_Absence,
                               kLimiteCourriersBanc - 1 - double(i % 200), u"Absence", 0, B.Principal,
                               {MLE_Lettre}, PVQ_TLX, n);
            }
        });
    }
    double Service() {
        return TempsEnUneTransactionBanc(
            B.Base(), [&] { Lettres->SupprimerToutesAvant(kLimiteCourriersBanc, OOT_AnnulerSiErreur); });
    }
    double Reference() {
        TBaseXiBrv* b = B.Base();
        return TempsEnUneTransactionBanc(b, [&] {
            TXiLettreEnvoyee* lettres = b->XiLettreEnvoyee();
            TXiFichierExterne* fichiers = b->XiFichierExterne();
            for (uint32_t n : lettres->TousLesNumeros()) {
                TypeLettreEnvoyeeCP l{};
                lettres->LireArticle(n, l);
                if (!(double(l.DateEnvoi) < double(kLimiteCourriersBanc))) continue;
                lettres->Supprimer(n);
                std::error_code erreur;
                std::filesystem::remove(
                    std::filesystem::path(ToUtf8(fichiers->CheminComplet(l.NumeroFichierExterne))), erreur);
                fichiers->Supprimer(l.NumeroFichierExterne);
            }
        });
    }
    // The seconds of one side; AErreur when letters, file rows or files are left.
    double Mesurer(uint32_t ANombre, bool AReference, bool& AErreur) {
        Preparer(ANombre);
        const double s = AReference ? Reference() : Service();
        TBaseXiBrv* b = B.Base();
        std::error_code erreur;
        if (b->XiLettreEnvoyee()->NombreArticles() != 0 || b->XiFichierExterne()->NombreArticles() != 0 ||
            (std::filesystem::exists(B.Racine(), erreur) && !std::filesystem::is_empty(B.Racine(), erreur)))
            AErreur = true;
        return s;
    }

    TBaseLettresEnvoyeesEssai B;
    ComPtr<IServiceLettreEnvoyee> Lettres;

private:
    uint32_t FNumero = 0;
};

void BM_Courriers_SuppressionAvantDate(benchmark::State& AEtat) {
    const uint32_t petite = 1000 / ReductionCourriersBanc(), grande = 10000 / ReductionCourriersBanc();
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto p = std::make_unique<TEcoleCourriersBanc>();
        auto g = std::make_unique<TEcoleCourriersBanc>();
        AEtat.ResumeTiming();
        PublierDeuxTaillesContreReference(
            AEtat, ToursBanc(5), petite, grande,
            [&](uint32_t ATaille, bool AReference, bool& AErreur) {
                return (ATaille == petite ? *p : *g).Mesurer(ATaille, AReference, AErreur);
            },
            "croissance", 1.5, 3, "a side left letters, file rows or files", "lettre");
        AEtat.PauseTiming();
        p.reset();
        g.reset();
        AEtat.ResumeTiming();
    }
}
BENCHMARK(BM_Courriers_SuppressionAvantDate)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

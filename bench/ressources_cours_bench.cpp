// One teacher replaced by another in 100 and 1,000 courses of a 10,000-course base through the
// resources-of-courses service (ModifierRessources: each course in a transaction of its own,
// its link emptied with its checks, the new teacher added with his), measured in the same run as
// a reference that makes the same link rewrites (the old teacher's link deleted, the new one's
// created) through the low-level course path.
//
// The base: 10,000 unplaced simple courses on every week, each with one teacher (100 teachers,
// the replaced teacher holding the courses to change) and a room. Each side runs in one committed
// transaction; a fresh base is made for each side of each round, unmeasured; each side's result
// is checked (the new teacher in exactly the changed courses).
//
// Goals: the cost per course at 1,000 at most 1.5 times the cost at 100 ("mille_sur_cent": no
// walk of the base per course); the service at most 5 times the reference
// ("sur_reference_100", "sur_reference_1000", reported).

#include "bench/RatiosBanc.h"
#include "bench/TransactionBanc.h"
#include "data/xi/TransactionBase.h"
#include "declarations/courses/ServicesPlacementCours.h"
#include "services/courses/tests/CoursEssai.h"
#include "services/courses/tests/SubstitutRemplacementEssai.h"

#include <benchmark/benchmark.h>
#include <string>

TLX_CLASS_IMPL(TBaseXiBrvEssai)
TLX_CLASS_IMPL(TPersonnalisationBrvEssai)
TLX_CLASS_IMPL(TNetBaseBrvEssai)

namespace {

constexpr uint32_t CoursDeLaBaseBanc = 10000;

struct TBaseRessourcesCoursBanc {
    // AChanges: how many courses (the first ones) the replaced teacher holds.
    explicit TBaseRessourcesCoursBanc(uint32_t AChanges) {
        RecenserEssai<IServiceSubstitut>(B.Liste.get(), new TSubstitutRemplacementEssai(B.Liste.get()));
        for (uint32_t i = 0; i < 100; ++i) {
            std::string nom = "P"; // appended rather than added to a literal: GCC 12 warns wrongly there
            nom += std::to_string(i);
            Professeurs.push_back(B.NouveauProfesseur(FromUtf8(nom)));
        }
        Remplacant = B.NouveauProfesseur(u"Remplacant");
        const uint32_t salle = B.NouvelleSalle(u"S", B.Base()->XiSalle()->ProchainIdent());
        ComPtr<ITransactionBase> transaction;
        B.Base()->DebuterTransaction(false, transaction);
        for (uint32_t i = 0; i < CoursDeLaBaseBanc; ++i) {
            TypeCours c = B.ModeleCours();
            c.DomainePotentiel = CDomainePlein;
            const uint32_t n = B.Base()->XiCours()->CreerArticle(c);
            c.NumeroCoursPere = n;
            B.Base()->XiCours()->ModifierArticle(n, c);
            const uint32_t prof = i < AChanges ? Professeurs[0] : Professeurs[1 + i % 99];
            const uint32_t lien = B.Lier(n, prof, Professeur, CDomainePlein);
            B.Lier(n, salle, Salle, CDomainePlein);
            if (i < AChanges) {
                Cours.push_back(n);
                Liens.push_back(lien);
            }
        }
        transaction->Valider();
    }
    bool Verifier() const {
        TXiRelationCoursRessource* liens = B.Base()->XiRelationCoursRessource();
        return liens->NumerosRelationsDeLaRessource(Remplacant, Professeur).size() == Cours.size() &&
               liens->NumerosRelationsDeLaRessource(Professeurs[0], Professeur).empty();
    }

    TBaseCoursEssai B;
    std::vector<uint32_t> Professeurs, Cours, Liens;
    uint32_t Remplacant = 0;
};

double RemplacerParLeServiceBanc(uint32_t AChanges, bool& AErreur) {
    TBaseRessourcesCoursBanc b(AChanges);
    ComPtr<IServiceRessourceCoursDirect> service = b.B.Service<IServiceRessourceCoursDirect>();
    TypeRefusMultiple refus;
    const double t = TempsEnUneTransactionBanc(b.B.Base(), [&] {
        refus = service->ModifierRessources(b.Cours, Professeur, {b.Professeurs[0]}, {b.Remplacant},
                                            TypeDomaineHebdomadaire(CDomainePlein), {});
    });
    if (!refus.empty() || !b.Verifier()) AErreur = true;
    return t;
}

double RemplacerParLeCheminBasNiveauBanc(uint32_t AChanges, bool& AErreur) {
    TBaseRessourcesCoursBanc b(AChanges);
    ComPtr<IServiceCoursBasNiveau> service = b.B.Service<IServiceCoursBasNiveau>();
    const double t = TempsEnUneTransactionBanc(b.B.Base(), [&] {
        for (size_t i = 0; i < b.Cours.size(); ++i) {
            service->DoSupprimerRelationCoursRessource(b.Liens[i]);
            TypeRelationCoursRessource r =
                b.B.ModeleLien(b.Cours[i], b.Remplacant, Professeur, CDomainePlein);
            service->DoCreerRelationCoursRessource(r);
        }
    });
    if (!b.Verifier()) AErreur = true;
    return t;
}

void BM_RessourcesCours_RemplacementDUnProfesseur(benchmark::State& AEtat) {
    for (auto _ : AEtat)
        PublierDeuxTaillesContreReference(
            AEtat, ToursBanc(3), 100, 1000,
            [](uint32_t ANombre, bool AReference, bool& AErreur) {
                return AReference ? RemplacerParLeCheminBasNiveauBanc(ANombre, AErreur)
                                  : RemplacerParLeServiceBanc(ANombre, AErreur);
            },
            "mille_sur_cent", 1.5, 5, "a side refused a course or left the teachers wrong");
}
BENCHMARK(BM_RessourcesCours_RemplacementDUnProfesseur)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

// The change of school year over school bases of 200 pupils and 1,000 courses and of 2,000 pupils
// and 10,000 courses, every pupil kept, measured in the same run as a reference that rewrites the
// same rows with the tables' checked operations in one transaction.
//
// Each base holds weekly courses placed on every week of a 44-week year (from Monday 2 September
// 2024) and pupils of 25 a class, the management per pupil on. The new year starts a year later
// with a forced end (52 weeks): every course's weeks become the whole new year, every pupil goes
// through the pupils' change of year. The owners another part of the server serves (holidays,
// calendar periods, availabilities, grading periods) are stand-ins that do nothing: the base
// holds none of their rows. The reference rewrites each course with its new weeks and each pupil
// row with the tables' checked modifications. Both sides run in one transaction, committed, of a
// school base over a real file; a fresh base is made for each side of each iteration, unmeasured;
// each side's result is checked.
//
// Goals: the cost per row touched (courses plus pupils) at the larger base at most 1.5 times the
// cost at the smaller ("par_ligne_s" of both sizes); the ratio to the reference reported, goal at
// most 5 ("ratio").

#include "bench/RatiosBanc.h"
#include "bench/TransactionBanc.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/xi/TransactionBase.h"
#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/courses/ServiceCoursGenantSession.h"
#include "declarations/courses/ServicesCours.h"
#include "declarations/lessonbook/ServicesCahierDeTexte.h"
#include "declarations/mirrors/ServicesServicesGEP.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/subjects/ServicesFamillesPeriodesNotation.h"
#include "services/calendar/ServiceGestionChangementAnneeScolaire.h"
#include "services/calendar/ServiceParametresAnnee.h"
#include "services/courses/APICoursNormal.h"
#include "services/courses/ServiceCoursDirect.h"
#include "services/courses/tests/CoursEssai.h"
#include "services/documents/ServiceInformationBase.h"
#include "services/settings/ServicesParametres.h"

#include <benchmark/benchmark.h>

#include <string>

TLX_CLASS_IMPL(TBaseXiBrvEssai)
TLX_CLASS_IMPL(TPersonnalisationBrvEssai)
TLX_CLASS_IMPL(TNetBaseBrvEssai)

namespace {

constexpr uint32_t kCoursParEleveAnnee = 5;

struct TBaseAnneeBanc {
    explicit TBaseAnneeBanc(uint32_t AEleves) {
        IListeServicesInvocables* liste = B.Liste.get();
        TServiceInvocable::Creer<TServiceGestionChangementAnneeScolaire>(B.Liste.get(), B.Base());
        TServiceInvocable::Creer<TServiceParametresAnnee>(B.Liste.get(), B.Base());
        TServiceInvocable::Creer<TServiceParametresGrille>(B.Liste.get(), B.Base());
        if (!ServiceDeListe<IServiceParametresConfiguration>(liste))
            TServiceInvocable::Creer<TServiceParametresConfiguration>(B.Liste.get(), B.Base());
        if (!ServiceDeListe<IServiceInformationBase>(liste))
            TServiceInvocable::Creer<TServiceInformationBase>(B.Liste.get(), B.Base(), B.Base()->XiInformationBase());
        B.Remplacer<IServiceJourFerie>();
        B.Remplacer<IServicePeriodeCalendrier>();
        B.Remplacer<IServiceDisponibilite>();
        B.Remplacer<IServicePeriodeNotation>();
        B.Remplacer<IServiceRelationCoursEtiquette>();
        B.Remplacer<IServiceRelationCoursServiceGEP>();
        B.Remplacer<IServiceCoursGenantSession>();
        B.Remplacer<IServiceCahierDeTexte>();
        // The course API through which the change holds the compaction of the courses.
        TServiceInvocable::Creer<TServiceCoursDirect>(B.Liste.get(), B.Base());
        TServiceInvocable::Creer<TAPICoursNormal>(B.Liste.get(), B.Base());
        B.Base()->Grille->SetPremierJourSemaine(2); // Monday
        B.Base()->Annee->SetPremiereEtDerniereDate(true, EncodeDate(2025, 7, 4), EncodeDate(2024, 9, 2));
        B.Base()->Configuration->SetGestionParEleves(true);
        EnUneTransactionBanc(B.Base(), [&] {
            for (uint32_t i = 0; i < AEleves * kCoursParEleveAnnee; ++i) {
                const uint32_t n = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(1, 44));
                TypeCours c = B.Cours(n);
                c.Periode = SemaineAB;
                B.Base()->XiCours()->ModifierArticleSansControle(n, c);
                Cours.push_back(n);
            }
            ComPtr<IServiceEleve> eleves = B.Service<IServiceEleve>();
            for (uint32_t i = 0; i < AEleves; ++i) {
                uint32_t n = 0;
                eleves->Creer(u"Eleve" + FromUtf8(std::to_string(i)), u"Léa", TDateTime(40000), n);
                Eleves.push_back(n);
            }
        });
        Options.DateDebut = EncodeDate(2025, 9, 1);
        Options.ForcerDateFin = true;
        Options.ConserverLesCours = Options.ConserverLesPeriodes = Options.ConserverLesEleves = true;
        Options.ConserverContraintesMatieres = Options.ConserverLesSalles = true;
        Options.ConserverLesContraintesDesProfesseurs = Options.ConserverLesContraintesDesClasses = true;
        Options.ConserverLettresEnvoyes = Options.ConserverSMSEnvoyes = true;
        Service = B.Service<IServiceGestionChangementAnneeScolaire>();
    }
    ~TBaseAnneeBanc() { Service = nullptr; }

    bool Verifier(TypeDomaine ASemaines) const {
        for (uint32_t n : Cours)
            if (B.Cours(n).DomainePotentiel != ASemaines) return false;
        TypeEleve e;
        for (uint32_t n : Eleves)
            if (!B.Base()->XiEleve()->TryLireArticle(n, e)) return false;
        return true;
    }
    size_t Lignes() const { return Cours.size() + Eleves.size(); }

    TBaseCoursEssai B;
    ComPtr<IServiceGestionChangementAnneeScolaire> Service;
    TypeChangementAnneeScolaire Options;
    std::vector<uint32_t> Cours, Eleves;
};

void BM_Annee_ChangementElevesConserves(benchmark::State& AEtat) {
    const uint32_t eleves = uint32_t(AEtat.range(0));
    double operation = 0, reference = 0, lignes = 0;
    for (auto _ : AEtat) {
        {
            TBaseAnneeBanc b(eleves);
            const double t0 = TempsProcesseur();
            b.Service->MettreAJourLaBaseSurChangementAnneeScolaire(b.Options);
            operation += TempsProcesseur() - t0;
            if (!b.Verifier(CDomainePlein)) AEtat.SkipWithError("the operation left other rows");
            lignes += double(b.Lignes());
        }
        {
            TBaseAnneeBanc b(eleves);
            const double t0 = TempsProcesseur();
            EnUneTransactionBanc(b.B.Base(), [&] {
                TXiCours* cours = b.B.Base()->XiCours();
                for (uint32_t n : b.Cours) {
                    TypeCours c;
                    cours->LireArticle(n, c);
                    c.DomainePotentiel = c.DomaineCours = CDomainePlein;
                    cours->ModifierArticle(n, c);
                }
                TXiEleve* table = b.B.Base()->XiEleve();
                for (uint32_t n : b.Eleves) {
                    TypeEleve e;
                    table->LireArticle(n, e);
                    table->ModifierArticle(n, e);
                }
            });
            reference += TempsProcesseur() - t0;
            if (!b.Verifier(CDomainePlein)) AEtat.SkipWithError("the reference left other rows");
        }
    }
    AEtat.counters["cours"] = double(eleves * kCoursParEleveAnnee);
    AEtat.counters["par_ligne_s"] = lignes > 0 ? operation / lignes : 0;
    AEtat.counters["reference_par_ligne_s"] = lignes > 0 ? reference / lignes : 0;
    AEtat.counters["ratio"] = reference > 0 ? operation / reference : 0;
    AEtat.counters["objectif_ratio"] = 5;
}
BENCHMARK(BM_Annee_ChangementElevesConserves)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

// The array operations on the logins of the staff of a school base, over every staff member of
// bases of 200 and 2,000, each measured in the same run as a reference that rewrites the same
// login rows with the table's checked modification in one transaction:
//
//   - a random password for each (AffecterMotDePasseAleatoireTableau);
//   - a login computed from the surname for each (ModifierLoginSelonModeTableau).
//
// Each side runs in one transaction of a school base over a real file, as one call of a client
// does on the server.
//
// Goals: the cost per person at 2,000 at most 1.5 times the cost at 200 (the "par_personne_s"
// counters of both sizes); the ratio to the reference at most 25 ("ratio").
//
// The pupil service offers neither operation: the staff service, whose array forms run the same
// login steps through the login service, is measured.

#include "bench/RatiosBanc.h"
#include "bench/TransactionBanc.h"
#include "data/xi/TransactionBase.h"
#include "foundation/rtl/Format.h"
#include "queries/personnes/RequetesAuthentifiant.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "services/people/CablageServicesPersonnes.h"
#include "services/people/ServicePersonnel.h"
#include "tables/people/TableBrv_Personnel.h"

#include <benchmark/benchmark.h>

TLX_CLASS_IMPL(TBaseXiBrvEssai)
TLX_CLASS_IMPL(TPersonnalisationBrvEssai)
TLX_CLASS_IMPL(TNetBaseBrvEssai)

namespace {

struct TBasePersonnesBanc {
    explicit TBasePersonnesBanc(uint32_t ANombre) {
        Couple.Creer(Dossier.Nom("ecole.tlx"));
        Base = Couple.BaseXi.get();
        Couple.Net->SetListeServicesPropre(Liste.get());
        Base->SetListeServices(Liste.get());
        CreerServicesPersonnes(Liste.get(), Base);
        TXiPersonnel* personnels = Base->XiPersonnel();
        TXiAuthentifiant* logins = Base->XiAuthentifiant();
        for (uint32_t i = 0; i < ANombre; ++i) {
            TypePersonnel p{};
            personnels->RemplirArticleDefaut(p);
            p.Nom = NomDuRangBanc(i);
            p.Prenom = u"Marie";
            for (TypeGenreAuthentifiant genre : {GAut_Brivel, GAut_ENT}) {
                TypeAuthentifiant a = logins->InitialiserAuthentifiant(GConnex_PersonnelProfs, genre);
                a.Login.DeChaine(Format(u"l%u-%d", i, int32_t(genre)));
                (genre == GAut_Brivel ? p.NumeroAuthentifiant : p.NumeroAuthentifiantENT) = logins->CreerArticle(a);
            }
            Personnels.push_back(personnels->CreerArticle(p));
        }
        GetServicePersonnel(Liste.get(), Service);
    }
    ~TBasePersonnesBanc() {
        Service = nullptr;
        Base->SetListeServices(nullptr);
        Couple.Net->SetListeServicesPropre(nullptr);
        Liste->Vider();
    }
    // The operation as one call of a client runs it: in one transaction.
    ComPtr<IResultat> EnUneTransaction(const std::function<ComPtr<IResultat>()>& AOperation) {
        ComPtr<ITransactionBase> transaction;
        Base->DebuterTransaction(false, transaction);
        ComPtr<IResultat> r = AOperation();
        transaction->Valider();
        return r;
    }
    // The reference: the same login rows, changed and written back in one transaction.
    void Reecrire(const std::function<void(uint32_t, TypeAuthentifiant&)>& AChangement) {
        ComPtr<ITransactionBase> transaction;
        Base->DebuterTransaction(false, transaction);
        TXiAuthentifiant* logins = Base->XiAuthentifiant();
        for (uint32_t p : Personnels) {
            const uint32_t n = Base->XiPersonnel()->GetArticle(p, 1)->Contenu().NumeroAuthentifiant;
            TypeAuthentifiant a;
            logins->LireArticle(n, a);
            AChangement(p, a);
            logins->ModifierArticle(n, a);
        }
        transaction->Valider();
    }

    TDossierBrvEssai Dossier;
    TCoupleBrvEssai Couple;
    TBaseXiBrvEssai* Base = nullptr;
    std::unique_ptr<TListeProxiesServicesInvocables> Liste{new TListeProxiesServicesInvocables};
    ComPtr<IServicePersonnel> Service;
    std::vector<uint32_t> Personnels;
};

// Both sides in each iteration, in processor time; the cost per person of the operation and its
// ratio to the reference's.
template <class FOperation, class FReference>
void Comparer(benchmark::State& AEtat, TBasePersonnesBanc& ABase, FOperation AOperation, FReference AReference) {
    double operation = 0, reference = 0;
    for (auto _ : AEtat) {
        const double t0 = TempsProcesseur();
        ComPtr<IResultat> r = AOperation();
        const double t1 = TempsProcesseur();
        AReference();
        const double t2 = TempsProcesseur();
        if (r && r->EstErreur()) AEtat.SkipWithError("an element failed");
        operation += t1 - t0;
        reference += t2 - t1;
    }
    const double n = double(AEtat.iterations()) * double(ABase.Personnels.size());
    AEtat.counters["par_personne_s"] = operation / n;
    AEtat.counters["reference_par_personne_s"] = reference / n;
    AEtat.counters["ratio"] = reference > 0 ? operation / reference : 0;
    AEtat.counters["objectif_ratio"] = 25;
}

void BM_Personnels_MotsDePasseAleatoires(benchmark::State& AEtat) {
    TBasePersonnesBanc b(uint32_t(AEtat.range(0)));
    TRequetesAuthentifiant* requetes = b.Base->RequetesAuthentifiantPersonnel();
    Comparer(
        AEtat, b, [&] {
            return b.EnUneTransaction(
                [&] { return b.Service->AffecterMotDePasseAleatoireTableau(b.Personnels, OOT_AnnulerSiErreur); });
        },
        [&] {
            b.Reecrire([&](uint32_t, TypeAuthentifiant& a) {
                requetes->MotDePasseAleatoire(0, a.MotDePasse);
                a.MD5MotDePasse = TypeEmpreinteMD5{};
                a.DateModifMDP = Now();
            });
        });
}
BENCHMARK(BM_Personnels_MotsDePasseAleatoires)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Personnels_LoginsSelonLeNom(benchmark::State& AEtat) {
    TBasePersonnesBanc b(uint32_t(AEtat.range(0)));
    TRequetesAuthentifiant* requetes = b.Base->RequetesAuthentifiantPersonnel();
    Comparer(
        AEtat, b, [&] {
            return b.EnUneTransaction(
                [&] { return b.Service->ModifierLoginSelonModeTableau(b.Personnels, MCL_Nom, OOT_AnnulerSiErreur); });
        },
        [&] {
            b.Reecrire([&](uint32_t APersonne, TypeAuthentifiant& a) {
                requetes->GenererLoginPersonne(APersonne, MCL_Nom, GAut_Brivel, a.Login);
            });
        });
}
BENCHMARK(BM_Personnels_LoginsSelonLeNom)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

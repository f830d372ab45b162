// Making a loaded base's list of service proxies: every service of the registry of a base's
// services (TRegistreServicesBase::CreerServices, as the server's base instantiator does once a
// base is read, here for a base other than the published one), on a school base of 1,000 pupils
// (each with both logins and an address) read from its file.
//
//   - "liste_sur_lecture": the whole list made on the loaded base against reading the same base
//     from its file (TNetBase::LireBase of a fresh couple), the two timed in turn in each round.
//     Goal: at most 0.25.
//   - "par_service": the cost per service of the whole list against that of a list of ten
//     representative services, made the same way on the same base: the registry's services
//     ordered by the size of what they register (operations and parameters of their
//     descriptors), in each tenth the one nearest the tenth's mean, created in the registry's
//     order, so that the ten weigh as the whole list does rather than being the light ones. Goal: at most 1.5
//     (a list's cost grows with its services, not faster).
//
// Each side is timed in the thread's processor time and keeps its lowest of alternating passes
// (RatiosBanc.h); a list is emptied and freed outside the timed part. Reading that clock costs
// the better part of a microsecond, as much as making one or two services: the ten are made on
// kListesDix fresh lists one after the other within one timed part, so that what is timed is tens
// of microseconds, as the whole list's is hundreds.

#include "bench/RatiosBanc.h"
#include "bench/TransactionBanc.h"
#include "data/persistence/tests/OctetsEssai.h"
#include "foundation/rtl/Format.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "transport/invocation/ListeProxiesServices.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

TLX_CLASS_IMPL(TBaseXiBrvEssai)
TLX_CLASS_IMPL(TPersonnalisationBrvEssai)
TLX_CLASS_IMPL(TNetBaseBrvEssai)

namespace cablage_banc {

constexpr uint32_t kEleves = 1000;
// The lists of the ten made in one timed part.
constexpr size_t kListesDix = 10;

// The 1,000-pupil base, written once to its file, and the same base read back from it: the
// loaded base the lists are made on.
struct TBaseCablageBanc {
    TBaseCablageBanc() : Fichier(Dossier.Nom("ecole.tlx")) {
        {
            TCoupleBrvEssai ecriture;
            ecriture.Creer(Fichier);
            TBaseXiBrvEssai* b = ecriture.BaseXi.get();
            EnUneTransactionBanc(b, [&] {
                TXiAuthentifiant* logins = b->XiAuthentifiant();
                for (uint32_t i = 0; i < kEleves; ++i) {
                    TypeEleve e{};
                    b->XiEleve()->RemplirArticleDefaut(e);
                    e.Nom = NomDuRangBanc(i);
                    e.Prenom = u"Léa";
                    for (TypeGenreAuthentifiant genre : {GAut_Brivel, GAut_ENT}) {
                        TypeAuthentifiant a = logins->InitialiserAuthentifiant(GConnex_Eleves, genre);
                        a.Login.DeChaine(Format(u"e%u-%d", i, int32_t(genre)));
                        (genre == GAut_Brivel ? e.NumeroAuthentifiant : e.NumeroAuthentifiantENT) =
                            logins->CreerArticle(a);
                    }
                    TypeCoordonnees c{};
                    b->XiCoordonnees()->RemplirArticleDefaut(c);
                    c.Adresse1 = u"1 rue des Écoles";
                    e.NumeroCoordonnees = b->XiCoordonnees()->CreerArticle(c);
                    b->XiEleve()->CreerArticle(e);
                }
            });
            ecriture.Enregistrer();
        }
        // A base holds its file while it is open: the lists' base is read from a copy.
        const String copie = Dossier.Nom("chargee.tlx");
        std::filesystem::copy_file(ToUtf8(Fichier), ToUtf8(copie));
        Lire(Chargee, copie);
        Services = TRegistreServicesBase::Services();
        std::erase_if(Services, [](const auto& AService) { return AService.BasePublieeSeulement; });
        ChoisirDix();
    }

    // The size of what a service registers: the operations and parameters of its descriptors.
    size_t Poids(const TRegistreServicesBase::TypeServiceDeclare& AService) {
        TListeProxiesServicesInvocables liste;
        AService.Creer(&liste, Chargee.Net.get(), Chargee.BaseXi.get());
        size_t poids = 0;
        for (const ComPtr<IProxyServiceInvocable>& proxy : liste.TableauProxies(-1)) {
            ComPtr<IInfoServiceInvocable> info;
            if (auto avecInfo = Supports<IAvecInfoServiceInvocable>(proxy)) avecInfo->GetInfoServiceInvocable(info);
            for (int32_t m = 0; info && m < info->NombreMethodes(); ++m)
                poids += 1 + size_t(info->GetInfoMethodeLue(m)->GetNombreParametres());
        }
        liste.Vider();
        return poids;
    }

    void ChoisirDix() {
        std::vector<std::pair<size_t, size_t>> parPoids; // weight, place in the registry's order
        for (size_t i = 0; i < Services.size(); ++i) parPoids.emplace_back(Poids(Services[i]), i);
        std::sort(parPoids.begin(), parPoids.end());
        for (const auto& [poids, place] : parPoids) PoidsMoyen += double(poids) / double(parPoids.size());
        // In each tenth, the service nearest the tenth's mean weight: the tenths' medians would
        // weigh less than the list, whose heavy services pull its mean above them.
        std::vector<size_t> places;
        for (size_t k = 0; k < 10; ++k) {
            const size_t debut = k * parPoids.size() / 10, fin = (k + 1) * parPoids.size() / 10;
            double moyenne = 0;
            for (size_t i = debut; i < fin; ++i) moyenne += double(parPoids[i].first) / double(fin - debut);
            size_t choisi = debut;
            for (size_t i = debut; i < fin; ++i)
                if (std::abs(double(parPoids[i].first) - moyenne) < std::abs(double(parPoids[choisi].first) - moyenne))
                    choisi = i;
            PoidsDix += double(parPoids[choisi].first) / 10;
            places.push_back(parPoids[choisi].second);
        }
        std::sort(places.begin(), places.end());
        for (size_t place : places) Dix.push_back(Services[place]);
    }

    static void Lire(TCoupleBrvEssai& ACouple, const String& AFichier) {
        ComPtr<IResultat> r = ACouple.Lire(AFichier);
        if (r && r->EstErreur()) throw Exception(u"the bench's base could not be read back: " + net_essai::Arbre(r.get()));
        if (ACouple.BaseXi->XiEleve()->NombreArticles() != kEleves)
            throw Exception(u"the bench's base lost its pupils");
    }

    // Seconds to read the base from its file into a fresh couple (made and freed untimed).
    double TempsLecture() const {
        auto couple = std::make_unique<TCoupleBrvEssai>();
        const double t0 = TempsProcesseur();
        Lire(*couple, Fichier);
        return TempsProcesseur() - t0;
    }

    // Seconds to make the whole list on the loaded base, as the server's instantiator does.
    double TempsListeComplete() {
        return TempsSurListe([&](TListeProxiesServicesInvocables* AListe) {
            TRegistreServicesBase::CreerServices(AListe, Chargee.Net.get(), Chargee.BaseXi.get(), false);
        });
    }

    // Seconds to make ALists lists of the given services, each one after the other in their order,
    // the lists one after the other (made and freed untimed).
    double TempsListes(const std::vector<TRegistreServicesBase::TypeServiceDeclare>& AServices,
                       size_t AListes) {
        std::vector<std::unique_ptr<TListeProxiesServicesInvocables>> listes;
        for (size_t k = 0; k < AListes; ++k)
            listes.push_back(std::make_unique<TListeProxiesServicesInvocables>());
        const double t0 = TempsProcesseur();
        for (const auto& liste : listes)
            for (const auto& s : AServices) s.Creer(liste.get(), Chargee.Net.get(), Chargee.BaseXi.get());
        const double t = TempsProcesseur() - t0;
        for (const auto& liste : listes) liste->Vider();
        return t;
    }

    // Seconds AFaire takes on a new list (freed untimed).
    template <class F>
    static double TempsSurListe(F&& AFaire) {
        auto liste = std::make_unique<TListeProxiesServicesInvocables>();
        const double t0 = TempsProcesseur();
        AFaire(liste.get());
        const double t = TempsProcesseur() - t0;
        liste->Vider();
        return t;
    }

    TDossierBrvEssai Dossier;
    String Fichier;
    TCoupleBrvEssai Chargee;
    std::vector<TRegistreServicesBase::TypeServiceDeclare> Services, Dix;
    // The mean weight of a service of the whole list and of the ten.
    double PoidsMoyen = 0, PoidsDix = 0;
};

TBaseCablageBanc& BaseCablage() {
    static TBaseCablageBanc base;
    return base;
}

void BM_Cablage_ListeCompleteSurLecture(benchmark::State& AEtat) {
    TBaseCablageBanc& b = BaseCablage();
    for (auto _ : AEtat) {
        AEtat.counters["services"] = double(b.Services.size());
        PublierRatioAlterne(
            AEtat, ToursBanc(15), [&] { return b.TempsListeComplete(); }, [&] { return b.TempsLecture(); },
            "liste_sur_lecture", 0.25, "liste_s", "lecture_s");
    }
}
BENCHMARK(BM_Cablage_ListeCompleteSurLecture)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Cablage_ParService(benchmark::State& AEtat) {
    TBaseCablageBanc& b = BaseCablage();
    const double n = double(b.Services.size()), dix = double(b.Dix.size());
    AEtat.counters["poids_moyen"] = b.PoidsMoyen;
    AEtat.counters["poids_dix"] = b.PoidsDix;
    for (auto _ : AEtat)
        PublierRatioAlterne(
            AEtat, ToursBanc(15), [&] { return b.TempsListes(b.Services, 1) / n; },
            [&] { return b.TempsListes(b.Dix, kListesDix) / (dix * double(kListesDix)); }, "par_service", 1.5,
            "par_service_liste_complete_s", "par_service_dix_s");
}
BENCHMARK(BM_Cablage_ParService)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace cablage_banc

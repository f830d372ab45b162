// The occupancy check of a room group (NombreMaxOccupationsSimultanees, the question a change of
// a group's number of occurrences asks): a group of 20 rooms holding 2,000 placed courses (and
// 200 for the growth), each course in one of the rooms, one or two places long, on some weeks of
// the year. The check walks the group's rooms, counts every course in a histogram of week sets
// per place, as placed and then with the weeks touched by cancellations freed and substitutes
// added. Measured in the same run as a reference that reads the same links and courses and
// counts them in a plain array per (place, week), keeping the largest count.
//
// Goals: the check at most 10 times the reference at 2,000 courses ("sur_reference_2000",
// reported); its cost per course at 2,000 at most 1.5 times the cost at 200 ("deux_mille_sur_deux_cents").
// The bases are built once, unmeasured; the check writes nothing.

#include "bench/RatiosBanc.h"
#include "services/courses/tests/CoursEssai.h"
#include "services/rooms/ServiceSalle.h"
#include "tables/timetable/TableBrv_RelationSalles.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <random>
#include <string>

TLX_CLASS_IMPL(TBaseXiBrvEssai)
TLX_CLASS_IMPL(TPersonnalisationBrvEssai)
TLX_CLASS_IMPL(TNetBaseBrvEssai)

namespace {

constexpr uint32_t kSallesDuGroupeBanc = 20;

struct TBaseSallesBanc {
    explicit TBaseSallesBanc(uint32_t ACours) {
        TBaseXiBrv* b = B.Base();
        TypeSalle s{};
        b->XiSalle()->RemplirArticleDefaut(s);
        s.Nom = u"Groupe";
        s.NombreDOccurences = int32_t(kSallesDuGroupeBanc);
        Groupe = b->XiSalle()->CreerArticle(s);
        std::vector<uint32_t> salles;
        for (uint32_t i = 0; i < kSallesDuGroupeBanc; ++i) {
            s.Nom = String(u"S") + IntToStr(i);
            s.NombreDOccurences = 1;
            salles.push_back(b->XiSalle()->CreerArticle(s));
            TypeRelationSalles r{};
            b->XiRelationSalles()->RemplirArticleDefaut(r);
            r.NumeroGroupe = Groupe;
            r.NumeroSalle = salles.back();
            r.PrioriteSalle = i + 1;
            b->XiRelationSalles()->CreerArticle(r);
        }
        Places = b->ParametresGrille()->PlacesParSemaine();
        std::mt19937 alea(41);
        for (uint32_t i = 0; i < ACours; ++i) {
            TypeDomaine semaines;
            const uint32_t debut = 1 + alea() % 40;
            semaines.AjouterIntervalle(debut, debut + alea() % 12);
            const uint32_t n = B.NouveauCoursPlace(semaines);
            TypeCours c = B.Cours(n);
            c.Duree = 1 + alea() % 2;
            c.Place = alea() % (Places - 1);
            b->XiCours()->ModifierArticle(n, c);
            B.Lier(n, salles[alea() % salles.size()], Salle, semaines);
        }
    }

    // The reference: the same links and courses, counted per (place, week) in a plain array.
    uint32_t CompteSimple() {
        TBaseXiBrv* b = B.Base();
        Compte.assign(size_t(Places) * 53, 0);
        uint32_t max = 0;
        for (uint32_t salle : b->XiRelationSalles()->NumerosSallesDirectesDuGroupe(Groupe))
            for (uint32_t l : b->XiRelationCoursRessource()->NumerosRelationsDeLaRessource(salle, Salle)) {
                const TypeRelationCoursRessource& r = b->XiRelationCoursRessource()->GetArticleExistant(l)->Contenu();
                const TypeCours& c = b->XiCours()->GetArticleExistant(r.NumeroCours)->Contenu();
                const uint64_t bits = (r.DomaineRelation * c.DomaineCours * CMasqueDomaine).Bits();
                for (uint32_t p = c.Place; p < c.Place + c.Duree && p < Places; ++p)
                    for (uint32_t w = 1; w <= 52; ++w)
                        if (bits >> w & 1) max = std::max(max, uint32_t(++Compte[size_t(p) * 53 + w]));
            }
        return max;
    }

    TBaseCoursEssai B;
    uint32_t Groupe = 0;
    uint32_t Places = 0;
    std::vector<uint16_t> Compte;
};

double MesurerBanc(const std::function<uint32_t()>& AAppel, uint32_t& AResultat) {
    const double t0 = TempsProcesseur();
    AResultat = AAppel();
    return TempsProcesseur() - t0;
}

void BM_Salles_OccupationDUnGroupe(benchmark::State& AEtat) {
    auto petite = std::make_unique<TBaseSallesBanc>(200);
    auto grande = std::make_unique<TBaseSallesBanc>(2000);
    for (auto _ : AEtat) {
        TRatiosAlternes croissance, reference;
        bool ecart = false;
        for (int tour = 0; tour < ToursBanc(21); ++tour) {
            uint32_t m = 0, attendu = 0;
            const auto [g, r] = MinimumsAlternes(
                5, [&] { return MesurerBanc([&] { return NombreMaxOccupationsSimultanees(grande->B.Base(), grande->Groupe); }, m); },
                [&] { return MesurerBanc([&] { return grande->CompteSimple(); }, attendu); });
            // Nothing is cancelled nor substituted: both count the same.
            if (m != attendu) ecart = true;
            uint32_t mp = 0;
            const auto [p, rp] = MinimumsAlternes(
                5, [&] { return MesurerBanc([&] { return NombreMaxOccupationsSimultanees(petite->B.Base(), petite->Groupe); }, mp); },
                [&] { return MesurerBanc([&] { return petite->CompteSimple(); }, attendu); });
            benchmark::DoNotOptimize(rp);
            reference.Ajouter(g, r);
            croissance.Ajouter(g / 2000, p / 200);
        }
        if (ecart) AEtat.SkipWithError("the check and the plain count differ");
        reference.Publier(AEtat, "sur_reference_2000", 10);
        croissance.Publier(AEtat, "deux_mille_sur_deux_cents", 1.5);
    }
}

} // namespace

BENCHMARK(BM_Salles_OccupationDUnGroupe)->Unit(benchmark::kMillisecond)->Iterations(1);

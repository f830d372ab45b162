// Next year's forecast generated from the subject links of a study code: 10 and 100 forecast
// classes following one study code taught 15 subjects, each link's forecast made by
// IServiceRelationMatiereMEF.CreerStructurePRVEtServicesPrevisionnels (its level structures,
// then in each class of the code its forecast services with their leaves, alignments, courses,
// forecast teachers and class structures), in one committed transaction of a school base over a
// real file; measured in the same run as a reference that writes the same rows with the tables'
// checked creations (in the order of their references, a root's own number set afterwards).
//
// The rows of the reference are those the generation made, taken from an unmeasured run on a
// base built alike; a fresh base is made for each side of each round, unmeasured (the classes
// already follow the study code, its links stored without a forecast); each side's services and
// level structures are counted.
//
// Goals: the cost per generated service at 100 classes at most 1.5 times the cost at 10
// ("cent_sur_dix"); the generation at most 20 times the reference ("sur_reference_10",
// "sur_reference_100", reported).

#include "bench/RatiosBanc.h"
#include "bench/TransactionBanc.h"
#include "services/forecast/tests/LiensMatiereMEFEssai.h"
#include "tables/timetable/TableBrv_CoursPrevisionnel.h"
#include "tables/timetable/TableBrv_RelationDisciplineStructurePRV.h"
#include "tables/timetable/TableBrv_StructureClassePrev.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <string>

TLX_CLASS_IMPL(TBaseXiBrvEssai)
TLX_CLASS_IMPL(TPersonnalisationBrvEssai)
TLX_CLASS_IMPL(TNetBaseBrvEssai)

namespace {

constexpr uint32_t MatieresParMEFBanc = 15;

// The study code, the classes following it, then its 15 subject links: nothing generated yet.
struct TBasePrevisionnelBanc {
    explicit TBasePrevisionnelBanc(uint32_t AClasses) {
        Mef = B.MEF(u"5GEN", 30);
        ComPtr<IServiceRelationClassePrevMEF> classesMEF = B.Service<IServiceRelationClassePrevMEF>();
        for (uint32_t i = 0; i < AClasses; ++i) {
            uint32_t n = 0;
            classesMEF->Creer(B.ClassePrev(NomDuRangBanc(i)), Mef, 25, n);
        }
        for (uint32_t i = 0; i < MatieresParMEFBanc; ++i) {
            const uint32_t m = B.Matiere(NomDuRangBanc(i));
            // Whole-class hours for all, split hours for one in three, reduced for one in five.
            Liens.push_back(B.MatiereMEF(m, Mef, 1 + i % 3, i % 3 == 0 ? 1 : 0, i % 5 == 0 ? 1 : 0));
        }
    }
    size_t Services() const { return B.Base()->XiServicePrevisionnel()->NombreArticles(); }
    size_t Structures() const { return B.Base()->XiStructurePRV()->NombreArticles(); }

    TBaseLiensMatiereMEFEssai B;
    uint32_t Mef = 0;
    std::vector<uint32_t> Liens;
};

// The rows of each generated table, by ascending number.
template <class X, class T>
std::vector<T> LignesBanc(X* ATable) {
    std::vector<uint32_t> numeros = ATable->TousLesNumeros();
    std::sort(numeros.begin(), numeros.end());
    std::vector<T> lignes;
    for (uint32_t n : numeros) lignes.push_back(ATable->GetArticleExistant(n)->Contenu());
    return lignes;
}

struct TLignesGenereesBanc {
    std::vector<TypeAlignementPrevisionnel> Alignements;
    std::vector<TypeAlignementMatierePrevisionnel> AlignementsMatiere;
    std::vector<TypeStructurePRV> StructuresPRV;
    std::vector<TypeRelationStructureMatiereMEF> LiensStructuresPRV;
    std::vector<TypeRelationDisciplineStructurePRV> DisciplinesStructuresPRV;
    std::vector<TypeServicePrevisionnel> Services;
    std::vector<TypeCoursPrevisionnel> Cours;
    std::vector<TypeProfesseurPrevisionnel> Professeurs;
    std::vector<TypeRelationServicesPrevisionnels> Peres;
    std::vector<TypeRelationServicePrevisionnelMatiereMEF> LiensMEF;
    std::vector<TypeStructureClassePrev> Structures;
    std::vector<TypeRelationStructureServiceClassePrev> LiensStructures;
};

// What a side made: its forecast services and level structures.
struct TNombresBanc {
    size_t Services = 0, Structures = 0;
    bool operator==(const TNombresBanc&) const = default;
};

double GenererParLeServiceBanc(uint32_t AClasses, TNombresBanc& AFaits,
                               TLignesGenereesBanc* ALignes = nullptr) {
    TBasePrevisionnelBanc b(AClasses);
    ComPtr<IServiceRelationMatiereMEF> service = b.B.Service<IServiceRelationMatiereMEF>();
    const double t = TempsEnUneTransactionBanc(b.B.Base(), [&] {
        for (uint32_t l : b.Liens) service->CreerStructurePRVEtServicesPrevisionnels(l);
    });
    AFaits = {b.Services(), b.Structures()};
    if (ALignes) {
        TBaseXiBrv* x = b.B.Base();
        ALignes->Alignements =
            LignesBanc<TXiAlignementPrevisionnel, TypeAlignementPrevisionnel>(x->XiAlignementPrevisionnel());
        ALignes->AlignementsMatiere =
            LignesBanc<TXiAlignementMatierePrevisionnel, TypeAlignementMatierePrevisionnel>(
                x->XiAlignementMatierePrevisionnel());
        ALignes->StructuresPRV = LignesBanc<TXiStructurePRV, TypeStructurePRV>(x->XiStructurePRV());
        ALignes->LiensStructuresPRV =
            LignesBanc<TXiRelationStructureMatiereMEF, TypeRelationStructureMatiereMEF>(
                x->XiRelationStructureMatiereMEF());
        ALignes->DisciplinesStructuresPRV =
            LignesBanc<TXiRelationDisciplineStructurePRV, TypeRelationDisciplineStructurePRV>(
                x->XiRelationDisciplineStructurePRV());
        ALignes->Services =
            LignesBanc<TXiServicePrevisionnel, TypeServicePrevisionnel>(x->XiServicePrevisionnel());
        ALignes->Cours = LignesBanc<TXiCoursPrevisionnel, TypeCoursPrevisionnel>(x->XiCoursPrevisionnel());
        ALignes->Professeurs =
            LignesBanc<TXiProfesseurPrevisionnel, TypeProfesseurPrevisionnel>(x->XiProfesseurPrevisionnel());
        ALignes->Peres = LignesBanc<TXiRelationServicesPrevisionnels, TypeRelationServicesPrevisionnels>(
            x->XiRelationServicesPrevisionnels());
        ALignes->LiensMEF =
            LignesBanc<TXiRelationServicePrevisionnelMatiereMEF, TypeRelationServicePrevisionnelMatiereMEF>(
                x->XiRelationServicePrevisionnelMatiereMEF());
        ALignes->Structures =
            LignesBanc<TXiStructureClassePrev, TypeStructureClassePrev>(x->XiStructureClassePrev());
        ALignes->LiensStructures =
            LignesBanc<TXiRelationStructureServiceClassePrev, TypeRelationStructureServiceClassePrev>(
                x->XiRelationStructureServiceClassePrev());
    }
    return t;
}

template <class X, class T>
void CreerToutesBanc(X* ATable, std::vector<T> ALignes) {
    for (T& l : ALignes) ATable->CreerArticle(l);
}

double EcrireParLesTablesBanc(uint32_t AClasses, const TLignesGenereesBanc& ALignes, TNombresBanc& AFaits) {
    TBasePrevisionnelBanc b(AClasses);
    TBaseXiBrv* x = b.B.Base();
    const double t = TempsEnUneTransactionBanc(x, [&] {
        CreerToutesBanc(x->XiStructurePRV(), ALignes.StructuresPRV);
        CreerToutesBanc(x->XiRelationStructureMatiereMEF(), ALignes.LiensStructuresPRV);
        CreerToutesBanc(x->XiRelationDisciplineStructurePRV(), ALignes.DisciplinesStructuresPRV);
        CreerToutesBanc(x->XiAlignementPrevisionnel(), ALignes.Alignements);
        CreerToutesBanc(x->XiAlignementMatierePrevisionnel(), ALignes.AlignementsMatiere);
        TXiServicePrevisionnel* services = x->XiServicePrevisionnel();
        for (TypeServicePrevisionnel s : ALignes.Services) {
            const uint32_t pere = s.NumeroServicePere;
            s.NumeroServicePere = 0;
            const uint32_t n = services->CreerArticle(s);
            if (pere != 0) {
                s.NumeroServicePere = pere;
                services->ModifierArticle(n, s);
            }
        }
        CreerToutesBanc(x->XiCoursPrevisionnel(), ALignes.Cours);
        CreerToutesBanc(x->XiProfesseurPrevisionnel(), ALignes.Professeurs);
        CreerToutesBanc(x->XiRelationServicesPrevisionnels(), ALignes.Peres);
        CreerToutesBanc(x->XiRelationServicePrevisionnelMatiereMEF(), ALignes.LiensMEF);
        CreerToutesBanc(x->XiStructureClassePrev(), ALignes.Structures);
        CreerToutesBanc(x->XiRelationStructureServiceClassePrev(), ALignes.LiensStructures);
    });
    AFaits = {b.Services(), b.Structures()};
    return t;
}

void BM_Previsionnel_GenerationDesClasses(benchmark::State& AEtat) {
    constexpr uint32_t petite = 10, grande = 100;
    for (auto _ : AEtat) {
        TLignesGenereesBanc lignes[2];
        TNombresBanc attendus[2];
        GenererParLeServiceBanc(petite, attendus[0], &lignes[0]);
        GenererParLeServiceBanc(grande, attendus[1], &lignes[1]);
        TRatiosAlternes croissance, referencePetite, referenceGrande;
        bool erreur = false;
        const int tours = ToursBanc(5);
        double parService[2] = {0, 0}, reference[2] = {0, 0};
        for (int tour = 0; tour < tours; ++tour) {
            TNombresBanc n[4];
            const double s1 = GenererParLeServiceBanc(petite, n[0]);
            const double r1 = EcrireParLesTablesBanc(petite, lignes[0], n[1]);
            const double r2 = EcrireParLesTablesBanc(grande, lignes[1], n[2]);
            const double s2 = GenererParLeServiceBanc(grande, n[3]);
            if (n[0] != attendus[0] || n[1] != attendus[0] || n[2] != attendus[1] || n[3] != attendus[1])
                erreur = true;
            croissance.Ajouter(s2 / double(attendus[1].Services), s1 / double(attendus[0].Services));
            referencePetite.Ajouter(s1, r1);
            referenceGrande.Ajouter(s2, r2);
            parService[0] += s1 / double(attendus[0].Services);
            parService[1] += s2 / double(attendus[1].Services);
            reference[0] += r1 / double(attendus[0].Services);
            reference[1] += r2 / double(attendus[1].Services);
        }
        if (erreur) AEtat.SkipWithError("a side made another number of services or structures");
        AEtat.counters["services_10"] = double(attendus[0].Services);
        AEtat.counters["services_100"] = double(attendus[1].Services);
        AEtat.counters["structures"] = double(attendus[1].Structures);
        AEtat.counters["par_service_10_s"] = parService[0] / tours;
        AEtat.counters["par_service_100_s"] = parService[1] / tours;
        AEtat.counters["reference_par_service_10_s"] = reference[0] / tours;
        AEtat.counters["reference_par_service_100_s"] = reference[1] / tours;
        croissance.Publier(AEtat, "cent_sur_dix", 1.5);
        referencePetite.Publier(AEtat, "sur_reference_10", 20);
        referenceGrande.Publier(AEtat, "sur_reference_100", 20);
    }
}
BENCHMARK(BM_Previsionnel_GenerationDesClasses)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

// Courses written through the low-level course path (IServiceCoursBasNiveau): 1,000 and 10,000
// placed courses of three links each (two teachers and a room), created with their links inside
// one buffering level, so that each course's resources are marked once, at the release; measured
// in the same run as a reference that writes the same course and link rows with the tables'
// checked creations.
//
// The resources grow with the courses (a teacher for 10 courses, a room for 20), so that each
// resource has as many courses at both sizes. Each side runs in one committed transaction of a
// school base over a real file; a fresh base is made for each side of each round, unmeasured;
// each side's rows are counted.
//
// Goals: the cost per course at 10,000 at most 1.5 times the cost at 1,000 ("dix_mille_sur_mille");
// the path at most 3 times the reference ("sur_reference_1000", "sur_reference_10000", reported).

#include "bench/RatiosBanc.h"
#include "bench/TransactionBanc.h"
#include "data/xi/TransactionBase.h"
#include "services/courses/tests/CoursEssai.h"

#include <array>
#include <benchmark/benchmark.h>
#include <string>

TLX_CLASS_IMPL(TBaseXiBrvEssai)
TLX_CLASS_IMPL(TPersonnalisationBrvEssai)
TLX_CLASS_IMPL(TNetBaseBrvEssai)

namespace {

struct TBaseAccesCoursBanc {
    explicit TBaseAccesCoursBanc(uint32_t ANombre) : Nombre(ANombre) {
        for (uint32_t i = 0; i < ANombre / 10; ++i)
            Professeurs.push_back(B.NouveauProfesseur(u"P" + FromUtf8(std::to_string(i))));
        for (uint32_t i = 0; i < ANombre / 20; ++i)
            Salles.push_back(
                B.NouvelleSalle(u"S" + FromUtf8(std::to_string(i)), B.Base()->XiSalle()->ProchainIdent()));
    }
    // The course of rank ARang, placed at one of 40 places of the week, on every week.
    TypeCours Modele(uint32_t ARang) const {
        TypeCours c = B.ModeleCours();
        c.Etat = Pose;
        c.Place = ARang % 40;
        c.Duree = 1;
        c.DomaineCours = CDomainePlein;
        c.DomainePotentiel = CDomainePlein;
        return c;
    }
    // Its three links.
    std::array<TypeRelationCoursRessource, 3> Liens(uint32_t ACours, uint32_t ARang) const {
        const size_t p = Professeurs.size();
        return {
            B.ModeleLien(ACours, Professeurs[ARang % p], Professeur, CDomainePlein),
            B.ModeleLien(ACours, Professeurs[(ARang + 1) % p], Professeur, CDomainePlein),
            B.ModeleLien(ACours, Salles[ARang % Salles.size()], TypeGenreRessource::Salle, CDomainePlein)};
    }
    bool Verifier() const {
        return B.Base()->XiCours()->NombreArticles() == FCoursAvant + Nombre &&
               B.Base()->XiRelationCoursRessource()->NombreArticles() == FLiensAvant + 3 * Nombre;
    }

    TBaseCoursEssai B;
    uint32_t Nombre;
    std::vector<uint32_t> Professeurs, Salles;

private:
    size_t FCoursAvant = B.Base()->XiCours()->NombreArticles();
    size_t FLiensAvant = B.Base()->XiRelationCoursRessource()->NombreArticles();
};

// The courses and their links through the course path, in one buffering level.
double CreerParLeServiceBanc(uint32_t ANombre, bool& AErreur) {
    TBaseAccesCoursBanc b(ANombre);
    ComPtr<IServiceCoursBasNiveau> service = b.B.Service<IServiceCoursBasNiveau>();
    const double t = TempsEnUneTransactionBanc(b.B.Base(), [&] {
        bool deja = false;
        service->BufferiserMajCours(deja);
        for (uint32_t i = 0; i < ANombre; ++i) {
            TypeCours c = b.Modele(i);
            const uint32_t n = service->DoCreerCours(c);
            for (TypeRelationCoursRessource& r : b.Liens(n, i)) service->DoCreerRelationCoursRessource(r);
        }
        service->LibererBufferMajCours(deja);
    });
    if (!b.Verifier()) AErreur = true;
    return t;
}

// The same rows with the tables' checked creations (a course names itself as its father).
double CreerParLesTablesBanc(uint32_t ANombre, bool& AErreur) {
    TBaseAccesCoursBanc b(ANombre);
    TXiCours* cours = b.B.Base()->XiCours();
    TXiRelationCoursRessource* liens = b.B.Base()->XiRelationCoursRessource();
    const double t = TempsEnUneTransactionBanc(b.B.Base(), [&] {
        for (uint32_t i = 0; i < ANombre; ++i) {
            TypeCours c = b.Modele(i);
            c.IdentifiantCours = cours->NouvelIdentifiantCours();
            const uint32_t n = cours->CreerArticle(c);
            c.NumeroCoursPere = n;
            cours->ModifierArticle(n, c);
            for (TypeRelationCoursRessource& r : b.Liens(n, i)) liens->CreerArticle(r);
        }
    });
    if (!b.Verifier()) AErreur = true;
    return t;
}

void BM_AccesCours_CreationsEnUnNiveauDeTampon(benchmark::State& AEtat) {
    for (auto _ : AEtat)
        PublierDeuxTaillesContreReference(
            AEtat, ToursBanc(5), 1000, 10000,
            [](uint32_t ANombre, bool AReference, bool& AErreur) {
                return AReference ? CreerParLesTablesBanc(ANombre, AErreur)
                                  : CreerParLeServiceBanc(ANombre, AErreur);
            },
            "dix_mille_sur_mille", 1.5, 3, "a side left other rows than its courses and links");
}
BENCHMARK(BM_AccesCours_CreationsEnUnNiveauDeTampon)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

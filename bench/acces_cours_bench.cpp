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
    template <class F>
    double EnUneTransaction(const F& AOperation) {
        const double t0 = TempsProcesseur();
        ComPtr<ITransactionBase> transaction;
        B.Base()->DebuterTransaction(false, transaction);
        AOperation();
        transaction->Valider();
        return TempsProcesseur() - t0;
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
    const double t = b.EnUneTransaction([&] {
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
    const double t = b.EnUneTransaction([&] {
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
    for (auto _ : AEtat) {
        TRatiosAlternes croissance, reference1000, reference10000;
        double service1000 = 0, service10000 = 0, tables1000 = 0, tables10000 = 0;
        bool erreur = false;
        const int tours = ToursBanc(5);
        for (int tour = 0; tour < tours; ++tour) {
            const double s1 = CreerParLeServiceBanc(1000, erreur), t1 = CreerParLesTablesBanc(1000, erreur);
            const double t2 = CreerParLesTablesBanc(10000, erreur), s2 = CreerParLeServiceBanc(10000, erreur);
            croissance.Ajouter(s2 / 10000, s1 / 1000);
            reference1000.Ajouter(s1, t1);
            reference10000.Ajouter(s2, t2);
            service1000 += s1;
            service10000 += s2;
            tables1000 += t1;
            tables10000 += t2;
        }
        if (erreur) AEtat.SkipWithError("a side left other rows than its courses and links");
        AEtat.counters["par_cours_1000_s"] = service1000 / tours / 1000;
        AEtat.counters["par_cours_10000_s"] = service10000 / tours / 10000;
        AEtat.counters["reference_par_cours_1000_s"] = tables1000 / tours / 1000;
        AEtat.counters["reference_par_cours_10000_s"] = tables10000 / tours / 10000;
        croissance.Publier(AEtat, "dix_mille_sur_mille", 1.5);
        reference1000.Publier(AEtat, "sur_reference_1000", 3);
        reference10000.Publier(AEtat, "sur_reference_10000", 3);
    }
}
BENCHMARK(BM_AccesCours_CreationsEnUnNiveauDeTampon)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

// A check-only verification of a loaded school base (the school verifier with every table
// verifier registered in this build, {OV_AvecMessage, OV_InvocationManuelle}: what the
// verify-base order runs), on generated schools of 10,000 courses (1,000 pupils, 100 rooms,
// one room link per course) and of 1,000 courses (a tenth of each), every course placed.
//
//   - "verification_sur_lecture": the check of the larger school against reading the same base
//     from its file (TNetBase::LireBase of a fresh couple, which makes no verifier), the two
//     timed in turn in each round. Goal: at most 1.
//   - "par_cours": the check's cost per course at 10,000 courses over that at 1,000. Goal: at
//     most 1.3 (a check grows with the rows, not faster).
//
// The overlap analysis of the courses belongs to the course verifier's own row. Each side is
// timed in the thread's processor time and keeps its lowest of alternating passes (RatiosBanc.h);
// the verifier is made once per base, untimed, as the server makes it once per base.

#include "bench/RatiosBanc.h"
#include "bench/TransactionBanc.h"
#include "data/persistence/tests/OctetsEssai.h"
#include "foundation/rtl/Format.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Site.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/VerificateurBaseBrv.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>

TLX_CLASS_IMPL(TBaseXiBrvEssai)
TLX_CLASS_IMPL(TPersonnalisationBrvEssai)
TLX_CLASS_IMPL(TNetBaseBrvEssai)

namespace verification_banc {

constexpr uint32_t kGrande = 10000, kPetite = 1000;

// A school of ACours courses written once to its file, and the same base read back from it: the
// loaded base the verifier checks.
struct TEcoleVerificationBanc {
    explicit TEcoleVerificationBanc(uint32_t ACours) : Cours(ACours), Fichier(Dossier.Nom("ecole.tlx")) {
        {
            TCoupleBrvEssai ecriture;
            ecriture.Creer(Fichier);
            Remplir(ecriture.BaseXi.get());
            ecriture.Enregistrer();
        }
        // A base holds its file while it is open: the checked base is read from a copy.
        const String copie = Dossier.Nom("chargee.tlx");
        std::filesystem::copy_file(ToUtf8(Fichier), ToUtf8(copie));
        Lire(Chargee, copie);
        Verificateur = TVerificateurBaseBrv::CreerPourServeur(Chargee.BaseXi.get());
        ComPtr<IErreur> resultat;
        Verificateur->Verifier(Options().get(), resultat);
        if (resultat)
            throw Exception(u"the bench's school is not clean: " + TexteResultats(resultat.get(), true, u"\r\n"));
    }

    void Remplir(TBaseXiBrvEssai* B) {
        EnUneTransactionBanc(B, [&] {
            std::vector<uint32_t> salles;
            for (uint32_t i = 0; i < Cours / 100; ++i) {
                TypeSalle s{};
                B->XiSalle()->RemplirArticleDefaut(s);
                s.Nom = NomDuRangBanc(i);
                salles.push_back(B->XiSalle()->CreerArticle(s));
            }
            for (uint32_t i = 0; i < Cours / 10; ++i) {
                TypeEleve e{};
                B->XiEleve()->RemplirArticleDefaut(e);
                e.Nom = NomDuRangBanc(i);
                e.Prenom = u"Léa";
                for (TypeGenreAuthentifiant genre : {GAut_Brivel, GAut_ENT}) {
                    TypeAuthentifiant a = B->XiAuthentifiant()->InitialiserAuthentifiant(GConnex_Eleves, genre);
                    a.Login.DeChaine(Format(u"e%u-%d", i, int32_t(genre)));
                    (genre == GAut_Brivel ? e.NumeroAuthentifiant : e.NumeroAuthentifiantENT) =
                        B->XiAuthentifiant()->CreerArticle(a);
                }
                B->XiEleve()->CreerArticle(e);
            }
            TypeDomaine semaines;
            semaines.AjouterIntervalle(1, 40);
            for (uint32_t i = 0; i < Cours; ++i) {
                TypeCours c;
                B->XiCours()->RemplirArticleDefaut(c);
                c.NumeroSite = B->XiSite()->NumeroSitePrincipal();
                c.Etat = Pose;
                c.Place = i % 40;
                c.Duree = 1;
                c.DomaineCours = c.DomainePotentiel = semaines;
                const uint32_t n = B->XiCours()->CreerArticle(c);
                c.NumeroCoursPere = n;
                B->XiCours()->ModifierArticle(n, c);
                TypeRelationCoursRessource r{};
                B->XiRelationCoursRessource()->RemplirArticleDefaut(r);
                r.NumeroCours = n;
                r.NumeroRessource = salles[i % salles.size()];
                r.GenreRessource = Salle;
                r.DomaineRelation = semaines;
                B->XiRelationCoursRessource()->CreerArticle(r);
            }
        });
    }

    static ComPtr<IOptionsVerification> Options() {
        return CreerOptionsVerification({OV_AvecMessage, OV_InvocationManuelle});
    }

    void Lire(TCoupleBrvEssai& ACouple, const String& AFichier) const {
        ComPtr<IResultat> r = ACouple.Lire(AFichier);
        if (r && r->EstErreur()) throw Exception(u"the bench's base could not be read back: " + net_essai::Arbre(r.get()));
        if (ACouple.BaseXi->XiCours()->NombreArticles() != Cours) throw Exception(u"the bench's base lost its courses");
    }

    // Seconds to read the base from its file into a fresh couple (made and freed untimed).
    double TempsLecture() const {
        auto couple = std::make_unique<TCoupleBrvEssai>();
        const double t0 = TempsProcesseur();
        Lire(*couple, Fichier);
        return TempsProcesseur() - t0;
    }

    // Seconds of one check-only run of the loaded base.
    double TempsVerification() {
        ComPtr<IOptionsVerification> options = Options();
        ComPtr<IErreur> resultat;
        const double t0 = TempsProcesseur();
        Verificateur->Verifier(options.get(), resultat);
        return TempsProcesseur() - t0;
    }

    uint32_t Cours;
    TDossierBrvEssai Dossier;
    String Fichier;
    TCoupleBrvEssai Chargee;
    std::unique_ptr<TVerificateurBaseBrv> Verificateur;
};

TEcoleVerificationBanc& Ecole(uint32_t ACours) {
    static std::map<uint32_t, std::unique_ptr<TEcoleVerificationBanc>> ecoles;
    std::unique_ptr<TEcoleVerificationBanc>& e = ecoles[ACours];
    if (!e) e = std::make_unique<TEcoleVerificationBanc>(ACours);
    return *e;
}

void BM_Verification_SurLecture(benchmark::State& AEtat) {
    TEcoleVerificationBanc& e = Ecole(kGrande);
    for (auto _ : AEtat) {
        AEtat.counters["verificateurs_enregistres"] = double(TRegistreVerificateursTables::Noms().size());
        PublierRatioAlterne(
            AEtat, ToursBanc(9), [&] { return e.TempsVerification(); }, [&] { return e.TempsLecture(); },
            "verification_sur_lecture", 1.0, "verification_s", "lecture_s");
    }
}
BENCHMARK(BM_Verification_SurLecture)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Verification_ParCours(benchmark::State& AEtat) {
    TEcoleVerificationBanc& grande = Ecole(kGrande);
    TEcoleVerificationBanc& petite = Ecole(kPetite);
    for (auto _ : AEtat)
        PublierRatioAlterne(
            AEtat, ToursBanc(15), [&] { return grande.TempsVerification() / kGrande; },
            [&] { return petite.TempsVerification() / kPetite; }, "par_cours", 1.3, "par_cours_10000_s",
            "par_cours_1000_s");
}
BENCHMARK(BM_Verification_ParCours)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace verification_banc

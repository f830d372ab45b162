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
//   - "superposition_sur_verification": the same check with the courses' overlap analysis
//     against it without, on the larger school (reported).
//
// The two first rows run without the overlap analysis. Each side is
// timed in the thread's processor time and keeps its lowest of alternating passes (RatiosBanc.h);
// the verifier is made once per base, untimed, as the server makes it once per base.

#include "bench/RatiosBanc.h"
#include "bench/TransactionBanc.h"
#include "data/persistence/tests/OctetsEssai.h"
#include "data/settings/OptionsBrivel.h"
#include "foundation/rtl/Format.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/valuetypes/PlaceEtDuree.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Site.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/VerificateurBaseBrv.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <limits>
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
            // The weeks of the whole-year period, so that courses and links follow the calendar;
            // each room holds at most one course per place, so that nothing overlaps.
            TXiPeriodeCalendrier* periodes = B->XiPeriodeCalendrier();
            TypePeriodeCalendrier annee{};
            periodes->LireArticle(periodes->NumeroPeriodeAnneeComplete(), annee);
            const TypeDomaine semaines = annee.DomainePeriode;
            const uint32_t places = B->ParametresGrille()->PlacesParSemaine();
            if (places * salles.size() < Cours) throw Exception(u"the bench's grid is too small for its courses");
            for (uint32_t i = 0; i < Cours; ++i) {
                TypeCours c;
                B->XiCours()->RemplirArticleDefaut(c);
                c.NumeroSite = B->XiSite()->NumeroSitePrincipal();
                c.Etat = Pose;
                c.Place = i / uint32_t(salles.size());
                c.Duree = 1;
                // Placed on the weeks of its fortnight among the year's (weeks 1 to 52).
                c.DomainePotentiel = semaines;
                c.DomaineCours = semaines * B->ParametresAnnee()->DomainesFrequences()[GenrePeriodeEnFrequencePlace(c.Periode)] *
                                 TypeDomaine::DepuisBits(MasqueBitsDomaine);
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

    // Seconds of one check-only run of the loaded base, with or without the courses' overlap
    // analysis (an option of the course verifier).
    double TempsVerification(bool AAvecSuperposition = false) {
        TypeActivationVerificateur& option = OptionsBrivel().VerificateurSuperpositionCours;
        const TypeActivationVerificateur avant = option;
        option = AAvecSuperposition ? TAV_ActifEnVerificationManuelle : TAV_Inactif;
        ComPtr<IOptionsVerification> options = Options();
        ComPtr<IErreur> resultat;
        const double t0 = TempsProcesseur();
        Verificateur->Verifier(options.get(), resultat);
        const double t = TempsProcesseur() - t0;
        option = avant;
        return t;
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

// The overlap analysis of the courses alone: the check with it against the check without it, on
// the larger school (reported; no goal).
void BM_Verification_Superposition(benchmark::State& AEtat) {
    TEcoleVerificationBanc& e = Ecole(kGrande);
    for (auto _ : AEtat)
        PublierRatioAlterne(
            AEtat, ToursBanc(5), [&] { return e.TempsVerification(true); }, [&] { return e.TempsVerification(false); },
            "superposition_sur_verification", std::numeric_limits<double>::infinity(), "avec_superposition_s", "sans_superposition_s");
}
BENCHMARK(BM_Verification_Superposition)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace verification_banc

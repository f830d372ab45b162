// A teacher absent on four weeks in schools of 1,000 and 10,000 placed courses: his 20 courses
// (two places long) cancelled for the absence on each of the four weeks through the direct
// substitute service, each cancellation making the automatic substitute of the course's second
// place (the part the absence leaves free), merged week after week into one substitute per
// course. Measured in the same run as a reference that writes the same rows with the tables'
// checked operations: per course and week the cancellation created or widened, the substitute
// and its teacher's link created or widened, the substitution link created or widened.
//
// The base: placed courses on every week, 20 per teacher at distinct places, each with its
// teacher; the absent teacher's absence is one row per course and week covering the course's
// first place. Each side runs in one committed transaction on a fresh base (made unmeasured);
// each side's result is checked (every course cancelled on the four weeks and replaced on them
// by one substitute).
//
// Goals: the cost per cancelled course-week at 10,000 at most 1.5 times the cost at 1,000
// ("dix_mille_sur_mille": nothing walks the whole base per cancellation); the service at most
// 50 times the reference ("sur_reference_1000", "sur_reference_10000", reported).

#include "bench/RatiosBanc.h"
#include "bench/TransactionBanc.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "services/courses/tests/SubstitutDirectEssai.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"

#include <benchmark/benchmark.h>
#include <string>

TLX_CLASS_IMPL(TBaseXiBrvEssai)
TLX_CLASS_IMPL(TPersonnalisationBrvEssai)
TLX_CLASS_IMPL(TNetBaseBrvEssai)

namespace {

constexpr uint32_t CoursParProfesseurBanc = 20;
constexpr uint32_t PremiereSemaineBanc = 5, DerniereSemaineBanc = 8;
constexpr uint32_t CoursSemainesBanc = CoursParProfesseurBanc * (DerniereSemaineBanc - PremiereSemaineBanc + 1);

TypeDomaine SemaineBanc(uint32_t ASemaine) { return TBaseCoursEssai::Semaines(ASemaine, ASemaine); }

struct TBaseSubstitutsBanc {
    explicit TBaseSubstitutsBanc(uint32_t ACours) {
        TBaseXiBrv* b = B.Base();
        const uint32_t parJour = b->ParametresGrille()->PlacesParJour();
        ComPtr<ITransactionBase> transaction;
        b->DebuterTransaction(false, transaction);
        uint32_t prof = 0;
        for (uint32_t i = 0; i < ACours; ++i) {
            const uint32_t k = i % CoursParProfesseurBanc;
            if (k == 0) prof = B.NouveauProfesseur(NomDuRangBanc(i / CoursParProfesseurBanc));
            TypeCours c = B.ModeleCours();
            c.Etat = Pose;
            c.Periode = SemaineAB;
            c.Place = (k / 4) * parJour + 3 * (k % 4);
            c.Duree = 2;
            c.DomaineCours = CDomainePlein;
            c.DomainePotentiel = CDomainePlein;
            const uint32_t n = b->XiCours()->CreerArticle(c);
            c.NumeroCoursPere = n;
            b->XiCours()->ModifierArticle(n, c);
            B.Lier(n, prof, Professeur, CDomainePlein);
            if (i < CoursParProfesseurBanc) {
                Absent = prof;
                CoursAbsent.push_back(n);
                for (uint32_t w = PremiereSemaineBanc; w <= DerniereSemaineBanc; ++w) {
                    TypeAbsenceRessource a{};
                    b->XiAbsenceRessource()->RemplirArticleDefaut(a);
                    a.PlaceDebut = uint32_t(b->RequetesPlaces()->PlaceAnneeDeLaPlaceCours(c.Place, w));
                    a.PlaceFin = a.PlaceDebut;
                    a.GenreRessource = Professeur;
                    a.NumeroRessource = prof;
                    a.Ident = b->XiAbsenceRessource()->ProchainIdent();
                    Absences.push_back({n, w, b->XiAbsenceRessource()->CreerArticleSansControle(a)});
                }
            }
        }
        transaction->Valider();
    }
    bool Verifier() const {
        TBaseXiBrv* b = B.Base();
        const TypeDomaine semaines = TBaseCoursEssai::Semaines(PremiereSemaineBanc, DerniereSemaineBanc);
        for (uint32_t c : CoursAbsent) {
            if (b->XiAnnulationCours()->DomaineAnnuleDuCours(c, {cacAbsence}) != semaines) return false;
            const std::vector<uint32_t> s = b->XiRelationCoursSubstitut()->NumerosCoursSubstitutsDuCours(c);
            if (s.size() != 1 || b->XiCours()->GetArticleExistant(s[0])->Contenu().DomaineCours != semaines)
                return false;
        }
        return true;
    }

    struct TAbsenceBanc {
        uint32_t Cours, Semaine, Absence;
    };
    TBaseSubstitutsEssai B;
    uint32_t Absent = 0;
    std::vector<uint32_t> CoursAbsent;
    std::vector<TAbsenceBanc> Absences;
};

double AnnulerParLeServiceBanc(uint32_t ACours, bool& AErreur) {
    TBaseSubstitutsBanc b(ACours);
    IServiceSubstitutDirect* direct = b.B.Direct;
    const double t = TempsEnUneTransactionBanc(b.B.Base(), [&] {
        for (const auto& [cours, semaine, absence] : b.Absences) {
            TypeDomaine annule;
            TCardinalDynArray crees;
            direct->AnnulerCours(cours, SemaineBanc(semaine), cacAbsence, absence,
                                 TypeOptionsAnnulationCours{cCreerSubstitutsAutomatiquesSiAbsence}, annule, crees);
        }
    });
    if (!b.Verifier()) AErreur = true;
    return t;
}

double EcrireParLesTablesBanc(uint32_t ACours, bool& AErreur) {
    TBaseSubstitutsBanc b(ACours);
    TBaseXiBrv* x = b.B.Base();
    struct TEcritsBanc {
        uint32_t Annulation = 0, Substitut = 0, Lien = 0, Substitution = 0;
    };
    std::map<uint32_t, TEcritsBanc> ecrits;
    const double t = TempsEnUneTransactionBanc(x, [&] {
        for (const auto& [cours, semaine, absence] : b.Absences) {
            TEcritsBanc& e = ecrits[cours];
            const TypeDomaine w = SemaineBanc(semaine);
            const TypeCours normal = x->XiCours()->GetArticleExistant(cours)->Contenu();
            if (e.Annulation == 0) {
                TypeAnnulationCours a{};
                x->XiAnnulationCours()->RemplirArticleDefaut(a);
                a.NumeroCours = cours;
                a.GenreCauseAnnulation = cacAbsence;
                a.NumeroCauseAnnulation = absence;
                a.DomaineAnnulation = w;
                e.Annulation = x->XiAnnulationCours()->CreerArticle(a);
                TypeCours s = normal;
                s.Ident = x->XiCours()->ProchainIdent();
                s.StatutCours = EnseignementRemplacement;
                s.Place = normal.Place + 1;
                s.Duree = 1;
                s.DomaineCours = w;
                s.DomainePotentiel = w;
                e.Substitut = x->XiCours()->CreerArticle(s);
                s.NumeroCoursPere = e.Substitut;
                x->XiCours()->ModifierArticle(e.Substitut, s);
                e.Lien = b.B.Lier(e.Substitut, b.Absent, Professeur, w);
                TypeRelationCoursSubstitut r{};
                x->XiRelationCoursSubstitut()->RemplirArticleDefaut(r);
                r.NumeroCoursNormal = cours;
                r.NumeroCoursSubstitut = e.Substitut;
                r.Domaine = w;
                e.Substitution = x->XiRelationCoursSubstitut()->CreerArticle(r);
                continue;
            }
            TypeAnnulationCours a;
            x->XiAnnulationCours()->LireArticle(e.Annulation, a);
            a.DomaineAnnulation = a.DomaineAnnulation + w;
            x->XiAnnulationCours()->ModifierArticle(e.Annulation, a);
            TypeCours s;
            x->XiCours()->LireArticle(e.Substitut, s);
            s.DomaineCours = s.DomaineCours + w;
            s.DomainePotentiel = s.DomaineCours;
            x->XiCours()->ModifierArticle(e.Substitut, s);
            TypeRelationCoursRessource l = b.B.Lien(e.Lien);
            l.DomaineRelation = s.DomaineCours;
            x->XiRelationCoursRessource()->ModifierArticle(e.Lien, l);
            TypeRelationCoursSubstitut r;
            x->XiRelationCoursSubstitut()->LireArticle(e.Substitution, r);
            r.Domaine = s.DomaineCours;
            x->XiRelationCoursSubstitut()->ModifierArticle(e.Substitution, r);
        }
    });
    if (!b.Verifier()) AErreur = true;
    return t;
}

void BM_Substituts_AbsenceDUnProfesseurQuatreSemaines(benchmark::State& AEtat) {
    for (auto _ : AEtat) {
        TRatiosAlternes croissance, referencePetite, referenceGrande;
        bool erreur = false;
        for (int tour = 0; tour < ToursBanc(3); ++tour) {
            const double s1 = AnnulerParLeServiceBanc(1000, erreur), r1 = EcrireParLesTablesBanc(1000, erreur);
            const double r2 = EcrireParLesTablesBanc(10000, erreur), s2 = AnnulerParLeServiceBanc(10000, erreur);
            croissance.Ajouter(s2, s1);
            referencePetite.Ajouter(s1, r1);
            referenceGrande.Ajouter(s2, r2);
            AEtat.counters["par_cours_semaine_1000_s"] = s1 / CoursSemainesBanc;
            AEtat.counters["par_cours_semaine_10000_s"] = s2 / CoursSemainesBanc;
        }
        if (erreur) AEtat.SkipWithError("a side left the cancellations or the substitutes wrong");
        croissance.Publier(AEtat, "dix_mille_sur_mille", 1.5);
        referencePetite.Publier(AEtat, "sur_reference_1000", 50);
        referenceGrande.Publier(AEtat, "sur_reference_10000", 50);
    }
}
BENCHMARK(BM_Substituts_AbsenceDUnProfesseurQuatreSemaines)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

// The people services at scale:
//
//   - deleting one teacher with 25 courses, two availabilities and an assessment of a past year
//     (a history row made, the assessment re-pointed), in school bases of 100 and 1,000 teachers
//     who all have as much; each deletion in its own committed transaction, the two bases'
//     deletions taken in turn. The deletion finds each kind of dependant through the key of the
//     reference its table declares to the teacher, so its cost must not grow with the base.
//     Goal: the cost at 1,000 at most 1.5 times the cost at 100 ("mille_sur_cent").
//   - a second synchronisation of the copies of a user base of 1,000 users (in 10 groups of the
//     server's profile), against the first one that made the copies. The second finds every copy
//     aligned and writes nothing. Goal: at most 0.2 times the first ("seconde_sur_premiere").
//
// The owners the deletion reaches that this server does not serve yet (the course links'
// service, availabilities, competence links, teacher history rows) are stand-ins that do their
// work on the tables directly, as the people tests' stand-ins do; the school base is over a real
// file. The base building is not measured.

#include "bench/RatiosBanc.h"
#include "bench/TransactionBanc.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/xi/TransactionBase.h"
#include "declarations/assessment/ServicesCompetences.h"
#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/family/ServiceRessourceCoursDirect.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "services/people/tests/PersonnesEssai.h"
#include "tables/common/ServicesCopiesUtilisateurs.h"
#include "tables/competences/TableBrv_RelationEleveCompetence.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/people/TableBrv_CopieUtilisateur.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Disponibilite.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "users/TablesUtilisateurs.h"
#include "users/tests/BaseUtilisateursEssai.h"

#include <benchmark/benchmark.h>
#include <string>

TLX_CLASS_IMPL(TBaseXiBrvEssai)
TLX_CLASS_IMPL(TPersonnalisationBrvEssai)
TLX_CLASS_IMPL(TNetBaseBrvEssai)
TLX_CLASS_IMPL(TGestionBaseUtilisateursEssai)
TLX_CLASS_IMPL(TServiceUtilisateurEssai)

namespace {

constexpr uint32_t kCoursParProfesseurBanc = 25;

// A school base of ANombre teachers, each with his courses, availabilities and a past-year
// assessment, the owners not served yet stood in for.
struct TBaseProfesseursBanc {
    explicit TBaseProfesseursBanc(uint32_t ANombre) {
        TBaseXiBrvEssai* b = B.Base();
        B.Remplacer<IServiceRelationProfNiveau>();
        B.RecenserHistorique();
        B.Remplacer<IServiceRelationEleveSousItem>();
        B.Remplacer<IServiceDisponibilite>().Actions[IServiceDisponibilite::kNumero_SupprimerTableau] =
            [b](TCadreAppel c) {
                for (uint32_t n : *static_cast<const std::span<const uint32_t>*>(c[1]))
                    b->XiDisponibilite()->Supprimer(n);
            };
        // A link whose teacher takes part in no week is removed from its course.
        B.Remplacer<IServiceRessourceCoursDirect>()
            .Actions[IServiceRessourceCoursDirect::kNumero_SetDomaineRelationCoursRessource] =
            [b](TCadreAppel c) { b->XiRelationCoursRessource()->Supprimer(*static_cast<uint32_t*>(c[1])); };
        B.Remplacer<IServiceRelationEleveCompetence>()
            .Actions[IServiceRelationEleveCompetence::kNumero_ModifierIndividuTableau] = [b](TCadreAppel c) {
            for (uint32_t n : *static_cast<const std::span<const uint32_t>*>(c[1])) {
                TypeRelationEleveCompetence r;
                b->XiRelationEleveCompetence()->LireArticle(n, r);
                r.GenreIndividu = *static_cast<TypeGenreIndividu*>(c[2]);
                r.NumeroIndividu = *static_cast<uint32_t*>(c[3]);
                b->XiRelationEleveCompetence()->ModifierArticleSansControle(n, r);
            }
        };
        B.Remplacer<IServiceProfesseurHistorique>().Actions[IServiceProfesseurHistorique::kNumero_Creer] =
            [b](TCadreAppel c) {
                TypeProfesseurHistorique h{};
                b->XiProfesseurHistorique()->RemplirArticleDefaut(h);
                h.Nom = *static_cast<const String*>(c[1]);
                h.Prenom = *static_cast<const String*>(c[2]);
                h.NumeroCivilite = *static_cast<uint32_t*>(c[3]);
                *static_cast<uint32_t*>(c[4]) = b->XiProfesseurHistorique()->CreerArticle(h);
            };
        Service = B.Service<IServiceProfesseur>();
        const double avantLAnnee = double(b->ParametresAnnee()->PremiereDate()) - 30;
        uint32_t cours = 0;
        EnUneTransactionBanc(b, [&] {
            for (uint32_t i = 0; i < ANombre; ++i) {
                uint32_t p = 0;
                Service->Creer(NomDuRangBanc(i), u"Jean", p);
                Professeurs.push_back(p);
                TXiRelationCoursRessource* liens = b->XiRelationCoursRessource();
                for (uint32_t k = 0; k < kCoursParProfesseurBanc; ++k) {
                    TypeRelationCoursRessource r{};
                    liens->RemplirArticleDefaut(r);
                    r.Ident = liens->ProchainIdent();
                    r.NumeroCours = ++cours;
                    r.GenreRessource = TypeGenreRessource::Professeur;
                    r.NumeroRessource = p;
                    liens->CreerArticleSansControle(r);
                }
                TXiDisponibilite* dispos = b->XiDisponibilite();
                for (uint32_t k = 0; k < 2; ++k) {
                    TypeDisponibilite d{};
                    dispos->RemplirArticleDefaut(d);
                    d.Ident = dispos->ProchainIdent();
                    d.GenreArticle = GA_Professeur;
                    d.NumeroArticle = p;
                    d.PlaceDebut = 4 * k;
                    d.PlaceFin = 4 * k + 2;
                    dispos->CreerArticleSansControle(d);
                }
                TXiRelationEleveCompetence* competences = b->XiRelationEleveCompetence();
                TypeRelationEleveCompetence e{};
                competences->RemplirArticleDefaut(e);
                e.Ident = competences->ProchainIdent();
                e.DateEvaluation = TDateTime(avantLAnnee);
                e.NumeroCompetence = i + 1;
                e.GenreIndividu = tGI_Professeur;
                e.NumeroIndividu = p;
                Evaluations.push_back(competences->CreerArticleSansControle(e));
            }
        });
    }
    // Deletes the next teacher, in its own transaction; its processor time.
    double SupprimerSuivant() {
        const uint32_t i = FSuivant++;
        const double t = TempsEnUneTransactionBanc(B.Base(), [&] { Service->Supprimer(Professeurs[i]); });
        if (!Verifier(i)) FErreur = true;
        return t;
    }
    // The teacher gone with his links, his assessment named by a history row.
    bool Verifier(uint32_t ARang) const {
        TBaseXiBrvEssai* b = B.Base();
        const uint32_t p = Professeurs[ARang];
        if (b->XiProfesseur()->Existe(p)) return false;
        if (!b->XiRelationCoursRessource()
                 ->NumerosRelationsDeLaRessource(p, TypeGenreRessource::Professeur)
                 .empty())
            return false;
        if (!b->XiDisponibilite()->NumerosDisponibilitesDeLArticle(p, GA_Professeur).empty()) return false;
        TypeRelationEleveCompetence e;
        b->XiRelationEleveCompetence()->LireArticle(Evaluations[ARang], e);
        return e.GenreIndividu == tGI_ProfesseurHistorique && e.NumeroIndividu != 0;
    }
    uint32_t Restants() const { return uint32_t(Professeurs.size()) - FSuivant; }
    bool Erreur() const { return FErreur; }

    TBasePersonnesEssai B;
    ComPtr<IServiceProfesseur> Service;
    std::vector<uint32_t> Professeurs, Evaluations;

private:
    uint32_t FSuivant = 0;
    bool FErreur = false;
};

void BM_Professeurs_SuppressionDUnProfesseur(benchmark::State& AEtat) {
    for (auto _ : AEtat) {
        TBaseProfesseursBanc cent(100), mille(1000);
        TRatiosAlternes ratios;
        double tempsCent = 0, tempsMille = 0;
        const int tours = std::min(ToursBanc(15), 100 / 3);
        for (int tour = 0; tour < tours; ++tour) {
            const auto [m, c] = MinimumsAlternes(
                3, [&] { return mille.SupprimerSuivant(); }, [&] { return cent.SupprimerSuivant(); });
            ratios.Ajouter(m, c);
            tempsCent += c;
            tempsMille += m;
        }
        if (cent.Erreur() || mille.Erreur())
            AEtat.SkipWithError("a deletion left some of the teacher's rows");
        AEtat.counters["a_100_s"] = tempsCent / tours;
        AEtat.counters["a_1000_s"] = tempsMille / tours;
        ratios.Publier(AEtat, "mille_sur_cent", 1.5);
    }
}
BENCHMARK(BM_Professeurs_SuppressionDUnProfesseur)->Unit(benchmark::kMillisecond)->Iterations(1);

// A school base and a user base of ANombre users spread over 10 groups of the server's profile,
// the group copies made.
struct TCopiesUtilisateursBanc {
    explicit TCopiesUtilisateursBanc(uint32_t ANombre) {
        TBaseXiUtilisateurs& base = Gestion.Base();
        const uint32_t profil = essai_utilisateurs::AjouterProfil(base, u"Profil", u"4000");
        base.Profils()->NumeroProfilCourant = profil;
        std::vector<uint32_t> groupes;
        for (uint32_t g = 0; g < 10; ++g)
            groupes.push_back(
                essai_utilisateurs::AjouterGroupe(base, u"G" + FromUtf8(std::to_string(g)), GA_Modif));
        for (uint32_t i = 0; i < ANombre; ++i) {
            const uint32_t u = essai_utilisateurs::AjouterUtilisateur(
                base, u"l" + FromUtf8(std::to_string(i)), NomDuRangBanc(i));
            essai_utilisateurs::Affecter(base, u, groupes[i % groupes.size()], profil);
        }
        B.Service<IServiceCopieGroupeUtilisateur>()->Synchroniser(false);
        Service = B.Service<IServiceCopieUtilisateur>();
    }
    double Synchroniser() {
        return TempsEnUneTransactionBanc(B.Base(), [&] { Service->Synchroniser(); });
    }

    TEnregistrementGestionEssai Gestion;
    TBasePersonnesEssai B;
    ComPtr<IServiceCopieUtilisateur> Service;
};

void BM_Professeurs_SecondeSynchronisationDesCopies(benchmark::State& AEtat) {
    constexpr uint32_t nombre = 1000;
    for (auto _ : AEtat) {
        TRatiosAlternes ratios;
        double premieres = 0, secondes = 0;
        const int tours = ToursBanc(7);
        for (int tour = 0; tour < tours; ++tour) {
            TCopiesUtilisateursBanc b(nombre);
            const double premiere = b.Synchroniser();
            const size_t copies = b.B.Base()->XiCopieUtilisateur()->NombreArticles();
            const double seconde = b.Synchroniser();
            if (copies != nombre || b.B.Base()->XiCopieUtilisateur()->NombreArticles() != nombre)
                AEtat.SkipWithError("the copies do not match the users");
            ratios.Ajouter(seconde, premiere);
            premieres += premiere;
            secondes += seconde;
        }
        AEtat.counters["premiere_s"] = premieres / tours;
        AEtat.counters["seconde_s"] = secondes / tours;
        ratios.Publier(AEtat, "seconde_sur_premiere", 0.2);
    }
}
BENCHMARK(BM_Professeurs_SecondeSynchronisationDesCopies)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

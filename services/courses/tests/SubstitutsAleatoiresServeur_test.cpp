// Seeded random runs of the substitute operations on the served base: creations at a place,
// replacements of a teacher, cancellations and their lifting, merges, splits (study hall on some
// weeks) and swaps, every fifth step rolled back. After each step no teacher gives two courses at
// once, every substitution link lies within its substitute's weeks, no room-making cancellation
// stays where nothing is in the way, and a rollback gives back the tables and the lock counters.

#include "engine/foundations/CompteursVerrouillagesBrivel.h"
#include "services/courses/tests/SubstitutsServeurEssai.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"

#include <gtest/gtest.h>
#include <random>
#include <sstream>

namespace {

// Weeks of the school year the runs work on.
constexpr uint32_t CPremiereSemaineAleatoire = 5, CDerniereSemaineAleatoire = 11;
constexpr uint32_t CPlacesAleatoires = 4;
constexpr TypeCausesAnnulationCours CCausesAleatoires{cacAbsence, cacManuelle, cacPourFairePlace};

// Raised to take a step back; it never leaves the test.
struct TRetourArriereAleatoire {};
// Lifting a manual cancellation puts the course back without looking for room (the user's
// choice); when the course then meets another, the run takes the step back as a refusal.
struct TLeveeImpossibleAleatoire {};

class SubstitutsAleatoires : public SubstitutsDirectsServeur, public ::testing::WithParamInterface<uint32_t> {
protected:
    TBaseXiBrv* Xi() const { return B.Base(); }

    // The weeks a course takes place on: a substitute's own, a normal course's less its cancelled
    // and replaced weeks.
    TypeDomaine SemainesTenues(uint32_t ACours, const TypeCours& ALu) const {
        if (TServiceSubstitutDirect::EstSubstitut(ALu.StatutCours)) return ALu.DomaineCours;
        return ALu.DomaineCours - Xi()->XiAnnulationCours()->DomaineAnnuleDuCours(ACours, CCausesAleatoires) -
               Xi()->XiRelationCoursSubstitut()->DomaineSubstitueDuCoursNormal(ACours);
    }
    std::vector<uint32_t> ProfesseursSur(uint32_t ACours, uint32_t ASemaine) const {
        return Xi()->XiRelationCoursRessource()
            ->NumerosRessourcesDuCoursParGenreSurDomaine(ACours, Professeur, Semaine(ASemaine))
            .Items();
    }
    // Another course holding one of the teachers of ACours over its time on the week.
    bool QuelqueChoseGene(uint32_t ACours, uint32_t ASemaine) const {
        TXiCours* t = Xi()->XiCours();
        const TypeCours c = B.Cours(ACours);
        const std::vector<uint32_t> siens = ProfesseursSur(ACours, ASemaine);
        for (uint32_t k : t->TousLesNumeros()) {
            if (k == ACours) continue;
            const TypeCours autre = B.Cours(k);
            if (autre.Etat != Pose || !SemainesTenues(k, autre).Contient(ASemaine)) continue;
            if (!(autre.Place < c.Place + c.Duree && c.Place < autre.Place + autre.Duree)) continue;
            for (uint32_t p : ProfesseursSur(k, ASemaine))
                if (std::find(siens.begin(), siens.end(), p) != siens.end()) return true;
        }
        return false;
    }
    std::string Ecart() const {
        TXiCours* t = Xi()->XiCours();
        std::map<std::tuple<uint32_t, uint32_t, uint32_t>, uint32_t> occupation; // (teacher, week, place)
        for (uint32_t k : t->TousLesNumeros()) {
            const TypeCours c = B.Cours(k);
            if (c.Etat != Pose) continue;
            const TypeDomaine tenues = SemainesTenues(k, c);
            for (uint32_t w = CPremiereSemaineAleatoire; w <= CDerniereSemaineAleatoire; w += 2) {
                if (!tenues.Contient(w)) continue;
                for (uint32_t p : ProfesseursSur(k, w))
                    for (uint32_t x = c.Place; x < c.Place + c.Duree; ++x)
                        if (++occupation[{p, w, x}] > 1)
                            return "teacher " + std::to_string(p) + " twice on week " + std::to_string(w) +
                                   " at place " + std::to_string(x);
            }
        }
        TXiRelationCoursSubstitut* substitutions = Xi()->XiRelationCoursSubstitut();
        for (uint32_t l : substitutions->TousLesNumeros()) {
            TypeRelationCoursSubstitut r;
            substitutions->LireArticle(l, r);
            TypeCours s;
            if (!t->TryLireArticle(r.NumeroCoursSubstitut, s)) return "link " + std::to_string(l) + " without substitute";
            if (!(r.Domaine <= s.DomaineCours)) return "link " + std::to_string(l) + " beyond its substitute's weeks";
        }
        TXiAnnulationCours* annulations = Xi()->XiAnnulationCours();
        for (uint32_t a : annulations->TousLesNumeros()) {
            TypeAnnulationCours r;
            annulations->LireArticle(a, r);
            if (r.GenreCauseAnnulation != cacPourFairePlace) continue;
            for (uint32_t w = CPremiereSemaineAleatoire; w <= CDerniereSemaineAleatoire; w += 2)
                if (r.DomaineAnnulation.Contient(w) && !QuelqueChoseGene(r.NumeroCours, w))
                    return "course " + std::to_string(r.NumeroCours) + " cancelled to make room on week " +
                           std::to_string(w) + " with nothing in its way";
        }
        return {};
    }
    // The rows the operations write and the lock counters, as text.
    std::string Instantane() const {
        std::ostringstream o;
        TXiCours* t = Xi()->XiCours();
        for (uint32_t k : t->TousLesNumeros()) {
            const TypeCours c = B.Cours(k);
            o << "c" << k << ":" << c.Ident << "," << int(c.StatutCours) << "," << c.Place << "," << c.Duree << ","
              << int(c.Etat) << "," << c.NumeroPonderation << "," << ToUtf8(c.DomaineCours.ToString()) << "\n";
        }
        TXiRelationCoursRessource* liens = Xi()->XiRelationCoursRessource();
        for (uint32_t l : liens->TousLesNumeros()) {
            const TypeRelationCoursRessource r = B.Lien(l);
            o << "r" << l << ":" << r.NumeroCours << "," << r.NumeroRessource << "," << r.NumeroMatiere << ","
              << ToUtf8(r.DomaineRelation.ToString()) << "\n";
        }
        TXiRelationCoursSubstitut* substitutions = Xi()->XiRelationCoursSubstitut();
        for (uint32_t l : substitutions->TousLesNumeros()) {
            TypeRelationCoursSubstitut r;
            substitutions->LireArticle(l, r);
            o << "s" << l << ":" << r.NumeroCoursNormal << "," << r.NumeroCoursSubstitut << ","
              << ToUtf8(r.Domaine.ToString()) << "\n";
        }
        TXiAnnulationCours* annulations = Xi()->XiAnnulationCours();
        for (uint32_t a : annulations->TousLesNumeros()) {
            TypeAnnulationCours r;
            annulations->LireArticle(a, r);
            o << "a" << a << ":" << r.NumeroCours << "," << int(r.GenreCauseAnnulation) << ","
              << ToUtf8(r.DomaineAnnulation.ToString()) << "\n";
        }
        const TCompteursVerrouillagesBrivel* compteurs = GetCompteursVerrouillages(Xi());
        o << "v" << compteurs->FPourCompactageCours->FCompteur << "," << compteurs->FPourMajAnnulations->FCompteur;
        return o.str();
    }
};

} // namespace

TEST_P(SubstitutsAleatoires, TeachersNeverTwiceLinksWithinTheirSubstitutesAndRollbacksGiveEverythingBack) {
    std::mt19937 alea(GetParam());
    const uint32_t profs[] = {Dupont, Martin, B.NouveauProfesseur(u"Durand")};
    std::vector<uint32_t> normaux;
    for (uint32_t p = 0; p < CPlacesAleatoires; ++p)
        normaux.push_back(CoursDuProf(profs[p % 3], p, 1, EnseignementNormal, TBaseCoursEssai::Semaines(CPremiereSemaineAleatoire, CDerniereSemaineAleatoire)));
    IServiceSubstitutDirect* direct = B.Direct;
    auto tirer = [&](uint32_t AMax) { return uint32_t(alea() % AMax); };
    auto substitutAuHasard = [&]() -> uint32_t {
        const std::vector<uint32_t> s = Xi()->XiCours()->NumerosCoursDesStatuts(
            {EnseignementRemplacement, EnseignementAnnule, EnseignementPermanence});
        return s.empty() ? 0 : s[tirer(uint32_t(s.size()))];
    };
    int reussis = 0, retoursUtiles = 0;
    for (int pas = 1; pas <= 60; ++pas) {
        const uint32_t normal = normaux[tirer(uint32_t(normaux.size()))];
        const uint32_t semaine =
            CPremiereSemaineAleatoire + tirer(CDerniereSemaineAleatoire - CPremiereSemaineAleatoire + 1);
        const TypeDomaine w = Semaine(semaine);
        const TypeDomaine deux = w + Semaine(std::min(semaine + 1, CDerniereSemaineAleatoire));
        const uint32_t place = tirer(CPlacesAleatoires);
        const bool forcer = tirer(2) == 0;
        const uint32_t operation = tirer(7);
        std::string etape = "step " + std::to_string(pas) + " operation " + std::to_string(operation);
        const std::function<void()> appel = [&] {
            switch (operation) {
            case 0: {
                uint32_t cree = 0;
                direct->CreerSubstitutPlace(normal, w, w, place, 1, forcer, cree, false, false);
                break;
            }
            case 1: {
                const uint32_t prof = ProfesseursSur(normal, semaine).empty() ? 0 : ProfesseursSur(normal, semaine)[0];
                uint32_t autre = profs[tirer(3)];
                direct->ModifierRessourceSubstitut(normal, Professeur, prof, autre, false, 0, w, w, B.Cours(normal).Place,
                                                   1, forcer, {});
                break;
            }
            case 2: {
                TypeDomaine annule;
                TCardinalDynArray crees;
                direct->AnnulerCours(normal, deux, cacManuelle, 0, {}, annule, crees);
                break;
            }
            case 3:
                B.Direct->EnTransaction([&] {
                    direct->DesannulerCours(normal, deux, cacManuelle, 0, true);
                    if (Ecart().starts_with("teacher")) throw TLeveeImpossibleAleatoire{};
                });
                break;
            case 4:
                if (const uint32_t s = substitutAuHasard()) direct->CompacterSubstitut(s);
                else direct->CompacterTousSubstituts();
                break;
            case 5:
                if (const uint32_t s = substitutAuHasard()) direct->PermanenceSubstitut(s, deux, tirer(2) == 0);
                break;
            case 6: {
                uint32_t a = 0, b = 0;
                direct->PermuterSubstituts(normal, normaux[tirer(uint32_t(normaux.size()))], false, false, w, a, b);
                break;
            }
            }
        };
        SCOPED_TRACE(etape);
        const std::string avant = Instantane();
        bool refuse = false;
        if (pas % 5 == 0) {
            try {
                B.Direct->EnTransaction([&] {
                    try {
                        appel();
                    } catch (const Exception&) {
                    } catch (const TLeveeImpossibleAleatoire&) {
                    }
                    if (Instantane() != avant) ++retoursUtiles;
                    throw TRetourArriereAleatoire{};
                });
            } catch (const TRetourArriereAleatoire&) {
            }
            EXPECT_EQ(Instantane(), avant) << "rolled back";
        } else {
            try {
                appel();
                ++reussis;
            } catch (const Exception&) {
                refuse = true;
            } catch (const TLeveeImpossibleAleatoire&) {
                refuse = true;
            }
            if (refuse) {
                EXPECT_EQ(Instantane(), avant) << "a refusal changes nothing";
            }
        }
        EXPECT_FALSE(Xi()->EnTransaction());
        EXPECT_TRUE(B.SansCoursTemporaire());
        EXPECT_EQ(Ecart(), "") << "before:\n" << avant << "\nafter:\n" << Instantane();
        if (HasFailure()) break;
    }
    EXPECT_GT(reussis, 10) << "the runs do change the timetable";
    EXPECT_GT(retoursUtiles, 0) << "some rolled back step had changed something";
}

INSTANTIATE_TEST_SUITE_P(Graines, SubstitutsAleatoires, ::testing::Range(1u, 6u));

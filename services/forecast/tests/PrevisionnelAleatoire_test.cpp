// Seeded random runs of the forecast's own edits (study codes given to and taken from forecast
// classes, their headcounts, a root's durations, activation and computed headcount, groupings of
// roots and of needs, deletions of roots) on 5 and 20
// forecast classes, every fifth step rolled back: after each step the forecast holds together
// (one class structure per kind of an active father's durations and none for a kind without,
// every active leaf with duration aligned with its course, no link to a missing row), and a
// rollback restores every table.

#include "queries/previsions/RequetesPrevisionnels.h"
#include "services/forecast/tests/PrevisionnelEssai.h"
#include "tables/timetable/TableBrv_CoursPrevisionnel.h"
#include "tables/timetable/TableBrv_StructureClassePrev.h"

#include <gtest/gtest.h>
#include <map>
#include <random>
#include <string>
#include <tuple>

namespace {

// Every table of the forecast, row by row: the number, then the fields that matter.
using TEtatPrevisionnelAleatoire = std::map<std::string, std::vector<std::vector<uint64_t>>>;

template <class X, class F>
std::vector<std::vector<uint64_t>> LignesAleatoire(X* ATable, F&& AChamps) {
    std::vector<std::vector<uint64_t>> r;
    for (uint32_t n : *ATable) {
        std::vector<uint64_t> l{n};
        const auto& a = ATable->GetArticleExistant(n)->Contenu();
        for (uint64_t v : AChamps(a)) l.push_back(v);
        r.push_back(l);
    }
    std::sort(r.begin(), r.end());
    return r;
}

uint64_t DureeAleatoire(const TypeDuree& ADuree) {
    return uint64_t(double(ADuree) * 24 * 1000 + 0.5);
}

TEtatPrevisionnelAleatoire EtatAleatoire(TBaseXiBrv* B) {
    TEtatPrevisionnelAleatoire e;
    e["services"] = LignesAleatoire(B->XiServicePrevisionnel(), [](const TypeServicePrevisionnel& s) {
        return std::vector<uint64_t>{s.Ident,
                                     s.EstPere,
                                     s.EstRegroupement,
                                     s.Desactive,
                                     s.NombreDeFils,
                                     s.NumeroAlignementMatiere,
                                     s.NumeroServicePere,
                                     s.NumeroClassePrev,
                                     s.NumeroMatiere,
                                     s.Effectif,
                                     DureeAleatoire(s.DureeClasse),
                                     DureeAleatoire(s.DureeDedoublee),
                                     DureeAleatoire(s.DureeReduite)};
    });
    e["peres"] =
        LignesAleatoire(B->XiRelationServicesPrevisionnels(), [](const TypeRelationServicesPrevisionnels& r) {
            return std::vector<uint64_t>{r.Ident, r.NumeroServicePere, r.NumeroServiceFils};
        });
    e["structures"] = LignesAleatoire(B->XiStructureClassePrev(), [](const TypeStructureClassePrev& s) {
        return std::vector<uint64_t>{s.Ident, s.GenreDuree, s.NombreStructures};
    });
    e["liensStructures"] = LignesAleatoire(
        B->XiRelationStructureServiceClassePrev(), [](const TypeRelationStructureServiceClassePrev& r) {
            return std::vector<uint64_t>{r.Ident, r.NumeroStructure, r.NumeroService};
        });
    e["liensMEF"] = LignesAleatoire(
        B->XiRelationServicePrevisionnelMatiereMEF(), [](const TypeRelationServicePrevisionnelMatiereMEF& r) {
            return std::vector<uint64_t>{r.Ident, r.NumeroServicePrev, r.NumeroRelationMatiereMEF};
        });
    e["classesMEF"] = LignesAleatoire(B->XiRelationClassePrevMEF(), [](const TypeRelationClassePrevMEF& r) {
        return std::vector<uint64_t>{r.Ident, r.NumeroClassePrev, r.NumeroMEF, r.Effectif};
    });
    e["alignements"] =
        LignesAleatoire(B->XiAlignementPrevisionnel(), [](const TypeAlignementPrevisionnel& a) {
            return std::vector<uint64_t>{a.Ident, a.NumeroMatiere};
        });
    e["alignementsMatiere"] =
        LignesAleatoire(B->XiAlignementMatierePrevisionnel(), [](const TypeAlignementMatierePrevisionnel& a) {
            return std::vector<uint64_t>{a.Ident, a.NumeroAlignementPrev};
        });
    e["cours"] = LignesAleatoire(B->XiCoursPrevisionnel(), [](const TypeCoursPrevisionnel& c) {
        return std::vector<uint64_t>{c.Ident, c.NumeroServicePrev, c.NumeroAlignementPrev};
    });
    e["professeurs"] =
        LignesAleatoire(B->XiProfesseurPrevisionnel(), [](const TypeProfesseurPrevisionnel& p) {
            return std::vector<uint64_t>{p.Ident, p.NumeroAlignementMatiere, DureeAleatoire(p.Duree)};
        });
    return e;
}

// What must hold after every step; the first breach, empty when none.
std::string BrecheAleatoire(TBasePrevisionnelEssai& B) {
    TBaseXiBrv* b = B.Base();
    TXiServicePrevisionnel* t = b->XiServicePrevisionnel();
    TXiRelationStructureServiceClassePrev* liens = b->XiRelationStructureServiceClassePrev();
    for (uint32_t n : *t) {
        const TypeServicePrevisionnel s = B.ServicePrev(n);
        const std::string nom = "service " + std::to_string(n);
        if (!t->Existe(s.NumeroServicePere)) return nom + ": its father is missing";
        if (TXiServicePrevisionnel::EstPereActifAvecDuree(s)) {
            for (TypeGenreDureePrev g : {gdpClasse, gdpDedoublee, gdpReduite}) {
                size_t nombre = 0;
                TypeStructureClassePrev x;
                for (uint32_t st : liens->StructuresDuService(n))
                    if (b->XiStructureClassePrev()->TryLireArticle(st, x) && x.GenreDuree == g) ++nombre;
                const size_t attendu = t->DureeDuGenre(g, n) > 0.0 ? 1 : 0;
                if (nombre != attendu)
                    return nom + ": " + std::to_string(nombre) + " structures of kind " +
                           std::to_string(int(g));
            }
        }
        if (TXiServicePrevisionnel::EstServicePrevisionnelFeuilleAvecDuree(s)) {
            if (!b->XiAlignementMatierePrevisionnel()->Existe(s.NumeroAlignementMatiere))
                return nom + ": an active leaf with duration without subject alignment";
            if (b->RequetesPrevisionnels()->CoursPrevisionnelsDuService(n) == 0)
                return nom + ": an active leaf with duration without course";
        }
    }
    for (uint32_t n : *liens) {
        const TypeRelationStructureServiceClassePrev& r = liens->GetArticleExistant(n)->Contenu();
        if (!t->Existe(r.NumeroService) || !b->XiStructureClassePrev()->Existe(r.NumeroStructure))
            return "structure link " + std::to_string(n) + " to a missing row";
    }
    for (uint32_t n : *b->XiStructureClassePrev())
        if (liens->NumerosServicesDeLaStructure(n).empty())
            return "structure " + std::to_string(n) + " of no service";
    for (uint32_t n : *b->XiRelationServicesPrevisionnels()) {
        const TypeRelationServicesPrevisionnels& r =
            b->XiRelationServicesPrevisionnels()->GetArticleExistant(n)->Contenu();
        if (!t->Existe(r.NumeroServicePere) || !t->Existe(r.NumeroServiceFils))
            return "father link " + std::to_string(n) + " to a missing service";
    }
    for (uint32_t n : *b->XiRelationServicePrevisionnelMatiereMEF())
        if (!t->Existe(b->XiRelationServicePrevisionnelMatiereMEF()
                           ->GetArticleExistant(n)
                           ->Contenu()
                           .NumeroServicePrev))
            return "subject-MEF link " + std::to_string(n) + " of a missing service";
    return {};
}

class PrevisionnelAleatoire : public ::testing::TestWithParam<std::tuple<uint32_t, uint32_t>> {};

} // namespace

TEST_P(PrevisionnelAleatoire, TheForecastHoldsTogetherAndARollbackRestoresIt) {
    const auto [graine, nombreClasses] = GetParam();
    TBasePrevisionnelEssai B;
    std::mt19937 alea(graine);
    auto tirer = [&](uint32_t AMax) { return uint32_t(alea() % AMax); };
    std::vector<uint32_t> classes, mefs, matieres;
    for (uint32_t i = 0; i < nombreClasses; ++i)
        classes.push_back(B.ClassePrev(String(u"C") + FromUtf8(std::to_string(i))));
    for (const char16_t* code : {u"MATHS", u"ANG", u"HG", u"SVT"}) matieres.push_back(B.Matiere(code));
    mefs.push_back(B.MEF(u"5GEN", 40));
    mefs.push_back(B.MEF(u"5BIL", 20));
    for (uint32_t m = 0; m < mefs.size(); ++m)
        for (uint32_t i = 0; i < matieres.size(); ++i)
            if ((i + m) % 3 != 2)
                B.MatiereMEF(matieres[i], mefs[m], 1 + (i + m) % 3, (i % 2) * 1.0, m == 1 ? 1 : 0);
    ComPtr<IServiceRelationClassePrevMEF> classesMEF = B.Service<IServiceRelationClassePrevMEF>();
    ComPtr<IServiceServicePrevisionnel> services = B.Service<IServiceServicePrevisionnel>();
    ComPtr<IServiceStructureClassePrev> structures = B.Service<IServiceStructureClassePrev>();
    TXiRelationClassePrevMEF* relations = B.Base()->XiRelationClassePrevMEF();
    auto racineAuHasard = [&]() -> uint32_t {
        std::vector<uint32_t> racines;
        for (uint32_t c : classes)
            for (uint32_t r :
                 B.Base()->XiServicePrevisionnel()->NumerosServicesPrevDeLaClassePrevFiltres(c, true))
                racines.push_back(r);
        return racines.empty() ? 0 : racines[tirer(uint32_t(racines.size()))];
    };
    auto relationAuHasard = [&]() -> uint32_t {
        std::vector<uint32_t> r = relations->TousLesNumeros();
        return r.empty() ? 0 : r[tirer(uint32_t(r.size()))];
    };
    const TypeDuree heure = HeurePrevisionnel;
    for (uint32_t pas = 1; pas <= 60; ++pas) {
        const bool annule = pas % 5 == 0;
        const TEtatPrevisionnelAleatoire avant =
            annule ? EtatAleatoire(B.Base()) : TEtatPrevisionnelAleatoire{};
        ComPtr<ITransactionBase> transaction;
        if (annule) B.Base()->DebuterTransaction(false, transaction);
        std::string fait;
        const uint32_t choix = tirer(9);
        if (choix <= 1 || relations->NombreArticles() == 0) {
            const uint32_t c = classes[tirer(nombreClasses)], m = mefs[tirer(2)];
            if (relations->ChercherRelationClassePrevMEF(c, m) == 0) {
                uint32_t n = 0;
                classesMEF->Creer(c, m, 5 + tirer(20), n);
                fait = "study code given";
            }
        } else if (choix == 2) {
            classesMEF->Supprimer(relationAuHasard());
            fait = "study code taken";
        } else if (choix == 3) {
            classesMEF->ModifierEffectif(relationAuHasard(), 5 + tirer(20));
            fait = "headcount";
        } else if (const uint32_t r = racineAuHasard(); r != 0) {
            if (choix == 6) {
                services->CreerRegroupement(r);
                fait = "grouping";
            } else if (choix == 7) {
                const uint32_t autre = racineAuHasard();
                const TypeGenreDureePrev genre = TypeGenreDureePrev(tirer(3));
                const uint32_t s1 = B.StructureDuGenre(r, genre), s2 = B.StructureDuGenre(autre, genre);
                uint32_t groupe = 0;
                if (s1 != 0 && s2 != 0 && s1 != s2 &&
                    B.Base()->RequetesPrevisionnels()->StructuresToutesAlignables(
                        std::vector<uint32_t>{s1, s2})) {
                    structures->Regrouper(std::vector<uint32_t>{s1, s2}, groupe);
                    fait = "needs grouped";
                }
            } else if (choix == 8) {
                services->Supprimer(r);
                fait = "root deleted";
            } else if (choix == 4) {
                services->ActualisationDuree(r, heure * tirer(3), heure * tirer(2), heure * tirer(2));
                fait = "durations";
            } else {
                services->ModifierDesactive(r, tirer(2) == 0);
                services->ModifierEffectif(r, TServiceServicePrevisionnel::EffectifCalcule);
                fait = "activation";
            }
        }
        SCOPED_TRACE("step " + std::to_string(pas) + ": " + fait);
        EXPECT_EQ(BrecheAleatoire(B), "");
        if (annule) {
            transaction->Annuler();
            EXPECT_TRUE(EtatAleatoire(B.Base()) == avant) << "the rollback restores every table";
        }
        if (HasFailure()) break;
    }
}

INSTANTIATE_TEST_SUITE_P(Graines, PrevisionnelAleatoire,
                         ::testing::Values(std::make_tuple(1u, 5u), std::make_tuple(2u, 5u),
                                           std::make_tuple(3u, 20u), std::make_tuple(4u, 20u)));

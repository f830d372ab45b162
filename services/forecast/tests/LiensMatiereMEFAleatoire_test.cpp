// Seeded random runs of subject-MEF link edits (made by hand, split, discipline, subject,
// establishment durations, activation, deletion) on 5 to 40 forecast classes, every fifth step
// rolled back: after each step every generating link is paired with the one structure of each
// kind its key designates and served once in each forecast class of its study code, nothing
// generated is left unpaired, and a rollback restores every table.

#include "services/forecast/tests/LiensMatiereMEFEssai.h"
#include "tables/timetable/TableBrv_RelationDisciplineStructurePRV.h"
#include "tables/timetable/TableBrv_StructureClassePrev.h"

#include <gtest/gtest.h>
#include <map>
#include <random>
#include <string>
#include <tuple>

namespace {

using TEtatLiensMatiereMEFAleatoire = std::map<std::string, std::vector<std::vector<uint64_t>>>;

template <class X, class F>
std::vector<std::vector<uint64_t>> LignesLiensMatiereMEFAleatoire(X* ATable, F&& AChamps) {
    std::vector<std::vector<uint64_t>> r;
    for (uint32_t n : *ATable) {
        std::vector<uint64_t> l{n};
        for (uint64_t v : AChamps(ATable->GetArticleExistant(n)->Contenu())) l.push_back(v);
        r.push_back(l);
    }
    return r;
}

uint64_t MillisemesDHeure(const TypeDuree& ADuree) {
    return uint64_t(double(ADuree) * 24 * 1000 + 0.5);
}

TEtatLiensMatiereMEFAleatoire EtatLiensMatiereMEFAleatoire(TBaseXiBrv* B) {
    TEtatLiensMatiereMEFAleatoire e;
    e["liens"] = LignesLiensMatiereMEFAleatoire(B->XiRelationMatiereMEF(), [](const TypeRelationMatiereMEF& r) {
        return std::vector<uint64_t>{r.Ident, r.NumeroRelationMere, r.NumeroMatiere, r.NumeroMEF, r.NumeroDiscipline,
                                     MillisemesDHeure(r.DureeClasseEtablissement),
                                     MillisemesDHeure(r.DureeDedoubleeEtablissement),
                                     MillisemesDHeure(r.DureeReduiteEtablissement), r.Desactivee};
    });
    e["paires"] = LignesLiensMatiereMEFAleatoire(
        B->XiRelationRelationsMatiereMEF(), [](const TypeRelationRelationsMatiereMEF& r) {
            return std::vector<uint64_t>{r.Ident, r.NumeroRelationMere, r.NumeroRelationFille};
        });
    e["services"] = LignesLiensMatiereMEFAleatoire(B->XiServicePrevisionnel(), [](const TypeServicePrevisionnel& s) {
        return std::vector<uint64_t>{s.Ident, s.EstPere, s.Desactive, s.NumeroServicePere, s.NumeroClassePrev,
                                     s.NumeroMatiere, s.NumeroDiscipline, s.Effectif, MillisemesDHeure(s.DureeClasse),
                                     MillisemesDHeure(s.DureeDedoublee), MillisemesDHeure(s.DureeReduite)};
    });
    e["servicesLiens"] = LignesLiensMatiereMEFAleatoire(
        B->XiRelationServicePrevisionnelMatiereMEF(), [](const TypeRelationServicePrevisionnelMatiereMEF& r) {
            return std::vector<uint64_t>{r.Ident, r.NumeroServicePrev, r.NumeroRelationMatiereMEF};
        });
    e["structures"] = LignesLiensMatiereMEFAleatoire(B->XiStructurePRV(), [](const TypeStructurePRV& s) {
        return std::vector<uint64_t>{s.Ident,           s.NumeroNiveau,   s.NumeroMatiere, s.NumeroSousMatiere,
                                     s.NumeroDiscipline, s.NombreClasses, s.NombreGroupes, s.GenreDuree,
                                     MillisemesDHeure(s.DureeMEF)};
    });
    e["structuresLiens"] = LignesLiensMatiereMEFAleatoire(
        B->XiRelationStructureMatiereMEF(), [](const TypeRelationStructureMatiereMEF& r) {
            return std::vector<uint64_t>{r.Ident, r.NumeroStructure, r.NumeroRelationMatiereMEF};
        });
    e["positions"] = LignesLiensMatiereMEFAleatoire(
        B->XiRelationDisciplineStructurePRV(), [](const TypeRelationDisciplineStructurePRV& r) {
            return std::vector<uint64_t>{r.Ident, r.NumeroStructure, r.IndiceStructure, r.NumeroDiscipline};
        });
    e["structuresClasse"] =
        LignesLiensMatiereMEFAleatoire(B->XiStructureClassePrev(), [](const TypeStructureClassePrev& s) {
            return std::vector<uint64_t>{s.Ident, s.GenreDuree, s.NombreStructures};
        });
    e["structuresClasseLiens"] = LignesLiensMatiereMEFAleatoire(
        B->XiRelationStructureServiceClassePrev(), [](const TypeRelationStructureServiceClassePrev& r) {
            return std::vector<uint64_t>{r.Ident, r.NumeroStructure, r.NumeroService};
        });
    return e;
}

class LiensMatiereMEFAleatoire : public ::testing::TestWithParam<std::tuple<uint32_t, uint32_t>> {};

} // namespace

TEST_P(LiensMatiereMEFAleatoire, TheForecastFollowsTheLinksAndARollbackRestoresIt) {
    const auto [graine, nombreClasses] = GetParam();
    TBaseLiensMatiereMEFEssai B;
    std::mt19937 alea(graine);
    auto tirer = [&](uint32_t AMax) { return uint32_t(alea() % AMax); };
    std::vector<uint32_t> matieres, disciplines{0};
    for (const char16_t* code : {u"MATHS", u"ANG", u"HG", u"SVT"}) matieres.push_back(B.Matiere(code));
    disciplines.push_back(B.Discipline(u"SCIENCES"));
    disciplines.push_back(B.Discipline(u"LETTRES"));
    const std::vector<uint32_t> mefs{B.MEF(u"5GEN", 40), B.MEF(u"5BIL", 20)};
    const std::vector<uint32_t> generales = B.ClassesDuMEF(mefs[0], nombreClasses - nombreClasses / 3, u"G");
    B.ClassesDuMEF(mefs[1], nombreClasses / 3, u"B");
    // Classes of both study codes, whose services the links of both may share.
    for (uint32_t i = 0; i < generales.size(); i += 3) {
        uint32_t n = 0;
        B.Service<IServiceRelationClassePrevMEF>()->Creer(generales[i], mefs[1], 4, n);
    }
    ComPtr<IServiceRelationMatiereMEF> liens = B.Service<IServiceRelationMatiereMEF>();
    TXiRelationMatiereMEF* table = B.Base()->XiRelationMatiereMEF();
    auto lienAuHasard = [&](bool AHautSeulement) -> uint32_t {
        std::vector<uint32_t> r;
        for (uint32_t n : *table)
            if (!AHautSeulement || B.Lien(n).NumeroRelationMere == n) r.push_back(n);
        return r.empty() ? 0 : r[tirer(uint32_t(r.size()))];
    };
    const TypeDuree heure = HeurePrevisionnel;
    for (uint32_t pas = 1; pas <= 100; ++pas) {
        const bool annule = pas % 5 == 0;
        const TEtatLiensMatiereMEFAleatoire avant =
            annule ? EtatLiensMatiereMEFAleatoire(B.Base()) : TEtatLiensMatiereMEFAleatoire{};
        ComPtr<ITransactionBase> transaction;
        if (annule) B.Base()->DebuterTransaction(false, transaction);
        std::string fait;
        const uint32_t choix = tirer(10);
        const uint32_t lien = lienAuHasard(choix == 2);
        if (choix <= 1 || lien == 0) {
            std::vector<uint32_t> pour{mefs[tirer(2)]};
            if (tirer(3) == 0) pour.push_back(pour[0] == mefs[0] ? mefs[1] : mefs[0]);
            liens->CreerManuelle(matieres[tirer(uint32_t(matieres.size()))], pour);
            fait = "made by hand";
        } else if (choix == 2) {
            uint32_t sous = 0;
            liens->CreerUnSousService(lien, sous);
            fait = "split";
        } else if (choix == 3) {
            liens->ModifierDiscipline(lien, disciplines[tirer(3)]);
            fait = "discipline";
        } else if (choix == 4) {
            liens->ModifierMatiere(lien, matieres[tirer(uint32_t(matieres.size()))]);
            fait = "subject";
        } else if (choix == 5) {
            liens->ModifierDureeClasseEtablissement(lien, heure * tirer(3));
            fait = "whole-class duration";
        } else if (choix == 6) {
            liens->ModifierDureeDedoubleeEtablissement(lien, heure * tirer(2));
            fait = "split duration";
        } else if (choix == 7) {
            liens->ModifierDureeReduiteEtablissement(lien, heure * tirer(2));
            fait = "reduced duration";
        } else if (choix == 8) {
            liens->GererActivation(lien, tirer(2) == 0);
            fait = "activation";
        } else {
            liens->Supprimer(lien);
            fait = "deleted";
        }
        SCOPED_TRACE("step " + std::to_string(pas) + ": " + fait + " " + std::to_string(lien));
        EXPECT_EQ(B.Breche(), "");
        if (annule) {
            transaction->Annuler();
            EXPECT_TRUE(EtatLiensMatiereMEFAleatoire(B.Base()) == avant) << "the rollback restores every table";
        }
        if (HasFailure()) break;
    }
}

INSTANTIATE_TEST_SUITE_P(Graines, LiensMatiereMEFAleatoire,
                         ::testing::Values(std::make_tuple(1u, 5u), std::make_tuple(13u, 5u),
                                           std::make_tuple(17u, 12u), std::make_tuple(4u, 20u),
                                           std::make_tuple(5u, 40u)));

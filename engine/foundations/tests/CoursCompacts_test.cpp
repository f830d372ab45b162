// The dense copy of the course fields follows the course table through insertions, changes,
// removals, emptying and levels rolled back or committed (nested ones included), checked against
// the records after every step of a random run; and a child's place through its father.

#include "engine/foundations/CoursCompacts.h"
#include "engine/tests/EcoleEssai.h"

#include "data/xi/SetupBaseXi.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

class CoursCompacts : public EcoleEssai {
protected:
    // Every number up to past the table's end answers what its record holds.
    void Verifier(const TCoursCompacts& ACompacts, const std::string& AEtape) {
        TXiCours* cours = B->XiCours();
        for (uint32_t n = 0; n <= cours->NombreLogique() + 2; ++n) {
            const TypeCoursCompact c = ACompacts.Cours(n);
            ASSERT_EQ(c.Existe(), cours->Existe(n)) << AEtape << ", course " << n;
            if (!c.Existe()) continue;
            const TypeCours& r = cours->GetArticle(n, 1)->Contenu();
            EXPECT_EQ(c.Place, r.Place) << AEtape << ", course " << n;
            EXPECT_EQ(c.Duree, r.Duree) << AEtape << ", course " << n;
            EXPECT_EQ(c.NumeroCoursPere, r.NumeroCoursPere) << AEtape << ", course " << n;
            EXPECT_EQ(c.StatutCours, r.StatutCours) << AEtape << ", course " << n;
            EXPECT_EQ(c.Parente, uint8_t(r.Parente)) << AEtape << ", course " << n;
            EXPECT_EQ(c.Etat, r.Etat) << AEtape << ", course " << n;
        }
    }

    // One random change of the table: a course added, changed (place, length, state, status)
    // or removed.
    void Changer(std::mt19937& AAlea) {
        TXiCours* cours = B->XiCours();
        std::vector<uint32_t> numeros;
        for (uint32_t n = 1; n <= cours->NombreLogique(); ++n)
            if (cours->Existe(n)) numeros.push_back(n);
        const uint32_t choix = AAlea() % 4;
        if (choix == 0 || numeros.size() < 3) {
            UnCours(CoursSimple, 0, AAlea() % 40, 1 + AAlea() % 3);
        } else if (choix == 1) {
            cours->Supprimer(numeros[AAlea() % numeros.size()]);
        } else {
            const uint32_t alea = AAlea();
            ModifierCours(numeros[alea % numeros.size()], [&](TypeCours& c) {
                c.Place = alea % 50;
                c.Duree = 1 + alea % 4;
                c.Etat = TypeEtatCours(alea % 4);
                c.StatutCours = alea % 3 ? EnseignementNormal : EnseignementRemplacement;
            });
        }
    }
};

TEST_F(CoursCompacts, FollowsEveryChangeOfTheTableAndEveryLevelsEnd) {
    std::mt19937 alea(771);
    for (int i = 0; i < 6; ++i) UnCours();
    const TCoursCompacts* compacts = CoursCompactsTable(B->XiCours());
    ASSERT_NE(compacts, nullptr);
    EXPECT_EQ(CoursCompactsTable(B->XiCours()), compacts); // one hook per table
    Verifier(*compacts, "start");
    for (int etape = 0; etape < 60; ++etape) {
        const std::string nom = "step " + std::to_string(etape);
        switch (etape % 5) {
        case 0: // a change outside any level
            Changer(alea);
            break;
        case 1: { // a level rolled back
            TypeTransactionBaseXi t;
            TSetupBaseXi::DebuterTransactionTables(B, t);
            for (int k = 0; k < 3; ++k) Changer(alea);
            Verifier(*compacts, nom + " in the level");
            TSetupBaseXi::AnnulerTransactionTables(t);
            break;
        }
        case 2: { // a committed inner level within a rolled-back outer one
            TypeTransactionBaseXi externe, interne;
            TSetupBaseXi::DebuterTransactionTables(B, externe);
            Changer(alea);
            TSetupBaseXi::DebuterTransactionTables(B, interne);
            for (int k = 0; k < 3; ++k) Changer(alea);
            TSetupBaseXi::ValiderTransactionTables(interne);
            Verifier(*compacts, nom + " after the inner level");
            TSetupBaseXi::AnnulerTransactionTables(externe);
            break;
        }
        case 3: { // a rolled-back inner level within a committed outer one
            TypeTransactionBaseXi externe, interne;
            TSetupBaseXi::DebuterTransactionTables(B, externe);
            Changer(alea);
            TSetupBaseXi::DebuterTransactionTables(B, interne);
            for (int k = 0; k < 3; ++k) Changer(alea);
            TSetupBaseXi::AnnulerTransactionTables(interne);
            Verifier(*compacts, nom + " after the inner level");
            Changer(alea);
            TSetupBaseXi::ValiderTransactionTables(externe);
            break;
        }
        default: { // a committed level
            TypeTransactionBaseXi t;
            TSetupBaseXi::DebuterTransactionTables(B, t);
            for (int k = 0; k < 2; ++k) Changer(alea);
            TSetupBaseXi::ValiderTransactionTables(t);
        }
        }
        Verifier(*compacts, nom);
    }
    B->XiCours()->Vider();
    Verifier(*compacts, "emptied");
    UnCours();
    Verifier(*compacts, "refilled");
}

TEST_F(CoursCompacts, NotFollowedWhileALevelIsOpen) {
    UnCours();
    TypeTransactionBaseXi t;
    TSetupBaseXi::DebuterTransactionTables(B, t);
    UnCours(); // the level opens at the first change
    EXPECT_EQ(CoursCompactsTable(B->XiCours()), nullptr);
    TSetupBaseXi::ValiderTransactionTables(t);
    EXPECT_NE(CoursCompactsTable(B->XiCours()), nullptr);
    EXPECT_EQ(CoursCompactsTable(nullptr), nullptr);
}

TEST_F(CoursCompacts, AChildsPlaceIsCountedFromItsPlacedFather) {
    constexpr uint32_t places = 50;
    const uint32_t pere = UnCours(CoursPere, 0, 12, 4);
    const uint32_t fils = UnCours(CoursFils, pere, 2, 1);
    const uint32_t orphelin = UnCours(CoursFils, 999, 3, 1);
    const uint32_t simple = UnCours(CoursSimple, 0, 7, 2);
    const TCoursCompacts& c = *CoursCompactsTable(B->XiCours());
    struct Cas {
        const char* Nom;
        TypeEtatCours EtatPere;
        uint32_t Cours, Attendu;
    };
    for (const Cas& cas : {Cas{"placed father", Pose, fils, 14}, Cas{"imposed father", Impose, fils, 14},
                           Cas{"unplaced father", APoser, fils, 12}, Cas{"father missing", Pose, orphelin, places},
                           Cas{"plain course", Pose, simple, 7}}) {
        SCOPED_TRACE(cas.Nom);
        ModifierCours(pere, [&](TypeCours& p) { p.Etat = cas.EtatPere; });
        EXPECT_EQ(c.PlaceEffective(c.Cours(cas.Cours), places), cas.Attendu);
        EXPECT_EQ(c.PlaceEffective(c.Cours(cas.Cours), places),
                  cas.Cours == orphelin ? places : B->XiCours()->PlaceEffective(B->XiCours()->GetArticle(cas.Cours, 1)->Contenu()));
    }
}

} // namespace

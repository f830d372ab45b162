// The reserved and predefined rows of the stored tables of the timetable in a whole base.

#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Site.h"

#include <array>
#include <gtest/gtest.h>

namespace {

// What the base holds of its reserved rows: the counts of the five tables and the numbers each
// table registered.
struct TypeReservesEssai {
    std::array<uint32_t, 5> Nombres{};
    std::array<uint32_t, 5> Alternances{};
    uint32_t SitePrincipal = 0, SalleVide = 0, MatiereVide = 0, GroupeLV1 = 0;
    bool operator==(const TypeReservesEssai&) const = default;
};

TypeReservesEssai ReservesEssai(TBaseXiBrvEssai& B) {
    TypeReservesEssai r;
    r.Nombres = {uint32_t(B.XiAlternance()->NombreArticles()), uint32_t(B.XiSite()->NombreArticles()),
                 uint32_t(B.XiSalle()->NombreArticles()), uint32_t(B.XiMatiere()->NombreArticles()),
                 uint32_t(B.XiMetaMatiere()->NombreArticles())};
    for (size_t i = 0; i < 5; ++i)
        r.Alternances[i] = B.XiAlternance()->NumeroAlternancePredefinie(TXiAlternance::OriginesInitiales[i]);
    r.SitePrincipal = B.XiSite()->NumeroSitePrincipal();
    r.SalleVide = B.XiSalle()->NumeroSalleVide();
    r.MatiereVide = B.XiMatiere()->NumeroMatiereVide();
    r.GroupeLV1 = B.XiMetaMatiere()->ChercherParOrigine(OCMM_Pre_LV1);
    return r;
}

TEST(BaseHoraire, ANewBaseHoldsTheReservedRowsAndLookingOnlyFindsThem) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("reserves.tlx");
    TypeReservesEssai nouvelle;
    {
        TCoupleBrvEssai a;
        a.Creer(nom);
        nouvelle = ReservesEssai(*a.BaseXi);
    }
    const TypeReservesEssai attendu{{5, 1, 1, 1, 29}, {1, 2, 3, 4, 5}, 1, 1, 1, 3};
    EXPECT_EQ(nouvelle, attendu);

    // Read back, and looked for again without making anything: the same rows.
    TCoupleBrvEssai b;
    EXPECT_EQ(net_essai::Arbre(b.Lire(nom).get()), u"nil");
    EXPECT_EQ(ReservesEssai(*b.BaseXi), attendu);
    b.BaseXi->CreerArticlesInitiaux(nullptr, true);
    EXPECT_EQ(ReservesEssai(*b.BaseXi), attendu);

    // A base without them, looked for only: nothing is made, nothing registered.
    b.BaseXi->ViderTables();
    b.BaseXi->CreerArticlesInitiaux(nullptr, true);
    EXPECT_EQ(ReservesEssai(*b.BaseXi), TypeReservesEssai{});
}

} // namespace

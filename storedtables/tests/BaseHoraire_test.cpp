// The reserved and predefined rows of the stored tables of the timetable in a whole base.

#include "data/xi/TransactionBase.h"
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

// Rows created, changed and deleted after the last save travel as journalled commands, their
// references as idents, and come back when the file is read.
TEST(BaseHoraire, ChangesAreJournalledAndReplayed) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("journal.tlx");
    uint32_t identSalle = 0, identSite = 0;
    {
        TCoupleBrvEssai a;
        a.Creer(nom);
        TBaseXiBrvEssai& b = *a.BaseXi;
        auto transaction = [&](auto AChangement) {
            ComPtr<ITransactionBase> t;
            b.DebuterTransaction(false, t);
            AChangement();
            t->Valider();
        };
        transaction([&] {
            TypeSite site{0, OCS_Utilisateur, u"Annexe", 0x10};
            const uint32_t annexe = b.XiSite()->Creer(&site);
            identSite = site.Ident;
            TypeSalle salle;
            b.XiSalle()->RemplirArticleDefaut(salle);
            salle.Nom = u"A1";
            salle.NumeroSite = annexe;
            b.XiSalle()->Creer(&salle);
            identSalle = salle.Ident;
        });
        transaction([&] {
            const uint32_t numero = b.XiSalle()->NumeroDeIdent(identSalle);
            TypeSalle salle = b.XiSalle()->GetArticleExistant(numero)->Contenu();
            salle.Capacite = 32;
            salle.EmailResponsable = u"a1@school.nl";
            b.XiSalle()->Modifier(numero, &salle);
            TXiAlternance& alternances = *b.XiAlternance();
            TypeAlternance alternance;
            alternances.RemplirArticleDefaut(alternance);
            alternance.Code = u"X";
            alternances.Creer(&alternance);
            alternances.Supprimer(alternances.NumeroDeIdent(alternance.Ident));
        });
    }
    TCoupleBrvEssai c;
    EXPECT_EQ(net_essai::Arbre(c.Lire(nom).get()), u"nil");
    TXiSalle& salles = *c.BaseXi->XiSalle();
    const uint32_t numero = salles.NumeroDeIdent(identSalle);
    ASSERT_NE(numero, 0u);
    const TypeSalle salle = salles.GetArticleExistant(numero)->Contenu();
    EXPECT_EQ(salle.Nom, u"A1");
    EXPECT_EQ(salle.Capacite, 32u);
    EXPECT_EQ(salle.EmailResponsable, u"a1@school.nl");
    EXPECT_EQ(c.BaseXi->XiSite()->IdentDeNumero(salle.NumeroSite), identSite);
    EXPECT_EQ(c.BaseXi->XiAlternance()->NombreArticles(), 5u);
}

} // namespace

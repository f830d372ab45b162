// The towns and departments of imported people on a base in service: made and moved through their
// services, each change a commit the logged-in client receives and a copy of the base file replays.

#include "server/donnees/InstanciateurBaseServeur.h"
#include "services/tests/ServeurServicesEssai.h"
#include "storedtables/conversion/ConvertisseurVilleDepartement.h"
#include "tables/references/TableBrv_Departement.h"
#include "tables/references/TableBrv_Ville.h"

#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

// The base with the server's whole list of services, whose town and department services the
// converter reaches through the older bases' conversion operations.
struct TBaseVillesEssai : TBasePersonnesEssai {
    TBaseVillesEssai() {
        Liste->Vider();
        TRegistreServicesBase::CreerServices(Liste.get(), Couple.Net.get(), Base(), false);
    }
};

class VilleDepartementServeur : public essai_services::TServeurBaseEssai<TBaseVillesEssai> {};

} // namespace

TEST_F(VilleDepartementServeur, TownsAndDepartmentsAreCommitsTheClientReceives) {
    TBaseXiBrv* b = B.Base();
    TClientServeurEssai& temoin = NouveauClient();
    ASSERT_EQ(temoin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    size_t vues = Notifications(temoin);
    const auto attendre = [&](size_t ACommits) {
        EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) >= vues + ACommits; }));
        essaitcp::Traiter(20);
        EXPECT_EQ(Notifications(temoin), vues + ACommits);
        vues = Notifications(temoin);
    };

    const uintmax_t taille = TailleBase();
    TConvertisseurVilleDepartement convertisseur(b);
    uint32_t lyon = 0, rhone = 0;
    convertisseur.ConvertirDepuisLieu(u"Lyon (69)", lyon, rhone);
    ASSERT_NE(lyon, 0u);
    EXPECT_EQ(b->XiDepartement()->CodeDeDepartement(rhone), u"069");
    attendre(2); // the department, then the town
    EXPECT_GT(TailleBase(), taille) << "journaled";

    // A town known without department moves into the one a person names.
    uint32_t brest = 0;
    ASSERT_TRUE(AccederVilleDepuisLibelles(b, u"Brest", u"", brest));
    attendre(1);
    uint32_t memeBrest = 0;
    ASSERT_TRUE(AccederVilleDepuisLibelles(b, u"Brest", u"029", memeBrest));
    EXPECT_EQ(memeBrest, brest);
    attendre(2); // the department made as named, the town moved
    EXPECT_TRUE(ModifierCodeInseeVilleCourante(b, u"29019"));
    attendre(1);
    EXPECT_FALSE(b->EnTransaction());

    const auto relue = Relue("copie.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    const uint32_t brestRelu = r->XiVille()->NumeroDeIdent(b->XiVille()->IdentDeNumero(brest));
    ASSERT_NE(brestRelu, 0u);
    EXPECT_EQ(r->XiVille()->CodeDepartementDeVille(brestRelu), u"029");
    EXPECT_EQ(r->XiVille()->GetArticleExistant(brestRelu)->Contenu().CodeCommuneInsee, u"29019");
    EXPECT_EQ(
        r->XiVille()->CodeDepartementDeVille(r->XiVille()->NumeroDeIdent(b->XiVille()->IdentDeNumero(lyon))),
        u"069");
}

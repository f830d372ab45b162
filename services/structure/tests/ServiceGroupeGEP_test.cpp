// The imported groups behind the data server: a deletion unlinks the timetable's groups in one
// commit the other logged-in client receives and the journal replays; refusals change nothing;
// in process the relations that name the group go to their owners.

#include "services/structure/tests/GroupesEssai.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/mirrors/TableBrv_RelationGroupeEleveGEP.h"

#include <gtest/gtest.h>

namespace {

using namespace essai_groupes;

class ServiceGroupeGEPServeur : public GroupesServeur {};

} // namespace

TEST_F(ServiceGroupeGEPServeur, DeletingAnImportedGroupUnlinksTheGroupsInOneCommit) {
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceGroupeGEP> service = Distant<IServiceGroupeGEP>(auteur);
    ComPtr<IServiceGroupeGEP> brut = Distant<IServiceGroupeGEP>(auteur, true);
    const uint32_t etablissement = B.Base()->XiEtablissementBase()->NumeroEtablissementPrincipal();
    uint32_t gep = 0;
    B.Service<IServiceGroupeGEP>()->Creer(etablissement, u"4A ANG", gep);
    const uint32_t groupe = B.NouveauGroupe(u"4A Anglais");
    B.Service<IServiceGroupe>()->ModifierGroupeGEP(groupe, gep);
    ASSERT_EQ(B.Groupe(groupe).NumeroGroupeGEP, gep);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);

    // Setters of a mirror: one commit each.
    service->ModifierEffectif(gep, 24);
    EXPECT_EQ(B.Base()->XiGroupeGEP()->GetArticleExistant(gep)->Contenu().Effectif, 24u);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; }));

    // Refusals change nothing.
    const uintmax_t taille = TailleBase();
    const std::function<void()> refus[] = {
        [&] { brut->Supprimer(999999); },
        [&] { brut->ModifierEtablissementBase(B.Base()->XiGroupeGEP()->IdentDeNumero(gep), 0); },
        [&] { brut->ModifierContrat(B.Base()->XiGroupeGEP()->IdentDeNumero(gep), 999999); },
        [&] { Distant<IServiceGroupeGEP>(lecteur)->Supprimer(gep); },
    };
    for (size_t k = 0; k < std::size(refus); ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(MessageDuRefus(refus[k]).empty());
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues + 1);
    EXPECT_EQ(TailleBase(), taille);

    // The deletion: the linked group keeps no link; one commit.
    service->Supprimer(gep);
    EXPECT_FALSE(B.Base()->XiGroupeGEP()->Existe(gep));
    EXPECT_EQ(B.Groupe(groupe).NumeroGroupeGEP, 0u);
    EXPECT_EQ(B.Groupe(groupe).NomGroupeGEP, u"");
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 2; })) << "one commit";

    auto relue = Relue("copie.tlx");
    const uint32_t g = relue->BaseXi->XiGroupe()->NumeroDeIdent(B.Base()->XiGroupe()->IdentDeNumero(groupe));
    ASSERT_NE(g, 0u);
    EXPECT_EQ(relue->BaseXi->XiGroupe()->GetArticleExistant(g)->Contenu().NumeroGroupeGEP, 0u);
    EXPECT_EQ(relue->BaseXi->XiGroupeGEP()->NombreArticles(), B.Base()->XiGroupeGEP()->NombreArticles());
}

// The imported pupils' relations of the group go through their owner's service; without it the
// deletion refuses whole.
TEST(ServiceGroupeGEP, TheRelationsOfTheGroupGoToTheirOwner) {
    for (const bool proprietaire : {true, false}) {
        SCOPED_TRACE(proprietaire ? "with the owner" : "without the owner");
        TBaseGroupesEssai b;
        const uint32_t etablissement = b.Base()->XiEtablissementBase()->NumeroEtablissementPrincipal();
        uint32_t gep = 0;
        ComPtr<IServiceGroupeGEP> s = b.Service<IServiceGroupeGEP>();
        s->Creer(etablissement, u"3B LAT", gep);
        TXiRelationGroupeEleveGEP* t = b.Base()->XiRelationGroupeEleveGEP();
        TypeRelationGroupeEleveGEP r{};
        t->RemplirArticleDefaut(r);
        r.Ident = t->ProchainIdent();
        r.NumeroEleveGEP = 1;
        r.NumeroGroupeGEP = gep;
        const uint32_t relation = t->CreerArticleSansControle(r);
        std::vector<uint32_t> supprimees;
        if (proprietaire) {
            TRemplacantEssai& eleves = b.Remplacer<IServiceRelationGroupeEleveGEP>();
            eleves.Actions[IServiceRelationGroupeEleveGEP::kNumero_SupprimerTableau] = [&](TCadreAppel a) {
                const auto& tableau = *static_cast<std::span<const uint32_t>*>(a[1]);
                supprimees.assign(tableau.begin(), tableau.end());
                for (uint32_t n : tableau) t->Supprimer(n);
            };
        }
        const String message = MessageDuRefus([&] { s->Supprimer(gep); });
        EXPECT_EQ(message.empty(), proprietaire) << ToUtf8(message);
        EXPECT_EQ(b.Base()->XiGroupeGEP()->Existe(gep), !proprietaire);
        EXPECT_EQ(supprimees, proprietaire ? std::vector<uint32_t>{relation} : std::vector<uint32_t>{});
        EXPECT_FALSE(b.Base()->EnTransaction());
    }
}

// The imported divisions: through the data server a deletion is one commit the other logged-in
// client receives and the journal replays, refusals change nothing; in process a class division
// takes its part divisions along, one failing part not keeping the others.

#include "services/structure/tests/GroupesEssai.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/teaching/ServicesRelationsGEP.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_RelationGroupeDivisionGEP.h"

#include <gtest/gtest.h>

namespace {

using namespace essai_groupes;

uint32_t NouvelleDivisionGEP(TBaseGroupesEssai& AB, const String& ANom, bool APartie) {
    TXiDivisionGEP* t = AB.Base()->XiDivisionGEP();
    TypeDivisionGEP d;
    t->RemplirArticleDefaut(d);
    d.Nom = ANom;
    d.Partie = APartie;
    d.NumeroEtablissementBase = AB.Base()->XiEtablissementBase()->NumeroEtablissementPrincipal();
    uint32_t n = 0;
    AB.Service<IServiceDivisionGEP>()->CreerSurModele(d, n);
    return n;
}

uint32_t PartieDeDivisionGEP(TBaseGroupesEssai& AB, uint32_t AClasse, uint32_t APartie) {
    TXiRelationGroupeDivisionGEP* t = AB.Base()->XiRelationGroupeDivisionGEP();
    TypeRelationGroupeDivisionGEP r{};
    t->RemplirArticleDefaut(r);
    r.GenreRelationRessourceGEP = tgr_ClassePartie;
    r.NumeroGroupe = AClasse;
    r.NumeroDivision = APartie;
    return t->CreerArticle(r);
}

class ServiceDivisionGEPServeur : public GroupesServeur {};

} // namespace

TEST_F(ServiceDivisionGEPServeur, ADivisionIsChangedAndDeletedInOneCommitEach) {
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceDivisionGEP> service = Distant<IServiceDivisionGEP>(auteur);
    ComPtr<IServiceDivisionGEP> brut = Distant<IServiceDivisionGEP>(auteur, true);
    const uint32_t division = NouvelleDivisionGEP(B, u"4A", false);
    const uint32_t ident = B.Base()->XiDivisionGEP()->IdentDeNumero(division);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);

    const uint32_t deux[] = {division};
    EXPECT_EQ(service->ModifierTraiteTableau(deux, true, OOT_AnnulerSiErreur), nullptr);
    EXPECT_TRUE(B.Base()->XiDivisionGEP()->GetArticleExistant(division)->Contenu().Traite);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; }));

    const uintmax_t taille = TailleBase();
    const std::function<void()> refus[] = {
        [&] { brut->Supprimer(999999, true); },
        [&] { brut->ModifierProfesseurGEP(ident, 999999); },
        [&] { Distant<IServiceDivisionGEP>(lecteur)->Supprimer(division, true); },
    };
    for (size_t k = 0; k < std::size(refus); ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(MessageDuRefus(refus[k]).empty());
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues + 1);
    EXPECT_EQ(TailleBase(), taille);

    service->Supprimer(division, true);
    EXPECT_FALSE(B.Base()->XiDivisionGEP()->Existe(division));
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 2; })) << "one commit";
    auto relue = Relue("copie.tlx");
    EXPECT_EQ(relue->BaseXi->XiDivisionGEP()->NumeroDeIdent(ident), 0u);
}

TEST(ServiceDivisionGEP, AClassDivisionTakesItsPartsAlongOneFailingPartKeepingNoOther) {
    TBaseGroupesEssai b;
    TServiceInvocable::Creer<TServiceRelationGroupeDivisionGEP>(b.Liste.get(), b.Base());
    const uint32_t classe = NouvelleDivisionGEP(b, u"4A", false);
    const uint32_t groupe1 = NouvelleDivisionGEP(b, u"4A G1", true);
    const uint32_t groupe2 = NouvelleDivisionGEP(b, u"4A G2", true);
    PartieDeDivisionGEP(b, classe, groupe1);
    PartieDeDivisionGEP(b, classe, groupe2);
    // A class part points to the first part division: the part service this base lacks refuses it.
    const uint32_t partie = b.NouvellePartie(b.NouvellePartition(b.NouvelleClasse(u"4A"), u"Groupes"), u"G1");
    TypePartieDeClasse q;
    b.Base()->XiPartieDeClasse()->LireArticle(partie, q);
    q.NumeroDivisionGEP = groupe1;
    b.Base()->XiPartieDeClasse()->ModifierArticle(partie, q);

    b.Service<IServiceDivisionGEP>()->Supprimer(classe, true);
    EXPECT_FALSE(b.Base()->XiDivisionGEP()->Existe(classe));
    EXPECT_TRUE(b.Base()->XiDivisionGEP()->Existe(groupe1)) << "its failure undid its own deletion only";
    EXPECT_FALSE(b.Base()->XiDivisionGEP()->Existe(groupe2));
    EXPECT_FALSE(b.Base()->EnTransaction());
}

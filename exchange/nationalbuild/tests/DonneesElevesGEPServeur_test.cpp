// The pupil run on a base in service: its pupils, guardians and links are commits a logged-in client
// receives, a copy of the base file replays them, and the base verifier finds nothing.

#include "exchange/nationalbuild/tests/ElevesGEPEssai.h"
#include "server/core/tests/ServeurEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "users/tests/BaseUtilisateursEssai.h"
#include "verification/VerificateurBaseBrv.h"

#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

class DonneesElevesGEPServeur : public essai_services::TServeurBaseEssai<TBaseElevesGEPEssai> {
protected:
    std::string Verification() {
        auto verificateur =
            TVerificateurBase::Creer<TVerificateurBaseBrv>(B.Base(), false, TypeOptionsVerification{OV_AvecMessage});
        ComPtr<IErreur> resultat;
        verificateur->Verifier(CreerOptionsVerification({OV_AvecMessage, OV_InvocationManuelle}).get(), resultat);
        return ToUtf8(TexteResultats(resultat.get(), true, u"\n"));
    }
    void Executer(TypeModesRecuperationGEP AMode) {
        TRecuperationGEP& r = RecuperationGEP();
        const TRecuperationGEP avant = r;
        r.Mode = AMode;
        EXPECT_FALSE(RecupererElevesSIECLE(B.Base(), {B.Principal}, {}, -1, {}));
        r = avant;
        EXPECT_FALSE(B.Base()->EnTransaction());
    }
};

} // namespace

TEST_F(DonneesElevesGEPServeur, TheRunsChangesReachTheClientReplayAndPassTheVerifier) {
    TBaseXiBrv* b = B.Base();
    const uint32_t lea = B.EleveGEP(u"DURAND", u"Léa", 40000);
    B.MatiereDeEleveGEP(lea, 1);
    const uint32_t tom = B.EleveGEP(u"MARTIN", u"Tom", 40100);
    const uint32_t paul = B.ResponsableGEP(u"DURAND", u"Paul", u"1 rue A");
    const uint32_t anne = B.ResponsableGEP(u"DURAND", u"Anne", u"1 rue A");
    const uint32_t lien1 = B.Lien(lea, paul, 1), lien2 = B.Lien(lea, anne, 2);
    B.Lien(tom, paul, 1);

    TClientServeurEssai& temoin = NouveauClient();
    ASSERT_EQ(temoin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(temoin);
    const uintmax_t taille = TailleBase();

    Executer({MRG_ImporterEleves, MRG_MettreAJourEleves});
    // New files swap Léa's legal guardians.
    TBaseElevesGEPEssai::Changer<TypeRelationEleveGEPResponsableGEP>(b->XiRelationEleveGEPResponsableGEP(), lien1,
                                                                     [](auto& l) { l.ResponsableLegal = 2; });
    TBaseElevesGEPEssai::Changer<TypeRelationEleveGEPResponsableGEP>(b->XiRelationEleveGEPResponsableGEP(), lien2,
                                                                     [](auto& l) { l.ResponsableLegal = 1; });
    Executer({MRG_MettreAJourEleves});

    const uint32_t eleve = B.EleveDe(lea);
    ASSERT_NE(eleve, 0u);
    ASSERT_NE(B.EleveDe(tom), 0u);
    const uint32_t mere = B.Legal(eleve, 1), pere = B.Legal(eleve, 2);
    ASSERT_NE(mere, 0u);
    ASSERT_NE(pere, 0u);
    EXPECT_EQ(B.Responsable(mere).Prenoms, u"Anne");
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) > vues; }));
    essaitcp::Traiter(50);
    EXPECT_GT(TailleBase(), taille) << "journaled";
    EXPECT_EQ(Verification(), "");

    const auto relue = Relue("copie.tlx");
    TBaseXiBrv* x = relue->BaseXi.get();
    const auto meme = [](auto* ACopie, auto* AOrigine, uint32_t ANumero) {
        return ACopie->NumeroDeIdent(AOrigine->IdentDeNumero(ANumero));
    };
    const uint32_t eleveRelu = meme(x->XiEleve(), b->XiEleve(), eleve);
    ASSERT_NE(eleveRelu, 0u);
    EXPECT_EQ(x->XiEleve()->NombreArticles(), 2u);
    EXPECT_EQ(x->XiResponsable()->NombreArticles(), 2u);
    EXPECT_EQ(x->XiRelationEleveResponsable()->NombreArticles(), b->XiRelationEleveResponsable()->NombreArticles());
    const uint32_t r1 = x->XiRelationEleveResponsable()->ChercherRelationDeRangLegal(eleveRelu, 1);
    ASSERT_NE(r1, 0u);
    EXPECT_EQ(x->XiRelationEleveResponsable()->GetArticleExistant(r1)->Contenu().NumeroResponsable,
              meme(x->XiResponsable(), b->XiResponsable(), mere));
    EXPECT_EQ(x->XiRelationMatiereEleve()->NumerosMatieresDeLEleve(eleveRelu, IA_EnCours, 0).size(), 1u);
}

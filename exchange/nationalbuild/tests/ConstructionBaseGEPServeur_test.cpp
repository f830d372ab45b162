// The build of a base's structure on a base in service: every change is a commit a logged-in
// client receives, and a copy of the base file replays the built base.

#include "exchange/nationalbuild/ConstructionBaseGEP.h"
#include "exchange/nationalbuild/RecuperationGEP.h"
#include "exchange/nationalbuild/tests/MiroirsGEPEssai.h"
#include "server/core/tests/ServeurEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationProfesseurProfesseurGEP.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "users/tests/BaseUtilisateursEssai.h"

#include <gtest/gtest.h>


namespace {

using namespace essai_serveur;

class ConstructionBaseGEPServeur : public essai_services::TServeurBaseEssai<TBaseMiroirsEssai> {};

} // namespace

TEST_F(ConstructionBaseGEPServeur, TheBuildsChangesReachTheClientAndReplay) {
    TBaseXiBrv* b = B.Base();
    const uint32_t maths = B.Discipline(u"L1300", u"MATHEMATIQUES");
    const uint32_t profGEP = B.Professeur(u"100", B.Principal, maths);
    const uint32_t division = B.Division(u"3A", B.Principal);
    const uint32_t mefGEP = B.MEF(u"10310019110", 0);
    TBaseMiroirsEssai::Ligne<TypeRelationDivisionMEFGEP>(b->XiRelationDivisionMEFGEP(), [&](auto& l) {
        l.NumeroDivision = division;
        l.NumeroMEF = mefGEP;
    });

    TClientServeurEssai& temoin = NouveauClient();
    ASSERT_EQ(temoin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(temoin);
    const uintmax_t taille = TailleBase();

    TRecuperationGEP& r = RecuperationGEP();
    const TRecuperationGEP avant = r;
    r.Mode = {MRG_ConstruireBase};
    r.EtablissementsATraiter = std::vector<uint32_t>{B.Principal};
    ConstruireBaseDepuisGEP(b);
    EXPECT_FALSE(b->EnTransaction());
    const uint32_t classe = r.CorrespondanceDivisionClasse[division];
    r = avant;

    const uint32_t professeur = b->XiRelationProfesseurProfesseurGEP()->ProfesseurDeProfesseurGEP(profGEP);
    ASSERT_NE(professeur, 0u);
    ASSERT_NE(classe, 0u);
    // The extraction marks belong to the session: set in the tables, not stored.
    EXPECT_TRUE(b->XiProfesseur()->GetArticleExistant(professeur)->Contenu().EstExtrait);
    EXPECT_TRUE(b->XiClasse()->GetArticleExistant(classe)->Contenu().EstExtrait);
    const uint32_t mef = b->XiMEF()->ChercherParMEFGEP(mefGEP);
    ASSERT_NE(mef, 0u);
    EXPECT_NE(b->XiDiscipline()->ChercherParDisciplineGEP(maths), 0u);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) > vues; }));
    essaitcp::Traiter(50);
    EXPECT_GT(TailleBase(), taille) << "journaled";

    const auto relue = Relue("copie.tlx");
    TBaseXiBrv* x = relue->BaseXi.get();
    const auto meme = [](auto* ACopie, auto* AOrigine, uint32_t ANumero) {
        return ACopie->NumeroDeIdent(AOrigine->IdentDeNumero(ANumero));
    };
    EXPECT_NE(meme(x->XiProfesseur(), b->XiProfesseur(), professeur), 0u);
    EXPECT_NE(meme(x->XiClasse(), b->XiClasse(), classe), 0u);
    EXPECT_NE(meme(x->XiMEF(), b->XiMEF(), mef), 0u);
    EXPECT_EQ(x->XiClasse()->NombreArticles(), b->XiClasse()->NombreArticles());
    EXPECT_EQ(x->XiProfesseur()->NombreArticles(), b->XiProfesseur()->NombreArticles());
}

// The build of a base's structure on a base in service: every change is a commit a logged-in
// client receives, and a copy of the base file replays the built base.

#include "data/verification/OptionsVerification.h"
#include "declarations/classes/ServicesClasses.h"
#include "declarations/classes/ServicesGroupes.h"
#include "exchange/nationalbuild/ConstructionBaseGEP.h"
#include "exchange/nationalbuild/CorrespondancesGEP.h"
#include "exchange/nationalbuild/GroupesGEP.h"
#include "exchange/nationalbuild/RecuperationGEP.h"
#include "exchange/nationalbuild/tests/MiroirsGEPEssai.h"
#include "server/core/tests/ServeurEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/common/ServicesBase.h"
#include "tables/common/tests/BaseEnServiceEssai.h"
#include "tables/mirrors/TableBrv_RelationGroupeDivisionGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereMEFGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereMatiereGEP.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationProfesseurProfesseurGEP.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"
#include "users/tests/BaseUtilisateursEssai.h"
#include "verification/VerificateurBaseBrv.h"

#include <gtest/gtest.h>


namespace {

using namespace essai_serveur;

class ConstructionBaseGEPServeur : public essai_services::TServeurBaseEssai<TBaseMiroirsEssai> {
protected:
    // The establishment the steps process: chosen while the base is the one in service.
    void ChoisirEtablissement() {
        TBaseEnServiceEssai enService(B.Base(), 7);
        ASSERT_TRUE(SetEtablissementATraiter(B.Principal));
    }
    // What the base verifier reports, checking only; empty when it finds nothing.
    std::string Verification() {
        auto verificateur =
            TVerificateurBase::Creer<TVerificateurBaseBrv>(B.Base(), false, TypeOptionsVerification{OV_AvecMessage});
        ComPtr<IErreur> resultat;
        verificateur->Verifier(CreerOptionsVerification({OV_AvecMessage, OV_InvocationManuelle}).get(), resultat);
        return ToUtf8(TexteResultats(resultat.get(), true, u"\n"));
    }
};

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
    ChoisirEtablissement();
    const uint32_t matiereGEP = TBaseMiroirsEssai::Ligne<TypeMatiereGEP>(b->XiMatiereGEP(), [&](auto& m) {
        m.Code = m.Matricule = m.Libelle = u"0613";
        m.NumeroEtablissementBase = B.Principal;
    });
    TBaseMiroirsEssai::Ligne<TypeRelationMatiereMEFGEP>(b->XiRelationMatiereMEFGEP(), [&](auto& r) {
        r.NumeroMatiereGEP = matiereGEP;
        r.NumeroMEFGEP = mefGEP;
        r.DureeService = 8;
        r.ModaliteDElection = Obligatoire;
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
    const uint32_t matiere = b->XiRelationMatiereMatiereGEP()->MatiereDeMatiereGEP(matiereGEP);
    ASSERT_NE(matiere, 0u);
    const std::vector<uint32_t> relations = b->XiRelationMatiereMEF()->NumerosRelationsMatiereDuMEF(mef);
    ASSERT_EQ(relations.size(), 1u) << "the subject-MEF relation of the national data";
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
    EXPECT_NE(meme(x->XiRelationMatiereMEF(), b->XiRelationMatiereMEF(), relations[0]), 0u);
    EXPECT_EQ(x->XiClasse()->NombreArticles(), b->XiClasse()->NombreArticles());
    EXPECT_EQ(x->XiProfesseur()->NombreArticles(), b->XiProfesseur()->NombreArticles());
    EXPECT_EQ(Verification(), "");
}

// The correspondences and the groups on a base in service: each change reaches a logged-in client
// and replays from the base file; the verifier finds nothing.
TEST_F(ConstructionBaseGEPServeur, CorrespondencesAndGroupsReachTheClientAndReplay) {
    TBaseXiBrv* b = B.Base();
    ChoisirEtablissement();
    const uint32_t division = B.Division(u"3A", B.Principal);
    uint32_t classe = 0, groupe = 0;
    B.Service<IServiceClasse>()->Creer(u"3A", false, classe);
    B.Service<IServiceGroupe>()->Creer(u"LATIN", true, false, groupe);
    B.Service<IServiceGestionGroupe>()->AjouterUneComposanteAuGroupe(groupe, classe, Classe, false, true);
    const uint32_t groupeGEP = TBaseMiroirsEssai::Ligne<TypeGroupeGEP>(b->XiGroupeGEP(), [&](auto& g) {
        g.Nom = u"LATIN";
        g.NumeroEtablissementBase = B.Principal;
    });
    TBaseMiroirsEssai::Ligne<TypeRelationGroupeDivisionGEP>(b->XiRelationGroupeDivisionGEP(), [&](auto& l) {
        l.GenreRelationRessourceGEP = tgr_GroupeComposante;
        l.NumeroGroupe = groupeGEP;
        l.NumeroDivision = division;
    });
    const uint32_t matiereGEP = TBaseMiroirsEssai::Ligne<TypeMatiereGEP>(b->XiMatiereGEP(), [&](auto& m) {
        m.Code = m.Matricule = m.Libelle = u"0613";
        m.NumeroEtablissementBase = B.Principal;
    });

    TClientServeurEssai& temoin = NouveauClient();
    ASSERT_EQ(temoin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(temoin);
    const uintmax_t taille = TailleBase();

    TRecuperationGEP& r = RecuperationGEP();
    const TRecuperationGEP avant = r;
    r.Mode = {MRG_EtablirCorrespondances};
    r.EtablissementsATraiter.reset();
    EtablirCorrespondances(b, false);
    MettreEnCorrespondanceGroupes(b, B.Principal, false);
    r = avant;
    EXPECT_FALSE(b->EnTransaction());
    EXPECT_EQ(b->XiClasse()->GetArticleExistant(classe)->Contenu().NumeroDivisionGEP, division);
    EXPECT_EQ(b->XiGroupe()->GetArticleExistant(groupe)->Contenu().NumeroGroupeGEP, groupeGEP);
    const uint32_t matiere = b->XiRelationMatiereMatiereGEP()->MatiereDeMatiereGEP(matiereGEP);
    ASSERT_NE(matiere, 0u) << "a base subject for the mirror subject";
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) > vues; }));
    essaitcp::Traiter(50);
    EXPECT_GT(TailleBase(), taille) << "journaled";

    const auto relue = Relue("copie.tlx");
    TBaseXiBrv* x = relue->BaseXi.get();
    const uint32_t classeRelue = x->XiClasse()->NumeroDeIdent(b->XiClasse()->IdentDeNumero(classe));
    const uint32_t groupeRelu = x->XiGroupe()->NumeroDeIdent(b->XiGroupe()->IdentDeNumero(groupe));
    ASSERT_NE(classeRelue, 0u);
    ASSERT_NE(groupeRelu, 0u);
    EXPECT_EQ(x->XiDivisionGEP()->IdentDeNumero(x->XiClasse()->GetArticleExistant(classeRelue)->Contenu().NumeroDivisionGEP),
              b->XiDivisionGEP()->IdentDeNumero(division));
    EXPECT_EQ(x->XiGroupeGEP()->IdentDeNumero(x->XiGroupe()->GetArticleExistant(groupeRelu)->Contenu().NumeroGroupeGEP),
              b->XiGroupeGEP()->IdentDeNumero(groupeGEP));
    EXPECT_NE(x->XiMatiere()->NumeroDeIdent(b->XiMatiere()->IdentDeNumero(matiere)), 0u);
    EXPECT_EQ(Verification(), "");
}

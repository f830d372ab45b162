// The imported-subject link services behind the data server, called by logged-in clients over
// real loopback connections: each modifying call is one commit the other client receives and the
// base file's journal replays; refusals come back with the base unchanged.

#include "services/teaching/tests/LiensEnseignementEssai.h"
#include "services/tests/ServeurServicesEssai.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace essai_serveur;

class ServicesRelationsMatieresGEPServeur
    : public essai_services::TServeurBaseEssai<TBaseLiensEnseignementEssai> {};

uint32_t NombreReussitesLiensGEP(const ComPtr<IResultat>& AResultat) {
    ComPtr<IResultatOperationTableau> resume = Supports<IResultatOperationTableau>(AResultat);
    return resume ? uint32_t(resume->NombreReussites()) : 999u;
}

} // namespace

TEST_F(ServicesRelationsMatieresGEPServeur, LinksAreMadeInOneCommitEachAndReplayed) {
    const uint32_t importee = B.NouvelleMatiereGEP(u"0101"), autreImportee = B.NouvelleMatiereGEP(u"0202");
    const uint32_t mef = B.NouveauMEFGEP(u"1001");
    const uint32_t eleve = B.NouvelEleveGEP(u"LEROY");
    const uint32_t maths = B.NouvelleMatiere(u"MATHS");
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceRelationMatiereMEFGEP> mefs = Distant<IServiceRelationMatiereMEFGEP>(auteur);
    ComPtr<IServiceRelationMatiereEleveGEP> eleves = Distant<IServiceRelationMatiereEleveGEP>(auteur);
    ComPtr<IServiceRelationMatiereMatiereGEP> correspondances = Distant<IServiceRelationMatiereMatiereGEP>(auteur);
    essaitcp::Traiter(50);
    size_t attendues = Notifications(autre);
    auto unCommit = [&] {
        ++attendues;
        return essaitcp::Attendre([&] { return Notifications(autre) == attendues; });
    };
    TBaseXiBrv* b = B.Base();

    uint32_t lienMEF = 0, lienEleve = 0, lienMatiere = 0;
    mefs->Creer(importee, mef, Obligatoire, lienMEF);
    ASSERT_TRUE(unCommit());
    // The four durations take any value, each apart from the others.
    mefs->ModifierDureeService(lienMEF, 4000000000u);
    ASSERT_TRUE(unCommit());
    mefs->ModifierDureeMinimum(lienMEF, 1);
    ASSERT_TRUE(unCommit());
    mefs->ModifierDureeMaximum(lienMEF, 0);
    ASSERT_TRUE(unCommit());
    mefs->ModifierDureeDedoublee(lienMEF, 7);
    ASSERT_TRUE(unCommit());
    mefs->ModifierModaliteDElection(lienMEF, Facultative);
    ASSERT_TRUE(unCommit());
    const std::vector<uint32_t> unMEF{lienMEF};
    EXPECT_EQ(NombreReussitesLiensGEP(mefs->ModifierMatiereTableau(unMEF, autreImportee, OOT_ContinuerSiErreurRetourSucces)),
              0u);
    ASSERT_TRUE(unCommit());

    eleves->Creer(1, eleve, importee, Normale, lienEleve);
    ASSERT_TRUE(unCommit());
    eleves->ModifierMatiereGEP(lienEleve, autreImportee);
    ASSERT_TRUE(unCommit());

    correspondances->Creer(maths, importee, u"MATH", u"061300", lienMatiere);
    ASSERT_TRUE(unCommit());
    correspondances->DeferencerGEP(lienMatiere);
    ASSERT_TRUE(unCommit());
    EXPECT_FALSE(b->EnTransaction());

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    ASSERT_EQ(r->XiRelationMatiereMEFGEP()->NombreArticles(), 1u);
    const TypeRelationMatiereMEFGEP m =
        r->XiRelationMatiereMEFGEP()->GetArticleExistant(r->XiRelationMatiereMEFGEP()->TousLesNumeros().front())->Contenu();
    EXPECT_EQ(m.DureeService, 4000000000u);
    EXPECT_EQ(m.DureeMinimum, 1u);
    EXPECT_EQ(m.DureeMaximum, 0u);
    EXPECT_EQ(m.DureeDedoublee, 7u);
    EXPECT_EQ(m.ModaliteDElection, Facultative);
    EXPECT_EQ(r->XiMatiereGEP()->IdentDeNumero(m.NumeroMatiereGEP), b->XiMatiereGEP()->IdentDeNumero(autreImportee));
    ASSERT_EQ(r->XiRelationMatiereEleveGEP()->NombreArticles(), 1u);
    const TypeRelationMatiereEleveGEP e =
        r->XiRelationMatiereEleveGEP()->GetArticleExistant(r->XiRelationMatiereEleveGEP()->TousLesNumeros().front())->Contenu();
    EXPECT_EQ(e.Rang, 1u);
    EXPECT_EQ(e.ModaliteDElection, Normale);
    EXPECT_EQ(r->XiMatiereGEP()->IdentDeNumero(e.NumeroMatiereGEP), b->XiMatiereGEP()->IdentDeNumero(autreImportee));
    // Let go of its imported subject, the link keeps its code and registration number.
    ASSERT_EQ(r->XiRelationMatiereMatiereGEP()->NombreArticles(), 1u);
    const TypeRelationMatiereMatiereGEP c =
        r->XiRelationMatiereMatiereGEP()->GetArticleExistant(r->XiRelationMatiereMatiereGEP()->TousLesNumeros().front())
            ->Contenu();
    EXPECT_EQ(c.NumeroMatiereGEP, 0u);
    EXPECT_EQ(c.CodeMatiereGEP, u"MATH");
    EXPECT_EQ(c.MatriculeMatiereGEP, u"061300");

    // The correspondences' array deletion counts what it deletes; the two others' do not.
    const std::vector<uint32_t> unEleve{lienEleve}, uneCorrespondance{lienMatiere};
    EXPECT_EQ(NombreReussitesLiensGEP(mefs->SupprimerTableau(unMEF, OOT_ContinuerSiErreurRetourSucces)), 0u);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(NombreReussitesLiensGEP(eleves->SupprimerTableau(unEleve, OOT_ContinuerSiErreurRetourSucces)), 0u);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(NombreReussitesLiensGEP(
                  correspondances->SupprimerTableau(uneCorrespondance, OOT_ContinuerSiErreurRetourSucces)),
              1u);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(b->XiRelationMatiereMEFGEP()->NombreArticles() + b->XiRelationMatiereEleveGEP()->NombreArticles() +
                  b->XiRelationMatiereMatiereGEP()->NombreArticles(),
              0u);
}

TEST_F(ServicesRelationsMatieresGEPServeur, RefusalsComeBackAndChangeNothing) {
    TBaseXiBrv* b = B.Base();
    const uint32_t importee = B.NouvelleMatiereGEP(u"0101");
    const uint32_t supprimee = B.NouvelleMatiereGEP(u"0909");
    const uint32_t identSupprimee = b->XiMatiereGEP()->IdentDeNumero(supprimee);
    b->XiMatiereGEP()->Supprimer(supprimee);
    const uint32_t mef = B.NouveauMEFGEP(u"1001");
    const uint32_t eleve = B.NouvelEleveGEP(u"LEROY");
    const uint32_t maths = B.NouvelleMatiere(u"MATHS");
    uint32_t lienMEF = 0, lienEleve = 0, lienMatiere = 0;
    B.Service<IServiceRelationMatiereMEFGEP>()->Creer(importee, mef, Obligatoire, lienMEF);
    B.Service<IServiceRelationMatiereEleveGEP>()->Creer(1, eleve, importee, Normale, lienEleve);
    B.Service<IServiceRelationMatiereMatiereGEP>()->Creer(maths, importee, u"MATH", u"061300", lienMatiere);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceRelationMatiereMEFGEP> mefs = Distant<IServiceRelationMatiereMEFGEP>(auteur);
    ComPtr<IServiceRelationMatiereMEFGEP> brut = Distant<IServiceRelationMatiereMEFGEP>(auteur, true);
    ComPtr<IServiceRelationMatiereEleveGEP> eleves = Distant<IServiceRelationMatiereEleveGEP>(auteur);
    ComPtr<IServiceRelationMatiereMatiereGEP> correspondances = Distant<IServiceRelationMatiereMatiereGEP>(auteur);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const uint32_t identLien = b->XiRelationMatiereMEFGEP()->IdentDeNumero(lienMEF);
    const uint32_t identMEF = b->XiMEFGEP()->IdentDeNumero(mef);

    const struct {
        const char* Libelle;
        std::function<void()> Appel;
    } cas[] = {
        {"a second link of the key", [&] { uint32_t n; mefs->Creer(importee, mef, Obligatoire, n); }},
        {"a second option of the rank", [&] { uint32_t n; eleves->Creer(1, eleve, importee, Sans, n); }},
        {"a second correspondence", [&] { uint32_t n; correspondances->Creer(maths, importee, u"X", u"Y", n); }},
        {"a modality beyond its enumeration",
         [&] { uint32_t n; mefs->Creer(importee, mef, TypeModaliteDElection(6), n); }},
        {"a pupil's modality beyond its enumeration",
         [&] { uint32_t n; eleves->Creer(2, eleve, importee, TypeModaliteDElection(6), n); }},
        {"a modality set beyond its enumeration", [&] { mefs->ModifierModaliteDElection(lienMEF, TypeModaliteDElection(6)); }},
        {"no imported subject for a link", [&] { mefs->ModifierMatiere(lienMEF, 0); }},
        {"no imported subject for an option", [&] { eleves->ModifierMatiereGEP(lienEleve, 0); }},
        {"an unknown imported subject", [&] { brut->ModifierMatiere(identLien, 999999); }},
        {"a deleted imported subject", [&] { brut->ModifierMatiere(identLien, identSupprimee); }},
        {"a study code's ident as an imported subject",
         [&] { uint32_t n; brut->Creer(identMEF + 100000, identMEF, Sans, n); }},
        {"letting go of no link", [&] { correspondances->DeferencerGEP(0); }},
        {"an all-or-nothing deletion with a missing link",
         [&] {
             const std::vector<uint32_t> deux{lienMatiere, 0};
             correspondances->SupprimerTableau(deux, OOT_AnnulerSiErreur);
         }},
        {"a consulting user's duration", [&] { Distant<IServiceRelationMatiereMEFGEP>(lecteur)->ModifierDureeService(lienMEF, 5); }},
        {"a consulting user's option", [&] { Distant<IServiceRelationMatiereEleveGEP>(lecteur)->Supprimer(lienEleve); }},
        {"a consulting user's correspondence",
         [&] { Distant<IServiceRelationMatiereMatiereGEP>(lecteur)->DeferencerGEP(lienMatiere); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_FALSE(MessageDuRefus(c.Appel).empty());
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    const TypeRelationMatiereMEFGEP m = b->XiRelationMatiereMEFGEP()->GetArticleExistant(lienMEF)->Contenu();
    EXPECT_EQ(m.ModaliteDElection, Obligatoire);
    EXPECT_EQ(m.NumeroMatiereGEP, importee);
    EXPECT_EQ(b->XiRelationMatiereEleveGEP()->NombreArticles(), 1u);
    EXPECT_EQ(b->XiRelationMatiereMatiereGEP()->GetArticleExistant(lienMatiere)->Contenu().NumeroMatiereGEP, importee);
    EXPECT_FALSE(b->EnTransaction());
}

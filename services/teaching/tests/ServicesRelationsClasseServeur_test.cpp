// The class-subject and class-MEF link services behind the data server, called by logged-in
// clients over real loopback connections: each modifying call is one commit the other client
// receives and the base file's journal replays; refusals come back with the base unchanged.

#include "services/teaching/tests/EnseignementEssai.h"
#include "services/tests/ServeurServicesEssai.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace essai_serveur;

class ServicesRelationsClasseServeur : public essai_services::TServeurBaseEssai<TBaseEnseignementEssai> {};

} // namespace

TEST_F(ServicesRelationsClasseServeur, LinksAreMadeAndBuiltInOneCommitEachAndReplay) {
    const uint32_t classe = B.NouvelleClasse(u"4A");
    const uint32_t maths = B.NouvelleMatiere(u"MATHS"), svt = B.NouvelleMatiere(u"SVT");
    const uint32_t vide = B.Base()->XiMatiere()->NumeroMatiereVide();
    const uint32_t mef = B.NouveauMEF(u"10210001110");
    ASSERT_NE(vide, 0u);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceRelationClasseMatiere> matieres = Distant<IServiceRelationClasseMatiere>(auteur);
    ComPtr<IServiceRelationClasseMEF> mefs = Distant<IServiceRelationClasseMEF>(auteur);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();

    uint32_t lien = 0, lienMEF = 0;
    matieres->Creer(classe, maths, 3, lien);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    matieres->ModifierPoids(lien, 5);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 2; })) << "one commit";
    // The linked subject keeps its weight, the new one gets 1, the reserved subject none.
    const std::vector<uint32_t> demandees{maths, vide, svt};
    matieres->Construire(classe, demandees);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 3; })) << "one commit";
    EXPECT_EQ(B.LienMatiere(classe, maths), lien);
    EXPECT_EQ(B.Poids(lien), 5u);
    ASSERT_NE(B.LienMatiere(classe, svt), 0u);
    EXPECT_EQ(B.Poids(B.LienMatiere(classe, svt)), 1u);
    EXPECT_EQ(B.LienMatiere(classe, vide), 0u);
    EXPECT_EQ(B.Base()->XiRelationClasseMatiere()->NombreArticles(), 2u);
    mefs->Creer(classe, mef, lienMEF);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 4; })) << "one commit";
    EXPECT_EQ(B.Base()->XiRelationClasseMEF()->LienClasseMEF(classe, mef), lienMEF);

    // The array forms count no success: a summary asked for holds neither done nor failed.
    const std::vector<uint32_t> liens{lien};
    ComPtr<IResultat> r = matieres->SupprimerTableau(liens, OOT_ContinuerSiErreur);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 5; })) << "one commit";
    EXPECT_TRUE(!r || !r->EstErreur());
    EXPECT_EQ(B.LienMatiere(classe, maths), 0u);
    mefs->Supprimer(lienMEF);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 6; })) << "one commit";
    EXPECT_EQ(B.Base()->XiRelationClasseMEF()->NombreArticles(), 0u);
    EXPECT_GT(TailleBase(), taille) << "journaled";
    EXPECT_FALSE(B.Base()->EnTransaction());

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie.tlx");
    TXiRelationClasseMatiere* relus = relue->BaseXi->XiRelationClasseMatiere();
    const uint32_t c = relue->BaseXi->XiClasse()->NumeroDeIdent(B.Base()->XiClasse()->IdentDeNumero(classe));
    const uint32_t s = relue->BaseXi->XiMatiere()->NumeroDeIdent(B.Base()->XiMatiere()->IdentDeNumero(svt));
    ASSERT_NE(relus->LienClasseMatiere(c, s), 0u);
    EXPECT_EQ(relus->GetArticleExistant(relus->LienClasseMatiere(c, s))->Contenu().Poids, 1u);
    EXPECT_EQ(relus->NombreArticles(), 1u);
    EXPECT_EQ(relue->BaseXi->XiRelationClasseMEF()->NombreArticles(), 0u);
}

// Links from the courses: a normal course links its subject to its classes and to the class of
// its parts; a class whose only course is cancelled gets none; existing links are kept.
TEST_F(ServicesRelationsClasseServeur, LinksFromTheCoursesCoverClassesAndPartsOnlyOfNormalCourses) {
    const uint32_t a = B.NouvelleClasse(u"5A"), annulee = B.NouvelleClasse(u"5B"), c = B.NouvelleClasse(u"5C");
    const uint32_t partie = B.NouvellePartie(c, B.NouvellePartition(c, u"Langues"), u"G1");
    const uint32_t fr = B.NouvelleMatiere(u"FRANC"), hg = B.NouvelleMatiere(u"HG"), esp = B.NouvelleMatiere(u"ESP");
    B.CoursDeMatiere(fr, a, Classe);
    B.CoursDeMatiere(hg, annulee, Classe, EnseignementAnnule);
    B.CoursDeMatiere(esp, partie, PartieDivision);
    uint32_t existant = 0;
    B.Service<IServiceRelationClasseMatiere>()->Creer(a, fr, 4, existant);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    Distant<IServiceRelationClasseMatiere>(auteur)->CreerParDefautSelonCours();
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";

    const struct {
        const char* Libelle;
        uint32_t Classe, Matiere, Poids; // Poids 0: no link
    } attendus[] = {
        {"an existing link keeps its weight", a, fr, 4},
        {"a cancelled course links nothing", annulee, hg, 0},
        {"a part's course links its class", c, esp, 1},
    };
    for (const auto& e : attendus) {
        SCOPED_TRACE(e.Libelle);
        const uint32_t l = B.LienMatiere(e.Classe, e.Matiere);
        EXPECT_EQ(l != 0, e.Poids != 0);
        if (l != 0) {
            EXPECT_EQ(B.Poids(l), e.Poids);
        }
    }
    EXPECT_EQ(B.Base()->XiRelationClasseMatiere()->NombreArticles(), 2u);
}

TEST_F(ServicesRelationsClasseServeur, RefusalsComeBackAndChangeNothing) {
    const uint32_t classe = B.NouvelleClasse(u"3A");
    // Idents are counted per table: a part whose ident no class bears.
    const uint32_t partition = B.NouvellePartition(classe, u"Options");
    uint32_t identPartie = 0;
    for (int32_t k = 1; identPartie == 0 || B.Base()->XiClasse()->NumeroDeIdent(identPartie) != 0; ++k)
        identPartie = B.Base()->XiPartieDeClasse()->IdentDeNumero(
            B.NouvellePartie(classe, partition, u"G" + String(1, char16_t(u'0' + k))));
    const uint32_t maths = B.NouvelleMatiere(u"MATHS");
    const uint32_t mef = B.NouveauMEF(u"10310001110");
    uint32_t lien = 0, lienMEF = 0, supprime = 0;
    B.Service<IServiceRelationClasseMatiere>()->Creer(classe, maths, 2, lien);
    B.Service<IServiceRelationClasseMEF>()->Creer(classe, mef, lienMEF);
    B.Service<IServiceRelationClasseMatiere>()->Creer(classe, B.NouvelleMatiere(u"SVT"), 1, supprime);
    const uint32_t identSupprime = B.Base()->XiRelationClasseMatiere()->IdentDeNumero(supprime);
    B.Service<IServiceRelationClasseMatiere>()->Supprimer(supprime);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceRelationClasseMatiere> matieres = Distant<IServiceRelationClasseMatiere>(auteur);
    ComPtr<IServiceRelationClasseMatiere> brut = Distant<IServiceRelationClasseMatiere>(auteur, true);
    ComPtr<IServiceRelationClasseMEF> mefs = Distant<IServiceRelationClasseMEF>(auteur);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const uint32_t vide = B.Base()->XiClasse()->NumeroClasseVide();
    ASSERT_NE(vide, 0u);

    const std::vector<uint32_t> rien;
    const struct {
        const char* Libelle;
        std::function<void()> Appel;
    } cas[] = {
        {"a second link of the class and subject", [&] { uint32_t n; matieres->Creer(classe, maths, 1, n); }},
        {"a second link of the class and MEF", [&] { uint32_t n; mefs->Creer(classe, mef, n); }},
        {"the reserved class", [&] { uint32_t n; matieres->Creer(vide, maths, 1, n); }},
        {"no class", [&] { brut->Construire(0, rien); }},
        {"an unknown class", [&] { brut->Construire(999999, rien); }},
        {"a part's ident as a class", [&] { brut->Construire(identPartie, rien); }},
        {"a deleted link", [&] { brut->ModifierPoids(identSupprime, 3); }},
        {"an option beyond its enumeration",
         [&] { matieres->SupprimerTableau(std::vector<uint32_t>{lien}, TypeOptionOperationTableau(9)); }},
        {"a consulting user's weight",
         [&] { Distant<IServiceRelationClasseMatiere>(lecteur)->ModifierPoids(lien, 9); }},
        {"a consulting user's deletion", [&] { Distant<IServiceRelationClasseMEF>(lecteur)->Supprimer(lienMEF); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_FALSE(MessageDuRefus(c.Appel).empty());
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(B.Base()->XiRelationClasseMatiere()->NombreArticles(), 1u);
    EXPECT_EQ(B.Poids(lien), 2u);
    EXPECT_EQ(B.Base()->XiRelationClasseMEF()->NombreArticles(), 1u);
    EXPECT_FALSE(B.Base()->EnTransaction());
}

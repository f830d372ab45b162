// The super-subject, sub-subject and sub-family services behind the data server, called by
// logged-in clients over real loopback connections: each modifying call is one commit the other
// client receives and the base file's journal replays; refusals come back with the base unchanged.
// The family memberships' real service takes a sub-family's links; the refusals stand it in with
// one that refuses a chosen link, since the real one has no refusal of its own to show the
// all-or-nothing deletion.

#include "services/teaching/ServiceRelationFamille.h"
#include "services/teaching/tests/EnseignementEssai.h"
#include "services/tests/ServeurServicesEssai.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace essai_serveur;

class ServicesSurSousMatieresServeur : public essai_services::TServeurBaseEssai<TBaseEnseignementEssai> {
protected:
    void SetUp() override {
        TServiceInvocable::Creer<TServiceRelationFamille>(B.Liste.get(), B.Base());
        essai_services::TServeurBaseEssai<TBaseEnseignementEssai>::SetUp();
    }
};

} // namespace

TEST_F(ServicesSurSousMatieresServeur, RowsAreMadeChangedAndDeletedInOneCommitEachAndReplay) {
    const uint32_t maths = B.NouvelleMatiere(u"MATHS");
    const uint32_t classe = B.NouvelleClasse(u"2A");
    const uint32_t famille = B.NouvelleFamille(u"Options");
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceSurMatiere> surMatieres = Distant<IServiceSurMatiere>(auteur);
    ComPtr<IServiceSousMatiere> sousMatieres = Distant<IServiceSousMatiere>(auteur);
    ComPtr<IServiceSousFamille> sousFamilles = Distant<IServiceSousFamille>(auteur);
    essaitcp::Traiter(50);
    size_t attendues = Notifications(autre);
    auto unCommit = [&] {
        ++attendues;
        return essaitcp::Attendre([&] { return Notifications(autre) == attendues; });
    };

    uint32_t sur = 0, sous = 0, deMatiere = 0, encore = 1, sousFamille = 0;
    surMatieres->Creer(u"Sciences", sur);
    ASSERT_TRUE(unCommit());
    surMatieres->ModifierLibelle(sur, u"Sciences exactes");
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(B.Base()->XiSurMatiere()->GetArticleExistant(sur)->Contenu().Libelle, u"Sciences exactes");
    // The subject's own sub-subject, then found again; the reserved subject's empty label gives none.
    sousMatieres->CreerDeMatiere(maths, deMatiere);
    ASSERT_TRUE(unCommit());
    sousMatieres->CreerDeMatiere(maths, encore);
    EXPECT_EQ(encore, deMatiere);
    sousMatieres->CreerDeMatiere(B.Base()->XiMatiere()->NumeroMatiereVide(), encore);
    EXPECT_EQ(encore, 0u);
    EXPECT_EQ(B.Base()->XiSousMatiere()->GetLibelle(deMatiere), u"MATHS");
    sousMatieres->Creer(maths, u"Géométrie", sous);
    ASSERT_TRUE(unCommit());
    const uint32_t identSous = B.Base()->XiSousMatiere()->IdentDeNumero(sous);
    TypeSousMatiere modele{};
    modele.NumeroMatiereMere = maths;
    modele.Libelle = u"Algèbre";
    sousMatieres->Modifier(sous, modele);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(B.Base()->XiSousMatiere()->IdentDeNumero(sous), identSous) << "the ident stays";
    EXPECT_EQ(B.Base()->XiSousMatiere()->GetLibelle(sous), u"Algèbre");
    EXPECT_EQ(B.Base()->XiSousMatiere()->NombreArticles(), 2u);
    sousMatieres->Supprimer(deMatiere);
    ASSERT_TRUE(unCommit());

    sousFamilles->Creer(u"Latin", famille, sousFamille);
    ASSERT_TRUE(unCommit());
    B.LienFamille(famille, sousFamille, classe);
    B.LienFamille(famille, sousFamille, B.NouvelleClasse(u"2B"));
    uint32_t autreSousFamille = 0;
    B.Service<IServiceSousFamille>()->Creer(u"Grec", famille, autreSousFamille);
    B.LienFamille(famille, autreSousFamille, classe);
    ASSERT_EQ(B.Base()->XiRelationFamille()->RelationsDeLaSousFamille(sousFamille).size(), 2u);
    essaitcp::Traiter(50);
    attendues = Notifications(autre);
    sousFamilles->Supprimer(sousFamille);
    ASSERT_TRUE(unCommit()) << "the links and the sub-family in one commit";
    EXPECT_FALSE(B.Base()->XiSousFamille()->Existe(sousFamille));
    EXPECT_EQ(B.Base()->XiRelationFamille()->NombreArticles(), 1u) << "the other sub-family's link stays";
    surMatieres->Supprimer(sur);
    ASSERT_TRUE(unCommit());
    EXPECT_FALSE(B.Base()->EnTransaction());

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie.tlx");
    EXPECT_EQ(relue->BaseXi->XiSurMatiere()->NombreArticles(), 0u);
    EXPECT_EQ(relue->BaseXi->XiSousFamille()->NombreArticles(), 1u);
    EXPECT_EQ(relue->BaseXi->XiRelationFamille()->NombreArticles(), 1u);
    ASSERT_EQ(relue->BaseXi->XiSousMatiere()->NombreArticles(), 1u);
    const uint32_t s = relue->BaseXi->XiSousMatiere()->NumeroDeIdent(identSous);
    ASSERT_NE(s, 0u);
    EXPECT_EQ(relue->BaseXi->XiSousMatiere()->GetLibelle(s), u"Algèbre");
}

// What names a deleted super-subject or sub-subject goes through the teaching services' own
// service in the same commit: services lose their super-subject, sub-services are deleted.
TEST_F(ServicesSurSousMatieresServeur, DeletionsHandTheirTeachingServicesToTheirService) {
    const uint32_t maths = B.NouvelleMatiere(u"MATHS");
    const uint32_t classe = B.NouvelleClasse(u"1A"), autreClasse = B.NouvelleClasse(u"1B");
    uint32_t sur = 0, sous = 0, autreSous = 0;
    B.Service<IServiceSurMatiere>()->Creer(u"Sciences", sur);
    B.Service<IServiceSousMatiere>()->Creer(maths, u"Algèbre", sous);
    B.Service<IServiceSousMatiere>()->Creer(maths, u"Géométrie", autreSous);
    const uint32_t s1 = B.NouveauServiceEnseignement(GS_Matiere, maths, classe, sur);
    const uint32_t s2 = B.NouveauServiceEnseignement(GS_Matiere, maths, autreClasse, sur);
    const uint32_t s3 = B.NouveauServiceEnseignement(GS_SousMatiere, sous, classe, sur);
    const uint32_t gardee = B.NouveauServiceEnseignement(GS_SousMatiere, autreSous, classe, 0);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);

    Distant<IServiceSurMatiere>(auteur)->Supprimer(sur);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; }));
    TXiService* t = B.Base()->XiService();
    for (uint32_t s : {s1, s2, s3}) EXPECT_EQ(t->GetArticleExistant(s)->Contenu().NumeroSurMatiere, 0u);
    EXPECT_FALSE(B.Base()->XiSurMatiere()->Existe(sur));

    Distant<IServiceSousMatiere>(auteur)->Supprimer(sous);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 2; }));
    EXPECT_FALSE(t->Existe(s3));
    EXPECT_TRUE(t->Existe(gardee)) << "the other sub-subject's sub-service stays";
    EXPECT_EQ(t->NombreArticles(), 3u);
    EXPECT_FALSE(B.Base()->EnTransaction());
}

TEST_F(ServicesSurSousMatieresServeur, RefusalsComeBackAndChangeNothing) {
    B.Liste->SetProxy(IServiceRelationFamille::IID, nullptr);
    B.RemplacerRelationsFamille();
    const uint32_t maths = B.NouvelleMatiere(u"MATHS");
    const uint32_t classe = B.NouvelleClasse(u"1A");
    const uint32_t identClasse = B.Base()->XiClasse()->IdentDeNumero(classe);
    const uint32_t famille = B.NouvelleFamille(u"Options");
    uint32_t sur = 0, surUtilisee = 0, sous = 0, sousUtilisee = 0, sousFamille = 0, tenue = 0, partie = 0;
    ComPtr<IServiceSurMatiere> localSur = B.Service<IServiceSurMatiere>();
    ComPtr<IServiceSousMatiere> localSous = B.Service<IServiceSousMatiere>();
    ComPtr<IServiceSousFamille> localFamilles = B.Service<IServiceSousFamille>();
    localSur->Creer(u"Sciences", sur);
    localSur->Creer(u"Lettres", surUtilisee);
    localSous->Creer(maths, u"Géométrie", sous);
    localSous->Creer(maths, u"Algèbre", sousUtilisee);
    localFamilles->Creer(u"Latin", famille, sousFamille);
    localFamilles->Creer(u"Grec", famille, tenue);
    localFamilles->Creer(u"Partie", famille, partie);
    const uint32_t identPartie = B.Base()->XiSousFamille()->IdentDeNumero(partie);
    localFamilles->Supprimer(partie);
    B.NouveauServiceEnseignement(GS_Matiere, maths, classe, surUtilisee);
    B.NouveauServiceEnseignement(GS_SousMatiere, sousUtilisee, classe, 0);
    B.LienFamille(famille, tenue, classe);
    B.RelationRefusee = B.LienFamille(famille, tenue, B.NouvelleClasse(u"1B"));

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceSurMatiere> surMatieres = Distant<IServiceSurMatiere>(auteur);
    ComPtr<IServiceSousMatiere> sousMatieres = Distant<IServiceSousMatiere>(auteur);
    ComPtr<IServiceSousMatiere> sousBrut = Distant<IServiceSousMatiere>(auteur, true);
    ComPtr<IServiceSousFamille> sousFamilles = Distant<IServiceSousFamille>(auteur);
    ComPtr<IServiceSousFamille> famillesBrut = Distant<IServiceSousFamille>(auteur, true);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();

    const struct {
        const char* Libelle;
        std::function<void()> Appel;
        String Attendu = {}; // the whole message, when it is the service's own
    } cas[] = {
        {"a second super-subject of one label", [&] { uint32_t n; surMatieres->Creer(u"Lettres", n); }},
        {"a super-subject renamed to another's label", [&] { surMatieres->ModifierLibelle(sur, u"Lettres"); }},
        {"a second sub-subject of one label", [&] { uint32_t n; sousMatieres->Creer(maths, u"Algèbre", n); }},
        {"a sub-subject renamed to a sibling's label", [&] { sousMatieres->ModifierLibelle(sous, u"Algèbre"); }},
        {"a second sub-family of one name", [&] { uint32_t n; sousFamilles->Creer(u"Grec", famille, n); }},
        {"a sub-subject of no subject", [&] { uint32_t n; sousBrut->Creer(0, u"Trigonométrie", n); }},
        {"an unknown subject", [&] { uint32_t n; sousBrut->CreerDeMatiere(999999, n); }},
        {"a class's ident as a family", [&] { uint32_t n; famillesBrut->Creer(u"Autre", identClasse, n); }},
        {"a deleted sub-family", [&] { famillesBrut->ModifierNom(identPartie, u"X"); }},
        {"a sub-family one of whose links cannot go", [&] { sousFamilles->Supprimer(tenue); },
         u"Suppression impossible"},
        {"an option beyond its enumeration",
         [&] { sousFamilles->SupprimerTableau(std::vector<uint32_t>{sousFamille}, TypeOptionOperationTableau(7)); }},
        {"a consulting user's super-subject", [&] { Distant<IServiceSurMatiere>(lecteur)->Supprimer(sur); }},
        {"a consulting user's sub-subject",
         [&] { Distant<IServiceSousMatiere>(lecteur)->ModifierLibelle(sous, u"Trigonométrie"); }},
        {"a consulting user's sub-family", [&] { Distant<IServiceSousFamille>(lecteur)->Supprimer(sousFamille); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const String message = MessageDuRefus(c.Appel);
        EXPECT_FALSE(message.empty());
        if (!c.Attendu.empty()) {
            EXPECT_EQ(message, c.Attendu);
        }
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(B.Base()->XiSurMatiere()->NombreArticles(), 2u);
    EXPECT_EQ(B.Base()->XiSousMatiere()->NombreArticles(), 2u);
    EXPECT_EQ(B.Base()->XiSousMatiere()->GetLibelle(sous), u"Géométrie");
    EXPECT_EQ(B.Base()->XiSousFamille()->NombreArticles(), 2u);
    EXPECT_EQ(B.Base()->XiRelationFamille()->RelationsDeLaSousFamille(tenue).size(), 2u);
    EXPECT_EQ(B.Base()->XiService()->NumerosServicesDeLaSurMatiere(surUtilisee).size(), 1u);
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// The pupils' and levels' subject-group link services behind the data server, called by
// logged-in clients over real loopback connections: each modifying call is one commit the other
// client receives and the base file's journal replays; refusals come back with the base unchanged.

#include "services/teaching/tests/EnseignementEssai.h"
#include "services/tests/ServeurServicesEssai.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace essai_serveur;

class ServicesRelationsMetaMatiereServeur
    : public essai_services::TServeurBaseEssai<TBaseEnseignementEssai> {};

} // namespace

TEST_F(ServicesRelationsMetaMatiereServeur, LinksAreMadeInOneCommitEachAndAFailedPupilIsNamedByItsIdent) {
    const uint32_t sciences = B.NouvelleMetaMatiere(u"GROUPE ESSAI A"), langues = B.NouvelleMetaMatiere(u"GROUPE ESSAI B");
    const uint32_t svt = B.NouvelleMatiere(u"SVT");
    const uint32_t martin = B.NouvelEleve(u"Martin"), petit = B.NouvelEleve(u"Petit");
    const uint32_t durand = B.NouvelEleve(u"Durand");
    const uint32_t niveau = B.NouveauNiveau(u"NIVEAU ESSAI 1");
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceRelationMetaMatiereEleve> eleves = Distant<IServiceRelationMetaMatiereEleve>(auteur);
    ComPtr<IServiceRelationNiveauMetaMatiere> niveaux = Distant<IServiceRelationNiveauMetaMatiere>(auteur);
    essaitcp::Traiter(50);
    size_t attendues = Notifications(autre);
    auto unCommit = [&] {
        ++attendues;
        return essaitcp::Attendre([&] { return Notifications(autre) == attendues; });
    };
    TXiRelationMetaMatiereEleve* liens = B.Base()->XiRelationMetaMatiereEleve();

    // Without a subject, then through one: two distinct links of the pupil to the group.
    uint32_t sansMatiere = 0, parMatiere = 0, lienNiveau = 0;
    eleves->Creer(sciences, martin, 0, sansMatiere);
    ASSERT_TRUE(unCommit());
    eleves->Creer(sciences, martin, svt, parMatiere);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(liens->GetArticleExistant(sansMatiere)->Contenu().NumeroMatiere, 0u);
    EXPECT_EQ(liens->RelationsDeLEleveDansLaMetaMatiere(sciences, martin).size(), 2u);
    // Over three pupils of whom one is already linked: two done, the linked one failed by its ident.
    const std::vector<uint32_t> trois{petit, martin, durand};
    ComPtr<IResultat> r = eleves->CreerTableauPourTableauEleve(trois, sciences, 0, OOT_ContinuerSiErreur);
    ASSERT_TRUE(unCommit()) << "the pupils done in one commit";
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    ComPtr<IResultatOperationTableau> resume = Supports<IResultatOperationTableau>(r);
    ASSERT_TRUE(resume);
    EXPECT_EQ(resume->NombreReussites(), 2);
    std::vector<uint32_t> enErreur;
    resume->NumerosEnErreur(enErreur);
    EXPECT_EQ(enErreur, std::vector<uint32_t>{B.Base()->XiEleve()->IdentDeNumero(martin)});
    EXPECT_EQ(liens->NombreArticles(), 4u);
    eleves->ModifierMetaMatiere(parMatiere, langues);
    ASSERT_TRUE(unCommit());
    eleves->ModifierMatiere(parMatiere, 0);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(liens->GetArticleExistant(parMatiere)->Contenu().NumeroMetaMatiere, langues);
    EXPECT_EQ(liens->GetArticleExistant(parMatiere)->Contenu().NumeroMatiere, 0u);
    eleves->Supprimer(sansMatiere);
    ASSERT_TRUE(unCommit());

    niveaux->AffecterNiveauALaMetaMatiere(niveau, sciences, lienNiveau);
    ASSERT_TRUE(unCommit());
    TypeRelationNiveauMetaMatiere defaut{};
    B.Base()->XiRelationNiveauMetaMatiere()->RemplirArticleDefaut(defaut);
    const TypeRelationNiveauMetaMatiere cree =
        B.Base()->XiRelationNiveauMetaMatiere()->GetArticleExistant(lienNiveau)->Contenu();
    EXPECT_EQ(cree.Ordre, defaut.Ordre);
    EXPECT_EQ(cree.EstAffiche, defaut.EstAffiche);
    EXPECT_FALSE(B.Base()->EnTransaction());

    // The fixture's pupils are not in the base file, so only the level link is read back.
    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie.tlx");
    EXPECT_EQ(relue->BaseXi->XiRelationNiveauMetaMatiere()->NombreArticles(), 1u);
}

TEST_F(ServicesRelationsMetaMatiereServeur, RefusalsComeBackAndChangeNothing) {
    const uint32_t sciences = B.NouvelleMetaMatiere(u"GROUPE ESSAI A");
    const uint32_t svt = B.NouvelleMatiere(u"SVT");
    const uint32_t martin = B.NouvelEleve(u"Martin"), petit = B.NouvelEleve(u"Petit");
    const uint32_t niveau = B.NouveauNiveau(u"NIVEAU ESSAI 2");
    uint32_t lien = 0, lienNiveau = 0;
    B.Service<IServiceRelationMetaMatiereEleve>()->Creer(sciences, martin, 0, lien);
    B.Service<IServiceRelationNiveauMetaMatiere>()->AffecterNiveauALaMetaMatiere(niveau, sciences, lienNiveau);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceRelationMetaMatiereEleve> eleves = Distant<IServiceRelationMetaMatiereEleve>(auteur);
    ComPtr<IServiceRelationMetaMatiereEleve> brut = Distant<IServiceRelationMetaMatiereEleve>(auteur, true);
    ComPtr<IServiceRelationNiveauMetaMatiere> niveaux = Distant<IServiceRelationNiveauMetaMatiere>(auteur);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();

    const std::vector<uint32_t> deux{petit, martin};
    const struct {
        const char* Libelle;
        std::function<void()> Appel;
    } cas[] = {
        {"a second link of the pupil to the group without a subject",
         [&] { uint32_t n; eleves->Creer(sciences, martin, 0, n); }},
        {"a second link of the group to the level",
         [&] { uint32_t n; niveaux->AffecterNiveauALaMetaMatiere(niveau, sciences, n); }},
        {"no subject group", [&] { uint32_t n; brut->Creer(0, B.Base()->XiEleve()->IdentDeNumero(petit), 0, n); }},
        {"no pupil", [&] { uint32_t n; eleves->Creer(sciences, 0, svt, n); }},
        {"no group for a link", [&] { eleves->ModifierMetaMatiere(lien, 0); }},
        {"an unknown subject",
         [&] { brut->ModifierMatiere(B.Base()->XiRelationMetaMatiereEleve()->IdentDeNumero(lien), 999999); }},
        // All or nothing: the pupil done first is taken back with the failed one.
        {"an all-or-nothing array with a linked pupil",
         [&] { eleves->CreerTableauPourTableauEleve(deux, sciences, 0, OOT_AnnulerSiErreur); }},
        {"a consulting user's link", [&] { Distant<IServiceRelationMetaMatiereEleve>(lecteur)->Supprimer(lien); }},
        {"a consulting user's level link",
         [&] { Distant<IServiceRelationNiveauMetaMatiere>(lecteur)->Supprimer(lienNiveau); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_FALSE(MessageDuRefus(c.Appel).empty());
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(B.Base()->XiRelationMetaMatiereEleve()->NombreArticles(), 1u);
    EXPECT_EQ(B.Base()->XiRelationMetaMatiereEleve()->GetArticleExistant(lien)->Contenu().NumeroMetaMatiere, sciences);
    EXPECT_EQ(B.Base()->XiRelationNiveauMetaMatiere()->NombreArticles(), 1u);
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// The groups behind the data server: a client creates, renames and deletes groups, each call one
// commit the other logged-in client receives and the journal replays; refusals come back with the
// base unchanged. In process: the names, levels and marking kinds groups get.

#include "services/structure/tests/GroupesEssai.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/mirrors/TableBrv_RelationGroupeDivisionGEP.h"
#include "tables/timetable/TableBrv_RelationPersonnelRessource.h"

#include <gtest/gtest.h>

namespace {

using namespace essai_groupes;

class ServiceGroupeServeur : public GroupesServeur {};

} // namespace

TEST_F(ServiceGroupeServeur, GroupsAreCreatedRenamedAndDeletedInOneCommitEach) {
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceGroupe> service = Distant<IServiceGroupe>(auteur);
    const uint32_t classe = B.NouvelleClasse(u"4A");
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    TXiGroupe* groupes = B.Base()->XiGroupe();

    // Made on the timetable side: both names, the level read from the name, no marking kind.
    uint32_t anglais = 0;
    service->Creer(u"4A Anglais", true, false, anglais);
    TypeGroupe g = B.Groupe(anglais);
    EXPECT_EQ(g.NomTlx, u"4A Anglais");
    EXPECT_EQ(g.NomVarenta, u"4A Anglais");
    ASSERT_NE(B.Base()->XiNiveau()->Niveau4EME(), 0u);
    EXPECT_EQ(g.NumeroNiveau, B.Base()->XiNiveau()->Niveau4EME());
    EXPECT_EQ(g.GenreNotation, TypeGenreNotation::Aucun);
    EXPECT_TRUE(g.CreeDansTlx);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";

    // The marks product's name follows a timetable rename while they were the same.
    service->ModifierNomTLX(anglais, u"4A Anglais LV1");
    EXPECT_EQ(B.Groupe(anglais).NomVarenta, u"4A Anglais LV1");
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 2; }));
    service->ModifierNomVARENTA(anglais, u"Anglais LV1");
    EXPECT_EQ(B.Groupe(anglais).NomTlx, u"4A Anglais LV1") << "a group made on the timetable side keeps its name";
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 3; }));

    // Made on the marks product's side: its timetable name made free; it follows its name there.
    uint32_t venu = 0;
    service->Creer(u"4A Anglais LV1", false, true, venu);
    EXPECT_EQ(B.Groupe(venu).NomTlx, u"_4A Anglais LV1");
    EXPECT_EQ(B.Groupe(venu).NomVarenta, u"4A Anglais LV1");
    EXPECT_EQ(B.Groupe(venu).NumeroNiveau, 0u);
    service->ModifierNomVARENTA(venu, u"Anglais renforce");
    EXPECT_EQ(B.Groupe(venu).NomTlx, u"Anglais renforce");
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 5; }));

    // A marks product's name made free from the timetable name follows that name's rename too.
    uint32_t derive = 0;
    service->Creer(u"Anglais LV1", true, false, derive);
    EXPECT_EQ(B.Groupe(derive).NomVarenta, u"_Anglais LV1");
    service->ModifierNomTLX(derive, u"Anglais LV2");
    EXPECT_EQ(B.Groupe(derive).NomVarenta, u"Anglais LV2");
    service->ModifierNomVARENTA(derive, u"Soutien");
    service->ModifierNomTLX(derive, u"Anglais LV3");
    EXPECT_EQ(B.Groupe(derive).NomVarenta, u"Soutien") << "a name of its own stays";

    // The marking kind follows its classes; an array form is one commit.
    B.Composer(anglais, classe, Classe);
    essaitcp::Traiter(50);
    const size_t avant = Notifications(autre);
    service->ActualiserGenreNotation(anglais);
    EXPECT_EQ(B.Groupe(anglais).GenreNotation, TypeGenreNotation::Trimestrielle);
    const uint32_t deux[] = {anglais, venu};
    EXPECT_EQ(service->ModifierEffectifTableau(deux, 12, OOT_AnnulerSiErreur), nullptr);
    EXPECT_EQ(B.Groupe(venu).Effectif, 12u);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == avant + 2; }));

    // The deletion takes the group's components with it.
    service->Supprimer(anglais);
    EXPECT_FALSE(groupes->Existe(anglais));
    EXPECT_TRUE(B.Base()->XiRelationGroupeComposante()->NumerosRelationsDuGroupe(anglais).empty());
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == avant + 3; }));
    EXPECT_FALSE(B.Base()->EnTransaction());

    // The journal replays every change.
    auto relue = Relue("copie.tlx");
    TXiGroupe* relus = relue->BaseXi->XiGroupe();
    EXPECT_EQ(relus->NumeroDeIdent(groupes->IdentDeNumero(anglais)), 0u);
    const uint32_t n = relus->NumeroDeIdent(groupes->IdentDeNumero(venu));
    ASSERT_NE(n, 0u);
    EXPECT_EQ(relus->GetArticleExistant(n)->Contenu().NomTlx, u"Anglais renforce");
    EXPECT_EQ(relus->GetArticleExistant(n)->Contenu().Effectif, 12u);
    EXPECT_TRUE(relue->BaseXi->XiRelationGroupeComposante()->NumerosRelationsDuGroupe(
                    relue->BaseXi->XiGroupe()->NumeroDeIdent(groupes->IdentDeNumero(anglais))).empty());
}

TEST_F(ServiceGroupeServeur, RefusalsChangeNothing) {
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceGroupe> service = Distant<IServiceGroupe>(auteur);
    ComPtr<IServiceGroupe> brut = Distant<IServiceGroupe>(auteur, true);
    TXiGroupe* groupes = B.Base()->XiGroupe();
    const uint32_t groupe = B.NouveauGroupe(u"4A Anglais");
    const uint32_t parti = B.NouveauGroupe(u"Parti");
    const uint32_t identParti = groupes->IdentDeNumero(parti);
    groupes->Supprimer(parti);
    const uint32_t classe = B.NouvelleClasse(u"4B", TypeGenreNotation::Trimestrielle, 900001);
    const uint32_t identClasse = B.Base()->XiClasse()->IdentDeNumero(classe);
    ASSERT_EQ(groupes->NumeroDeIdent(identClasse), 0u);
    // The group in a father course, whose links the course service refuses to change.
    const uint32_t vide = groupes->TrouverOuCreerGroupeVide(false);
    TypeCours pere = B.ModeleCours();
    pere.Parente = CoursPere;
    pere.DomainePotentiel = CDomainePlein;
    B.Lier(B.Base()->XiCours()->CreerArticle(pere), groupe, Groupe, CDomainePlein);
    // An imported group of a division no class stands for.
    uint32_t importe = 0;
    B.Service<IServiceGroupeGEP>()->Creer(B.Base()->XiEtablissementBase()->NumeroEtablissementPrincipal(), u"4C ESP",
                                          importe);
    TypeDivisionGEP division{};
    B.Base()->XiDivisionGEP()->RemplirArticleDefaut(division);
    division.Nom = u"4C";
    TypeRelationGroupeDivisionGEP composante{};
    B.Base()->XiRelationGroupeDivisionGEP()->RemplirArticleDefaut(composante);
    composante.GenreRelationRessourceGEP = tgr_GroupeComposante;
    composante.NumeroGroupe = importe;
    composante.NumeroDivision = B.Base()->XiDivisionGEP()->CreerArticle(division);
    B.Base()->XiRelationGroupeDivisionGEP()->CreerArticle(composante);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const size_t lignes = groupes->NombreArticles();

    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
        const char16_t* Attendu = nullptr;
    };
    uint32_t cree = 0;
    const Cas cas[] = {
        {"an unknown group", [&] { brut->ModifierEffectif(999999, 3); }},
        {"a deleted group", [&] { brut->ModifierNomTLX(identParti, u"X"); }},
        {"a class's ident given as a group", [&] { brut->Supprimer(identClasse); }},
        {"the empty group", [&] { service->ModifierEffectif(vide, 3); }},
        {"a marks product's name another group has",
         [&] { service->Creer(u"4A Anglais", false, false, cree); }},
        {"a level that does not exist", [&] { brut->ModifierNiveau(groupes->IdentDeNumero(groupe), 999999); }},
        {"a group the course service cannot take out of its course", [&] { service->Supprimer(groupe); },
         u"Modification impossible"},
        // A table of creations reports its failures as such.
        {"groups made from imported groups, one of a division without its class",
         [&] {
             const uint32_t importes[] = {importe};
             service->CreerDepuisGroupesGEPTableau(importes, OOT_AnnulerSiErreur);
         },
         u"Erreur(s) lors de la création d'un tableau d'articles"},
        {"a consulting user", [&] { Distant<IServiceGroupe>(lecteur)->Creer(u"Lu", true, false, cree); }},
        {"a consulting user's deletion", [&] { Distant<IServiceGroupe>(lecteur)->Supprimer(groupe); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const String message = MessageDuRefus(c.Appel);
        EXPECT_FALSE(message.empty());
        if (c.Attendu) {
            EXPECT_NE(message.find(c.Attendu), String::npos) << ToUtf8(message);
        }
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(groupes->NombreArticles(), lignes);
    EXPECT_TRUE(groupes->Existe(groupe));
    EXPECT_EQ(B.Groupe(groupe).Effectif, 0u);
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// In process: the names a group gets, its marking kind from its classes, the level of its name.
TEST(ServiceGroupe, NamesLevelsAndMarkingKinds) {
    TBaseGroupesEssai b;
    ComPtr<IServiceGroupe> s = b.Service<IServiceGroupe>();
    TXiNiveau* niveaux = b.Base()->XiNiveau();
    const struct {
        const char16_t* Nom;
        uint32_t Niveau;
    } niveauxDesNoms[] = {
        {u"6e Latin", niveaux->Niveau6EME()}, {u"Terminale S", niveaux->NiveauTERMINALE()},
        {u"seconde B", niveaux->Niveau2NDE()}, {u"Chorale", 0},
    };
    for (const auto& c : niveauxDesNoms) {
        SCOPED_TRACE(ToUtf8(c.Nom));
        uint32_t n = 0;
        s->Creer(c.Nom, true, false, n);
        EXPECT_EQ(b.Groupe(n).NumeroNiveau, c.Niveau);
        uint32_t venu = 0;
        s->Creer(String(c.Nom) + u" VA", false, false, venu);
        EXPECT_EQ(b.Groupe(venu).NumeroNiveau, 0u) << "a group from the marks product takes no level from its name";
    }

    // A name of the marks product too long is cut; a taken one gets a separator in front.
    uint32_t long1 = 0, long2 = 0;
    s->Creer(u"Groupe de soutien en mathematiques", true, false, long1);
    s->Creer(u"Groupe de soutien en mathematiques 2", true, false, long2);
    EXPECT_EQ(b.Groupe(long1).NomVarenta, u"Groupe de soutien en");
    EXPECT_EQ(b.Groupe(long2).NomVarenta, u"_Groupe de soutien e");

    // The marking kind of a group: none without classes, the common one, Multiple when they differ.
    const uint32_t tri = b.NouvelleClasse(u"5A", TypeGenreNotation::Trimestrielle);
    const uint32_t tri2 = b.NouvelleClasse(u"5B", TypeGenreNotation::Trimestrielle);
    const uint32_t sem = b.NouvelleClasse(u"5C", TypeGenreNotation::Semestrielle);
    const uint32_t partition = b.NouvellePartition(sem, u"Groupes");
    const uint32_t partie = b.NouvellePartie(partition, u"G1");
    const struct {
        const char* Cas;
        std::vector<std::pair<uint32_t, TypeGenreRessource>> Composantes;
        TypeGenreNotation Attendu;
    } genres[] = {
        {"no class", {}, TypeGenreNotation::Aucun},
        {"two classes of one kind", {{tri, Classe}, {tri2, Classe}}, TypeGenreNotation::Trimestrielle},
        {"a part's class of another kind", {{tri, Classe}, {partie, PartieDivision}}, TypeGenreNotation::Multiple},
        {"a part alone", {{partie, PartieDivision}}, TypeGenreNotation::Semestrielle},
    };
    for (const auto& c : genres) {
        SCOPED_TRACE(c.Cas);
        uint32_t g = 0;
        s->Creer(Format(u"G %s", FromUtf8(c.Cas)), true, false, g);
        s->ModifierGenreNotation(g, TypeGenreNotation::Annuelle);
        for (const auto& [n, genre] : c.Composantes) b.Composer(g, n, genre);
        s->ActualiserGenreNotation(g);
        EXPECT_EQ(b.Groupe(g).GenreNotation, c.Attendu);
    }

    // No imported group names to empty in a base without groups of its own: an empty result.
    TBaseGroupesEssai vide;
    const ComPtr<IResultat> r = vide.Service<IServiceGroupe>()->ReinitialiserNomsGroupeGEP(OOT_ContinuerSiErreur);
    EXPECT_TRUE(!r || r->NombreResultats() == 0);
}

// The pupils' options service behind the data server, called by logged-in clients over real
// loopback connections: each modifying call is one commit the other client receives and the
// base file's journal replays; the two insertions into a pupil's ranked list; refusals come back
// with the base unchanged.

#include "services/teaching/tests/PeriodesNotationEssai.h"
#include "services/tests/ServeurServicesEssai.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

namespace {

using namespace essai_serveur;

class ServiceRelationMatiereEleveServeur : public essai_services::TServeurBaseEssai<TBasePeriodesNotationEssai> {
protected:
    // The pupil's options of the current year, rank to subject.
    std::map<uint32_t, uint32_t> Options(uint32_t AEleve) const {
        std::map<uint32_t, uint32_t> r;
        TXiRelationMatiereEleve* t = B.Base()->XiRelationMatiereEleve();
        for (uint32_t l : t->RelationsMatieresDeLEleve(AEleve, IA_EnCours, 0)) {
            const TypeRelationMatiereEleve& o = t->GetArticleExistant(l)->Contenu();
            r[o.Ordre] = o.NumeroMatiere;
        }
        return r;
    }
    uint32_t Option(uint32_t AEleve, uint32_t AMatiere, uint32_t AOrdre) {
        uint32_t n = 0;
        B.Service<IServiceRelationMatiereEleve>()->Creer(AMatiere, AEleve, AOrdre, IA_EnCours, Normale, n);
        return n;
    }
};

} // namespace

TEST_F(ServiceRelationMatiereEleveServeur, OptionsAreSetInOneCommitEachAndReplayed) {
    const uint32_t anglais = B.NouvelleMatiere(u"ANGLAIS"), latin = B.NouvelleMatiere(u"LATIN");
    const uint32_t grec = B.NouvelleMatiere(u"GREC");
    std::vector<uint32_t> eleves;
    for (const char16_t* nom : {u"Martin", u"Petit", u"Durand", u"Moreau"}) eleves.push_back(B.NouvelEleve(nom));
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceRelationMatiereEleve> options = Distant<IServiceRelationMatiereEleve>(auteur);
    essaitcp::Traiter(50);
    size_t attendues = Notifications(autre);
    auto unCommit = [&] {
        ++attendues;
        return essaitcp::Attendre([&] { return Notifications(autre) == attendues; });
    };
    TXiRelationMatiereEleve* t = B.Base()->XiRelationMatiereEleve();

    uint32_t lien = 0;
    options->Creer(anglais, eleves[0], 1, IA_EnCours, Obligatoire, lien);
    ASSERT_TRUE(unCommit());
    options->ModifierMatiere(lien, latin, Facultative);
    ASSERT_TRUE(unCommit());
    options->ModifierOrdre(lien, 2);
    ASSERT_TRUE(unCommit());
    options->ModifierGenreAnnee(lien, IA_Precedente);
    ASSERT_TRUE(unCommit());
    const TypeRelationMatiereEleve lu = t->GetArticleExistant(lien)->Contenu();
    EXPECT_EQ(lu.NumeroMatiere, latin);
    EXPECT_EQ(lu.ModaliteDElection, Facultative);
    EXPECT_EQ(lu.Ordre, 2u);
    EXPECT_EQ(lu.GenreAnnee, IA_Precedente);

    // Over four pupils of whom one already has the subject at that rank: three made in one
    // commit, the failed pupil named in a result of its own text, no success counted.
    uint32_t dejaLa = 0;
    B.Service<IServiceRelationMatiereEleve>()->Creer(grec, eleves[2], 1, IA_EnCours, Normale, dejaLa);
    essaitcp::Traiter(50);
    attendues = Notifications(autre);
    TCardinalDynArray crees;
    ComPtr<IResultat> r = options->CreerDepuisTableauEleves(grec, eleves, 1, IA_EnCours, Normale, crees,
                                                            OOT_ContinuerSiErreur);
    ASSERT_TRUE(unCommit());
    ASSERT_TRUE(r);
    String texte;
    r->GetLibelle(texte);
    EXPECT_EQ(texte, u"Erreur à l'affectation des options des élèves");
    ComPtr<IResultatOperationTableau> resume = Supports<IResultatOperationTableau>(r);
    ASSERT_TRUE(resume);
    EXPECT_EQ(resume->NombreReussites(), 0);
    std::vector<uint32_t> enErreur;
    resume->NumerosEnErreur(enErreur);
    EXPECT_EQ(enErreur, std::vector<uint32_t>{B.Base()->XiEleve()->IdentDeNumero(eleves[2])});
    ASSERT_EQ(crees.size(), 3u);
    for (uint32_t c : crees) EXPECT_EQ(t->GetArticleExistant(c)->Contenu().NumeroMatiere, grec);

    ComPtr<IResultat> suppression = options->SupprimerTableau(crees, OOT_ContinuerSiErreur);
    ASSERT_TRUE(unCommit());
    EXPECT_FALSE(suppression);
    options->Supprimer(lien);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(t->NombreArticles(), 1u);
    EXPECT_FALSE(B.Base()->EnTransaction());

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie.tlx");
    EXPECT_EQ(relue->BaseXi->XiRelationMatiereEleve()->NombreArticles(), t->NombreArticles());
}

// The shifting insertion pushes the taken ranks down to the first free one (the last displaced
// subject lost past rank 12); the replacing insertion takes the first rank from the one asked;
// a subject the pupil already has changes nothing.
TEST_F(ServiceRelationMatiereEleveServeur, InsertionsIntoTheRankedList) {
    std::vector<uint32_t> m;
    for (int i = 0; i < 14; ++i) m.push_back(B.NouvelleMatiere(u"OPTION " + IntToStr(i)));
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceRelationMatiereEleve> options = Distant<IServiceRelationMatiereEleve>(auteur);

    const uint32_t e1 = B.NouvelEleve(u"Martin");
    Option(e1, m[2], 2), Option(e1, m[3], 3), Option(e1, m[5], 5);
    uint32_t cree = 99;
    options->AjouterMatiereALEleveVA(m[9], e1, 2, IA_EnCours, false, Normale, cree);
    EXPECT_EQ(Options(e1), (std::map<uint32_t, uint32_t>{{2, m[9]}, {3, m[2]}, {4, m[3]}, {5, m[5]}}));
    EXPECT_EQ(B.Base()->XiRelationMatiereEleve()->GetArticleExistant(cree)->Contenu().NumeroMatiere, m[3]);
    EXPECT_EQ(B.Base()->XiRelationMatiereEleve()->GetArticleExistant(cree)->Contenu().Ordre, 4u);
    // Already there: nothing moves.
    options->AjouterMatiereALEleveVA(m[5], e1, 2, IA_EnCours, false, Normale, cree);
    options->AjouterMatiereALEleveTLX(m[5], e1, 2, IA_EnCours, Normale, cree);
    EXPECT_EQ(cree, 0u);
    EXPECT_EQ(Options(e1).size(), 4u);
    // Starting over: the former options go, the subject takes the rank.
    options->AjouterMatiereALEleveVA(m[0], e1, 7, IA_EnCours, true, Sans, cree);
    EXPECT_EQ(Options(e1), (std::map<uint32_t, uint32_t>{{7, m[0]}}));

    const uint32_t e2 = B.NouvelEleve(u"Petit");
    for (uint32_t rang = 10; rang <= 12; ++rang) Option(e2, m[rang], rang);
    options->AjouterMatiereALEleveVA(m[1], e2, 10, IA_EnCours, false, Normale, cree);
    EXPECT_EQ(cree, 0u);
    EXPECT_EQ(Options(e2), (std::map<uint32_t, uint32_t>{{10, m[1]}, {11, m[10]}, {12, m[11]}}));
    for (uint32_t l : B.Base()->XiRelationMatiereEleve()->RelationsMatieresDeLEleve(e2, IA_EnCours, 0))
        EXPECT_EQ(B.Base()->XiRelationMatiereEleve()->GetArticleExistant(l)->Contenu().ModaliteDElection, Normale);

    const uint32_t e3 = B.NouvelEleve(u"Durand");
    Option(e3, m[5], 5), Option(e3, m[7], 7);
    options->AjouterMatiereALEleveTLX(m[1], e3, 3, IA_EnCours, Normale, cree);
    EXPECT_EQ(cree, 0u);
    EXPECT_EQ(Options(e3), (std::map<uint32_t, uint32_t>{{5, m[1]}, {7, m[7]}}));
    options->AjouterMatiereALEleveTLX(m[2], e3, 8, IA_EnCours, Normale, cree);
    EXPECT_EQ(Options(e3).at(8), m[2]);
    EXPECT_NE(cree, 0u);
    const std::map<uint32_t, uint32_t> avant = Options(e3);
    EXPECT_EQ(MessageDuRefus([&] { options->AjouterMatiereALEleveTLX(m[3], e3, 13, IA_EnCours, Normale, cree); }),
              u"Modification impossible");
    EXPECT_EQ(Options(e3), avant);
    // No pupil or no subject is told as such, before any rank is looked at.
    EXPECT_EQ(MessageDuRefus([&] { options->AjouterMatiereALEleveTLX(m[3], 0, 13, IA_EnCours, Normale, cree); }),
              u"Article inexistant");
    EXPECT_EQ(MessageDuRefus([&] { options->AjouterMatiereALEleveTLX(0, e3, 13, IA_EnCours, Normale, cree); }),
              u"Article inexistant");
    EXPECT_EQ(Options(e3), avant);
}

TEST_F(ServiceRelationMatiereEleveServeur, RefusalsComeBackAndChangeNothing) {
    const uint32_t anglais = B.NouvelleMatiere(u"ANGLAIS"), latin = B.NouvelleMatiere(u"LATIN");
    const uint32_t martin = B.NouvelEleve(u"Martin"), petit = B.NouvelEleve(u"Petit");
    const uint32_t grec = B.NouvelleMatiere(u"GREC");
    const uint32_t lien = Option(martin, anglais, 1);
    const uint32_t autreLien = Option(martin, latin, 2);
    const uint32_t supprimee = B.NouvelleMatiere(u"GRAVURE");
    const uint32_t identSupprimee = B.Base()->XiMatiere()->IdentDeNumero(supprimee);
    B.Base()->XiMatiere()->Supprimer(supprimee);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceRelationMatiereEleve> options = Distant<IServiceRelationMatiereEleve>(auteur);
    ComPtr<IServiceRelationMatiereEleve> brut = Distant<IServiceRelationMatiereEleve>(auteur, true);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const uint32_t identSupprime = 999998;
    const uint32_t identGrec = B.Base()->XiMatiere()->IdentDeNumero(grec);
    const uint32_t identPetit = B.Base()->XiEleve()->IdentDeNumero(petit);
    const std::vector<uint32_t> deux{petit, martin};
    TCardinalDynArray crees;
    const struct {
        const char* Libelle;
        std::function<void()> Appel;
    } cas[] = {
        {"a second link of the subject", [&] { uint32_t n; options->Creer(anglais, martin, 5, IA_EnCours, Normale, n); }},
        {"a second subject at a rank", [&] { uint32_t n; options->Creer(grec, martin, 1, IA_EnCours, Normale, n); }},
        {"a rank taken", [&] { options->ModifierOrdre(autreLien, 1); }},
        {"no subject", [&] { options->ModifierMatiere(lien, 0, Normale); }},
        {"an unknown link", [&] { brut->ModifierOrdre(identSupprime, 4); }},
        {"an unknown pupil",
         [&] { uint32_t n; brut->AjouterMatiereALEleveVA(identGrec, 999999, 3, IA_EnCours, false, Normale, n); }},
        {"a deleted subject", [&] { uint32_t n; brut->Creer(identSupprimee, identPetit, 4, IA_EnCours, Normale, n); }},
        {"an election modality beyond its kinds",
         [&] { options->ModifierMatiere(lien, grec, TypeModaliteDElection(6)); }},
        {"a link created with an election modality beyond its kinds",
         [&] { uint32_t n; options->Creer(grec, petit, 3, IA_EnCours, TypeModaliteDElection(6), n); }},
        {"an all-or-nothing array with a pupil who has the subject",
         [&] { options->CreerDepuisTableauEleves(anglais, deux, 3, IA_EnCours, Normale, crees, OOT_AnnulerSiErreur); }},
        {"a consulting user's deletion", [&] { Distant<IServiceRelationMatiereEleve>(lecteur)->Supprimer(lien); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_FALSE(MessageDuRefus(c.Appel).empty());
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(B.Base()->XiRelationMatiereEleve()->NombreArticles(), 2u);
    EXPECT_EQ(Options(martin), (std::map<uint32_t, uint32_t>{{1, anglais}, {2, latin}}));
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// A client holding its own copy of the tables names links by their idents: the links a creation
// over several pupils hands back travel as idents, as its subject and pupils do. They went as the
// server's raw numbers, so that a client read other pupils' options as those made.
TEST_F(ServiceRelationMatiereEleveServeur, TheLinksMadeOverSeveralPupilsTravelAsIdents) {
    const uint32_t grec = B.NouvelleMatiere(u"GREC");
    std::vector<uint32_t> eleves;
    for (const char16_t* nom : {u"Martin", u"Petit", u"D'Arcy"}) eleves.push_back(B.NouvelEleve(nom));
    TXiRelationMatiereEleve* t = B.Base()->XiRelationMatiereEleve();
    // Links made and deleted first, so that idents and numbers differ.
    std::vector<uint32_t> anciens;
    for (uint32_t e : eleves) anciens.push_back(Option(e, grec, 1));
    for (uint32_t l : anciens) B.Service<IServiceRelationMatiereEleve>()->Supprimer(l);
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceRelationMatiereEleve> brut = Distant<IServiceRelationMatiereEleve>(auteur, true);
    essaitcp::Traiter(50);

    TCardinalDynArray identsEleves, crees;
    for (uint32_t e : eleves) identsEleves.push_back(B.Base()->XiEleve()->IdentDeNumero(e));
    brut->CreerDepuisTableauEleves(B.Base()->XiMatiere()->IdentDeNumero(grec), identsEleves, 1, IA_EnCours, Normale,
                                   crees, OOT_ContinuerSiErreur);
    ASSERT_EQ(crees.size(), eleves.size());
    for (size_t i = 0; i < crees.size(); ++i) {
        const uint32_t n = t->NumeroDeIdent(crees[i]);
        ASSERT_NE(n, 0u) << "an ident of the links table";
        EXPECT_NE(crees[i], n) << "idents told apart from numbers";
        EXPECT_EQ(t->GetArticleExistant(n)->Contenu().NumeroEleve, eleves[i]);
        EXPECT_EQ(t->GetArticleExistant(n)->Contenu().NumeroMatiere, grec);
    }
}

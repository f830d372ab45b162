// The family memberships' service behind the data server, called by logged-in clients over real
// loopback connections: each modifying call is one commit the other client receives and the base
// file's journal replays; refusals come back with the base unchanged; the replacement of the
// sub-families of a list of elements as a table of cases.

#include "services/teaching/tests/LiensEnseignementEssai.h"
#include "services/tests/ServeurServicesEssai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using namespace essai_serveur;

class ServiceRelationFamilleServeur : public essai_services::TServeurBaseEssai<TBaseLiensEnseignementEssai> {
protected:
    // The sub-families the element of that kind belongs to, in ascending order.
    std::vector<uint32_t> SousFamillesDe(uint32_t AElement, TypeGenreFamille AGenre) const {
        TXiRelationFamille* t = B.Base()->XiRelationFamille();
        std::vector<uint32_t> r;
        for (uint32_t l : t->RelationsDeLElement(AElement, AGenre))
            r.push_back(t->GetArticleExistant(l)->Contenu().NumeroSousFamille);
        std::sort(r.begin(), r.end());
        return r;
    }
};

} // namespace

TEST_F(ServiceRelationFamilleServeur, MembershipsAreMadeInOneCommitEachAndReplayed) {
    const uint32_t profs = B.NouvelleFamilleDe(u"EQUIPES", TypeGenresFamille{FAM_Professeur});
    const uint32_t mixte = B.NouvelleFamilleDe(u"PROJETS", TypeGenresFamille{FAM_Professeur, FAM_Matiere});
    const uint32_t sciences = B.NouvelleSousFamille(profs, u"SCIENCES"), lettres = B.NouvelleSousFamille(profs, u"LETTRES");
    const uint32_t projetA = B.NouvelleSousFamille(mixte, u"PROJET A"), projetB = B.NouvelleSousFamille(mixte, u"PROJET B");
    const uint32_t dupont = B.ProfesseurEnregistre(u"DUPONT"), durand = B.ProfesseurEnregistre(u"DURAND");
    const uint32_t maths = B.NouvelleMatiere(u"MATHS");
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceRelationFamille> familles = Distant<IServiceRelationFamille>(auteur);
    essaitcp::Traiter(50);
    size_t attendues = Notifications(autre);
    auto unCommit = [&] {
        ++attendues;
        return essaitcp::Attendre([&] { return Notifications(autre) == attendues; });
    };
    TXiRelationFamille* t = B.Base()->XiRelationFamille();

    uint32_t lienDupont = 0, lienMaths = 0, lienDurand = 0;
    familles->Creer(sciences, FAM_Professeur, dupont, lienDupont);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(t->GetArticleExistant(lienDupont)->Contenu().NumeroFamille, profs);
    familles->Creer(projetA, FAM_Matiere, maths, lienMaths);
    ASSERT_TRUE(unCommit());
    familles->Creer(sciences, FAM_Professeur, durand, lienDurand);
    ASSERT_TRUE(unCommit());
    // A whole-record change keeps the stored ident.
    TypeRelationFamille modele = t->GetArticleExistant(lienDurand)->Contenu();
    modele.Ident = 0;
    modele.NumeroSousFamille = lettres;
    familles->ModifierSurModele(lienDurand, modele);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(t->GetArticleExistant(lienDurand)->Contenu().NumeroSousFamille, lettres);

    // The two teachers into both projects, DUPONT keeping SCIENCES, DURAND leaving LETTRES: one commit.
    const std::vector<uint32_t> deux{dupont, durand}, projets{projetA, projetB}, garder{sciences};
    familles->MettreAJourSousFamillesElements(FAM_Professeur, deux, projets, garder, OOT_ContinuerSiErreur);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(SousFamillesDe(dupont, FAM_Professeur), (std::vector<uint32_t>{sciences, projetA, projetB}));
    EXPECT_EQ(SousFamillesDe(durand, FAM_Professeur), (std::vector<uint32_t>{projetA, projetB}));
    EXPECT_EQ(SousFamillesDe(maths, FAM_Matiere), std::vector<uint32_t>{projetA}) << "another kind untouched";
    EXPECT_FALSE(B.Base()->EnTransaction());

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie.tlx");
    EXPECT_EQ(relue->BaseXi->XiRelationFamille()->NombreArticles(), 6u);

    // The array deletion counts no element done.
    const std::vector<uint32_t> unLien{lienMaths};
    ComPtr<IResultat> r = familles->SupprimerTableau(unLien, OOT_ContinuerSiErreurRetourSucces);
    ASSERT_TRUE(unCommit());
    ComPtr<IResultatOperationTableau> resume = Supports<IResultatOperationTableau>(r);
    ASSERT_TRUE(resume);
    EXPECT_EQ(resume->NombreReussites(), 0);
    EXPECT_FALSE(t->Existe(lienMaths));
    familles->Supprimer(lienDupont);
    ASSERT_TRUE(unCommit());
}

// The sub-families of a list of elements replaced, case by case on a fresh membership set: the
// memberships of the listed elements outside those to keep go, the new ones are made, everything
// else stays; an element that fails writes nothing and the others go on.
TEST_F(ServiceRelationFamilleServeur, SubFamiliesOfElementsAreReplaced) {
    const uint32_t famille = B.NouvelleFamilleDe(u"EQUIPES", TypeGenresFamille{FAM_Professeur, FAM_Matiere});
    const uint32_t a = B.NouvelleSousFamille(famille, u"A"), b = B.NouvelleSousFamille(famille, u"B");
    const uint32_t c = B.NouvelleSousFamille(famille, u"C");
    const uint32_t dupont = B.ProfesseurEnregistre(u"DUPONT"), durand = B.ProfesseurEnregistre(u"DURAND");
    const uint32_t martin = B.ProfesseurEnregistre(u"MARTIN");
    const uint32_t maths = B.NouvelleMatiere(u"MATHS");
    ComPtr<IServiceRelationFamille> s = B.Service<IServiceRelationFamille>();
    TXiRelationFamille* t = B.Base()->XiRelationFamille();
    using V = std::vector<uint32_t>;

    const struct {
        const char* Cas;
        V Elements, Nouvelles, ALaisser;
        V Dupont, Durand; // their sub-families after the call
        size_t Echecs;
    } cas[] = {
        {"no new and none kept: every membership of the listed goes", {dupont, durand}, {}, {}, {}, {}, 0},
        {"the kept stay, the others go, the new come", {dupont}, {c}, {a}, {a, c}, {b}, 0},
        {"kept and asked again: that element fails and writes nothing", {dupont, durand}, {a}, {a}, {a, b}, {a}, 1},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Cas);
        for (uint32_t l : t->TousLesNumeros()) t->Supprimer(l);
        // Before each case: DUPONT in A and B, DURAND in B, MARTIN in A, MATHS in A.
        uint32_t n = 0;
        s->Creer(a, FAM_Professeur, dupont, n);
        s->Creer(b, FAM_Professeur, dupont, n);
        s->Creer(b, FAM_Professeur, durand, n);
        s->Creer(a, FAM_Professeur, martin, n);
        s->Creer(a, FAM_Matiere, maths, n);
        ComPtr<IResultat> r = s->MettreAJourSousFamillesElements(FAM_Professeur, k.Elements, k.Nouvelles, k.ALaisser,
                                                                 OOT_ContinuerSiErreurRetourSucces);
        ComPtr<IResultatOperationTableau> resume = Supports<IResultatOperationTableau>(r);
        ASSERT_TRUE(resume);
        std::vector<uint32_t> echecs;
        resume->NumerosEnErreur(echecs);
        EXPECT_EQ(echecs.size(), k.Echecs);
        EXPECT_EQ(resume->NombreReussites(), 0);
        EXPECT_EQ(SousFamillesDe(dupont, FAM_Professeur), k.Dupont);
        EXPECT_EQ(SousFamillesDe(durand, FAM_Professeur), k.Durand);
        EXPECT_EQ(SousFamillesDe(martin, FAM_Professeur), V{a}) << "an element not listed";
        EXPECT_EQ(SousFamillesDe(maths, FAM_Matiere), V{a}) << "another kind";
    }
}

TEST_F(ServiceRelationFamilleServeur, RefusalsComeBackAndChangeNothing) {
    TBaseXiBrv* base = B.Base();
    const uint32_t profs = B.NouvelleFamilleDe(u"EQUIPES", TypeGenresFamille{FAM_Professeur});
    const uint32_t sciences = B.NouvelleSousFamille(profs, u"SCIENCES");
    const uint32_t partie = B.NouvelleSousFamille(profs, u"PARTIE");
    const uint32_t identPartie = base->XiSousFamille()->IdentDeNumero(partie);
    base->XiSousFamille()->Supprimer(partie);
    const uint32_t dupont = B.ProfesseurEnregistre(u"DUPONT");
    const uint32_t eleve = B.NouvelEleve(u"Petit");
    uint32_t lien = 0;
    B.Service<IServiceRelationFamille>()->Creer(sciences, FAM_Professeur, dupont, lien);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceRelationFamille> familles = Distant<IServiceRelationFamille>(auteur);
    ComPtr<IServiceRelationFamille> brut = Distant<IServiceRelationFamille>(auteur, true);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const uint32_t identSciences = base->XiSousFamille()->IdentDeNumero(sciences);
    const uint32_t identDupont = base->XiProfesseur()->IdentDeNumero(dupont);

    EXPECT_NE(ToUtf8(MessageDuRefus([&] { uint32_t n; familles->Creer(sciences, FAM_Eleve, eleve, n); }))
                  .find("Modification impossible"),
              std::string::npos)
        << "a pupil in a teachers-only family";
    const std::vector<uint32_t> lui{dupont}, aucune{}, sciencesSeule{sciences};
    const struct {
        const char* Libelle;
        std::function<void()> Appel;
    } cas[] = {
        {"a second membership", [&] { uint32_t n; familles->Creer(sciences, FAM_Professeur, dupont, n); }},
        {"no sub-family", [&] { uint32_t n; familles->Creer(0, FAM_Professeur, dupont, n); }},
        {"a deleted sub-family", [&] { uint32_t n; brut->Creer(identPartie, FAM_Professeur, identDupont, n); }},
        {"an unknown element", [&] { uint32_t n; brut->Creer(identSciences, FAM_Professeur, 999999, n); }},
        {"a teacher's ident as a class",
         [&] { uint32_t n; brut->Creer(identSciences, FAM_Classe, identDupont + 100000, n); }},
        {"a kind beyond its enumeration",
         [&] { uint32_t n; familles->Creer(sciences, TypeGenreFamille(8), dupont, n); }},
        {"no kind for a replacement",
         [&] { familles->MettreAJourSousFamillesElements(FAM_Aucun, lui, aucune, aucune, OOT_ContinuerSiErreur); }},
        {"an all-or-nothing replacement that fails",
         [&] {
             familles->MettreAJourSousFamillesElements(FAM_Professeur, lui, sciencesSeule, sciencesSeule,
                                                       OOT_AnnulerSiErreur);
         }},
        {"a whole-record change of no link",
         [&] {
             TypeRelationFamille r = base->XiRelationFamille()->GetArticleExistant(lien)->Contenu();
             familles->ModifierSurModele(0, r);
         }},
        {"a consulting user's deletion", [&] { Distant<IServiceRelationFamille>(lecteur)->Supprimer(lien); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_FALSE(MessageDuRefus(c.Appel).empty());
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(base->XiRelationFamille()->NombreArticles(), 1u);
    EXPECT_TRUE(base->XiRelationFamille()->Existe(lien));
    EXPECT_FALSE(base->EnTransaction());
}

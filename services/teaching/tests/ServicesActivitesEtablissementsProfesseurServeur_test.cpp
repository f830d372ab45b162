// Teachers' activities outside teaching and their establishments behind the data server, called
// by logged-in clients over real loopback connections: each modifying call is one commit the other
// client receives and the journal replays; the set of a teacher's establishments as a table of
// cases; refusals come back with the base unchanged.

#include "services/teaching/tests/LiensAnnexesEssai.h"
#include "services/tests/ServeurServicesEssai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using namespace essai_serveur;

class ServicesActivitesEtablissementsProfesseurServeur
    : public essai_services::TServeurBaseEssai<TBaseLiensAnnexesEssai> {
protected:
    // The establishments the teacher is linked to, sorted.
    std::vector<uint32_t> EtablissementsDe(uint32_t AProfesseur) const {
        TXiRelationProfesseurEtablissementVS* t = B.Base()->XiRelationProfesseurEtablissementVS();
        std::vector<uint32_t> r;
        for (uint32_t l : t->EtablissementsDuProfesseur(AProfesseur))
            r.push_back(t->GetArticleExistant(l)->Contenu().NumeroEtablissement);
        std::sort(r.begin(), r.end());
        return r;
    }
};

} // namespace

TEST_F(ServicesActivitesEtablissementsProfesseurServeur, LinksAreMadeInOneCommitEachAndReplayed) {
    const uint32_t prof = B.ProfesseurEnregistre(u"DUPONT");
    const uint32_t ahe = B.NouvelleAHE(u"UNSS"), autreAhe = B.NouvelleAHE(u"LABO");
    const uint32_t e1 = B.EtablissementEnregistre(u"LYCEE A"), e2 = B.EtablissementEnregistre(u"LYCEE B"),
                   e3 = B.EtablissementEnregistre(u"LYCEE C");
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceRelationProfAHE> activites = Distant<IServiceRelationProfAHE>(auteur);
    ComPtr<IServiceRelationProfesseurEtablissementVS> etablissements =
        Distant<IServiceRelationProfesseurEtablissementVS>(auteur);
    essaitcp::Traiter(50);
    size_t attendues = Notifications(autre);
    auto unCommit = [&] {
        ++attendues;
        return essaitcp::Attendre([&] { return Notifications(autre) == attendues; });
    };
    TBaseXiBrv* b = B.Base();

    uint32_t lienAhe = 0, autreLienAhe = 0;
    activites->Creer(prof, ahe, TypeDuree(2.5), lienAhe);
    ASSERT_TRUE(unCommit());
    activites->ModifierDuree(lienAhe, TypeDuree(4));
    ASSERT_TRUE(unCommit());
    TypeRelationProfAHE modele{};
    b->XiRelationProfAHE()->RemplirArticleDefaut(modele);
    modele.NumeroProfesseur = prof;
    modele.NumeroAHE = autreAhe;
    modele.DureeAHE = TypeDuree(1);
    activites->CreerSurModele(modele, autreLienAhe);
    ASSERT_TRUE(unCommit());
    // The activities' array deletion counts nothing done, even what it deletes.
    const std::vector<uint32_t> unAhe{autreLienAhe};
    EXPECT_EQ(NombreReussitesLiensAnnexes(activites->SupprimerTableau(unAhe, OOT_ContinuerSiErreurRetourSucces)), 0u);
    ASSERT_TRUE(unCommit());
    EXPECT_FALSE(b->XiRelationProfAHE()->Existe(autreLienAhe));

    uint32_t lienE1 = 0, lienE2 = 0;
    etablissements->Creer(prof, e1, lienE1);
    ASSERT_TRUE(unCommit());
    etablissements->Creer(prof, e2, lienE2);
    ASSERT_TRUE(unCommit());
    // e1 goes, e2 stays, e3 is made once although given twice: one commit.
    const std::vector<uint32_t> voulus{e2, e3, e3};
    etablissements->DefinirEtablissementPourProfesseur(prof, voulus);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(EtablissementsDe(prof), (std::vector<uint32_t>{e2, e3}));
    EXPECT_TRUE(b->XiRelationProfesseurEtablissementVS()->Existe(lienE2)) << "an establishment kept keeps its link";
    EXPECT_FALSE(b->EnTransaction());

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    ASSERT_EQ(r->XiRelationProfAHE()->NombreArticles(), 1u);
    const TypeRelationProfAHE lu =
        r->XiRelationProfAHE()->GetArticleExistant(r->XiRelationProfAHE()->TousLesNumeros().front())->Contenu();
    EXPECT_EQ(double(lu.DureeAHE), 4.0);
    EXPECT_EQ(r->XiAHE()->IdentDeNumero(lu.NumeroAHE), b->XiAHE()->IdentDeNumero(ahe));
    EXPECT_EQ(r->XiRelationProfesseurEtablissementVS()->NombreArticles(), 2u);

    // The establishments' array deletion counts each link it deletes.
    const std::vector<uint32_t> deux = b->XiRelationProfesseurEtablissementVS()->EtablissementsDuProfesseur(prof);
    EXPECT_EQ(NombreReussitesLiensAnnexes(etablissements->SupprimerTableau(deux, OOT_ContinuerSiErreurRetourSucces)),
              2u);
    ASSERT_TRUE(unCommit());
    activites->Supprimer(lienAhe);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(b->XiRelationProfAHE()->NombreArticles() + b->XiRelationProfesseurEtablissementVS()->NombreArticles(), 0u);
}

TEST_F(ServicesActivitesEtablissementsProfesseurServeur, TheSetOfATeachersEstablishmentsAsCases) {
    const uint32_t prof = B.ProfesseurEnregistre(u"DUPONT");
    const uint32_t e1 = B.EtablissementEnregistre(u"LYCEE A"), e2 = B.EtablissementEnregistre(u"LYCEE B"),
                   e3 = B.EtablissementEnregistre(u"LYCEE C");
    ComPtr<IServiceRelationProfesseurEtablissementVS> service = B.Service<IServiceRelationProfesseurEtablissementVS>();
    const struct {
        const char* Libelle;
        std::vector<uint32_t> Avant, Donnes, Apres;
    } cas[] = {
        {"its current establishments change nothing", {e1, e2}, {e2, e1}, {e1, e2}},
        {"an empty set deletes every link", {e1, e2}, {}, {}},
        {"one given twice is linked once", {}, {e3, e3}, {e3}},
        {"a mixed change", {e1, e2}, {e2, e3}, {e2, e3}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        TXiRelationProfesseurEtablissementVS* t = B.Base()->XiRelationProfesseurEtablissementVS();
        for (uint32_t l : t->EtablissementsDuProfesseur(prof)) t->Supprimer(l);
        std::vector<uint32_t> avant;
        for (uint32_t e : c.Avant) {
            uint32_t n = 0;
            service->Creer(prof, e, n);
            avant.push_back(n);
        }
        service->DefinirEtablissementPourProfesseur(prof, c.Donnes);
        EXPECT_EQ(EtablissementsDe(prof), c.Apres);
        // What stays keeps its link.
        for (uint32_t l : avant) {
            const uint32_t e = t->Existe(l) ? t->GetArticleExistant(l)->Contenu().NumeroEtablissement : 0;
            if (e != 0) {
                EXPECT_NE(std::find(c.Apres.begin(), c.Apres.end(), e), c.Apres.end());
            }
        }
    }
    // A refused creation takes back the deletions made before it.
    const std::vector<uint32_t> inconnu{e1, 999999};
    EXPECT_FALSE(MessageDuRefus([&] { service->DefinirEtablissementPourProfesseur(prof, inconnu); }).empty());
    EXPECT_EQ(EtablissementsDe(prof), (std::vector<uint32_t>{e2, e3}));
    EXPECT_FALSE(B.Base()->EnTransaction());
}

TEST_F(ServicesActivitesEtablissementsProfesseurServeur, RefusalsComeBackAndChangeNothing) {
    TBaseXiBrv* b = B.Base();
    const uint32_t prof = B.ProfesseurEnregistre(u"DUPONT");
    const uint32_t ahe = B.NouvelleAHE(u"UNSS");
    const uint32_t e1 = B.EtablissementEnregistre(u"LYCEE A"), e2 = B.EtablissementEnregistre(u"LYCEE B");
    uint32_t lienAhe = 0, lienE1 = 0, supprime = 0;
    B.Service<IServiceRelationProfAHE>()->Creer(prof, ahe, TypeDuree(2), lienAhe);
    B.Service<IServiceRelationProfesseurEtablissementVS>()->Creer(prof, e1, lienE1);
    B.Service<IServiceRelationProfesseurEtablissementVS>()->Creer(prof, e2, supprime);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceRelationProfAHE> activites = Distant<IServiceRelationProfAHE>(auteur);
    ComPtr<IServiceRelationProfAHE> brut = Distant<IServiceRelationProfAHE>(auteur, true);
    ComPtr<IServiceRelationProfesseurEtablissementVS> etablissements =
        Distant<IServiceRelationProfesseurEtablissementVS>(auteur);
    ComPtr<IServiceRelationProfesseurEtablissementVS> etablissementsBrut =
        Distant<IServiceRelationProfesseurEtablissementVS>(auteur, true);
    // Another client deletes a link the author still holds.
    Distant<IServiceRelationProfesseurEtablissementVS>(autre)->Supprimer(supprime);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const uint32_t identProf = b->XiProfesseur()->IdentDeNumero(prof);
    const uint32_t identE1 = b->XiEtablissement()->IdentDeNumero(e1);
    ASSERT_NE(identProf, b->XiRelationProfAHE()->IdentDeNumero(lienAhe));

    const struct {
        const char* Libelle;
        std::function<void()> Appel;
    } cas[] = {
        {"a second link of the teacher and activity", [&] { uint32_t n; activites->Creer(prof, ahe, TypeDuree(1), n); }},
        {"a second link of the teacher and establishment", [&] { uint32_t n; etablissements->Creer(prof, e1, n); }},
        {"an unknown activity", [&] { uint32_t n; brut->Creer(identProf, 999999, TypeDuree(1), n); }},
        {"a teacher's ident as a link", [&] { brut->ModifierDuree(identProf, TypeDuree(1)); }},
        {"no link", [&] { activites->Supprimer(0); }},
        {"a link another client deleted", [&] { etablissements->Supprimer(supprime); }},
        {"a deleted link's duration", [&] { activites->ModifierDuree(supprime, TypeDuree(1)); }},
        {"an all-or-nothing deletion with a missing link",
         [&] {
             const std::vector<uint32_t> deux{lienE1, 0};
             etablissements->SupprimerTableau(deux, OOT_AnnulerSiErreur);
         }},
        {"a set with an unknown establishment, after a deletion",
         [&] {
             const std::vector<uint32_t> voulus{identE1 + 900000};
             etablissementsBrut->DefinirEtablissementPourProfesseur(identProf, voulus);
         }},
        {"a consulting user's activity",
         [&] { Distant<IServiceRelationProfAHE>(lecteur)->ModifierDuree(lienAhe, TypeDuree(9)); }},
        {"a consulting user's establishments",
         [&] {
             Distant<IServiceRelationProfesseurEtablissementVS>(lecteur)->DefinirEtablissementPourProfesseur(
                 prof, std::vector<uint32_t>{});
         }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_FALSE(MessageDuRefus(c.Appel).empty());
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(double(b->XiRelationProfAHE()->GetArticleExistant(lienAhe)->Contenu().DureeAHE), 2.0);
    EXPECT_EQ(EtablissementsDe(prof), std::vector<uint32_t>{e1});
    EXPECT_EQ(b->XiRelationProfAHE()->NombreArticles(), 1u);
}

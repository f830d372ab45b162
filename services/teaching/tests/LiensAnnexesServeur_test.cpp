// The imported structure's links, the group components and the inspectors' disciplines behind the
// data server: the client-facing ones called by logged-in clients over real loopback connections
// (one commit each, received and replayed), the group components reached in process only and
// refused to a peer; the edge cases and refusals as tables of cases, the base unchanged.

#include "services/teaching/tests/LiensAnnexesEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/timetable/TableBrv_Groupe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace essai_serveur;

class LiensAnnexesServeur
    : public essai_services::TServeurBaseEssai<TBaseLiensAnnexesEssai> {
protected:
    uint32_t GroupeDeClasses(const String& ANom) {
        return TBaseLiensAnnexesEssai::LigneDe<TypeGroupe>(B.Base()->XiGroupe(), [&](auto& g) {
            g.NomTlx = ANom;
            g.NomVarenta = ANom;
            g.CreeDansTlx = true;
        });
    }
};

int32_t NombreErreursLiensStructure(const ComPtr<IResultat>& AResultat) {
    ComPtr<IResultatOperationTableau> resume = Supports<IResultatOperationTableau>(AResultat);
    return resume ? resume->NombreErreurs() : -1;
}

} // namespace

TEST_F(LiensAnnexesServeur, LinksInOneCommitEachAndReplayed) {
    TBaseXiBrv* b = B.Base();
    const uint32_t division = B.NouvelleDivisionGEP(u"3A"), partie = B.NouvelleDivisionGEP(u"3A1");
    const uint32_t mef = B.NouveauMEFGEP(u"1001");
    const uint32_t groupe = B.NouveauGroupeGEP(u"G1");
    const uint32_t eleve = B.NouvelEleveGEP(u"LEROY");
    const uint32_t inspecteur = B.NouvelInspecteur(u"IPR");
    const uint32_t maths = B.NouvelleDiscipline(u"MATHS"), svt = B.NouvelleDiscipline(u"SVT"),
                   eps = B.NouvelleDiscipline(u"EPS");
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceRelationDivisionMEFGEP> mefs = Distant<IServiceRelationDivisionMEFGEP>(auteur);
    ComPtr<IServiceRelationGroupeDivisionGEP> divisions = Distant<IServiceRelationGroupeDivisionGEP>(auteur);
    ComPtr<IServiceRelationGroupeEleveGEP> eleves = Distant<IServiceRelationGroupeEleveGEP>(auteur);
    ComPtr<IServiceRelationInspecteurDiscipline> disciplines = Distant<IServiceRelationInspecteurDiscipline>(auteur);
    essaitcp::Traiter(50);
    size_t attendues = Notifications(autre);
    auto unCommit = [&] {
        ++attendues;
        return essaitcp::Attendre([&] { return Notifications(autre) == attendues; });
    };

    uint32_t lienMEF = 0, lienPartie = 0, lienGroupe = 0, lienModele = 0, lienEleve = 0, lienEleveModele = 0;
    mefs->Creer(division, mef, lienMEF);
    ASSERT_TRUE(unCommit());
    // A class part's link takes the division given for it; a group's link takes the group. The
    // number given for the other side is ignored (here one that names nothing).
    divisions->Creer(tgr_ClassePartie, groupe, division, partie, lienPartie);
    ASSERT_TRUE(unCommit());
    divisions->Creer(tgr_GroupeComposante, groupe, 0, partie, lienGroupe);
    ASSERT_TRUE(unCommit());
    const TypeRelationGroupeDivisionGEP dePartie = b->XiRelationGroupeDivisionGEP()->GetArticleExistant(lienPartie)->Contenu();
    EXPECT_EQ(dePartie.NumeroGroupe, division);
    EXPECT_EQ(dePartie.NumeroDivision, partie);
    EXPECT_EQ(b->XiRelationGroupeDivisionGEP()->GetArticleExistant(lienGroupe)->Contenu().NumeroGroupe, groupe);
    TypeRelationGroupeDivisionGEP modele{0, tgr_ClassePartie, division, division};
    divisions->CreerSurModele(modele, lienModele);
    ASSERT_TRUE(unCommit());
    eleves->Creer(eleve, groupe, lienEleve);
    ASSERT_TRUE(unCommit());
    const uint32_t autreGroupe = B.NouveauGroupeGEP(u"G2");
    essaitcp::Traiter(50);
    attendues = Notifications(autre);
    TypeRelationGroupeEleveGEP modeleEleve{0, eleve, autreGroupe};
    eleves->CreerSurModele(modeleEleve, lienEleveModele);
    ASSERT_TRUE(unCommit());

    uint32_t lienMaths = 0;
    disciplines->Creer(inspecteur, maths, lienMaths);
    ASSERT_TRUE(unCommit());
    const std::vector<uint32_t> deux{svt, eps};
    EXPECT_EQ(NombreReussitesLiensAnnexes(disciplines->CreerTableau(inspecteur, deux, OOT_ContinuerSiErreurRetourSucces)),
              2u);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(b->XiRelationInspecteurDiscipline()->NumerosRelationsDeLInspecteur(inspecteur).size(), 3u);
    EXPECT_FALSE(b->EnTransaction());

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    EXPECT_EQ(r->XiRelationDivisionMEFGEP()->NombreArticles(), 1u);
    EXPECT_EQ(r->XiRelationGroupeDivisionGEP()->NombreArticles(), 3u);
    EXPECT_EQ(r->XiRelationGroupeEleveGEP()->NombreArticles(), 2u);
    EXPECT_EQ(r->XiRelationInspecteurDiscipline()->NombreArticles(), 3u);

    // The imported structure's array deletions count nothing done; the inspectors' count each.
    EXPECT_EQ(NombreReussitesLiensAnnexes(
                  mefs->SupprimerTableau(std::vector<uint32_t>{lienMEF}, OOT_ContinuerSiErreurRetourSucces)),
              0u);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(NombreReussitesLiensAnnexes(divisions->SupprimerTableau(std::vector<uint32_t>{lienPartie, lienGroupe},
                                                                       OOT_ContinuerSiErreurRetourSucces)),
              0u);
    ASSERT_TRUE(unCommit());
    divisions->Supprimer(lienModele);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(NombreReussitesLiensAnnexes(
                  eleves->SupprimerTableau(std::vector<uint32_t>{lienEleve}, OOT_ContinuerSiErreurRetourSucces)),
              0u);
    ASSERT_TRUE(unCommit());
    eleves->Supprimer(lienEleveModele);
    ASSERT_TRUE(unCommit());
    disciplines->Supprimer(lienMaths);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(NombreReussitesLiensAnnexes(disciplines->SupprimerTableau(
                  b->XiRelationInspecteurDiscipline()->NumerosRelationsDeLInspecteur(inspecteur),
                  OOT_ContinuerSiErreurRetourSucces)),
              2u);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(b->XiRelationDivisionMEFGEP()->NombreArticles() + b->XiRelationGroupeDivisionGEP()->NombreArticles() +
                  b->XiRelationGroupeEleveGEP()->NombreArticles() + b->XiRelationInspecteurDiscipline()->NombreArticles(),
              0u);
}

// A discipline the inspector already has is one failed element: kept going, the others are made;
// all or nothing, none is.
TEST_F(LiensAnnexesServeur, InspectorDisciplinesInOneCallAsCases) {
    TBaseXiBrv* b = B.Base();
    const uint32_t maths = B.NouvelleDiscipline(u"MATHS"), svt = B.NouvelleDiscipline(u"SVT"),
                   eps = B.NouvelleDiscipline(u"EPS");
    ComPtr<IServiceRelationInspecteurDiscipline> service = B.Service<IServiceRelationInspecteurDiscipline>();
    const struct {
        const char* Libelle;
        TypeOptionOperationTableau Option;
        bool Refuse;
        size_t Liens;
        int32_t Reussites;
    } cas[] = {
        {"kept going", OOT_ContinuerSiErreur, false, 3, 2},
        {"all or nothing", OOT_AnnulerSiErreur, true, 1, 0},
    };
    int32_t k = 0;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t inspecteur = B.NouvelInspecteur(u"IPR" + IntToStr(++k));
        uint32_t lien = 0;
        service->Creer(inspecteur, svt, lien);
        ComPtr<IResultat> resultat;
        const String refus = MessageDuRefus(
            [&] { resultat = service->CreerTableau(inspecteur, std::vector<uint32_t>{maths, svt, eps}, c.Option); });
        EXPECT_EQ(refus.empty(), !c.Refuse);
        EXPECT_EQ(b->XiRelationInspecteurDiscipline()->NumerosRelationsDeLInspecteur(inspecteur).size(), c.Liens);
        if (!c.Refuse) {
            EXPECT_EQ(NombreErreursLiensStructure(resultat), 1);
            EXPECT_EQ(int32_t(NombreReussitesLiensAnnexes(resultat)), c.Reussites);
        }
        EXPECT_FALSE(b->EnTransaction());
    }
}

// The group components are written by the server's own code: made and deleted in process, each in
// one transaction; a peer is refused before the service.
TEST_F(LiensAnnexesServeur, GroupComponentsInProcessOnly) {
    TBaseXiBrv* b = B.Base();
    const uint32_t classe = B.NouvelleClasse(u"4A"), autreClasse = B.NouvelleClasse(u"4B");
    const uint32_t groupe = GroupeDeClasses(u"LATINISTES");
    ComPtr<IServiceRelationGroupeComposante> composantes = B.Service<IServiceRelationGroupeComposante>();
    uint32_t c1 = 0, c2 = 0;
    composantes->Creer(groupe, classe, Classe, c1);
    composantes->Creer(groupe, autreClasse, Classe, c2);
    EXPECT_EQ(b->XiRelationGroupeComposante()->NumerosClassesComposantesDuGroupe(groupe).size(), 2u);
    composantes->Supprimer(c1);
    EXPECT_FALSE(b->XiRelationGroupeComposante()->Existe(c1));

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const size_t lignes = b->XiRelationGroupeComposante()->NombreArticles();
    const struct {
        const char* Libelle;
        std::function<void()> Appel;
        const char* Message;
    } cas[] = {
        {"a peer's call", [&] { AppelerEnProcessusADistance(auteur, IServiceRelationGroupeComposante::IID); },
         "L'invocation à distance n'est pas autorisée pour ce type de service"},
        {"a second component of the pair", [&] { uint32_t n; composantes->Creer(groupe, autreClasse, Classe, n); }, ""},
        {"the reserved group",
         [&] { uint32_t n; composantes->Creer(b->XiGroupe()->NumeroGroupeVide(), classe, Classe, n); }, ""},
        {"a class part that does not exist", [&] { uint32_t n; composantes->Creer(groupe, 999999, PartieDivision, n); }, ""},
        {"no link", [&] { composantes->Supprimer(0); }, ""},
        {"a deleted link", [&] { composantes->Supprimer(c1); }, ""},
        {"an all-or-nothing deletion with a missing link",
         [&] { composantes->SupprimerTableau(std::vector<uint32_t>{c2, c1}, OOT_AnnulerSiErreur); }, ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const std::string message = ToUtf8(MessageDuRefus(c.Appel));
        EXPECT_FALSE(message.empty());
        EXPECT_NE(message.find(c.Message), std::string::npos) << message;
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(b->XiRelationGroupeComposante()->NombreArticles(), lignes);
    EXPECT_TRUE(b->XiRelationGroupeComposante()->Existe(c2));
    EXPECT_FALSE(b->EnTransaction());
}

TEST_F(LiensAnnexesServeur, RefusalsComeBackAndChangeNothing) {
    TBaseXiBrv* b = B.Base();
    const uint32_t division = B.NouvelleDivisionGEP(u"3A");
    const uint32_t mef = B.NouveauMEFGEP(u"1001");
    const uint32_t groupe = B.NouveauGroupeGEP(u"G1");
    const uint32_t eleve = B.NouvelEleveGEP(u"LEROY");
    const uint32_t inspecteur = B.NouvelInspecteur(u"IPR");
    const uint32_t maths = B.NouvelleDiscipline(u"MATHS");
    uint32_t lienMEF = 0, lienEleve = 0, lienDiscipline = 0, supprime = 0;
    B.Service<IServiceRelationDivisionMEFGEP>()->Creer(division, mef, lienMEF);
    B.Service<IServiceRelationGroupeEleveGEP>()->Creer(eleve, groupe, lienEleve);
    B.Service<IServiceRelationInspecteurDiscipline>()->Creer(inspecteur, maths, lienDiscipline);
    B.Service<IServiceRelationGroupeDivisionGEP>()->Creer(tgr_GroupeComposante, groupe, 0, division, supprime);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceRelationDivisionMEFGEP> mefs = Distant<IServiceRelationDivisionMEFGEP>(auteur);
    ComPtr<IServiceRelationDivisionMEFGEP> mefsBrut = Distant<IServiceRelationDivisionMEFGEP>(auteur, true);
    ComPtr<IServiceRelationGroupeDivisionGEP> divisions = Distant<IServiceRelationGroupeDivisionGEP>(auteur);
    ComPtr<IServiceRelationGroupeEleveGEP> eleves = Distant<IServiceRelationGroupeEleveGEP>(auteur);
    ComPtr<IServiceRelationInspecteurDiscipline> disciplines = Distant<IServiceRelationInspecteurDiscipline>(auteur);
    ComPtr<IServiceRelationInspecteurDiscipline> disciplinesBrut =
        Distant<IServiceRelationInspecteurDiscipline>(auteur, true);
    Distant<IServiceRelationGroupeDivisionGEP>(autre)->Supprimer(supprime);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const uint32_t identEleve = b->XiEleveGEP()->IdentDeNumero(eleve);
    ASSERT_EQ(b->XiRelationDivisionMEFGEP()->NumeroDeIdent(identEleve + 500), 0u);

    const struct {
        const char* Libelle;
        std::function<void()> Appel;
    } cas[] = {
        {"a second study code of the class", [&] { uint32_t n; mefs->Creer(division, mef, n); }},
        {"a second group of the pupil", [&] { uint32_t n; eleves->Creer(eleve, groupe, n); }},
        {"a second discipline of the inspector", [&] { uint32_t n; disciplines->Creer(inspecteur, maths, n); }},
        {"no inspector for an array of disciplines",
         [&] { disciplinesBrut->CreerTableau(0, std::vector<uint32_t>{b->XiDiscipline()->IdentDeNumero(maths)}, OOT_ContinuerSiErreur); }},
        {"an unknown link", [&] { mefsBrut->Supprimer(identEleve + 500); }},
        {"a genre beyond its range",
         [&] { uint32_t n; divisions->Creer(TypeGenreRelationRessourceGEP(7), groupe, division, division, n); }},
        {"a model's genre beyond its range",
         [&] {
             TypeRelationGroupeDivisionGEP m{0, TypeGenreRelationRessourceGEP(7), division, division};
             uint32_t n;
             divisions->CreerSurModele(m, n);
         }},
        {"a link another client deleted", [&] { divisions->Supprimer(supprime); }},
        {"no link", [&] { disciplines->Supprimer(0); }},
        {"a consulting user's study code", [&] { Distant<IServiceRelationDivisionMEFGEP>(lecteur)->Supprimer(lienMEF); }},
        {"a consulting user's discipline",
         [&] { Distant<IServiceRelationInspecteurDiscipline>(lecteur)->Supprimer(lienDiscipline); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_FALSE(MessageDuRefus(c.Appel).empty());
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(b->XiRelationDivisionMEFGEP()->NombreArticles(), 1u);
    EXPECT_EQ(b->XiRelationGroupeEleveGEP()->NombreArticles(), 1u);
    EXPECT_EQ(b->XiRelationInspecteurDiscipline()->NombreArticles(), 1u);
}

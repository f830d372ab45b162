// The teaching services behind the data server, called by logged-in clients over real loopback
// connections: a group service over two classes with its class parts, made co-taught, losing a
// co-teacher, changing subject, deleted with what hangs on it; each call one commit the other
// client receives and the journal replays; refusals with the base unchanged; the shaping rules
// (levels from class names, first sub-service, responsible co-teacher) as a table.

#include "services/competences/ServiceEvaluation.h"
#include "services/marks/ServiceCoefficientGeneral.h"
#include "services/marks/ServiceDevoir.h"
#include "services/marks/ServiceRelationDevoirService.h"
#include "services/settings/ServicesParametres.h"
#include "services/structure/ServiceGroupe.h"
#include "services/teaching/tests/ServiceServiceEssai.h"
#include "tables/competences/TableBrv_Evaluation.h"
#include "tables/marks/TableBrv_Appreciation.h"
#include "tables/marks/TableBrv_CoefficientGeneral.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/marks/TableBrv_RelationDevoirService.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "services/tests/ServeurServicesEssai.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace essai_serveur;

using TServiceServiceServeur = essai_services::TServeurBaseEssai<TBaseServicesEnseignementEssai>;

} // namespace

TEST_F(TServiceServiceServeur, AGroupServiceIsShapedChangedAndDeletedInOneCommitEachAndReplays) {
    TXiService* t = B.Base()->XiService();
    const uint32_t sciences = B.NouvelleMetaMatiere(u"Sciences");
    const uint32_t maths = B.MatiereDuGroupe(u"MATHS", sciences);
    const uint32_t physique = B.MatiereDuGroupe(u"PHYSIQUE", sciences);
    const uint32_t francais = B.NouvelleMatiere(u"FRANCAIS");
    const uint32_t c1 = B.NouvelleClasse(u"Z1"), c2 = B.NouvelleClasse(u"Z2");
    const uint32_t groupe = B.GroupeDeClasses(u"G1", {c1, c2});
    const uint32_t p1 = B.NouveauProfesseur(u"Un"), p2 = B.NouveauProfesseur(u"Deux"), p3 = B.NouveauProfesseur(u"Trois");
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceService> services = Distant<IServiceService>(auteur);
    essaitcp::Traiter(50);
    size_t attendues = Notifications(autre);
    auto unCommit = [&] {
        ++attendues;
        return essaitcp::Attendre([&] { return Notifications(autre) == attendues; });
    };

    // The group service and one class part per class of its group; the classes get the level Z.
    TypeService modele = B.Modele(maths, 0, groupe, p1);
    uint32_t g = 0;
    services->Creer(modele, {}, g);
    ASSERT_TRUE(unCommit());
    const uint32_t identG = B.LeService(g).Ident;
    EXPECT_EQ(B.LeService(g).IdentServicePere, identG) << "its own father";
    const std::vector<uint32_t> parties = t->NumerosServicesFils(g);
    ASSERT_EQ(parties.size(), 2u);
    TypeEnsembleCardinal classes;
    for (uint32_t p : parties) {
        EXPECT_EQ(B.LeService(p).IdentServicePere, identG);
        EXPECT_EQ(B.LeService(p).NumeroGroupe, groupe);
        classes.Add(B.LeService(p).NumeroClasse);
    }
    EXPECT_EQ(classes.Items(), (std::vector<uint32_t>{c1, c2}));
    const uint32_t niveauZ = B.Base()->XiNiveau()->ChercherParLibelle(u"Z");
    ASSERT_NE(niveauZ, 0u);
    EXPECT_EQ(B.Classe(c1).NumeroNiveau, niveauZ);
    EXPECT_EQ(B.Classe(c2).NumeroNiveau, niveauZ);
    EXPECT_NE(B.Base()->XiRelationNiveauMetaMatiere()->NumeroDeRelation(sciences, niveauZ), 0u);
    EXPECT_NE(B.Base()->XiRelationProfMetaMatiere()->NumeroDeRelation(sciences, niveauZ, p1), 0u);
    EXPECT_EQ(B.Progressions->Nombre(IServiceProgression::kNumero_CreerParDefautDeService), 3u);
    EXPECT_NE(B.Base()->XiRelationPeriodeNotationService()->NumeroDeRelation(0, g), 0u);

    // Co-taught by three: a sub-service per teacher under the group service, copied under each part.
    services->ModifierLesProfesseurs(g, p1, std::vector<uint32_t>{p2, p3});
    ASSERT_TRUE(unCommit()) << "the whole reshaping in one commit";
    EXPECT_TRUE(B.LeService(g).EstEnCoEnseignement);
    EXPECT_FALSE(B.LeService(g).AfficherProfResponsable) << "the co-teaching display preset";
    const std::vector<uint32_t> sousG = B.SousServices(g);
    ASSERT_EQ(sousG.size(), 3u);
    TypeEnsembleCardinal profs;
    for (uint32_t u : sousG) {
        EXPECT_TRUE(B.LeService(u).EstIssuDeCoEnseignement);
        EXPECT_EQ(B.LeService(u).VolumeHoraire, 0u);
        profs.Add(B.LeService(u).NumeroProfesseur);
        EXPECT_EQ(t->NumerosServicesFils(u).size(), 2u) << "copied under each class part";
    }
    EXPECT_EQ(profs.Items(), (std::vector<uint32_t>{p1, p2, p3}));
    EXPECT_EQ(t->NombreArticles(), 12u);
    EXPECT_EQ(B.LeService(g).NumeroProfesseur, p1);

    // A co-teacher leaves: his sub-service and its copies go, co-teaching stays with two.
    services->ModifierLesProfesseurs(g, p1, std::vector<uint32_t>{p2});
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(t->NombreArticles(), 9u);
    EXPECT_TRUE(B.LeService(g).EstEnCoEnseignement);
    EXPECT_TRUE(t->EnsembleSousServicesDuProfesseur(g, p3).Items().empty());

    // Another subject: the parts follow, the sub-services move to the new subject's sub-subject.
    services->ModifierMatiere(g, physique, 0);
    ASSERT_TRUE(unCommit());
    for (uint32_t p : t->NumerosServicesFils(g)) EXPECT_EQ(B.LeService(p).NumeroMatiere, physique);
    for (uint32_t u : B.SousServices(g))
        EXPECT_EQ(B.Base()->XiSousMatiere()->GetArticleExistant(B.LeService(u).NumeroMatiere)->Contenu().NumeroMatiereMere,
                  physique);

    // A class service kept to the end, its teacher changed.
    uint32_t classe = 0;
    TypeService francaisZ1 = B.Modele(francais, c1, 0, p1);
    services->Creer(francaisZ1, {}, classe);
    ASSERT_TRUE(unCommit());
    services->ModifierProfesseur(classe, p3);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(B.LeService(classe).NumeroProfesseur, p3);

    // The group service goes with its parts, their sub-services and their grading-period links.
    const size_t liensAvant = B.Base()->XiRelationPeriodeNotationService()->NombreArticles();
    services->Supprimer(g);
    ASSERT_TRUE(unCommit()) << "the deletion cascade in one commit";
    EXPECT_EQ(t->NombreArticles(), 1u);
    EXPECT_EQ(B.Base()->XiRelationPeriodeNotationService()->RelationsDuService(classe).size(),
              B.Base()->XiRelationPeriodeNotationService()->NombreArticles());
    EXPECT_LT(B.Base()->XiRelationPeriodeNotationService()->NombreArticles(), liensAvant);
    EXPECT_EQ(B.Base()->XiRelationProfMetaMatiere()->NumeroDeRelation(sciences, niveauZ, p1), 0u)
        << "the teacher's link went with his last service of that group and level";
    EXPECT_EQ(B.Base()->XiRelationNiveauMetaMatiere()->NumeroDeRelation(sciences, niveauZ), 0u);
    EXPECT_FALSE(B.Base()->EnTransaction());

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie.tlx");
    TXiService* r = relue->BaseXi->XiService();
    ASSERT_EQ(r->NombreArticles(), 1u);
    const uint32_t n = r->NumeroDeIdent(B.LeService(classe).Ident);
    ASSERT_NE(n, 0u);
    EXPECT_EQ(r->GetArticleExistant(n)->Contenu().NumeroMatiere, francais);
    EXPECT_EQ(r->GetArticleExistant(n)->Contenu().NumeroClasse, c1);
    EXPECT_EQ(r->GetArticleExistant(n)->Contenu().IdentServicePere, B.LeService(classe).Ident);
    EXPECT_EQ(relue->BaseXi->XiClasse()->GetArticleExistant(c2)->Contenu().NumeroNiveau, niveauZ);
}

TEST_F(TServiceServiceServeur, RefusalsComeBackAndChangeNothing) {
    const uint32_t maths = B.NouvelleMatiere(u"MATHS");
    const uint32_t c1 = B.NouvelleClasse(u"Z1");
    const uint32_t groupe = B.GroupeDeClasses(u"G1", {c1});
    const uint32_t identGroupe = B.Base()->XiGroupe()->IdentDeNumero(groupe);
    const uint32_t p1 = B.NouveauProfesseur(u"Un"), p2 = B.NouveauProfesseur(u"Deux");
    ComPtr<IServiceService> local = B.Service<IServiceService>();
    uint32_t classe = 0, g = 0, efface = 0;
    TypeService m = B.Modele(maths, c1, 0, p1);
    local->Creer(m, {}, classe);
    m = B.Modele(maths, 0, groupe, p1);
    local->Creer(m, {}, g);
    m = B.Modele(maths, c1, 0, p2);
    local->Creer(m, {}, efface);
    const uint32_t identEfface = B.LeService(efface).Ident;
    local->Supprimer(efface);
    uint32_t sousMatiere = 0, sous = 0;
    B.Service<IServiceSousMatiere>()->CreerDeMatiere(maths, sousMatiere);
    local->CreerSousService(classe, sousMatiere, 256, true, false, p2, sous);
    ASSERT_NE(sous, 0u);
    const uint32_t partie = B.Base()->XiService()->NumerosServicesFils(g).front();
    const size_t nombre = B.Base()->XiService()->NombreArticles();
    const size_t sousMatieres = B.Base()->XiSousMatiere()->NombreArticles();

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceService> services = Distant<IServiceService>(auteur);
    ComPtr<IServiceService> brut = Distant<IServiceService>(auteur, true);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();

    const struct {
        const char* Libelle;
        std::function<void()> Appel;
        String Attendu = {};
    } cas[] = {
        {"a second service of one subject, class and teacher",
         [&] { TypeService s = B.Modele(maths, c1, 0, p1); uint32_t n; services->Creer(s, {}, n); }},
        {"a responsible teacher on a service not co-taught", [&] { services->ModifierProfesseurResponsable(classe, p2); },
         u"Erreur logique metier"},
        {"a sub-service of no teacher", [&] { uint32_t n; brut->CreerSousService(classe, 0, 256, true, false, 0, n); }},
        {"an unknown service", [&] { brut->Supprimer(999999); }},
        {"a deleted service", [&] { brut->ModifierProfesseur(identEfface, p2); }},
        {"a group's ident as a class",
         [&] { uint32_t n; brut->CreerServicePartieGroupePourClasse(B.LeService(g).Ident, identGroupe, n); }},
        {"an option beyond its enumeration",
         [&] { services->SupprimerTableau(std::vector<uint32_t>{classe}, TypeOptionOperationTableau(7)); }},
        {"a consulting user's deletion", [&] { Distant<IServiceService>(lecteur)->Supprimer(classe); }},
        // A class part is attached to a whole-class subject service, nothing else.
        {"a class part attached to a sub-service", [&] { services->AffecterRattachement(partie, sous); },
         u"Erreur logique metier"},
        {"a class part attached to its group service", [&] { services->AffecterRattachement(partie, g); },
         u"Erreur logique metier"},
        {"a class part attached to itself", [&] { services->AffecterRattachement(partie, partie); },
         u"Erreur logique metier"},
        {"a consulting user's co-teachers",
         [&] { Distant<IServiceService>(lecteur)->ModifierLesProfesseurs(classe, p1, std::vector<uint32_t>{p2}); }},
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
    EXPECT_EQ(B.Base()->XiService()->NombreArticles(), nombre);
    EXPECT_EQ(B.Base()->XiSousMatiere()->NombreArticles(), sousMatieres);
    EXPECT_EQ(B.LeService(partie).IdentServiceRattachement, 0u);
    EXPECT_EQ(B.LeService(classe).NumeroProfesseur, p1);
    EXPECT_FALSE(B.LeService(classe).EstEnCoEnseignement);
    EXPECT_FALSE(B.Base()->EnTransaction());
}

TEST_F(TServiceServiceServeur, ShapingRules) {
    TBaseXiBrv* b = B.Base();
    TXiService* t = b->XiService();
    b->XiNiveau()->TrouverOuCreerNiveauxPredefinis(false);
    const uint32_t maths = B.NouvelleMatiere(u"MATHS");
    const uint32_t p1 = B.NouveauProfesseur(u"Un"), p2 = B.NouveauProfesseur(u"Deux"), p3 = B.NouveauProfesseur(u"Trois");
    const uint32_t niveauY = B.NouveauNiveau(u"y");
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceService> services = Distant<IServiceService>(auteur);
    auto serviceDe = [&](uint32_t AClasse, uint32_t AGroupe, uint32_t AProfesseur, bool ACoEnseigne = false,
                         std::vector<uint32_t> ACo = {}) {
        TypeService s = B.Modele(maths, AClasse, AGroupe, AProfesseur, ACoEnseigne);
        uint32_t n = 0;
        services->Creer(s, ACo, n);
        return n;
    };
    auto sousMatiere = [&] {
        uint32_t sm = 0;
        B.Service<IServiceSousMatiere>()->CreerDeMatiere(maths, sm);
        return sm;
    };

    const struct {
        const char* Libelle;
        std::function<bool()> Verifie;
    } cas[] = {
        {"a class named 6A gets the predefined sixth-year level",
         [&] {
             const uint32_t c = B.NouvelleClasse(u"6A");
             serviceDe(c, 0, p1);
             return B.Classe(c).NumeroNiveau == b->XiNiveau()->Niveau6EME();
         }},
        {"a class named y2 gets the level y that exists",
         [&] {
             const uint32_t c = B.NouvelleClasse(u"y2");
             const uint32_t avant = b->XiNiveau()->NombreArticles();
             serviceDe(c, 0, p1);
             return B.Classe(c).NumeroNiveau == niveauY && b->XiNiveau()->NombreArticles() == avant;
         }},
        {"every class of a group gets its level",
         [&] {
             const uint32_t c1 = B.NouvelleClasse(u"W1"), c2 = B.NouvelleClasse(u"5B");
             serviceDe(0, B.GroupeDeClasses(u"GW", {c1, c2}), p1);
             return B.Classe(c1).NumeroNiveau == b->XiNiveau()->ChercherParLibelle(u"W") &&
                    B.Classe(c2).NumeroNiveau == b->XiNiveau()->Niveau5EME();
         }},
        {"the first sub-service makes the father average by sub-subject, the second leaves it",
         [&] {
             const uint32_t s = serviceDe(B.NouvelleClasse(u"V1"), 0, p1);
             uint32_t a = 0, c = 0;
             services->CreerSousService(s, sousMatiere(), 256, true, false, p1, a);
             bool toutes = true;
             for (uint32_t l : b->XiRelationPeriodeNotationService()->RelationsDuService(s))
                 toutes = toutes && b->XiRelationPeriodeNotationService()->GetArticleExistant(l)->Contenu().MoyenneParSousMatiere;
             uint32_t autre = 0;
             B.Service<IServiceSousMatiere>()->Creer(maths, u"Algèbre", autre);
             TypeRelationPeriodeNotationService r;
             const uint32_t lien = b->XiRelationPeriodeNotationService()->NumeroDeRelation(0, s);
             b->XiRelationPeriodeNotationService()->LireArticle(lien, r);
             r.MoyenneParSousMatiere = false;
             b->XiRelationPeriodeNotationService()->ModifierArticle(lien, r);
             services->CreerSousService(s, autre, 256, true, false, p1, c);
             return a != 0 && c != 0 && a != c && toutes &&
                    !b->XiRelationPeriodeNotationService()->GetArticleExistant(lien)->Contenu().MoyenneParSousMatiere;
         }},
        {"the same sub-subject and teacher twice gives the same sub-service",
         [&] {
             const uint32_t s = serviceDe(B.NouvelleClasse(u"V2"), 0, p1);
             uint32_t a = 0, c = 0;
             services->CreerSousService(s, sousMatiere(), 256, true, false, p1, a);
             services->CreerSousService(s, sousMatiere(), 256, true, false, p1, c);
             return a != 0 && a == c && B.SousServices(s).size() == 1;
         }},
        {"the current teacher alone on a service not co-taught changes nothing",
         [&] {
             const uint32_t s = serviceDe(B.NouvelleClasse(u"V3"), 0, p1);
             const uint32_t avant = t->NombreArticles();
             services->ModifierLesProfesseurs(s, p1, {});
             return t->NombreArticles() == avant && !B.LeService(s).EstEnCoEnseignement;
         }},
        {"a responsible teacher absent from the list still gets the first sub-service",
         [&] {
             const uint32_t s = serviceDe(B.NouvelleClasse(u"V4"), 0, p1, true, {p2, p3});
             const auto sous = B.SousServices(s);
             return sous.size() == 3 && B.LeService(sous.front()).NumeroProfesseur == p1;
         }},
        {"deleting the responsible teacher's sub-service among three makes the smallest number responsible",
         [&] {
             const uint32_t s = serviceDe(B.NouvelleClasse(u"V5"), 0, p1, true, {p2, p3});
             services->Supprimer(t->EnsembleSousServicesDuProfesseur(s, p1).Items().front());
             return B.LeService(s).EstEnCoEnseignement && B.LeService(s).NumeroProfesseur == std::min(p2, p3);
         }},
        {"deleting one of two co-teachers' sub-services turns co-teaching off",
         [&] {
             const uint32_t s = serviceDe(B.NouvelleClasse(u"V6"), 0, p1, true, {p2});
             services->Supprimer(t->EnsembleSousServicesDuProfesseur(s, p2).Items().front());
             return !B.LeService(s).EstEnCoEnseignement && B.LeService(s).AfficherProfResponsable;
         }},
        {"deleting a class service detaches the class parts attached to it",
         [&] {
             const uint32_t c = B.NouvelleClasse(u"V7");
             const uint32_t s = serviceDe(c, 0, p2);
             const uint32_t g = serviceDe(0, B.GroupeDeClasses(u"GV", {c}), p1);
             const uint32_t partie = t->NumerosServicesFils(g).front();
             services->AffecterRattachement(partie, s);
             const bool rattache = B.LeService(partie).IdentServiceRattachement == B.LeService(s).Ident &&
                                   B.SousServices(s).size() == 1;
             services->Supprimer(s);
             return rattache && B.LeService(partie).IdentServiceRattachement == 0;
         }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_TRUE(c.Verifie());
    }
    EXPECT_FALSE(b->EnTransaction());
}

// General coefficients: the official periods share the first trimester's row, a group service
// writes its class parts', a school's period not linked to the class's level writes nothing. Their
// rows belong to a service this server does not offer: the default 256 where there is no row
// writes nothing, anything the rows' service would do is refused with nothing changed.
TEST_F(TServiceServiceServeur, GeneralCoefficientsAreCreatedRewrittenAndDeletedThroughTheirService) {
    TServiceInvocable::Creer<TServiceCoefficientGeneral>(B.Liste.get(), B.Base());
    TBaseXiBrv* b = B.Base();
    b->XiPeriodeNotation()->TrouverOuCreerPeriodesPredefinies(false);
    const uint32_t t1 = b->XiPeriodeNotation()->GetPeriodeOfficielle(0);
    const uint32_t t2 = b->XiPeriodeNotation()->GetPeriodeOfficielle(1);
    const uint32_t s1 = b->XiPeriodeNotation()->GetPeriodeOfficielle(3);
    TypePeriodeNotation blanc{};
    b->XiPeriodeNotation()->RemplirArticleDefaut(blanc);
    blanc.OrigineCreation = OCPN_Utilisateur;
    blanc.Libelle = blanc.Abreviation = u"BLANC";
    blanc.DateDebut = blanc.DateFin = TDateTime(45000);
    const uint32_t examenBlanc = b->XiPeriodeNotation()->CreerArticle(blanc);
    const uint32_t maths = B.NouvelleMatiere(u"MATHS"), francais = B.NouvelleMatiere(u"FRANCAIS");
    const uint32_t c1 = B.NouvelleClasse(u"Z1"), c2 = B.NouvelleClasse(u"Z2");
    const uint32_t groupe = B.GroupeDeClasses(u"G1", {c1, c2});
    const uint32_t p1 = B.NouveauProfesseur(u"Un");
    ComPtr<IServiceService> local = B.Service<IServiceService>();
    uint32_t deMaths = 0, deFrancais = 0, g = 0;
    TypeService m = B.Modele(maths, c1, 0, p1);
    local->Creer(m, {}, deMaths);
    m = B.Modele(francais, c1, 0, p1);
    local->Creer(m, {}, deFrancais);
    m = B.Modele(maths, 0, groupe, p1);
    local->Creer(m, {}, g);
    // French of Z1 has its first trimester's row.
    TypeCoefficientGeneral k{};
    b->XiCoefficientGeneral()->RemplirArticleDefaut(k);
    k.NumeroMatiere = francais;
    k.NumeroClasse = c1;
    k.NumeroPeriodeNotation = t1;
    k.Coefficient = 300;
    b->XiCoefficientGeneral()->CreerArticle(k);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceService> services = Distant<IServiceService>(auteur);
    ComPtr<IServiceService> brut = Distant<IServiceService>(auteur, true);
    essaitcp::Traiter(50);
    size_t vues = Notifications(autre);
    // The value of the row of a subject and class on the first trimester, 0 for no row.
    auto valeur = [&](uint32_t AMatiere, uint32_t AClasse) -> uint32_t {
        for (uint32_t n : b->XiCoefficientGeneral()->CoefficientsDeLaClasse(AClasse)) {
            const TypeCoefficientGeneral& c = b->XiCoefficientGeneral()->GetArticleExistant(n)->Contenu();
            if (c.NumeroMatiere == AMatiere && c.NumeroPeriodeNotation == t1) return c.Coefficient;
        }
        return 0;
    };

    const struct {
        const char* Libelle;
        std::function<void()> Appel;
        bool Ecrit; // one commit
        std::function<void()> Verifier = [] {};
    } cas[] = {
        {"256 where the service has no row: nothing", [&] { services->ModifierCoefficientGeneral(deMaths, 256, t2); }, false},
        {"a school's period not linked to the class's level: nothing",
         [&] { services->ModifierCoefficientGeneral(deMaths, 300, examenBlanc); }, false},
        {"300 where it has none: the row created on the first trimester",
         [&] { services->ModifierCoefficientGeneral(deMaths, 300, 0); }, true,
         [&] { EXPECT_EQ(valeur(maths, c1), 300u); }},
        {"256 on a semester, where the first trimester's row exists: the row deleted",
         [&] { services->ModifierCoefficientGeneral(deFrancais, 256, s1); }, true,
         [&] { EXPECT_EQ(valeur(francais, c1), 0u); }},
        {"a group service: its class parts' rows rewritten or created",
         [&] { services->ModifierCoefficientGeneral(g, 400, t1); }, true},
        {"the array form", [&] {
             services->ModifierCoefficientGeneralTableau(std::vector<uint32_t>{deMaths, deFrancais}, 500, t1,
                                                          OOT_AnnulerSiErreur);
         }, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_EQ(MessageDuRefus(c.Appel), String());
        if (c.Ecrit) {
            EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; }));
        } else {
            essaitcp::Traiter(20);
            EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
        }
        vues = Notifications(autre);
        c.Verifier();
    }
    EXPECT_EQ(valeur(maths, c1), 500u);
    EXPECT_EQ(valeur(maths, c2), 400u) << "the group's other class part";
    EXPECT_EQ(valeur(francais, c1), 500u);
    EXPECT_EQ(b->XiCoefficientGeneral()->NombreArticles(), 3u);
    // The class part of Z2 attached to the maths of Z1 has Z1's row: made there, then reset there.
    uint32_t partie = 0;
    for (uint32_t n : b->XiService()->NumerosServicesFils(g))
        if (b->XiService()->NumeroClasseDuService(n) == c2) partie = n;
    ASSERT_NE(partie, 0u);
    services->ModifierCoefficientGeneral(deMaths, 256, t1);
    local->AffecterRattachement(partie, deMaths);
    EXPECT_EQ(MessageDuRefus([&] { services->ModifierCoefficientGeneral(partie, 600, t1); }), String());
    EXPECT_EQ(valeur(maths, c1), 600u);
    EXPECT_EQ(valeur(maths, c2), 400u);
    EXPECT_EQ(MessageDuRefus([&] { services->ModifierCoefficientGeneral(partie, 256, t1); }), String());
    EXPECT_EQ(valeur(maths, c1), 0u) << "the reset finds the row it made";
    EXPECT_FALSE(MessageDuRefus([&] { brut->ModifierCoefficientGeneral(999999, 300, 0); }).empty()) << "an unknown service";
    EXPECT_FALSE(b->EnTransaction());
}

// New default settings reach, in the same commit, the subject services not customised.
TEST_F(TServiceServiceServeur, NewDefaultSettingsReachTheServicesNotCustomised) {
    TServiceInvocable::Creer<TServiceParametresConfiguration>(B.Liste.get(), B.Base());
    const uint32_t maths = B.NouvelleMatiere(u"MATHS");
    const uint32_t c1 = B.NouvelleClasse(u"Z1"), c2 = B.NouvelleClasse(u"Z2");
    const uint32_t p1 = B.NouveauProfesseur(u"Un");
    ComPtr<IServiceService> local = B.Service<IServiceService>();
    uint32_t libre = 0, personnalise = 0;
    TypeService m = B.Modele(maths, c1, 0, p1);
    local->Creer(m, {}, libre);
    m = B.Modele(maths, c2, 0, p1);
    local->Creer(m, {}, personnalise);
    local->ModifierEstPersonnalise(personnalise, true);
    local->ModifierAvecMoyenneMatiere(libre, false);
    const TypeService avant = B.LeService(personnalise);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);

    // Sub-services shown, no averages of them, no subject on their lines, the teacher hidden.
    Distant<IServiceParametresConfiguration>(auteur)->ModifierParametresServiceParDefaut(
        true, false, false, true, true, false, true, false, true, false, true);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; }));
    const TypeService s = B.LeService(libre);
    EXPECT_FALSE(s.AfficherMoyenneSousMatiere);
    EXPECT_TRUE(s.AppreciationParSousService);
    EXPECT_FALSE(s.AfficherProfResponsable) << "a service without sub-services";
    EXPECT_TRUE(s.AvecMoyenneMatiere) << "whatever the setting, without sub-services";
    EXPECT_FALSE(s.AfficherMatiereSousService);
    EXPECT_TRUE(s.AfficherMatiereProfSurMemeLigne);
    const TypeService apres = B.LeService(personnalise);
    EXPECT_EQ(apres.AfficherMoyenneSousMatiere, avant.AfficherMoyenneSousMatiere);
    EXPECT_EQ(apres.AfficherProfResponsable, avant.AfficherProfResponsable);
    EXPECT_EQ(apres.AfficherMatiereSousService, avant.AfficherMatiereSousService);
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// Deleting a class deletes the teaching services naming it, their sub-services included, through
// their service in the same commit.
TEST_F(TServiceServiceServeur, DeletingAClassDeletesItsTeachingServices) {
    TXiService* t = B.Base()->XiService();
    const uint32_t maths = B.NouvelleMatiere(u"MATHS");
    const uint32_t c1 = B.NouvelleClasse(u"Z1"), c2 = B.NouvelleClasse(u"Z2");
    const uint32_t p1 = B.NouveauProfesseur(u"Un"), p2 = B.NouveauProfesseur(u"Deux");
    ComPtr<IServiceService> local = B.Service<IServiceService>();
    uint32_t deC1 = 0, deC2 = 0;
    TypeService m = B.Modele(maths, c1, 0, p1, true);
    local->Creer(m, std::vector<uint32_t>{p2}, deC1);
    m = B.Modele(maths, c2, 0, p1);
    local->Creer(m, {}, deC2);
    ASSERT_EQ(t->NombreArticles(), 4u) << "two sub-services under the co-taught one";
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);

    // The list names the service and its sub-services: those its deletion took are not missing.
    Distant<IServiceClasse>(auteur)->Supprimer(c1);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; }));
    EXPECT_FALSE(t->Existe(deC1));
    EXPECT_EQ(t->NombreArticles(), 1u);
    EXPECT_TRUE(t->Existe(deC2));
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// Deleting a class takes it out of the groups it is a component of, and takes its class parts of
// group services with their copies of the group service's sub-services; the group service keeps
// its other class's part and its sub-services.
TEST_F(TServiceServiceServeur, DeletingAClassTakesItsPartsOfGroupServices) {
    TXiService* t = B.Base()->XiService();
    const uint32_t maths = B.NouvelleMatiere(u"MATHS");
    const uint32_t c1 = B.NouvelleClasse(u"Z1"), c2 = B.NouvelleClasse(u"Z2");
    const uint32_t groupe = B.GroupeDeClasses(u"G1", {c1, c2});
    const uint32_t p1 = B.NouveauProfesseur(u"Un"), p2 = B.NouveauProfesseur(u"Deux");
    uint32_t g = 0;
    TypeService m = B.Modele(maths, 0, groupe, p1, true);
    B.Service<IServiceService>()->Creer(m, std::vector<uint32_t>{p2}, g);
    ASSERT_EQ(t->NombreArticles(), 9u) << "group service, 2 parts, 2 sub-services, 4 copies";
    const std::vector<uint32_t> deC1 = t->NumerosServicesDeLaClasse(c1, true);
    const std::vector<uint32_t> deC2 = t->NumerosServicesDeLaClasse(c2, true);
    ASSERT_EQ(deC1.size(), 3u) << "the part and its two copies";
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    Distant<IServiceClasse>(auteur)->Supprimer(c1);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; }));
    for (uint32_t s : deC1) EXPECT_FALSE(t->Existe(s));
    for (uint32_t s : deC2) EXPECT_TRUE(t->Existe(s));
    EXPECT_TRUE(t->Existe(g));
    EXPECT_EQ(B.SousServices(g).size(), 2u);
    EXPECT_EQ(t->NumerosServicesFils(g).size(), 1u) << "the other class's part";
    EXPECT_EQ(t->NombreArticles(), 6u);
    EXPECT_TRUE(
        B.Base()->XiRelationGroupeComposante()->NumerosRelationsDeLaComposante(TypeGenreRessource::Classe, c1).empty());
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// Deleting a group deletes its group services with their class parts and sub-services.
TEST_F(TServiceServiceServeur, DeletingAGroupDeletesItsTeachingServices) {
    TServiceInvocable::Creer<TServiceGroupe>(B.Liste.get(), B.Base());
    TXiService* t = B.Base()->XiService();
    const uint32_t maths = B.NouvelleMatiere(u"MATHS");
    const uint32_t c1 = B.NouvelleClasse(u"Z1"), c2 = B.NouvelleClasse(u"Z2");
    const uint32_t groupe = B.GroupeDeClasses(u"G1", {c1, c2});
    const uint32_t p1 = B.NouveauProfesseur(u"Un"), p2 = B.NouveauProfesseur(u"Deux");
    uint32_t g = 0, gardee = 0;
    TypeService m = B.Modele(maths, 0, groupe, p1, true);
    B.Service<IServiceService>()->Creer(m, std::vector<uint32_t>{p2}, g);
    m = B.Modele(maths, c1, 0, p1);
    B.Service<IServiceService>()->Creer(m, {}, gardee);
    ASSERT_EQ(t->NombreArticles(), 10u) << "group service, 2 parts, 2 sub-services, 4 copies, the class one";
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);

    Distant<IServiceGroupe>(auteur)->Supprimer(groupe);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; }));
    EXPECT_EQ(t->NombreArticles(), 1u);
    EXPECT_TRUE(t->Existe(gardee));
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// Assignments and evaluations follow their teaching service through their own services: kept on
// the old teacher's sub-service when the teacher changes, back on the subject service when that
// sub-service goes, linked to a group service's new class part, and deleted with the service.
TEST_F(TServiceServiceServeur, AssignmentsAndEvaluationsFollowTheirServiceThroughTheirServices) {
    TBaseXiBrv* b = B.Base();
    TXiService* t = b->XiService();
    TServiceInvocable::Creer<TServiceDevoir>(B.Liste.get(), b);
    TServiceInvocable::Creer<TServiceRelationDevoirService>(B.Liste.get(), b);
    TServiceInvocable::Creer<TServiceEvaluation>(B.Liste.get(), b);
    b->XiPeriodeNotation()->TrouverOuCreerPeriodesPredefinies(false);
    const uint32_t t1 = b->XiPeriodeNotation()->GetPeriodeOfficielle(0);
    const uint32_t maths = B.NouvelleMatiere(u"MATHS");
    const uint32_t c1 = B.NouvelleClasse(u"Z1"), c2 = B.NouvelleClasse(u"Z2"), c3 = B.NouvelleClasse(u"Z3");
    const uint32_t groupe = B.GroupeDeClasses(u"G1", {c1, c2});
    const uint32_t p1 = B.NouveauProfesseur(u"Un"), p2 = B.NouveauProfesseur(u"Deux");
    ComPtr<IServiceService> local = B.Service<IServiceService>();
    uint32_t s = 0, g = 0;
    TypeService m = B.Modele(maths, c1, 0, p1);
    local->Creer(m, {}, s);
    m = B.Modele(maths, 0, groupe, p1);
    local->Creer(m, {}, g);
    uint32_t compteur = 0;
    auto devoir = [&](uint32_t AService) {
        TypeDevoir d{};
        b->XiDevoir()->RemplirArticleDefaut(d);
        d.Ident = b->XiDevoir()->ProchainIdent();
        d.IdentifiantGUID.D1 = ++compteur;
        d.NumeroService = AService;
        d.DateDevoir = d.DateCreation = b->ParametresAnnee()->PremiereDate() + 10;
        return b->XiDevoir()->CreerArticleSansControle(d);
    };
    auto lien = [&](uint32_t ADevoir, uint32_t AService) {
        TypeRelationDevoirService r{b->XiRelationDevoirService()->ProchainIdent(), ADevoir, AService, t1, 0};
        return b->XiRelationDevoirService()->CreerArticleSansControle(r);
    };
    auto serviceDuDevoir = [&](uint32_t ADevoir) { return b->XiDevoir()->GetArticleExistant(ADevoir)->Contenu().NumeroService; };
    auto serviceDuLien = [&](uint32_t ALien) {
        return b->XiRelationDevoirService()->GetArticleExistant(ALien)->Contenu().NumeroService;
    };
    const uint32_t d1 = devoir(s), l1 = lien(d1, s);
    const uint32_t d2 = devoir(g);
    lien(d2, t->NumerosServicesFils(g)[0]);
    TypeEvaluation e{};
    b->XiEvaluation()->RemplirArticleDefaut(e);
    e.Ident = b->XiEvaluation()->ProchainIdent();
    e.IdentifiantGUID.D1 = 1;
    e.NumeroService = s;
    e.Libelle = u"Calcul mental";
    const uint32_t evaluation = b->XiEvaluation()->CreerArticleSansControle(e);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceService> services = Distant<IServiceService>(auteur);
    essaitcp::Traiter(50);
    size_t attendues = Notifications(autre);
    auto unCommit = [&] {
        ++attendues;
        return essaitcp::Attendre([&] { return Notifications(autre) == attendues; });
    };

    // A new teacher: the assignment stays with the old one, on his new sub-service.
    services->ModifierProfesseur(s, p2);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(B.LeService(s).NumeroProfesseur, p2);
    const uint32_t sous = serviceDuDevoir(d1);
    ASSERT_NE(sous, s);
    EXPECT_EQ(B.LeService(sous).GenreService, GS_SousMatiere);
    EXPECT_EQ(B.LeService(sous).NumeroProfesseur, p1);
    EXPECT_EQ(serviceDuLien(l1), sous);

    // That sub-service deleted: the assignment and its link come back to the subject service.
    services->Supprimer(sous);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(serviceDuDevoir(d1), s);
    EXPECT_EQ(serviceDuLien(l1), s);

    // A class part of the group service for a third class gets a link to its assignment.
    uint32_t partie = 0;
    services->CreerServicePartieGroupePourClasse(g, c3, partie);
    ASSERT_TRUE(unCommit());
    ASSERT_NE(partie, 0u);
    const uint32_t l2 = b->XiRelationDevoirService()->NumeroDeRelation(d2, partie);
    ASSERT_NE(l2, 0u);
    EXPECT_NE(b->XiRelationDevoirService()->GetArticleExistant(l2)->Contenu().NumeroPeriodeNotationPrincipale, 0u);
    EXPECT_EQ(serviceDuDevoir(d2), g) << "the assignment itself stays the group service's";

    // The service deleted: its assignment, the assignment's link and its evaluation go with it.
    services->Supprimer(s);
    ASSERT_TRUE(unCommit());
    EXPECT_FALSE(b->XiDevoir()->Existe(d1));
    EXPECT_FALSE(b->XiRelationDevoirService()->Existe(l1));
    EXPECT_FALSE(b->XiEvaluation()->Existe(evaluation));

    // The assignments were made by the fixture outside any command: the copy read back has the
    // services the commands left.
    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie.tlx");
    EXPECT_EQ(relue->BaseXi->XiService()->NombreArticles(), t->NombreArticles());
    EXPECT_EQ(relue->BaseXi->XiService()->NumeroDeIdent(B.LeService(partie).Ident), partie);
}

// A teacher replaced on a service with marks, then back (the replacement over, or a mistake
// undone): his sub-service kept the marks; the replacement's, empty, gives way to it, or stays
// the replacement's when it holds an appraisal. A co-taught service given to its co-teacher
// likewise. Both changes used to be refused whole, the table holding one such sub-service per
// teacher.
TEST_F(TServiceServiceServeur, ATeacherComesBackToAServiceWhoseMarksHeKept) {
    TBaseXiBrv* b = B.Base();
    TXiService* t = b->XiService();
    TServiceInvocable::Creer<TServiceDevoir>(B.Liste.get(), b);
    TServiceInvocable::Creer<TServiceRelationDevoirService>(B.Liste.get(), b);
    b->XiPeriodeNotation()->TrouverOuCreerPeriodesPredefinies(false);
    const uint32_t t1 = b->XiPeriodeNotation()->GetPeriodeOfficielle(0);
    const uint32_t sciences = B.NouvelleMetaMatiere(u"Sciences");
    const uint32_t maths = B.MatiereDuGroupe(u"MATHS", sciences);
    const uint32_t c1 = B.NouvelleClasse(u"Z1"), c2 = B.NouvelleClasse(u"Z2"), c3 = B.NouvelleClasse(u"Z3");
    const uint32_t p1 = B.NouveauProfesseur(u"Un"), p2 = B.NouveauProfesseur(u"Deux");
    ComPtr<IServiceService> local = B.Service<IServiceService>();
    uint32_t s = 0, s2 = 0;
    TypeService m = B.Modele(maths, c1, 0, p1);
    local->Creer(m, {}, s);
    m = B.Modele(maths, c2, 0, p1);
    local->Creer(m, {}, s2);
    uint32_t compteur = 0;
    auto devoir = [&](uint32_t AService) {
        TypeDevoir d{};
        b->XiDevoir()->RemplirArticleDefaut(d);
        d.Ident = b->XiDevoir()->ProchainIdent();
        d.IdentifiantGUID.D1 = ++compteur;
        d.NumeroService = AService;
        d.DateDevoir = d.DateCreation = b->ParametresAnnee()->PremiereDate() + 10;
        const uint32_t n = b->XiDevoir()->CreerArticleSansControle(d);
        TypeRelationDevoirService r{b->XiRelationDevoirService()->ProchainIdent(), n, AService, t1, 0};
        b->XiRelationDevoirService()->CreerArticleSansControle(r);
        return n;
    };
    const uint32_t d1 = devoir(s), d2 = devoir(s2);
    auto serviceDuDevoir = [&](uint32_t ADevoir) { return b->XiDevoir()->GetArticleExistant(ADevoir)->Contenu().NumeroService; };

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceService> services = Distant<IServiceService>(auteur);
    essaitcp::Traiter(50);
    size_t attendues = Notifications(autre);
    auto unCommit = [&] {
        ++attendues;
        return essaitcp::Attendre([&] { return Notifications(autre) == attendues; });
    };
    const uint32_t niveau = B.Classe(c1).NumeroNiveau;

    // Replaced: the marks stay with the first teacher, on his sub-service.
    services->ModifierProfesseur(s, p2);
    ASSERT_TRUE(unCommit());
    services->ModifierProfesseur(s2, p2);
    ASSERT_TRUE(unCommit());
    const uint32_t garde = serviceDuDevoir(d1);
    ASSERT_EQ(B.LeService(garde).NumeroProfesseur, p1);
    ASSERT_EQ(B.SousServices(s).size(), 2u);
    // In the second class the replacement wrote an appraisal on his sub-service.
    const uint32_t remplacant2 = t->EnsembleSousServicesDuProfesseur(s2, p2).Items().front();
    TypeAppreciation a{};
    b->XiAppreciation()->RemplirArticleDefaut(a);
    a.Ident = b->XiAppreciation()->ProchainIdent();
    a.NumeroClasse = c2;
    a.NumeroService = remplacant2;
    a.NumeroPeriodeNotation = t1;
    a.Intitule = u"Bon trimestre";
    const uint32_t appreciation = b->XiAppreciation()->CreerArticleSansControle(a);

    // Back: the service is his again with the sub-service of his marks, the empty one gone.
    services->ModifierProfesseur(s, p1);
    ASSERT_TRUE(unCommit()) << "one commit";
    EXPECT_EQ(B.LeService(s).NumeroProfesseur, p1);
    EXPECT_EQ(B.SousServices(s), (std::vector<uint32_t>{garde}));
    EXPECT_EQ(serviceDuDevoir(d1), garde);
    EXPECT_EQ(t->ProfesseursDuService(s).Items(), (std::vector<uint32_t>{p1}));

    // The replacement's sub-service holding his appraisal stays his.
    services->ModifierProfesseur(s2, p1);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(B.LeService(s2).NumeroProfesseur, p1);
    ASSERT_TRUE(t->Existe(remplacant2));
    EXPECT_EQ(B.LeService(remplacant2).NumeroProfesseur, p2);
    EXPECT_TRUE(b->XiAppreciation()->Existe(appreciation));
    EXPECT_EQ(B.LeService(serviceDuDevoir(d2)).NumeroProfesseur, p1);
    EXPECT_NE(b->XiRelationProfMetaMatiere()->NumeroDeRelation(sciences, niveau, p2), 0u)
        << "he still teaches a sub-service of that level";

    // A co-taught service given to its co-teacher: he alone teaches it, no longer co-taught.
    uint32_t co = 0;
    m = B.Modele(maths, c3, 0, p2, true);
    services->Creer(m, std::vector<uint32_t>{p1}, co);
    ASSERT_TRUE(unCommit());
    ASSERT_EQ(t->ProfesseursDuService(co).Count(), 2u);
    services->ModifierProfesseur(co, p1);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(B.LeService(co).NumeroProfesseur, p1);
    EXPECT_EQ(t->ProfesseursDuService(co).Items(), (std::vector<uint32_t>{p1}));
    EXPECT_FALSE(B.LeService(co).EstEnCoEnseignement);
    EXPECT_FALSE(b->EnTransaction());
}

// A class joining a group: the group service's class part for it, and a copy for it of each of
// the group's sub-services (the co-teacher's here, with a link to his assignment), as the
// group's other classes have; before, a group's sub-service got none, so the co-teacher and his
// marks were missing from the new class, and the verifier asked for the copy on every run.
TEST_F(TServiceServiceServeur, AClassJoiningAGroupGetsItsPartAndACopyOfEachSubService) {
    TBaseXiBrv* b = B.Base();
    TXiService* t = b->XiService();
    TServiceInvocable::Creer<TServiceDevoir>(B.Liste.get(), b);
    TServiceInvocable::Creer<TServiceRelationDevoirService>(B.Liste.get(), b);
    b->XiPeriodeNotation()->TrouverOuCreerPeriodesPredefinies(false);
    const uint32_t t1 = b->XiPeriodeNotation()->GetPeriodeOfficielle(0);
    const uint32_t maths = B.NouvelleMatiere(u"MATHS");
    const uint32_t c1 = B.NouvelleClasse(u"Z1"), c2 = B.NouvelleClasse(u"Z2"), c3 = B.NouvelleClasse(u"Z3");
    const uint32_t groupe = B.GroupeDeClasses(u"G1", {c1, c2});
    const uint32_t p1 = B.NouveauProfesseur(u"Un"), p2 = B.NouveauProfesseur(u"Deux");
    ComPtr<IServiceService> local = B.Service<IServiceService>();
    uint32_t g = 0;
    TypeService m = B.Modele(maths, 0, groupe, p1, true);
    local->Creer(m, std::vector<uint32_t>{p2}, g);
    const uint32_t sousP2 = t->EnsembleSousServicesDuProfesseur(g, p2).Items().front();
    TypeDevoir d{};
    b->XiDevoir()->RemplirArticleDefaut(d);
    d.Ident = b->XiDevoir()->ProchainIdent();
    d.IdentifiantGUID.D1 = 1;
    d.NumeroService = sousP2;
    d.DateDevoir = d.DateCreation = b->ParametresAnnee()->PremiereDate() + 10;
    const uint32_t devoir = b->XiDevoir()->CreerArticleSansControle(d);
    for (uint32_t copie : t->NumerosServicesFils(sousP2)) {
        TypeRelationDevoirService r{b->XiRelationDevoirService()->ProchainIdent(), devoir, copie, t1, 0};
        b->XiRelationDevoirService()->CreerArticleSansControle(r);
    }

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceService> services = Distant<IServiceService>(auteur);
    essaitcp::Traiter(50);
    size_t attendues = Notifications(autre);
    auto unCommit = [&] {
        ++attendues;
        return essaitcp::Attendre([&] { return Notifications(autre) == attendues; });
    };

    // What the group's management and the verifier do: one call per service of the group.
    std::vector<uint32_t> duGroupe = t->NumerosServicesDuGroupe(groupe, false);
    ASSERT_EQ(duGroupe.size(), 3u) << "the group service and its two sub-services";
    for (uint32_t n : duGroupe) {
        SCOPED_TRACE(n);
        uint32_t cree = 0;
        services->CreerServicePartieGroupePourClasse(n, c3, cree);
        ASSERT_TRUE(unCommit());
        ASSERT_NE(cree, 0u);
        EXPECT_EQ(B.LeService(cree).NumeroClasse, c3);
        EXPECT_EQ(B.LeService(cree).IdentServicePere, B.LeService(n).Ident);
        EXPECT_EQ(B.LeService(cree).GenreService, B.LeService(n).GenreService);
    }
    const uint32_t partie = t->ChercherService(GS_Matiere, maths, c3, groupe, p1);
    ASSERT_NE(partie, 0u);
    EXPECT_EQ(B.SousServices(partie).size(), 2u) << "as many as the parts of the other classes";
    EXPECT_EQ(B.SousServices(partie).size(), B.SousServices(t->ChercherService(GS_Matiere, maths, c1, groupe, p1)).size());
    EXPECT_EQ(t->ProfesseursDuService(partie).Items(), (std::vector<uint32_t>{p1, p2}));
    const uint32_t copieP2 = t->EnsembleSousServicesDuProfesseur(partie, p2).Items().front();
    EXPECT_NE(b->XiRelationDevoirService()->NumeroDeRelation(devoir, copieP2), 0u)
        << "the co-teacher's assignment reaches the new class";
    EXPECT_FALSE(b->EnTransaction());
}

// One teacher given to a selection of services, some of which he already teaches: those keep
// their shape. Before, a service with marks was divided all the same, its marks moved to a new
// sub-service and its averages switched to sub-subjects, for a change of nothing.
TEST_F(TServiceServiceServeur, AServiceGivenTheTeacherItHasStaysAsItIs) {
    TBaseXiBrv* b = B.Base();
    TServiceInvocable::Creer<TServiceDevoir>(B.Liste.get(), b);
    TServiceInvocable::Creer<TServiceRelationDevoirService>(B.Liste.get(), b);
    b->XiPeriodeNotation()->TrouverOuCreerPeriodesPredefinies(false);
    const uint32_t t1 = b->XiPeriodeNotation()->GetPeriodeOfficielle(0);
    const uint32_t maths = B.NouvelleMatiere(u"MATHS");
    const uint32_t c1 = B.NouvelleClasse(u"Z1"), c2 = B.NouvelleClasse(u"Z2");
    const uint32_t p1 = B.NouveauProfesseur(u"Un"), p2 = B.NouveauProfesseur(u"Deux");
    ComPtr<IServiceService> local = B.Service<IServiceService>();
    uint32_t s1 = 0, s2 = 0;
    TypeService m = B.Modele(maths, c1, 0, p1);
    local->Creer(m, {}, s1);
    m = B.Modele(maths, c2, 0, p2);
    local->Creer(m, {}, s2);
    uint32_t compteur = 0;
    auto devoir = [&](uint32_t AService) {
        TypeDevoir d{};
        b->XiDevoir()->RemplirArticleDefaut(d);
        d.Ident = b->XiDevoir()->ProchainIdent();
        d.IdentifiantGUID.D1 = ++compteur;
        d.NumeroService = AService;
        d.DateDevoir = d.DateCreation = b->ParametresAnnee()->PremiereDate() + 10;
        const uint32_t n = b->XiDevoir()->CreerArticleSansControle(d);
        TypeRelationDevoirService r{b->XiRelationDevoirService()->ProchainIdent(), n, AService, t1, 0};
        b->XiRelationDevoirService()->CreerArticleSansControle(r);
        return n;
    };
    const uint32_t d1 = devoir(s1), d2 = devoir(s2);
    auto serviceDuDevoir = [&](uint32_t ADevoir) { return b->XiDevoir()->GetArticleExistant(ADevoir)->Contenu().NumeroService; };
    auto moyenneParSousMatiere = [&](uint32_t AService) {
        const uint32_t l = b->XiRelationPeriodeNotationService()->NumeroDeRelation(0, AService);
        return b->XiRelationPeriodeNotationService()->GetArticleExistant(l)->Contenu().MoyenneParSousMatiere;
    };

    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceService> services = Distant<IServiceService>(auteur);
    ComPtr<IResultat> r = services->ModifierProfesseurTableau(std::vector<uint32_t>{s1, s2}, p2, OOT_AnnulerSiErreur);
    if (ComPtr<IResultatOperationTableau> resume = Supports<IResultatOperationTableau>(r)) {
        EXPECT_EQ(resume->NombreErreurs(), 0);
    }

    EXPECT_EQ(B.LeService(s1).NumeroProfesseur, p2);
    EXPECT_EQ(B.LeService(serviceDuDevoir(d1)).NumeroProfesseur, p1) << "the first one's marks stay his";
    EXPECT_TRUE(B.SousServices(s2).empty()) << "the second one had him already";
    EXPECT_EQ(serviceDuDevoir(d2), s2);
    EXPECT_FALSE(moyenneParSousMatiere(s2));
    EXPECT_FALSE(b->EnTransaction());
}

// A group service's teacher replaced while its marks reach one class only: the class part
// without marks keeps the old teacher's copy (the new teacher has his there already) instead
// of colliding with it. Before, the change was refused whole (and the calling client waited).
TEST_F(TServiceServiceServeur, AGroupServiceWithMarksInOneClassChangesTeacher) {
    TBaseXiBrv* b = B.Base();
    TXiService* t = b->XiService();
    TServiceInvocable::Creer<TServiceDevoir>(B.Liste.get(), b);
    TServiceInvocable::Creer<TServiceRelationDevoirService>(B.Liste.get(), b);
    b->XiPeriodeNotation()->TrouverOuCreerPeriodesPredefinies(false);
    const uint32_t t1 = b->XiPeriodeNotation()->GetPeriodeOfficielle(0);
    const uint32_t maths = B.NouvelleMatiere(u"MATHS");
    const uint32_t c1 = B.NouvelleClasse(u"Z1"), c2 = B.NouvelleClasse(u"Z2");
    const uint32_t groupe = B.GroupeDeClasses(u"G1", {c1, c2});
    const uint32_t p1 = B.NouveauProfesseur(u"Un"), p2 = B.NouveauProfesseur(u"Deux");
    uint32_t g = 0;
    TypeService m = B.Modele(maths, 0, groupe, p1);
    B.Service<IServiceService>()->Creer(m, {}, g);
    TypeDevoir d{};
    b->XiDevoir()->RemplirArticleDefaut(d);
    d.Ident = b->XiDevoir()->ProchainIdent();
    d.IdentifiantGUID.D1 = 1;
    d.NumeroService = g;
    d.DateDevoir = d.DateCreation = b->ParametresAnnee()->PremiereDate() + 10;
    const uint32_t devoir = b->XiDevoir()->CreerArticleSansControle(d);
    const uint32_t partie1 = t->ChercherService(GS_Matiere, maths, c1, groupe, p1);
    TypeRelationDevoirService r{b->XiRelationDevoirService()->ProchainIdent(), devoir, partie1, t1, 0};
    const uint32_t lien = b->XiRelationDevoirService()->CreerArticleSansControle(r);

    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    Distant<IServiceService>(auteur)->ModifierProfesseur(g, p2);

    EXPECT_EQ(B.LeService(g).NumeroProfesseur, p2);
    EXPECT_EQ(B.LeService(partie1).NumeroProfesseur, p2);
    EXPECT_EQ(B.LeService(t->ChercherService(GS_Matiere, maths, c2, groupe, p2)).NumeroProfesseur, p2);
    const uint32_t garde = b->XiDevoir()->GetArticleExistant(devoir)->Contenu().NumeroService;
    EXPECT_EQ(B.LeService(garde).NumeroProfesseur, p1) << "the marks stay the old teacher's";
    EXPECT_EQ(B.LeService(b->XiRelationDevoirService()->GetArticleExistant(lien)->Contenu().NumeroService).NumeroClasse, c1);
    EXPECT_FALSE(b->EnTransaction());
}

// One class's part of a group service with marks given another teacher: only that part changes
// teacher, its class's links to the group's assignments staying on it. The part's links were
// taken for assignments of its own, which divided the whole group service: the new teacher got a
// sub-service in every class of the group and all the group's assignments moved to another.
TEST_F(TServiceServiceServeur, AClassPartWithMarksChangesTeacherAlone) {
    TBaseXiBrv* b = B.Base();
    TXiService* t = b->XiService();
    TServiceInvocable::Creer<TServiceDevoir>(B.Liste.get(), b);
    TServiceInvocable::Creer<TServiceRelationDevoirService>(B.Liste.get(), b);
    b->XiPeriodeNotation()->TrouverOuCreerPeriodesPredefinies(false);
    const uint32_t t1 = b->XiPeriodeNotation()->GetPeriodeOfficielle(0);
    const uint32_t maths = B.NouvelleMatiere(u"MATHS");
    const uint32_t c1 = B.NouvelleClasse(u"Z1"), c2 = B.NouvelleClasse(u"Z2");
    const uint32_t groupe = B.GroupeDeClasses(u"G1", {c1, c2});
    const uint32_t p1 = B.NouveauProfesseur(u"Un"), p2 = B.NouveauProfesseur(u"Deux");
    uint32_t g = 0;
    TypeService m = B.Modele(maths, 0, groupe, p1);
    B.Service<IServiceService>()->Creer(m, {}, g);
    TypeDevoir d{};
    b->XiDevoir()->RemplirArticleDefaut(d);
    d.Ident = b->XiDevoir()->ProchainIdent();
    d.IdentifiantGUID.D1 = 1;
    d.NumeroService = g;
    d.DateDevoir = d.DateCreation = b->ParametresAnnee()->PremiereDate() + 10;
    const uint32_t devoir = b->XiDevoir()->CreerArticleSansControle(d);
    const uint32_t partie1 = t->ChercherService(GS_Matiere, maths, c1, groupe, p1);
    const uint32_t partie2 = t->ChercherService(GS_Matiere, maths, c2, groupe, p1);
    std::vector<uint32_t> liens;
    for (uint32_t partie : {partie1, partie2}) {
        TypeRelationDevoirService r{b->XiRelationDevoirService()->ProchainIdent(), devoir, partie, t1, 0};
        liens.push_back(b->XiRelationDevoirService()->CreerArticleSansControle(r));
    }
    const size_t nombre = t->NombreArticles();

    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    Distant<IServiceService>(auteur)->ModifierProfesseur(partie1, p2);

    EXPECT_EQ(B.LeService(partie1).NumeroProfesseur, p2);
    EXPECT_EQ(B.LeService(partie2).NumeroProfesseur, p1);
    EXPECT_EQ(B.LeService(g).NumeroProfesseur, p1);
    EXPECT_EQ(t->NombreArticles(), nombre) << "no sub-service made";
    EXPECT_TRUE(t->NumerosServicesDuProfesseur(p2) == std::vector<uint32_t>{partie1});
    EXPECT_EQ(b->XiDevoir()->GetArticleExistant(devoir)->Contenu().NumeroService, g);
    EXPECT_EQ(b->XiRelationDevoirService()->GetArticleExistant(liens[0])->Contenu().NumeroService, partie1);
    EXPECT_EQ(b->XiRelationDevoirService()->GetArticleExistant(liens[1])->Contenu().NumeroService, partie2);
    EXPECT_FALSE(b->EnTransaction());
}

// A teaching service's life driven by a logged-in client over the data server, on a base holding
// every service the server declares (each at its rank, as a base the server opens), the teaching
// services all real: a group service over two classes (one class part per class), made co-taught
// (sub-services copied under each part), losing a co-teacher, a trimester switched off through an
// attached part, a general coefficient, a pupil's subject choice and a family membership, the
// service deleted. Each step is one commit the second logged-in client receives, and a copy of
// the base file read back holds the final state. The default progression, not offered by this
// server, is stood in.

#include "declarations/pupils/ServiceEleve.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "declarations/subjects/ServicesFamillesPeriodesNotation.h"
#include "declarations/subjects/ServicesMatieresEleves.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "services/teaching/tests/ServiceServiceEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/references/TableBrv_Famille.h"
#include "tables/references/TableBrv_RelationFamille.h"
#include "tables/references/TableBrv_SousFamille.h"
#include "tables/timetable/TableBrv_RelationMatiereEleve.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace essai_serveur;

// The teaching fixture's helpers over the server's whole list of services; the official grading
// periods registered.
struct TBaseParcoursEnseignementEssai : TBaseServicesEnseignementEssai {
    TBaseParcoursEnseignementEssai() {
        Liste->Vider();
        TRegistreServicesBase::CreerServices(Liste.get(), Couple.Net.get(), Base(), false);
        Progressions = &Remplacer<IServiceProgression>();
        Base()->XiPeriodeNotation()->TrouverOuCreerPeriodesPredefinies(false);
    }
    uint32_t ClasseTrimestrielle(const String& ANom) {
        const uint32_t c = NouvelleClasse(ANom);
        TypeClasse classe = Classe(c);
        classe.GenreNotation = TypeGenreNotation::Trimestrielle;
        Base()->XiClasse()->ModifierArticle(c, classe);
        return c;
    }
    uint32_t Trimestre2() const { return Base()->XiPeriodeNotation()->GetPeriodeOfficielle(1); }
    // Whether the service's link to the second trimester is active.
    bool Trimestre2Actif(uint32_t AService) const {
        TXiRelationPeriodeNotationService* t = Base()->XiRelationPeriodeNotationService();
        const uint32_t l = t->NumeroDeRelationEffective(Trimestre2(), AService);
        return l != 0 && t->GetArticleExistant(l)->Contenu().PeriodeActive;
    }
};

class ParcoursEnseignementServeur : public essai_services::TServeurBaseEssai<TBaseParcoursEnseignementEssai> {
protected:
    // Runs a modifying call and checks that the other client receives exactly one commit.
    void UnCommit(const char* AEtape, const std::function<void()>& AAppel) {
        SCOPED_TRACE(AEtape);
        const size_t vues = Notifications(*Autre);
        const String refus = MessageDuRefus(AAppel);
        ASSERT_TRUE(refus.empty()) << ToUtf8(refus);
        EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(*Autre) >= vues + 1; })) << "committed";
        essaitcp::Traiter(20);
        EXPECT_EQ(Notifications(*Autre), vues + 1) << "one commit";
        EXPECT_FALSE(B.Base()->EnTransaction());
    }
    TClientServeurEssai* Autre = nullptr;
};

} // namespace

TEST_F(ParcoursEnseignementServeur, AGroupServiceIsCoTaughtSwitchedOffLinkedAndDeletedOneCommitAStepAndReplayed) {
    TBaseXiBrv* b = B.Base();
    TXiService* t = b->XiService();
    const uint32_t sciences = B.NouvelleMetaMatiere(u"Sciences");
    const uint32_t maths = B.MatiereDuGroupe(u"MATHS", sciences);
    const uint32_t z1 = B.ClasseTrimestrielle(u"Z1"), z2 = B.ClasseTrimestrielle(u"Z2");
    const uint32_t groupe = B.GroupeDeClasses(u"G1", {z1, z2});
    // Teachers and the pupil made through their services, so that the base file holds them.
    uint32_t p1 = 0, p2 = 0, p3 = 0;
    B.Service<IServiceProfesseur>()->Creer(u"UN", u"Jean", p1);
    B.Service<IServiceProfesseur>()->Creer(u"DEUX", u"Jean", p2);
    B.Service<IServiceProfesseur>()->Creer(u"TROIS", u"Jean", p3);
    uint32_t eleve = 0;
    B.Service<IServiceEleve>()->Creer(u"Martin", u"Léo", TDateTime(40000), eleve);
    const uint32_t famille = B.NouvelleFamille(u"PROJETS");
    TypeFamille f = b->XiFamille()->GetArticleExistant(famille)->Contenu();
    f.GenresFamille = TypeGenresFamille{FAM_Eleve};
    b->XiFamille()->ModifierArticle(famille, f);
    TypeSousFamille sf{};
    b->XiSousFamille()->RemplirArticleDefaut(sf);
    sf.NumeroFamille = famille;
    sf.Nom = u"THEATRE";
    const uint32_t theatre = b->XiSousFamille()->CreerArticle(sf);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    Autre = &autre;
    ComPtr<IServiceService> services = Distant<IServiceService>(auteur);
    essaitcp::Traiter(50);

    // The group service and one class part per class of its group.
    uint32_t g = 0;
    UnCommit("the group service created", [&] {
        TypeService modele = B.Modele(maths, 0, groupe, p1);
        services->Creer(modele, {}, g);
    });
    const std::vector<uint32_t> parties = t->NumerosServicesFils(g);
    ASSERT_EQ(parties.size(), 2u);
    TypeEnsembleCardinal classes;
    for (uint32_t p : parties) classes.Add(B.LeService(p).NumeroClasse);
    EXPECT_EQ(classes.Items(), (std::vector<uint32_t>{z1, z2}));
    EXPECT_TRUE(B.Trimestre2Actif(g));

    // Co-taught by three: a sub-service per teacher, copied under each class part.
    UnCommit("made co-taught", [&] { services->ModifierLesProfesseurs(g, p1, std::vector<uint32_t>{p2, p3}); });
    EXPECT_TRUE(B.LeService(g).EstEnCoEnseignement);
    ASSERT_EQ(B.SousServices(g).size(), 3u);
    for (uint32_t u : B.SousServices(g)) EXPECT_EQ(t->NumerosServicesFils(u).size(), 2u) << "a copy under each part";
    ASSERT_EQ(Relue("co-enseigne.tlx")->BaseXi->XiService()->NombreArticles(), 12u) << "the reshaping replayed whole";
    UnCommit("a co-teacher removed", [&] { services->ModifierLesProfesseurs(g, p1, std::vector<uint32_t>{p2}); });
    ASSERT_EQ(B.SousServices(g).size(), 2u);
    EXPECT_TRUE(t->EnsembleSousServicesDuProfesseur(g, p3).Items().empty());
    EXPECT_EQ(t->NombreArticles(), 9u) << "the group service, 2 parts, 2 sub-services and their 4 copies";

    // The part of Z1 attached to Z1's own service: switching the trimester off there reaches the
    // class service's sub-services, the group service and the group service's sub-services.
    uint32_t deZ1 = 0;
    UnCommit("Z1's own service created", [&] {
        TypeService modele = B.Modele(maths, z1, 0, p3);
        services->Creer(modele, {}, deZ1);
    });
    const uint32_t partieZ1 = B.LeService(parties[0]).NumeroClasse == z1 ? parties[0] : parties[1];
    UnCommit("the part attached", [&] { services->AffecterRattachement(partieZ1, deZ1); });
    ASSERT_FALSE(B.SousServices(deZ1).empty());
    const uint32_t t2 = b->XiRelationPeriodeNotationService()->NumeroDeRelation(B.Trimestre2(), deZ1);
    ASSERT_NE(t2, 0u);
    UnCommit("the second trimester switched off",
             [&] { Distant<IServiceRelationPeriodeNotationService>(auteur)->InverserActivitePeriode(t2); });
    EXPECT_FALSE(B.Trimestre2Actif(deZ1));
    for (uint32_t u : B.SousServices(deZ1)) EXPECT_FALSE(B.Trimestre2Actif(u)) << "the class service's sub-service";
    EXPECT_FALSE(B.Trimestre2Actif(g)) << "the group service of the attached part";
    for (uint32_t u : B.SousServices(g)) EXPECT_FALSE(B.Trimestre2Actif(u)) << "the group service's sub-service";

    // A pupil's subject choice and a family membership.
    uint32_t choix = 0, membre = 0;
    UnCommit("a subject choice", [&] {
        Distant<IServiceRelationMatiereEleve>(auteur)->Creer(maths, eleve, 1, IA_EnCours, Normale, choix);
    });
    UnCommit("a family membership",
             [&] { Distant<IServiceRelationFamille>(auteur)->Creer(theatre, FAM_Eleve, eleve, membre); });
    ASSERT_NE(choix, 0u);
    ASSERT_NE(membre, 0u);

    // The group service goes with its parts and their sub-services; Z1's service keeps the
    // sub-service the attachment gave it.
    const std::vector<uint32_t> sousZ1 = B.SousServices(deZ1);
    const uint32_t identG = B.LeService(g).Ident;
    UnCommit("the group service deleted", [&] { services->Supprimer(g); });
    EXPECT_FALSE(t->Existe(g));
    for (uint32_t p : parties) EXPECT_FALSE(t->Existe(p));
    EXPECT_TRUE(t->Existe(deZ1));
    EXPECT_EQ(B.SousServices(deZ1), sousZ1);
    EXPECT_EQ(t->NombreArticles(), 1u + sousZ1.size());

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie.tlx");
    TXiService* r = relue->BaseXi->XiService();
    ASSERT_EQ(r->NombreArticles(), t->NombreArticles());
    const uint32_t relu = r->NumeroDeIdent(B.LeService(deZ1).Ident);
    ASSERT_NE(relu, 0u);
    EXPECT_EQ(r->GetArticleExistant(relu)->Contenu().NumeroProfesseur, p3);
    EXPECT_EQ(r->NumeroDeIdent(identG), 0u);
    TXiRelationPeriodeNotationService* liens = relue->BaseXi->XiRelationPeriodeNotationService();
    ASSERT_TRUE(liens->Existe(t2));
    EXPECT_FALSE(liens->GetArticleExistant(t2)->Contenu().PeriodeActive);
    ASSERT_TRUE(relue->BaseXi->XiRelationMatiereEleve()->Existe(choix));
    EXPECT_EQ(relue->BaseXi->XiRelationMatiereEleve()->GetArticleExistant(choix)->Contenu().NumeroEleve, eleve);
    ASSERT_TRUE(relue->BaseXi->XiRelationFamille()->Existe(membre));
    EXPECT_EQ(relue->BaseXi->XiRelationFamille()->GetArticleExistant(membre)->Contenu().NumeroElement, eleve);
}

// A teaching service's life driven by a logged-in client over the data server, on a base holding
// every service the server declares (each at its rank, as a base the server opens), the teaching
// services all real: a group service over two classes (one class part per class), made co-taught
// (sub-services copied under each part), losing a co-teacher, a trimester switched off through an
// attached part, a general coefficient, a pupil's subject choice and a family membership, the
// service deleted. Each step is one commit the second logged-in client receives, and a copy of
// the base file read back holds the final state. The default progression, not offered by this
// server, is stood in; the general coefficients' rows, whose service it does not offer either,
// are only left alone (the default) or refused.

#include "declarations/pupils/ServiceEleve.h"
#include "declarations/orientation/ServicesOrientation.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "declarations/subjects/ServicesFamillesPeriodesNotation.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "declarations/subjects/ServicesMatieresEleves.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "services/teaching/tests/ServiceServiceEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "tables/competences/TableBrv_InfosBrevetEleve.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/marks/TableBrv_RelationDevoirService.h"
#include "tables/competences/TableBrv_Palier.h"
#include "tables/marks/TableBrv_CoefficientGeneral.h"
#include "tables/marks/TableBrv_RelationExamenScolaireMetaMatiere.h"
#include "tables/marks/TableBrv_RelationMetaMatiereEleve.h"
#include "tables/references/TableBrv_ExamenScolaire.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/references/TableBrv_Famille.h"
#include "tables/references/TableBrv_RelationFamille.h"
#include "tables/references/TableBrv_SousFamille.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationMatiereEleve.h"
#include "tables/timetable/TableBrv_SousMatiere.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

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

// A group service over two classes held by DEUX, Z1's part given to D'ARTOIS, an assignment of
// the group linked to both parts: what a teacher's deletion must keep.
struct TGroupeAUnePartieDUnAutre {
    uint32_t Artois = 0, Deux = 0, Groupe = 0, PartieZ1 = 0, PartieZ2 = 0, Devoir = 0;
    std::vector<uint32_t> Liens;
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
    // Makes the group service above, its parts and assignment.
    void GroupeAUnePartieDUnAutre(TGroupeAUnePartieDUnAutre& AGroupe);
    TClientServeurEssai* Autre = nullptr;
    TClientServeurEssai* Auteur = nullptr;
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

    // A general coefficient: the default 256 where the service has no row writes nothing; another
    // value creates the row through the coefficients' service, in one commit.
    {
        SCOPED_TRACE("a general coefficient");
        const size_t vues = Notifications(autre);
        EXPECT_EQ(MessageDuRefus([&] { services->ModifierCoefficientGeneral(deZ1, 256, B.Trimestre2()); }), String());
        essaitcp::Traiter(20);
        EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
        EXPECT_EQ(b->XiCoefficientGeneral()->NombreArticles(), 0u);
        EXPECT_EQ(MessageDuRefus([&] { services->ModifierCoefficientGeneral(deZ1, 300, B.Trimestre2()); }), String());
        EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; }));
        ASSERT_EQ(b->XiCoefficientGeneral()->NombreArticles(), 1u);
        EXPECT_EQ(b->XiCoefficientGeneral()->GetArticleExistant(b->XiCoefficientGeneral()->TousLesNumeros().front())
                      ->Contenu()
                      .Coefficient,
                  300);
    }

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

// The refusals, decoded on the client with the base unchanged, on the base holding every service.
TEST_F(ParcoursEnseignementServeur, RefusalsComeBackAndChangeNothing) {
    TBaseXiBrv* b = B.Base();
    const uint32_t maths = B.NouvelleMatiere(u"MATHS");
    const uint32_t z1 = B.ClasseTrimestrielle(u"Z1");
    const uint32_t groupe = B.GroupeDeClasses(u"G1", {z1});
    const uint32_t identGroupe = b->XiGroupe()->IdentDeNumero(groupe);
    uint32_t p1 = 0, p2 = 0, eleve = 0;
    B.Service<IServiceProfesseur>()->Creer(u"UN", u"Jean", p1);
    B.Service<IServiceProfesseur>()->Creer(u"DEUX", u"Jean", p2);
    B.Service<IServiceEleve>()->Creer(u"Martin", u"Léo", TDateTime(40000), eleve);
    const uint32_t equipes = B.NouvelleFamille(u"EQUIPES");
    TypeFamille f = b->XiFamille()->GetArticleExistant(equipes)->Contenu();
    f.GenresFamille = TypeGenresFamille{FAM_Professeur};
    b->XiFamille()->ModifierArticle(equipes, f);
    TypeSousFamille sf{};
    b->XiSousFamille()->RemplirArticleDefaut(sf);
    sf.NumeroFamille = equipes;
    sf.Nom = u"SCIENCES";
    const uint32_t sciences = b->XiSousFamille()->CreerArticle(sf);
    ComPtr<IServiceService> local = B.Service<IServiceService>();
    uint32_t classe = 0, g = 0, efface = 0;
    TypeService m = B.Modele(maths, z1, 0, p1);
    local->Creer(m, {}, classe);
    m = B.Modele(maths, 0, groupe, p1);
    local->Creer(m, {}, g);
    m = B.Modele(maths, z1, 0, p2);
    local->Creer(m, {}, efface);
    const uint32_t identEfface = B.LeService(efface).Ident;
    local->Supprimer(efface);
    const uint32_t t2 = b->XiRelationPeriodeNotationService()->NumeroDeRelation(B.Trimestre2(), classe);
    ASSERT_NE(t2, 0u);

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
    const size_t nombre = b->XiService()->NombreArticles();
    const uint32_t reserve = b->XiProfesseur()->NumeroProfesseurReserve();

    const struct {
        const char* Libelle;
        std::function<void()> Appel;
        const char* Contient = nullptr;
    } cas[] = {
        {"a second service of one subject, class and teacher",
         [&] { TypeService s = B.Modele(maths, z1, 0, p1); uint32_t n; services->Creer(s, {}, n); }},
        {"the reserved teacher in a teacher link",
         [&] { uint32_t n; Distant<IServiceRelationProfMatiere>(auteur)->Creer(reserve, maths, false, n); }},
        {"a pupil in a teachers-only family",
         [&] { uint32_t n; Distant<IServiceRelationFamille>(auteur)->Creer(sciences, FAM_Eleve, eleve, n); },
         "Modification impossible"},
        {"a speciality of orientation 0",
         [&] { uint32_t n; Distant<IServiceSpecialite>(auteur, true)->Creer(u"Chimie", 0, n); }},
        {"an unknown ident", [&] { brut->Supprimer(999999); }},
        {"a group's ident as a class",
         [&] { uint32_t n; brut->CreerServicePartieGroupePourClasse(B.LeService(g).Ident, identGroupe, n); }},
        {"a deleted ident", [&] { brut->ModifierProfesseur(identEfface, p2); }},
        {"an election modality beyond its enumeration",
         [&] {
             uint32_t n;
             Distant<IServiceRelationMatiereEleve>(auteur)->Creer(maths, eleve, 1, IA_EnCours, TypeModaliteDElection(6), n);
         }},
        {"a consulting user's deletion", [&] { Distant<IServiceService>(lecteur)->Supprimer(classe); }},
        {"a consulting user's creation",
         [&] { TypeService s = B.Modele(maths, z1, 0, p2); uint32_t n; Distant<IServiceService>(lecteur)->Creer(s, {}, n); }},
        {"a consulting user's switch",
         [&] { Distant<IServiceRelationPeriodeNotationService>(lecteur)->InverserActivitePeriode(t2); }},
        {"a consulting user's subject choice",
         [&] { uint32_t n; Distant<IServiceRelationMatiereEleve>(lecteur)->Creer(maths, eleve, 1, IA_EnCours, Normale, n); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const String message = MessageDuRefus(c.Appel);
        EXPECT_FALSE(message.empty());
        if (c.Contient) {
            EXPECT_NE(ToUtf8(message).find(c.Contient), std::string::npos) << ToUtf8(message);
        }
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(b->XiService()->NombreArticles(), nombre);
    EXPECT_TRUE(B.Trimestre2Actif(classe));
    EXPECT_EQ(b->XiRelationFamille()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiRelationMatiereEleve()->NombreArticles(), 0u);
    EXPECT_FALSE(b->EnTransaction());
}

// A subject made with its default sub-subjects, written and oral, then deleted with them and the
// teaching services under them; one commit each.
TEST_F(ParcoursEnseignementServeur, ASubjectsDefaultSubSubjectsComeAndGoWithIt) {
    TBaseXiBrv* b = B.Base();
    TXiService* t = b->XiService();
    const uint32_t z1 = B.ClasseTrimestrielle(u"Z1");
    uint32_t p1 = 0;
    B.Service<IServiceProfesseur>()->Creer(u"UN", u"Jean", p1);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    Autre = &autre;
    ComPtr<IServiceMatiere> matieres = Distant<IServiceMatiere>(auteur);
    ComPtr<IServiceService> services = Distant<IServiceService>(auteur);
    essaitcp::Traiter(50);
    auto sousMatieres = [&](uint32_t AMatiere) {
        std::vector<uint32_t> n;
        for (uint32_t s : b->XiSousMatiere()->TousLesNumeros())
            if (b->XiSousMatiere()->GetArticleExistant(s)->Contenu().NumeroMatiereMere == AMatiere) n.push_back(s);
        return n;
    };

    uint32_t anglais = 0;
    UnCommit("a subject with its default sub-subjects",
             [&] { matieres->Creer(u"Anglais", u"AGL", 0, 0, true, false, anglais); });
    const std::vector<uint32_t> sous = sousMatieres(anglais);
    ASSERT_EQ(sous.size(), 2u);
    EXPECT_EQ(b->XiSousMatiere()->GetLibelle(sous[0]), u"Écrit");
    EXPECT_EQ(b->XiSousMatiere()->GetLibelle(sous[1]), u"Oral");
    uint32_t service = 0, sousService = 0;
    UnCommit("its service", [&] {
        TypeService modele = B.Modele(anglais, z1, 0, p1);
        services->Creer(modele, {}, service);
    });
    UnCommit("a sub-service on the written part",
             [&] { services->CreerSousService(service, sous[0], 256, true, false, p1, sousService); });
    ASSERT_NE(sousService, 0u);

    UnCommit("the subject deleted", [&] { matieres->Supprimer(anglais); });
    EXPECT_FALSE(b->XiMatiere()->Existe(anglais));
    EXPECT_TRUE(sousMatieres(anglais).empty());
    EXPECT_FALSE(t->Existe(service));
    EXPECT_FALSE(t->Existe(sousService));
}

// A pupil's change of exam: the links to the subject groups of the old exam alone go, the groups
// of the new exam alone are joined, one link per subject of the group; the groups of both stay.
TEST_F(ParcoursEnseignementServeur, APupilsChangeOfExamMovesItsSubjectGroupLinks) {
    TBaseXiBrv* b = B.Base();
    const uint32_t g1 = B.NouvelleMetaMatiere(u"G1"), g2 = B.NouvelleMetaMatiere(u"G2"), g3 = B.NouvelleMetaMatiere(u"G3");
    const uint32_t m1 = B.MatiereDuGroupe(u"M1", g3), m2 = B.MatiereDuGroupe(u"M2", g3);
    auto examen = [&](const String& ANom, std::initializer_list<uint32_t> AGroupes) {
        TypeExamenScolaire x{};
        b->XiExamenScolaire()->RemplirArticleDefaut(x);
        x.Abreviation = x.LibelleCourt = x.LibelleLong = ANom;
        const uint32_t n = b->XiExamenScolaire()->CreerArticle(x);
        uint32_t ordre = 0;
        for (uint32_t g : AGroupes) {
            TypeRelationExamenScolaireMetaMatiere r{};
            b->XiRelationExamenScolaireMetaMatiere()->RemplirArticleDefaut(r);
            r.NumeroExamenScolaire = n;
            r.NumeroMetaMatiere = g;
            r.Ordre = ++ordre;
            b->XiRelationExamenScolaireMetaMatiere()->CreerArticle(r);
        }
        return n;
    };
    const uint32_t a = examen(u"A", {g1, g2}), nouvel = examen(u"B", {g2, g3});
    uint32_t eleve = 0;
    B.Service<IServiceEleve>()->Creer(u"Martin", u"Léo", TDateTime(40000), eleve);
    TypeEleve e = B.Eleve(eleve);
    e.NumeroExamenScolaire = a;
    b->XiEleve()->ModifierArticle(eleve, e);
    // The pupil's national-diploma row is there already (its service is not offered here).
    TypeInfosBrevetEleve brevet{};
    b->XiInfosBrevetEleve()->RemplirArticleDefaut(brevet);
    brevet.Ident = b->XiInfosBrevetEleve()->ProchainIdent();
    brevet.NumeroEleve = eleve;
    brevet.NumeroPalier = b->XiPalier()->PalierP3();
    b->XiInfosBrevetEleve()->CreerArticleSansControle(brevet);
    uint32_t deG1 = 0, deG2 = 0; // the first's number may be taken again once it is free
    B.Service<IServiceRelationMetaMatiereEleve>()->Creer(g1, eleve, 0, deG1);
    B.Service<IServiceRelationMetaMatiereEleve>()->Creer(g2, eleve, 0, deG2);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    Autre = &autre;
    essaitcp::Traiter(50);

    UnCommit("the exam changed", [&] { Distant<IServiceEleve>(auteur)->ModifierExamenScolaire(eleve, nouvel); });
    TXiRelationMetaMatiereEleve* liens = b->XiRelationMetaMatiereEleve();
    EXPECT_TRUE(liens->RelationsDeLEleveDansLaMetaMatiere(g1, eleve).empty()) << "the old exam's group alone";
    EXPECT_EQ(liens->RelationsDeLEleveDansLaMetaMatiere(g2, eleve), std::vector<uint32_t>{deG2}) << "a group of both exams";
    TypeEnsembleCardinal matieres;
    for (uint32_t l : liens->RelationsDeLEleveDansLaMetaMatiere(g3, eleve))
        matieres.Add(liens->GetArticleExistant(l)->Contenu().NumeroMatiere);
    EXPECT_EQ(matieres.Items(), (std::vector<uint32_t>{m1, m2})) << "one link per subject of the new group";
    EXPECT_EQ(B.Eleve(eleve).NumeroExamenScolaire, nouvel);
}

// A teacher leaves the school: the responsible of two co-taught services, and the replacement of
// a teacher whose marks stayed on a sub-service. Each service goes on with its other teachers,
// the one of the smallest number taking it, each keeping his marks, and the leaver's own marks
// stay on the service; with one teacher left it is no longer co-taught. The teacher's deletion
// used to delete these services whole, with the others' sub-services and their marks.
TEST_F(ParcoursEnseignementServeur, ATeachersDeletionLeavesHisServicesToTheirOtherTeachers) {
    TBaseXiBrv* b = B.Base();
    TXiService* t = b->XiService();
    const uint32_t t1 = b->XiPeriodeNotation()->GetPeriodeOfficielle(0);
    const uint32_t z1 = B.ClasseTrimestrielle(u"Z1"), z2 = B.ClasseTrimestrielle(u"Z2");
    const uint32_t z3 = B.ClasseTrimestrielle(u"Z3");
    uint32_t part = 0, deux = 0, trois = 0, histoire = 0;
    B.Service<IServiceProfesseur>()->Creer(u"D'ARTOIS", u"Hélène", part);
    B.Service<IServiceProfesseur>()->Creer(u"DEUX", u"Jean", deux);
    B.Service<IServiceProfesseur>()->Creer(u"TROIS", u"Jean", trois);
    B.Service<IServiceMatiere>()->Creer(u"Histoire-géographie", u"HG", 0, 0, false, false, histoire);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    Autre = &autre;
    ComPtr<IServiceService> services = Distant<IServiceService>(auteur);
    essaitcp::Traiter(50);
    // Z1 by three teachers, Z2 by two; the leaver responsible of both.
    uint32_t deZ1 = 0, deZ2 = 0;
    UnCommit("Z1's service", [&] {
        TypeService m = B.Modele(histoire, z1, 0, part);
        services->Creer(m, {}, deZ1);
    });
    UnCommit("Z2's service", [&] {
        TypeService m = B.Modele(histoire, z2, 0, part);
        services->Creer(m, {}, deZ2);
    });
    UnCommit("Z1 co-taught", [&] { services->ModifierLesProfesseurs(deZ1, part, std::vector<uint32_t>{trois, deux}); });
    UnCommit("Z2 co-taught", [&] { services->ModifierLesProfesseurs(deZ2, part, std::vector<uint32_t>{trois}); });
    uint32_t deZ3 = 0;
    UnCommit("Z3's service", [&] {
        TypeService m = B.Modele(histoire, z3, 0, deux);
        services->Creer(m, {}, deZ3);
    });
    uint32_t compteur = 0;
    auto noteSur = [&](uint32_t AService) {
        TypeDevoir d{};
        b->XiDevoir()->RemplirArticleDefaut(d);
        d.Ident = b->XiDevoir()->ProchainIdent();
        d.IdentifiantGUID.D1 = ++compteur;
        d.NumeroService = AService;
        d.DateDevoir = d.DateCreation = b->ParametresAnnee()->PremiereDate() + 10;
        const uint32_t devoir = b->XiDevoir()->CreerArticleSansControle(d);
        TypeRelationDevoirService r{b->XiRelationDevoirService()->ProchainIdent(), devoir, AService, t1, 0};
        b->XiRelationDevoirService()->CreerArticleSansControle(r);
        return devoir;
    };
    auto sousServiceDe = [&](uint32_t AService, uint32_t AProfesseur) {
        const std::vector<uint32_t> n = t->EnsembleSousServicesDuProfesseur(AService, AProfesseur).Items();
        return n.size() == 1 ? n.front() : 0u;
    };
    const uint32_t deDeux = sousServiceDe(deZ1, deux), deTroisZ1 = sousServiceDe(deZ1, trois);
    const uint32_t deTroisZ2 = sousServiceDe(deZ2, trois), duPartant = sousServiceDe(deZ1, part);
    ASSERT_NE(deDeux * deTroisZ1 * deTroisZ2 * duPartant, 0u);
    const uint32_t noteDeux = noteSur(deDeux), noteTrois = noteSur(deTroisZ2), notePartant = noteSur(duPartant);
    // Z3's teacher replaced after his first marks: they stay on his sub-service.
    const uint32_t premiereNoteZ3 = noteSur(deZ3);
    UnCommit("Z3's teacher replaced", [&] { services->ModifierProfesseur(deZ3, part); });
    const uint32_t deDeuxZ3 = sousServiceDe(deZ3, deux);
    ASSERT_NE(deDeuxZ3, 0u);
    ASSERT_EQ(b->XiDevoir()->GetArticleExistant(premiereNoteZ3)->Contenu().NumeroService, deDeuxZ3);
    const uint32_t noteRemplacant = noteSur(deZ3);

    UnCommit("the responsible teacher deleted", [&] { Distant<IServiceProfesseur>(auteur)->Supprimer(part); });
    ASSERT_TRUE(t->Existe(deZ1) && t->Existe(deZ2));
    EXPECT_EQ(B.LeService(deZ1).NumeroProfesseur, std::min(deux, trois)) << "the smaller number responsible";
    EXPECT_TRUE(B.LeService(deZ1).EstEnCoEnseignement) << "two co-teachers left";
    EXPECT_EQ(B.SousServices(deZ1), (std::vector<uint32_t>{std::min(deDeux, deTroisZ1), std::max(deDeux, deTroisZ1)}));
    EXPECT_EQ(B.LeService(deZ2).NumeroProfesseur, trois);
    EXPECT_FALSE(B.LeService(deZ2).EstEnCoEnseignement) << "one teacher left";
    ASSERT_TRUE(t->Existe(deZ3));
    EXPECT_EQ(B.LeService(deZ3).NumeroProfesseur, deux) << "given back to the teacher he replaced";
    for (const auto& [note, service] : {std::pair{noteDeux, deDeux}, std::pair{noteTrois, deTroisZ2},
                                        std::pair{notePartant, deZ1}, std::pair{premiereNoteZ3, deDeuxZ3},
                                        std::pair{noteRemplacant, deZ3}}) {
        ASSERT_TRUE(b->XiDevoir()->Existe(note));
        EXPECT_EQ(b->XiDevoir()->GetArticleExistant(note)->Contenu().NumeroService, service);
    }
    EXPECT_TRUE(t->NumerosServicesDuProfesseur(part).empty());

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie.tlx");
    const uint32_t relu = relue->BaseXi->XiService()->NumeroDeIdent(B.LeService(deZ1).Ident);
    ASSERT_NE(relu, 0u);
    EXPECT_EQ(relue->BaseXi->XiService()->GetArticleExistant(relu)->Contenu().NumeroProfesseur, std::min(deux, trois));
}

void ParcoursEnseignementServeur::GroupeAUnePartieDUnAutre(TGroupeAUnePartieDUnAutre& AGroupe) {
    TBaseXiBrv* b = B.Base();
    TXiService* t = b->XiService();
    const uint32_t t1 = b->XiPeriodeNotation()->GetPeriodeOfficielle(0);
    const uint32_t z1 = B.ClasseTrimestrielle(u"Z1"), z2 = B.ClasseTrimestrielle(u"Z2");
    const uint32_t groupe = B.GroupeDeClasses(u"Latin 4e", {z1, z2});
    uint32_t latin = 0;
    B.Service<IServiceProfesseur>()->Creer(u"D'ARTOIS", u"Hélène", AGroupe.Artois);
    B.Service<IServiceProfesseur>()->Creer(u"DEUX", u"Jean", AGroupe.Deux);
    B.Service<IServiceMatiere>()->Creer(u"Langues et cultures de l'Antiquité", u"LCA", 0, 0, false, false, latin);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    Autre = &autre;
    Auteur = &auteur;
    ComPtr<IServiceService> services = Distant<IServiceService>(auteur);
    essaitcp::Traiter(50);
    UnCommit("the group's service", [&] {
        TypeService m = B.Modele(latin, 0, groupe, AGroupe.Deux);
        services->Creer(m, {}, AGroupe.Groupe);
    });
    AGroupe.PartieZ1 = t->ChercherService(GS_Matiere, latin, z1, groupe, AGroupe.Deux);
    AGroupe.PartieZ2 = t->ChercherService(GS_Matiere, latin, z2, groupe, AGroupe.Deux);
    ASSERT_NE(AGroupe.PartieZ1 * AGroupe.PartieZ2, 0u);
    UnCommit("Z1's part given to D'ARTOIS", [&] { services->ModifierProfesseur(AGroupe.PartieZ1, AGroupe.Artois); });
    ASSERT_EQ(B.LeService(AGroupe.PartieZ1).NumeroProfesseur, AGroupe.Artois);
    TypeDevoir d{};
    b->XiDevoir()->RemplirArticleDefaut(d);
    d.Ident = b->XiDevoir()->ProchainIdent();
    d.IdentifiantGUID.D1 = 1;
    d.NumeroService = AGroupe.Groupe;
    d.DateDevoir = d.DateCreation = b->ParametresAnnee()->PremiereDate() + 10;
    AGroupe.Devoir = b->XiDevoir()->CreerArticleSansControle(d);
    for (uint32_t partie : {AGroupe.PartieZ1, AGroupe.PartieZ2}) {
        TypeRelationDevoirService r{b->XiRelationDevoirService()->ProchainIdent(), AGroupe.Devoir, partie, t1, 0};
        AGroupe.Liens.push_back(b->XiRelationDevoirService()->CreerArticleSansControle(r));
    }
}

// The teacher given one class's part of a group service another teacher holds leaves the school:
// the part goes back to the group's teacher with its class's links to the group's assignments.
// The deletion used to take the part along, with those links (and the class's marks on them),
// and left the class out of the group's service.
TEST_F(ParcoursEnseignementServeur, ATeachersDeletionGivesHisClassPartBackToTheGroupsTeacher) {
    TBaseXiBrv* b = B.Base();
    TXiService* t = b->XiService();
    TGroupeAUnePartieDUnAutre g;
    ASSERT_NO_FATAL_FAILURE(GroupeAUnePartieDUnAutre(g));

    UnCommit("the part's teacher deleted", [&] { Distant<IServiceProfesseur>(*Auteur)->Supprimer(g.Artois); });
    ASSERT_TRUE(t->Existe(g.Groupe) && t->Existe(g.PartieZ1) && t->Existe(g.PartieZ2));
    EXPECT_EQ(B.LeService(g.PartieZ1).NumeroProfesseur, g.Deux);
    EXPECT_EQ(B.LeService(g.Groupe).NumeroProfesseur, g.Deux);
    EXPECT_TRUE(B.SousServices(g.Groupe).empty()) << "the group's service not divided";
    ASSERT_TRUE(b->XiDevoir()->Existe(g.Devoir));
    EXPECT_EQ(b->XiDevoir()->GetArticleExistant(g.Devoir)->Contenu().NumeroService, g.Groupe);
    for (size_t i = 0; i < g.Liens.size(); ++i) {
        ASSERT_TRUE(b->XiRelationDevoirService()->Existe(g.Liens[i]));
        EXPECT_EQ(b->XiRelationDevoirService()->GetArticleExistant(g.Liens[i])->Contenu().NumeroService,
                  i == 0 ? g.PartieZ1 : g.PartieZ2);
    }
    EXPECT_TRUE(t->NumerosServicesDuProfesseur(g.Artois).empty());
}

// The group's own teacher leaves the school while another teacher holds one class's part of it:
// the group service goes on with that teacher, its parts, assignment and links kept. The deletion
// used to take the whole group service along, with the other teacher's part and its class's links
// to the group's assignments.
TEST_F(ParcoursEnseignementServeur, TheGroupsTeachersDeletionLeavesTheGroupToTheTeacherOfAPart) {
    TBaseXiBrv* b = B.Base();
    TXiService* t = b->XiService();
    TGroupeAUnePartieDUnAutre g;
    ASSERT_NO_FATAL_FAILURE(GroupeAUnePartieDUnAutre(g));

    UnCommit("the group's teacher deleted", [&] { Distant<IServiceProfesseur>(*Auteur)->Supprimer(g.Deux); });
    ASSERT_TRUE(t->Existe(g.Groupe) && t->Existe(g.PartieZ1) && t->Existe(g.PartieZ2));
    EXPECT_EQ(B.LeService(g.Groupe).NumeroProfesseur, g.Artois);
    EXPECT_EQ(B.LeService(g.PartieZ1).NumeroProfesseur, g.Artois);
    ASSERT_TRUE(b->XiDevoir()->Existe(g.Devoir));
    for (uint32_t lien : g.Liens) EXPECT_TRUE(b->XiRelationDevoirService()->Existe(lien));
    EXPECT_TRUE(t->NumerosServicesDuProfesseur(g.Deux).empty());
}

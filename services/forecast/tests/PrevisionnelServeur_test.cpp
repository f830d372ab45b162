// Next year's forecast called by logged-in clients through the data server: services generated
// for forecast classes from their study codes, their needs grouped (leaves aligned) and one leaf
// detached, a sub-service split off, forecast teachers grouped, a class's study code taken back;
// each call one commit the other client receives and a restart replays; refusals decoded with the
// base unchanged.

#include "services/forecast/tests/PrevisionnelEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/timetable/TableBrv_CoursPrevisionnel.h"
#include "tables/timetable/TableBrv_StructureClassePrev.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace essai_serveur;

class PrevisionnelServeur : public essai_services::TServeurBaseEssai<TBasePrevisionnelEssai> {
protected:
    size_t Lignes() const { return B.LignesPrevisionnel(); }
};

} // namespace

TEST_F(PrevisionnelServeur, AForecastIsGeneratedGroupedSplitAndItsTeachersGroupedOneCommitEach) {
    const uint32_t maths = B.Matiere(u"MATHS"), anglais = B.Matiere(u"ANG");
    const uint32_t c1 = B.ClassePrev(u"5A"), c2 = B.ClassePrev(u"5B");
    const uint32_t mef = B.MEF(u"5GEN", 50);
    B.MatiereMEF(maths, mef, 3, 1, 0);
    B.MatiereMEF(anglais, mef, 2, 0, 0);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceRelationClassePrevMEF> classesMEF = Distant<IServiceRelationClassePrevMEF>(auteur);
    ComPtr<IServiceStructureClassePrev> structures = Distant<IServiceStructureClassePrev>(auteur);
    ComPtr<IServiceServicePrevisionnel> services = Distant<IServiceServicePrevisionnel>(auteur);
    ComPtr<IServiceProfesseurPrevisionnel> profs = Distant<IServiceProfesseurPrevisionnel>(auteur);
    essaitcp::Traiter(50);
    size_t attendues = Notifications(autre);
    auto unCommit = [&] {
        ++attendues;
        return essaitcp::Attendre([&] { return Notifications(autre) == attendues; });
    };

    uint32_t rc1 = 0, rc2 = 0;
    classesMEF->Creer(c1, mef, 25, rc1);
    ASSERT_TRUE(unCommit());
    classesMEF->Creer(c2, mef, 25, rc2);
    ASSERT_TRUE(unCommit());
    ASSERT_EQ(B.Racines(c1, maths).size(), 1u);
    ASSERT_EQ(B.Racines(c2, maths).size(), 1u);
    const uint32_t m1 = B.Racines(c1, maths)[0], m2 = B.Racines(c2, maths)[0];
    const uint32_t a1 = B.Racines(c1, anglais)[0], a2 = B.Racines(c2, anglais)[0];
    const TypeServicePrevisionnel racine = B.ServicePrev(m1);
    EXPECT_TRUE(racine.EstPere);
    EXPECT_EQ(racine.NumeroServicePere, m1);
    EXPECT_EQ(racine.Effectif, 25u) << "the headcount of the class's pupils of the study code";
    EXPECT_EQ(racine.NombreDeFils, 2u);
    const uint32_t m1Classe = B.FilsDuGenre(m1, gdpClasse), m2Classe = B.FilsDuGenre(m2, gdpClasse);
    const uint32_t m1Dedoublee = B.FilsDuGenre(m1, gdpDedoublee);
    ASSERT_NE(m1Classe, 0u);
    ASSERT_NE(m1Dedoublee, 0u);
    EXPECT_EQ(B.ServicePrev(m1Classe).Effectif, 25u);
    EXPECT_NE(B.Alignement(m1Classe), 0u) << "a leaf with duration is aligned";
    EXPECT_NE(B.Alignement(m1Classe), B.Alignement(m2Classe));
    EXPECT_EQ(B.ProfesseursDe(m1Classe).size(), 1u);
    ASSERT_NE(B.StructureDuGenre(m1, gdpClasse), 0u);
    ASSERT_NE(B.StructureDuGenre(m1, gdpDedoublee), 0u);
    EXPECT_EQ(B.StructureDuGenre(m1, gdpReduite), 0u);
    TypeStructureClassePrev dedoublee;
    B.Base()->XiStructureClassePrev()->LireArticle(B.StructureDuGenre(m1, gdpDedoublee), dedoublee);
    EXPECT_EQ(dedoublee.NombreStructures, 2u);

    // The whole-class needs of both classes grouped: every leaf of both services aligned.
    const uint32_t s1 = B.StructureDuGenre(m1, gdpClasse), s2 = B.StructureDuGenre(m2, gdpClasse);
    uint32_t groupe = 0;
    structures->Regrouper(std::vector<uint32_t>{s1, s2}, groupe);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(groupe, s1);
    EXPECT_FALSE(B.Base()->XiStructureClassePrev()->Existe(s2));
    EXPECT_EQ(B.StructureDuGenre(m2, gdpClasse), s1);
    ASSERT_NE(B.Alignement(m1Classe), 0u);
    EXPECT_EQ(B.Alignement(m1Classe), B.Alignement(m2Classe)) << "aligned";
    const uint32_t commun = B.Alignement(m1Classe);

    services->DetacherDAlignement(m2Classe, false);
    ASSERT_TRUE(unCommit());
    EXPECT_NE(B.Alignement(m2Classe), commun) << "detached into an alignment of its own";
    EXPECT_EQ(B.Alignement(m1Classe), commun);
    EXPECT_EQ(B.ProfesseursDe(m2Classe).size(), 1u);

    uint32_t sous = 0;
    services->CreerFilsEnGroupe(a1, HeurePrevisionnel, 12, gdpReduite, true, sous);
    ASSERT_TRUE(unCommit());
    const TypeServicePrevisionnel sousLu = B.ServicePrev(sous);
    EXPECT_FALSE(sousLu.EstPere);
    EXPECT_EQ(sousLu.NumeroServicePere, a1);
    EXPECT_TRUE(sousLu.DureeReduite == HeurePrevisionnel);
    EXPECT_TRUE(sousLu.CreationManuelle);
    EXPECT_EQ(B.ServicePrev(a1).NombreDeFils, 2u);
    EXPECT_NE(B.Alignement(sous), 0u);

    TXiRelationServicePrevisionnelMatiereMEF* liensMEF = B.Base()->XiRelationServicePrevisionnelMatiereMEF();
    ASSERT_EQ(liensMEF->NumerosLiensDuServicePrev(a1).size(), 1u);
    Distant<IServiceRelationServicePrevisionnelMatiereMEF>(auteur)->Supprimer(
        liensMEF->NumerosLiensDuServicePrev(a1)[0]);
    ASSERT_TRUE(unCommit());
    EXPECT_TRUE(liensMEF->NumerosLiensDuServicePrev(a1).empty());

    const uint32_t p1 = B.ProfesseursDe(B.FilsDuGenre(a1, gdpClasse))[0];
    const uint32_t p2 = B.ProfesseursDe(B.FilsDuGenre(a2, gdpClasse))[0];
    profs->Regroupement(p1, p2);
    ASSERT_TRUE(unCommit());
    TXiRelationProfesseurPrevisionnel* liens = B.Base()->XiRelationProfesseurPrevisionnel();
    const uint32_t pere = liens->NumeroPereDuProfesseurPrev(p1);
    ASSERT_NE(pere, p1);
    EXPECT_EQ(liens->NumeroPereDuProfesseurPrev(p2), pere);
    TypeProfesseurPrevisionnel lu;
    B.Base()->XiProfesseurPrevisionnel()->LireArticle(pere, lu);
    EXPECT_EQ(lu.NumeroAlignementMatiere, 0u);
    EXPECT_TRUE(lu.Duree == HeurePrevisionnel * 4) << "the two teachers' hours";
    // The second class's pupils of the study code leave: its generated services go, with their
    // alignments and forecast teachers; the father of the grouped teachers keeps the other's hours.
    classesMEF->Supprimer(rc2);
    ASSERT_TRUE(unCommit());
    EXPECT_TRUE(B.Racines(c2, maths).empty());
    EXPECT_TRUE(B.Racines(c2, anglais).empty());
    EXPECT_FALSE(B.Base()->XiProfesseurPrevisionnel()->Existe(p2));
    B.Base()->XiProfesseurPrevisionnel()->LireArticle(pere, lu);
    EXPECT_TRUE(lu.Duree == HeurePrevisionnel * 2);
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), attendues);
    EXPECT_FALSE(B.Base()->EnTransaction());

    const size_t lignes = Lignes();
    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    EXPECT_EQ(r->XiServicePrevisionnel()->NombreArticles(),
              B.Base()->XiServicePrevisionnel()->NombreArticles());
    EXPECT_EQ(r->XiRelationProfesseurPrevisionnel()->NombreArticles(), 1u);
    EXPECT_EQ(r->XiRelationClassePrevMEF()->NombreArticles(), 1u);
    EXPECT_EQ(r->XiStructureClassePrev()->NombreArticles(),
              B.Base()->XiStructureClassePrev()->NombreArticles());
    EXPECT_EQ(r->XiAlignementPrevisionnel()->NombreArticles(),
              B.Base()->XiAlignementPrevisionnel()->NombreArticles());
    EXPECT_EQ(r->XiProfesseurPrevisionnel()->NombreArticles(),
              B.Base()->XiProfesseurPrevisionnel()->NombreArticles());
    EXPECT_EQ(Lignes(), lignes);
    const uint32_t identSous = B.Base()->XiServicePrevisionnel()->IdentDeNumero(sous);
    const uint32_t sousRelu = r->XiServicePrevisionnel()->NumeroDeIdent(identSous);
    ASSERT_NE(sousRelu, 0u);
    TypeServicePrevisionnel x;
    r->XiServicePrevisionnel()->LireArticle(sousRelu, x);
    EXPECT_TRUE(x.CreationManuelle);
    EXPECT_EQ(x.Effectif, 12u);
}

TEST_F(PrevisionnelServeur, RefusalsComeBackAndChangeNothing) {
    const uint32_t maths = B.Matiere(u"MATHS");
    const uint32_t c1 = B.ClassePrev(u"5A"), c2 = B.ClassePrev(u"5B");
    const uint32_t mef = B.MEF(u"5GEN", 50);
    B.MatiereMEF(maths, mef, 3, 1, 0);
    uint32_t rc = 0, rc2 = 0;
    B.Service<IServiceRelationClassePrevMEF>()->Creer(c1, mef, 25, rc);
    B.Service<IServiceRelationClassePrevMEF>()->Creer(c2, mef, 20, rc2);
    const uint32_t racine = B.Racines(c1, maths)[0], feuille = B.FilsDuGenre(racine, gdpClasse);
    const uint32_t autreRacine = B.Racines(c2, maths)[0];
    const uint32_t structure = B.StructureDuGenre(racine, gdpClasse);
    const uint32_t autreStructure = B.StructureDuGenre(autreRacine, gdpClasse);
    const uint32_t lienPere = B.Base()->XiRelationServicesPrevisionnels()->RelationDuFils(feuille);
    const uint32_t lienStructure =
        B.Base()->XiRelationStructureServiceClassePrev()->ChercherRelationStructureService(structure, racine);
    const uint32_t identLienStructure =
        B.Base()->XiRelationStructureServiceClassePrev()->IdentDeNumero(lienStructure);
    const uint32_t prof = B.ProfesseursDe(feuille)[0];
    const uint32_t autreProf = B.ProfesseursDe(B.FilsDuGenre(autreRacine, gdpClasse))[0];
    B.Service<IServiceProfesseurPrevisionnel>()->Regroupement(prof, autreProf);
    const uint32_t profPere = B.Base()->XiRelationProfesseurPrevisionnel()->NumeroPereDuProfesseurPrev(prof);
    const uint32_t identMatiere = B.Base()->XiMatiere()->IdentDeNumero(maths);
    const uint32_t identClasse = B.Base()->XiClassePrev()->IdentDeNumero(c1);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceServicePrevisionnel> services = Distant<IServiceServicePrevisionnel>(auteur);
    ComPtr<IServiceServicePrevisionnel> servicesBrut = Distant<IServiceServicePrevisionnel>(auteur, true);
    ComPtr<IServiceStructureClassePrev> structures = Distant<IServiceStructureClassePrev>(auteur);
    ComPtr<IServiceRelationServicesPrevisionnels> peres =
        Distant<IServiceRelationServicesPrevisionnels>(auteur, true);
    ComPtr<IServiceRelationStructureServiceClassePrev> liensBrut =
        Distant<IServiceRelationStructureServiceClassePrev>(auteur, true);
    ComPtr<IServiceRelationClassePrevMEF> classesBrut = Distant<IServiceRelationClassePrevMEF>(auteur, true);
    ComPtr<IServiceRelationProfesseurPrevisionnel> liensProfs =
        Distant<IServiceRelationProfesseurPrevisionnel>(auteur);

    // Another client deletes the structure's link to the root first; the author still holds its ident.
    essaitcp::Traiter(50);
    size_t vues = Notifications(auteur);
    Distant<IServiceRelationStructureServiceClassePrev>(autre)->Supprimer(lienStructure);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(auteur) == vues + 1; }));
    essaitcp::Traiter(50);
    vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const size_t lignes = Lignes();

    const struct {
        const char* Libelle;
        std::function<void()> Appel;
        String Attendu = {}; // the whole message, when it is the service's own
    } cas[] = {
        {"a consulting user",
         [&] { Distant<IServiceServicePrevisionnel>(lecteur)->ModifierEffectif(racine, 3); }},
        {"a consulting user's grouping",
         [&] {
             uint32_t n;
             Distant<IServiceStructureClassePrev>(lecteur)->Regrouper(
                 std::vector<uint32_t>{structure, autreStructure}, n);
         }},
        {"an unknown link", [&] { peres->Supprimer(999999); }},
        {"a subject's ident for a study code",
         [&] { servicesBrut->CreerDeMEFPourClassePrev(identMatiere, identClasse); }},
        {"a subject's ident for a study code of a class",
         [&] {
             uint32_t n;
             classesBrut->Creer(identClasse, identMatiere, 3, n);
         }},
        {"a kind of duration beyond its range",
         [&] {
             uint32_t n;
             structures->Creer(0, TypeGenreDureePrev(3), 1, n);
         }},
        {"a child's kind of duration beyond its range",
         [&] {
             uint32_t n;
             services->CreerFilsEnGroupe(racine, HeurePrevisionnel, 1, TypeGenreDureePrev(9), false, n);
         }},
        {"a link another client just deleted", [&] { liensBrut->Supprimer(identLienStructure); }},
        {"a single need grouped",
         [&] {
             uint32_t n;
             structures->Regrouper(std::vector<uint32_t>{structure}, n);
         },
         u"Ces besoins ne sont pas regroupables"},
        {"needs of two kinds grouped",
         [&] {
             uint32_t n;
             structures->Regrouper(std::vector<uint32_t>{structure, B.StructureDuGenre(racine, gdpDedoublee)},
                                   n);
         },
         u"Ces besoins ne sont pas regroupables"},
        {"a need that groups nothing", [&] { structures->SupprimerLeRegroupement(autreStructure); },
         u"Ce besoin n'est pas un regroupement"},
        {"a root made the child of its own leaf",
         [&] {
             uint32_t n;
             Distant<IServiceRelationServicesPrevisionnels>(auteur)->Creer(feuille, racine, n);
         }},
        {"a father of forecast teachers made the child of its child",
         [&] {
             uint32_t n;
             liensProfs->Creer(prof, profPere, n);
         }},
        {"a service's father that is one of its descendants",
         [&] { services->ModifierPere(racine, true, feuille); }},
        {"a model whose father is one of its descendants",
         [&] {
             TypeServicePrevisionnel m = B.ServicePrev(racine);
             m.NumeroServicePere = feuille;
             services->ModifierSurModele(racine, m);
         }},
        {"an option beyond its enumeration",
         [&] { services->SupprimerTableau(std::vector<uint32_t>{racine}, TypeOptionOperationTableau(7)); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const String message = MessageDuRefus(c.Appel);
        EXPECT_FALSE(message.empty());
        if (!c.Attendu.empty()) {
            EXPECT_EQ(message, c.Attendu);
        }
    }
    // Children are made under a father only: the refusal carries a table-operation result.
    bool refuse = false;
    try {
        uint32_t n;
        services->CreerFilsEnGroupe(feuille, HeurePrevisionnel, 1, gdpClasse, false, n);
    } catch (const EResultat&) {
        refuse = true;
    }
    EXPECT_TRUE(refuse);
    EXPECT_NO_THROW(services->CreerRegroupement(feuille)) << "a leaf is no root: nothing done";
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(Lignes(), lignes);
    EXPECT_EQ(B.Base()->XiRelationServicesPrevisionnels()->RelationDuFils(feuille), lienPere);
    EXPECT_EQ(B.ServicePrev(racine).NumeroServicePere, racine);
    EXPECT_EQ(B.ServicePrev(racine).Effectif, 25u);
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// Two classes' whole-class maths aligned together, one class's hours set to nothing: that class's
// service leaves the alignment, the other keeps it with its course and forecast teacher. The
// shared alignment was deleted with its course and teachers, the other class's service left with
// hours and no course. The last one set to nothing takes the alignment and its course with it.
TEST_F(PrevisionnelServeur, AServiceSetToNoHoursLeavesTheAlignmentItSharesToTheOthers) {
    TBaseXiBrv* b = B.Base();
    const uint32_t maths = B.Matiere(u"MATHS");
    const uint32_t c1 = B.ClassePrev(u"5A"), c2 = B.ClassePrev(u"5B");
    const uint32_t mef = B.MEF(u"5GEN", 50);
    B.MatiereMEF(maths, mef, 3, 0, 0);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceServicePrevisionnel> services = Distant<IServiceServicePrevisionnel>(auteur);
    uint32_t rc = 0;
    B.Service<IServiceRelationClassePrevMEF>()->Creer(c1, mef, 25, rc);
    B.Service<IServiceRelationClassePrevMEF>()->Creer(c2, mef, 25, rc);
    const uint32_t m1 = B.Racines(c1, maths)[0], m2 = B.Racines(c2, maths)[0];
    const uint32_t f1 = B.FilsDuGenre(m1, gdpClasse), f2 = B.FilsDuGenre(m2, gdpClasse);
    uint32_t groupe = 0;
    B.Service<IServiceStructureClassePrev>()->Regrouper(
        std::vector<uint32_t>{B.StructureDuGenre(m1, gdpClasse), B.StructureDuGenre(m2, gdpClasse)}, groupe);
    const uint32_t commun = B.Alignement(f1);
    ASSERT_NE(commun, 0u);
    ASSERT_EQ(B.Alignement(f2), commun);
    TXiCoursPrevisionnel* cours = b->XiCoursPrevisionnel();
    const uint32_t coursCommun = cours->NumeroCoursPrevDeLAlignement(commun);
    ASSERT_NE(coursCommun, 0u);
    const std::vector<uint32_t> profs = B.ProfesseursDe(f2);
    ASSERT_FALSE(profs.empty());
    essaitcp::Traiter(50);
    size_t vues = Notifications(autre);

    services->ActualisationDuree(f1, TypeDuree(), TypeDuree(), TypeDuree());
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    vues = Notifications(autre);
    EXPECT_EQ(B.ServicePrev(f1).NumeroAlignementMatiere, 0u);
    EXPECT_EQ(b->RequetesPrevisionnels()->CoursPrevisionnelsDuService(f1), 0u) << "no course of its own";
    EXPECT_EQ(B.Alignement(f2), commun);
    EXPECT_TRUE(cours->Existe(coursCommun));
    EXPECT_EQ(B.ProfesseursDe(f2), profs);

    services->ActualisationDuree(f2, TypeDuree(), TypeDuree(), TypeDuree());
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    EXPECT_FALSE(b->XiAlignementPrevisionnel()->Existe(commun));
    EXPECT_FALSE(cours->Existe(coursCommun));
    EXPECT_EQ(B.ServicePrev(f2).NumeroAlignementMatiere, 0u);

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie.tlx");
    EXPECT_EQ(relue->BaseXi->XiAlignementPrevisionnel()->NombreArticles(), b->XiAlignementPrevisionnel()->NombreArticles());
    EXPECT_EQ(relue->BaseXi->XiCoursPrevisionnel()->NombreArticles(), cours->NombreArticles());
}

TEST_F(PrevisionnelServeur, GroupingsOfForecastTeachersGroupedAndCutKeepTheirChildrensHours) {
    const uint32_t maths = B.Matiere(u"MATHS");
    const uint32_t mef = B.MEF(u"5GEN", 100);
    B.MatiereMEF(maths, mef, 1.5, 0, 0);
    std::vector<uint32_t> profs;
    for (const char16_t* nom : {u"5A", u"5B", u"5C", u"5D"}) {
        const uint32_t classe = B.ClassePrev(nom);
        uint32_t rc = 0;
        B.Service<IServiceRelationClassePrevMEF>()->Creer(classe, mef, 25, rc);
        const std::vector<uint32_t> p =
            B.ProfesseursDe(B.FilsDuGenre(B.Racines(classe, maths)[0], gdpClasse));
        ASSERT_EQ(p.size(), 1u);
        profs.push_back(p[0]);
    }
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceProfesseurPrevisionnel> service = Distant<IServiceProfesseurPrevisionnel>(auteur);
    essaitcp::Traiter(50);
    size_t attendues = Notifications(autre);
    auto unCommit = [&] {
        ++attendues;
        return essaitcp::Attendre([&] { return Notifications(autre) == attendues; });
    };
    TXiRelationProfesseurPrevisionnel* liens = B.Base()->XiRelationProfesseurPrevisionnel();
    auto duree = [&](uint32_t AProf) {
        TypeProfesseurPrevisionnel p;
        B.Base()->XiProfesseurPrevisionnel()->LireArticle(AProf, p);
        return p.Duree;
    };
    service->Regroupement(profs[0], profs[1]);
    ASSERT_TRUE(unCommit());
    service->Regroupement(profs[2], profs[3]);
    ASSERT_TRUE(unCommit());
    const uint32_t ab = liens->NumeroPereDuProfesseurPrev(profs[0]);
    const uint32_t cd = liens->NumeroPereDuProfesseurPrev(profs[2]);
    ASSERT_NE(ab, profs[0]);
    ASSERT_NE(cd, profs[2]);
    EXPECT_TRUE(duree(ab) == HeurePrevisionnel * 3);

    // The two groupings grouped: one father of the four teachers, 4 x 1.5 h.
    service->Regroupement(ab, cd);
    ASSERT_TRUE(unCommit());
    const uint32_t pere = liens->NumeroPereDuProfesseurPrev(profs[0]);
    ASSERT_NE(pere, profs[0]);
    for (uint32_t p : profs) EXPECT_EQ(liens->NumeroPereDuProfesseurPrev(p), pere) << p;
    EXPECT_TRUE(duree(pere) == HeurePrevisionnel * 6);
    EXPECT_EQ(B.Base()->XiProfesseurPrevisionnel()->NombreArticles(), 5u) << "four teachers and one father";

    // One teacher's 1.5 h cut by 3 h: he stops at zero, the father keeps the other three's 4.5 h.
    service->ModifierDuree(profs[1], HeurePrevisionnel * -3);
    ASSERT_TRUE(unCommit());
    EXPECT_TRUE(duree(profs[1]) == 0.0);
    EXPECT_TRUE(duree(pere) == HeurePrevisionnel * 4.5);
    service->InitialiserDuree(profs[1], HeurePrevisionnel * 0.75);
    ASSERT_TRUE(unCommit());
    EXPECT_TRUE(duree(pere) == HeurePrevisionnel * 5.25);
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), attendues);
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// The subject, subject-group and imported-subject services in process: the school's file of
// subjects, head counts and groups carried to links, the array forms' options, the predefined
// groups kept, and the imported subject's links deleted or only cut.

#include "declarations/ErreursServicesCours.h"
#include "declarations/courses/ServicesCours.h"
#include "declarations/mirrors/ServiceRelationMatiereMatiereGEP.h"
#include "services/courses/APICoursNormal.h"
#include "services/competences/ServiceEvaluation.h"
#include "services/competences/ServiceRelationElevePilierDeCompetence.h"
#include "services/courses/ServiceCoursDirect.h"
#include "services/marks/ServiceCoefficientGeneral.h"
#include "services/subjects/ServiceMatiereGEP.h"
#include "services/subjects/tests/MatieresEssai.h"
#include "services/teaching/ServicesRelationsMetaMatiere.h"
#include "tables/competences/TableBrv_Evaluation.h"
#include "tables/marks/TableBrv_CoefficientGeneral.h"
#include "tables/marks/TableBrv_RelationExamenScolaireMetaMatiere.h"
#include "tables/marks/TableBrv_RelationMetaMatiereEleve.h"
#include "tables/marks/TableBrv_RelationNiveauMetaMatiere.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereMatiereGEP.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_ExamenScolaire.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Service.h"
#include "tables/timetable/TableBrv_Site.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace {

class ServicesMatieres : public ::testing::Test {
protected:
    TBaseMatieresEssai B;
    ComPtr<IServiceMatiere> Matieres = B.Service<IServiceMatiere>();
    ComPtr<IServiceMetaMatiere> Metas = B.Service<IServiceMetaMatiere>();

    uint32_t Creer(const String& ALibelle, const String& ACode) {
        uint32_t n = 0;
        Matieres->Creer(ALibelle, ACode, 0, 0x808080, false, false, n);
        return n;
    }
    uint32_t Predefinie(TypeOrigineCreationMetaMatiere AOrigine) const {
        return B.Base()->XiMetaMatiere()->ChercherParOrigine(AOrigine);
    }
};

TEST_F(ServicesMatieres, TheSchoolsFileBesideTheServiceGivesASubjectItsGroup) {
    // MAT = ALLEMAND, COURT = LV1, in the smallest table: one field each, one record.
    const uint8_t octets[] = {0x03, 0x7A, 0x01, 0x01, 0x01, 0, 0, 0, 0x61, 0, 0x0E, 0, 0, 0, 0, 0,
                              0,    0,    0,    0,    0,    0, 0, 0, 0,    0, 0,    0, 0, 0, 0, 0,
                              'M', 'A', 'T', 0, 0, 0, 0, 0, 0, 0, 0, 'C', 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                              'C', 'O', 'U', 'R', 'T', 0, 0, 0, 0, 0, 0, 'C', 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                              0x0D, ' ', 'A', 'L', 'L', 'E', 'M', 'A', 'N', 'D', ' ', 'L', 'V', '1', ' '};
    std::ofstream(ToUtf8(B.Dossier.Nom("Matieres.dbf")), std::ios::binary)
        .write(reinterpret_cast<const char*>(octets), sizeof(octets));
    const uint32_t allemand = Creer(u"ALLEMAND", u"ALL");
    EXPECT_EQ(B.Matiere(allemand).NumeroMetaMatiere, Predefinie(OCMM_Pre_LV1));
    EXPECT_TRUE(B.Matiere(allemand).EstLVE);
}

TEST_F(ServicesMatieres, CreationKeepsAGivenGroupAndTheDefaultSubjectOnce) {
    TypeMatiere m{};
    B.Base()->XiMatiere()->RemplirArticleDefaut(m);
    m.Libelle = u"Mathématiques";
    m.Code = u"M";
    m.NumeroMetaMatiere = Predefinie(OCMM_Pre_EPS);
    m.EstLVE = true;
    uint32_t n = 0;
    Matieres->CreerSurModele(m, false, n);
    EXPECT_EQ(B.Matiere(n).NumeroMetaMatiere, Predefinie(OCMM_Pre_EPS));
    EXPECT_TRUE(B.Matiere(n).EstLVE);
    EXPECT_EQ(B.Matiere(n).EffectifParGroupe, 15u) << "the table's default";

    ASSERT_NE(B.Base()->XiMatiere()->NumeroMatiereVide(), 0u);
    const uint32_t nombre = B.Base()->XiMatiere()->NombreArticles();
    EXPECT_ANY_THROW(Creer(u"", u"")) << "the default subject exists already";
    EXPECT_EQ(B.Base()->XiMatiere()->NombreArticles(), nombre);
}

TEST_F(ServicesMatieres, HeadCountAndGroupChangesReachWhatHadTheOldValue) {
    const uint32_t matiere = Creer(u"SVT 6e", u"SVT");
    const uint32_t a15 = B.NouveauLienMEF(matiere, 0, 15), a18 = B.NouveauLienMEF(matiere, 0, 18);
    Matieres->ModifierEffectifParGroupe(matiere, 12);
    EXPECT_EQ(B.Matiere(matiere).EffectifParGroupe, 12u);
    EXPECT_EQ(B.LienMEF(a15).EffectifParGroupe, 12u);
    EXPECT_EQ(B.LienMEF(a18).EffectifParGroupe, 18u);

    // A language subject detached from its group stays a language subject.
    const uint32_t anglais = Creer(u"Anglais LV1", u"AGL1");
    ASSERT_TRUE(B.Matiere(anglais).EstLVE);
    Matieres->ModifierMetaMatiere(anglais, 0);
    EXPECT_EQ(B.Matiere(anglais).NumeroMetaMatiere, 0u);
    EXPECT_TRUE(B.Matiere(anglais).EstLVE);
    Matieres->ModifierMetaMatiere(matiere, Predefinie(OCMM_Pre_LV2));
    EXPECT_TRUE(B.Matiere(matiere).EstLVE) << "a language group marks it";
}

TEST_F(ServicesMatieres, DeletingAllMeetsTheDefaultSubject) {
    Creer(u"Histoire", u"HG");
    Creer(u"Latin", u"LAT");
    const uint32_t vide = B.Base()->XiMatiere()->NumeroMatiereVide();
    // Stopping at the first error: the array form is one transaction, so nothing is deleted.
    const uint32_t nombre = B.Base()->XiMatiere()->NombreArticles();
    EXPECT_ANY_THROW(Matieres->SupprimerToutes(OOT_AnnulerSiErreur));
    EXPECT_EQ(B.Base()->XiMatiere()->NombreArticles(), nombre);
    // Going on: every other subject goes, the default one is the one refusal.
    ComPtr<IResultat> r = Matieres->SupprimerToutes(OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_EQ(B.Base()->XiMatiere()->NombreArticles(), 1u);
    EXPECT_TRUE(B.Base()->XiMatiere()->Existe(vide));
}

// An element the table refuses without a result (a missing discipline or pillar) is collected by
// the array forms like any other refusal; stopping at the first error raises it.
TEST_F(ServicesMatieres, TheArrayFormsCollectEveryRefusal) {
    const uint32_t deux[] = {Creer(u"Histoire", u"HG"), Creer(u"Latin", u"LAT")};
    ComPtr<IResultatOperationTableau> r =
        Supports<IResultatOperationTableau>(Matieres->ModifierDisciplineTableau(deux, 999999, OOT_ContinuerSiErreur));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->NombreErreurs(), 2);
    EXPECT_ANY_THROW(Matieres->ModifierDisciplineTableau(deux, 999999, OOT_AnnulerSiErreur));
    EXPECT_EQ(B.Matiere(deux[0]).NumeroDiscipline, 0u);
}

TEST(ServiceMatiere, ADeletionCallsOnlyTheOwnersThatHaveSomething) {
    // The links' service noted, to see it asked or not.
    TBaseMatieresEssai b(true);
    ComPtr<IServiceMatiere> matieres = b.Service<IServiceMatiere>();
    uint32_t matiere = 0, autre = 0;
    matieres->Creer(u"Musique", u"MUS", 0, 0x808080, false, false, matiere);
    matieres->Creer(u"Dessin", u"DES", 0, 0x808080, false, false, autre);
    const uint32_t lien = b.NouveauLienMEF(matiere, 0), garde = b.NouveauLienMEF(autre, 0);
    matieres->Supprimer(matiere);
    EXPECT_FALSE(b.Base()->XiMatiere()->Existe(matiere));
    EXPECT_FALSE(b.Base()->XiRelationMatiereMEF()->Existe(lien));
    EXPECT_TRUE(b.Base()->XiRelationMatiereMEF()->Existe(garde));
    EXPECT_EQ(b.LiensMEF->Nombre(IServiceRelationMatiereMEF::kNumero_SupprimerTableau), 1u);
    // Nothing of its kind: the owner is not asked.
    b.Base()->XiRelationMatiereMEF()->Supprimer(garde);
    matieres->Supprimer(autre);
    EXPECT_EQ(b.LiensMEF->Nombre(IServiceRelationMatiereMEF::kNumero_SupprimerTableau), 1u);
    EXPECT_FALSE(b.Base()->XiMatiere()->Existe(autre));
}

TEST_F(ServicesMatieres, ADeletionTakesTheSubjectsLinksThroughTheirService) {
    TServiceInvocable::Creer<TServiceCoefficientGeneral>(B.Liste.get(), B.Base());
    TServiceInvocable::Creer<TServiceEvaluation>(B.Liste.get(), B.Base());
    TBaseXiBrv* b = B.Base();
    const uint32_t matiere = Creer(u"Musique", u"MUS"), autre = Creer(u"Dessin", u"DES");
    const uint32_t lien = B.NouveauLienMEF(matiere, 0), garde = B.NouveauLienMEF(autre, 0);
    // A general coefficient and a competence evaluation of each subject.
    std::vector<uint32_t> coefficients, evaluations;
    for (uint32_t m : {matiere, autre}) {
        TypeCoefficientGeneral k{};
        b->XiCoefficientGeneral()->RemplirArticleDefaut(k);
        k.NumeroMatiere = m;
        k.Ident = b->XiCoefficientGeneral()->ProchainIdent();
        coefficients.push_back(b->XiCoefficientGeneral()->CreerArticleSansControle(k));
        TypeEvaluation e{};
        b->XiEvaluation()->RemplirArticleDefaut(e);
        e.NumeroMatiere = m;
        e.Libelle = u"Oral";
        e.Ident = b->XiEvaluation()->ProchainIdent();
        evaluations.push_back(b->XiEvaluation()->CreerArticleSansControle(e));
    }
    Matieres->Supprimer(matiere);
    EXPECT_FALSE(b->XiMatiere()->Existe(matiere));
    EXPECT_FALSE(b->XiRelationMatiereMEF()->Existe(lien));
    EXPECT_TRUE(b->XiRelationMatiereMEF()->Existe(garde));
    EXPECT_FALSE(b->XiCoefficientGeneral()->Existe(coefficients[0]));
    EXPECT_TRUE(b->XiCoefficientGeneral()->Existe(coefficients[1]));
    EXPECT_FALSE(b->XiEvaluation()->Existe(evaluations[0]));
    EXPECT_TRUE(b->XiEvaluation()->Existe(evaluations[1]));
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// A course the course service leaves on the subject would name a deleted row: the whole deletion
// is refused, its earlier steps undone.
TEST_F(ServicesMatieres, ACourseLeftOnTheSubjectRefusesTheDeletion) {
    // The direct course service refusing every change of subject, as for locked courses.
    struct TCoursDirectSansMatiereEssai : TServiceCoursDirect {
        using TServiceCoursDirect::TServiceCoursDirect;
        TypeRefusMultiple ModifierMatiere(std::span<const uint32_t> AListeCours, uint32_t,
                                          TypeModaliteDElection) override {
            return {{CODE_REFUS_COURS_VERROUILLE, int32_t(AListeCours.size())}};
        }
    };
    B.Remplacer<IServiceRelationCoursEtiquette>();
    TServiceInvocable::Creer<TCoursDirectSansMatiereEssai>(B.Liste.get(), B.Base());
    TServiceInvocable::Creer<TAPICoursNormal>(B.Liste.get(), B.Base());
    const uint32_t matiere = Creer(u"Musique", u"MUS");
    TypeProfesseur p{};
    B.Base()->XiProfesseur()->RemplirArticleDefaut(p);
    p.Nom = u"DURAND";
    p.NumeroMatierePref = matiere;
    p.Ident = B.Base()->XiProfesseur()->ProchainIdent();
    const uint32_t prof = B.Base()->XiProfesseur()->CreerArticleSansControle(p);
    TypeCours c{};
    B.Base()->XiCours()->RemplirArticleDefaut(c);
    c.NumeroSite = B.Base()->XiSite()->NumeroSitePrincipal();
    c.NumeroMatiere = matiere;
    const uint32_t cours = B.Base()->XiCours()->CreerArticle(c);

    EXPECT_FALSE(MessageDuRefus([&] { Matieres->Supprimer(matiere); }).empty());
    EXPECT_TRUE(B.Base()->XiMatiere()->Existe(matiere));
    EXPECT_EQ(B.Base()->XiCours()->GetArticleExistant(cours)->Contenu().NumeroMatiere, matiere);
    EXPECT_EQ(B.Base()->XiProfesseur()->GetArticleExistant(prof)->Contenu().NumeroMatierePref, matiere);
    EXPECT_FALSE(B.Base()->EnTransaction());
}

TEST_F(ServicesMatieres, PredefinedGroupsKeepTheirRowsAndUnusedOnesGo) {
    const uint32_t lv2 = Predefinie(OCMM_Pre_LV2);
    ASSERT_NE(lv2, 0u);
    EXPECT_ANY_THROW(Metas->Supprimer(lv2));
    TypeMetaMatiere m{};
    B.Base()->XiMetaMatiere()->LireArticle(lv2, m);
    const uint32_t ident = m.Ident;
    m.LibelleLong = u"LANGUE B";
    m.Ident = ident + 1000;
    EXPECT_ANY_THROW(Metas->Modifier(lv2, m, false));
    Metas->Modifier(lv2, m, true);
    TypeMetaMatiere relu{};
    B.Base()->XiMetaMatiere()->LireArticle(lv2, relu);
    EXPECT_EQ(relu.LibelleLong, u"LANGUE B");
    EXPECT_EQ(relu.Ident, ident) << "the ident stays whatever the record carries";
    Metas->ModifierCouleur(lv2, 0x00FF00);
    B.Base()->XiMetaMatiere()->LireArticle(lv2, relu);
    EXPECT_EQ(relu.CouleurMeta, TColor(0x00FF00));

    // A user group with two subjects: both detached, keeping their flag.
    uint32_t propre = 0, inutile = 0, gardee = 0;
    Metas->Creer(u"ATELIERS", u"", 0, propre);
    Metas->Creer(u"VIDE", u"", 0, inutile);
    Metas->Creer(u"GARDEE", u"", 0, gardee);
    const uint32_t a = Creer(u"Atelier 1", u"AT1"), b = Creer(u"Atelier 2", u"AT2"), c = Creer(u"Club", u"CL");
    Matieres->ModifierEstLVE(b, true);
    Matieres->ModifierMetaMatiere(a, propre);
    Matieres->ModifierMetaMatiere(b, propre);
    Matieres->ModifierMetaMatiere(c, gardee);
    Metas->Supprimer(propre);
    EXPECT_FALSE(B.Base()->XiMetaMatiere()->Existe(propre));
    EXPECT_EQ(B.Matiere(a).NumeroMetaMatiere, 0u);
    EXPECT_EQ(B.Matiere(b).NumeroMetaMatiere, 0u);
    EXPECT_FALSE(B.Matiere(a).EstLVE);
    EXPECT_TRUE(B.Matiere(b).EstLVE);

    Metas->SupprimerInutilisees(OOT_ContinuerSiErreur);
    EXPECT_FALSE(B.Base()->XiMetaMatiere()->Existe(inutile));
    EXPECT_TRUE(B.Base()->XiMetaMatiere()->Existe(gardee)) << "a subject names it";
    EXPECT_TRUE(B.Base()->XiMetaMatiere()->Existe(lv2)) << "predefined";
}

// A subject's group change moves the group's level links through their service and drops the
// subject's pupil links; a new subject of a group links the pupils of the group's exams.
TEST_F(ServicesMatieres, GroupLinksOfLevelsAndPupilsFollowTheSubject) {
    TServiceInvocable::Creer<TServiceRelationNiveauMetaMatiere>(B.Liste.get(), B.Base());
    TServiceInvocable::Creer<TServiceRelationMetaMatiereEleve>(B.Liste.get(), B.Base());
    TServiceInvocable::Creer<TServiceRelationElevePilierDeCompetence>(B.Liste.get(), B.Base());
    TBaseXiBrv* b = B.Base();
    uint32_t ancienne = 0, nouvelle = 0;
    Metas->Creer(u"ATELIERS", u"", 0, ancienne);
    Metas->Creer(u"CLUBS", u"", 0, nouvelle);
    const uint32_t sixieme = b->XiNiveau()->ChercherParLibelle(u"6EME");
    ASSERT_NE(sixieme, 0u);
    TypeClasse c{};
    b->XiClasse()->RemplirArticleDefaut(c);
    c.Ident = b->XiClasse()->ProchainIdent();
    c.Nom = u"6A";
    c.NumeroNiveau = sixieme;
    const uint32_t classe = b->XiClasse()->CreerArticleSansControle(c);
    const uint32_t atelier = Creer(u"Atelier 1", u"AT1");
    TypeService service{};
    b->XiService()->RemplirArticleDefaut(service);
    service.Ident = b->XiService()->ProchainIdent();
    service.GenreService = GS_Matiere;
    service.NumeroMatiere = atelier;
    service.NumeroClasse = classe;
    ASSERT_NE(b->XiService()->CreerArticleSansControle(service), 0u);
    TXiRelationNiveauMetaMatiere* niveaux = b->XiRelationNiveauMetaMatiere();

    Matieres->ModifierMetaMatiere(atelier, ancienne);
    EXPECT_NE(niveaux->NumeroDeRelation(ancienne, sixieme), 0u) << "the level taught joins the group";
    TypeEleve e{};
    b->XiEleve()->RemplirArticleDefaut(e);
    e.Ident = b->XiEleve()->ProchainIdent();
    e.Nom = u"Martin";
    const uint32_t eleve = b->XiEleve()->CreerArticleSansControle(e);
    uint32_t lienEleve = 0;
    B.Service<IServiceRelationMetaMatiereEleve>()->Creer(ancienne, eleve, atelier, lienEleve);
    Matieres->ModifierMetaMatiere(atelier, nouvelle);
    EXPECT_EQ(niveaux->NumeroDeRelation(ancienne, sixieme), 0u) << "no other subject of it taught there";
    EXPECT_NE(niveaux->NumeroDeRelation(nouvelle, sixieme), 0u);
    EXPECT_FALSE(b->XiRelationMetaMatiereEleve()->Existe(lienEleve));

    // A pupil sitting an exam of the group gets linked to a new subject of the group.
    TypeExamenScolaire x{};
    b->XiExamenScolaire()->RemplirArticleDefaut(x);
    x.Abreviation = x.LibelleCourt = u"EXAMEN ESSAI";
    const uint32_t examen = b->XiExamenScolaire()->CreerArticle(x);
    TypeRelationExamenScolaireMetaMatiere epreuve{};
    b->XiRelationExamenScolaireMetaMatiere()->RemplirArticleDefaut(epreuve);
    epreuve.NumeroExamenScolaire = examen;
    epreuve.NumeroMetaMatiere = nouvelle;
    b->XiRelationExamenScolaireMetaMatiere()->CreerArticle(epreuve);
    TypeEleve candidat = b->XiEleve()->GetArticleExistant(eleve)->Contenu();
    candidat.NumeroExamenScolaire = examen;
    b->XiEleve()->ModifierArticle(eleve, candidat);
    uint32_t club = 0;
    Matieres->Creer(u"Club", u"CL", nouvelle, 0x808080, false, false, club);
    const std::vector<uint32_t> liens = b->XiRelationMetaMatiereEleve()->RelationsDeLEleveDansLaMetaMatiere(nouvelle, eleve);
    ASSERT_EQ(liens.size(), 1u);
    EXPECT_EQ(b->XiRelationMetaMatiereEleve()->GetArticleExistant(liens.front())->Contenu().NumeroMatiere, club);
}

TEST_F(ServicesMatieres, AnImportedSubjectsSchoolLinksAreDeletedOrOnlyCut) {
    TServiceInvocable::Creer<TServiceMatiereGEP>(B.Liste.get(), B.Base());
    TRemplacantEssai& liens = B.Remplacer<IServiceRelationMatiereMatiereGEP>();
    ComPtr<IServiceMatiereGEP> geps = B.Service<IServiceMatiereGEP>();
    const uint32_t matiere = Creer(u"Musique", u"MUS");
    for (const bool supprimerLiens : {false, true}) {
        SCOPED_TRACE(supprimerLiens);
        liens.Appels.clear();
        TypeMatiereGEP g{};
        B.Base()->XiMatiereGEP()->RemplirArticleDefaut(g);
        g.Code = g.Matricule = supprimerLiens ? u"1" : u"2";
        uint32_t gep = 0;
        geps->CreerSurModele(g, gep);
        TypeRelationMatiereMatiereGEP r{};
        B.Base()->XiRelationMatiereMatiereGEP()->RemplirArticleDefaut(r);
        r.NumeroMatiere = matiere;
        r.NumeroMatiereGEP = gep;
        const uint32_t lien = B.Base()->XiRelationMatiereMatiereGEP()->CreerArticle(r);
        // The stand-in frees the imported subject of its link either way, so that its row may go.
        liens.Actions[IServiceRelationMatiereMatiereGEP::kNumero_DeferencerGEPTableau] =
            liens.Actions[IServiceRelationMatiereMatiereGEP::kNumero_SupprimerTableau] =
                [&, lien](TCadreAppel) { B.Base()->XiRelationMatiereMatiereGEP()->Supprimer(lien); };
        geps->Supprimer(gep, supprimerLiens);
        EXPECT_FALSE(B.Base()->XiMatiereGEP()->Existe(gep));
        EXPECT_EQ(liens.Nombre(IServiceRelationMatiereMatiereGEP::kNumero_SupprimerTableau), supprimerLiens ? 1u : 0u);
        EXPECT_EQ(liens.Nombre(IServiceRelationMatiereMatiereGEP::kNumero_DeferencerGEPTableau), supprimerLiens ? 0u : 1u);
    }
    EXPECT_ANY_THROW(geps->ModifierEtablissementBase(1, 0)) << "the establishment is required";
}

} // namespace

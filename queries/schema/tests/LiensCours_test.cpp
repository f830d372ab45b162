// The precisions entered on course-resource links, and the administration's services with the
// courses that realise them.

#include "queries/schema/tests/SchemaEssai.h"
#include "tables/mirrors/TableBrv_DisciplineGEP.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_ModaliteGEP.h"
#include "tables/mirrors/TableBrv_RelationCoursServiceGEP.h"
#include "tables/mirrors/TableBrv_ServiceGEP.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_SaisiePrecision.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using TNumerosLC = std::vector<uint32_t>;

class LiensCours : public ::testing::Test {
protected:
    void SetUp() override {
        FBase = BaseInitialiseeEssai();
        B = FBase.get();
    }

    uint32_t Cours() {
        TypeCours c;
        B->XiCours()->InitialiserArticle(&c);
        c.DomaineCours.AjouterIntervalle(1, 52);
        return B->XiCours()->CreerArticle(c);
    }
    uint32_t Lien(uint32_t ACours) {
        TypeRelationCoursRessource r;
        B->XiRelationCoursRessource()->InitialiserArticle(&r);
        r.NumeroCours = ACours;
        r.GenreRessource = Salle;
        r.NumeroRessource = B->XiSalle()->NumeroSalleVide();
        r.DomaineRelation.AjouterIntervalle(1, 52);
        return B->XiRelationCoursRessource()->CreerArticle(r);
    }
    uint32_t Precision(uint32_t ALien, int32_t AIndice) {
        TypeSaisiePrecision p;
        B->XiSaisiePrecision()->InitialiserArticle(&p);
        p.NumeroRelationCoursRessource = ALien;
        p.IndiceGroupePrecision = AIndice;
        return B->XiSaisiePrecision()->CreerArticle(p);
    }
    // A service of the principal establishment on a division or a group, unchecked mirrors
    // standing for what the importers fill.
    uint32_t ServiceGEP(const String& AMatricule, bool AGroupe, uint32_t ANumeroGroupe, uint32_t AMatiere,
                        uint32_t ADiscipline = 0) {
        TypeServiceGEP s;
        B->XiServiceGEP()->InitialiserArticle(&s);
        s.Matricule = AMatricule;
        DefinirServiceGEPEstGroupe(s, AGroupe);
        s.NumeroGroupe = ANumeroGroupe;
        s.NumeroMatiere = AMatiere;
        s.NumeroModalite = FModalite;
        s.NumeroDiscipline = ADiscipline;
        s.NumeroEtablissement = B->XiEtablissementBase()->NumeroEtablissementPrincipal();
        return B->XiServiceGEP()->CreerArticle(s);
    }
    void MiroirsGEP() {
        TypeDivisionGEP division{};
        division.Nom = u"3A";
        FDivision = B->XiDivisionGEP()->CreerArticleSansControle(division);
        TypeGroupeGEP groupe{};
        groupe.Nom = u"G1";
        FGroupe = B->XiGroupeGEP()->CreerArticleSansControle(groupe);
        ASSERT_EQ(FDivision, FGroupe); // the same number in both tables
        TypeMatiereGEP matiere{};
        matiere.Matricule = matiere.Code = u"030201";
        FMatiere = B->XiMatiereGEP()->CreerArticleSansControle(matiere);
        matiere.Matricule = matiere.Code = u"030202";
        matiere.Ident = 2; // rows written as they stand keep their identifier
        FAutreMatiere = B->XiMatiereGEP()->CreerArticleSansControle(matiere);
        TypeModaliteGEP modalite{};
        modalite.Code = u"S";
        FModalite = B->XiModaliteGEP()->CreerArticleSansControle(modalite);
        TypeDisciplineGEP discipline{};
        discipline.Nom = u"L0422";
        FDiscipline = B->XiDisciplineGEP()->CreerArticleSansControle(discipline);
        ASSERT_NE(FAutreMatiere, 0u);
        ASSERT_NE(FDiscipline, 0u);
    }

    std::unique_ptr<TBaseXiTlx> FBase;
    TBaseXiTlx* B = nullptr;
    uint32_t FDivision = 0, FGroupe = 0, FMatiere = 0, FAutreMatiere = 0, FModalite = 0, FDiscipline = 0;
};

TEST_F(LiensCours, PrecisionsOfALink) {
    TXiSaisiePrecision& precisions = *B->XiSaisiePrecision();
    TypeSaisiePrecision defaut;
    precisions.InitialiserArticle(&defaut);
    EXPECT_EQ(defaut.NumeroMatierePrecisee, B->XiMatiere()->NumeroMatiereVide());
    EXPECT_EQ(defaut.NumeroAlternancePrecisee, B->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide));
    EXPECT_EQ(defaut.NumeroPonderationPrecisee, B->XiPonderation()->NumeroPonderationStandard());
    EXPECT_NE(defaut.NumeroAlternancePrecisee, 0u);

    const uint32_t cours = Cours();
    const uint32_t lien = Lien(cours);
    const uint32_t autreLien = Lien(cours);
    const uint32_t deux = Precision(lien, 2);
    const uint32_t un = Precision(lien, 1);
    const uint32_t ailleurs = Precision(autreLien, 1);
    EXPECT_EQ(precisions.ChercherPrecision(lien, 2), deux);
    EXPECT_EQ(precisions.ChercherPrecision(lien, 3), 0u);
    EXPECT_EQ(precisions.NumerosParRelationCoursRessource(lien), (TNumerosLC{un, deux}));
    EXPECT_EQ(precisions.NumerosParMatiere(B->XiMatiere()->NumeroMatiereVide()), (TNumerosLC{deux, un, ailleurs}));
    EXPECT_EQ(precisions.NumerosParPartition(0), (TNumerosLC{deux, un, ailleurs}));

    enum TypeIssueLC { ReferenceRefusee, CleRefusee, SuppressionRefusee };
    const struct {
        const char* Cas;
        std::function<void()> Action;
        TypeIssueLC Issue;
    } cas[] = {
        {"precision of a missing link", [&] { Precision(999, 1); }, ReferenceRefusee},
        {"precision of no link", [&] { Precision(0, 1); }, ReferenceRefusee},
        {"a link's group index twice", [&] { Precision(lien, 1); }, CleRefusee},
        {"a missing imposed partition",
         [&] {
             TypeSaisiePrecision p;
             precisions.InitialiserArticle(&p);
             p.NumeroRelationCoursRessource = lien;
             p.IndiceGroupePrecision = 5;
             p.NumeroPartitionImposee = 999;
             precisions.CreerArticle(p);
         },
         ReferenceRefusee},
        {"deleting a link with precisions", [&] { B->XiRelationCoursRessource()->Supprimer(lien); },
         SuppressionRefusee},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        switch (c.Issue) {
        case ReferenceRefusee:
            EXPECT_THROW(c.Action(), EExceptionReferencementInvalide);
            break;
        case CleRefusee:
            EXPECT_THROW(c.Action(), EExceptionCreationImpossible);
            break;
        case SuppressionRefusee:
            EXPECT_THROW(c.Action(), EExceptionReferencementArticleSurSuppression);
            break;
        }
    }
}

TEST_F(LiensCours, ServicesOfADivisionAndOfAGroup) {
    MiroirsGEP();
    TXiServiceGEP& services = *B->XiServiceGEP();
    const uint32_t deGroupe = ServiceGEP(u"S2", true, FGroupe, FMatiere, FDiscipline);
    const uint32_t deDivision = ServiceGEP(u"S1", false, FDivision, FMatiere);
    TypeListeCardinal liste;
    services.ServicesDeGroupe(FGroupe, liste);
    EXPECT_EQ(liste.Items(), (TNumerosLC{deGroupe}));
    liste.Clear();
    services.ServicesDeDivision(FDivision, liste);
    EXPECT_EQ(liste.Items(), (TNumerosLC{deDivision}));
    EXPECT_TRUE(ServiceGEPEstGroupe(services.GetArticleExistant(deGroupe)->Contenu()));
    EXPECT_FALSE(ServiceGEPEstGroupe(services.GetArticleExistant(deDivision)->Contenu()));

    TNumerosLC numeros;
    services.NumerosParEtablissement(B->XiEtablissementBase()->NumeroEtablissementPrincipal(), numeros);
    EXPECT_EQ(numeros, (TNumerosLC{deDivision, deGroupe})); // by Matricule
    // The subject's first service in (subject, genre, group) order is the division's.
    EXPECT_EQ(services.DisciplineDeMatiere(FMatiere), 0u);
    EXPECT_EQ(services.DisciplineDeMatiere(FAutreMatiere), 0u);
    services.NumerosParDiscipline(FDiscipline, numeros);
    EXPECT_EQ(numeros, (TNumerosLC{deGroupe}));

    // Group sides checked against the table of their genre.
    EXPECT_THROW(ServiceGEP(u"S3", true, 999, FMatiere), EExceptionReferencementInvalide);
    EXPECT_THROW(ServiceGEP(u"S3", false, 0, FMatiere), EExceptionReferencementInvalide);
    EXPECT_THROW(ServiceGEP(u"S1", true, FGroupe, FAutreMatiere), EExceptionCreationImpossible);
    EXPECT_THROW(ServiceGEP(u"S4", true, FGroupe, FMatiere, FDiscipline), EExceptionCreationImpossible);
    TypeServiceGEP vide;
    services.InitialiserArticle(&vide);
    EXPECT_THROW(services.CreerArticle(vide), EExceptionReferencementInvalide);

    // A course realising two services.
    TXiRelationCoursServiceGEP& liens = *B->XiRelationCoursServiceGEP();
    const uint32_t cours = Cours();
    TypeRelationCoursServiceGEP l{0, cours, deGroupe};
    const uint32_t lienGroupe = liens.CreerArticle(l);
    l = {0, cours, deDivision};
    const uint32_t lienDivision = liens.CreerArticle(l);
    liens.NumerosParCours(cours, numeros);
    EXPECT_EQ(numeros, (TNumerosLC{lienGroupe, lienDivision})); // by service
    liens.NumerosParServiceGEP(deGroupe, numeros);
    EXPECT_EQ(numeros, (TNumerosLC{lienGroupe}));
    l = {0, cours, deGroupe};
    EXPECT_THROW(liens.CreerArticle(l), EExceptionCreationImpossible);
    l = {0, 999, deGroupe};
    EXPECT_THROW(liens.CreerArticle(l), EExceptionReferencementInvalide);
    EXPECT_THROW(services.Supprimer(deGroupe), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(B->XiCours()->Supprimer(cours), EExceptionReferencementArticleSurSuppression);
    liens.Supprimer(lienGroupe);
    EXPECT_NO_THROW(services.Supprimer(deGroupe));
}

} // namespace

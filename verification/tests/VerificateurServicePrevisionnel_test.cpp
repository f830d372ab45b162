// The forecast services' verifier over a base whose forecast the services generated, then
// damaged by writes straight to the tables: check-only reports the exact messages and changes
// nothing; correcting repairs through the forecast services.

#include "queries/previsions/RequetesPrevisionnels.h"
#include "services/forecast/tests/PrevisionnelEssai.h"
#include "tables/timetable/TableBrv_CoursPrevisionnel.h"
#include "tables/timetable/TableBrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationStructureServiceClassePrev.h"
#include "tables/timetable/TableBrv_StructureClassePrev.h"
#include "verification/tables/VerificateurServicePrevisionnel.h"
#include "verification/tests/BaseServicesEssai.h"

#include <functional>
#include <gtest/gtest.h>


namespace {

// One forecast class following a study code that teaches maths 3 h of whole class and 1 h split:
// a root father and its two leaves, each aligned and realised by a forecast course.
struct TPrevisionnelVerifieEssai {
    TPrevisionnelVerifieEssai() {
        const uint32_t maths = B.Matiere(u"MATHS");
        const uint32_t classe = B.ClassePrev(u"5A");
        const uint32_t mef = B.MEF(u"5GEN", 50);
        B.MatiereMEF(maths, mef, 3, 1, 0);
        uint32_t r = 0;
        B.Service<IServiceRelationClassePrevMEF>()->Creer(classe, mef, 25, r);
        Racine = B.Racines(classe, maths).at(0);
        Entiere = B.FilsDuGenre(Racine, gdpClasse);
        Dedoublee = B.FilsDuGenre(Racine, gdpDedoublee);
    }
    TXiServicePrevisionnel* Services() const { return B.Base()->XiServicePrevisionnel(); }
    String Verifier(bool ACorriger) {
        return VerifierTableEssai<TVerificateurServicePrevisionnel>(B.Base(), Services(), ACorriger,
                                                              B.Couple.Net->NomFichier());
    }
    // The service's record changed straight in the table.
    void Abimer(uint32_t AService, const std::function<void(TypeServicePrevisionnel&)>& AChangement) {
        TypeServicePrevisionnel s = B.ServicePrev(AService);
        AChangement(s);
        Services()->ModifierArticle(AService, s);
    }
    uint32_t Cours(uint32_t AService) const {
        return B.Base()->RequetesPrevisionnels()->CoursPrevisionnelsDuService(AService);
    }

    TBasePrevisionnelEssai B;
    uint32_t Racine = 0, Entiere = 0, Dedoublee = 0;
};

TEST(VerificateurServicePrevisionnel, AGeneratedForecastPasses) {
    TPrevisionnelVerifieEssai f;
    ASSERT_NE(f.Entiere, 0u);
    ASSERT_NE(f.Dedoublee, 0u);
    EXPECT_EQ(f.Verifier(false), u"");
    EXPECT_EQ(f.Verifier(true), u"");
}

String N(uint32_t ANumero) { return IntToStr(ANumero); }

std::vector<std::pair<const char*, std::function<void(TPrevisionnelVerifieEssai&)>>> CasServicesPrevisionnels() {
    using F = TPrevisionnelVerifieEssai;
    return {
        {"a father counting one child less gets its count back",
         [](F& f) {
             f.Abimer(f.Racine, [](TypeServicePrevisionnel& s) { s.NombreDeFils = 1; });
             EXPECT_EQ(f.Verifier(false), u"Nombre de fils incohérent pour le ServicePrevisionnel numéro " + N(f.Racine));
             EXPECT_EQ(f.B.ServicePrev(f.Racine).NombreDeFils, 1u) << "check-only changes nothing";
             f.Verifier(true);
             EXPECT_EQ(f.B.ServicePrev(f.Racine).NombreDeFils, 2u);
         }},
        {"a leaf of two kinds keeps its whole-class hours and loses the others",
         [](F& f) {
             f.Abimer(f.Entiere, [](TypeServicePrevisionnel& s) { s.DureeReduite = HeurePrevisionnel; });
             EXPECT_EQ(f.Verifier(false),
                       u"Durées de genre différents pour servicePrevisionnel Fils numéro " + N(f.Entiere));
             EXPECT_EQ(f.Verifier(true), u"Durées de genre différents pour servicePrevisionnel Fils numéro " +
                                             N(f.Entiere) + u"\r\nCorrection Durée du ServicePrevisionnel fils numéro " +
                                             N(f.Entiere));
             const TypeServicePrevisionnel s = f.B.ServicePrev(f.Entiere);
             EXPECT_TRUE(s.DureeClasse == HeurePrevisionnel * 3);
             EXPECT_TRUE(s.DureeReduite == 0.0);
         }},
        {"a leaf whose durations are all negative is deleted on the second pass",
         [](F& f) {
             f.Abimer(f.Dedoublee, [](TypeServicePrevisionnel& s) {
                 s.DureeClasse = s.DureeDedoublee = s.DureeReduite = TypeDuree(-HeurePrevisionnel.FValeur);
             });
             const String test = u"Des durées sont négatives  : numéro  (Table TXiServicePrevisionnel ArticleNumero " +
                                 N(f.Dedoublee) + u")";
             EXPECT_EQ(f.Verifier(false), test);
             EXPECT_EQ(SansSuppressionsLieesEssai(f.Verifier(true)),
                       test + u"\r\nCorrection impossible sur durée négative du ServicePrevisionnel numéro " +
                           N(f.Dedoublee) + u"\r\n" + test + u"\r\nSuppression du ServicePrevisionnel numéro " +
                           N(f.Dedoublee));
             EXPECT_FALSE(f.Services()->Existe(f.Dedoublee));
         }},
        {"a leaf out of its alignment gets an alignment and a course again",
         [](F& f) {
             f.Abimer(f.Entiere, [](TypeServicePrevisionnel& s) { s.NumeroAlignementMatiere = 0; });
             ASSERT_EQ(f.Cours(f.Entiere), 0u);
             EXPECT_EQ(f.Verifier(false),
                       u"Incohérence, pas d'alignement du ServicePrevisionnel numéro " + N(f.Entiere) +
                           u"\r\nIncohérence, pas de CoursPrevisionnel pour le ServicePrevisionnel numéro " + N(f.Entiere));
             EXPECT_EQ(f.Verifier(true), u"Incohérence, pas d'alignement du ServicePrevisionnel numéro " + N(f.Entiere) +
                                             u"\r\nCorrection ajout alignement pour le ServicePrevisionnel numéro " +
                                             N(f.Entiere));
             EXPECT_NE(f.B.ServicePrev(f.Entiere).NumeroAlignementMatiere, 0u);
             EXPECT_NE(f.Cours(f.Entiere), 0u);
         }},
        {"a father given its leaf's alignment is taken out of it",
         [](F& f) {
             const uint32_t alignement = f.B.ServicePrev(f.Entiere).NumeroAlignementMatiere;
             f.Abimer(f.Racine, [&](TypeServicePrevisionnel& s) { s.NumeroAlignementMatiere = alignement; });
             EXPECT_EQ(f.Verifier(false), u"Incohérence du ServicePrevisionnel père numéro " + N(f.Racine));
             EXPECT_EQ(SansSuppressionsLieesEssai(f.Verifier(true)), u"Incohérence du ServicePrevisionnel père numéro " + N(f.Racine) +
                                             u"\r\nCorrection pour le ServicePrevisionnel père numéro " + N(f.Racine));
             EXPECT_EQ(f.B.ServicePrev(f.Racine).NumeroAlignementMatiere, 0u);
             EXPECT_EQ(f.Cours(f.Racine), 0u);
         }},
        {"a leaf naming a father that does not exist gets its father from the links",
         [](F& f) {
             TypeServicePrevisionnel s = f.B.ServicePrev(f.Entiere);
             s.NumeroServicePere = 999999;
             f.Services()->ModifierArticleSansControle(f.Entiere, s);
             const String test = u"NumeroServicePere incorrect (Table TXiServicePrevisionnel ArticleNumero " + N(f.Entiere) + u")";
             EXPECT_EQ(f.Verifier(false), test);
             EXPECT_EQ(f.Verifier(true),
                       test + u"\r\nCorrection NumeroServicePere du ServicePrevisionnel fils numéro " + N(f.Entiere));
             EXPECT_EQ(f.B.ServicePrev(f.Entiere).NumeroServicePere, f.Racine);
         }},
        {"a root without any subject-MEF link is deleted at once",
         [](F& f) {
             TXiRelationServicePrevisionnelMatiereMEF* liens = f.B.Base()->XiRelationServicePrevisionnelMatiereMEF();
             for (uint32_t l : liens->NumerosLiensDuServicePrev(f.Racine)) liens->Supprimer(l);
             EXPECT_EQ(f.Verifier(false), u"Pas de RelationsServiceMatiereMEF numéro " + N(f.Racine));
             EXPECT_EQ(SansSuppressionsLieesEssai(f.Verifier(true)), u"Pas de RelationsServiceMatiereMEF numéro " + N(f.Racine) +
                                             u"\r\nSuppression du ServicePrevisionnel numéro " + N(f.Racine));
             EXPECT_FALSE(f.Services()->Existe(f.Racine));
         }},
        {"a father with two whole-class structures loses the lower one",
         [](F& f) {
             TXiStructureClassePrev* structures = f.B.Base()->XiStructureClassePrev();
             const uint32_t garde = f.B.StructureDuGenre(f.Racine, gdpClasse);
             TypeStructureClassePrev st{};
             structures->LireArticle(garde, st);
             const uint32_t nouvelle = structures->CreerArticle(st);
             TypeRelationStructureServiceClassePrev l{};
             l.NumeroStructure = nouvelle;
             l.NumeroService = f.Racine;
             f.B.Base()->XiRelationStructureServiceClassePrev()->CreerArticle(l);
             EXPECT_EQ(f.Verifier(false), u"Trop de structures prev pour service previsionnel numéro " + N(f.Racine));
             f.Verifier(true);
             EXPECT_FALSE(structures->Existe(std::min(garde, nouvelle)));
             EXPECT_TRUE(structures->Existe(std::max(garde, nouvelle)));
         }},
    };
}

TEST(VerificateurServicePrevisionnel, EachDamageIsReportedAndRepaired) {
    for (auto& [nom, cas] : CasServicesPrevisionnels()) {
        SCOPED_TRACE(nom);
        TPrevisionnelVerifieEssai f;
        cas(f);
        EXPECT_EQ(f.Verifier(false), u"") << "repaired";
    }
}

// A leaf moved straight under a grouping is deleted and made again as a father of the grouping,
// without the deleted leaf's alignment.
TEST(VerificateurServicePrevisionnel, ALeafUnderAGroupingBecomesAFather) {
    TPrevisionnelVerifieEssai f;
    f.B.Service<IServiceServicePrevisionnel>()->CreerRegroupement(f.Racine);
    const uint32_t pere = f.B.Fils(f.Racine).at(0);
    const uint32_t feuille = f.B.FilsDuGenre(pere, gdpClasse);
    ASSERT_NE(feuille, 0u);
    ASSERT_EQ(f.Verifier(false), u"");
    TXiRelationServicesPrevisionnels* liens = f.B.Base()->XiRelationServicesPrevisionnels();
    const uint32_t lien = liens->RelationDuFils(feuille);
    TypeRelationServicesPrevisionnels l;
    liens->LireArticle(lien, l);
    l.NumeroServicePere = f.Racine;
    liens->ModifierArticle(lien, l);
    f.Abimer(feuille, [&](TypeServicePrevisionnel& s) { s.NumeroServicePere = f.Racine; });
    f.Abimer(f.Racine, [](TypeServicePrevisionnel& s) { s.NombreDeFils = 2; });
    f.Abimer(pere, [](TypeServicePrevisionnel& s) { --s.NombreDeFils; });
    EXPECT_EQ(f.Verifier(false), u"Un descendant du regroupement n'est pas père numéro " + N(f.Racine));
    EXPECT_EQ(SansSuppressionsLieesEssai(f.Verifier(true)), u"Un descendant du regroupement n'est pas père numéro " + N(f.Racine) +
                                    u"\r\nCorrection descendants du regroupement numéro " + N(f.Racine));
    const std::vector<uint32_t> peres = f.B.Fils(f.Racine);
    ASSERT_EQ(peres.size(), 2u);
    for (uint32_t p : peres) EXPECT_TRUE(f.B.ServicePrev(p).EstPere);
    // The leaf's deletion took one off the grouping's count, its father put one back.
    EXPECT_EQ(f.B.ServicePrev(f.Racine).NombreDeFils, 2u);
    EXPECT_EQ(f.Verifier(false), u"");
}

} // namespace

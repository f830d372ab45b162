// The mirror tables emptied before a new import of national files, through the mirror services of
// a base holding the server's whole list: one establishment's structure goes, the other's stays,
// and the shared lists keep what the rest of the mirror still names. The teacher tables of one
// import made and freed.

#include "declarations/mirrors/ServicesGEP.h"
#include "exchange/nationalbuild/PreparationMiroirsGEP.h"
#include "exchange/nationalbuild/TablesTemporairesProf.h"
#include "exchange/nationalbuild/tests/MiroirsGEPEssai.h"

#include <gtest/gtest.h>

namespace {

TEST(PreparationMiroirsGEP, OneEstablishmentsStructureGoesWhatTheRestNamesStays) {
    TBaseMiroirsEssai B;
    TBaseXiBrv* b = B.Base();
    const uint32_t maths = B.Discipline(u"L1300"), lettres = B.Discipline(u"L0202"),
                   seule = B.Discipline(u"L9999");
    const uint32_t annexeLettres = B.Discipline(u"L0100");
    const uint32_t profPrincipal = B.Professeur(u"P1", B.Principal, maths);
    const uint32_t profAutre = B.Professeur(u"P2", B.Autre, lettres);
    // A discipline a service of the other establishment names, no teacher having it.
    const uint32_t modaliteUtilisee = B.Modalite(u"S"), modaliteLibre = B.Modalite(u"CG");
    const uint32_t service = TBaseMiroirsEssai::Ligne<TypeServiceGEP>(b->XiServiceGEP(), [&](auto& s) {
        s.Matricule = u"030201";
        s.NumeroMatiere = TBaseMiroirsEssai::Ligne<TypeMatiereGEP>(b->XiMatiereGEP(), [&](auto& m) {
            m.Code = m.Matricule = u"030201";
            m.NumeroEtablissementBase = B.Autre;
        });
        s.NumeroGroupe = TBaseMiroirsEssai::Ligne<TypeGroupeGEP>(b->XiGroupeGEP(), [&](auto& g) {
            g.Nom = u"3B LATIN";
            g.NumeroEtablissementBase = B.Autre;
        });
        DefinirServiceGEPEstGroupe(s, true);
        s.NumeroModalite = modaliteUtilisee;
        s.NumeroDiscipline = annexeLettres;
        s.NumeroEtablissement = B.Autre;
    });
    const uint32_t divisionPrincipal = B.Division(u"3A", B.Principal),
                   divisionAutre = B.Division(u"3B", B.Autre);
    const uint32_t stat4Utilise = B.Stat4(u"2111"), stat4Libre = B.Stat4(u"2112");
    const uint32_t mefDeDivision = B.MEF(u"10310019110", stat4Utilise),
                   mefSeul = B.MEF(u"10310019111", stat4Libre);
    TBaseMiroirsEssai::Ligne<TypeRelationDivisionMEFGEP>(b->XiRelationDivisionMEFGEP(), [&](auto& r) {
        r.NumeroDivision = divisionAutre;
        r.NumeroMEF = mefDeDivision;
    });

    PurgerDonneesGEPEtablissement(b, B.Principal);

    EXPECT_FALSE(b->XiProfesseurGEP()->Existe(profPrincipal));
    EXPECT_FALSE(b->XiDivisionGEP()->Existe(divisionPrincipal));
    EXPECT_TRUE(b->XiProfesseurGEP()->Existe(profAutre));
    EXPECT_TRUE(b->XiDivisionGEP()->Existe(divisionAutre));
    EXPECT_TRUE(b->XiServiceGEP()->Existe(service));
    EXPECT_FALSE(b->XiDisciplineGEP()->Existe(maths)) << "its only teacher went";
    EXPECT_FALSE(b->XiDisciplineGEP()->Existe(seule));
    EXPECT_TRUE(b->XiDisciplineGEP()->Existe(lettres));
    EXPECT_TRUE(b->XiDisciplineGEP()->Existe(annexeLettres)) << "a service still names it";
    EXPECT_TRUE(b->XiModaliteGEP()->Existe(modaliteUtilisee));
    EXPECT_FALSE(b->XiModaliteGEP()->Existe(modaliteLibre));
    EXPECT_TRUE(b->XiMEFGEP()->Existe(mefDeDivision));
    EXPECT_FALSE(b->XiMEFGEP()->Existe(mefSeul));
    EXPECT_TRUE(b->XiMEFStat4GEP()->Existe(stat4Utilise));
    EXPECT_FALSE(b->XiMEFStat4GEP()->Existe(stat4Libre)) << "the MEF naming it went first";
    EXPECT_FALSE(b->EnTransaction());
}

TEST(PreparationMiroirsGEP, PupilFilesStartFromNoGuardianAndNoPupilToProcess) {
    TBaseMiroirsEssai B;
    TBaseXiBrv* b = B.Base();
    const uint32_t ici = B.Eleve(u"DURAND", B.Principal), ailleurs = B.Eleve(u"MARTIN", B.Autre);

    MarquerElevesGEPANePasTraiter(b);
    EXPECT_FALSE(b->XiEleveGEP()->GetArticleExistant(ici)->Contenu().ATraiter);
    EXPECT_FALSE(b->XiEleveGEP()->GetArticleExistant(ailleurs)->Contenu().ATraiter);

    PreparerRecuperationElevesGEP(b, B.Principal);
    EXPECT_FALSE(b->XiEleveGEP()->Existe(ici));
    ASSERT_TRUE(b->XiEleveGEP()->Existe(ailleurs));
    EXPECT_FALSE(b->XiEleveGEP()->GetArticleExistant(ailleurs)->Contenu().ATraiter);

    // A base without the mirror services is refused with nothing changed.
    TBasePersonnesEssai sansServices;
    sansServices.Liste->Vider();
    EXPECT_THROW(PreparerRecuperationElevesGEP(sansServices.Base(), 0), Exception);
    EXPECT_THROW(PurgerDonneesGEPEtablissement(sansServices.Base(), 0), Exception);
}

TEST(TablesTemporairesProf, MadeOnceFoundByTeacherAndFreed) {
    CreerTablesTemporairesProf();
    TXiInfosProfTemp* premiere = XiInfosProfTemp();
    TypeInfosProfTemp infos{};
    infos.NumeroProfGEP = 7;
    infos.NomDisciplineGEP = u"MATHEMATIQUES";
    premiere->CreerArticle(infos);
    CreerTablesTemporairesProf(); // a second import starts from empty tables
    ASSERT_NE(XiInfosProfTemp(), nullptr);
    EXPECT_EQ(XiInfosProfTemp()->NombreArticles(), 0u);

    XiInfosProfTemp()->CreerArticle(infos);
    TypeInfosProfTemp cle{};
    cle.NumeroProfGEP = 7;
    EXPECT_NE(ChercherInfosProf(cle), 0u);
    EXPECT_EQ(cle.NomDisciplineGEP, u"MATHEMATIQUES");
    EXPECT_THROW(XiInfosProfTemp()->CreerArticle(infos), Exception) << "one row per teacher";

    for (const auto& [prof, ahe] : {std::pair{7u, 2u}, std::pair{7u, 1u}, std::pair{8u, 1u}}) {
        TypeRelProfAHETemp r{prof, ahe, TypeDuree(1.5)};
        XiRelProfAHETemp()->CreerArticle(r);
    }
    TypeRelProfAHETemp cleAHE{};
    cleAHE.NumeroProfGEP = 7;
    EXPECT_EQ(ArticlesRelProfAHE(cleAHE).size(), 2u);
    EXPECT_EQ(cleAHE.NumeroAHE, 1u) << "the first of the teacher's rows read";

    TypeGradeProfTemp grade{u"Certifié", 42};
    XiGradeProfTemp()->CreerArticle(grade);
    TypeGradeProfTemp cleGrade{};
    cleGrade.Code = 42;
    EXPECT_NE(ChercherGradeProf(cleGrade), 0u);
    EXPECT_EQ(cleGrade.Libelle, u"Certifié");

    LibererTablesTemporairesProf();
    EXPECT_EQ(XiInfosProfTemp(), nullptr);
    EXPECT_EQ(XiRelProfAHETemp(), nullptr);
    EXPECT_EQ(XiGradeProfTemp(), nullptr);
    EXPECT_EQ(ChercherInfosProf(cle), 0u);
}

} // namespace

// The teacher import on a text file into a served base: teachers found or created by name and
// first name, each changed value written by its own operation of the teacher service.

#include "exchange/timetable/tests/ImportEnServiceEssai.h"

#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Discipline.h"

using ImportProfesseur = import_en_service_essai::TImportEnServiceEssai;

TEST(ImportProfesseurSupport, DepuisTexte) {
    const std::pair<const char16_t*, TypeSupport> cas[] = {
        {u"P", Principal},         {u"principal", Principal}, {u" S ", Secondaire},
        {u"secondaire", Secondaire}, {u"X", Gele},            {u"", Gele},
    };
    for (const auto& [texte, attendu] : cas) EXPECT_EQ(TImportProfesseur::SupportDepuisTexte(texte), attendu);
}

TEST_F(ImportProfesseur, DisciplineEtSupportParLeService) {
    auto importer = [&](const std::string& ATexte, bool AAvecPrenom = true) {
        return Importer<TImportProfesseur>(ATexte, u"Professeurs", [&](TImportProfesseur& I) {
            return std::vector<TChampImport*>{I.FNom, AAvecPrenom ? I.FPrenom : nullptr, I.FDiscCode, I.FDiscLib,
                                              I.FDiscCL, I.FSupport, I.FCivilite};
        });
    };
    // The code column given wins over the combined one; empty, the combined one is used. A support
    // outside the words is frozen; a line without a name is refused.
    EXPECT_EQ(importer("Dupont;Marc;MATH;Maths;PHYS Physique;X;M.\r\n"
                       "Durand;Eva;;;PHYS Physique;secondaire;\r\n"
                       ";Zoé;;;;;\r\n"),
              2);
    TXiProfesseur* profs = B.Base()->XiProfesseur();
    TXiDiscipline* disciplines = B.Base()->XiDiscipline();
    const uint32_t dupont = profs->ChercherParNomEtPrenom(u"Dupont", u"Marc");
    const uint32_t durand = profs->ChercherParNomEtPrenom(u"Durand", u"Eva");
    ASSERT_NE(dupont, 0u);
    ASSERT_NE(durand, 0u);
    TypeProfesseur p{};
    profs->LireArticle(dupont, p);
    EXPECT_EQ(p.NumeroDiscipline, disciplines->ChercherParNom(u"MATH"));
    EXPECT_NE(p.NumeroDiscipline, 0u);
    EXPECT_EQ(p.Support, Gele);
    EXPECT_NE(p.NumeroCivilite, 0u);
    EXPECT_EQ(p.NumeroCivilite, B.Base()->XiCivilite()->ChercherParNom(u"M."));
    profs->LireArticle(durand, p);
    EXPECT_EQ(p.NumeroDiscipline, disciplines->ChercherParNom(u"PHYS"));
    EXPECT_NE(p.NumeroDiscipline, 0u);
    EXPECT_EQ(p.Support, Secondaire);

    // The first name not mapped: every line refused, nothing created.
    const uint32_t avant = profs->NombreArticles();
    EXPECT_EQ(importer("Martin;Léo;;;;P;\r\n", false), 0);
    EXPECT_EQ(profs->NombreArticles(), avant);
    TRapportDetaille relu;
    ASSERT_TRUE(relu.RestaurerDepuisFichier(B.Base(), u"Professeurs"));
    EXPECT_EQ(relu.GetNombrePourTypeLigne(tlrRefus), 1);
}

// The teacher import on a text file into a served base: teachers found or created by name and
// first name, each changed value written by its own operation of the teacher service.

#include "exchange/timetable/tests/ImportEnServiceEssai.h"

#include "foundation/properties/Proprietes.h"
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

TEST_F(ImportProfesseur, IdentifiantsSelonLesDroitsJamaisEnClairDansLeRapport) {
    import_en_service_essai::TDroitsRetires retires;
    auto importer = [&](const std::string& ATexte) {
        return Importer<TImportProfesseur>(ATexte, u"Professeurs", [&](TImportProfesseur& I) {
            return std::vector<TChampImport*>{I.FNom, I.FPrenom, I.FLogin, I.FMdp};
        });
    };
    // Without the rights neither column exists, so neither is read.
    import_en_service_essai::DonnerTousLesDroits(false);
    EXPECT_EQ(importer("Dupont;Marc;dmarc;Zx9!kq77\r\n"), 1);
    const uint32_t dupont = B.Base()->XiProfesseur()->ChercherParNomEtPrenom(u"Dupont", u"Marc");
    ASSERT_NE(dupont, 0u);
    TypeProfesseur p{};
    B.Base()->XiProfesseur()->LireArticle(dupont, p);
    const TypeAuthentifiant avant = B.Authentifiant(p.NumeroAuthentifiant);
    EXPECT_FALSE(avant.Login.MemeValeurQue(StringView(u"dmarc")));

    // With them, both written through the teacher service; the stored report shows masks.
    import_en_service_essai::DonnerTousLesDroits(true);
    EXPECT_EQ(importer("Dupont;Marc;dmarc;Zx9!kq77\r\n"), 1);
    B.Base()->XiProfesseur()->LireArticle(dupont, p);
    const TypeAuthentifiant apres = B.Authentifiant(p.NumeroAuthentifiant);
    EXPECT_TRUE(apres.Login.MemeValeurQue(StringView(u"dmarc")));
    EXPECT_TRUE(apres.MotDePasse.MemeValeurQue(StringView(u"Zx9!kq77")));
    std::unique_ptr<TRapportDetaille> relu = RapportStocke(u"Professeurs");
    ASSERT_TRUE(relu);
    const std::string octets = relu->Octets();
    EXPECT_EQ(octets.find("dmarc"), std::string::npos);
    EXPECT_EQ(octets.find("Zx9!kq77"), std::string::npos);
    EXPECT_NE(octets.find("********"), std::string::npos);
    EXPECT_EQ(relu->GetNombrePourTypeLigne(tlrModification), 1);
}

TEST_F(ImportProfesseur, IdentifiantsNonDeclaresMasquesDansLeRapport) {
    import_en_service_essai::TDroitsRetires retires;
    // A saved mapping names the login and password columns; without the rights their fields are
    // not declared and the columns are ignored, with them they are read: the stored line shows
    // the masks either way.
    Correspondance = [](TImport& I, TCorrespondanceImport& C) {
        TProprietes proprietes;
        const char16_t* champs[] = {u"NOM", u"PRENOM", u"LOGIN", u"MDP"};
        for (int32_t i = 0; i < 4; ++i) proprietes.Affecter(IntToStr(i + 1), String(champs[i]));
        I.ChargerCorrespondance(&C, &proprietes);
    };
    const struct {
        bool Droits;
        String Valeurs; // the values read after the name and first name
    } cas[] = {
        {false, u""},
        {true, u"<Champ nom=\"LOGIN\" Valeur=\"********\"/><Champ nom=\"MDP\" Valeur=\"********\"/>"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Droits);
        import_en_service_essai::DonnerTousLesDroits(c.Droits);
        EXPECT_EQ(Importer<TImportProfesseur>("Dupont;Marc;dmarc;Zx9!kq77\r\n", u"Professeurs",
                                              [](TImportProfesseur&) { return std::vector<TChampImport*>{}; }),
                  1);
        const String ligne = LigneDuRapport(*Rapport, 1);
        EXPECT_TRUE(ligne.starts_with(u"<Ligne numero=\"1\" erreur=\"0\"><Texte>Dupont;Marc;********;********</Texte>"
                                      u"<Champ nom=\"NOM\" Valeur=\"Dupont\"/><Champ nom=\"PRENOM\" Valeur=\"Marc\"/>" +
                                      c.Valeurs + u"<"))
            << ToUtf8(ligne);
        const std::string octets = Rapport->Octets();
        EXPECT_EQ(octets.find("dmarc"), std::string::npos);
        EXPECT_EQ(octets.find("Zx9!kq77"), std::string::npos);
    }
}

// A pupil's birth date that is no date ("31/02/2010", "pasunedate") is imported empty: the
// import's report shows it corrected to nothing ("<vide>", the value read in its message), never
// the zero date written out, nor the value read as if it had been taken.

#include "exchange/timetable/tests/ImportEnServiceEssai.h"

using RapportDateInvalide = import_en_service_essai::TImportEnServiceEssai;

TEST_F(RapportDateInvalide, ABirthDateThatIsNoDateIsReportedCorrectedToNothing) {
    // As the import's window maps the columns: the values corrected, not refused.
    Correspondance = [](TImport&, TCorrespondanceImport& ACorrespondance) { ACorrespondance.SetAutoCorrection(true); };
    EXPECT_EQ(ImporterEleves("Dupont;Jean;31/02/2010\r\nMartin;Léa;pasunedate\r\nPetit;Ana;01/02/2010\r\n",
                             [](TImportEleve& I) { return std::vector<TChampImport*>{I.FNom, I.FPrenom, I.FDateNaiss}; }),
              3);
    TRapportDetaille relu;
    ASSERT_TRUE(relu.RestaurerDepuisFichier(B.Base(), u"Elèves"));
    ASSERT_EQ(relu.GetNombrePourTypeLigne(tlrCreationAvecCorrection), 2);
    EXPECT_EQ(relu.GetNombrePourTypeLigne(tlrCreation), 1);
    const char16_t* lues[] = {u"31/02/2010", u"pasunedate"};
    for (int32_t ligne = 1; ligne <= 2; ++ligne) {
        SCOPED_TRACE(ligne);
        EXPECT_EQ(relu.GetValeurCorrigeeLigneColonne(tlrCreationAvecCorrection, ligne, u"DATEDENAIS"), u"<vide>");
        EXPECT_EQ(relu.GetMessageValeurLigneColonne(tlrCreationAvecCorrection, ligne, u"DATEDENAIS"),
                  u"[ Valeur lue = \"" + String(lues[ligne - 1]) + u"\" ]");
    }
    EXPECT_EQ(relu.Octets().find("30/12/1899"), std::string::npos);
}

#include "exchange/exports/TablesVarenta.h"

#include "exchange/exports/FluxImportExport.h"

#include <gtest/gtest.h>

TEST(TablesVarenta, TheGenreChoosesTheFileFormatAndItsExtension) {
    for (const auto& [genre, nom, debut] : {std::tuple{uint8_t(1), u"TLX_MATIERE.XML", '\xEF'},
                                            std::tuple{uint8_t(0), u"TLX_MATIERE.DBF", '\x03'},
                                            std::tuple{uint8_t(2), u"TLX_MATIERE.DBF", '\x03'}}) {
        ComPtr<IFluxImportExport> flux;
        CreerExportTable(u"TLX_MATIERE", genre)->Terminer(flux);
        EXPECT_EQ(flux->GetNom(), nom);
        flux->GetFlux()->SetPosition(0);
        char premier = 0;
        flux->GetFlux()->ReadBuffer(&premier, 1);
        EXPECT_EQ(premier, debut);
    }
}

TEST(TablesVarenta, ListsGetTheirSeparatorOnlyBetweenTexts) {
    String liste;
    AjouterAvecSeparateur(u"0750001A", u";", liste);
    AjouterAvecSeparateur(u"", u";", liste);
    AjouterAvecSeparateur(u"0750002B", u";", liste);
    EXPECT_EQ(liste, u"0750001A;;0750002B");
}

TEST(TablesVarenta, ClosedListsHaveTheirTextsAndOutOfRangeValuesTheirFallback) {
    EXPECT_EQ(TexteEtatCours(APoser), u"APoser");
    EXPECT_EQ(TexteEtatCours(EnEchec), u"Echec");
    EXPECT_EQ(TexteGenrePeriode(SemaineQ), u"SemaineQ");
    EXPECT_EQ(TexteModeRepartition(TypeModeRepartition::Aucun), u"");
    EXPECT_EQ(TexteModeRepartition(TypeModeRepartition::Personnalise), u"Personnalise");
    EXPECT_EQ(TexteModeRepartition(TypeModeRepartition::QUnProf), u"");
    EXPECT_EQ(TexteParenteCours(TypeParenteCours(0)), u"");
    EXPECT_EQ(TexteParenteCours(TypeParenteCours(2)), u"Fils");
    EXPECT_EQ(TexteModaliteElection(SansModalite), u"");
    EXPECT_EQ(TexteModaliteElection(Extra), u"X");
    EXPECT_EQ(TexteGenreConvoque(TypeGenreConvocationConseil(3)), u"AutrePersonnel");
    EXPECT_EQ(TexteStatutMotif(AbsEleve), u"Eleve");
    EXPECT_EQ(TexteStatutMotif(static_cast<TypeStatutMotif>(9)), u"");
    EXPECT_EQ(TexteSupport(Gele), u"Gele");
    EXPECT_EQ(TexteSupport(static_cast<TypeSupport>(3)), u"?");
}

TEST(TablesVarenta, ReasonsOfACourseFitInTwoBytes) {
    EXPECT_EQ(sizeof(TypeInfosComplementairesVarenta), 2u);
}

TEST(TablesVarenta, GridPlacesBecomeMinutesOfTheWeek) {
    // Five days of 20 half-hour places from 08:00.
    const TypeMinutesGrilleVarenta grille{20, 100, 30, 8 * 60};
    EXPECT_EQ(grille.MinutesDePlaces(3), 90);
    EXPECT_EQ(grille.MinutesDePlaces(-1), 0);
    EXPECT_EQ(grille.MinutesDePlace(0), 480);
    EXPECT_EQ(grille.MinutesDePlace(21), 1440 + 480 + 30); // Tuesday 08:30
    EXPECT_EQ(grille.MinutesDePlace(99), 4 * 1440 + 480 + 19 * 30);
    EXPECT_EQ(grille.MinutesDePlace(100), -1);
    EXPECT_EQ(grille.MinutesDePlace(-1), -1);
}

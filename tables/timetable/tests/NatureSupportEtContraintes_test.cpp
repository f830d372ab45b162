// The kinds of teaching post and the teacher constraint sets.

#include "data/settings/ParametresBrv_Grille.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_NatureSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(NaturesSupport, PredefinedKindsAreProtectedAndEachOnce) {
    TXiNatureSupport table;
    TypeNatureSupport nature{};
    table.InitialiserArticle(&nature);
    EXPECT_EQ(nature.OrigineCreation, OCNS_Utilisateur);
    nature.Libelle = u"BMP";
    nature.OrigineCreation = OCNS_Pre_BMP;
    const uint32_t bmp = table.CreerArticle(nature);
    nature.Libelle = u"Support libre";
    nature.OrigineCreation = OCNS_Utilisateur;
    const uint32_t libre = table.CreerArticle(nature);
    nature.Libelle = u"Autre";
    const uint32_t autre = table.CreerArticle(nature);

    EXPECT_TRUE(table.EstPredefinie(bmp));
    EXPECT_FALSE(table.EstPredefinie(libre));
    EXPECT_FALSE(table.EstPredefinie(autre + 1));
    EXPECT_FALSE(table.EstModifiable(bmp));
    EXPECT_FALSE(table.EstSupprimable(bmp));
    EXPECT_TRUE(table.EstModifiable(libre));
    EXPECT_TRUE(table.EstSupprimable(libre));
    EXPECT_TRUE(table.EstSupprimable(autre + 1));
    EXPECT_EQ(table.GetLibelle(bmp), u"BMP");
    EXPECT_EQ(table.GetLibelle(autre + 1), u"");

    // A predefined kind is refused twice, a label twice ignoring case; kinds made by users
    // are not held by the origin index.
    EXPECT_EQ(ChercherParOrigine(table.IndexOrigine, OCNS_Pre_BMP), bmp);
    nature.Libelle = u"BMP bis";
    nature.OrigineCreation = OCNS_Pre_BMP;
    EXPECT_THROW(table.CreerArticle(nature), EExceptionCreationImpossible);
    nature.Libelle = u"bmp";
    nature.OrigineCreation = OCNS_Pre_SNB;
    EXPECT_THROW(table.CreerArticle(nature), EExceptionCreationImpossible);
    EXPECT_EQ(ChercherParOrigine(table.IndexOrigine, OCNS_Utilisateur), 0u);
    EXPECT_EQ(table.NombreArticles(), 3u);
}

TEST(ContraintesProfesseur, ANewSetStartsFromTheGrid) {
    TParametresGrille grille;
    grille.InitialiserValeurs();
    grille.ChargerPlacesParSequence(3);
    grille.ChargerJoursOuvres({true, true, true, true, true, false, false});
    grille.ChargerJoursConcernesDemiPension({true, false, true, false, true, false, true});
    TXiContraintesProfesseur table(&grille);

    TypeContraintesProfesseur c;
    table.InitialiserArticle(&c);
    EXPECT_EQ(c.MaxMatinsTravailles, 8u);
    EXPECT_EQ(c.MaxApresMidisTravailles, 8u);
    EXPECT_EQ(c.NombreHeuresEcourteesAuPlusTot, 3u);
    EXPECT_EQ(c.NombreHeuresEcourteesAuPlusTard, 3u);
    // The half-board days of the worked days only.
    EXPECT_EQ(TMethodesJoursSemaine::EnsembleEnCardinal(c.JoursConcernesDemiPension), 0b10101u);
    EXPECT_FALSE(c.TravailEnDemiJournee);
    EXPECT_EQ(c.MaxHeuresParJour + c.MaxHeuresMatin + c.MaxHeuresApresMidi + c.JoursLibresGarantis +
                  c.DemiJoursLibresGarantis + c.JoursEcourtesAuPlusTotGarantis + c.JoursEcourtesAuPlusTardGarantis,
              0u);

    const uint32_t n = table.CreerArticle(c);
    EXPECT_EQ(table.GetArticleExistant(n)->Contenu().NombreHeuresEcourteesAuPlusTot, 3u);
    // An empty copy keeps the grid.
    std::unique_ptr<TXiClientServeur_> vide(table.CreerTableVide());
    TypeContraintesProfesseur d;
    vide->InitialiserArticle(&d);
    EXPECT_EQ(d.NombreHeuresEcourteesAuPlusTard, 3u);
}

} // namespace

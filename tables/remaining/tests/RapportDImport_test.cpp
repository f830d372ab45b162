// Import reports: the earliest report of a label, and whether a report's file is registered.

#include "tables/establishment/TableCP_FichierExterne.h"
#include "tables/remaining/TableCP_RapportDImport.h"

#include <gtest/gtest.h>

TEST(RapportDImport, TheEarliestReportOfALabelAndTheFileOfAReport) {
    TXiFichierExterne fichiers;
    TXiRapportDImport rapports(&fichiers);
    TypeFichierExterne f{0, TXiRapportDImport::GenreFichierRapport, u"Import.xml", 1, u""};
    const uint32_t fichier = fichiers.CreerArticle(f);
    TypeRapportDImport r{};
    r.Libelle = u"Import";
    r.Date = 5.0;
    r.NumeroFichierExterne = fichier;
    rapports.CreerArticle(r);
    r.Date = 2.0;
    const uint32_t premier = rapports.CreerArticle(r);
    EXPECT_EQ(rapports.PremierRapportDeLibelle(u"Import"), premier);
    EXPECT_EQ(rapports.PremierRapportDeLibelle(u"Autre"), 0u);
    EXPECT_EQ(TXiRapportDImport::NomFichierRapport(u"Import"), u"Import.xml");

    EXPECT_TRUE(rapports.FichierDuRapportPresent(premier));
    EXPECT_FALSE(rapports.FichierDuRapportPresent(premier + 10));
    fichiers.Supprimer(fichier);
    EXPECT_FALSE(rapports.FichierDuRapportPresent(premier));
}

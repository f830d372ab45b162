// The texts that describe an establishment of a school base: its kind, its full name, the date
// of its last national files and its export folder; an unknown establishment gives empty texts.

#include "ui/echanges/TextesEtablissement.h"

#include "exchange/exports/tests/BaseTablesVarentaEssai.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/establishment/TableBrv_GenreEtablissement.h"

#include <gtest/gtest.h>

using namespace essai_tables_varenta;

namespace {

class TextesEtablissement : public TBaseTablesVarentaEssai {
protected:
    void Remplir(TBaseXiBrvEssai& b) override {
        TypeGenreEtablissement genre = Defaut(*b.XiGenreEtablissement());
        genre.Libelle = u"Lycée";
        const uint32_t lycee = Creer(*b.XiGenreEtablissement(), genre, "genre");
        TypeEtablissement e = Defaut(*b.XiEtablissement());
        e.Nom = u"des Tilleuls";
        e.NumeroRNE = u"0750001A";
        e.NumeroGenreEtablissement = lycee;
        Etablissement = Creer(*b.XiEtablissement(), e, "etab");
        const std::vector<uint32_t> bases = b.XiEtablissementBase()->TousLesNumeros();
        ASSERT_FALSE(bases.empty()) << "a base has its main establishment";
        TypeEtablissementBase eb;
        b.XiEtablissementBase()->LireArticle(bases.front(), eb);
        eb.NumeroEtablissement = Etablissement;
        eb.DateFichiersSconet = EncodeDate(2024, 9, 12);
        eb.CheminExportationVarenta = u"/srv/exports/varenta/";
        b.XiEtablissementBase()->ModifierArticle(bases.front(), eb);
    }
    uint32_t Etablissement = 0;
};

TEST_F(TextesEtablissement, TheTextsOfAnEstablishmentAndNoneForAnUnknownOne) {
    TBaseXiBrv& b = *Couple.BaseXi;
    EXPECT_EQ(LibelleGenreEtablissement(b, Etablissement), u"Lycée");
    EXPECT_EQ(NomCompletEtablissement(b, Etablissement), u"Lycée des Tilleuls - 0750001A");
    EXPECT_EQ(DateFichiersSconetEtablissement(b, Etablissement, u"dd/mm/yyyy"), u"12/09/2024");
    EXPECT_EQ(CheminExportationVarentaEtablissement(b, Etablissement), u"/srv/exports/varenta/");
    for (const uint32_t inconnu : {0u, 999999u}) {
        EXPECT_TRUE(LibelleGenreEtablissement(b, inconnu).empty());
        EXPECT_TRUE(NomCompletEtablissement(b, inconnu).empty());
        EXPECT_TRUE(DateFichiersSconetEtablissement(b, inconnu, u"dd/mm/yyyy").empty());
        EXPECT_TRUE(CheminExportationVarentaEtablissement(b, inconnu).empty());
    }
}

} // namespace

// Table structure declarations: each column's declaration and SQL literal in each dialect, and
// the structure that owns them.

#include "storage/GestionStructure.h"

#include <gtest/gtest.h>

TEST(GestionStructure, ColumnsAreDeclaredAndWrittenInTheirDialect) {
    struct Cas {
        TypeFormatSpecifiqueSQL Format;
        const char16_t* Texte;
        const char16_t* Litteral;
    };
    const Cas textes[] = {
        {FSSQL_Aucun, u"O'Brien", u"'O''Brien'"},
        {FSSQL_MySQL, u"O'Brien", u"'O''Brien'"},
        {FSSQL_Oracle, u"O'Brien", u"'O''Brien'"},
        {FSSQL_Aucun, u"C:\\docs\\l'an", u"'C:\\docs\\l''an'"},
        {FSSQL_MySQL, u"C:\\docs\\l'an", u"'C:\\\\docs\\\\l''an'"},
        {FSSQL_Oracle, u"ligne 1\r\nligne 2\rfin\n", u"'ligne 1\\nligne 2\rfin\n'"},
        {FSSQL_Aucun, u"ligne 1\r\nligne 2", u"'ligne 1\r\nligne 2'"},
        {FSSQL_Aucun, u"", u"''"},
    };
    for (const Cas& c : textes) {
        SCOPED_TRACE(ToUtf8(c.Texte));
        TStructureTable structure(c.Format);
        TStructureChamp* champ = structure.AjouterChamp(std::make_unique<TStructureChampChaine>(u"NOM", 40));
        champ->SetValeur(String(c.Texte));
        champ->SetValeur(uint32_t(7)); // not its kind: ignored
        EXPECT_EQ(champ->GetValeur(), c.Litteral);
        EXPECT_EQ(champ->GetDeclaration(), u"VARCHAR (40)");
    }

    TStructureTable mysql(FSSQL_MySQL), oracle(FSSQL_Oracle);
    TStructureChamp* cardinal = mysql.AjouterChamp(std::make_unique<TStructureChampCardinal>(u"IDENT"));
    cardinal->FNullInterdit = true;
    cardinal->SetValeur(uint32_t(4294967295u));
    cardinal->SetValeur(int32_t(-1)); // not its kind: ignored
    EXPECT_EQ(cardinal->GetValeur(), u"4294967295");
    EXPECT_EQ(cardinal->GetDeclaration(), u"INTEGER UNSIGNED NOT NULL");
    EXPECT_EQ(oracle.AjouterChamp(std::make_unique<TStructureChampCardinal>(u"IDENT"))->GetDeclaration(),
              u"INTEGER");
    TStructureChamp* entier = oracle.AjouterChamp(std::make_unique<TStructureChampInteger>(u"TAILLE"));
    entier->SetValeur(int32_t(-2147483647 - 1));
    EXPECT_EQ(entier->GetValeur(), u"-2147483648");
    EXPECT_EQ(entier->GetDeclaration(), u"INTEGER");
}

TEST(GestionStructure, TheStructureKeepsOnePrimaryKeyAndFindsColumnsByName) {
    TStructureTable structure;
    TStructureChamp* a = structure.AjouterChamp(std::make_unique<TStructureChampCardinal>(u"A"));
    TStructureChamp* b = structure.AjouterChamp(std::make_unique<TStructureChampInteger>(u"B"));
    structure.SetClePrimaire(
        std::make_unique<TStructureContraintePK>(u"PK1", std::vector<TStructureChamp*>{a}));
    structure.SetClePrimaire(
        std::make_unique<TStructureContraintePK>(u"PK2", std::vector<TStructureChamp*>{a, b}));
    ASSERT_NE(structure.ClePrimaire(), nullptr);
    EXPECT_EQ(structure.ClePrimaire()->FNom, u"PK2");
    EXPECT_EQ(structure.ClePrimaire()->NombreChamps(), 2);
    EXPECT_EQ(structure.ChercherChamp(u"b"), b);
    EXPECT_EQ(structure.ChercherChamp(u"C"), nullptr);
}

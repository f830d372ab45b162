// The external-file table described as the relational table "SLV_FICHIEREXTERNE", and one of
// its stored records as SQL literals.

#include "storedtables/tables/NetTableBrv_FichierExterne.h"
#include "storedtables/tests/BaseBrvEssai.h"

#include <gtest/gtest.h>

TEST(StructureFichierExterne, TheTableDescribesItselfAndItsValues) {
    TCoupleBrvEssai c;
    c.Net->SetProduitEcriture(PVQ_BRIVEL);
    c.Net->SetVersion({22, 0, 0, 0}, true);
    TNetXi* table = c.Net->GetNetTableParNom(u"FICHIEREXTERNE");
    ASSERT_NE(table, nullptr);
    auto gestion = Supports<IGestionStructure>(table);
    ASSERT_TRUE(gestion);
    TStructureTable structure(FSSQL_MySQL);
    EXPECT_EQ(gestion->DeclarerStructure(&structure), 1);
    EXPECT_EQ(structure.NomTable, u"SLV_FICHIEREXTERNE");
    std::vector<String> colonnes;
    for (const auto& champ : structure.Champs())
        colonnes.push_back(champ->FNom + u" " + champ->GetDeclaration());
    EXPECT_EQ(colonnes,
              (std::vector<String>{u"IDENT INTEGER UNSIGNED NOT NULL", u"GENRE INTEGER UNSIGNED NOT NULL",
                                   u"CHEMINRELATIF VARCHAR (255) NOT NULL", u"TAILLE INTEGER",
                                   u"CHECKSUM VARCHAR (65)"}));
    ASSERT_NE(structure.ClePrimaire(), nullptr);
    EXPECT_EQ(structure.ClePrimaire()->FNom, u"PK_SLV_FICHIEREXTERNE");
    EXPECT_EQ(structure.ClePrimaire()->GetChamp(0)->FNom, u"IDENT");
    ASSERT_EQ(structure.Index().size(), 1u);
    const TStructureIndex& index = *structure.Index()[0];
    EXPECT_EQ(index.FNom, u"IX_SLV_FICHIEREXTERNE");
    EXPECT_TRUE(index.FUnique);
    ASSERT_EQ(index.NombreChamps(), 2);
    EXPECT_EQ(index.GetChamp(0)->FNom, u"GENRE");
    EXPECT_EQ(index.GetChamp(1)->FNom, u"CHEMINRELATIF");

    // The size's low 32 bits, as a signed Integer.
    const TypeNetFichierExterneCP stocke{4294967295u, 6, u"docs\\O'Brien.pdf",
                                         (int64_t(1) << 32) + 4294967295LL,
                                         u"0123456789ABCDEF0123456789ABCDEF"};
    gestion->RemplirValeurs(&structure, &stocke);
    std::vector<String> valeurs;
    for (const auto& champ : structure.Champs()) valeurs.push_back(champ->GetValeur());
    EXPECT_EQ(valeurs, (std::vector<String>{u"4294967295", u"6", u"'docs\\\\O''Brien.pdf'", u"-1",
                                            u"'0123456789ABCDEF0123456789ABCDEF'"}));
}

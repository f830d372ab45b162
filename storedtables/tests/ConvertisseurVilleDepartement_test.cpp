// Town labels and department codes of older records turned into the base's towns and
// departments.

#include "storedtables/conversion/ConvertisseurVilleDepartement.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "tables/references/TableBrv_Departement.h"
#include "tables/references/TableBrv_Ville.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;

uint32_t CreerDepartement(TBaseXiBrvEssai& B, const char16_t* ACode) {
    TypeDepartement d;
    B.XiDepartement()->RemplirArticleDefaut(d);
    d.Code = ACode;
    return B.XiDepartement()->CreerArticle(d);
}

uint32_t CreerVille(TBaseXiBrvEssai& B, const char16_t* ALibelle, uint32_t ADepartement) {
    TypeVille v;
    B.XiVille()->RemplirArticleDefaut(v);
    v.Libelle = ALibelle;
    v.NumeroDepartement = ADepartement;
    return B.XiVille()->CreerArticle(v);
}

TEST(ConvertisseurVilleDepartement, FindsOrMakesTownsAndDepartments) {
    TCoupleBrvEssai c;
    TBaseXiBrvEssai& B = *c.BaseXi;
    const uint32_t finistere = CreerDepartement(B, u"029");
    const uint32_t rhone = CreerDepartement(B, u"069");
    const uint32_t quimper = CreerVille(B, u"Quimper", 0);
    const uint32_t lyon = CreerVille(B, u"Lyon", rhone);
    const uint32_t brest29 = CreerVille(B, u"Brest", finistere);
    TConvertisseurVilleDepartement convertisseur(c.BaseXi.get());

    const struct {
        const char16_t* Departement;
        const char16_t* Ville;
        const char16_t* CodeAttendu; // nullptr: no department
        uint32_t VilleAttendue;      // 0: a town made by the conversion (or none for an empty label)
    } cas[] = {
        {u"69", u" lyon ", u"069", lyon},       // both found, the code normalised, case and blanks ignored
        {u"29", u"Quimper", u"029", quimper},   // a town without department moves into it
        {u"", u"Brest", nullptr, 0},            // without code, only among the towns without one
        {u" 2a ", u"Ajaccio", u"2A", 0},        // department and town made
        {u"75", u"", u"075", 0},                // a department alone
        {u"", u"", nullptr, 0},
        {u"", u"   ", nullptr, 0},              // blanks name no town
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(ToUtf8(String(k.Departement) + u"/" + k.Ville));
        uint32_t ville = 99, departement = 99;
        const uint32_t villes = B.XiVille()->NombreArticles();
        convertisseur.ConvertirDepuisLibelles(k.Departement, k.Ville, ville, departement);
        EXPECT_EQ(departement == 0 ? String() : B.XiDepartement()->CodeDeDepartement(departement),
                  k.CodeAttendu ? String(k.CodeAttendu) : String());
        if (Trim(String(k.Ville)).empty()) {
            EXPECT_EQ(ville, 0u);
            continue;
        }
        ASSERT_NE(ville, 0u);
        const TypeVille v = B.XiVille()->GetArticleExistant(ville)->Contenu();
        EXPECT_EQ(v.NumeroDepartement, departement);
        if (k.VilleAttendue != 0) {
            EXPECT_EQ(ville, k.VilleAttendue);
            EXPECT_EQ(B.XiVille()->NombreArticles(), villes);
        } else {
            EXPECT_NE(ville, brest29);
            EXPECT_EQ(v.Libelle, Trim(String(k.Ville)));
            EXPECT_EQ(B.XiVille()->NombreArticles(), villes + 1);
        }
    }
    // The second conversion of a label made finds the town made by the first.
    uint32_t brest1 = 0, brest2 = 0, departement = 0;
    convertisseur.ConvertirDepuisLibelles(u"", u"Brest", brest1, departement);
    convertisseur.ConvertirDepuisLibelles(u"", u"BREST", brest2, departement);
    EXPECT_EQ(brest1, brest2);
}

// A refused creation leaves 0 and raises nothing (the department stays); so does a base without
// the tables.
TEST(ConvertisseurVilleDepartement, RefusalsLeaveZero) {
    uint32_t ville = 5, departement = 5;
    TConvertisseurVilleDepartement sansBase(nullptr);
    EXPECT_NO_THROW(sansBase.ConvertirDepuisLibelles(u"29", u"Brest", ville, departement));
    EXPECT_EQ(ville, 0u);
    EXPECT_EQ(departement, 0u);

    TCoupleBrvEssai c;
    c.BaseXi->XiVille()->AjouterHook(new stockes_essai::THookRefusLibelleEssai<TypeVille>(c.BaseXi->XiVille(), u"Brest"));
    TConvertisseurVilleDepartement convertisseur(c.BaseXi.get());
    EXPECT_NO_THROW(convertisseur.ConvertirDepuisLibelles(u"29", u"Brest", ville, departement));
    EXPECT_EQ(ville, 0u);
    EXPECT_EQ(c.BaseXi->XiDepartement()->CodeDeDepartement(departement), u"029");
}

// Every read of an older base finds the converter in its dictionary.
TEST(ConvertisseurVilleDepartement, RegisteredForOlderReads) {
    for (const auto& [produit, version] :
         {std::pair{PVQ_VARENTA, TypeVersion{11, 0, 0, 0}}, std::pair{PVQ_TLX, TypeVersion{15, 0, 0, 0}}}) {
        TCoupleBrvEssai c;
        VersionEssai(c, produit, version);
        TDictionnaireConvertisseurs* dictionnaire = c.Net->DictionnaireConvertisseurs();
        ASSERT_NE(dictionnaire, nullptr);
        EXPECT_NE(dynamic_cast<TConvertisseurVilleDepartement*>(
                      dictionnaire->Get(convertisseurs_ville::SVilleDepartementAvantBrivel)),
                  nullptr);
    }
}

} // namespace

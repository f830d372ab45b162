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

// A place names its town, then its department between parentheses.
TEST(ConvertisseurVilleDepartement, PlacesSplitIntoTownAndDepartment) {
    const struct {
        const char16_t* Lieu;
        const char16_t* Ville;
        const char16_t* Departement;
    } cas[] = {
        {u"Lyon (69)", u"Lyon", u"69"},
        {u"  Saint-Malo  ( 35 ) reste", u"Saint-Malo", u"35"},
        {u"Brest", u"Brest", u""},
        {u"Brest (29", u"Brest", u""}, // no closing parenthesis: no department
        {u"(29)", u"", u"29"},
        {u"", u"", u""},
    };
    for (const auto& k : cas) {
        String ville, departement;
        DecouperLieu(k.Lieu, ville, departement);
        EXPECT_EQ(ville, String(k.Ville)) << ToUtf8(String(k.Lieu));
        EXPECT_EQ(departement, String(k.Departement)) << ToUtf8(String(k.Lieu));
    }

    TCoupleBrvEssai c;
    TBaseXiBrvEssai& B = *c.BaseXi;
    TConvertisseurVilleDepartement convertisseur(c.BaseXi.get());
    uint32_t ville = 7, departement = 7;
    convertisseur.ConvertirDepuisLieu(u"Lyon (69)", ville, departement);
    EXPECT_EQ(B.XiDepartement()->CodeDeDepartement(departement), u"069");
    EXPECT_EQ(B.XiVille()->LibelleDeVille(ville), u"Lyon");
    EXPECT_EQ(B.XiVille()->GetArticleExistant(ville)->Contenu().NumeroDepartement, departement);

    const uint32_t departements = B.XiDepartement()->NombreArticles();
    convertisseur.ConvertirDepuisLieu(u"Brest", ville, departement);
    EXPECT_EQ(departement, 0u);
    EXPECT_EQ(B.XiVille()->LibelleDeVille(ville), u"Brest");
    convertisseur.ConvertirDepuisLieu(u"(29)", ville, departement); // no town: nothing made
    EXPECT_EQ(ville, 0u);
    EXPECT_EQ(departement, 0u);
    EXPECT_EQ(B.XiDepartement()->NombreArticles(), departements);

    uint32_t lyon = 0;
    EXPECT_TRUE(AccederVilleDepuisLieu(c.BaseXi.get(), u"lyon (069)", lyon));
    EXPECT_EQ(B.XiVille()->LibelleDeVille(lyon), u"Lyon");
}

// The town of a person named by a label and a department text.
TEST(ConvertisseurVilleDepartement, PersonsTownFoundMovedOrMade) {
    TCoupleBrvEssai c;
    TBaseXiBrvEssai& B = *c.BaseXi;
    TBaseXi* base = c.BaseXi.get();
    const uint32_t finistere = CreerDepartement(B, u"029");
    const uint32_t quimper = CreerVille(B, u"Quimper", 0);
    const uint32_t morlaix = CreerVille(B, u"Morlaix", finistere);
    const uint32_t sable72 = CreerVille(B, u"Sablé", CreerDepartement(B, u"072"));
    const uint32_t sable85 = CreerVille(B, u"Sable", CreerDepartement(B, u"085"));

    uint32_t ville = 0;
    EXPECT_TRUE(AccederVilleDepuisLibelles(base, u" Morlaix ", u"29", ville));
    EXPECT_EQ(ville, morlaix);
    // Without department text, the only town of that name ignoring accents and case.
    EXPECT_TRUE(AccederVilleDepuisLibelles(base, u"MORLAÏX", u"", ville));
    EXPECT_EQ(ville, morlaix);
    // A town without department gains the one named instead of a second town being made.
    const uint32_t villes = B.XiVille()->NombreArticles();
    EXPECT_TRUE(AccederVilleDepuisLibelles(base, u"Quimper", u"029", ville));
    EXPECT_EQ(ville, quimper);
    EXPECT_EQ(B.XiVille()->GetArticleExistant(quimper)->Contenu().NumeroDepartement, finistere);
    EXPECT_EQ(B.XiVille()->NombreArticles(), villes);
    // Two towns alike in different departments: a person without department gets a third.
    EXPECT_TRUE(AccederVilleDepuisLibelles(base, u"sable", u"", ville));
    EXPECT_NE(ville, sable72);
    EXPECT_NE(ville, sable85);
    EXPECT_EQ(B.XiVille()->GetArticleExistant(ville)->Contenu().NumeroDepartement, 0u);
    // An unknown department text makes a department under the code its lookup normalises to, so
    // the next town naming it, however written, finds that department instead of making another.
    const struct {
        const char16_t* Premier;
        const char16_t* Second;
        const char16_t* Code;
    } nouveaux[] = {
        {u" 2b ", u"2B", u"2B"},
        {u"5", u"005", u"005"},
        {u"44", u" 44", u"044"},
    };
    for (const auto& k : nouveaux) {
        SCOPED_TRACE(ToUtf8(String(k.Premier)));
        const uint32_t departements = B.XiDepartement()->NombreArticles();
        uint32_t premiere = 0, seconde = 0;
        EXPECT_TRUE(AccederVilleDepuisLibelles(base, u"Bastia", k.Premier, premiere));
        EXPECT_TRUE(AccederVilleDepuisLibelles(base, u"Corte", k.Second, seconde));
        EXPECT_EQ(B.XiDepartement()->NombreArticles(), departements + 1);
        EXPECT_EQ(B.XiVille()->CodeDepartementDeVille(premiere), String(k.Code));
        EXPECT_EQ(B.XiVille()->GetArticleExistant(premiere)->Contenu().NumeroDepartement,
                  B.XiVille()->GetArticleExistant(seconde)->Contenu().NumeroDepartement);
        // The same town named again is found, not made a second time.
        EXPECT_TRUE(AccederVilleDepuisLibelles(base, u"Bastia", k.Second, ville));
        EXPECT_EQ(ville, premiere);
    }
    EXPECT_FALSE(AccederVilleDepuisLibelles(base, u"  ", u"56", ville));
    EXPECT_EQ(ville, 0u);

    // Always a new town, in the department named when it exists.
    const uint32_t avant = B.XiVille()->NombreArticles();
    EXPECT_TRUE(CreerVilleDepuisLibelles(base, u"Plouha", u"22", ville));
    EXPECT_EQ(B.XiVille()->GetArticleExistant(ville)->Contenu().NumeroDepartement, 0u);
    EXPECT_EQ(B.XiVille()->NombreArticles(), avant + 1);
    EXPECT_FALSE(CreerVilleDepuisLibelles(base, u"Morlaix", u"29", ville)); // unique within a department

    EXPECT_TRUE(AccederVilleDepuisLibelles(base, u"Morlaix", u"29", ville));
    EXPECT_EQ(B.XiVille()->Courant().NumeroArticleCourant(), morlaix);
    EXPECT_TRUE(ModifierCodeInseeVilleCourante(base, u"29151"));
    EXPECT_EQ(B.XiVille()->GetArticleExistant(morlaix)->Contenu().CodeCommuneInsee, u"29151");
    EXPECT_TRUE(ModifierDepartementVille(base, morlaix, 0));
    EXPECT_EQ(B.XiVille()->GetArticleExistant(morlaix)->Contenu().NumeroDepartement, 0u);
    EXPECT_FALSE(ModifierDepartementVille(base, 999999, finistere));
    EXPECT_FALSE(ModifierCodeInseeVille(base, 999999, u"1"));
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

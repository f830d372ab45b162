// The separators of the resources of past years.

#include "foundation/rtl/Exceptions.h"
#include "storedtables/conversion/ConvertisseursHistorique.h"

#include <gtest/gtest.h>

namespace {

TEST(ConvertisseursHistorique, TranslationsKeepTheirFlag) {
    TConvertisseurRessourceHistorique separateur;
    separateur.AjouterTranslationAvecIndicateur(12, 3, true);
    separateur.AjouterTranslationAvecIndicateur(13, 4, false);
    EXPECT_EQ(separateur.TranslaterAvecIndicateur(12).Nouveau, 3u);
    EXPECT_TRUE(separateur.TranslaterAvecIndicateur(12).Indicateur);
    EXPECT_EQ(separateur.TranslaterAvecIndicateur(13).Nouveau, 4u);
    EXPECT_FALSE(separateur.TranslaterAvecIndicateur(13).Indicateur);
    EXPECT_EQ(separateur.TranslaterAvecIndicateur(14).Nouveau, 0u);
    EXPECT_FALSE(separateur.TranslaterAvecIndicateur(14).Indicateur);
    // A plain translator's reading, and an old ident recorded twice refused, its flag kept.
    EXPECT_EQ(separateur.Translater(12), 3u);
    EXPECT_THROW(separateur.AjouterTranslationAvecIndicateur(12, 9, false), EListError);
    EXPECT_TRUE(separateur.TranslaterAvecIndicateur(12).Indicateur);
    EXPECT_EQ(separateur.TranslaterAvecIndicateur(12).Nouveau, 3u);
}

// A past row brought back: the translation and its flag are replaced, for the plain reading too;
// a new old ident is simply added.
TEST(ConvertisseursHistorique, DefiningReplacesTheTranslationAndItsFlag) {
    TDictionnaireConvertisseurs dictionnaire;
    dictionnaire.AjouterConvertisseur(convertisseurs_historique::SSeparationEleve, new TConvertisseurEleveHistorique);
    auto* eleves =
        dynamic_cast<TConvertisseurEleveHistorique*>(dictionnaire.Get(convertisseurs_historique::SSeparationEleve));
    ASSERT_NE(eleves, nullptr);
    eleves->AjouterTranslationAvecIndicateur(12, 3, true);
    eleves->DefinirTranslationAvecIndicateur(12, 12, false);
    eleves->DefinirTranslationAvecIndicateur(20, 7, true);
    EXPECT_EQ(eleves->TranslaterAvecIndicateur(12).Nouveau, 12u);
    EXPECT_FALSE(eleves->TranslaterAvecIndicateur(12).Indicateur);
    EXPECT_EQ(dictionnaire.Translater(convertisseurs_historique::SSeparationEleve, 12), 12u);
    EXPECT_EQ(eleves->TranslaterAvecIndicateur(20).Nouveau, 7u);
    EXPECT_TRUE(eleves->TranslaterAvecIndicateur(20).Indicateur);
    EXPECT_EQ(eleves->Translater(0), 0u);
}

TEST(ConvertisseursHistorique, TheClassesSeparatorKeepsTheLevels) {
    TDictionnaireConvertisseurs dictionnaire;
    dictionnaire.AjouterConvertisseur(convertisseurs_historique::SSeparationClasse,
                                      new TConvertisseurClasseHistorique);
    auto* classes = dynamic_cast<TConvertisseurClasseHistorique*>(
        dictionnaire.Get(convertisseurs_historique::SSeparationClasse));
    ASSERT_NE(classes, nullptr);
    classes->AjouterNiveau(5, 2);
    classes->AjouterNiveau(5, 3);
    classes->AjouterTranslationAvecIndicateur(5, 1, true);
    EXPECT_EQ(classes->Niveau(5), 3u);
    EXPECT_EQ(classes->Niveau(6), 0u);
    // Through the dictionary, as the readers of other tables translate.
    EXPECT_EQ(dictionnaire.Translater(convertisseurs_historique::SSeparationClasse, 5), 1u);
}

} // namespace

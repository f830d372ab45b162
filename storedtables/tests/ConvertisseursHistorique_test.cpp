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

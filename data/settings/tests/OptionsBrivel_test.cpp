// The school family's option set: its eleven options by their dotted names, the defaults of a
// program started without an options file, and the live options it writes.

#include "data/settings/OptionsBrivel.h"

#include <gtest/gtest.h>

TEST(OptionsBrivel, ElevenOptionsWithTheDefaultsOfAFreshStart) {
    const TypeOptionsBrivel defaut;
    EXPECT_EQ(defaut.VerificateurSuperpositionCours, TAV_ActifEnVerificationManuelle);
    EXPECT_TRUE(defaut.FicheEleveCommune);
    EXPECT_FALSE(defaut.debug || defaut.sauvegardeserveur.changementinterdit || defaut.sauvegardeserveur.enminutes ||
                 defaut.EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences || defaut.ImportSconet.Commun ||
                 defaut.LireOldDomaineCoursVarenta || defaut.PasDAbsencesSurSemainesFeriees ||
                 defaut.exportxmlversent.aveccommentairedomaine);
    EXPECT_TRUE(defaut.GroupesDEleves.Empty());

    TOptionsWrapperBrivel jeu;
    EXPECT_EQ(jeu.NomOptions(), u"Options BRIVEL");
    const std::vector<String> attendus = {u"debug",
                                          u"sauvegardeserveur.changementinterdit",
                                          u"sauvegardeserveur.enminutes",
                                          u"EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences",
                                          u"ImportSconet.Commun",
                                          u"GroupesDEleves",
                                          u"LireOldDomaineCoursVarenta",
                                          u"PasDAbsencesSurSemainesFeriees",
                                          u"VerificateurSuperpositionCours",
                                          u"FicheEleveCommune",
                                          u"exportxmlversent.aveccommentairedomaine"};
    ASSERT_EQ(jeu.InfosOptions().size(), attendus.size());
    for (size_t i = 0; i < attendus.size(); ++i) EXPECT_EQ(ToUtf8(jeu.InfosOptions()[i].Name), ToUtf8(attendus[i])) << i;
    jeu.Initialiser();
    EXPECT_EQ(jeu.GetNbOptions(), 11);
}

TEST(OptionsBrivel, TheSetWritesTheLiveOptions) {
    const TypeOptionsBrivel avant = OptionsBrivel();
    TOptionsWrapperBrivel jeu;
    jeu.Initialiser();
    int32_t verificateur = -1, verrou = -1;
    for (int32_t n = 0; n < jeu.GetNbOptions(); ++n) {
        if (jeu.GetStrIdentifiant(n) == u"VerificateurSuperpositionCours") verificateur = n;
        if (jeu.GetStrIdentifiant(n) == u"sauvegardeserveur.changementinterdit") verrou = n;
    }
    ASSERT_GE(verificateur, 0);
    ASSERT_GE(verrou, 0);
    // The enumeration shown by its value name, its type named.
    EXPECT_EQ(jeu.GetStrValeur(verificateur), u"TAV_ActifEnVerificationManuelle");
    jeu.EditerOptionNumero(verrou, nullptr);
    EXPECT_FALSE(jeu.GetEstValeurParDefaut(verrou));
    EXPECT_FALSE(OptionsBrivel().sauvegardeserveur.changementinterdit) << "nothing is written before Valider";
    jeu.Valider();
    EXPECT_TRUE(OptionsBrivel().sauvegardeserveur.changementinterdit);
    jeu.AffecterValeurParDefautAOptionNumero(verrou);
    jeu.Valider();
    EXPECT_FALSE(OptionsBrivel().sauvegardeserveur.changementinterdit);
    OptionsBrivel() = avant;
}

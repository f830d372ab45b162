#include "data/settings/tests/ParametresEssai.h"
#include "foundation/serialisation/DictionnaireParametres.h"

#include <gtest/gtest.h>

using namespace essai_parametres;

namespace {

class Monoposte : public ::testing::Test {
protected:
    void SetUp() override {
        FCopie.Reinitialiser();
        FCopie.Lier(FJournal);
    }
    TParametresMonoposte& M() { return FCopie.Monoposte; }
    TCopieParametres FCopie;
    std::vector<TEnregistrement> FJournal;
};

TypeMotDePasseChiffre MotDePasse(StringView ATexte) {
    TypeMotDePasseChiffre m;
    m.DeChaine(ATexte);
    return m;
}

TEST_F(Monoposte, Defaults) {
    const auto& v = M().Valeurs();
    EXPECT_TRUE(v.MotDePasseMode1.FValeurChiffree.empty());
    EXPECT_EQ(v.MotDePasseMode2.FModeComparaison, 0u);
    EXPECT_TRUE(v.AnciennesFonctionnalitesConsultMode1.FAvecMotifAbsProf);
    EXPECT_FALSE(v.AnciennesFonctionnalitesConsultMode1.FAvecOngletProf);
    EXPECT_TRUE(v.AnciennesFonctionnalitesConsultMode1.FImpression);
    EXPECT_EQ(v.AnciennesFonctionnalitesConsultMode2.FNbSemainesApres, 1u);
    EXPECT_FALSE(v.AnciennesFonctionnalitesConsultMode2.FImpression);
    const TypeFonctionnalitesConsultTlx& m1 = v.FonctionnalitesConsultMode1;
    EXPECT_TRUE(m1.FStructuresTRMD && m1.FAvecBilanTlx && m1.FDonneesPersonnellesEleve);
    EXPECT_FALSE(m1.FAccesCourrierSMS);
    EXPECT_EQ(m1.FNbSemainesAvant, 0u);
    EXPECT_EQ(m1.FNbSemainesApres, 1u);
    EXPECT_EQ(v.FonctionnalitesConsultMode2, (TypeFonctionnalitesConsultTlx{.FNbSemainesApres = 1}));

    TypeFonctionnalitesConsultTlx f;
    InitialiserFonctionnalitesConsultStandard(f);
    EXPECT_TRUE(f.FAvecBilanTlx);
    EXPECT_FALSE(f.FAccesCourrierSMS);
    InitialiserFonctionnalitesConsultCompletes(f);
    EXPECT_TRUE(f.FAccesCourrierSMS);
    EXPECT_EQ(f.FNbSemainesAvant, 52u);
}

TEST_F(Monoposte, PasswordsArePublishedEncipheredAndTakenBackOnlyFromTheJournal) {
    M().SetMotDePasse(MotDePasse(u"lecture"), 3);
    EXPECT_TRUE(FJournal.empty());
    const TypeMotDePasseChiffre m = MotDePasse(u"lecture");
    M().SetMotDePasse(m, 2);
    ASSERT_EQ(FJournal.size(), 1u);
    EXPECT_EQ(FJournal[0].Operation, 1u);
    TDictionnaireParametres p;
    p.Add(u"", FJournal[0].Parametres[0]);
    const String publie = p.GetChaine(u"");
    EXPECT_EQ(publie, m.EnChaineHexa());
    EXPECT_EQ(publie.find(u"6C6563747572"), String::npos); // not the clear text's bytes
    EXPECT_EQ(M().MotDePasse(2).EnChaine(), u"lecture");
    M().SetMotDePasse(m, 2); // the same bytes: nothing
    EXPECT_EQ(FJournal.size(), 1u);

    // Another copy does not take it.
    TCopieParametres autre;
    autre.Reinitialiser();
    autre.Monoposte.AppliquerModification(1, p);
    EXPECT_TRUE(autre.Monoposte.Valeurs().MotDePasseMode2.FValeurChiffree.empty());

    // The replay of the base's own journal takes it back as it was committed, the empty
    // password too; other operations change nothing, and a text that is no password fails.
    TCopieParametres rejouee;
    rejouee.Reinitialiser();
    {
        TPorteeRejeuJournal rejeu;
        rejouee.Monoposte.AppliquerModification(1, p);
        EXPECT_TRUE(rejouee.Monoposte.MemesValeurs(M()));
        EXPECT_EQ(rejouee.Monoposte.MotDePasse(2).EnChaine(), u"lecture");
        rejouee.Monoposte.AppliquerModification(2, p);
        EXPECT_TRUE(rejouee.Monoposte.MemesValeurs(M()));
        TDictionnaireParametres abime;
        abime.Add(u"", TParametresBase::ParametreString(u"lecture"));
        EXPECT_THROW(rejouee.Monoposte.AppliquerModification(1, abime), EConvertError);
        EXPECT_EQ(rejouee.Monoposte.MotDePasse(2).EnChaine(), u"lecture");
        TDictionnaireParametres efface;
        efface.Add(u"", TParametresBase::ParametreString(TypeMotDePasseChiffre().EnChaineHexa()));
        rejouee.Monoposte.AppliquerModification(1, efface);
        EXPECT_TRUE(rejouee.Monoposte.MotDePasse(2).FValeurChiffree.empty());
    }
    EXPECT_FALSE(TPorteeRejeuJournal::EnCours());
    rejouee.Monoposte.AppliquerModification(0, p);
    EXPECT_TRUE(rejouee.Monoposte.MotDePasse(1).FValeurChiffree.empty());
}

TEST_F(Monoposte, FeaturesAreBackedUpButNotPublished) {
    TypeFonctionnalitesConsultTlx f = M().Valeurs().FonctionnalitesConsultMode1;
    f.FAccesCourrierSMS = true;
    M().SetFonctionnalitesConsult(2, f); // modes count from 0 here
    EXPECT_FALSE(M().Valeurs().FonctionnalitesConsultMode1.FAccesCourrierSMS);
    M().SetFonctionnalitesConsult(0, f);
    EXPECT_TRUE(M().Valeurs().FonctionnalitesConsultMode1.FAccesCourrierSMS);
    TypeAnciennesFonctionnalitesConsultTlx a{};
    M().SetAnciennesFonctionnalitesConsult(1, a);
    EXPECT_EQ(M().Valeurs().AnciennesFonctionnalitesConsultMode2, a);
    EXPECT_TRUE(FJournal.empty());
    EXPECT_EQ(FCopie.Lien(u"MON")->Sauvegardes, 2);
    M().InitialiserFonctionnalitesConsult();
    EXPECT_FALSE(M().Valeurs().FonctionnalitesConsultMode1.FAccesCourrierSMS);
}

} // namespace

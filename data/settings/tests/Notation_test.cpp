// The marks, brevet and printing blocks: defaults, groups published key by key, and packed
// option sets.

#include "data/settings/tests/ParametresEssai.h"
#include "foundation/serialisation/DictionnaireParametres.h"

#include <gtest/gtest.h>

using namespace essai_parametres;

namespace {

class Notation : public ::testing::Test {
protected:
    void SetUp() override {
        FCopie.Reinitialiser();
        FCopie.Lier(FJournal);
    }
    static TDictionnaireParametres Dictionnaire(const TEnregistrement& AEnregistrement) {
        TDictionnaireParametres d;
        for (const auto& p : AEnregistrement.Parametres) d.Add(p->GetNom(), p);
        return d;
    }
    THorlogeFixe FHorloge;
    TCopieParametres FCopie;
    std::vector<TEnregistrement> FJournal;
};

TEST_F(Notation, Defaults) {
    const auto& n = FCopie.Notation.Valeurs();
    EXPECT_EQ(n.GenreHyperNoteParDefaut, SurLEtablissement);
    EXPECT_EQ(n.NotationParDefaut, TypeGenreNotation::Trimestrielle);
    EXPECT_EQ(n.BaremeServiceNotation, 5120u);
    EXPECT_EQ(FCopie.Notation.GetTailleMaxAppreciation(GA_BilanAnnuel_Generale), 255u);
    EXPECT_TRUE(n.VerrouValidationsAnneesPrecedentes);
    EXPECT_EQ(n.VerrouApresNbJours, 1);
    EXPECT_EQ(FCopie.Brevet.Valeurs().ArrondiGeneral, Type_Arrondi::DemiPointSuperieur);
    EXPECT_EQ(FCopie.Brevet.GetSeuilAffectationMaitrise(Aff_Auto_MaitriseA2), 2560u);
    EXPECT_EQ(FCopie.Brevet.GetSeuilAffectationMaitrise(Aff_Auto_Avis), 28160u);
    const auto& i = FCopie.Impression.Valeurs();
    EXPECT_TRUE(i.ImprimerMoyenneGenerale);
    EXPECT_EQ(i.ImpressionSeuilAlarmeSurNombrePages, 100u);
    EXPECT_EQ(TMethodesOptionsImpressionServiceBulletin::EnsembleEnCardinal(i.ParamImpBulletin.OptionsService), 511u);
    EXPECT_EQ(TMethodesOptionsImpressionServiceReleve::EnsembleEnCardinal(i.ParamImpServicesReleve.OptionsSousService),
              255u);
    EXPECT_TRUE(i.ParamImpServicesReleve.ImprimerAnnotation);
}

TEST_F(Notation, GroupsPublishTheirChangedKeysAlone) {
    TypeTaillesMaxAppreciation tailles = FCopie.Notation.Valeurs().TailleMaxAppreciation;
    tailles[GA_Bulletin_CPE] = 300;
    FCopie.Notation.SetTaillesMaxAppreciation(tailles);
    ASSERT_EQ(FJournal.size(), 1u);
    ASSERT_EQ(FJournal[0].Parametres.size(), 1u);
    EXPECT_EQ(FJournal[0].Parametres[0]->GetNom(), u"App2");
    FCopie.Notation.SetTaillesMaxAppreciation(tailles);
    EXPECT_EQ(FJournal.size(), 1u);

    // The default threshold is no change.
    FCopie.Brevet.SetSeuilAffectationMaitrise(Aff_Auto_Avis, 28160);
    EXPECT_EQ(FJournal.size(), 1u);

    // Applying printing operation 3 with the sub-service options alone keeps the others.
    TCopieParametres autre;
    autre.Reinitialiser();
    const auto& releve = FCopie.Impression.Valeurs().ParamImpServicesReleve;
    FCopie.Impression.SetParamImpServicesReleve(releve.ImprimerAnnotation, releve.OptionsService, {OISR_Inapte});
    ASSERT_EQ(FJournal.size(), 2u);
    ASSERT_EQ(FJournal[1].Parametres.size(), 1u);
    TDictionnaireParametres d = Dictionnaire(FJournal[1]);
    autre.Impression.AppliquerModification(TParametresImpression::opParamImpServicesReleve, d);
    const auto& recu = autre.Impression.Valeurs().ParamImpServicesReleve;
    EXPECT_EQ(recu.OptionsSousService, (TypeOptionsImpressionServiceReleve{OISR_Inapte}));
    EXPECT_EQ(TMethodesOptionsImpressionServiceReleve::EnsembleEnCardinal(recu.OptionsService), 255u);
    EXPECT_TRUE(recu.ImprimerAnnotation);
}

TEST_F(Notation, IncomingValuesOutOfRangeChangeNothing) {
    const TParametresBrevet::TValeurs avant = FCopie.Brevet.Valeurs();
    TDictionnaireParametres d;
    d.Add(u"GSAM", TParametresBase::ParametreCardinal(2, u"GSAM"));
    d.Add(u"SAM", TParametresBase::ParametreCardinal(1, u"SAM"));
    FCopie.Brevet.AppliquerModification(TParametresBrevet::opSeuilAffectationMaitrise, d);
    TDictionnaireParametres arrondi;
    arrondi.Add(u"", TParametresBase::ParametreCardinal(7));
    FCopie.Brevet.AppliquerModification(TParametresBrevet::opArrondiGeneral, arrondi);
    EXPECT_EQ(FCopie.Brevet.Valeurs(), avant);
    EXPECT_TRUE(FJournal.empty());
    // A bulletin set from a Cardinal keeps its nine members only.
    EXPECT_EQ(TMethodesOptionsImpressionServiceBulletin::EnsembleEnCardinal(
                  TMethodesOptionsImpressionServiceBulletin::CardinalEnEnsemble(0xFFFF)),
              511u);
}

} // namespace

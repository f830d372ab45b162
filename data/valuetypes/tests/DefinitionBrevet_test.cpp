#include "data/valuetypes/DefinitionBrevet.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class DefinitionBrevet : public ::testing::Test {
protected:
    void SetUp() override { TUtilitaireDefinitionBrevet::InitialiserEpreuvesBrevets(*FTableau); }
    const TypeDonneesEpreuve& E(TypeEnumereMetaMatiereBrevet AMeta, TypeBrevet ABrevet) const {
        return (*FTableau)[AMeta][ABrevet];
    }
    std::unique_ptr<TypeTableauEpreuveBrevet> FTableau = std::make_unique<TypeTableauEpreuveBrevet>();
};

TEST_F(DefinitionBrevet, TestsOfTheNationalDefinition) {
    struct TCas {
        const char* Nom;
        TypeEnumereMetaMatiereBrevet Meta;
        TypeBrevet Brevet;
        const char16_t* Code;
        uint32_t Ordre;
        uint16_t Coefficient;
        bool Facultatif, NonCalculee, DansSocle;
    };
    const TCas cas[] = {
        {"technology, professional LV1", Technologie, BrevetSP_LV1, u"108", 7, 768, false, false, false},
        {"no first language in the sciences series", LV1, BrevetSP_SCP, u"", 0, 256, false, false, false},
        {"nothing in the history of arts series", Francais, BrevetSCLV2_HISTOIRE_DES_ARTS, u"", 0, 256, false, false,
         false},
        {"school life, technological discovery", Vie_Scolaire, BrevetSTDPRO, u"112", 10, 256, false, false, false},
        {"school life, college LV2", Vie_Scolaire, BrevetSCLV2_LATIN, u"112", 11, 256, false, false, false},
        {"an optional Latin", Option_facultative_Latin, BrevetSCDPRO_LATIN, u"113", 12, 256, true, false, false},
        {"history not counted", Histoire_Geographie, BrevetSCDPRO_SANSOPTION, u"121", 12, 256, false, true, false},
        {"regional language in the common core", Socle_Niveau_A2_Langue_Regionale, BrevetSTA, u"130", 11, 256, false,
         true, true},
        {"discovery six hours", Decouverte_Professionnelle_6h, BrevetSPDPRO_SCP, u"111", 8, 768, false, false, false},
        {"no test for B2I", Socle_B2I, BrevetST, u"", 0, 256, false, false, false},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const TypeDonneesEpreuve& e = E(c.Meta, c.Brevet);
        EXPECT_EQ(e.Code, c.Code);
        EXPECT_EQ(e.Ordre, c.Ordre);
        EXPECT_EQ(e.Coefficient, c.Coefficient);
        EXPECT_EQ(e.Facultatif, c.Facultatif);
        EXPECT_EQ(e.NonCalculee, c.NonCalculee);
        EXPECT_EQ(e.DansSocle, c.DansSocle);
    }
}

TEST_F(DefinitionBrevet, CountsAndLabels) {
    int32_t epreuves = 0;
    for (size_t m = 0; m < NombreMetaMatieresBrevet; ++m)
        for (size_t b = 0; b < NombreBrevets; ++b) epreuves += !(*FTableau)[m][b].Code.empty();
    EXPECT_EQ(epreuves, 234);
    for (TypeBrevet b : {BrevetSCLV2_HISTOIRE_DES_ARTS, BrevetSCDPRO_HISTOIRE_DES_ARTS})
        for (size_t m = 0; m < NombreMetaMatieresBrevet; ++m) EXPECT_TRUE((*FTableau)[m][b].Code.empty());
    EXPECT_EQ(String(LibellesBrevets[BrevetSP_LV1]), u"professionnelle LV1 sans option ");
    EXPECT_EQ(String(CodesSeriesBrevet[BrevetSTDPRO]), u"ST DP6");
    EXPECT_EQ(String(LibellesOptionsBrevet[BrevetSPA]), u"");
    EXPECT_EQ(String(LibellesLongsMetaMatieresBrevet[Decouverte_Professionnelle_3h]), u"OPTION FACULTATIVE");
    EXPECT_EQ(String(PiliersCompetenceMetaMatieresBrevet[Socle_Niveau_A2]), u"LVE-A2");
}

} // namespace

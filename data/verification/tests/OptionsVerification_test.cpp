#include "data/verification/OptionsVerification.h"

#include <gtest/gtest.h>

namespace {

TEST(OptionsVerification, SetIsOneByteWithBitNForOptionN) {
    TypeOptionsVerification s{OV_AvecCorrection, OV_InvocationManuelle, OV_FinDeLecture};
    static_assert(sizeof(s) == 1);
    EXPECT_EQ(*s.Data(), 0x19);
}

TEST(OptionsVerification, StopRequestStartsFalseAndAnswersTheSameObject) {
    ComPtr<IOptionsVerification> o = CreerOptionsVerification({OV_AvecMessage});
    EXPECT_EQ(o->GetOptions(), TypeOptionsVerification{OV_AvecMessage});
    EXPECT_FALSE(o->GetArretDemande());
    EXPECT_EQ(o->SetArretDemande(true), o);
    EXPECT_TRUE(o->GetArretDemande());

    ComPtr<TOptionsVerificationArticle> a(new TOptionsVerificationArticle(TypeOptionsVerification{}));
    EXPECT_EQ(a->NombreCorrections, 0);
    EXPECT_TRUE(a->Continuer);
    EXPECT_TRUE(a->ContinuerArticles);
    EXPECT_FALSE(a->GetArretDemande());
}

TEST(OptionsVerification, TextOfOneOption) {
    EXPECT_EQ(TChaineVerification::StrOptionVerification(OV_AvecCorrection), u"OV_AvecCorrection");
    EXPECT_EQ(TChaineVerification::StrOptionVerification(OV_FinDeLecture), u"OV_FinDeLecture");
    EXPECT_EQ(TChaineVerification::StrOptionVerification(TypeOptionVerification(5)), u"Inconnu");
    EXPECT_EQ(TChaineVerification::StrOptionVerification(TypeOptionVerification(255)), u"Inconnu");
}

TEST(OptionsVerification, TextOfASetJoinsRunsOfTwoOrMore) {
    const struct {
        TypeOptionsVerification Options;
        const char16_t* Texte;
    } cas[] = {
        {{}, u"[]"},
        {{OV_AvecMessage}, u"[OV_AvecMessage]"},
        {{OV_AvecCorrection, OV_ArretSurErreur, OV_AvecMessage}, u"[OV_AvecCorrection..OV_AvecMessage]"},
        {{OV_AvecCorrection, OV_AvecMessage}, u"[OV_AvecCorrection,OV_AvecMessage]"},
        {{OV_AvecCorrection, OV_ArretSurErreur}, u"[OV_AvecCorrection..OV_ArretSurErreur]"},
        {{OV_AvecCorrection, OV_AvecMessage, OV_InvocationManuelle, OV_FinDeLecture},
         u"[OV_AvecCorrection,OV_AvecMessage..OV_FinDeLecture]"},
        {TypeOptionsVerification::Range(OV_AvecCorrection, OV_FinDeLecture),
         u"[OV_AvecCorrection..OV_FinDeLecture]"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Texte));
        EXPECT_EQ(TChaineVerification::StrOptionsVerification(c.Options), c.Texte);
    }
}

} // namespace

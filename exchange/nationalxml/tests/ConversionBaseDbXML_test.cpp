// Texts of XML elements to field values and back, and the lookup by primary key.

#include "exchange/nationalxml/ArticlesDbSconetBEE.h"
#include "exchange/nationalxml/ConversionBaseDbXML.h"
#include "exchange/nationalxml/tests/FichiersNationauxEssai.h"

#include <gtest/gtest.h>

namespace {

using ConversionXML = TConversionBaseDbXML;

TEST(ConversionBaseDbXML, TextsToValues) {
    const double septembre = EncodeDate(2010, 9, 15).Valeur;
    const std::pair<const char16_t*, double> dates[] = {
        {u"15/09/2010", septembre},
        {u"15/09/2010 10:30:00", septembre},
        {u"2010-09-15", 0},
        {u"", 0},
        {u"31/02/2010", 0},
        {u"15/09/2010x", 0},
        {u"1/9/2010", EncodeDate(2010, 9, 1).Valeur},
    };
    for (const auto& [texte, valeur] : dates)
        EXPECT_EQ(ConversionXML::ConvertirEnDate(texte).Valeur, valeur) << ToUtf8(texte);
    const std::pair<const char16_t*, double> datesXML[] = {
        {u"2010-09-15", septembre}, {u"2010-09-15T08:00:00", septembre}, {u"15/09/2010", 0}, {u"", 0}};
    for (const auto& [texte, valeur] : datesXML)
        EXPECT_EQ(ConversionXML::ConvertirEnDateXML(texte).Valeur, valeur) << ToUtf8(texte);

    const std::pair<const char16_t*, int32_t> entiers[] = {{u"12", 12},         {u"0", 0},
                                                           {u"-3", -1},         {u"", -1},
                                                           {u"1x", -1},         {u"2147483647", 2147483647},
                                                           {u"2147483648", -1}, {u"99999999999", -1}};
    for (const auto& [texte, valeur] : entiers)
        EXPECT_EQ(ConversionXML::ConvertirEnEntier(texte), valeur) << ToUtf8(texte);
    const std::pair<const char16_t*, double> reels[] = {{u"1.5", 1.5},     {u"1,5", 0}, {u"", 0},
                                                        {u"-2.25", -2.25}, {u"abc", 0}, {u"1e400", 0},
                                                        {u" 1.5", 0},      {u"inf", 0}, {u"+-1", 0}};
    for (const auto& [texte, valeur] : reels)
        EXPECT_EQ(ConversionXML::ConvertirEnReel(texte), valeur) << ToUtf8(texte);
    const std::pair<const char16_t*, bool> booleens[] = {{u"true", true}, {u"TRUE", true}, {u"False", false},
                                                         {u"1", true},    {u"0", false},   {u"-2", true},
                                                         {u"", false},    {u"oui", false}};
    for (const auto& [texte, valeur] : booleens)
        EXPECT_EQ(ConversionXML::ConvertirEnBooleen(texte), valeur) << ToUtf8(texte);
}

TEST(ConversionBaseDbXML, ValuesToTexts) {
    EXPECT_EQ(ConversionXML::ConvertirDeDate(EncodeDate(2010, 9, 5)), u"2010-09-05");
    EXPECT_EQ(ConversionXML::ConvertirDeDateXML(EncodeDate(987, 1, 2)), u"0987-01-02");
    EXPECT_EQ(ConversionXML::ConvertirDeEntier(5, 10, 20), u"10");
    EXPECT_EQ(ConversionXML::ConvertirDeEntier(50, 10, 20), u"20");
    EXPECT_EQ(ConversionXML::ConvertirDeEntier(50, 4294967295u, 4294967295u), u"50");
    EXPECT_EQ(ConversionXML::ConvertirDeReel(0), u"");
    EXPECT_EQ(ConversionXML::ConvertirDeReel(1.5), u"1.5");
    EXPECT_EQ(ConversionXML::ConvertirDeBooleen(true), u"true");
    EXPECT_EQ(ConversionXML::DureeDeMinutesEnChaineSTS(90), u"0130");
    EXPECT_EQ(ConversionXML::DureeDeMinutesEnChaineSTS(1500), u"2500");
}

TEST(ConversionBaseDbXML, LookupByKeyFindsTheFirstOfEqualKeysAndNothingNearby) {
    namespace fne = fichiers_nationaux_essai;
    fne::TDossierEssai dossier;
    TBaseSconetEssai base;
    base.Chemins[u"BEE_NOMENCLATURES"] = dossier.Ecrire(
        "n.xml", fne::Fichier("BEE_NOMENCLATURES", "0750001A",
                              "<MEFS><MEF><CODE_MEF>200</CODE_MEF><FORMATION>PREMIER</FORMATION></MEF>"
                              "<MEF><CODE_MEF>200</CODE_MEF><FORMATION>SECOND</FORMATION></MEF>"
                              "<MEF><CODE_MEF>300</CODE_MEF></MEF><MEF><CODE_MEF>3EA</CODE_MEF></MEF></MEFS>"));
    bool abandon;
    ComPtr<IErreurStatut> erreur;
    base.Importer(abandon, erreur);
    const TClasseArticle mef = &TArticleDbSconetBEENomencMEF::ClassInfo;

    auto* a = static_cast<TArticleDbSconetBEENomencMEF*>(
        ConversionXML::GetArticle(u"200", mef, erreur, &base, true));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(erreur, nullptr);
    EXPECT_EQ(a->GetFormation(), u"PREMIER");
    a->Recycler();

    EXPECT_EQ(ConversionXML::GetArticle(u"250", mef, erreur, &base, false), nullptr); // greater keys exist
    ASSERT_NE(erreur, nullptr);
    EXPECT_EQ(MessageDe(erreur.get()),
              u"L'article de type TArticleDbSconetBEENomencMEF et de clé primaire 250 n'existe pas !");
    EXPECT_EQ(StatutDe(erreur.get()), 136);
    EXPECT_EQ(ConversionXML::GetArticle(u"250", mef, erreur, &base, true), nullptr);
    EXPECT_EQ(StatutDe(erreur.get()), 132);
    EXPECT_EQ(ConversionXML::GetArticle(u"", mef, erreur, &base, true), nullptr);
    EXPECT_EQ(erreur, nullptr);
    // A class without table in the base: nothing, without error.
    TBaseSconetEssai vide;
    EXPECT_EQ(ConversionXML::GetArticle(u"200", mef, erreur, &vide, true), nullptr);
    EXPECT_EQ(erreur, nullptr);

    // The reference alone designates the article the lookup loads (keys compared ignoring case),
    // with the same errors.
    for (const String& cle : {String(u"200"), String(u"250"), String(u"300"), String(u"3ea"), String()})
        for (TBaseSconetEssai* b : {&base, &vide})
            for (bool grave : {true, false}) {
                SCOPED_TRACE(ToUtf8(cle) + (grave ? " grave" : ""));
                ComPtr<IErreurStatut> erreurArticle, erreurReference;
                TypeReferenceArticle attendue = ReferenceArticleNulle;
                if (TArticleDbXML* article = ConversionXML::GetArticle(cle, mef, erreurArticle, b, grave)) {
                    article->GetReference(attendue);
                    article->Recycler();
                }
                const TypeReferenceArticle reference = ConversionXML::GetReference(cle, mef, erreurReference, b, grave);
                EXPECT_EQ(reference.TableArticle, attendue.TableArticle);
                EXPECT_EQ(reference.IndiceArticle, attendue.IndiceArticle);
                ASSERT_EQ(erreurReference == nullptr, erreurArticle == nullptr);
                if (erreurArticle) {
                    EXPECT_EQ(MessageDe(erreurReference.get()), MessageDe(erreurArticle.get()));
                    EXPECT_EQ(StatutDe(erreurReference.get()), StatutDe(erreurArticle.get()));
                }
            }
    ComPtr<IErreurStatut> sansErreur;
    EXPECT_FALSE(EstReferenceNulle(ConversionXML::GetReference(u"3ea", mef, sansErreur, &base, true)));
}

TEST(ConversionBaseDbXML, AnUnknownFieldNumberIsRefused) {
    auto* article = static_cast<TArticleDbXML*>(
        CreerArticleTransitoire(&TArticleDbSconetBEENomencMEF::ClassInfo, nullptr, IndiceArticleNul));
    ASSERT_NE(article, nullptr);
    ComPtr<IErreurStatut> erreur;
    article->Convertir(42, u"x", erreur);
    EXPECT_EQ(MessageDe(erreur.get()), u"TArticleDbSconetBEENomencMEF.Convertir : Champ inconnu !");
    EXPECT_EQ(StatutDe(erreur.get()), 68);
    article->Recycler();
}

} // namespace

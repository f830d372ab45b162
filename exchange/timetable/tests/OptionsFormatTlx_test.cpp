#include "exchange/timetable/OptionsFormatExportTlx.h"
#include "exchange/timetable/OptionsFormatImportTlx.h"
#include "foundation/properties/Proprietes.h"

#include <gtest/gtest.h>

namespace {

// The store's entries: name and value as text.
std::vector<std::pair<String, String>> EntreesOptions(const TProprietes& AProps) {
    std::vector<std::pair<String, String>> r;
    for (int32_t i = 0; i < AProps.NbProprietes(); ++i) {
        String nom;
        TProprietes::TypeValeurProp v;
        AProps.GetPropNumero(i, nom, v);
        r.emplace_back(nom, v.TypeProp() == TProprietes::tvBoolean ? String(v.AsBoolean() ? u"vrai" : u"faux")
                                                                   : IntToStr(v.AsInteger()));
    }
    std::sort(r.begin(), r.end());
    return r;
}

} // namespace

TEST(OptionsFormatTlx, DefautsALaConstructionEtDepuisUnMagasinVide) {
    TOptionsFormatImportTlx import;
    EXPECT_EQ(import.FOptionListe, tfelValeurUnique);
    EXPECT_EQ(import.FSeparateurListe, u',');
    EXPECT_FALSE(import.FDureeEnSequence);
    TOptionsFormatExportTlx exportation;
    EXPECT_EQ(exportation.FOptionListe, tfelEnListe);
    EXPECT_FALSE(exportation.FAvecComposantes);
    EXPECT_TRUE(exportation.FConserverDuree && exportation.FAvecGroupeSalle && exportation.FAvecCumul);
    EXPECT_EQ(exportation.FDureeSequenceEnMn, 45u);
    // Read from an empty store, the export options differ from freshly built ones.
    TProprietes vide;
    exportation.LireOptions(&vide);
    EXPECT_EQ(exportation.FOptionListe, tfelValeurUnique);
    EXPECT_TRUE(exportation.FAvecComposantes);
    EXPECT_EQ(exportation.FSeparateurListe, u',');
}

TEST(OptionsFormatTlx, EcritesPuisRelues) {
    TOptionsFormatImportTlx import;
    import.FTypeFormat = vqFormatXML;
    import.FDureeEnDecimal = true;
    import.FOptionListe = tfelUneParLigne;
    import.FSeparateurListe = u'|';
    import.FFermerApresAction = true;
    import.FDureeEnSequence = true;
    TProprietes props;
    props.Ajouter(u"SEPARATEURLISTE", int32_t(u';')); // replaced, not added again
    import.EcrireOptions(&props);
    EXPECT_EQ(EntreesOptions(props), (std::vector<std::pair<String, String>>{{u"DUREEENDECIMAL", u"vrai"},
                                                                             {u"DUREEENSEQUENCE", u"vrai"},
                                                                             {u"FERMERAPRESACTION", u"vrai"},
                                                                             {u"FORMATCIBLE", u"2"},
                                                                             {u"MODEDEPLOIEMENTLISTE", u"2"},
                                                                             {u"SEPARATEURLISTE", u"124"}}));
    TOptionsFormatImportTlx relu;
    relu.LireOptions(&props);
    EXPECT_EQ(relu.FTypeFormat, vqFormatXML);
    EXPECT_TRUE(relu.FDureeEnDecimal && relu.FFermerApresAction && relu.FDureeEnSequence);
    EXPECT_EQ(relu.FOptionListe, tfelUneParLigne);
    EXPECT_EQ(relu.FSeparateurListe, u'|');

    TOptionsFormatExportTlx exportation;
    exportation.FNomCompletTDOptions = exportation.FClasseSeule = exportation.FAvecComposantes = true;
    exportation.FConserverDuree = exportation.FAvecGroupeSalle = exportation.FAvecCumul = false;
    exportation.FDeployerLesGroupes = exportation.FAvecDetail = true;
    exportation.FDureeSequenceEnMn = 55;
    exportation.FNumDomaine = 3;
    TProprietes propsExport;
    exportation.EcrireOptions(&propsExport);
    EXPECT_EQ(propsExport.NbProprietes(), 14);
    EXPECT_FALSE(propsExport.ProprieteExiste(u"DUREEENSEQUENCE"));
    TOptionsFormatExportTlx reluExport;
    reluExport.LireOptions(&propsExport);
    EXPECT_TRUE(reluExport.FNomCompletTDOptions && reluExport.FClasseSeule && reluExport.FAvecComposantes &&
                reluExport.FDeployerLesGroupes && reluExport.FAvecDetail);
    EXPECT_FALSE(reluExport.FConserverDuree || reluExport.FAvecGroupeSalle || reluExport.FAvecCumul);
    EXPECT_EQ(reluExport.FDureeSequenceEnMn, 55u);
    EXPECT_EQ(reluExport.FOptionListe, tfelEnListe);
    EXPECT_EQ(reluExport.FNumDomaine, 0u); // never persisted
}

TEST(OptionsFormatTlx, ValeursHorsBornesLues) {
    struct Cas {
        const char16_t* Cle;
        int32_t Valeur;
        TypeFormatImportExport Format;
        TypeFormatExportListe Liste;
        char16_t Separateur;
    } cas[] = {
        {u"FORMATCIBLE", 7, vqFormatString, tfelValeurUnique, u','},
        {u"FORMATCIBLE", 1, vqFormatDelphi, tfelValeurUnique, u','},
        {u"MODEDEPLOIEMENTLISTE", -1, vqFormatString, tfelValeurUnique, u','},
        {u"MODEDEPLOIEMENTLISTE", 4, vqFormatString, tfelValeurUnique, u','},
        {u"SEPARATEURLISTE", 0x10041, vqFormatString, tfelValeurUnique, u','},
        {u"SEPARATEURLISTE", 0, vqFormatString, tfelValeurUnique, u','},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << ToUtf8(c.Cle) << "=" << c.Valeur);
        TProprietes props;
        props.Ajouter(c.Cle, c.Valeur);
        TOptionsFormatExportTlx options;
        options.LireOptions(&props);
        EXPECT_EQ(options.FTypeFormat, c.Format);
        EXPECT_EQ(options.FOptionListe, c.Liste);
        EXPECT_EQ(options.FSeparateurListe, c.Separateur);
    }
}

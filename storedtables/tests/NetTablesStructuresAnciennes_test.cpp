// What older bases of the structures hold that today's do not: department numbers made codes,
// one pair of MEF codes stored several times, and predefined rows recognised by their label.

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "data/persistence/ExceptionNet.h"
#include "storedtables/tables/NetTableBrv_Discipline.h"
#include "storedtables/tables/NetTableBrv_Etablissement.h"
#include "storedtables/tables/NetTableBrv_Listes.h"
#include "storedtables/tables/NetTableBrv_Modalite.h"
#include "storedtables/tables/NetTableBrv_Niveau.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "tables/references/TableBrv_Departement.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_Filiere.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

// The marks product before 12 numbered its departments: "5" is the code "005"; "2A" stays.
TEST(NetTablesStructuresAnciennes, DepartmentNumbersBecomeCodes) {
    struct Cas {
        uint32_t Ident;
        const char* Numero;
        const char16_t* Code;
    };
    const Cas cas[] = {{1, "5", u"005"}, {2, "2A", u"2A"}, {3, "75", u"075"}};
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_VARENTA, {11, 0, 0, 0});
    std::vector<TBytes> articles;
    for (const Cas& k : cas) {
        Octets o;
        o.U32(k.Ident);
        ChaineCourte(o, 2, k.Numero);
        ChaineCourte(o, 30, std::string("D") + k.Numero);
        articles.push_back(o);
    }
    EXPECT_EQ(Arbre(LireSection(c, u"DEPARTEMENT", Section(articles, true)).get()), u"nil");
    TXiDepartement& departements = *c.BaseXi->XiDepartement();
    for (const Cas& k : cas)
        EXPECT_EQ(departements.GetArticleExistant(departements.NumeroDeIdent(k.Ident))->Contenu().Code, k.Code)
            << k.Numero;

    TCoupleBrvEssai d;
    VersionEssai(d, PVQ_VARENTA, {11, 0, 0, 0});
    Octets coupe;
    coupe.U32(1);
    ChaineCourte(coupe, 2, "5");
    EXPECT_THROW(LireSection(d, u"DEPARTEMENT", Section({coupe}, true)), EExceptionNet);
}

// Three MEF of one pair of codes in a marks base before 12: the first read stands for the
// three, the others are translated to it; another pair keeps its own.
TEST(NetTablesStructuresAnciennes, ThreeDuplicateMefAreMergedOntoTheFirst) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_VARENTA, {11, 0, 0, 0});
    TDictionnaireConvertisseurs traductions;
    traductions.AjouterTranslateurCardinal(convertisseurs_mef::SGestionClePrimaire);
    TNetXi* net = c.Net->GetNetTableParNom(u"MEF");
    ASSERT_NE(net, nullptr);
    net->SetDictionnaireConvertisseurs(&traductions);
    auto mef = [](uint32_t AIdent, std::string_view ACode, std::string_view ALibelle) {
        Octets o;
        o.U32(AIdent);
        ChaineCourte(o, 6, ACode);
        ChaineCourte(o, 6, "");
        ChaineCourte(o, 40, ALibelle);
        ChaineCourte(o, 11, "");
        return TBytes(o);
    };
    EXPECT_EQ(Arbre(LireSection(c, u"MEF",
                                Section({mef(4, "2GT", "Seconde"), mef(5, "2GT", "Seconde bis"),
                                         mef(6, "2GT", "Seconde ter"), mef(7, "1S", "Premiere")},
                                        true))
                        .get()),
              u"nil");
    net->SetDictionnaireConvertisseurs(nullptr);
    TXiMEF& mefs = *c.BaseXi->XiMEF();
    EXPECT_EQ(mefs.NombreArticles(), 2u);
    ASSERT_NE(mefs.NumeroDeIdent(4), 0u);
    EXPECT_EQ(mefs.GetArticleExistant(mefs.NumeroDeIdent(4))->Contenu().LibelleLong, u"Seconde");
    EXPECT_EQ(mefs.NumeroDeIdent(5), 0u);
    for (uint32_t ancien : {4u, 5u, 6u})
        EXPECT_EQ(traductions.Translater(convertisseurs_mef::SGestionClePrimaire, ancien), 4u) << ancien;
    EXPECT_EQ(traductions.Translater(convertisseurs_mef::SGestionClePrimaire, 7), 7u);
}

// The predefined rows of this product's bases before 16, recognised by label (ignoring case,
// not trimmed), per edition where the edition names them.
TEST(NetTablesStructuresAnciennes, OlderPredefinedRowsAreRecognisedByLabel) {
    EXPECT_EQ(TNetFonctionProfTlxAvant1600::OrigineDepuisLibelle(u"direction"), OCFP_Pre_Direction);
    EXPECT_EQ(TNetFonctionProfTlxAvant1600::OrigineDepuisLibelle(u" DIRECTION"), OCFP_Utilisateur);
    EXPECT_EQ(TNetFonctionProfTlxAvant1600::OrigineDepuisLibelle(u"SURVEILL"), OCFP_Utilisateur);
    EXPECT_EQ(TNetFonctionProfTlxAvant1600::OrigineDepuisLibelle(u"assist etr"), OCFP_Pre_AssistEtr);
    EXPECT_EQ(TNetGradeTlxAvant1600::OrigineDepuisLibelle(u"AE"), OCG_Pre_AE);
    EXPECT_EQ(TNetGradeTlxAvant1600::OrigineDepuisLibelle(u"agrege"), OCG_Pre_AGREGE);
    EXPECT_EQ(TNetGradeTlxAvant1600::OrigineDepuisLibelle(u"AGRÉGÉ"), OCG_Utilisateur);
    EXPECT_EQ(TNetGenreEtablissementTlxAvant1600::OrigineDepuisLibelle(u"Lycee", FRANCE), OCGE_Pre_Lycee);
    EXPECT_EQ(TNetGenreEtablissementTlxAvant1600::OrigineDepuisLibelle(u"LYCEE", ITALIE), OCGE_Utilisateur);
    EXPECT_EQ(TNetGenreEtablissementTlxAvant1600::OrigineDepuisLibelle(u"liceo", ITALIE), OCGE_Pre_Lycee);
    EXPECT_EQ(TNetGenreEtablissementTlxAvant1600::OrigineDepuisLibelle(u"", FRANCE), OCGE_Vide);
}

// Modalities of this product's bases before 20 by code, assignment and service modalities before
// 16 by label (ignoring case, per edition), and the marks product's tracks by short label.
TEST(NetTablesStructuresAnciennes, OlderModalitiesAndTracksAreRecognisedByLabel) {
    const struct {
        const char16_t* Code;
        TypePaysDistribution Pays;
        TypeOrigineCreationModalite Origine;
    } modalites[] = {
        {u"cg", FRANCE, OCMod_Pre_CG},       {u"CG", BELGIQUE, OCMod_Pre_CG},     {u"cg", ITALIE, OCMod_Utilisateur},
        {u"cg", ALLEMAGNE, OCMod_Utilisateur}, {u"SS", ITALIE, OCMod_Pre_CG},     {u"af", ALLEMAGNE, OCMod_Pre_CG},
        {u"", FRANCE, OCMod_Vide},           {u"CO", FRANCE, OCMod_Utilisateur},
    };
    for (const auto& k : modalites)
        EXPECT_EQ(TNetModaliteTlxAvant20_0_0::OrigineDepuisCode(k.Code, k.Pays), k.Origine)
            << ToUtf8(k.Code) << " " << int(k.Pays);
    const struct {
        const char16_t* Libelle;
        TypePaysDistribution Pays;
        TypeOrigineCreationModaliteAffectation Origine;
    } affectations[] = {
        {u"Poste Def", FRANCE, OCMA_Pre_PosteDefinitif},
        {u"POSTE DEF.", FRANCE, OCMA_Utilisateur},
        {u"post. def.", ITALIE, OCMA_Pre_PosteDefinitif},
        {u"remplaceme", FRANCE, OCMA_Pre_Remplacement},
        {u"REMPLACEMENT", FRANCE, OCMA_Utilisateur},
    };
    for (const auto& k : affectations)
        EXPECT_EQ(TNetModaliteAffectationTlxAvant1600::OrigineDepuisLibelle(k.Libelle, k.Pays), k.Origine)
            << ToUtf8(k.Libelle) << " " << int(k.Pays);
    const struct {
        const char16_t* Libelle;
        TypePaysDistribution Pays;
        TypeOrigineCreationModaliteService Origine;
    } services[] = {
        {u"tmps part", FRANCE, OCMS_Pre_TempsPartage}, {u"TMPS PART", ITALIE, OCMS_Pre_TempsPartage},
        {u"TEMPO PIENO", ITALIE, OCMS_Pre_TempsPlein}, {u"TEMPO PIENO", FRANCE, OCMS_Utilisateur},
        {u"Tmps Plein", FRANCE, OCMS_Pre_TempsPlein}, {u"mi-tmps", FRANCE, OCMS_Pre_MiTemps},
    };
    for (const auto& k : services)
        EXPECT_EQ(TNetModaliteServiceTlxAvant1600::OrigineDepuisLibelle(k.Libelle, k.Pays), k.Origine)
            << ToUtf8(k.Libelle) << " " << int(k.Pays);
    EXPECT_EQ(TXiFiliere::OrigineDeLibelleFiliere(u" 1ère s "), OCF_Pre_Lycee_1ereS);
    EXPECT_EQ(TXiFiliere::OrigineDeLibelleFiliere(u"1ère S option"), OCF_Utilisateur);
}

} // namespace

// The element table of both documents, the field tags, the value forms and the controller's
// look-ups that the records rely on.

#include "exchange/echangenational/ArticlesServicesSTS.h"
#include "exchange/echangenational/ElementsSTS.h"
#include "exchange/echangenational/ImportExportSTS.h"
#include "exchange/echangenational/TablesImportExport.h"
#include "exchange/importdb/TablesTransitoires.h"

#include <gtest/gtest.h>

namespace {

using namespace echange_national;

TEST(ElementsSTS, TheExportTableHoldsTheRoomsAndCoursesOnlyWhenAsked) {
    TListeAssociationsCleBase sans(sieTlxVersSTS, false, false), avec(sieTlxVersSTS, true, true);
    EXPECT_EQ(sans.GetNombreTotal(), 30);
    EXPECT_EQ(avec.GetNombreTotal(), 34);
    for (const char16_t* nom : {u"SALLES_COURS", u"SALLE_COURS", u"COURS_RATTACHES", u"COURS"}) {
        EXPECT_EQ(sans.GetInfoBaliseDeNom(nom), nullptr) << ToUtf8(nom);
        EXPECT_NE(avec.GetInfoBaliseDeNom(nom), nullptr) << ToUtf8(nom);
    }
    EXPECT_TRUE(avec.GetInfoBaliseDeNom(u"SALLES_COURS")->FDoitAvoirDesFils);
    // SERVICES sits under both DIVISION and GROUPE; list 16 comes first.
    EXPECT_EQ(avec.GetInfoBaliseDeNom(u"SERVICES")->FNomBalisePere, u"DIVISION");
    EXPECT_EQ(avec.GetInfoBaliseRacine()->FNom, u"TLX_STS");
    EXPECT_EQ(avec.GetInfoBaliseDeNom(u"APPLICATION_SOURCE")->FValeurSiConstante, u"EDITEUR_PRIVE");
    EXPECT_EQ(avec.GetInfoBaliseDIndex(avec.GetNombreTotal()), nullptr);

    TListeAssociationsCleBase import(sieSTSVersTlx, false, false);
    EXPECT_EQ(import.GetInfoBaliseRacine()->FNom, u"STS_TLX");
    EXPECT_NE(import.GetInfoBalisePourTypeParNom(AR_INDIVIDU, u"DISCIPLINES"), nullptr);
    EXPECT_EQ(import.GetInfoBalisePourTypeParNom(AR_AUCUN, u"DISCIPLINES"), nullptr);
    EXPECT_EQ(import.GetInfoBalisePourTypeParNom(AR_UAJ, u"ACADEMIE")->FType, TN_NoeudTableArticle);
    import.Reinitialiser(sieTlxVersSTS);
    EXPECT_EQ(import.GetInfoBaliseRacine()->FNom, u"TLX_STS");
    EXPECT_EQ(TAssociationCleBase::GetNomTypeArticle(AR_MATIERE), u"AR_MATIERE");
    EXPECT_EQ(TAssociationCleBase::GetNomTypeArticle(31), u"");
}

TEST(ElementsSTS, ValueFormsReadLenientlyAndWriteAsTheDocumentsDo) {
    using C = TConversionImportExport;
    EXPECT_EQ(C::ConvertirEnEntier(u"-3"), -1);
    EXPECT_EQ(C::ConvertirEnEntier(u""), -1);
    EXPECT_EQ(C::ConvertirEnEntier(u"12"), 12);
    EXPECT_EQ(C::ConvertirDeEntier(150, 0, 99), u"99");
    EXPECT_EQ(C::ConvertirDeEntier(5, -1, -1), u"5");
    EXPECT_EQ(C::ConvertirDeEntier(4294967295u, 0, 99), u"99");
    EXPECT_EQ(C::ConvertirDeReel(0), u"");
    EXPECT_EQ(C::ConvertirDeReel(1.5), u"1.5");
    EXPECT_EQ(C::ConvertirEnDate(u"2012-09-04").Valeur, EncodeDate(2012, 9, 4).Valeur);
    EXPECT_EQ(C::ConvertirEnDate(u"04/09/2012").Valeur, 0.0);
    EXPECT_EQ(C::DureeDeMinutesEnChaineSTS(0), u"0000");
    EXPECT_EQ(C::DureeDeMinutesEnChaineSTS(90), u"0130");
    for (const auto& [texte, valeur] : std::initializer_list<std::pair<const char16_t*, bool>>{
             {u"TRUE", true}, {u"1", true}, {u"oui", false}, {u"false", false}, {u"", false}})
        EXPECT_EQ(C::ConvertirEnBooleen(texte), valeur) << ToUtf8(texte);
}

TEST(ElementsSTS, RecordsAndTheControllersLookUps) {
    TImportExport c(nullptr);
    c.SetTraitement(IE_STSWEB, TG_ConstruireBase);
    ComPtr<IErreurStatut> erreur;
    c.OuvrirLesTables(erreur);
    ASSERT_EQ(erreur, nullptr);
    // An empty key names no record, without error; a missing key is an error of its gravity.
    EXPECT_EQ(c.GetNumeroArticle(u"", AR_MATIERE, false, erreur, true), NumeroArticleNul);
    EXPECT_EQ(erreur, nullptr);
    EXPECT_EQ(c.GetNumeroArticle(u"0207", AR_MATIERE, false, erreur, true), NumeroArticleNul);
    EXPECT_EQ(StatutSTS(erreur.get()), statut_sts::ErreurAffichee);
    EXPECT_EQ(MessageSTS(erreur.get()), u"L'article de type TArticleMatiere et de clé primaire 0207 n'existe pas !");
    const uint32_t ens = c.GetNumeroArticle(u"ENS", AR_FONCTION, true, erreur, false);
    EXPECT_NE(ens, NumeroArticleNul);
    EXPECT_EQ(c.GetNumeroArticle(u"ENS", AR_FONCTION, true, erreur, false), ens) << "found the second time";
    String cle;
    c.GetClePrimaireArticle(ens, AR_FONCTION, cle, erreur);
    EXPECT_EQ(cle, u"ENS");
    c.GetClePrimaireArticle(0, AR_FONCTION, cle, erreur);
    EXPECT_EQ(StatutSTS(erreur.get()), statut_sts::AvertissementJournalise);
    c.GetClePrimaireArticle(ens, AR_COURS, cle, erreur);
    EXPECT_EQ(MessageSTS(erreur.get()), u"La Table de type AR_COURS n'est pas trouvée") << "an import has no courses";

    String matricule;
    c.GetMatriculeServiceUnique(matricule);
    EXPECT_EQ(matricule, u"00001");
    c.GetMatriculeServiceUnique(matricule);
    EXPECT_EQ(matricule, u"00002");

    // A record asked for a field it does not have answers status 68 with its own class name.
    TArticle_* a = CreerArticleTransitoire(&TArticleService::ClassInfo, nullptr, IndiceArticleNul);
    auto* service = dynamic_cast<TArticleService*>(a);
    ASSERT_NE(service, nullptr);
    service->FImportExport = &c;
    service->Convertir(42, u"x", erreur);
    EXPECT_EQ(StatutSTS(erreur.get()), statut_sts::ErreurJournalisee);
    EXPECT_EQ(MessageSTS(erreur.get()), u"TArticleService.Convertir : Champ inconnu !");
    service->Convertir(5, u"TRUE", erreur);
    EXPECT_EQ(erreur, nullptr);
    EXPECT_TRUE(service->GetCoEnseignement());
    a->Recycler();

    // The field tags of a service read back from an export document keep the codes as texts.
    TListeAssociationsIDChampNomBalise tags(&c, AR_SERVICE);
    EXPECT_EQ(tags.GetId(u"CODE_MATIERE"), 0);
    EXPECT_EQ(tags.GetId(u"INCONNU"), -1);
    c.FermerLesTables();
    c.SetTraitement(IE_STSWEB, TG_ImporterFichier_STS_Tlx);
    c.OuvrirLesTables(erreur);
    TListeAssociationsIDChampNomBalise relus(&c, AR_SERVICE);
    EXPECT_EQ(relus.GetId(u"CODE_MATIERE"), 6);
    EXPECT_EQ(relus.GetId(u"CODE_MOD_COURS"), 7);
}

} // namespace

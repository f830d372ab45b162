// The automatic-task settings: per-use records, notifications, the marks product's backup and
// archive (forced, locked once loaded, kept aside while loading), incoming changes, the check
// of the export by product identifier, and the registry's version folders.

#include "data/settings/OptionsBrivel.h"
#include "data/settings/tests/ParametresEssai.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/registry/Registre.h"
#include "foundation/serialisation/DictionnaireParametres.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <list>
#include <unistd.h>

using namespace essai_parametres;

namespace {

class TachesAuto : public ::testing::Test {
protected:
    void SetUp() override {
        FCopie.TachesAuto.SetFichierBase(u"/srv/bases/College.tlx");
        FCopie.Reinitialiser();
        FCopie.Lier(FJournal);
        FCopie.TachesAuto.SetPublisher(&FPublisher);
        for (const char16_t* nom : {u"PEXPORTVA", u"PSAUVEGARDETLX", u"PCPTRSAUVEGARDETLX", u"PARCHIVAGETLX",
                                    u"PARCHIVAGEVA", u"PSAUVEGARDEVA", u"PSEEXPORT", u"PEXPICAL"}) {
            FAbonnements.push_back({nom, &FNotifications});
            FPublisher.GestionAbonnementParametreBase(
                true, &FCopie.TachesAuto, opApresModification, nom,
                TypeCallbackNotification{[](void* AObjet, TPublisher*, std::span<const String>, void*) {
                                             auto* a = static_cast<TAbonnement*>(AObjet);
                                             a->Recus->push_back(a->Nom);
                                         },
                                         &FAbonnements.back()});
        }
    }
    void TearDown() override {
        FCopie.TachesAuto.SetPublisher(nullptr);
        OptionsBrivel().sauvegardeserveur.changementinterdit = false;
    }
    TParametresTachesAuto& T() { return FCopie.TachesAuto; }
    static TDictionnaireParametres Dictionnaire(const TEnregistrement& AEnregistrement) {
        TDictionnaireParametres d;
        for (const auto& p : AEnregistrement.Parametres) d.Add(p->GetNom(), p);
        return d;
    }

    struct TAbonnement {
        String Nom;
        std::vector<String>* Recus;
    };
    struct TPublisherEssai : TPublisherParametresBase {
        bool NotificationsSuspendues() override { return false; }
    };
    THorlogeFixe FHorloge;
    TCopieParametres FCopie;
    std::vector<TEnregistrement> FJournal;
    TPublisherEssai FPublisher;
    std::list<TAbonnement> FAbonnements;
    std::vector<String> FNotifications;
};

TEST_F(TachesAuto, Defaults) {
    const auto& v = T().Valeurs();
    EXPECT_EQ(v.SauvegardeTlx[1].FrequenceSauvegarde, 24);
    EXPECT_EQ(v.ArchivageTlx[0].OptionsArchivage, (TypeOptionsArchivage{oaQuotidien}));
    EXPECT_EQ(v.ArchivageTlx[0].HeureArchivage, 780u);
    EXPECT_EQ(v.ArchivageTlx[0].NombreMax, 15u);
    EXPECT_EQ(TMethodesModificationsExportAutoVA::EnsembleEnCardinal(v.ExportVarenta[1].TypeModif), 0xFu);
    EXPECT_TRUE(v.ExportSocleEnt[0].HeureFixe);
    EXPECT_EQ(v.ExportSocleEnt[0].SocleEntPartenaire, TSEP_Aucun);
    EXPECT_EQ(double(v.ExportsAutoICal[4].PeriodeExport), 1.0);
    // From the base file: its folder, no default-folder service here.
    EXPECT_TRUE(v.ArchivageVarenta.ArchivageActif);
    EXPECT_EQ(v.ArchivageVarenta.RepertoireArchivage, u"/srv/bases/Archives_College");
    EXPECT_EQ(double(v.ArchivageVarenta.DateProchainArchivage), double(EncodeDate(2025, 3, 1)) + 8.0 / 24);
    EXPECT_EQ(v.SauvegardeVarenta.RepertoireSauvegarde, u"/srv/bases/Sauvegardes_College");
    EXPECT_EQ(v.LectureAutoTlx.RepertoireDeLecture, u"/srv/bases/");
    EXPECT_EQ(v.LectureAutoTlx.IntervalleDImport, 2u);
    // Set while the block had no link: kept aside as read.
    EXPECT_EQ(v.ArchivageVarentaLu, v.ArchivageVarenta);
    EXPECT_EQ(v.SauvegardeVarentaLue, v.SauvegardeVarenta);

    // Midday is past 08:00: postponed to the next day when asked.
    T().InitialiserArchivageVarenta(true);
    EXPECT_EQ(double(T().Valeurs().ArchivageVarenta.DateProchainArchivage), double(EncodeDate(2025, 3, 2)) + 8.0 / 24);
    // The export by product identifier survives a reset.
    T().SetInfoExportCasIdProduit({true, DEIP_Kosmos, u"R", u"", false});
    T().InitialiserValeurs();
    EXPECT_EQ(T().Valeurs().InfoExportCasIdProduit.CodeRapprochement, u"R");
}

TEST_F(TachesAuto, PerUseRecordsPublishTheUseThenTheChangedFields) {
    T().SetExportationVarenta(true, T().Valeurs().ExportVarenta[1]);
    EXPECT_TRUE(FJournal.empty());
    EXPECT_TRUE(FNotifications.empty());

    TypeArchivageAutomatiqueTlx a = T().Valeurs().ArchivageTlx[1];
    a.Repertoire = u"/srv/archives";
    T().SetArchivageTlx(true, a);
    ASSERT_EQ(FJournal.size(), 1u);
    ASSERT_EQ(FJournal[0].Parametres.size(), 2u);
    EXPECT_EQ(FJournal[0].Parametres[0]->GetNom(), u"CS");
    EXPECT_EQ(FJournal[0].Parametres[1]->GetNom(), u"RE");
    EXPECT_EQ(T().Valeurs().ArchivageTlx[0].Repertoire, u""); // the single-user record is untouched
    EXPECT_EQ(FNotifications, (std::vector<String>{u"PARCHIVAGETLX"}));

    // Applying the counter of the single-user backup.
    TDictionnaireParametres d;
    d.Add(u"CS", TParametresBase::ParametreBooleen(false, u"CS"));
    d.Add(u"CD", TParametresBase::ParametreInteger(5, u"CD"));
    T().AppliquerModification(TParametresTachesAuto::opCompteurSauvegardeTlx, d);
    EXPECT_EQ(T().Valeurs().SauvegardeTlx[0].CompteurDerniereSauvegarde, 5);
    EXPECT_EQ(T().Valeurs().SauvegardeTlx[1].CompteurDerniereSauvegarde, 0);
    EXPECT_EQ(FNotifications.back(), u"PCPTRSAUVEGARDETLX");

    // Applying one calendar key changes that kind alone.
    TDictionnaireParametres ical;
    ical.Add(u"AC2", TParametresBase::ParametreBooleen(true, u"AC2"));
    T().AppliquerModification(TParametresTachesAuto::opParametresExportAutoICal, ical);
    EXPECT_TRUE(T().GetParametresExportAutoICal(teiCal_Groupe).Activer);
    EXPECT_FALSE(T().GetParametresExportAutoICal(teiCal_Classe).Activer);
    EXPECT_EQ(FNotifications.back(), u"PEXPICAL");
    EXPECT_EQ(FJournal.back().Parametres.size(), 1u);
}

TEST_F(TachesAuto, TheMarksProductsBackupIsForcedAndLockedOnceLoaded) {
    TLienEssai* lien = FCopie.Lien(u"PTA");
    TypeParametresSauvegarde s = T().Valeurs().SauvegardeVarenta;
    s.FrequenceSauvegarde = 12;
    // Recorded while the base is read, and kept aside as read.
    lien->Chargement = true;
    T().SetSauvegardeVarenta(s);
    EXPECT_EQ(lien->Forcees, 1);
    EXPECT_EQ(T().Valeurs().SauvegardeVarentaLue.FrequenceSauvegarde, 12);
    EXPECT_EQ(FNotifications, (std::vector<String>{u"PSAUVEGARDEVA"}));
    // Once loaded, a change is no longer kept aside.
    lien->Chargement = false;
    s.FrequenceSauvegarde = 6;
    T().SetSauvegardeVarenta(s);
    EXPECT_EQ(T().Valeurs().SauvegardeVarenta.FrequenceSauvegarde, 6);
    EXPECT_EQ(T().Valeurs().SauvegardeVarentaLue.FrequenceSauvegarde, 12);
    // Locked by the process option once loaded; still taken while loading.
    OptionsBrivel().sauvegardeserveur.changementinterdit = true;
    s.FrequenceSauvegarde = 3;
    T().SetSauvegardeVarenta(s);
    EXPECT_EQ(T().Valeurs().SauvegardeVarenta.FrequenceSauvegarde, 6);
    EXPECT_EQ(lien->Forcees, 2);
    lien->Chargement = true;
    T().SetSauvegardeVarenta(s);
    EXPECT_EQ(T().Valeurs().SauvegardeVarenta.FrequenceSauvegarde, 3);
    EXPECT_EQ(lien->Forcees, 3);
}

TEST_F(TachesAuto, ExportByProductIdentifierIsCheckedAndAppliedDirectly) {
    struct TCas {
        const char* Nom;
        TypeInfoExportCasIdProduit Valeur;
        const char16_t* Etablissement;
        const char16_t* Message;
    };
    const TCas cas[] = {
        {"not asked", {false, DEIP_Aucun, u"", u"", true}, u"", u""},
        {"no recipient", {true, DEIP_Aucun, u"C", u"U", true}, u"0750001A",
         u"Vous devez spécifier par qui les données exportées peuvent être déchiffrées."},
        {"no establishment", {true, DEIP_Kosmos, u"C", u"U", true}, u"",
         u"Le numéro de l'établissement ne doit pas être vide."},
        {"no code", {true, DEIP_Kosmos, u"", u"U", true}, u"0750001A",
         u"Le code de rapprochement ne doit pas être vide."},
        {"no URL for the automatic export", {true, DEIP_Kosmos, u"C", u"", true}, u"0750001A",
         u"L'URL de destination ne doit pas être vide si l'export automatique est activé."},
        {"no URL without the automatic export", {true, DEIP_Kosmos, u"C", u"", false}, u"0750001A", u""},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        String message = u"?";
        TypeInfoExportCasIdProduit::Verifier(c.Valeur, c.Etablissement, message);
        EXPECT_EQ(message, c.Message);
    }
    TDictionnaireParametres d;
    d.Add(u"IDPCR", TParametresBase::ParametreString(u"XYZ", u"IDPCR"));
    const int32_t sauvegardes = FCopie.Lien(u"PTA")->Sauvegardes;
    T().AppliquerModification(TParametresTachesAuto::opInfoExportCasIdProduit, d);
    EXPECT_EQ(T().Valeurs().InfoExportCasIdProduit.CodeRapprochement, u"XYZ");
    EXPECT_TRUE(FJournal.empty());
    EXPECT_EQ(FCopie.Lien(u"PTA")->Sauvegardes, sauvegardes);
}

TEST_F(TachesAuto, VersionFoldersComeFromTheRegistry) {
    namespace fs = std::filesystem;
    const fs::path dossier = fs::temp_directory_path() / ("tlx_taches_" + std::to_string(getpid()));
    DefinirDossierRegistre(CheminDeSysteme(dossier.string()));
    EXPECT_EQ(TParametresTachesAuto::RepertoireSauvegardesVersion(TypeVersion{7, 2}, true), u"");
    TRegistre r;
    r.EcrireUserClef(u"Software\\Veltrane\\Tlx Serveur\\7.0\\Session", u"Chemin executable", u"/opt/tlx/");
    EXPECT_EQ(TParametresTachesAuto::RepertoireSauvegardesVersion(TypeVersion{7, 2}, true), u"/opt/tlx/SAUVEGARDES");
    EXPECT_EQ(TParametresTachesAuto::RepertoireArchivesVersion(TypeVersion{7, 2}, true), u"/opt/tlx/ARCHIVES");
    EXPECT_EQ(TParametresTachesAuto::RepertoireArchivesVersion(TypeVersion{7, 2}, false), u"");
    DefinirDossierRegistre(String());
    fs::remove_all(dossier);
    EXPECT_EQ(ExtractFileName(TParametresTachesAuto::RepertoireSauvegardesParDefaut()), u"SAUVEGARDES");
}

} // namespace

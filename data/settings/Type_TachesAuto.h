#pragma once
// The records of the automatic tasks of a school base: backups and archives of the timetable
// base and of the marks product's base, automatic exports towards the marks product, an ENT
// platform and calendars, and the export by product identifier. Times of day counted in
// minutes are minutes after midnight.

#include "data/valuetypes/SocleEntPartenaire.h"
#include "data/settings/ParametresBrv.h"

#include <array>

// Where the application keeps the folders of a kind ("ARCHIVAGE", "SAUVEGARDE"); registered in
// the service locator by the application when it has one.
struct IRepertoiresParDefaut : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{4CB5C01A-2CE1-4A6D-A918-1B2FACA6E636}");
    // Empty when the application has no folder of that kind.
    virtual String RepertoireDeCategorie(const String& ACategorie) = 0;
};

struct TypeParametresSauvegarde {
    bool SauvegardeActive = false;
    int32_t FrequenceSauvegarde = 0; // hours between backups (minutes under the process option)
    String RepertoireSauvegarde;
    int32_t CompteurDerniereSauvegarde = 0; // number of the last backup
    TDateTime DateDerniereSauvegarde;
    friend bool operator==(const TypeParametresSauvegarde&, const TypeParametresSauvegarde&) = default;
};

enum TypeOptionArchivage : uint8_t { oaAChaqueOuverture, oaQuotidien, oaAPremiereOuverture };
TLX_ENUM(TypeOptionArchivage, oaAChaqueOuverture, oaQuotidien, oaAPremiereOuverture)
using TypeOptionsArchivage = TSet<TypeOptionArchivage>;
using TMethodesOptionsArchivage = TMethodesSetOf<TypeOptionsArchivage>;

// An archive of the timetable base.
struct TypeArchivageAutomatiqueTlx {
    bool Activation = false;
    TypeOptionsArchivage OptionsArchivage;
    uint32_t HeureArchivage = 0; // minutes
    String Repertoire;
    uint32_t NombreMax = 0; // archives kept
    friend bool operator==(const TypeArchivageAutomatiqueTlx&, const TypeArchivageAutomatiqueTlx&) = default;
};

// The archive for the marks product.
struct TypeParametresArchivageVarenta {
    bool ArchivageActif = false;
    TDateTime HeureArchivage; // a time of day
    uint32_t NombreArchives = 0;
    String RepertoireArchivage;
    TDateTime DateProchainArchivage;
    bool AvecPhoto = false;
    bool AvecLettreType = false;
    bool AvecDocJoint = false;
    friend bool operator==(const TypeParametresArchivageVarenta&, const TypeParametresArchivageVarenta&) = default;
};

// The kinds of changes that trigger an export: timetable, absences, groups of variable size,
// resources.
enum TypeModificationExportAutoVA : uint8_t { MEAVA_TLX, MEAVA_ABS, MEAVA_GAEV, MEAVA_RESS };
TLX_ENUM(TypeModificationExportAutoVA, MEAVA_TLX, MEAVA_ABS, MEAVA_GAEV, MEAVA_RESS)
using TypeModificationsExportAutoVA = TSet<TypeModificationExportAutoVA>;
using TMethodesModificationsExportAutoVA = TMethodesSetOf<TypeModificationsExportAutoVA>;

struct TypeExportAutoVarenta {
    bool Activer = false;
    TypeModificationsExportAutoVA TypeModif;
    bool ExportOnSave = false;        // at each save
    bool ExportPourTousEtabs = false; // for all establishments of the base
    uint32_t HeureExport = 0;         // minutes
    bool HeureFixe = false;           // at the fixed hour rather than by period
    TypeDuree PeriodeExport;
    friend bool operator==(const TypeExportAutoVarenta&, const TypeExportAutoVarenta&) = default;
};

// The automatic export to an ENT platform.
struct TypeExportAutoSocleEnt : TypeExportAutoVarenta {
    TypeSocleEntPartenaire SocleEntPartenaire = TSEP_Aucun;
    friend bool operator==(const TypeExportAutoSocleEnt&, const TypeExportAutoSocleEnt&) = default;
};

// Who can decipher the exported data.
enum TypeDestExportCasIdProduit : uint8_t { DEIP_Aucun, DEIP_Kosmos };
TLX_ENUM(TypeDestExportCasIdProduit, DEIP_Aucun, DEIP_Kosmos)

// The export by product identifier.
struct TypeInfoExportCasIdProduit {
    bool RechercheParIdProduit = false;
    TypeDestExportCasIdProduit Destinataire = DEIP_Aucun;
    String CodeRapprochement; // matching code
    String UrlExport;         // destination
    bool ExportAutoActif = false;
    friend bool operator==(const TypeInfoExportCasIdProduit&, const TypeInfoExportCasIdProduit&) = default;

    // Empty when the settings hold for the establishment of that number, else why not.
    static void Verifier(const TypeInfoExportCasIdProduit& AValeur, const String& ANumeroEtablissement,
                         String& AMessage);
};

enum TypeExportICal : uint8_t {
    teiCal_Prof,
    teiCal_Classe,
    teiCal_Groupe,
    teiCal_Eleve,
    teiCal_Salle,
    teiCal_Conseil,
    teiCal_RencontreResp,
    teiCal_RencontreProf
};
TLX_ENUM(TypeExportICal, teiCal_Prof, teiCal_Classe, teiCal_Groupe, teiCal_Eleve, teiCal_Salle, teiCal_Conseil,
         teiCal_RencontreResp, teiCal_RencontreProf)
// The kinds of calendars exported automatically: teiCal_Prof to teiCal_Salle.
using TypeExportAutoICal = TypeExportICal;
inline constexpr size_t NombreExportsAutoICal = size_t(teiCal_Salle) + 1;

struct TypeParametresExportAutoICal {
    bool Activer = false;
    bool ExportOnSave = false;
    bool HeureFixe = false;
    uint32_t HeureExport = 0; // minutes
    TypeDuree PeriodeExport;
    friend bool operator==(const TypeParametresExportAutoICal&, const TypeParametresExportAutoICal&) = default;
};

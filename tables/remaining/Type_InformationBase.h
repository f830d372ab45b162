#pragma once
// The value types of the base information log: what was done on a base, with which result,
// by which application (product, version, kind, distribution country).

#include "foundation/product/TypesProduit.h"
#include "foundation/product/Version.h"
#include "foundation/rtl/RecordPartage.h"
#include "foundation/rtl/TexteCompact.h"
#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

enum TypeInfoBaseResultatOperation : uint8_t { IBR_Ok, IBR_Echec };
TLX_ENUM(TypeInfoBaseResultatOperation, IBR_Ok, IBR_Echec)

// In the order of the program's own distribution countries.
enum TypeInfoBasePaysDistribution : uint8_t {
    IBP_FRANCE,
    IBP_ITALIE,
    IBP_BELGIQUE,
    IBP_SUISSE,
    IBP_PAYSBAS,
    IBP_ALLEMAGNE,
    IBP_ANGLETERRE,
    IBP_MAROC
};
TLX_ENUM(TypeInfoBasePaysDistribution, IBP_FRANCE, IBP_ITALIE, IBP_BELGIQUE, IBP_SUISSE, IBP_PAYSBAS,
         IBP_ALLEMAGNE, IBP_ANGLETERRE, IBP_MAROC)

// The families name the source of the data: GEP, STS and SCO the national administration's
// pupil, structure and staff data, TLX this product, STV the university timetabling product,
// PROECO and COBA two outside school systems, Ascii text imports.
enum TypeInfoBaseOperation : uint8_t {
    IBO_NonDefini,
    IBO_Creation,
    IBO_CreationDepuisAncienneBase,
    IBO_Conversion,
    IBO_ImportAbsRetBase,
    IBO_ImportAbsRetDBF,
    IBO_ImportAutreBase,
    IBO_ImportMoyenne,
    IBO_ImportFichiersAppreciation,
    IBO_ImportMaquette,
    IBO_ImportAsciiEleve,
    IBO_ImportAsciiLienGroupeEleve,
    IBO_ImportOrientation,
    IBO_ImportMotifAbsRet,
    IBO_ImportAppreciation,
    IBO_ImportInspecteurs,
    IBO_ImportDisciplines,
    IBO_ImportLoginsMDPProfs,
    IBO_ImportLoginsMDPResponsables,
    IBO_ImportLoginsMDPEleves,
    IBO_ImportLoginsMDPPersonnels,
    IBO_ImportLoginsMDPInspecteurs,
    IBO_CreationGEP,
    IBO_ImportGEPEleve,
    IBO_ImportGEPMajEleve,
    IBO_ImportGEPOrientation,
    IBO_ImportGEPAbsRet,
    IBO_ImportGEPMajProf,
    IBO_ImportGEPProf,
    IBO_CreationTLX,
    IBO_ImportTLX,
    IBO_ImportTLXMajEleve,
    IBO_ImportTLXEleve,
    IBO_ImportTLXMajProf,
    IBO_ImportTLXAbsProf,
    IBO_ImportTLXProf,
    IBO_ImportTLXAuto,
    IBO_ImportCOBAAbs,
    IBO_CreationSTV,
    IBO_ImportSTV,
    IBO_ImportSTVMajEleve,
    IBO_ImportSTVEleve,
    IBO_ImportSTVAuto,
    IBO_CreationSCO,
    IBO_ImportSCO,
    IBO_ImportSCOMaj,
    IBO_CreationSTS,
    IBO_ImportSTSMaj,
    IBO_CreationSTS2emeEtablissement,
    IBO_ImportSTSCorrespondance,
    IBO_ImportSTSMajEtNouveaux,
    IBO_ImportSTSNouveaux,
    IBO_STSFusionDesEtablissements,
    IBO_ImportSCOCodification,
    IBO_ImportSCOMajEtNouveaux,
    IBO_CreationSCOEtAppartenance,
    IBO_ImportSCOEtAppartenance,
    IBO_ImportSCOMajEtAppartenance,
    IBO_ImportSCOMajEtNouveauxEtAppartenance,
    IBO_Fusion,
    IBO_ConversionGrilleHoraire,
    IBO_ModificationAnneeScolaire,
    IBO_ChangementAnneeScolaire,
    IBO_CreationPROECO,
    IBO_ImportPROECOMaj,
    IBO_CreationPROECO2emeEtablissement,
    IBO_ImportPROECOCorrespondance,
    IBO_ImportPROECOMajEtNouveaux,
    IBO_ImportPROECONouveaux,
    IBO_PROECOFusionDesEtablissements,
    IBO_ImportAscii,
    IBO_ImportEmploiDuTemps,
    IBO_CalculCours,
    IBO_CalculConseil,
    IBO_CalculRencontre,
    IBO_OptimisationEmploiDuTemps,
    IBO_OptimisationPermanence
};
TLX_ENUM(TypeInfoBaseOperation, IBO_NonDefini, IBO_Creation, IBO_CreationDepuisAncienneBase, IBO_Conversion,
         IBO_ImportAbsRetBase, IBO_ImportAbsRetDBF, IBO_ImportAutreBase, IBO_ImportMoyenne,
         IBO_ImportFichiersAppreciation, IBO_ImportMaquette, IBO_ImportAsciiEleve,
         IBO_ImportAsciiLienGroupeEleve, IBO_ImportOrientation, IBO_ImportMotifAbsRet, IBO_ImportAppreciation,
         IBO_ImportInspecteurs, IBO_ImportDisciplines, IBO_ImportLoginsMDPProfs,
         IBO_ImportLoginsMDPResponsables, IBO_ImportLoginsMDPEleves, IBO_ImportLoginsMDPPersonnels,
         IBO_ImportLoginsMDPInspecteurs, IBO_CreationGEP, IBO_ImportGEPEleve, IBO_ImportGEPMajEleve,
         IBO_ImportGEPOrientation, IBO_ImportGEPAbsRet, IBO_ImportGEPMajProf, IBO_ImportGEPProf,
         IBO_CreationTLX, IBO_ImportTLX, IBO_ImportTLXMajEleve, IBO_ImportTLXEleve, IBO_ImportTLXMajProf,
         IBO_ImportTLXAbsProf, IBO_ImportTLXProf, IBO_ImportTLXAuto, IBO_ImportCOBAAbs, IBO_CreationSTV,
         IBO_ImportSTV, IBO_ImportSTVMajEleve, IBO_ImportSTVEleve, IBO_ImportSTVAuto, IBO_CreationSCO,
         IBO_ImportSCO, IBO_ImportSCOMaj, IBO_CreationSTS, IBO_ImportSTSMaj, IBO_CreationSTS2emeEtablissement,
         IBO_ImportSTSCorrespondance, IBO_ImportSTSMajEtNouveaux, IBO_ImportSTSNouveaux,
         IBO_STSFusionDesEtablissements, IBO_ImportSCOCodification, IBO_ImportSCOMajEtNouveaux,
         IBO_CreationSCOEtAppartenance, IBO_ImportSCOEtAppartenance, IBO_ImportSCOMajEtAppartenance,
         IBO_ImportSCOMajEtNouveauxEtAppartenance, IBO_Fusion, IBO_ConversionGrilleHoraire,
         IBO_ModificationAnneeScolaire, IBO_ChangementAnneeScolaire, IBO_CreationPROECO, IBO_ImportPROECOMaj,
         IBO_CreationPROECO2emeEtablissement, IBO_ImportPROECOCorrespondance, IBO_ImportPROECOMajEtNouveaux,
         IBO_ImportPROECONouveaux, IBO_PROECOFusionDesEtablissements, IBO_ImportAscii,
         IBO_ImportEmploiDuTemps, IBO_CalculCours, IBO_CalculConseil, IBO_CalculRencontre,
         IBO_OptimisationEmploiDuTemps, IBO_OptimisationPermanence)

// The texts of the log's rows are compact: a base keeps one row per operation for years.
struct TypeInfoBaseVersion {
    TTexteCompact NomApplication;
    uint32_t NoVersion;
    uint32_t NoSousVersion;
    uint32_t NoRelease;
    uint32_t NoSousRelease;

    // The version brought to four numbers (missing ones 0, extra ones dropped).
    static TypeInfoBaseVersion DepuisVersion(const TypeVersion& AVersion);
    // Each number cut to its low byte.
    explicit operator TypeVersion() const;
    bool operator==(const TypeInfoBaseVersion&) const = default;
};
TLX_RECORD(TypeInfoBaseVersion, NomApplication, NoVersion, NoSousVersion, NoRelease, NoSousRelease)

// The written order is TLX_RECORD's.
struct TypeInfoBaseApplication {
    TypeInfoBaseVersion Version;
    TTexteCompact IDNomProduit;
    TTexteCompact TitreApplication; // the title with its version
    TypeInfoBaseTypeApplication TypeAppli;
    TypeInfoBasePaysDistribution PaysDistribution;
    bool operator==(const TypeInfoBaseApplication&) const = default;
};
TLX_RECORD(TypeInfoBaseApplication, Version, IDNomProduit, TypeAppli, PaysDistribution, TitreApplication)

// The log's rows share these (RecordPartage.h).
size_t HachageRecordPartage(const TypeInfoBaseVersion& AVersion);
size_t HachageRecordPartage(const TypeInfoBaseApplication& AApplication);

// The same ordinal for 0 to 8, IBTA_NonDefini otherwise.
TypeInfoBaseTypeApplication InfoBaseTypeApplicationDe(uint8_t AGenre);
// The same ordinal for 1 to 7, IBP_FRANCE for 0 and any other value.
TypeInfoBasePaysDistribution InfoBasePaysDistributionDe(uint8_t APays);

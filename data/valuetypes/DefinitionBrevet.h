#pragma once
// The national definition of the lower-secondary exam (the brevet): its series, the
// meta-subjects whose marks make it up, and for each (meta-subject, series) the national test
// under which the meta-subject counts, with its rank, coefficient and options. The
// initial-rows managers make the predefined exam rows, meta-subject rows and their relations
// from it; the labels also serve the converters of older bases.

#include "foundation/rtl/String.h"
#include "foundation/rtl/TypeInfo.h"

#include <array>
#include <cstdint>

// Ordinal + 1 is the matching predefined origin of the exam table.
enum TypeBrevet : uint8_t {
    BrevetSCLV2_LATIN,
    BrevetSCLV2_GREC,
    BrevetSCLV2_LANGUE,
    BrevetSCDPRO_LV2,
    BrevetSCDPRO_LANGUE,
    BrevetSP_LV1,
    BrevetSP_SCP,
    BrevetSPA,
    BrevetST,
    BrevetSTA,
    BrevetSCLV2_SANSOPTION,
    BrevetSCDPRO_SANSOPTION,
    BrevetSCLV2_DECOUVERTE_PROFESSIONNELLE,
    BrevetSCDPRO_LATIN,
    BrevetSCDPRO_GREC,
    BrevetSPDPRO_LV1,
    BrevetSPDPRO_SCP,
    BrevetSTDPRO,
    BrevetSCLV2_HISTOIRE_DES_ARTS,
    BrevetSCDPRO_HISTOIRE_DES_ARTS
};
TLX_ENUM(TypeBrevet, BrevetSCLV2_LATIN, BrevetSCLV2_GREC, BrevetSCLV2_LANGUE, BrevetSCDPRO_LV2, BrevetSCDPRO_LANGUE,
         BrevetSP_LV1, BrevetSP_SCP, BrevetSPA, BrevetST, BrevetSTA, BrevetSCLV2_SANSOPTION, BrevetSCDPRO_SANSOPTION,
         BrevetSCLV2_DECOUVERTE_PROFESSIONNELLE, BrevetSCDPRO_LATIN, BrevetSCDPRO_GREC, BrevetSPDPRO_LV1,
         BrevetSPDPRO_SCP, BrevetSTDPRO, BrevetSCLV2_HISTOIRE_DES_ARTS, BrevetSCDPRO_HISTOIRE_DES_ARTS)
inline constexpr size_t NombreBrevets = 20;

// Ordinal + 1 is the matching predefined origin of the meta-subject table.
enum TypeEnumereMetaMatiereBrevet : uint8_t {
    Francais,
    Mathematiques,
    LV1,
    SVT,
    Physique_Chimie,
    EPS,
    Arts_plastiques,
    Education_musicale,
    Technologie,
    LV2,
    Option_facultative_Latin,
    Option_facultative_Grec,
    Option_facultative_LangueRegionale,
    Histoire_Geographie,
    Education_civique,
    Sciences_physiques,
    Prevention_Sante_Environnement,
    Education_artistique,
    Hist_Geo_Ed_civique,
    Economie_familiale_et_sociale,
    Education_socioculturelle,
    SPA_Techno_SciencesBio_SciencesPhys,
    STA_Sect_techn_agricoles_tert,
    Decouverte_Professionnelle_6h,
    Decouverte_Professionnelle_3h,
    Vie_Scolaire,
    Socle_B2I,
    Socle_Niveau_A2,
    Socle_Niveau_A2_Langue_Regionale
};
TLX_ENUM(TypeEnumereMetaMatiereBrevet, Francais, Mathematiques, LV1, SVT, Physique_Chimie, EPS, Arts_plastiques,
         Education_musicale, Technologie, LV2, Option_facultative_Latin, Option_facultative_Grec,
         Option_facultative_LangueRegionale, Histoire_Geographie, Education_civique, Sciences_physiques,
         Prevention_Sante_Environnement, Education_artistique, Hist_Geo_Ed_civique, Economie_familiale_et_sociale,
         Education_socioculturelle, SPA_Techno_SciencesBio_SciencesPhys, STA_Sect_techn_agricoles_tert,
         Decouverte_Professionnelle_6h, Decouverte_Professionnelle_3h, Vie_Scolaire, Socle_B2I, Socle_Niveau_A2,
         Socle_Niveau_A2_Langue_Regionale)
inline constexpr size_t NombreMetaMatieresBrevet = 29;

// The labels, indexed by ordinal.
extern const char16_t* const LibellesMetaMatieresBrevet[NombreMetaMatieresBrevet];
extern const char16_t* const LibellesLongsMetaMatieresBrevet[NombreMetaMatieresBrevet];
extern const char16_t* const PiliersCompetenceMetaMatieresBrevet[NombreMetaMatieresBrevet];
extern const char16_t* const CodesSeriesBrevet[NombreBrevets];
extern const char16_t* const LibellesSeriesBrevet[NombreBrevets];
extern const char16_t* const LibellesBrevets[NombreBrevets];
extern const char16_t* const LibellesOptionsBrevet[NombreBrevets];

// One test of one meta-subject in one series; an empty code is no test.
struct TypeDonneesEpreuve {
    uint32_t Ordre = 0;        // the rank on the exam sheet
    String Code;               // the national code ("101"...)
    uint16_t Coefficient = 0;  // a mark word: 256 is 1
    bool Facultatif = false;   // optional
    bool NonCalculee = false;  // not counted in the total
    bool DansSocle = false;    // part of the validation of the common core
};

// Meta-subject major: entry [m][b] for meta-subject m in series b.
using TypeTableauEpreuveBrevet = std::array<std::array<TypeDonneesEpreuve, NombreBrevets>, NombreMetaMatieresBrevet>;

class TUtilitaireDefinitionBrevet {
public:
    TUtilitaireDefinitionBrevet() = delete;
    // Every entry no test (rank 0, empty code, coefficient 1, no flag), then the national tests.
    static void InitialiserEpreuvesBrevets(TypeTableauEpreuveBrevet& ATableauEpreuvesBrevet);
};

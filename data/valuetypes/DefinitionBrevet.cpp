#include "data/valuetypes/DefinitionBrevet.h"

#include <initializer_list>
#include <utility>

const char16_t* const LibellesMetaMatieresBrevet[NombreMetaMatieresBrevet] = {
    u"FRANCAIS",
    u"MATHEMATIQUES",
    u"LV1",
    u"SVT",
    u"PHYSIQUE-CHIMIE",
    u"EPS",
    u"ARTS PLASTIQUES",
    u"EDUCATION MUSICALE",
    u"TECHNOLOGIE",
    u"LV2",
    u"LATIN",
    u"GREC",
    u"LANGUE REGIONALE",
    u"HISTOIRE-GEOGRAPHIE",
    u"EDUCATION CIVIQUE",
    u"SCIENCES PHYSIQUES",
    u"PREVENTION SANTE ENVIRONNEMENT",
    u"EDUCATION ARTISTIQUE",
    u"HIST-GEO-ED.CIVIQUE",
    u"ECONOMIE FAMILIALE ET SOCIALE",
    u"EDUCATION SOCIO-CULTURELLE",
    u"TECHNO. SC. BIOLOGIQUES SC. PHYSIQUES",
    u"SECT.TECHN.AGRIC.TERT.",
    u"DECOUV. PROFESSION. 6H",
    u"DECOUV. PROFESSION. 3H",
    u"VIE SCOLAIRE",
    u"B2I",
    u"NIVEAU A2 EN LANGUE ETRANGERE",
    u"NIVEAU A2 EN LANGUE REGIONALE"};

const char16_t* const LibellesLongsMetaMatieresBrevet[NombreMetaMatieresBrevet] = {
    u"FRANCAIS",
    u"MATHEMATIQUES",
    u"PREMIERE LANGUE VIVANTE",
    u"SCIENCES DE LA VIE ET DE LA TERRE",
    u"PHYSIQUE-CHIMIE",
    u"EDUCATION PHYSIQUE ET SPORTIVE",
    u"ARTS PLASTIQUES",
    u"EDUCATION MUSICALE",
    u"TECHNOLOGIE",
    u"DEUXIEME LANGUE VIVANTE",
    u"OPTION FACULTATIVE",
    u"OPTION FACULTATIVE",
    u"OPTION FACULTATIVE",
    u"HISTOIRE-GEOGRAPHIE",
    u"EDUCATION CIVIQUE",
    u"SCIENCES PHYSIQUES",
    u"PREVENTION SANTE ENVIRONNEMENT",
    u"EDUCATION ARTISTIQUE",
    u"HISTOIRE GEOGRAPHIE - EDUCATION CIVIQUE",
    u"ECONOMIE FAMILIALE ET SOCIALE",
    u"EDUCATION SOCIO-CULTURELLE",
    u"TECHNO. SC. BIOLOGIQUES ET SC. PHYSIQUES",
    u"TECHNO. SC. BIOLOGIQUES, TECHN. AGRICOLES ET AGROALI. ACT. TERTIAIRES",
    u"DECOUVERTE PROFESSIONNELLE 6H",
    u"OPTION FACULTATIVE",
    u"VIE SCOLAIRE",
    u"B2I",
    u"NIVEAU A2 EN LANGUE",
    u"NIVEAU A2 EN LANGUE REGIONALE"};

const char16_t* const PiliersCompetenceMetaMatieresBrevet[NombreMetaMatieresBrevet] = {
    u"LANGFRANC",
    u"MATH",
    u"LVE-A2",
    u"MATH",
    u"MATH",
    u"AUTOINI",
    u"HUMAN",
    u"HUMAN",
    u"INFCOM",
    u"LVE-A2",
    u"AUTOINI",
    u"AUTOINI",
    u"AUTOINI",
    u"HUMAN",
    u"CIVIQ",
    u"MATH",
    u"CIVIQ",
    u"HUMAN",
    u"HUMAN",
    u"CIVIQ",
    u"CIVIQ",
    u"MATH",
    u"INFCOM",
    u"AUTOINI",
    u"AUTOINI",
    u"CIVIQ",
    u"INFCOM",
    u"LVE-A2",
    u"LVE-A2"};

const char16_t* const CodesSeriesBrevet[NombreBrevets] = {
    u"SC-LV2",
    u"SC-LV2",
    u"SC-LV2",
    u"SC DP6",
    u"SC DP6",
    u"SP",
    u"SP",
    u"SPA",
    u"ST",
    u"STA",
    u"SC-LV2",
    u"SC DP6",
    u"SC-LV2",
    u"SC DP6",
    u"SC DP6",
    u"SP DP6",
    u"SP DP6",
    u"ST DP6",
    u"SC-LV2",
    u"SC DP6"};

const char16_t* const LibellesSeriesBrevet[NombreBrevets] = {
    u"collège option LV2",
    u"collège option LV2",
    u"collège option LV2",
    u"collège option découverte professionnelle",
    u"collège option découverte professionnelle",
    u"professionnelle sans option",
    u"professionnelle sans option",
    u"professionnelle, option agricole",
    u"technologique, sans option",
    u"technologique, option agricole",
    u"collège option LV2",
    u"collège option découverte professionnelle",
    u"collège option LV2",
    u"collège option découverte professionnelle",
    u"collège option découverte professionnelle",
    u"professionnelle, option découverte professionnelle",
    u"professionnelle, option découverte professionnelle",
    u"technologique, option découverte professionnelle",
    u"collège option LV2",
    u"collège option découverte professionnelle"};

const char16_t* const LibellesBrevets[NombreBrevets] = {
    u"collège, option LV2, option facultative Latin",
    u"collège, option LV2, option facultative Grec",
    u"collège, option LV2, option facultative Langue régionale",
    u"collège, option découverte professionnelle, option facultative LV2",
    u"collège, option découverte professionnelle, option facultative Langue régionale",
    u"professionnelle LV1 sans option ",
    u"professionnelle Sciences Physiques sans option",
    u"professionnelle, option agricole",
    u"technologique, sans option",
    u"technologique, option agricole",
    u"collège, option LV2, sans option facultative",
    u"collège, option découverte professionnelle, sans option facultative",
    u"collège, option LV2, option facultative découverte professionnelle",
    u"collège, option découverte professionnelle, option facultative Latin",
    u"collège, option découverte professionnelle, option facultative Grec",
    u"professionnelle LV1 option découverte professionnelle",
    u"professionnelle Sciences Physiques option découverte professionnelle",
    u"technologique, option découverte professionnelle",
    u"collège, option LV2, option facultative Histoire des Arts",
    u"collège, option découverte professionnelle, option facultative Histoire des Arts"};

const char16_t* const LibellesOptionsBrevet[NombreBrevets] = {
    u"Option facultative Latin",
    u"Option facultative Grec",
    u"Option facultative Langue régionale",
    u"Option facultative LV2",
    u"Option facultative Langue régionale",
    u"Candidat inscrit en LV1",
    u"Candidat inscrit en Sc. Physiques",
    u"",
    u"",
    u"",
    u"Sans option facultative",
    u"Sans option facultative",
    u"Option facultative découverte professionnelle 3h",
    u"Option facultative Latin",
    u"Option facultative Grec",
    u"Candidat inscrit en LV1",
    u"Candidat inscrit en Sc. Physiques",
    u"",
    u"Option facultative Histoire des Arts",
    u"Option facultative Histoire des Arts"};

namespace {

// One national test: the meta-subject, code, rank, coefficient (in units), options, and the
// ranges of series (ordinals, both ends included) in which it is set.
struct TEpreuveNationale {
    TypeEnumereMetaMatiereBrevet MetaMatiere;
    const char16_t* Code;
    uint32_t Ordre;
    uint16_t Coefficient;
    bool Facultatif;
    bool NonCalculee;
    bool DansSocle;
    std::initializer_list<std::pair<uint8_t, uint8_t>> Series;
};

} // namespace

void TUtilitaireDefinitionBrevet::InitialiserEpreuvesBrevets(TypeTableauEpreuveBrevet& ATableau) {
    for (auto& ligne : ATableau)
        for (TypeDonneesEpreuve& e : ligne) e = TypeDonneesEpreuve{0, String(), 256, false, false, false};
    static const TEpreuveNationale Epreuves[] = {
        {Francais, u"101", 1, 1, false, false, false, {{0, 17}}},
        {Mathematiques, u"102", 2, 1, false, false, false, {{0, 17}}},
        {LV1, u"103", 3, 1, false, false, false, {{0, 5}, {7, 15}, {17, 17}}},
        {SVT, u"104", 4, 1, false, false, false, {{0, 4}, {10, 14}}},
        {Physique_Chimie, u"105", 5, 1, false, false, false, {{0, 4}, {10, 14}}},
        {EPS, u"106", 6, 1, false, false, false, {{0, 4}, {8, 14}, {17, 17}}},
        {EPS, u"106", 5, 1, false, false, false, {{5, 7}, {15, 16}}},
        {Arts_plastiques, u"107", 7, 1, false, false, false, {{0, 4}, {10, 14}}},
        {Education_musicale, u"108", 8, 1, false, false, false, {{0, 4}, {10, 14}}},
        {Technologie, u"109", 9, 1, false, false, false, {{0, 4}, {10, 14}}},
        {Technologie, u"108", 7, 3, false, false, false, {{5, 6}}},
        {Technologie, u"108", 8, 2, false, false, false, {{8, 8}}},
        {Technologie, u"108", 7, 2, false, false, false, {{15, 16}}},
        {Technologie, u"108", 8, 1, false, false, false, {{17, 17}}},
        {LV2, u"110", 10, 1, false, false, false, {{0, 2}, {10, 10}, {12, 12}}},
        {LV2, u"113", 12, 1, true, false, false, {{3, 4}}},
        {Option_facultative_Latin, u"113", 12, 1, true, false, false, {{0, 0}, {13, 13}}},
        {Option_facultative_Grec, u"113", 12, 1, true, false, false, {{1, 1}, {14, 14}}},
        {Option_facultative_LangueRegionale, u"113", 12, 1, true, false, false, {{2, 2}}},
        {Histoire_Geographie, u"121", 13, 1, false, true, false, {{0, 4}, {12, 14}}},
        {Histoire_Geographie, u"121", 12, 1, false, true, false, {{10, 11}}},
        {Education_civique, u"122", 14, 1, false, true, false, {{0, 4}, {12, 14}}},
        {Education_civique, u"122", 13, 1, false, true, false, {{10, 11}}},
        {Sciences_physiques, u"104", 3, 1, false, false, false, {{6, 6}, {16, 16}}},
        {Sciences_physiques, u"104", 4, 1, false, false, false, {{8, 9}, {17, 17}}},
        {Prevention_Sante_Environnement, u"105", 4, 1, false, false, false, {{5, 6}, {15, 16}}},
        {Education_artistique, u"107", 6, 1, false, false, false, {{5, 6}, {15, 16}}},
        {Education_artistique, u"107", 7, 1, false, false, false, {{8, 8}, {17, 17}}},
        {Hist_Geo_Ed_civique, u"121", 9, 1, false, true, false, {{5, 7}}},
        {Hist_Geo_Ed_civique, u"121", 10, 1, false, true, false, {{8, 9}, {15, 16}}},
        {Hist_Geo_Ed_civique, u"121", 11, 1, false, true, false, {{17, 17}}},
        {Economie_familiale_et_sociale, u"105", 4, 1, false, false, false, {{7, 7}}},
        {Economie_familiale_et_sociale, u"105", 5, 1, false, false, false, {{8, 9}, {17, 17}}},
        {Education_socioculturelle, u"107", 6, 1, false, false, false, {{7, 7}}},
        {Education_socioculturelle, u"107", 7, 1, false, false, false, {{9, 9}}},
        {SPA_Techno_SciencesBio_SciencesPhys, u"109", 7, 3, false, false, false, {{7, 7}}},
        {STA_Sect_techn_agricoles_tert, u"109", 8, 2, false, false, false, {{9, 9}}},
        {Decouverte_Professionnelle_6h, u"110", 10, 2, false, false, false, {{3, 4}, {11, 11}, {13, 14}}},
        {Decouverte_Professionnelle_6h, u"111", 8, 3, false, false, false, {{15, 16}}},
        {Decouverte_Professionnelle_6h, u"110", 9, 2, false, false, false, {{17, 17}}},
        {Decouverte_Professionnelle_3h, u"113", 12, 1, true, false, false, {{12, 12}}},
        {Vie_Scolaire, u"112", 11, 1, false, false, false, {{0, 4}, {10, 14}}},
        {Vie_Scolaire, u"112", 8, 1, false, false, false, {{5, 7}}},
        {Vie_Scolaire, u"112", 9, 1, false, false, false, {{8, 9}, {15, 16}}},
        {Vie_Scolaire, u"112", 10, 1, false, false, false, {{17, 17}}},
        {Socle_Niveau_A2_Langue_Regionale, u"130", 15, 1, false, true, true, {{0, 4}, {12, 14}}},
        {Socle_Niveau_A2_Langue_Regionale, u"130", 10, 1, false, true, true, {{5, 7}}},
        {Socle_Niveau_A2_Langue_Regionale, u"130", 11, 1, false, true, true, {{8, 9}, {15, 16}}},
        {Socle_Niveau_A2_Langue_Regionale, u"130", 14, 1, false, true, true, {{10, 11}}},
        {Socle_Niveau_A2_Langue_Regionale, u"130", 12, 1, false, true, true, {{17, 17}}},
    };
    for (const TEpreuveNationale& e : Epreuves)
        for (const auto& [debut, fin] : e.Series)
            for (uint32_t serie = debut; serie <= fin; ++serie)
                ATableau[e.MetaMatiere][serie] = {e.Ordre, e.Code, uint16_t(e.Coefficient * 256), e.Facultatif,
                                                  e.NonCalculee, e.DansSocle};
}

#pragma once
// The parameter sections of bases written by the timetabling product before version 20.
//
// 16 to 19: the blocks of that time, in their order (each read by its own block, which picks
// the layout of the base's version; a block the base does not have is left out):
//
//   PROP GRL ANNEE SIT PRV CTCT PTA PGEP PCF STAT CALC PID LIBL RESS
//
// Below 16: one raw record (little-endian; "raw" is bytes as they lay in memory). A short
// read of a fixed item or string makes the reading answer False; the blocks, the closing
// half-days and the property tree raise on their own failures. The values of items 2 to 27
// are given to the settings before item 28, those of 36 to 42 at the end; blocks and the
// property tree give theirs as they are read.
//
//   #   bytes                          content                                 goes to
//   1   block                          base properties                         PROP (none here)
//   2   8 + 8                          date of training, of the last save      kept aside
//   3   28                             consultation password 1 (older cipher)  MON mode 1, comparison 1
//   4   28                             features of mode 1 (record in memory)   MON features 0
//   5   28 / 6 28                      password 2 / features of mode 2         MON 2 / features 1
//   7   1 + 28 + 1                     not used
//   10  4 4 8 4 4 4                    sequences a day, places a sequence,     GRL; weeks: ANNEE
//                                      sequence length, days a week (not
//                                      kept), first day, weeks
//   11  8 + 8                          first, last date (whole days)           ANNEE
//   12  7 16 5900 7 4                  open days, free half-days (2 rows of    GRL (half-board
//                                      8, 7 used), half-board, half-board      record, break:
//                                      days, break between classes             kept aside)
//   13  block                          sites (their layout before 16)          SIT
//   14  string                         school-life number                      dropped
//   15  24 16 1                        3 frequency week sets, colours, active  ANNEE (colours dropped)
//   16  44 108 1 1 1 16 1 1 1          calculation options ..., full hours     GRL (full hours);
//                                      in the afternoon (5th item) ...         the rest kept aside
//   17  4                              diagnostics: 0x800..0x4000 = 5..8       CALC
//   18  208                            relaxation table, layout V15            CALC
//   19  1 1                            holes around half-board, teachers /     STAT
//                                      classes
//   20  1 4 1 1                        MEF conformity, service number, base    PGEP (import
//                                      from the national import, version       version dropped)
//   21  1 1 8 8 4 4 / 22  8            forecast settings / configuration value kept aside
//   23  8                              default teacher quota                   RESS
//   24  1 1                            show sequences, teacher's subject       kept aside
//   25  string string                  week labels A and B                     LIBL
//   26  2 x (places a day + 1) x 16    start then end hours: 8 the hour, 4     LIBL
//                                      screen, 4 print
//   27  sequences a day x 6            sequence labels (short strings of 5)    LIBL
//   28  records                        2 backups, 2 archivings (layout < 16)   PTA
//   29  string                         configuration text                      kept aside
//   30  letterhead (older form)        see LireEnteteAncienne                  principal letterhead
//   31  1 / 32 16                      grouping of meetings / forecast prefs   kept aside
//   33  records                        2 exports to the marks product (< 16)   PTA
//   34  8 / 35 string                  not used / root HTML file               kept aside
//   36  4                              open half-days                          DEP
//   37  array                          closing half-days (their own reader)    DEP
//   38  block                          resources                               RESS
//   39  8                              half-day counting threshold             DEP
//   40  TLV property tree              "Impression.DeclencherAlerteImpression" IMP, when present
//                                      "Impression.LimiteAlerteImpression"
//   41  9 / 42 1                       week locks / continuous day             kept aside / GRL
//   43  Cardinal n, n bytes            logo of the letterhead                  its logo, in place

#include "data/settings/Type_ArrayDemiJourOfTDateTime.h"
#include "data/settings/TypesCalculateur.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/rtl/DateTime.h"

#include <array>
#include <span>
#include <vector>

class TDictionnaireNetParametresBase;
class TNetBase;
struct IFormatter;

// The relaxation table of the timetable calculator in its older layouts. An old entry is
// named by a code (its low 7 bits) and a variant, which give its entry of today's table:
//
//   code 4 -> 1 (variant 2) else 0 | 12 -> 2 | 13 -> 3 (v. 0), 4 (v. 2) else 0 | 14 -> 5
//   15 -> 6 | 21 -> 7 | 33 -> 8 | 54 -> 9 (v. 0), 10 (v. 2) else 0 | any other -> 0
//
//   V15 (208 bytes): 11 entries of 17 bytes (variant at 8, code at 9, the 4 bytes of the
//                    entry at 10); the most constraints per resource at 204
//   V14 (196 bytes): 11 entries of 16 bytes (variant at 7, code at 8, entry at 9); an entry
//                    of code 0 is skipped, code '0' is read as '/'; the most at 192
class TOldParametresAssouplissements {
public:
    static constexpr size_t TailleV14 = 196;
    static constexpr size_t TailleV15 = 208;

    static int32_t EntreeDeCode(uint8_t ACode, uint8_t AVariante);
    static void LireV14(const uint8_t (&AOctets)[TailleV14], TypeTableauAssouplissements& ATableau,
                        uint32_t& AMaxContraintes);
    static void LireV15(const uint8_t (&AOctets)[TailleV15], TypeTableauAssouplissements& ATableau,
                        uint32_t& AMaxContraintes);
    // The entries with the codes and variants (4,0) (4,2) (12,0) (13,0) (13,2) (14,2) (15,2)
    // (21,2) (33,2) (54,0) (54,2); every other byte 0.
    static void EcrireV15(const TypeTableauAssouplissements& ATableau, uint32_t AMaxContraintes,
                          uint8_t (&AOctets)[TailleV15]);
};

// What the raw record of a base before 16 holds that goes nowhere else, and the values read
// before they are handed to the settings.
struct TOldInfosBase {
    TDateTime OldDateDebutFormation = 0;
    TDateTime OldDateDernierEnregistrement = 0;
    uint8_t OldMotsDePasse[2][28] = {};
    uint8_t OldFonctionnalites[2][28] = {};
    uint32_t OldSequencesParJour = 0;
    uint32_t OldPlacesParSequence = 0;
    double OldDureeSequence = 0;
    uint32_t OldJoursParSemaine = 0;
    uint32_t OldPremierJourSemaine = 0;
    uint32_t OldNombreSemaines = 0;
    TDateTime OldPremiereDate = 0;
    TDateTime OldDerniereDate = 0;
    uint8_t OldJoursOuvres[7] = {};
    uint8_t OldDemiJoursLibres[2][8] = {};
    std::vector<uint8_t> OldDemiPension;
    uint8_t OldJoursDemiPension[7] = {};
    uint8_t OldInterClasse[4] = {};
    TypeDomaine OldDomainesFrequences[3] = {};
    uint8_t OldCouleursFrequences[16] = {};
    bool OldFrequencesActives = false;
    uint8_t OldOptionsCalcul[44] = {};
    uint8_t OldOptionsMultiCalcul[108] = {};
    uint8_t OldOptionsCalculSuite[3] = {}; // half-board grouping, fortnights, full hours
    uint8_t OldPoids[16] = {};
    uint8_t OldOptionsCalculFin[3] = {};   // days ignored, half-board services, spread
    uint32_t OldDiagnostics = 0;
    uint8_t OldAssouplissements[TOldParametresAssouplissements::TailleV15] = {};
    bool OldTrousDemiPensionProfs = false;
    bool OldTrousDemiPensionClasses = false;
    bool OldConformiteMEF = false;
    uint32_t OldNumeroServiceGEP = 0;
    bool OldBaseCreeeDepuisImport = false;
    uint8_t OldVersionImport = 0;
    uint8_t OldPrevisionnel[26] = {};
    double OldValeurConfiguration = 0;
    double OldQuotiteProfesseur = 0;
    bool OldAfficherSequences = false;
    bool OldMatiereProfesseurAffichee = false;
    String OldLibelleSemaineA;
    String OldLibelleSemaineB;
    // Start then end hours, (places a day + 1) each: the hour and its two display flags.
    struct THeure {
        TDateTime Heure = 0;
        uint32_t Ecran = 0;
        uint32_t Impression = 0;
    };
    std::vector<THeure> OldHeures[2];
    std::vector<String> OldSequences;
    String OldTexteConfiguration;
    uint8_t OldRegroupementRencontres = 0;
    uint8_t OldPreferencesPrevisionnel[16] = {};
    String OldFichierHtmlRacine;
    int32_t OldDemiJourneesOuvertes = 0;
    TArrayDemiJourOfTDateTime OldJoursFermeture;
    double OldSeuilDEP = 0;
    uint8_t OldVerrouSemaines[9] = {};
    bool OldJourneeContinue = false;
};

// The older parameter reader of bases of the timetabling product: for a version below 16,
// the raw record (False on a short read); 16 to 19, the blocks of that time (True).
bool LireParametresAnciensTlx(TNetBase* ANetBase, TDictionnaireNetParametresBase& ADictionnaire,
                              IFormatter* AFormateur);
// Below 16 only: the record read and its values given to the settings in its order, what goes
// nowhere kept in AInfos.
bool LireEnregistrementAvant16(TNetBase* ANetBase, TDictionnaireNetParametresBase& ADictionnaire,
                               IFormatter* AFormateur, TOldInfosBase& AInfos);
// The tags of the blocks of 16 to 19, in their order.
std::span<const char16_t* const> OrdreParametresTlxAvant20();

#pragma once
// A whole timetable in a school base of the merge tests (TBaseBrvFusionEssai), and a comparison
// of two bases "by keys".
//
// The timetable holds one or more rows in each table a timetable run merges: subjects with a
// family, a course label, a weighting and a saved week selection; teachers with their
// constraints, subjects, subjects to substitute in, an incompatible colleague and an activity
// outside teaching; sites and a journey, rooms, a room group with its rooms and the priorities
// of its resources; a calendar with periods and their alternations; classes with constraints,
// partitions, parts linked across partitions and their subjects, a group (of no components: no
// timetable merger carries them); placed courses (a
// father with two children, a course with its substitute, an unplaced one), their resources, a
// precision, a tag and a memo; absences with their reason and an accompanying teacher, a
// cancellation with its replacement request, availabilities, preferences, relaxations and
// subject constraints. Teachers, calendars and periods, courses, their links and the precision
// are written through their services, as a client's changes are; the courses are placed through
// the course service and the substitute made by the substitute service, the base in service;
// the class-subject links and each teacher's counts are then derived as a loaded base holds
// them. The rest goes through the tables' checked creations. Pupils (and so their memberships), public holidays (merged only by a
// conversion) and the resources' change marks (dates of the writing) are not in it.
//
// The comparison matches the rows of a table through their identifying keys (names, labels,
// codes; a table without any is identified by all its fields) and writes every reference field
// as the key of the row it points to, so that two bases whose numbers differ compare equal
// when they hold the same rows pointing to the same rows.

#include "merge/tests/FusionBasesBrvEssai.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TBaseXiBrv;
class TInfoChamp;
class TInfosChamps;

struct TBaseEmploiDuTempsEssai {
    // Both bases' grid and year: Monday to Friday, eight places of one hour, from Monday
    // 1 September 2025 to Friday 3 July 2026.
    static void GrilleEtAnnee(TBaseXiBrv* ABase);
    // The timetable, in one transaction of the base (grid and year included).
    static void Remplir(TBaseBrvFusionEssai& ABase);
};

// Two bases compared by keys: which tables, what identifies their rows, which fields are left out.
class TComparaisonParClesEssai {
public:
    // The tables compared, each with its identifying fields (empty: every field).
    TComparaisonParClesEssai();
    ~TComparaisonParClesEssai();
    TComparaisonParClesEssai(TComparaisonParClesEssai&&) noexcept;

    // A field of the table (with its own fields and elements) left out of the comparison;
    // "Ident" and the extraction marks always are.
    void Ignorer(TClass ATable, const String& AChamp);
    // The field left out of the rows ASi accepts (given the row's record), in their keys too.
    void IgnorerSi(TClass ATable, const String& AChamp, std::function<bool(const void*)> ASi);
    // A table compared on the identifying fields (empty: every field), after those compared
    // already; one known only by its keys becomes compared on these.
    void Comparer(TClass ATable, std::vector<String> ACles);
    // Only these tables compared, each on its identifying fields; the others known by their keys.
    void ComparerSeulement(const std::vector<std::pair<TClass, std::vector<String>>>& ATables);

    // The differences of the compared tables, table by table, at most AMax lines for each:
    // "TXiMatiere: missing in B: [Code=MATHS, Libelle=Maths, ...]", "added in B: [...]", or
    // "differs: [key]" followed by the fields that differ on each side ("A: Duree=2", "B:
    // Duree=1"); empty when the bases hold the same rows.
    std::string Differences(TBaseXi* AA, TBaseXi* AB, size_t AMax = 8) const;

private:
    struct TTable {
        std::vector<String> Cles;
        std::vector<String> Ignores;
        std::vector<std::pair<String, std::function<bool(const void*)>>> IgnoresSi;
        bool Comparee = true; // false: a table the compared ones refer to, known by its keys
    };
    std::string Cle(TXiClientServeur_* ATable, uint32_t ANumero, int32_t AProfondeur) const;
    // "Nom=texte" of each field compared (ACles: of each key field), references as keys.
    std::vector<std::string> Champs(TXiClientServeur_* ATable, uint32_t ANumero, int32_t AProfondeur,
                                    bool ACles) const;
    std::string Texte(TXiClientServeur_* ATable, uint32_t ANumero, int32_t AProfondeur, bool ACles) const;
    std::string ValeurChamp(TXiClientServeur_* ATable, uint32_t ANumero, const void* AChamp,
                            int32_t AProfondeur) const;
    bool Ignore(TClass ATable, const String& AChamp) const;
    bool IgnoreDansLaLigne(TClass ATable, const String& AChamp, const void* ARecord) const;
    const TTable* Decrire(TClass ATable) const;

    // The field descriptors of a row type and the fields compared, made at their first use.
    struct TChamps {
        std::unique_ptr<TInfosChamps> Infos;
        std::vector<const TInfoChamp*> Affiches;
    };
    const std::vector<const TInfoChamp*>& ChampsAffiches(const TTypeInfo* AType) const;

    std::vector<std::pair<TClass, TTable>> FTables;
    mutable std::map<const TTypeInfo*, std::unique_ptr<TChamps>> FChamps;
};

#pragma once
// The quality of the timetable of one resource (a teacher, a class, a class part, or a clique of
// class parts given under the genre Groupe) over the display weeks: gaps between courses,
// isolated courses, free half-days and days, wasted time, fortnight imbalance and, in the newer
// engine, the spread of day lengths; a weighted score per resource; and a cache of the measures
// with running totals per genre. The server holds one engine, a TMoteurV15, made on first
// request (GetMoteurStatistiques).
//
// The cache drops an entry exactly when what it was computed from changes: a course, a link of a
// course to a resource or an availability changed (through the services or a replay) drops the
// entries of the resources they name, before and after the change (a part's class with the part,
// even once the part is gone; a father course, those its sessions' links name, as a session sits
// at its father's place); a class or a class part drops its class, every part of it and its
// cliques; a teacher, class, part or room deleted drops its entries, course or not (a part gone,
// the cliques holding it). The tables' change stamps tell what changed
// (engine/foundations/TamponChangementsXi.h), read when the cache is next used; a table that
// cannot be followed, or a rollback, empties the cache. A new current base, a closed base, a
// new display domain and ClearStats empty it too. Main thread only.
//
// The measures, per evaluated week and day of the resource's picture
// (engine/occupation/WinOccupationRessource.h):
//
//     gaps      each run of free places between two taken ones of a zone (morning, afternoon)
//               holding two courses, unavailable places counting as taken; with the lunch
//               switch of the statistics settings, from the first place of the morning to the
//               last of the afternoon, lunch places counting as taken, for a day of two courses
//     isolated  the zones (morning, afternoon) holding one single short course
//     free      half-days without a course (two around a busy lunch count as one); days with
//               no course that the grid works whole
//     imbalance the places taken in one fortnight and not in the other, day by day

#include "data/valuetypes/GenreRessource.h"
#include "data/valuetypes/Mapping.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/rtl/String.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class TBaseXiBrv;
class TOccupationRessource;
class TOccupationStatistiques;

struct TypeStatistique {
    uint32_t FTrousGlobal = 0;
    uint32_t FTrousDemiHeure = 0;          // at most half a sequence
    uint32_t FTrous1h = 0;                 // above half a sequence, at most one
    uint32_t FTrousNh = 0;                 // above one sequence
    uint32_t FDureeTrousHeuresPleines = 0; // whole sequences of the gaps, in places
    uint32_t FDureeTrousReliquats = 0;     // what remains of the gaps, in places
    uint32_t FNbTrousAuMoins1h = 0;
    uint32_t NBSemaines = 0;
    uint32_t CoursIsoles = 0;
    uint32_t DureeInutile = 0;
    uint32_t DJLibres = 0;
    uint32_t JoursLibres = 0;
    uint32_t DesequilibreQuinzaine = 0;
    double MoyDureeJournee = 0;
    double ETDureeJournee = 0;
    // Declared; nothing fills them.
    double MoyDebutJournee = 0;
    double ETDebutJournee = 0;
    double MoyFinJournee = 0;
    double ETFinJournee = 0;
    double MoyJoursTravailles = 0;
    double ETJoursTravailles = 0;
    uint32_t DureeTrousExces = 0;

    void Init() { *this = TypeStatistique(); }
    uint32_t _GetDureeTrous() const { return FDureeTrousHeuresPleines + FDureeTrousReliquats; }
    // The gap length per week in sequences; 0 without a week.
    double _GetDureeTrous_Float(uint32_t APlacesParSequence) const;
    // A gap of that length in places (0 does nothing).
    void AjouterTrou(uint32_t ALongueur, uint32_t APlacesParSequence);
    explicit operator uint32_t() const { return FTrousGlobal; }
    // Two statistics never compare equal.
    friend bool operator==(const TypeStatistique&, const TypeStatistique&) { return false; }
    // V as a per-week average with one decimal (the tenth only when not 0); empty without a week.
    String GetStrStatistique(uint32_t V) const;
    // "-" when A = B, else "-" (B greater) or "+" (A greater) and |A - B| as above.
    String GetStrStatistiqueParties(uint32_t A, uint32_t B) const;
};

struct TypeParametreOptimisation {
    int32_t DJLibres = 0;
    int32_t Trous = 0;
    int32_t Isoles = 0;
    int32_t Quinzaine = 0;
    int32_t PerteQualite = 0;
    bool IgnorerEquite = false;
    bool UnjourLibreAuMax = false;
    bool MinimiserDJLibres = false;
    bool SeuilsTrousSouples = false;

    // The four weights summed, 1 when they sum to 0.
    int32_t SommeCoeffs() const;
};
using TypeParametresOptimisation = std::array<TypeParametreOptimisation, NombreGenresRessource>;

struct TypeCumulStats {
    int64_t NBSemaines = 0;
    int64_t TrousGlobal = 0;
    int64_t TrousDemiHeure = 0;
    int64_t Trous1h = 0;
    int64_t TrousNh = 0;
    int64_t DureeTrousHeuresPleines = 0;
    int64_t DureeTrousReliquats = 0;
    int64_t NbTrousAuMoins1h = 0;
    int64_t CoursIsoles = 0;
    int64_t DemiJoursQuinzaine = 0;
    int64_t Profs1DemiJour = 0;
    int64_t Profs2DemiJour = 0;
    int64_t Profs3DemiJour = 0;
    int64_t ProfsNDemiJour = 0;
    int64_t NombreElementsAnalyses = 0;
    int64_t DesequilibreQuinzaine = 0; // sum of the squares
    int64_t DureeTrousExces = 0;

    friend bool operator==(const TypeCumulStats&, const TypeCumulStats&) = default;
};
// Professeur, Groupe, Classe and PartieDivision; rooms have no totals.
using TypeStatsGlobales = std::array<TypeCumulStats, 4>;
// Adds (ASigne 1) or subtracts (-1) a statistic to its genre's totals.
void CumulerStats(TypeCumulStats& ATotaux, const TypeStatistique& AStats, int32_t ASigne);

struct TOrdreStatistique {
    static int32_t Comparer(const TypeStatistique&, const TypeStatistique&) { return -1; }
    static TypeStatistique Defaut() { return {}; }
};
using TypeMappingCardinalStatistique = _TEMPLATE_MAPPING<TypeStatistique, TOrdreStatistique>;

// The cache: one mapping per genre, the totals kept equal to the sum of the stored statistics.
class TAssociationRessourceStats {
public:
    TAssociationRessourceStats() { Clear(); }

    void Clear();
    // All zero when absent.
    TypeStatistique GetStats(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource) const;
    void SetStats(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource, const TypeStatistique& AStats);
    bool HasKey(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource) const;
    // Ascending.
    std::vector<uint32_t> Keys(TypeGenreRessource AGenreRessource) const;
    int32_t Count(TypeGenreRessource AGenre) const;
    int32_t Count() const;
    void DelKey(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource);
    void Assign(const TAssociationRessourceStats& ASource) { *this = ASource; }
    void Import(const TAssociationRessourceStats& ASource);
    const TypeStatsGlobales& StatsGlobales() const { return FStatsGlobales; }

private:
    std::array<TypeMappingCardinalStatistique, NombreGenresRessource> FStatsParGenre;
    TypeStatsGlobales FStatsGlobales{};
};

class TMoteurStatistiques {
public:
    TMoteurStatistiques();
    virtual ~TMoteurStatistiques();
    TMoteurStatistiques(const TMoteurStatistiques&) = delete;
    TMoteurStatistiques& operator=(const TMoteurStatistiques&) = delete;

    virtual String GetDebugName() const { return u"Production_14_0"; }
    virtual void PreparerPourOptimisation();
    virtual double _Evaluer_Reel(TypeGenreRessource AGenre, uint32_t ANumero, const TypeStatistique& AStats) const;
    virtual void CalculerStats(const TypeDomaine& ADomaine, const TOccupationRessource& AOccup,
                               TypeStatistique& AStats) const;

    // Base events: 1 a base becomes current, 2 a base is closed; other bases are ignored.
    void SurEvenementBase(TBaseXiBrv* ABase, int32_t AEvenement);
    void ClearStats();
    // A class part stands for its class: the class, every part of it and its cliques go.
    void ClearStatsRessource(TypeGenreRessource AGenre, uint32_t ANumero);
    void SetDomaineStats(const TypeDomaine& ADomaine);
    const TypeDomaine& DomaineStats() const { return FDomaineStats; }
    void SetParametres(const TypeParametresOptimisation& APrefs);
    TypeParametresOptimisation GetParametres() const;

    // The cached statistic, computed and cached first when missing (zero for a resource that
    // does not exist or is not evaluable).
    TypeStatistique GetStatsRessource(TypeGenreRessource AGenre, uint32_t ANumero);
    uint32_t CalculerScoreRessource(TypeGenreRessource AGenre, uint32_t ANumero);
    const TypeStatsGlobales& RecalculerStatsGlobales();
    // Not the reserved teachers; not number 0 of the other genres.
    bool EstRessourceEvaluable(TypeGenreRessource AGenre, uint32_t ANumero) const;
    // Computes without the cache.
    void CalculerStatsRessource(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource, TypeStatistique& AStats);
    // The entries left after dropping those whose sources changed since last seen.
    const TAssociationRessourceStats& Statistiques();

    // Counts since the engine was made, for the tests of what the cache keeps.
    uint32_t NombreCalculs() const { return FNombreCalculs; }

protected:
    TBaseXiBrv* Base() const { return FBaseXi; }
    TypeParametresOptimisation Params{};

private:
    void AbonnerBase(bool AAbonner);
    void SurSuppression(TypeGenreRessource AGenre, std::span<const String> AEvenement);
    // The base of the current number taken as the engine's when it changed; then the changes of
    // the tables followed dropped.
    void SuivreChangements();
    void OublierSuivi();
    void DebuterSuivi();
    // The presences stamp of the resource tables (0: one cannot be followed).
    uint64_t PresencesRessources() const;
    // Drops the entries of the resources no longer in their tables.
    void OublierRessourcesDisparues();
    void RelireSources();
    TypeDomaine SemainesEvaluation() const;

    TypeDomaine FDomaineStats;
    std::unique_ptr<TAssociationRessourceStats> FStatistiques;
    TBaseXiBrv* FBaseXi = nullptr;
    uint32_t FEcouteur = 0;
    uint32_t FNombreCalculs = 0;
    // What the cache was computed from: the stamp last seen, and the resources each link and
    // each availability named then (genre << 32 | number, or ~0 for none).
    uint64_t FTamponVu = 0;
    // The resource tables' presences stamp last seen: a resource deleted without a link or an
    // availability of its own (a part pictured by its class's courses, a room or a teacher
    // without courses) changes nothing else the cache follows.
    uint64_t FPresencesVues = 0;
    bool FSuivi = false;
    std::vector<uint64_t> FRessourceDuLien;
    // The class of the part a link named then (0: none): the part may be gone by the time its
    // links change, and the class's picture held its courses.
    std::vector<uint32_t> FClasseDuLien;
    std::vector<uint64_t> FRessourceDeDispo;
    std::unique_ptr<TOccupationStatistiques> FOccupation;
};

class TMoteurV15 : public TMoteurStatistiques {
public:
    String GetDebugName() const override { return u"Production_15_0"; }
    void PreparerPourOptimisation() override;
    double _Evaluer_Reel(TypeGenreRessource AGenre, uint32_t ANumero, const TypeStatistique& AStats) const override;
    void CalculerStats(const TypeDomaine& ADomaine, const TOccupationRessource& AOccup,
                       TypeStatistique& AStats) const override;

    // The tolerated gap hours per week of a teacher, of a class.
    void SetCoeffProf(uint32_t ANumero, double AVal) { FTrousToleres[0].SetValue(ANumero, AVal); }
    void SetCoeffClasse(uint32_t ANumero, double AVal) { FTrousToleres[2].SetValue(ANumero, AVal); }
    void ResetCoeffs();

private:
    // Professeur, Groupe, Classe, PartieDivision.
    std::array<MappingCardinalDouble, 4> FTrousToleres;
};

// The one engine of the process, a TMoteurV15 made on first request.
TMoteurStatistiques* GetMoteurStatistiques();
// Frees it (tests start as a process does).
void LibererMoteurStatistiques();

// A mean and a standard deviation.
struct TypeCumulMoyenne {
    double Total = 0;
    double TotalCarres = 0;
    int32_t Nombre = 0;
    void Ajouter(double X);
    double Moyenne() const;
    double EcartType() const;
};

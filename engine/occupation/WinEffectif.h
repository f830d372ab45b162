#pragma once
// Head counts: how many pupils a class, class part or group holds, and how many a room takes.
// A count entered on the resource (Effectif, a room's Capacite) wins; when none is entered the
// count computed from the pupils' memberships answers, cached per loaded base in a small table:
//
//   classes  pupils of the class on today's date brought within the school year  } managed per
//   parts    pupils of the part on that date; -1 for a part of a GAEV partition   } pupil only
//   groups   sum over its classes and parts (entered or computed); -1 when one member is -1
//
// -1 means "not meaningful": the pupils change over the year. Asked per week, a resource whose
// pupils change answers the pupils it holds in that week instead, whatever was entered.
//
// The table lives from CreerTableEffectifs (the calculation caches) or CalculerEffectifs to
// LibererTableEffectifs; it is never stored, takes part in no transaction and is rebuilt whole,
// never row by row. Operations work on the current base (BaseXiMoteur); main thread only; the
// cursors they move are put back.

#include "data/valuetypes/GenreRessource.h"
#include "tables/timetable/Type_GenreGenerationAutomatiquePartie.h"

#include <cstdint>
#include <vector>

// Shown for a count that is not meaningful.
inline constexpr const char16_t* WinEffectif_RS_ElevesSansSens = u"-";

struct TypeEffectif {
    TypeGenreRessource GenreRessource = Professeur;
    uint32_t NumeroRessource = 0;
    int32_t EffectifCalcule = 0;
};

// The rows of one base, articles numbered from 1 in the order made, one unique key
// (GenreRessource, NumeroRessource).
class TXiEffectif {
public:
    // The new row's number; 0 (nothing made) when the key already has a row.
    uint32_t Creer(const TypeEffectif& AEffectif);
    bool Existe(uint32_t ANumero) const { return ANumero >= 1 && ANumero <= FArticles.size(); }
    // Appends rows whose keys are distinct and not yet in the table, numbered in their order; the
    // key index is sorted once.
    void CreerLignes(const std::vector<TypeEffectif>& ALignes);
    // The caller has checked that the row exists.
    const TypeEffectif& Get(uint32_t ANumero) const { return FArticles[ANumero - 1]; }
    // 0 when the key has no row.
    uint32_t Chercher(TypeGenreRessource AGenre, uint32_t ANumero) const;
    int32_t NombreArticles() const { return int32_t(FArticles.size()); }

private:
    struct TypeCle {
        TypeGenreRessource Genre;
        uint32_t Numero;
        uint32_t Article;
    };
    std::vector<TypeEffectif> FArticles;
    std::vector<TypeCle> FIndex; // sorted on (Genre, Numero)
};

// Creates the current base's table (freeing the one it had), empty.
void CreerTableEffectifs();
void LibererTableEffectifs();
// The current base's table; nil when it has none.
TXiEffectif* TableEffectifs();

// With ASiExistante and no table, nothing; otherwise a fresh table, filled.
void CalculerEffectifs(bool ASiExistante);

// The head count of the current article of the genre's resource table. With AParSemaine and a
// week of the school year, a resource whose pupils change answers its pupils of that week.
// Otherwise the entered count, or when it is 0 the computed one (0 without table or row); a
// teacher answers 0.
int32_t EffectifRessourcePourSemaine(TypeGenreRessource AGenre, bool AParSemaine, uint32_t ASemaine);
// The same for a resource by number; 0 when it does not exist.
int32_t EffectifRessource(TypeGenreRessource AGenre, uint32_t ANumero, bool AParSemaine, uint32_t ASemaine);
// The count in decimals, or WinEffectif_RS_ElevesSansSens for -1.
String TexteEffectifRessource(TypeGenreRessource AGenre, uint32_t ANumero, bool AParSemaine, uint32_t ASemaine);

// The current base's table by article number (none: no row).
class TEffectif {
public:
    static bool Existe(uint32_t ANumeroEffectif);
    // A blank row when it does not exist.
    static TypeEffectif Get(uint32_t ANumeroEffectif);
    // The computed count of the resource's row; 0 without table or row.
    static int32_t EffectifCalculeDeRessourceNumero(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource);
};

// Fields of a class part by number, 0 (GAPAucun) when it does not exist.
uint32_t PartitionDePartie(uint32_t APartie);
TypeGenreGenerationAutomatiquePartie GenerationAutomatiqueDePartie(uint32_t APartie);
uint32_t ValeurGenerationDePartie(uint32_t APartie);

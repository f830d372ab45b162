#pragma once
// Resource kinds: a timetabled resource is named by its kind and its article number in the
// table of that kind. A list of resources of mixed kinds travels as a service argument in its
// transport form: one array of numbers per kind, and a permutation that records the order of
// the mixed list:
//
//     list        (Salle 7) (Professeur 3) (Salle 2)
//     transport   NumerosProfesseur [3]   NumerosSalle [7, 2]
//                 Permutation [(Salle, 0), (Professeur, 0), (Salle, 1)]

#include "data/valuetypes/EnumerationsCours.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/collections/EnsembleDe.h"
#include "foundation/collections/ListeDe.h"
#include "foundation/rtl/Set.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

enum TypeGenreRessource : uint8_t { Professeur, Groupe, Classe, PartieDivision, Salle };
TLX_ENUM(TypeGenreRessource, Professeur, Groupe, Classe, PartieDivision, Salle)
using TypeGenresRessource = TSet<TypeGenreRessource>;
inline constexpr size_t NombreGenresRessource = 5;

// The extended kinds: the five resource kinds with their ordinals, then pupils, guardians,
// staff members, and no resource.
enum TypeGenreRessourceEx : uint8_t {
    ProfesseurEx,
    GroupeEx,
    ClasseEx,
    PartieEx,
    SalleEx,
    EleveEx,
    ResponsableEx,
    PersonnelEx,
    InvalideEx
};
TLX_ENUM(TypeGenreRessourceEx, ProfesseurEx, GroupeEx, ClasseEx, PartieEx, SalleEx, EleveEx, ResponsableEx,
         PersonnelEx, InvalideEx)

struct TypeGenreRessourceEtNumero {
    TypeGenreRessource Genre = Professeur;
    uint32_t Numero = 0;

    void Init(TypeGenreRessource AGenre, uint32_t ANumero) {
        Genre = AGenre;
        Numero = ANumero;
    }
    friend bool operator==(const TypeGenreRessourceEtNumero&, const TypeGenreRessourceEtNumero&) = default;
    // By kind (ordinal), then by number.
    friend bool operator<(const TypeGenreRessourceEtNumero& A, const TypeGenreRessourceEtNumero& B) {
        return A.Genre != B.Genre ? A.Genre < B.Genre : A.Numero < B.Numero;
    }
};
TLX_RECORD(TypeGenreRessourceEtNumero, Genre, Numero)
using TGenreRessourceEtNumeroDynArray = std::vector<TypeGenreRessourceEtNumero>;
// Sets by kind then number; lists in insertion order.
using TypeEnsembleGenreRessourceEtNumero = TypeEnsembleDe<TypeGenreRessourceEtNumero>;
using TypeListeGenreRessourceEtNumero = TypeListeDe<TypeGenreRessourceEtNumero>;
extern template struct TypeCollectionDe<TypeGenreRessourceEtNumero>;
extern template struct TypeEnsembleDe<TypeGenreRessourceEtNumero>;
extern template struct TypeListeDe<TypeGenreRessourceEtNumero>;

TypeGenreRessourceEtNumero InitGenreRessourceEtNumero(TypeGenreRessource AGenre, uint32_t ANumero);

// The same pair in five bytes without alignment: a hash key, equal when its bytes are.
#pragma pack(push, 1)
struct TypeGenreRessourceEtNumeroPacked {
    TypeGenreRessource Genre = Professeur;
    uint32_t Numero = 0;

    friend bool operator==(const TypeGenreRessourceEtNumeroPacked&, const TypeGenreRessourceEtNumeroPacked&) = default;
};
#pragma pack(pop)
static_assert(sizeof(TypeGenreRessourceEtNumeroPacked) == 5);

struct THachageGenreRessourceEtNumero {
    size_t operator()(const TypeGenreRessourceEtNumeroPacked& ACle) const {
        return std::hash<uint64_t>()(uint64_t(ACle.Genre) << 32 | ACle.Numero);
    }
};

// One array of numbers per kind, in kind order.
using TypeTableauNumerosRessourcesParGenre = TTableauIndexe<TypeGenreRessource, TCardinalDynArray>;

// A kind (one byte, aligned to four) and a position in the array of that kind.
struct TypeGenreRessourceEtIndice {
    TypeGenreRessource Genre = Professeur;
    uint32_t Indice = 0;
};
TLX_RECORD(TypeGenreRessourceEtIndice, Genre, Indice)
using TGenreRessourceEtIndiceDynArray = std::vector<TypeGenreRessourceEtIndice>;

// The transport form of a list of resources.
struct TypeRecNumerosRessourcesParGenre {
    TCardinalDynArray NumerosProfesseur;
    TCardinalDynArray NumerosGroupe;
    TCardinalDynArray NumerosClasse;
    TCardinalDynArray NumerosPartieDivision;
    TCardinalDynArray NumerosSalle;
    TGenreRessourceEtIndiceDynArray Permutation;

    TypeRecNumerosRessourcesParGenre() = default;
    // Each kind's array keeps the list's order; the permutation has one entry per element.
    explicit TypeRecNumerosRessourcesParGenre(const TGenreRessourceEtNumeroDynArray& AListe);
    // The five arrays copied, the permutation empty.
    explicit TypeRecNumerosRessourcesParGenre(const TypeTableauNumerosRessourcesParGenre& ATableau);
    // The list rebuilt in its order. Only what the permutation covers is converted: a form
    // without permutation (made from the per-kind table) gives an empty list, and an entry
    // that points outside its kind's array is skipped.
    explicit operator TGenreRessourceEtNumeroDynArray() const;
    explicit operator TypeTableauNumerosRessourcesParGenre() const;

    TCardinalDynArray& NumerosDuGenre(TypeGenreRessource AGenre);
    const TCardinalDynArray& NumerosDuGenre(TypeGenreRessource AGenre) const;
};
TLX_RECORD(TypeRecNumerosRessourcesParGenre, NumerosProfesseur, NumerosGroupe, NumerosClasse,
           NumerosPartieDivision, NumerosSalle, Permutation)

// One set of article numbers per kind.
using TypeTableauDeRessources = TTableauIndexe<TypeGenreRessource, TypeEnsembleCardinal>;
void InitEnsemblesParGenreRessource(TypeTableauDeRessources& ATableau);
void ViderEnsemblesParGenreRessource(TypeTableauDeRessources& ATableau);
// The first non-zero CompareTotal of the five sets, in kind order; 0 when all are equal.
int32_t ComparerEnsemblesParGenreRessource(const TypeTableauDeRessources& A, const TypeTableauDeRessources& B);

// Per kind, the same numbers in any order (repeats count).
using TypeListesParGenreRessource = TTableauIndexe<TypeGenreRessource, TypeListeCardinal>;
bool ListesParGenreRessourceEgales(const TypeListesParGenreRessource& A, const TypeListesParGenreRessource& B);

// Classe gives GA_Classe, Salle GA_Salle, every other kind GA_Professeur.
TypeGenreArticleDispo GenreRessourceEnGenreArticleDispo(TypeGenreRessource AGenre);

// The weeks attached to each resource.
class TDomaineParRessource
    : public std::unordered_map<TypeGenreRessourceEtNumeroPacked, TypeDomaine, THachageGenreRessourceEtNumero> {
public:
    // Unites the weeks with those held (weeks 1 to 52 only); an absent resource takes the
    // domain unchanged.
    void Ajouter(const TypeGenreRessourceEtNumeroPacked& ARessource, const TypeDomaine& ADomaine);
    void Ajouter(TypeGenreRessource AGenre, uint32_t ANumero, const TypeDomaine& ADomaine);
    // Takes the weeks away; a resource left without weeks is removed.
    void Enlever(const TypeGenreRessourceEtNumeroPacked& ARessource, const TypeDomaine& ADomaine);
    void Enlever(TypeGenreRessource AGenre, uint32_t ANumero, const TypeDomaine& ADomaine);
};

#pragma once
// Volatile child courses: a father course spans a block of places and its children sit inside
// it at places relative to the father's start, each with its week kind. When the father's
// CoursFilsVolatiles is set the engine may rearrange the children inside the block: it
// enumerates every arrangement in which no two children sharing a resource (cousins) overlap,
// finds per place and week kind the arrangement that gives the father its best value, and lays
// the children out in a chosen arrangement.
//
//     CalculerMeilleuresDispositionsFilsVolatiles(pere, semaines, mode, grille, {}, false);
//     AppliquerDispositionFilsVolatiles(pere, MeilleuresDispositionsFilsVolatiles.GetAgencement(p, s));
//
// The enumeration writes trial places into the children's records inside a simulation
// transaction that is always rolled back; every record it touches is written back on every way
// out, so the base is as before.
//
// Main thread only, on the engine's loaded base.

#include "data/settings/Type_Diagnostic.h"
#include "data/valuetypes/PlaceEtDuree.h"
#include "foundation/calendar/Domaine.h"
#include "tables/common/ExceptionsServices.h"

#include <array>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

class TBaseXiBrv;
class TValeursPlaces;

// One child in an arrangement.
struct TypeInfoFils {
    uint32_t Numero = 0;
    uint32_t PlaceRelative = 0; // 0 = the father's first place
    TypeGenrePeriode Periode = SemaineA;
    friend bool operator==(const TypeInfoFils&, const TypeInfoFils&) = default;
};
// One entry per child, in the order NumerosCoursFils lists them.
using TypeDispositionPere = std::vector<TypeInfoFils>;

// Per place and week kind, the arrangement that gave the father its best value: table 1 serves
// SemaineB, table 0 every other kind.
struct TypeMeilleureDispositionsFilsVolatiles {
    std::array<std::vector<TypeDispositionPere>, 2> DispositionsParPlaceEtSemaine;
    uint32_t NumeroPere = 0;
    int32_t NombreFils = 0;

    // Every place of both tables holds the father's current arrangement.
    void Init(uint32_t ANumeroCours);
    void Clear();
    void Copier(TypeMeilleureDispositionsFilsVolatiles& ADestination) const;
    const TypeDispositionPere& GetAgencement(uint32_t APlace, TypeGenrePeriode ASemaine) const;
    void SetAgencement(uint32_t APlace, TypeGenrePeriode ASemaine, const TypeDispositionPere& AAgencement);
};
// Filled by the best-arrangement search, read by the course transfer.
extern TypeMeilleureDispositionsFilsVolatiles MeilleuresDispositionsFilsVolatiles;

struct TypeCousinageFils {
    uint32_t Fils1 = 0;
    uint32_t Fils2 = 0;
};

// The cousin pairs among the children of one father, each pair held both ways; made per father
// and operation.
class TCousinage {
public:
    void InitialiserCousinageFilsDuPereNumero(uint32_t ANumeroPere);
    bool CousinageEntreFils(uint32_t ANumero1, uint32_t ANumero2) const;
    // Ascending; only the numbers above ANumero when ASeulementsLesPlusGrands.
    std::vector<uint32_t> ListeCousinsDuFils(uint32_t ANumero, bool ASeulementsLesPlusGrands) const;
    // The largest summed duration of the other members of a clique of cousins holding
    // ANumeroCours; a SemaineAB member counts twice with ADoublerSiEnSemaineAB.
    uint32_t DureeMaximumCliquesDeCours(uint32_t ANumeroCours, bool ADoublerSiEnSemaineAB) const;

    // Called for each complete arrangement (the father current); True stops the enumeration.
    using TypeRappelDisposition = bool (*)(void* AContexte, const TypeDispositionPere& AAgencement);
    bool EnumererDispositions(uint32_t AIndice, const std::vector<uint32_t>& AFils, TypeGenrePeriode AGenre,
                              uint32_t ADureePere, uint32_t APere, TypeDispositionPere& AAgencement,
                              TypeRappelDisposition ARappel, void* AContexte, uint32_t ADernier);

private:
    void AjouterCousinage(uint32_t ANumero1, uint32_t ANumero2);
    void ParcourirCliques(uint32_t AX, std::vector<uint32_t>& AClique, uint32_t& AMax, bool ADoubler,
                          uint32_t ACumul) const;

    std::set<std::pair<uint32_t, uint32_t>> FTableCousinageFils;
};

// The two children share a resource of one occurrence (or one tied to it); never for 0 or
// numbers from 4294967294.
bool PartagentUneRessource(TBaseXiBrv* ABase, uint32_t ANumero1, uint32_t ANumero2);
// The estimate of a father's arrangements; stops multiplying once above 120. 1 for no father.
uint32_t NombreDispositionsFilsVolatiles(uint32_t ANumeroPere);
bool TropDeDispositionsFilsVolatiles(uint32_t ANumeroPere);
TypeDispositionPere DispositionCouranteDuPere(uint32_t ANumeroPere);
bool DispositionsIdentiques(const TypeDispositionPere& A, const TypeDispositionPere& B);
// Every arrangement of the children, to ARappel; True when the callback stopped it. False for
// a course that does not exist or is no father.
bool ParcourirDispositionsFilsVolatiles(uint32_t ANumeroPere, TCousinage::TypeRappelDisposition ARappel,
                                        void* AContexte, bool ADeposerPere, const TypeDomaine& ADomaine);
// Fills AValeursPlaces with the father's values and, per place and week kind, the best of at
// most 121 other arrangements; MeilleuresDispositionsFilsVolatiles records which.
void CalculerMeilleuresDispositionsFilsVolatiles(uint32_t ANumeroPere, const TypeDomaine& ADomaineApplication,
                                                 TypeModeEvaluationCours AModeEvaluation,
                                                 TValeursPlaces& AValeursPlaces,
                                                 const TypeDiagnostics& ADiagnosticsInactifs, bool AAvecDiagnostic);
// Lays the children out, all or none: an entry that is no child of the father or does not fit
// in its span is refused, and the children already moved are put back. False when refused.
bool AppliquerDispositionFilsVolatiles(uint32_t ANumeroPere, const TypeDispositionPere& AAgencement);

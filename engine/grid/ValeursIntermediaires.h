#pragma once
// Counting constraints (hours per day or half-day, a peak of occupation, half-days worked...)
// do not forbid a place outright: they give each place and week an allowance and spend it as
// they walk the courses already placed. The intermediate grid holds those allowances for one
// constraint of one evaluation; when the allowance of a start place runs out, the place is
// forbidden in the place-value grid the intermediate grid is lent to, with the constraint's
// diagnostic.
//
// A value is either a count (exhausted below Seuil, 1 here, so at 0 or below) or, for the bit
// operations, a mask of 32 bits (exhausted when the last bit goes). The ranges of places are
// walked by the grid's traversal (start places whose span touches the range, see
// TValeursPlaces::Interdire); the traversal's exclusions follow the over-diagnosis of the grid
// the intermediate grid is lent to.
//
// TCumulParPlace gathers per place and week how much the courses already placed weigh, with
// those courses, so that a constraint subtracts the whole accumulation at once and names the
// courses in the way.
//
// Intermediate grids live in the reserve G_ReserveVI and are lent by
// TValeursPlaces::InstancierValeursIntermediaires; accumulations cycle through a pool
// (Instancier, Liberer). Main thread only.

#include "data/valuetypes/BitSet.h"
#include "engine/grid/ValeursPlaces.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class TCumulParPlace;

class TValeursIntermediaires : public TValeursHebdoParPlacePlus {
public:
    // The dimensions of AValeursPlaces, attached to it.
    explicit TValeursIntermediaires(TValeursPlaces* AValeursPlaces);
    ~TValeursIntermediaires() override;

    // The grid this one is lent to (interdictions go there); nil while it waits in the reserve.
    TValeursPlaces* ValeursPlaces() const { return FValeursPlaces; }
    // Lent to AValeursPlaces, whose dimensions it takes (same number of places), every value 0
    // and DiviserLesDepassements off; nil detaches.
    void Attacher(TValeursPlaces* AValeursPlaces);

    // ValeurDepassement answers a quarter of the excess (rounded up).
    bool DiviserLesDepassements = false;

    BitSet GetValeurBits(uint32_t ASemaine, uint32_t APlace) const {
        return TMethodesBitSet::CardinalEnBitSet(uint32_t(GetValeur(ASemaine, APlace)));
    }

    // The saturating increments of the grid.
    void IncrementerVal(uint32_t ASemaine, uint32_t APlace, int32_t AValeur) {
        IncrementerValeur(ASemaine, APlace, AValeur);
    }
    void IncrementerVal(const TypeDomaine& ADomaine, uint32_t APlace, int32_t AValeur) {
        IncrementerValeur(ADomaine, APlace, AValeur);
    }
    // Every place ADebut..AFin (places, not start places: no traversal).
    void IncrementerVal(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin, int32_t AValeur);
    // ORs AValeur into the value of every place ADebut..AFin for the week.
    void IncrementerBits(uint32_t ASemaine, uint32_t ADebut, uint32_t AFin, const BitSet& AValeur);

    // One place (no traversal): decrements and forbids it on the lent grid when it has just run
    // out. The week-set form names no subjects and no courses.
    bool DecrementerValPlace(uint32_t ASemaine, uint32_t APlace, int32_t AValeur, TypeDiagnostic ACauseDiagno,
                             TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
                             std::span<const uint32_t> AGenants, uint32_t APourMat1, uint32_t APourMat2);
    TypeDomaine DecrementerValPlace(const TypeDomaine& ADomaine, uint32_t APlace, int32_t AValeur,
                                    TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                                    bool AGererPlageBleue);

    // Over the start places of ADebut..AFin: True (the weeks) when some start place has just
    // run out.
    bool DecrementerVal(uint32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree, const TMasqueCours* AMasque,
                        int32_t AValeur, std::span<const TypeDomaine> AExclus, TypeDiagnostic ACauseDiagno,
                        TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue, std::span<const uint32_t> AGenants,
                        uint32_t APourMat1, uint32_t APourMat2);
    TypeDomaine DecrementerVal(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                               const TMasqueCours* AMasque, int32_t AValeur, std::span<const TypeDomaine> AExclus,
                               TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
                               std::span<const uint32_t> AGenants, uint32_t APourMat1, uint32_t APourMat2);
    // Each start place s spends the accumulation of (s, week) and names its courses.
    bool DecrementerVal(uint32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree, const TMasqueCours* AMasque,
                        const TCumulParPlace& AValeurs, std::span<const TypeDomaine> AExclus,
                        TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
                        uint32_t APourMat1, uint32_t APourMat2);
    // Clears the bits of AValeur over the start places of the range.
    bool DecrementerBits(uint32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                         const TMasqueCours* AMasque, const BitSet& AValeur, std::span<const TypeDomaine> AExclus,
                         TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue);
    TypeDomaine DecrementerBits(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                                const TMasqueCours* AMasque, const BitSet& AValeur,
                                std::span<const TypeDomaine> AExclus, TypeDiagnostic ACauseDiagno,
                                TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue);
    // DecrementerVal on APlace..APlace: no exclusions, subjects or courses, blue range managed.
    bool DecrementerValSurPlace(uint32_t ASemaine, uint32_t APlace, uint32_t ADuree, const TMasqueCours* AMasque,
                                int32_t AValeur, TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno);
    TypeDomaine DecrementerValSurPlace(const TypeDomaine& ADomaine, uint32_t APlace, uint32_t ADuree,
                                       const TMasqueCours* AMasque, int32_t AValeur, TypeDiagnostic ACauseDiagno,
                                       TypeGenreDiagnostic AGenreDiagno);
    // Decrements the place itself (no trace); when it has just run out and AAvecInterdiction,
    // forbids the start places whose span covers it (InterdireSurPlace), and a second time with
    // DiagPicOccupation when the cause is an occupation.
    bool DecrementerValSurPlaceLimitee(uint32_t ASemaine, uint32_t APlace, uint32_t ADuree,
                                       const TMasqueCours* AMasque, int32_t AValeur, TypeDiagnostic ACauseDiagno,
                                       TypeGenreDiagnostic AGenreDiagno, std::span<const uint32_t> AGenants,
                                       bool AAvecInterdiction);

    // How far the value went past exhaustion: 1 - value, 2147483647 for the absorbing value;
    // with DiviserLesDepassements, (excess - 1) div 4 + 1.
    int32_t ValeurDepassement(uint32_t ASemaine, uint32_t APlace) const;

    // The steps a relaxed variant replaces, in their slot order after the inherited ones.
    // A count is exhausted below this.
    virtual int32_t Seuil(uint32_t ASemaine, uint32_t APlace) const;
    // Spends AArgs.Integer at the place and week; True when the place has just run out (and is
    // forbidden on the lent grid with the courses and subjects of AArgs).
    virtual bool DecrementerEtInterdire(uint32_t ASemaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                                        TypeGenreDiagnostic AGenreDiagno, const TypeArgsEtendus& AArgs);
    // The weeks that have just run out.
    virtual TypeDomaine DecrementerEtInterdireSurDomaine(const TypeDomaine& ADomaine, uint32_t APlace,
                                                         TypeDiagnostic ACauseDiagno,
                                                         TypeGenreDiagnostic AGenreDiagno,
                                                         const TypeArgsEtendus& AArgs);
    // Clears the bits AArgs.Integer (read as a mask); True when that emptied a mask that was not.
    virtual bool EffacerBitsEtInterdire(uint32_t ASemaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                                        TypeGenreDiagnostic AGenreDiagno, const TypeArgsEtendus& AArgs);
    virtual TypeDomaine EffacerBitsEtInterdireSurDomaine(const TypeDomaine& ADomaine, uint32_t APlace,
                                                         TypeDiagnostic ACauseDiagno,
                                                         TypeGenreDiagnostic AGenreDiagno,
                                                         const TypeArgsEtendus& AArgs);

protected:
    // Steps 1 and 2 of a decrement: the value spent, and whether the place has just run out.
    bool Decrementer(uint32_t ASemaine, uint32_t APlace, int32_t AValeur);

private:
    // What the range operations share before and after the walk.
    void PreparerPlage(bool AGererPlageBleue);
    template <class F>
    bool SurPlage(uint32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree, const TMasqueCours* AMasque,
                  std::span<const TypeDomaine> AExclus, TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                  bool AGererPlageBleue, F AEtape);
    template <class F>
    TypeDomaine SurPlage(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                         const TMasqueCours* AMasque, std::span<const TypeDomaine> AExclus,
                         TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
                         F AEtape);
    void NotifierPlage(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                       TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue);
    const char16_t* MarqueTrace() const;

    TValeursPlaces* FValeursPlaces = nullptr; // not owned
    // The courses an accumulation names at a start place; kept so that no walk allocates.
    std::vector<uint32_t> FGenantsCumul;
};

// How much the courses already placed weigh per place and week, and which courses they are.
class TCumulParPlace : public TValeursHebdoParPlace {
public:
    explicit TCumulParPlace(const TypeInfoGrilleCalcul& AInfosBase);
    ~TCumulParPlace() override;

    // A free accumulation of the pool (rows and course table remade when the number of places
    // differs), or a new one; every value 0, no course.
    static std::unique_ptr<TCumulParPlace> Instancier(const TypeInfoGrilleCalcul& AInfosBase);
    // Emptied and pushed back on the pool; AInstance becomes nil.
    static void Liberer(std::unique_ptr<TCumulParPlace>& AInstance);
    // The free accumulations waiting in the pool.
    static uint32_t NombreLibres();

    const TypeInfoGrilleCalcul& InfoBase() const { return FInfoBase; }
    // The courses recorded at the place for the week, ascending.
    std::vector<uint32_t> GetGenants(uint32_t APlace, uint32_t ASemaine) const;
    const TGenantsParPlace& Genants() const { return *FGenants; }

    // Each place k of day AJour (counted from 0) adds AValeur (saturating) at the week and
    // records ANumeroCours there, unless AGenants is given and its element k holds the week.
    void IncrementerValeursSurJourSaufGenants(uint32_t ASemaine, uint32_t AJour, std::span<const TypeDomaine> AGenants,
                                              int32_t AValeur, uint32_t ANumeroCours);

private:
    void Redimensionner(const TypeInfoGrilleCalcul& AInfosBase);

    TypeInfoGrilleCalcul FInfoBase;
    std::unique_ptr<TGenantsParPlace> FGenants;
};

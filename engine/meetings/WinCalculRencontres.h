#pragma once
// The parents' meetings calculator: it chooses the start minute of every extracted meeting of a
// session so that nobody (teacher or guardian) is in two meetings at once, the gaps and the
// unavailabilities are kept, no meeting straddles an hour or runs past the session, and each
// person's meetings stay grouped. The most urgent meeting is placed first, less urgent placed
// ones may be evicted for it, and a final optimisation moves meetings to better places.
//
// Each meeting is evaluated like a course on the day grid of the meeting constraint set (one
// grid and one diagnostics store, made at their first use and reused: a base that never
// calculates meetings does not hold the day's 1,440 places of either). Evaluations are lazy:
// a placement marks the cousins it concerns (the meetings sharing the teacher or a guardian in
// the session), and only marked ones are re-evaluated, every 10 to 50 placements; the whole
// session is re-marked every max(A div 4, 50) placements.
//
// Every change of a meeting is written through the base's meeting service (ServiceBrv_Rencontre.h)
// and read back from the table. Every operation works on the current meeting of the meetings
// table and leaves the tables' current articles as it found them. Main thread only.
//
// States of a meeting during a calculation:
//
//     EnEchec (extracted) --start--> APoser --placed--> Pose --evicted--> APoser
//                                       \--no place--> EnEchec      Pose --optimised--> Pose
//     Impose is never moved by a calculation.

#include "data/settings/TypesGrille.h"
#include "data/valuetypes/EnumerationsCours.h"
#include "engine/meetings/InterfacesCalculateur.h"
#include "engine/meetings/WinContrainteRencontre.h"
#include "foundation/collections/EnsembleDe.h"
#include "foundation/rtl/Set.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TBaseXiBrv;
class TDiagnostics;
class TValeursPlaces;
struct TypeRencontre;

// What a placement changes: bit 0 placed <-> not placed, bit 1 the state, bit 2 the place.
enum TypeChangementPose : uint8_t { cpPlacement, cpEtat, cpPlace };
TLX_ENUM(TypeChangementPose, cpPlacement, cpEtat, cpPlace)
using TypeChangementsPose = TSet<TypeChangementPose>;

// Told of each change of a meeting's placement, before it is written and after.
struct IAbonnePoseCours : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{3F0B7C52-2E1D-4C8A-9B61-5A7E0D4C1F93}");
    virtual void AvantPose(TCalculateurRencontres* ACalculateur, uint32_t ANumeroRencontre,
                           TypeChangementsPose AChangements) = 0;
    virtual void ApresPose(TCalculateurRencontres* ACalculateur, uint32_t ANumeroRencontre,
                           TypeChangementsPose AChangements) = 0;
};

using TypePtrInfoBase = const TypeInfoGrilleCalcul*;

struct TypeOptionsCalculRencontres {
    uint32_t MinDelaiReevaluation = 10;
    uint32_t MaxDelaiReevaluation = 50;
    uint32_t MinDelaiReplacement = 50;
    bool ArretSur1erEchec = false;
    uint32_t MaxOptimisationFinale = 10;
    int32_t CoefNonUrgenceDernierePlace = -10;
    int32_t CoefNonUrgencePartieValeurs = 10;
    int32_t CoefNonUrgenceNombrePlaces = 1;
    std::array<int32_t, 8> IncrementNonUrgenceParPriorite{-5000000, -4000000, -3000000, -2000000,
                                                          -1000000, 0,        1000000,  2000000};
};

class TCalculateurRencontres : public TObject {
    TLX_CLASS(TCalculateurRencontres, TObject)
public:
    explicit TCalculateurRencontres(std::unique_ptr<TJeuDeContraintesRencontres> AContraintes);
    ~TCalculateurRencontres() override;
    TCalculateurRencontres(const TCalculateurRencontres&) = delete;
    TCalculateurRencontres& operator=(const TCalculateurRencontres&) = delete;

    TypePtrInfoBase PtrInfoBase() const;
    int32_t NombreCousinesAReevaluer() const { return FCousinesAReevaluer.Count() - 1; }

    void LancerCalcul(uint32_t ANumeroSession, IProgressionCalcul* AProgression, bool APasAPas);
    // Stores the current meeting's best place and non-urgency; whether placing it at its best
    // place would change its situation.
    bool EvaluerRencontreCourante(TypeModeEvaluationRencontre AModeEvaluation, bool AAvecDiagnostic,
                                  bool ASiDansCousinsAReevaluer, const TypeDiagnostics& ADiagnosticsInactifs);
    bool PoserRencontreCourante(TypeEtatCours AEtat, uint32_t APlace, bool AModeManuel, IAbonnePoseCours* ANotifier);
    // False when the number designates no meeting.
    bool PoserRencontreNumero(uint32_t ANumeroRencontre, TypeEtatCours AEtat, uint32_t APlace, bool AModeManuel,
                              IAbonnePoseCours* ANotifier);
    bool FairePlaceRencontreCourante(bool AForcer, uint32_t APlace, bool AExtraireLesDeposees,
                                     IAbonnePoseCours* ANotifier);
    bool ChercherCousinesGenantes(bool AForcer, uint32_t APlace, TypeEnsembleCardinal& AListe);

    TBaseXiBrv* BaseXiBrv() const { return FBaseXiBrv; }
    TJeuDeContraintesRencontres* Contraintes() const { return FContraintes.get(); }
    // Made at the first call.
    TDiagnostics* Diagnostics() const;
    TValeursPlaces* ValeursPlaces() const;
    const TypeOptionsCalculRencontres& Options() const { return FOptions; }
    // For tests and tuning only: the calculation reads them as they are at its start.
    TypeOptionsCalculRencontres& OptionsModifiables() { return FOptions; }

private:
    // Visits the current meeting's cousins of its session (itself with AInclureCourante), each
    // made current in turn, until AFaire answers True (then True). The current meeting is
    // put back.
    template <class F>
    bool ParcourirCousines(bool AInclureCourante, F&& AFaire);
    void MarquerSessionAReevaluer(uint32_t ANumeroSession);
    void ReevaluerCousines(IProgressionCalcul* AProgression);
    uint32_t DelaiReevaluation();
    uint32_t CompterRencontresAPlacer(uint32_t ANumeroSession, bool AReinitialiser);
    void TraiterMauvaisesPlaces(uint32_t ANumeroSession, IProgressionCalcul* AProgression);
    // The most urgent extracted meeting of the session still to be placed (unwanted ones
    // skipped); 0 when none.
    uint32_t RencontreLaPlusUrgente(uint32_t ANumeroSession);
    uint32_t NombreResponsables(uint32_t ANumeroRencontre) const;
    const TypeRencontre& RencontreCourante() const;

    TBaseXiBrv* FBaseXiBrv;
    std::unique_ptr<TJeuDeContraintesRencontres> FContraintes;
    mutable std::unique_ptr<TValeursPlaces> FValeursPlaces;
    mutable std::unique_ptr<TDiagnostics> FDiagnostics;
    TypeEnsembleCardinal FCousinesAReevaluer;
    TypeOptionsCalculRencontres FOptions;
    // The session of the meeting handled last, for the re-evaluation delay.
    uint32_t FSessionCourante = 0;
    // Kept from walk to walk so that walks do not allocate.
    std::vector<uint32_t> FNumeros;
    std::vector<uint32_t> FTamponCousines;
    TypeEnsembleCardinal FListeGenantes;
};

// True for a meeting that nobody asks for: a wish PasRencontre, or both wishes Facultatif.
bool EstRencontreNonVoulue(const TypeRencontre& ARencontre);

// The calculator of the base: one per process. CreerCalculateurRencontres frees the one held and
// makes one for the base; the calculation caches call it for each base they initialise and
// LibererCalculateurRencontres when they release it. The operations below make it for their base
// when none is held (or when it belongs to another base).
void CreerCalculateurRencontres(TBaseXiBrv* ABaseXiBrv, std::unique_ptr<TCalculateurRencontres>& ACalculateur);
TCalculateurRencontres* CalculateurRencontresDe(TBaseXiBrv* ABaseXiBrv);
void LibererCalculateurRencontres();

bool PoserRencontreCouranteBase(TBaseXiBrv* ABaseXiTlx, TypeEtatCours AEtat, uint32_t APlace,
                                IAbonnePoseCours* ANotifier, bool AModeManuel);
bool PoserRencontreNumeroBase(TBaseXiBrv* ABaseXiTlx, uint32_t ANumeroRencontre, TypeEtatCours AEtat,
                              IAbonnePoseCours* ANotifier, bool AModeManuel, uint32_t APlace);
bool EvaluerRencontreCouranteBase(TBaseXiBrv* ABaseXiBrv, TypeModeEvaluationRencontre AModeEvaluation,
                                  bool AAvecDiagnostic, const TypeDiagnostics& ADiagnosticsInactifs,
                                  bool ASiDansCousinsAReevaluer);
bool EvaluerAvecDiagnostic(TBaseXiBrv* ABaseXiBrv, bool AAvecDiagnostic);

#pragma once
// The types of the solver's settings: the weights of its criteria, the bounds of a
// multi-calculation, the load limits, the fortnight options, the days of the week, the grouping
// of parent meetings, the relaxation of constraints and the priorities of the optimisation.

#include "foundation/rtl/Set.h"

#include <array>
#include <cstdint>

enum TypeGenreOption : uint8_t {
    Esthetique,
    Regroupement,
    TrouProf,
    TrouClasse,
    DemiHeureStupide,
    JourneeLibre,
    VoeuRessource,
    VoeuCours,
    RegroupementMatiere,
    CoursImpair,
    TrouQuinzaine
};
TLX_ENUM(TypeGenreOption, Esthetique, Regroupement, TrouProf, TrouClasse, DemiHeureStupide, JourneeLibre,
         VoeuRessource, VoeuCours, RegroupementMatiere, CoursImpair, TrouQuinzaine)
// The weights: positive values reward, negative values penalise.
using TypeOptions = TTableauIndexe<TypeGenreOption, int32_t>;

using TypeJourSemaine = uint8_t; // 0..6
using TypeJoursSemaine = TSet<TypeJourSemaine, 0, 6>;

// The bounds of a multi-calculation for one criterion (positions 1 to 9 are the criteria).
struct TypeBornesMultiCalcul {
    int32_t Debut = 0;
    int32_t Fin = 0;
    int32_t Pas = 0;
    friend bool operator==(const TypeBornesMultiCalcul&, const TypeBornesMultiCalcul&) = default;
};
TLX_RECORD(TypeBornesMultiCalcul, Debut, Fin, Pas)
inline constexpr uint32_t NombreCriteresMultiCalcul = 9;
// Criterion c at index c - 1.
using TypeOptionsMultiCalcul = std::array<TypeBornesMultiCalcul, NombreCriteresMultiCalcul>;

// The load limits.
struct TypeInfosPoids {
    uint32_t LimiteMax = 0;
    uint32_t LimiteMatin = 0;
    uint32_t LimiteJournee = 0;
    uint32_t LimiteApMidi = 0;
    friend bool operator==(const TypeInfosPoids&, const TypeInfosPoids&) = default;
};
TLX_RECORD(TypeInfosPoids, LimiteMax, LimiteMatin, LimiteJournee, LimiteApMidi)

enum TypeOptionCalculQuinzaines : uint8_t {
    oqRepartirQuinzaineMemeMatiere,
    oqMaxHoraireMatiereStrictChaqueQuinzaine,
    oqMaxHoraireProfStrictChaqueQuinzaine,
    oqMaxHoraireClasseStrictChaqueQuinzaine
};
TLX_ENUM(TypeOptionCalculQuinzaines, oqRepartirQuinzaineMemeMatiere, oqMaxHoraireMatiereStrictChaqueQuinzaine,
         oqMaxHoraireProfStrictChaqueQuinzaine, oqMaxHoraireClasseStrictChaqueQuinzaine)
using TypeOptionsCalculQuinzaines = TSet<TypeOptionCalculQuinzaines>;

using TypeTableauJours = std::array<bool, 7>; // indexed by TypeJourSemaine
// Bit n for day n, mask 0x7F.
class TMethodesJoursSemaine {
public:
    TMethodesJoursSemaine() = delete;
    static uint32_t EnsembleEnCardinal(const TypeJoursSemaine& AEnsemble) { return AEnsemble.Data()[0] & 0x7Fu; }
    static TypeJoursSemaine CardinalEnEnsemble(uint32_t AValeur) {
        TypeJoursSemaine ensemble;
        ensemble.Data()[0] = uint8_t(AValeur & 0x7Fu);
        return ensemble;
    }
};

enum TypeGenreRegroupementRencontre : uint8_t { rrProfs, rrResponsables };
TLX_ENUM(TypeGenreRegroupementRencontre, rrProfs, rrResponsables)
// The grouping of parent meetings.
using TypeRegroupementRencontre = TSet<TypeGenreRegroupementRencontre>;

enum TypeGenreAssouplissement : uint8_t {
    aspMaxHoraireProf,
    aspMaxHoraireClasse,
    aspPlageLibreGarantie,
    aspDemiJourneesTravailleesProf,
    aspDemiJourneesTravailleesClasse,
    aspSuccessionMatiere,
    aspMatieresIncompatiblesJournees,
    aspMaxHoraireMatiereAB,
    aspPoidsPedagogiqueJournee,
    aspJoursEcourtesGarantisProf,
    aspJoursEcourtesGarantisClasse
};
TLX_ENUM(TypeGenreAssouplissement, aspMaxHoraireProf, aspMaxHoraireClasse, aspPlageLibreGarantie,
         aspDemiJourneesTravailleesProf, aspDemiJourneesTravailleesClasse, aspSuccessionMatiere,
         aspMatieresIncompatiblesJournees, aspMaxHoraireMatiereAB, aspPoidsPedagogiqueJournee,
         aspJoursEcourtesGarantisProf, aspJoursEcourtesGarantisClasse)

// The relaxation of one kind of constraint.
struct TypeAssouplissement {
    bool Actif = false;
    uint8_t NbViolations = 0;
    int8_t Seuil1 = 0;
    int8_t Seuil2 = 0;
    friend bool operator==(const TypeAssouplissement&, const TypeAssouplissement&) = default;
};
TLX_RECORD(TypeAssouplissement, Actif, NbViolations, Seuil1, Seuil2)
using TypeTableauAssouplissements = TTableauIndexe<TypeGenreAssouplissement, TypeAssouplissement>;

enum TypeTypeOptim : uint8_t { ttoProfs, ttoClasses };
TLX_ENUM(TypeTypeOptim, ttoProfs, ttoClasses)
enum TypeChoixOptim : uint8_t { tcoDJLibres, tcoTrous, tcoIsoles, tcoAucun };
TLX_ENUM(TypeChoixOptim, tcoDJLibres, tcoTrous, tcoIsoles, tcoAucun)
// The optimisation criteria in order of priority: priority p at index p - 1.
using TypeListePrioOptim = std::array<TypeChoixOptim, 3>;
using TypePrioritesOptimisation = TTableauIndexe<TypeTypeOptim, TypeListePrioOptim>;

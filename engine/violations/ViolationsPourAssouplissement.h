#pragma once
// What relaxing a constraint asks of the violation manager: whether management is on, whether
// potential violations are kept anyway, the forced violations and the counts of the violations
// already recorded. The manager of the process answers through G_ViolationsPourAssouplissement;
// nil means no manager: management off, nothing kept, no forced violation, nothing recorded.
//
// The lookup of a forced violation makes it the current one (nil when none was found), which
// the relaxations then compare against (TAssouplissement::DansSeuilForce, CalculerReincrement).

#include "data/settings/Type_Diagnostic.h"
#include "engine/constraints/ContraintesCours.h"
#include "foundation/calendar/Domaine.h"
#include "tables/timetable/Type_IdentiteViolation.h"

#include <cstdint>
#include <span>
#include <vector>

// A recorded violation under the diagnostic asked about, of a resource of the family asked
// about: its identity, and its weeks once the course left out is taken away.
struct TypeViolationSemblable {
    TypeIdentiteViolation Identite;
    TypeDomaine Semaines;
};

// A violation beyond what its relaxation tolerates, with the normal-threshold delta of each of
// its forced weeks (week w at [w - 1]).
struct TypeViolationForcee {
    TypeIdentiteViolation FIdentite;
    TypeDomaine FDomaineForce;
    TypeDeltaSeuilViolation FDeltaHebdo[52];
};

class IViolationsPourAssouplissement {
public:
    virtual ~IViolationsPourAssouplissement() = default;

    virtual bool GestionActive() const = 0;
    virtual bool RetenirViolationsPotentielles() const = 0;
    // Whether a table of forced violations is built.
    virtual bool AvecViolationsForcees() const = 0;
    // The forced violation of that identity made current; nil (and none current) when absent.
    virtual const TypeViolationForcee* ChercherViolationForcee(const TypeIdentiteViolation& AIdentite) = 0;
    virtual const TypeViolationForcee* ViolationForceeCourante() const = 0;
    virtual int32_t NombreDeViolationsForceesFixees(TypeGenreRessource AGenre, uint32_t ANumero,
                                                    TypeDiagnostic ADiagnostic, const TypeDomaine& ADomaine) = 0;
    // Over the recorded violations, the course ASaufCours left out.
    virtual int32_t NombreDeViolationsSemblables(const TypeIdentiteViolation& AIdentite, const TypeDomaine& ADomaine,
                                                 uint32_t ASaufCours) = 0;
    virtual bool ViolationSemblableMemesJours(const TypeIdentiteViolation& AIdentite, const TypeDomaine& ADomaine,
                                              uint32_t ASaufCours) = 0;
    virtual TypeDiagnostics DiagnosticsViolesPourRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                           const TypeDomaine& ADomaine, uint32_t ASaufCours) = 0;

    // What NombreDeViolationsSemblables and ViolationSemblableMemesJours read, for every
    // identity of the resource (AGenre, ANumero) under ADiagnostic and every week set, in one
    // walk: the recorded violations of the resource's family under ADiagnostic whose weeks
    // without ASaufCours are not empty, appended to AResultat (answer the questions with the
    // functions below). False when the manager does not list them (nothing appended): ask the
    // questions themselves.
    virtual bool ListerViolationsSemblables(TypeGenreRessource /*AGenre*/, uint32_t /*ANumero*/,
                                            TypeDiagnostic /*ADiagnostic*/, uint32_t /*ASaufCours*/,
                                            std::vector<TypeViolationSemblable>& /*AResultat*/) {
        return false;
    }
};

// The two questions answered from a list made for AIdentite's resource and diagnostic and the
// same ASaufCours.
int32_t NombreDeViolationsSemblables(std::span<const TypeViolationSemblable> AListe,
                                     const TypeIdentiteViolation& AIdentite, const TypeDomaine& ADomaine,
                                     uint32_t ASaufCours);
bool ViolationSemblableMemesJours(std::span<const TypeViolationSemblable> AListe,
                                  const TypeIdentiteViolation& AIdentite, const TypeDomaine& ADomaine,
                                  uint32_t ASaufCours);

// Not owned; set by whoever creates the manager and cleared when it goes.
extern IViolationsPourAssouplissement* G_ViolationsPourAssouplissement;

inline bool GestionViolationsActive() {
    return G_ViolationsPourAssouplissement && G_ViolationsPourAssouplissement->GestionActive();
}
inline const TypeViolationForcee* ViolationForceeCourante() {
    return G_ViolationsPourAssouplissement ? G_ViolationsPourAssouplissement->ViolationForceeCourante() : nullptr;
}

// The consistency check of the violation tables and the table of forced violations. Placeholders
// until they are written: the check reports nothing and no forced table is ever built.
#include "engine/violations/GestionViolationsBase.h"

bool TGestionViolationsBase::VerifierCoherenceXis(bool, bool) { return true; }

void TGestionViolationsBase::FixerLesViolationsForcees(TJeuDAssouplissements*, const TypeDomaine&) {}

void TGestionViolationsBase::LibererLesViolationsForcees() { FTableViolationForcee = nullptr; }

int32_t TGestionViolationsBase::NombreDeViolationsForceesFixees(TypeGenreRessource, uint32_t, TypeDiagnostic,
                                                                const TypeDomaine&) {
    return 0;
}

String TGestionViolationsBase::StrPointeurViolationForcee() { return String(); }

const TypeViolationForcee* TGestionViolationsBase::ChercherViolationForcee(const TypeIdentiteViolation&) {
    return nullptr;
}

const TypeViolationForcee* TGestionViolationsBase::ViolationForceeCourante() const { return nullptr; }

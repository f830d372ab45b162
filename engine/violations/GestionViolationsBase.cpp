#include "engine/violations/GestionViolationsBase.h"

std::unique_ptr<TGestionViolationsBase> G_Violations;

TGestionViolationsBase::TGestionViolationsBase(TJeuDeContraintesCours* AContraintes)
    : TGestionViolations(true), FContraintes(AContraintes) {}
TGestionViolationsBase::~TGestionViolationsBase() { LibererLesViolationsForcees(); }
void TGestionViolationsBase::AttacherTables() {}
void TGestionViolationsBase::DetacherTables() {}
bool TGestionViolationsBase::ViolationCreee() { return false; }
bool TGestionViolationsBase::ViolationModifiee() { return false; }
void TGestionViolationsBase::ViolationDetruite() {}
bool TGestionViolationsBase::RelationCreee() { return false; }
bool TGestionViolationsBase::RelationModifiee() { return false; }
void TGestionViolationsBase::RelationDetruite() {}
bool TGestionViolationsBase::GestionActive() const { return false; }
void TGestionViolationsBase::Activer(bool) {}
void TGestionViolationsBase::ReconstruireXis(TValeursPlacesAssouplies&) {}
void TGestionViolationsBase::ApresChargementBase() {}
bool TGestionViolationsBase::ApresSauverBase() { return true; }
bool TGestionViolationsBase::AvantRestaurerBase() { return true; }
bool TGestionViolationsBase::ApresRestaurerBase() { return true; }
void TGestionViolationsBase::MajSurPoseCoursCourant(const TypeDomaine&, TValeursPlacesAssouplies&) {}
void TGestionViolationsBase::MajViolationsCoursCourant(const TypeDomaine&, TValeursPlacesAssouplies&, uint32_t) {}
void TGestionViolationsBase::MajViolationsCoursNumero(uint32_t, const TypeDomaine&, TValeursPlacesAssouplies&,
                                                      uint32_t) {}
void TGestionViolationsBase::MajViolationsListeCours(std::span<const uint32_t>, TValeursPlacesAssouplies&,
                                                     const TypeDomaine&) {}
void TGestionViolationsBase::MajSurDeposeCoursCourant(const TypeDomaine&, TJeuDAssouplissements*, uint32_t) {}
void TGestionViolationsBase::MajSurDeposeCours(uint32_t, const TypeDomaine&, TJeuDAssouplissements*, uint32_t) {}
void TGestionViolationsBase::MajSurFractionnementCours(uint32_t, uint32_t, const TypeDomaine&,
                                                       TJeuDAssouplissements*) {}
void TGestionViolationsBase::MajSurCompactageCoursCourant(uint32_t) {}
void TGestionViolationsBase::MajSurCompactageCoursNumero(uint32_t, uint32_t) {}
void TGestionViolationsBase::MajViolationsRessources(const TypeTableauDeRessources&, const TypeDomaine&,
                                                     TValeursPlacesAssouplies&) {}
void TGestionViolationsBase::MajViolationsRessource(TypeGenreRessource, uint32_t, const TypeDomaine&,
                                                    TValeursPlacesAssouplies&) {}
void TGestionViolationsBase::MajViolationsSpecifiques(const TypeDomaine&, const TypeDiagnostics&, TypeGenreRessource,
                                                      uint32_t, TValeursPlacesAssouplies&) {}
void TGestionViolationsBase::ViderTablesViolations() {}
void TGestionViolationsBase::MajSurEmpietementMidi(uint32_t, uint32_t, const TypeDomaine&, TJeuDAssouplissements*,
                                                   bool) {}
void TGestionViolationsBase::RetirerContribution(const TypeDomaine&, TJeuDAssouplissements*, TypeEnsembleCardinal&) {}
void TGestionViolationsBase::FusionnerRelation(bool, uint32_t, TypeEnsembleCardinal&) {}
void TGestionViolationsBase::CollecterCoursEnViolation(TypeGenreRessource, uint32_t, TypeEnsembleCardinal&,
                                                       const TypeDomaine&, const TypeDiagnostics&) {}

void CreerGestionViolations() {}
void LibererGestionViolations() { G_Violations.reset(); }
void ReconstruireViolationsParServiceCours() {}

#include "engine/complexcourses/UtilitaireBrv_PrecisionCoursComplexe.h"

namespace {
[[noreturn]] void AFaire() { throw Exception(u"précisions : pas encore écrit"); }
} // namespace

TGroupeDePrecision::TGroupeDePrecision(TPrecisionsCoursComplexe* APrecisionsMeres)
    : FBAseXi(APrecisionsMeres->FBAseXi), FPrecisionsMeres(APrecisionsMeres),
      FSolutionPartage(std::make_unique<TAssociationCardinalCardinal>(0, false)),
      FSolutionDedoublement(std::make_unique<TAssociationCardinalCardinal>(0, false)) {}
TGroupeDePrecision::~TGroupeDePrecision() = default;
void TGroupeDePrecision::Vider() { AFaire(); }
void TGroupeDePrecision::ViderSolution() { AFaire(); }
bool TGroupeDePrecision::EstResolu() const { AFaire(); }
void TGroupeDePrecision::DejaResolueEnPartitionPartage(uint32_t, int32_t) { AFaire(); }
void TGroupeDePrecision::DejaResolueEnPartitionDedoublement(uint32_t, int32_t) { AFaire(); }
uint32_t TGroupeDePrecision::MatiereCaracteristique(TypeModeRepartitionCours) const { AFaire(); }
std::vector<String> TGroupeDePrecision::StrSolution(bool) const { AFaire(); }
bool TGroupeDePrecision::VerifierSolution(std::span<const String>, std::span<const String>) const { AFaire(); }

TPrecisionsCoursComplexe::TPrecisionsCoursComplexe(TBaseXiBrv* ABAseXi, uint32_t ACoursARepartir,
                                                   const TypeDomaine& ADomaine,
                                                   std::unique_ptr<TAssociationCardinalCardinal> ARProfsSecondaires)
    : FBAseXi(ABAseXi), FCoursARepartir(ACoursARepartir), FRProfsSecondaires(std::move(ARProfsSecondaires)),
      FDomaine(ADomaine) {
    AFaire();
}
TPrecisionsCoursComplexe::~TPrecisionsCoursComplexe() = default;
void TPrecisionsCoursComplexe::AdapterPourMode(TypeModeRepartitionCours) { AFaire(); }
int32_t TPrecisionsCoursComplexe::NbGroupesARepartir() const { AFaire(); }
TGroupeDePrecision* TPrecisionsCoursComplexe::GetGroupeDePrecision(int32_t) const { AFaire(); }
int32_t TPrecisionsCoursComplexe::IndiceGroupeDeRProf(uint32_t) const { AFaire(); }
uint32_t TPrecisionsCoursComplexe::MatiereDuGroupe(int32_t) const { AFaire(); }
void TPrecisionsCoursComplexe::DefinirMatiereDeRProf(uint32_t, uint32_t) { AFaire(); }
void TPrecisionsCoursComplexe::DefinirPermutation(std::span<const uint32_t>) { AFaire(); }
void TPrecisionsCoursComplexe::PreciserNomGroupe(int32_t, const String&) { AFaire(); }
void TPrecisionsCoursComplexe::ImposerGroupesVariables(bool) { AFaire(); }
std::vector<uint32_t> TPrecisionsCoursComplexe::GetRelations(TypeGenreRessource, uint32_t) const { AFaire(); }
void TPrecisionsCoursComplexe::EnleverToutesPrecisions(uint32_t) { AFaire(); }
void TPrecisionsCoursComplexe::PreciserRClasseAPartager(uint32_t, std::span<const int32_t>) { AFaire(); }
void TPrecisionsCoursComplexe::PreciserRClasseADedoubler(uint32_t, std::span<const int32_t>) { AFaire(); }
void TPrecisionsCoursComplexe::PreciserRClasseAPartager(uint32_t, int32_t, bool) { AFaire(); }
void TPrecisionsCoursComplexe::PreciserRClasseADedoubler(uint32_t, int32_t, bool) { AFaire(); }
void TPrecisionsCoursComplexe::PreciserRRessource(uint32_t, int32_t, TypeOperationPrecisionExclusive) { AFaire(); }
void TPrecisionsCoursComplexe::PreciserRProfDeRSalle(uint32_t, uint32_t) { AFaire(); }
void TPrecisionsCoursComplexe::EnleverRRessourcesExclusivesSauf(int32_t, const TypeEnsembleCardinal&) { AFaire(); }
void TPrecisionsCoursComplexe::EnleverRClassesAPartagerSauf(int32_t, const TypeEnsembleCardinal&) { AFaire(); }
void TPrecisionsCoursComplexe::EnleverRClassesADedoublerSauf(int32_t, const TypeEnsembleCardinal&) { AFaire(); }
void TPrecisionsCoursComplexe::EnleverRSallesDeRProfSauf(uint32_t, const TypeEnsembleCardinal&) { AFaire(); }
void TPrecisionsCoursComplexe::RendreExclusivesLesClassesMonoPartagees() { AFaire(); }
void TPrecisionsCoursComplexe::SetPartitionImposeeDeClasse(uint32_t, int32_t) { AFaire(); }
uint32_t TPrecisionsCoursComplexe::GetPartitionImposeePartage(uint32_t) const { AFaire(); }
int32_t TPrecisionsCoursComplexe::GetPartitionImposeeDedoublement(uint32_t, bool) const { AFaire(); }
void TPrecisionsCoursComplexe::AffecterPrecisionsParDefaut() { AFaire(); }
void TPrecisionsCoursComplexe::AffecterPrecisionsQuinzainesClasses() { AFaire(); }
TypeRepartissabilites TPrecisionsCoursComplexe::AnalyserRepartissabilite() const { AFaire(); }
void TPrecisionsCoursComplexe::ResetSolution() { AFaire(); }
TypeEnsembleCardinal TPrecisionsCoursComplexe::ChercherRClassesAPartagerNonResolues() const { AFaire(); }
TypeEnsembleCardinal TPrecisionsCoursComplexe::ChercherRClassesAPartagerPartiellementResolues() const { AFaire(); }
TypeEnsembleCardinal TPrecisionsCoursComplexe::ChercherRClassesADedoublerNonResolues() const { AFaire(); }
TypeEnsembleCardinal TPrecisionsCoursComplexe::ChercherRClassesADedoublerPartiellementResolues() const { AFaire(); }
void TPrecisionsCoursComplexe::Sauvegarder(bool, bool&) { AFaire(); }
void TPrecisionsCoursComplexe::Charger(bool) { AFaire(); }
void TPrecisionsCoursComplexe::Tracer(const String&, bool) const { AFaire(); }
String TPrecisionsCoursComplexe::StrModeRepartition(TypeModeRepartitionCours) { AFaire(); }
String TPrecisionsCoursComplexe::StrRepartissabilites(TypeRepartissabilites) { AFaire(); }
bool TPrecisionsCoursComplexe::VerifierRelationDuCours(uint32_t) const { AFaire(); }
bool TPrecisionsCoursComplexe::EstRessourceDeGroupe(uint32_t) const { AFaire(); }
void TPrecisionsCoursComplexe::MettreAJourFantome(uint32_t) { AFaire(); }
void TPrecisionsCoursComplexe::RetirerDesAutresPrecisions(uint32_t, bool) { AFaire(); }
void TPrecisionsCoursComplexe::DefinirPartitionAGenerer(uint32_t, const String&) { AFaire(); }

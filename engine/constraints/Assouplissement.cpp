#include "engine/constraints/Assouplissement.h"

#include "data/settings/ParametresBrv_Calculateur.h"
#include "engine/foundations/UtilitaireTraceCalcul.h"
#include "engine/grid/ValeursIntermediaires.h"
#include "engine/violations/ViolationPotentielle.h"
#include "engine/violations/ViolationsPourAssouplissement.h"
#include "foundation/rtl/Exceptions.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Violation.h"

IServiceAssouplissements* G_ServiceAssouplissements = nullptr;

namespace {

IServiceAssouplissements& ServiceAssouplissements() {
    if (!G_ServiceAssouplissements) throw Exception(u"Service des paramètres du calculateur indisponible");
    return *G_ServiceAssouplissements;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TAssouplissement

TAssouplissement::TAssouplissement(TBaseXiBrv* ABase, TypeGenreAssouplissement AGenre, TypeDiagnostic ADiagnostic,
                                   const TypeGenresRessource& AGenresRessource, const TypeDomaine& ADomaine)
    : TPersistable(true), FBase(ABase), FGenre(AGenre), FDiagnostic(ADiagnostic), FGenresRessource(AGenresRessource),
      FDomaine(ADomaine) {}

uint8_t TAssouplissement::GetNbViolationsAutoriseesParRessource() const {
    return FBase->ParametresCalculateur()->Valeurs().Assouplissements[FGenre].NbViolations;
}

bool TAssouplissement::GetActif() const {
    return FBase->ParametresCalculateur()->Valeurs().Assouplissements[FGenre].Actif;
}

void TAssouplissement::SetActif(bool AVal) {
    ServiceAssouplissements().ModifierAssouplissement_SetActif(FBase, FGenre, AVal);
    if (AVal) MettreSeuilParDefaut(false);
}

void TAssouplissement::SetNbViolations(uint8_t AVal) {
    ServiceAssouplissements().ModifierAssouplissement_SetNbViolations(FBase, FGenre, AVal);
}

void TAssouplissement::SetSeuil1(int8_t AVal) {
    ServiceAssouplissements().ModifierAssouplissement_SetSeuil1(FBase, FGenre, AVal);
}

void TAssouplissement::SetSeuils(int8_t AVal1, int8_t AVal2) {
    ServiceAssouplissements().ModifierAssouplissement_SetSeuils(FBase, FGenre, AVal1, AVal2);
}

int8_t TAssouplissement::Seuil1() const {
    return FEstPersistant ? FBase->ParametresCalculateur()->Valeurs().Assouplissements[FGenre].Seuil1 : 0;
}

int8_t TAssouplissement::Seuil2() const {
    return FEstPersistant ? FBase->ParametresCalculateur()->Valeurs().Assouplissements[FGenre].Seuil2 : 0;
}

String TAssouplissement::StrSeuilPlus() const { return u"N.A."; }

String TAssouplissement::StrSeuilNormal(const TypeIdentiteViolation&) const { return u"rien"; }

TypeDeltaSeuilViolation TAssouplissement::DeltaSeuilNormal(const TypeIdentiteViolation&,
                                                           const TypeQuantiteViolation& AQuantite) const {
    TypeDeltaSeuilViolation delta{};
    delta.FPlacesSupp = AQuantite.Places();
    delta.FRespecte = AQuantite.Places() <= 0;
    return delta;
}

void TAssouplissement::AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADeltaSeuil) const {
    ADeltaSeuil.FRespecte = true;
}

bool TAssouplissement::ConditionEnPlus(const TypeIdentiteViolation&) const { return true; }

bool TAssouplissement::CalculerReincrement(uint32_t ASemaine, uint32_t APlace, bool AForcee,
                                           const TViolable* AViolable, int32_t& AIncrement) const {
    if (!AForcee || !AViolable || !AViolable->ValeursIntermediairesResponsable) return false;
    const int32_t depassement = AViolable->ValeursIntermediairesResponsable->ValeurDepassement(ASemaine, APlace);
    const TypeViolationForcee* forcee = ViolationForceeCourante();
    if (!forcee || ASemaine < 1 || ASemaine > 52 || !forcee->FDomaineForce.Contient(ASemaine)) return false;
    return CalculerReincrementForce(depassement, forcee->FDeltaHebdo[ASemaine - 1], AIncrement);
}

bool TAssouplissement::CalculerReincrementForce(int32_t ADepassement, const TypeDeltaSeuilViolation& ADeltaMax,
                                                int32_t& AIncrement) const {
    const int32_t m = ADeltaMax.FPlacesSupp;
    if (m < ADepassement) return false;
    AIncrement = m - ADepassement + 1;
    return true;
}

TypeDeltaSeuilViolation TAssouplissement::DeltaSeuilPlus(const TypeIdentiteViolation& AIdentite,
                                                         const TypeQuantiteViolation& AQuantite) const {
    TypeDeltaSeuilViolation delta = DeltaSeuilNormal(AIdentite, AQuantite);
    if (GetActif()) AjusterDeltaPourSeuilPlus(delta);
    return delta;
}

bool TAssouplissement::DansSeuilPlus(const TypeDeltaSeuilViolation& ADeltaSeuilNormal) const {
    TypeDeltaSeuilViolation delta = ADeltaSeuilNormal;
    if (GetActif()) AjusterDeltaPourSeuilPlus(delta);
    return delta.FRespecte;
}

bool TAssouplissement::DansSeuilForce(const TypeDeltaSeuilViolation& ADeltaSeuilNormal,
                                      const TypeDomaine& ADomaine) const {
    const TypeViolationForcee* forcee = ViolationForceeCourante();
    if (!forcee) return true;
    const TypeDomaine semaines = ADomaine * forcee->FDomaineForce * FDomaine;
    for (uint64_t b = semaines.Semaines(); b; b &= b - 1) {
        const uint32_t w = uint32_t(std::countr_zero(b));
        if (!DeltaDansSeuilForce(FDiagnostic, ADeltaSeuilNormal, forcee->FDeltaHebdo[w - 1])) return false;
    }
    return true;
}

void TAssouplissement::ReviserDomaine(const TypeDomaine& ANouveauDomaine, const TypeDomaine& AAncienDomaine) const {
    if (!TraceCalculActive(tcPoserViolation2)) return;
    const bool avant = !AAncienDomaine.EstDisjoint(FDomaine), apres = !ANouveauDomaine.EstDisjoint(FDomaine);
    if (apres && !avant) TracerLigneCalcul(u"   +1 violation constatée");
    else if (avant && !apres) TracerLigneCalcul(u"   -1 violation constatée");
}

// ---------------------------------------------------------------------------------------------
// TPseudoAssouplissement

TPseudoAssouplissement::TPseudoAssouplissement(TBaseXiBrv* ABase, TypeDiagnostic ADiagnostic,
                                               const TypeGenresRessource& AGenresRessource,
                                               const TypeDomaine& ADomaine)
    : TAssouplissement(ABase, TypeGenreAssouplissement(0), ADiagnostic, AGenresRessource, ADomaine) {
    FEstPersistant = false;
}

void TPseudoAssouplissement::SetActif(bool AVal) {
    FActif = AVal;
    if (AVal && FNbViolations == 0) FNbViolations = 1;
}

void TPseudoAssouplissement::SetNbViolations(uint8_t AVal) {
    FNbViolations = AVal;
    if (AVal == 0) FActif = false;
}

void TPseudoAssouplissement::AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADeltaSeuil) const {
    ADeltaSeuil.FRespecte = ADeltaSeuil.FPlacesSupp <= 0;
}

// ---------------------------------------------------------------------------------------------
// TJeuDAssouplissements

TJeuDAssouplissements::TJeuDAssouplissements(std::vector<std::unique_ptr<TAssouplissement>> AListeAssouplissements)
    : FTab(std::move(AListeAssouplissements)) {}

int32_t TJeuDAssouplissements::NbAssouplissementsVrais() const {
    for (size_t i = 0; i < FTab.size(); ++i)
        if (dynamic_cast<const TPseudoAssouplissement*>(FTab[i].get())) return int32_t(i);
    return Count();
}

TAssouplissement* TJeuDAssouplissements::Element(int32_t ANumero) const {
    return ANumero >= 0 && ANumero < Count() ? FTab[size_t(ANumero)].get() : nullptr;
}

TAssouplissement* TJeuDAssouplissements::Element(TypeDiagnostic ADiagnostic, TypeGenreRessource AGenre,
                                                 const TypeDomaine& ADomaine) const {
    for (const auto& a : FTab)
        if (a->Diagnostic() == ADiagnostic && a->GenresRessource().Contains(AGenre) &&
            !a->Domaine().EstDisjoint(ADomaine))
            return a.get();
    return nullptr;
}

TAssouplissement* TJeuDAssouplissements::Element(const TViolationPotentielle& AViolation) const {
    return Element(AViolation.Identite().FDiagnostic, AViolation.Identite().FGenreRessource, AViolation.Domaine());
}

TAssouplissement* TJeuDAssouplissements::Element(const TypeViolation& AViolation) const {
    return Element(AViolation.FIdentite.FDiagnostic, AViolation.FIdentite.FGenreRessource, AViolation.FDomaineViole);
}

void TJeuDAssouplissements::MettreSeuilsParDefaut() {
    const int32_t vrais = NbAssouplissementsVrais();
    for (int32_t i = 0; i < Count(); ++i) {
        TAssouplissement& a = *FTab[size_t(i)];
        if (i < vrais) {
            a.MettreSeuilParDefaut(true);
            a.SetNbViolations(1);
        } else {
            a.SetNbViolations(0);
        }
    }
}

void TJeuDAssouplissements::ToutActiver(bool AVal) {
    if (TraceCalculActive(tcPoserViolation))
        TracerLigneCalcul(AVal ? u"*** ASSOUPLISSEMENTS TOUS ACTIVES ***" : u"*** ASSOUPLISSEMENTS TOUS DESACTIVES ***");
    JeuActif = AVal;
    const int32_t vrais = NbAssouplissementsVrais();
    for (int32_t i = 0; i < vrais; ++i) FTab[size_t(i)]->SetActif(AVal);
}

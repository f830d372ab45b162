#include "engine/foundations/CompteursVerrouillagesBrivel.h"

#include "data/xi/BaseXi.h"

#include <iterator>

TLX_CLASS_IMPL(TCompteursVerrouillagesBrivel)
TLX_CLASS_IMPL(TInfosRollbackDomaineMajAnnulations)

TCompteursVerrouillagesBrivel* TCompteursVerrouillagesBrivel::Creer(
    TBaseXi* ABaseXi, std::unique_ptr<TGestionCompteurVerrouillage> ACompteurMajAnnulations,
    std::unique_ptr<TGestionCompteurVerrouillage> ACompteurCompactage) {
    auto* compteurs = new TCompteursVerrouillagesBrivel(std::move(ACompteurMajAnnulations), std::move(ACompteurCompactage));
    ABaseXi->AjouterCompagnon(ClassOf<TCompteursVerrouillagesBrivel>(), compteurs, true);
    return compteurs;
}

TCompteursVerrouillagesBrivel::TCompteursVerrouillagesBrivel(
    std::unique_ptr<TGestionCompteurVerrouillage> ACompteurMajAnnulations,
    std::unique_ptr<TGestionCompteurVerrouillage> ACompteurCompactage)
    : FPourCompactageCours(std::move(ACompteurCompactage)), FPourMajAnnulations(std::move(ACompteurMajAnnulations)) {}

TCompteursVerrouillagesBrivel::~TCompteursVerrouillagesBrivel() = default;

void TCompteursVerrouillagesBrivel::Reinitialiser() {
    FPourCompactageCours->Reinitialiser();
    FPourMajAnnulations->Reinitialiser();
    FDomaineMajAnnulations.Vider();
}

void TCompteursVerrouillagesBrivel::AjouterDomaineMajAnnulations(const TypeDomaine& ADomaine) {
    FDomaineMajAnnulations.AjouterDomaine(ADomaine);
}

TypeDomaine TCompteursVerrouillagesBrivel::GetDomaineMajAnnulations() {
    const TypeDomaine domaine = FDomaineMajAnnulations;
    FDomaineMajAnnulations.Vider();
    return domaine;
}

void TCompteursVerrouillagesBrivel::OublierServeur() {
    for (TGestionCompteurVerrouillage* compteur : {FPourCompactageCours.get(), FPourMajAnnulations.get()})
        if (auto* serveur = dynamic_cast<TGestionCompteurVerrouillageServeur*>(compteur)) serveur->OublierServeur();
}

std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> TCompteursVerrouillagesBrivel::CreateInfosRollback() {
    std::unique_ptr<TInfosTransactionSupplementaire> crees[NombreInfosRollback];
    CreateInfosRollback(crees);
    return {std::make_move_iterator(std::begin(crees)), std::make_move_iterator(std::end(crees))};
}

void TCompteursVerrouillagesBrivel::CreateInfosRollback(
    std::unique_ptr<TInfosTransactionSupplementaire> (&AInfos)[NombreInfosRollback]) {
    AInfos[0] = FPourCompactageCours->CreateInfosRollback();
    AInfos[1] = FPourMajAnnulations->CreateInfosRollback();
    AInfos[2] = std::make_unique<TInfosRollbackDomaineMajAnnulations>(this);
}

TInfosRollbackDomaineMajAnnulations::TInfosRollbackDomaineMajAnnulations(TCompteursVerrouillagesBrivel* ACible)
    : FDomaine(ACible->FDomaineMajAnnulations), FCible(ACible) {}

void TInfosRollbackDomaineMajAnnulations::Rollback(bool) {
    FCible->FDomaineMajAnnulations = FDomaine;
}

TCompteursVerrouillagesBrivel* GetCompteursVerrouillages(const TBaseXi* ABaseXi) {
    return ABaseXi ? ABaseXi->GetCompagnon<TCompteursVerrouillagesBrivel>() : nullptr;
}

void VerrouillerCompactageDeBase(int32_t ADelta, const TBaseXi* ABaseXi) {
    if (TCompteursVerrouillagesBrivel* compteurs = GetCompteursVerrouillages(ABaseXi))
        compteurs->FPourCompactageCours->IncCompteur(ADelta, 0);
}

#pragma once
// The two side tables of the pupils: the pupils imported from the national administration's
// data (the business rules, a service the server's own code alone calls, over the plain row
// operations), and the historical pupils, which keep the history of pupils who left until a
// pupil of the same identity comes back.

#include "declarations/mirrors/ServicesGEP.h"
#include "declarations/pupils/ServicesEleves.h"
#include "services/people/ServicesPersonnes.h"

class TXiEleveGEP;

class TServiceEleveGEPDirect : public TServiceBrivel, public virtual IServiceEleveGEPDirect {
    TLX_CLASS(TServiceEleveGEPDirect, TServiceBrivel)
    TLX_INTERFACES(IServiceEleveGEPDirect)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeEleveGEP& AEleveGEP, uint32_t& ANumeroCree) override;
    void ModifierSurModele(uint32_t ANumeroEleveGEP, TypeEleveGEP& AEleveGEP) override;
    // The pupils matched with it are unmatched, its group and subject links go with it.
    void Supprimer(uint32_t ANumeroEleveGEP) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauElevesGEP,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceEleveGEP : public TServiceBrivel, public virtual IServiceEleveGEP {
    TLX_CLASS(TServiceEleveGEP, TServiceBrivel)
    TLX_INTERFACES(IServiceEleveGEP)
public:
    using TServiceBrivel::TServiceBrivel;
    // Local only: a peer's call is refused.
    void DeclarerProxies() override;

    void CreerSurModele(TypeEleveGEP& AEleveGEP, TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) override;
    void ModifierSurModele(uint32_t ANumeroEleveGEP, TypeEleveGEP& AEleveGEP) override;
    void ModifierAvecCoordonneesSurModele(uint32_t ANumeroEleveGEP, TypeEleveGEP& AEleveGEP,
                                          TypeCoordonnees& ACoordonnees) override;
    void ModifierCoordonnees(uint32_t ANumeroEleveGEP, TypeCoordonnees& ACoordonnees) override;
    void ModifierIdPrv(uint32_t ANumeroEleveGEP, uint32_t AIdPrv) override;
    void ModifierDivisionGEP(uint32_t ANumeroEleveGEP, uint32_t ANumeroDivision) override;
    void ModifierMEFGEPAnneeEnCours(uint32_t ANumeroEleveGEP, uint32_t ANumeroMEFGEP) override;
    void ModifierMEFGEPAnneePrecedente(uint32_t ANumeroEleveGEP, uint32_t ANumeroMEFGEP) override;
    void ModifierNomClasse(uint32_t ANumeroEleveGEP, const String& ANomClasse) override;
    void ModifierEtablissementBase(uint32_t ANumeroEleveGEP, uint32_t ANumeroEtablissementBase) override;
    void MarquerATraiter(uint32_t ANumeroEleveGEP) override;
    void MarquerTousANePasTraiter() override;
    ComPtr<IResultat> ReinitialiserMEFGEPDeTous(TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroEleveGEP) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauElevesGEP,
                                       TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) override;

private:
    TXiEleveGEP* Table() const;
    // The row's establishment becomes its division's.
    void EtablissementDeLaDivision(TypeEleveGEP& AEleveGEP) const;
    void ModifierDirect(uint32_t ANumero, const std::function<void(TypeEleveGEP&)>& AChangement);
};

class TServiceEleveHistorique : public TServiceBrivel, public virtual IServiceEleveHistorique {
    TLX_CLASS(TServiceEleveHistorique, TServiceBrivel)
    TLX_INTERFACES(IServiceEleveHistorique)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    // Names as given: the table refuses a second historical pupil of the same identity.
    void Creer(const String& ANom, const String& APrenom, const TDateTime& ADateDeNaissance,
               const String& ANumeroNational, uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroEleveHistorique) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauElevesHistoriques,
                                       TypeOptionOperationTableau AOption) override;
};

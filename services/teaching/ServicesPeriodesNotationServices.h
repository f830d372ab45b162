#pragma once
// The marking-period settings of teaching services (one per service and period, period 0 being
// the whole year) and the pupils' bonuses on them. Switching a period of a service on or off
// carries the switch to the service's periods of other kinds, to its sub-services and, when a
// period is switched off, to the group services whose class parts are attached to it, detaching
// the class parts that no longer share an active period with the service they are attached to.
// A period whose marks or appraisals are closed for the service's class is never switched by
// that propagation. Operations writing several rows hold one transaction, so that a call reaches
// the clients as one commit.

#include "declarations/subjects/ServicesPeriodesNotationLiens.h"
#include "services/ServiceBrivel.h"

#include "data/valuetypes/PeriodesNotation.h"

class TServiceRelationPeriodeNotationService : public TServiceBrivel,
                                               public virtual IServiceRelationPeriodeNotationService {
    TLX_CLASS(TServiceRelationPeriodeNotationService, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationPeriodeNotationService)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeRelationPeriodeNotationService& ARelationPeriodeNotationService,
                        uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroService, uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroRelationPeriodeNotationService,
                  TypeRelationPeriodeNotationService& ARelationPeriodeNotationService) override;
    void ModifierPeriodeActive(uint32_t ANumeroRelationPeriodeNotationService, bool APeriodeActive) override;
    void ModifierMoyenneParSousMatiere(uint32_t ANumeroRelationPeriodeNotationService,
                                       bool AMoyenneParSousMatiere) override;
    void ModifierRefBulletinSurLaClasse(uint32_t ANumeroRelationPeriodeNotationService,
                                        bool ARefBulletinSurLaClasse) override;
    void ModifierAvecBonus(uint32_t ANumeroRelationPeriodeNotationService, bool AAvecBonus) override;
    void ModifierUniquementNotesSupA10(uint32_t ANumeroRelationPeriodeNotationService,
                                       bool AUniquementNotesSupA10) override;
    void ModifierCoefficientService(uint32_t ANumeroRelationPeriodeNotationService,
                                    uint16_t ACoefficientService) override;
    void ModifierCoefficientNoteHaute(uint32_t ANumeroRelationPeriodeNotationService,
                                      uint16_t ACoefficientNoteHaute) override;
    void ModifierCoefficientNoteBasse(uint32_t ANumeroRelationPeriodeNotationService,
                                      uint16_t ACoefficientNoteBasse) override;
    void ModifierArrondi(uint32_t ANumeroRelationPeriodeNotationService, Type_Arrondi::TypeArrondi AArrondi) override;
    void ModifierArrondiMoyClasseGroupe(uint32_t ANumeroRelationPeriodeNotationService,
                                        Type_Arrondi::TypeArrondi AArrondi) override;
    void InverserActivitePeriode(uint32_t ANumeroRelationPeriodeNotationService) override;
    void ModifierNombreECTS(uint32_t ANumeroRelationPeriodeNotationService, int32_t ANombreECTS) override;
    void Supprimer(uint32_t ANumeroRelationPeriodeNotationService) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                       TypeOptionOperationTableau AOption) override;

private:
    void ModifierLien(uint32_t ANumero, const std::function<void(TypeRelationPeriodeNotationService&)>& AChangement);
    // The switch of a link carried to the service's other periods.
    void PropagerDansLeService(uint32_t AService, TypeGenreNotation AGenre, bool AActive);
    // The class parts under a group service (and under its sub-services) that share no active
    // period with the service they are attached to are detached.
    void VerifierRattachements(uint32_t AServiceGroupe);
    // The link is active and its period's marks or appraisals are closed for the service's class
    // (a group service: for the class of one of its class parts).
    bool EstCloture(uint32_t AService, const TypeRelationPeriodeNotationService& ALien);
    bool EstActif(uint32_t AService, uint32_t APeriode);
    void Activer(uint32_t ALien, bool AActive);
};

class TServiceRelationEleveService : public TServiceBrivel, public virtual IServiceRelationEleveService {
    TLX_CLASS(TServiceRelationEleveService, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationEleveService)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroEleve, uint32_t ANumeroRelationPeriodeNotationService, uint16_t ABonus,
               uint32_t& ANumeroCree) override;
    void ModifierBonus(uint32_t ANumeroRelationEleveService, uint16_t ABonus) override;
    void ModifierRelationPeriodeNotationService(uint32_t ANumeroRelationEleveService,
                                                uint32_t ANumeroRelationPeriodeNotationService) override;
    void Supprimer(uint32_t ANumeroRelationEleveService) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsEleveService,
                                       TypeOptionOperationTableau AOption) override;
};

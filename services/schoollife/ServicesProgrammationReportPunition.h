#pragma once
// The executions of punishments and their postponements. A schedule says when, where, for how
// long and under whose supervision a punishment is carried out and whether it was; a
// postponement holds the new date, place, room and supervisors of a schedule that had to be put
// off. Deleting a schedule deletes its postponement; deleting a postponement first unlinks every
// schedule that named it.

#include "declarations/studentlife/ServicesAbsencesPunitions.h"
#include "services/ServiceBrivel.h"

class TServiceProgrammationPunition : public TServiceBrivel, public virtual IServiceProgrammationPunition {
    TLX_CLASS(TServiceProgrammationPunition, TServiceBrivel)
    TLX_INTERFACES(IServiceProgrammationPunition)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeProgrammationPunition& AProgrammationPunition, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroPunition, uint32_t& ANumeroCree) override;
    void ModifierDateExecution(uint32_t ANumeroProgrammationPunition,
                               const TDateTime& ADateExecution) override;
    void ModifierPlaceExecution(uint32_t ANumeroProgrammationPunition, uint32_t APlaceExecution) override;
    void ModifierDureeExecution(uint32_t ANumeroProgrammationPunition,
                                const TypeDuree& ADureeExecution) override;
    void ModifierLieu(uint32_t ANumeroProgrammationPunition, uint32_t ANumeroLieu) override;
    void ModifierSurveillants(uint32_t ANumeroProgrammationPunition, uint32_t ANumeroPersonnelSurveillant,
                              uint32_t ANumeroProfesseurSurveillant) override;
    ComPtr<IResultat> ModifierSurveillantsTableau(std::span<const uint32_t> ATableauProgrammationsPunition,
                                                  uint32_t ANumeroPersonnelSurveillant,
                                                  uint32_t ANumeroProfesseurSurveillant,
                                                  TypeOptionOperationTableau AOption) override;
    void ModifierDateRealisation(uint32_t ANumeroProgrammationPunition,
                                 const TDateTime& ADateRealisation) override;
    void ModifierEtat(uint32_t ANumeroProgrammationPunition, Type3Etats AEtat) override;
    void ModifierCommentaire(uint32_t ANumeroProgrammationPunition, const String& ACommentaire) override;
    void ModifierReportPunition(uint32_t ANumeroProgrammationPunition,
                                uint32_t ANumeroReportPunition) override;
    void Supprimer(uint32_t ANumeroProgrammationPunition) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauProgrammationsPunition,
                                       TypeOptionOperationTableau AOption) override;

private:
    template <class F>
    void ModifierProgrammation(uint32_t ANumero, F&& AChangement);
};

class TServiceReportPunition : public TServiceBrivel, public virtual IServiceReportPunition {
    TLX_CLASS(TServiceReportPunition, TServiceBrivel)
    TLX_INTERFACES(IServiceReportPunition)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeReportPunition& AReportPunition, uint32_t& ANumeroCree) override;
    void Creer(const TDateTime& ADateReport, uint32_t& ANumeroCree) override;
    void ModifierDateReport(uint32_t ANumeroReportPunition, const TDateTime& ADateReport) override;
    void ModifierPlace(uint32_t ANumeroReportPunition, uint32_t APlaceReport) override;
    void ModifierLieu(uint32_t ANumeroReportPunition, uint32_t ANumeroLieu) override;
    void ModifierSurveillants(uint32_t ANumeroReportPunition, uint32_t ANumeroPersonnelSurveillant,
                              uint32_t ANumeroProfesseurSurveillant) override;
    ComPtr<IResultat> ModifierSurveillantsTableau(std::span<const uint32_t> ATableauReportsPunition,
                                                  uint32_t ANumeroPersonnelSurveillant,
                                                  uint32_t ANumeroProfesseurSurveillant,
                                                  TypeOptionOperationTableau AOption) override;
    void ModifierEtat(uint32_t ANumeroReportPunition, Type3Etats AEtat) override;
    void Supprimer(uint32_t ANumeroReportPunition) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauReportsPunition,
                                       TypeOptionOperationTableau AOption) override;

private:
    // The table's refusal of a default row first, then the change.
    template <class F>
    void ModifierReport(uint32_t ANumero, F&& AChangement);
};

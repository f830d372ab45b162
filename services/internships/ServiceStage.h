#pragma once
// Pupils' internships: one row per pupil and internship, in a session of this year, of a former
// year or both. Its date ranges carry the pupil's planned meal absences, its session the links
// between the session and the pupil's classes; it is deleted with its tutors, teachers,
// follow-ups and grading-period links.

#include "declarations/internships/ServicesStagesEleves.h"
#include "services/ServiceBrivel.h"

class TServiceStage : public TServiceBrivel, public virtual IServiceStage {
    TLX_CLASS(TServiceStage, TServiceBrivel)
    TLX_INTERFACES(IServiceStage)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeStage& AStage, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroSessionDeStage, uint32_t ANumeroEleve, uint32_t ANumeroEntreprise,
               uint32_t ANumeroSujetDeStage, uint32_t& ANumeroCree) override;
    void ModifierNumeroSessionDeStage(uint32_t ANumeroStage, uint32_t ANumeroSessionDeStage,
                                      bool AAvecGestionRelationsRessources) override;
    ComPtr<IResultat> ModifierNumerosSessionDeStageTableau(std::span<const uint32_t> ATableauStage,
                                                           uint32_t ANumeroSessionDeStage,
                                                           bool AAvecGestionRelationsRessources,
                                                           TypeOptionOperationTableau AOption) override;
    void ModifierDates(uint32_t ANumeroStage, const TIntervalDatetimeDynArray& ADates) override;
    void ModifierSujetDetaille(uint32_t ANumeroStage, const String& ASujetDetaille) override;
    void ModifierModalitesConcertation(uint32_t ANumeroStage, const String& AModalitesConcertation) override;
    void ModifierObjectifs(uint32_t ANumeroStage, const String& AObjectifs) override;
    void ModifierActivitesPrevues(uint32_t ANumeroStage, const String& AActivitesPrevues) override;
    void ModifierCompetencesVisees(uint32_t ANumeroStage, const String& ACompetencesVisees) override;
    void ModifierModalitesEvaluation(uint32_t ANumeroStage, const String& AModalitesEvaluation) override;
    void ModifierCommentaire(uint32_t ANumeroStage, const String& ACommentaire) override;
    void ModifierSignatureConvention(uint32_t ANumeroStage, bool ASignatureConvention) override;
    void ModifierOffreDeStage(uint32_t ANumeroStage, uint32_t ANumeroOffreDeStage) override;
    void ModifierSujetDeStage(uint32_t ANumeroStage, uint32_t ANumeroSujetDeStage) override;
    void ModifierEntreprise(uint32_t ANumeroStage, uint32_t ANumeroEntreprise) override;
    void ModifierDateInterruption(uint32_t ANumeroStage, const TDateTime& ADateInterruption) override;
    ComPtr<IResultat> ModifierSujetDeStageTableau(std::span<const uint32_t> ATableauStages,
                                                  uint32_t ANumeroSujetDeStage,
                                                  TypeOptionOperationTableau AOption) override;
    void ModifierNumeroSessionStageHistorique(uint32_t ANumeroStage,
                                              uint32_t ANumeroSessionStageHistorique) override;
    ComPtr<IResultat>
    ModifierNumeroSessionStageHistoriqueTableau(std::span<const uint32_t> ATableauStages,
                                                uint32_t ANumeroSessionStageHistorique,
                                                TypeOptionOperationTableau AOption) override;
    void EnleverSessionDeStage(uint32_t ANumeroStage) override;
    ComPtr<IResultat> EnleverSessionDeTableauStages(std::span<const uint32_t> ATableauStages,
                                                    TypeOptionOperationTableau AOption) override;
    void EnleverSessionDeStageHistorique(uint32_t ANumeroStage) override;
    ComPtr<IResultat> EnleverSessionHistoriqueDeTableauStages(std::span<const uint32_t> ATableauStages,
                                                              TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroStage) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauStages,
                                       TypeOptionOperationTableau AOption) override;

private:
    // A text of the agreement, after the modification check.
    void ModifierTexte(uint32_t ANumeroStage, String TypeStage::*AChamp, const String& AValeur);
    // The array form of a modification over the internships.
    ComPtr<IResultat> Tableau(bool ASuppression, std::span<const uint32_t> AStages,
                              TypeOptionOperationTableau AOption,
                              const std::function<void(uint32_t)>& AOperation);
    // The planned absences of the pupil's meals over the days of a range: added or taken away.
    void MarquerRepas(uint32_t AEleve, const TypeIntervalDateTime& APlage, bool AAjout);
};

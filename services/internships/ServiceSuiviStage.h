#pragma once
// The follow-up events of an internship: each of a kind, at a date and a place, by a person of
// the school named by genre, with the tutor concerned and the letter or SMS template used.

#include "declarations/internships/ServicesStagesEleves.h"
#include "services/ServiceBrivel.h"

class TServiceSuiviStage : public TServiceBrivel, public virtual IServiceSuiviStage {
    TLX_CLASS(TServiceSuiviStage, TServiceBrivel)
    TLX_INTERFACES(IServiceSuiviStage)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeSuiviStage& ASuiviStage, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroStage, uint32_t ANumeroObjetDossier, const TDateTime& ADate,
               TypeGenreIndividu AGenreIndividu, uint32_t ANumeroIndividu, uint32_t& ANumeroCree) override;
    void ModifierDate(uint32_t ANumeroSuiviStage, const TDateTime& ADate) override;
    void ModifierObjetDossier(uint32_t ANumeroSuiviStage, uint32_t ANumeroObjetDossier) override;
    void ModifierLieuDossier(uint32_t ANumeroSuiviStage, uint32_t ANumeroLieuDossier) override;
    void ModifierCommentaire(uint32_t ANumeroSuiviStage, const String& ACommentaire) override;
    void ModifierLettreType(uint32_t ANumeroSuiviStage, uint32_t ANumeroLettreType) override;
    ComPtr<IResultat> ModifierLettreTypeTableau(std::span<const uint32_t> ATableauSuivisStage,
                                                uint32_t ANumeroLettreType,
                                                TypeOptionOperationTableau AOption) override;
    void ModifierSMSType(uint32_t ANumeroSuiviStage, uint32_t ANumeroSMSType) override;
    ComPtr<IResultat> ModifierSMSTypeTableau(std::span<const uint32_t> ATableauSuivisStage,
                                             uint32_t ANumeroSMSType,
                                             TypeOptionOperationTableau AOption) override;
    void ModifierMaitreDeStage(uint32_t ANumeroSuiviStage, uint32_t ANumeroMaitreDeStage) override;
    void ModifierIndividu(uint32_t ANumeroSuiviStage, TypeGenreIndividu AGenreIndividu,
                          uint32_t ANumeroIndividu) override;
    void Supprimer(uint32_t ANumeroSuiviStage) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauSuiviStage,
                                       TypeOptionOperationTableau AOption) override;

private:
    template <class F>
    void Modifier(uint32_t ANumeroSuiviStage, F&& AChangement);
    ComPtr<IResultat> Tableau(bool ASuppression, std::span<const uint32_t> ASuivis,
                              TypeOptionOperationTableau AOption,
                              const std::function<void(uint32_t)>& AOperation);
};

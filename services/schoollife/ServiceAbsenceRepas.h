#pragma once
// The meal absences of pupils: one row per pupil and day holding, for the lunch and for the
// dinner, whether the absence was planned, happened or was validated. A state change of one meal
// follows the rules that keep the three states consistent (planned implies effective, validated
// implies effective and, while the meal may still be planned, planned) and moves the counts of the
// day's half-board check; an absence of a pupil plans or unplans the meals it covers.

#include "declarations/studentlife/ServicesRepasInternat.h"
#include "services/ServiceBrivel.h"

class TServiceAbsenceRepas : public TServiceBrivel, public virtual IServiceAbsenceRepas {
    TLX_CLASS(TServiceAbsenceRepas, TServiceBrivel)
    TLX_INTERFACES(IServiceAbsenceRepas)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroEleve, const TDateTime& ADateRepas, TypeGenreRepasEleve AGenreRepas,
               const TypeSetEtatAbsenceRepas& ASetEtatRepas, uint32_t& ANumeroCree) override;
    ComPtr<IResultat> CreerPourTableauEleves(std::span<const uint32_t> ATableauEleves,
                                             const TDateTime& ADateRepas, TypeGenreRepasEleve AGenreRepas,
                                             const TypeSetEtatAbsenceRepas& ASetEtatRepas,
                                             TypeOptionOperationTableau AOption) override;
    void Modifier(uint32_t ANumeroAbsenceRepas, TypeAbsenceRepas& AAbsenceRepas) override;
    void ModifierGenreRepas(uint32_t ANumeroAbsenceRepas, TypeGenreRepasEleve AGenreRepas,
                            TypeEtatAbsenceRepas AEtatRepas) override;
    void ModifierGenresRepas(uint32_t ANumeroAbsenceRepas, TypeGenreRepasEleve AGenreRepas,
                             const TypeSetEtatAbsenceRepas& ASetEtatRepas) override;
    ComPtr<IResultat> ModifierGenresRepasTableau(std::span<const uint32_t> ATableauAbsenceRepas,
                                                 TypeGenreRepasEleve AGenreRepas,
                                                 const TypeSetEtatAbsenceRepas& ASetEtatRepas,
                                                 TypeOptionOperationTableau AOption) override;
    void ModifierReglement(uint32_t ANumeroAbsenceRepas, bool ARegle) override;
    ComPtr<IResultat> ModifierReglementTableau(std::span<const uint32_t> ATableauAbsenceRepas, bool AReglee,
                                               TypeOptionOperationTableau AOption) override;
    void ModifierLettreType(uint32_t ANumeroAbsenceRepas, uint32_t ANumeroLettreType) override;
    ComPtr<IResultat> ModifierLettreTypeTableau(std::span<const uint32_t> ATableauAbsenceRepas,
                                                uint32_t ANumeroLettreType,
                                                TypeOptionOperationTableau AOption) override;
    void ModifierSMSType(uint32_t ANumeroAbsenceRepas, uint32_t ANumeroSMSType) override;
    ComPtr<IResultat> ModifierSMSTypeTableau(std::span<const uint32_t> ATableauAbsenceRepas,
                                             uint32_t ANumeroSMSType,
                                             TypeOptionOperationTableau AOption) override;
    void ModifierEnvoyerSMS(uint32_t ANumeroAbsenceRepas, bool AEnvoyerSMS) override;
    ComPtr<IResultat> ModifierEnvoyerSMSTableau(std::span<const uint32_t> ATableauAbsenceRepas,
                                                bool AEnvoyerSMS,
                                                TypeOptionOperationTableau AOption) override;
    void ModifierDateEcheance(uint32_t ANumeroAbsenceRepas, const TDateTime& ADateEcheance) override;
    ComPtr<IResultat> ModifierDateEcheanceTableau(std::span<const uint32_t> ATableauAbsenceRepas,
                                                  const TDateTime& ADateEcheance,
                                                  TypeOptionOperationTableau AOption) override;
    void ModifierEnvoyerLettre(uint32_t ANumeroAbsenceRepas, bool AEnvoyerLettre) override;
    ComPtr<IResultat> ModifierEnvoyerLettreTableau(std::span<const uint32_t> ATableauAbsenceRepas,
                                                   bool AEnvoyerLettre,
                                                   TypeOptionOperationTableau AOption) override;
    void ModifierPourPublipostage(uint32_t ANumeroAbsenceRepas, uint32_t ANumeroLettreType,
                                  const TDateTime& ADateEcheance, bool AEnvoyerLettre) override;
    ComPtr<IResultat> CreerSupprimerOuModifierPourTableauElevesALaDate(
        std::span<const uint32_t> ATableauEleves, const TDateTime& ADate, TypeGenreRepasEleve AGenreDuRepas,
        TypeEtatAbsenceRepas AEtatDuRepas, TypeGenreActionEtatAbsenceRepas AGenreAction,
        bool ATjsPermettreEnleverEtatPrevu, TypeOptionOperationTableau AOption) override;
    void CreerSupprimerOuModifierPourEleveNumeroALaDate(uint32_t ANoEleve, const TDateTime& ADate,
                                                        TypeGenreRepasEleve AGenreDuRepas,
                                                        TypeEtatAbsenceRepas AEtatDuRepas,
                                                        TypeGenreActionEtatAbsenceRepas AGenreAction,
                                                        bool ATjsPermettreEnleverEtatPrevu) override;
    void CreationOuSuppressionEntreLesPlacesPourEleveNumeroEntraineModificationPrevision(
        uint32_t ANoEleve, uint32_t APlaceDebut, uint32_t APlaceFin, bool APourCreation) override;
    void Supprimer(uint32_t ANumeroAbsenceRepas) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAbsenceRepas,
                                       TypeOptionOperationTableau AOption) override;

private:
    template <class F>
    void ModifierAbsenceRepas(uint32_t ANumero, F&& AChangement);
    ComPtr<IResultat> Tableau(std::span<const uint32_t> ANumeros, TypeOptionOperationTableau AOption,
                              const std::function<void(uint32_t)>& AOperation, bool ASuppression = false);
    // The day's half-board check told of a meal's states changing.
    void SignalerAuControle(TypeGenreRepasEleve ARepas, TDateTime ADate,
                            const TypeSetEtatAbsenceRepas& AAvant, const TypeSetEtatAbsenceRepas& AApres);
};

// The state set of one meal after an action on one of its states. APrevisionModifiable: the
// planned state of that meal may still change; ATjsPermettreEnleverEtatPrevu: removing the
// validated state may also remove the planned one.
TypeSetEtatAbsenceRepas EtatsRepasApresAction(TypeSetEtatAbsenceRepas AEtats, TypeEtatAbsenceRepas AEtat,
                                              TypeGenreActionEtatAbsenceRepas AAction,
                                              bool APrevisionModifiable, bool ATjsPermettreEnleverEtatPrevu);

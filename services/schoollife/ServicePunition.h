#pragma once
// The punishments of pupils: exclusions from a lesson, detentions, community work, extra
// homework and the others. A new punishment gets its first execution schedule and, when its
// object asks for one, its incident file; changing its object moves it between files; deleting
// it takes its schedules, files and summons events and unlinks the lateness and observations that
// name it. A click on the attendance grid creates, lengthens, shortens, merges or deletes the
// exclusions from a lesson of the pupils clicked.

#include "declarations/studentlife/ServicesAbsencesPunitions.h"
#include "services/ServiceBrivel.h"

class TServicePunition : public TServiceBrivel, public virtual IServicePunition {
    TLX_CLASS(TServicePunition, TServiceBrivel)
    TLX_INTERFACES(IServicePunition)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypePunition& APunition, bool AAffecterDureeSelonCours, uint32_t ANumeroProfesseur,
                        uint32_t& ANumeroCree) override;
    void GererExclusionDeCoursPourLesEleves(std::span<const uint32_t> ATableauEleves, uint32_t APlaceDebut,
                                            uint32_t APlaceFinTheorique, uint32_t ANumeroMotif,
                                            uint32_t ANumeroProfesseur, bool APourTouteLExclusion) override;
    void Modifier(uint32_t ANumeroPunition, TypePunition& APunition) override;
    void ModifierNature(uint32_t ANumeroPunition, uint32_t ANumeroNaturePunition) override;
    void ModifierObjetDossier(uint32_t ANumeroPunition, uint32_t ANumeroObjetDossier,
                              uint32_t ANumeroProfesseur) override;
    void ModifierLettreType(uint32_t ANumeroPunition, uint32_t ANumeroLettreType) override;
    ComPtr<IResultat> ModifierLettreTypeTableau(std::span<const uint32_t> ATableauPunitions,
                                                uint32_t ANumeroLettreType,
                                                TypeOptionOperationTableau AOption) override;
    void ModifierSMSType(uint32_t ANumeroPunition, uint32_t ANumeroSMSType) override;
    ComPtr<IResultat> ModifierSMSTypeTableau(std::span<const uint32_t> ATableauPunitions,
                                             uint32_t ANumeroSMSType,
                                             TypeOptionOperationTableau AOption) override;
    void ModifierPlaceDemandee(uint32_t ANumeroPunition, uint32_t APlace) override;
    void ModifierDuree(uint32_t ANumeroPunition, uint32_t ADuree) override;
    void ModifierPlaceEtDureeExclusion(uint32_t ANumeroPunition, uint32_t APlace, uint32_t ADuree) override;
    void ModifierDateDemande(uint32_t ANumeroPunition, const TDateTime& ADate) override;
    void ModifierCommentaireDemande(uint32_t ANumeroPunition, const String& ACommentaire) override;
    void ModifierCirconstance(uint32_t ANumeroPunition, const String& ACirconstance) override;
    void ModifierRetenueMultiple(uint32_t ANumeroPunition, bool ARetenueMultiple) override;
    void ModifierDemandeurs(uint32_t ANumeroPunition, uint32_t ANumeroPersonnelDemandeur,
                            uint32_t ANumeroProfesseurDemandeur) override;
    void ModifierEtatLettreEnvoyee(uint32_t ANumeroPunition, bool ALettreEnvoyee) override;
    ComPtr<IResultat> ModifierEtatLettreEnvoyeeDuTableau(std::span<const uint32_t> ATableauPunitions,
                                                         bool ALettreEnvoyee,
                                                         TypeOptionOperationTableau AOption) override;
    void ModifierEtatSMSEnvoye(uint32_t ANumeroPunition, bool ASMSEnvoye) override;
    ComPtr<IResultat> ModifierEtatSMSEnvoyeDuTableau(std::span<const uint32_t> ATableauPunitions,
                                                     bool ASMSEnvoye,
                                                     TypeOptionOperationTableau AOption) override;
    void DepersonnaliserTableau(std::span<const uint32_t> ATableauPunitions,
                                TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroPunition) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauPunitions,
                                       TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;

private:
    template <class F>
    void ModifierPunition(uint32_t ANumero, F&& AChangement);
    // The table's refusal of a default row first, then the change.
    template <class F>
    void ModifierPunitionAutorisee(uint32_t ANumero, F&& AChangement);
    ComPtr<IResultat> Tableau(std::span<const uint32_t> ANumeros, TypeOptionOperationTableau AOption,
                              const std::function<void(uint32_t)>& AOperation, bool ASuppression = false);

    // An exclusion from a lesson lasts to the end of the pupil's lesson at its place, asked by
    // that lesson's teacher; other natures are left alone.
    void AppliquerDureeSelonCours(TypePunition& APunition);
    // The punishment's elements of incident files deleted, and the files that existed only for it.
    void RetirerDesDossiers(uint32_t ANumeroPunition);

    // Grid clicks on exclusions: the pupil's exclusion at a place beside the clicked ones (none
    // where the pupil has a lesson), the merge of the clicked places (APlaces from APlace) into
    // their neighbours, and the toggle of an existing exclusion.
    uint32_t ExclusionVoisine(uint32_t AEleve, uint32_t APlace);
    void FusionnerExclusions(uint32_t AAvant, uint32_t AApres, uint32_t APlace, uint32_t APlaces,
                             uint32_t ANumeroMotif, uint32_t ANumeroProfesseur);
    void BasculerExclusion(uint32_t AExclusion, uint32_t APlace, uint32_t ANumeroMotif,
                           uint32_t ANumeroProfesseur, bool APourTouteLExclusion);
};

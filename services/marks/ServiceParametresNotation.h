#pragma once
// The marks and averages settings of the base. Each operation hands its value to the settings'
// setter, which changes nothing when the value is the same. Showing or hiding the overall average
// also sets it on every report card, in the same commit. A kind of appraisal or of extended mark
// beyond its enumeration is refused before anything changes.

#include "declarations/assessment/ServiceParametresNotation.h"
#include "services/ServiceBrivel.h"

class TServiceParametresNotation : public TServiceBrivel, public virtual IServiceParametresNotation {
    TLX_CLASS(TServiceParametresNotation, TServiceBrivel)
    TLX_INTERFACES(IServiceParametresNotation)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void ModifierGenreHyperNoteParDefaut(TypeGenreHyperNote AGenre) override;
    void ModifierEcartHyperNoteHaut(uint32_t AEcart) override;
    void ModifierEcartHyperNoteBas(uint32_t AEcart) override;
    void ModifierAfficherMoyenneGenerale(bool AAfficher) override;
    void ModifierResultatAfficherRegroupement(bool AAfficher) override;
    void ModifierNotationParDefaut(TypeGenreNotation ANotationParDefaut) override;
    void ModifierBaremeServiceNotation(uint32_t ABaremeServiceNotation) override;
    void ModifierTailleMaxAppreciation(TypeGenreAppreciation AGenreAppreciation,
                                       uint32_t ATailleMax) override;
    void ModifierAfficherMoyenneAnnuelleDesServices(bool AAfficher) override;
    void ModifierAfficherMoyenneGeneraleSuiviPluriannuel(bool AAfficher) override;
    void ModifierAfficherAbbreviationNiveauDAcquisition(bool AAfficher) override;
    void ModifierVerrouValidationsAnneesPrecedentes(bool AVerrouiller) override;
    void ModifierVerrouValidationsAnneesEnCours(bool AVerrouiller) override;
    void ModifierVerrouApresNbJours(int32_t AApresNbJours) override;

private:
    TParametresNotation* Parametres() const;
};

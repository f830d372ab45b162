#pragma once
// The grading periods of a base. A new period is attached to every teaching service and class;
// a deleted one takes with it, in one transaction, everything that hangs on it, through each
// owner's service, its class-council sessions moving to the continuous period. The predefined
// periods keep their names and stay, their dates still change.

#include "declarations/subjects/ServicesFamillesPeriodesNotation.h"
#include "services/ServiceBrivel.h"

class TServicePeriodeNotation : public TServiceBrivel, public virtual IServicePeriodeNotation {
    TLX_CLASS(TServicePeriodeNotation, TServiceBrivel)
    TLX_INTERFACES(IServicePeriodeNotation)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    // The trimester is kept for a trimester's kind only, the semester for a semester's.
    void Creer(const String& ALibelle, const String& AAbreviation, TypeGenreNotation AGenreNotation,
               TypeNotationTrimestrielle ANotationTrimestrielle, TypeNotationSemestrielle ANotationSemestrielle,
               bool AModifiable, uint32_t& ANumeroCree) override;
    // Keeps the stored ident.
    void Modifier(uint32_t ANumeroPeriodeNotation, TypePeriodeNotation& APeriodeNotation) override;
    void ModifierLibelle(uint32_t ANumeroPeriodeNotation, const String& ALibelle) override;
    void ModifierAbreviation(uint32_t ANumeroPeriodeNotation, const String& AAbreviation) override;
    // The dates are taken as sent, in any order.
    void ModifierDateDebut(uint32_t ANumeroPeriodeNotation, const TDateTime& ADate) override;
    ComPtr<IResultat> ModifierDateDebutTableau(std::span<const uint32_t> ATableauPeriodeNotation,
                                               const TDateTime& ADate, TypeOptionOperationTableau AOption) override;
    void ModifierDateFin(uint32_t ANumeroPeriodeNotation, const TDateTime& ADate) override;
    ComPtr<IResultat> ModifierDateFinTableau(std::span<const uint32_t> ATableauPeriodeNotation, const TDateTime& ADate,
                                             TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroPeriodeNotation) override;

private:
    ComPtr<IResultat> Tableau(std::span<const uint32_t> ANumeros, TypeOptionOperationTableau AOption,
                              const std::function<void(uint32_t)>& AOperation);
};

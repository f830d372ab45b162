#pragma once
// The settings of the absenteeism count reported to the national survey. The threshold and the
// number of open half-days change nothing when the value is the same; a closed half-day added or
// removed is always recorded and published, even when the set stays as it was. A half-day beyond
// its enumeration is refused before anything changes.

#include "declarations/assessment/ServiceParametresDEP.h"
#include "services/ServiceBrivel.h"

class TServiceParametresDEP : public TServiceBrivel, public virtual IServiceParametresDEP {
    TLX_CLASS(TServiceParametresDEP, TServiceBrivel)
    TLX_INTERFACES(IServiceParametresDEP)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void ModifierSeuilDEP(double AValeurSeuilDEP) override;
    void ModifierNbDemiJourneesOuvrees(int32_t AValeur) override;
    void ModifierJourFermeture(TypeDemiJournee ADemiJournee, const TDateTime& AJour, bool AOnAjoute) override;

private:
    TParametresDEP* Parametres() const;
};

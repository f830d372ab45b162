#pragma once
// The settings of the national brevet exam. Each operation hands its value to the settings'
// setter, which changes nothing when the value is the same; a rounding or a kind of automatic
// assignment beyond its enumeration is refused before anything changes.

#include "declarations/assessment/ServiceParametresBrevet.h"
#include "services/ServiceBrivel.h"

class TServiceParametresBrevet : public TServiceBrivel, public virtual IServiceParametresBrevet {
    TLX_CLASS(TServiceParametresBrevet, TServiceBrivel)
    TLX_INTERFACES(IServiceParametresBrevet)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void ModifierArrondiGeneral(Type_Arrondi::TypeArrondi AArrondiGeneral) override;
    void ModifierSeuilAffectationMaitrise(TypeGenreAffectationAuto AGenre, uint32_t ASeuil) override;
    void ModifierMasquerMatiereHistoireDesArts(bool AMasquerMatiereHistoireDesArts) override;

private:
    TParametresBrevet* Parametres() const;
};

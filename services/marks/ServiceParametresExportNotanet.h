#pragma once
// The options of the export of brevet results. Each operation hands its value to the settings'
// setter, which changes nothing when the value is the same; an option beyond its enumeration is
// refused before anything changes.

#include "declarations/assessment/ServiceParametresExportNotanet.h"
#include "services/ServiceBrivel.h"

class TServiceParametresExportNotanet : public TServiceBrivel,
                                        public virtual IServiceParametresExportNotanet {
    TLX_CLASS(TServiceParametresExportNotanet, TServiceBrivel)
    TLX_INTERFACES(IServiceParametresExportNotanet)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void ModifierOptionExportMMNonCalculees(TypeOptionExportMMNonCalculees AOption) override;
    void ModifierOptionExportMMFacultative(bool AFacultative) override;

private:
    TParametresExportNotanet* Parametres() const;
};

#pragma once
// The settings of the timetable's text imports. A value equal to the one held changes nothing
// and commits nothing.

#include "declarations/courses/ServiceParametresImportTexte.h"
#include "services/ServiceBrivel.h"

class TParametresImportTexte;

class TServiceParametresImportTexte : public TServiceBrivel, public virtual IServiceParametresImportTexte {
    TLX_CLASS(TServiceParametresImportTexte, TServiceBrivel)
    TLX_INTERFACES(IServiceParametresImportTexte)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void ModifierPonderationsEnSoixantiemes(bool AEnSoixantiemes) override;

private:
    TParametresImportTexte* Parametres() const;
};

#include "services/settings/ServiceParametresImportTexte.h"

#include "data/settings/ParametresBrv_ImportTexte.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/ParametresDeLaBase.h"
#include "services/settings/ServicesParametres.h"

TLX_CLASS_IMPL(TServiceParametresImportTexte)

void TServiceParametresImportTexte::DeclarerProxies() {
    EnregistrerService(IServiceParametresImportTexte::Declaration(), TypesDeClientParametres);
}

TParametresImportTexte* TServiceParametresImportTexte::Parametres() const {
    return ParametresDeLaBase(Base()->ParametresImportTexte());
}

void TServiceParametresImportTexte::ModifierPonderationsEnSoixantiemes(bool AEnSoixantiemes) {
    Parametres()->SetPonderationsEnSoixantiemes(AEnSoixantiemes);
}

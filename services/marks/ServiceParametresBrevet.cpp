#include "services/marks/ServiceParametresBrevet.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/ParametresDeLaBase.h"

TLX_CLASS_IMPL(TServiceParametresBrevet)

void TServiceParametresBrevet::DeclarerProxies() {
    EnregistrerService(IServiceParametresBrevet::Declaration(), 10);
}

TParametresBrevet* TServiceParametresBrevet::Parametres() const {
    return ParametresDeLaBase(Base()->ParametresBrevet());
}

void TServiceParametresBrevet::ModifierArrondiGeneral(Type_Arrondi::TypeArrondi AArrondiGeneral) {
    VerifierEnumeration(AArrondiGeneral, TEnumInfo<Type_Arrondi::TypeArrondi>::Max);
    Parametres()->SetArrondiGeneral(AArrondiGeneral);
}

void TServiceParametresBrevet::ModifierSeuilAffectationMaitrise(TypeGenreAffectationAuto AGenre,
                                                                uint32_t ASeuil) {
    VerifierEnumeration(AGenre, Aff_Auto_Avis);
    Parametres()->SetSeuilAffectationMaitrise(AGenre, ASeuil);
}

void TServiceParametresBrevet::ModifierMasquerMatiereHistoireDesArts(bool AMasquerMatiereHistoireDesArts) {
    Parametres()->SetMasquerMatiereHistoireDesArts(AMasquerMatiereHistoireDesArts);
}

#include "services/marks/ServiceParametresDEP.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/ParametresDeLaBase.h"

TLX_CLASS_IMPL(TServiceParametresDEP)

void TServiceParametresDEP::DeclarerProxies() {
    EnregistrerService(IServiceParametresDEP::Declaration(), 10);
}

TParametresDEP* TServiceParametresDEP::Parametres() const {
    return ParametresDeLaBase(Base()->ParametresDEP());
}

void TServiceParametresDEP::ModifierSeuilDEP(double AValeurSeuilDEP) {
    Parametres()->SetSeuilDEP(AValeurSeuilDEP);
}

void TServiceParametresDEP::ModifierNbDemiJourneesOuvrees(int32_t AValeur) {
    Parametres()->SetNbDemiJourneesOuvrees(AValeur);
}

void TServiceParametresDEP::ModifierJourFermeture(TypeDemiJournee ADemiJournee, const TDateTime& AJour,
                                                  bool AOnAjoute) {
    VerifierEnumeration(ADemiJournee, ApresMidi);
    Parametres()->SetJourFermeture(ADemiJournee, AOnAjoute, AJour);
}

#include "data/settings/ParametresBrv_DEP.h"

#include "foundation/serialisation/CustomParametre.h"
#include "foundation/serialisation/DictionnaireParametres.h"

TLX_CLASS_IMPL(TParametresDEP)

bool TParametresDEP::MemesValeurs(const TParametresBrv& AAutre) const {
    const auto* autre = dynamic_cast<const TParametresDEP*>(&AAutre);
    return autre && autre->FSeuilDEP == FSeuilDEP && autre->FNbDemiJourneesOuvrees == FNbDemiJourneesOuvrees &&
           autre->FJoursFermeture->MemesDates(*FJoursFermeture);
}

void TParametresDEP::InitialiserValeurs() {
    FSeuilDEP = 1.0 / 12;
    FNbDemiJourneesOuvrees = 0;
}

void TParametresDEP::AppliquerModification(uint32_t AOperation, TDictionnaireParametres& P) {
    switch (AOperation) {
    case opSeuilDEP:
        SetSeuilDEP(P.GetReal(u""));
        break;
    case opJourFermeture:
        if (const uint32_t demiJournee = P.GetCardinal(u"DJ"); demiJournee <= ApresMidi)
            SetJourFermeture(TypeDemiJournee(demiJournee), P.GetBoolean(u"OA"), P.GetDateTime(u"JO"));
        break;
    case opNbDemiJourneesOuvrees:
        SetNbDemiJourneesOuvrees(P.GetInteger(u""));
        break;
    default:
        break;
    }
}

void TParametresDEP::SetSeuilDEP(double AValeur) {
    if (Changer(FSeuilDEP, AValeur)) Publier(opSeuilDEP, {ParametreReal(AValeur)});
}

void TParametresDEP::SetJourFermeture(TypeDemiJournee ADemiJournee, bool AAjouter, TDateTime AJour) {
    AvantModification();
    FJoursFermeture->AjouterOuRetirer(ADemiJournee, AAjouter, AJour);
    Publier(opJourFermeture, {ParametreCardinal(uint32_t(ADemiJournee), u"DJ"), ParametreDateTime(AJour, u"JO"),
                              ParametreBooleen(AAjouter, u"OA")});
}

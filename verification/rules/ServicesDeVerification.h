#pragma once
// What the rules of a school base's table verifiers share when they correct through the
// services: the provider of an interface in the base's list (refused "Service non recensé" when
// the base serves none, so that the correction is reported and nothing else changes), and the
// messages made of a text followed by an article's number.

#include "data/xi/BaseXi.h"
#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Erreur.h"

struct TServicesDeVerification {
    template <class I>
    static ComPtr<I> Fournisseur(TBaseXi* ABaseXi) {
        ComPtr<I> service;
        GetServiceDeListe(ABaseXi ? ABaseXi->ListeServices() : nullptr, service);
        return service;
    }
    // ATexte followed directly by the number in decimal.
    static ComPtr<IErreur> ErreurNumero(const String& ATexte, uint32_t ANumero) {
        return ComPtr<IErreur>(new TErreur(ATexte + IntToStr(ANumero)));
    }
};

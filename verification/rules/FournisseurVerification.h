#pragma once
// How rules reach the services of their base: the provider of an interface in the base's list,
// refused ("Service non recensé") when the list serves none, so that a correction without its
// service is reported by the per-article loop instead of dereferencing nothing.

#include "data/xi/BaseXi.h"
#include "declarations/ServiceBrv.h"

class TFournisseurVerification : public TClasseNonInstanciable {
    TLX_CLASS(TFournisseurVerification, TClasseNonInstanciable)
public:
    template <class I>
    static ComPtr<I> Service(const TBaseXi* ABaseXi) {
        ComPtr<I> service;
        GetServiceDeListe(ABaseXi->ListeServices(), service);
        return service;
    }
};

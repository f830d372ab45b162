#pragma once
// How client-side code (imports, the administration synchronisation, base checks and repairs,
// converters) edits the current base through its services without handling each service's
// exceptions: every call goes through one of these forms, which fetch the service of the current
// base (the loaded base of the current base number) through its typed getter, run one operation
// and turn the outcome into a value. No exception leaves them; the outcome is the only trace, and
// callers that must report a failure check it. None opens a transaction: each operation is one on
// the server side. Main thread only.
//
//     AppelerService(&IServiceSalle::ModifierCapacite, salle, 30)        True, False on exception
//     CreerParService(&IServiceSalle::Creer, u"B12")                     the created number, 0
//     AppelerServiceTableau(&IServiceGroupe::SupprimerTableau, groupes)  True for an empty array
//                                                                        without a call; else with
//                                                                        OOT_ContinuerSiErreur, False
//                                                                        when the result fails
//     AppelerServiceSurCourant<TXiProfesseur>(&IServiceProfesseur::ModifierPrenom, u"Ana")
//                                                                        on the table's current article
//     ReponseServiceDeBase(base, &IServiceIntegriteGAEV::ComposanteCompatibleAvecGroupe, g, Classe, c)
//                                                                        the operation's own Boolean on
//                                                                        that base, False on exception
//
// Named helpers for the operations the client routines use sit in ServicesClient.h.

#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/common/ResultatOperationTableau.h"

#include <cstdint>
#include <span>
#include <utility>

// The current base; nil when none is loaded under the current number.
TBaseXiBrv* BaseCouranteClient();

// The service of the current base through its getter; raises when there is no base, no list of
// services or no such service.
IListeServicesInvocables* ListeServicesBaseCourante();
template <class I>
ComPtr<I> ServiceBaseCourante() {
    ComPtr<I> service;
    GetServiceDeListe(ListeServicesBaseCourante(), service);
    return service;
}

// Any operation: True when it returned.
template <class I, class R, class... P, class... A>
bool AppelerService(R (I::*AOperation)(P...), A&&... AArguments) noexcept {
    try {
        ComPtr<I> service = ServiceBaseCourante<I>();
        (service.get()->*AOperation)(std::forward<A>(AArguments)...);
        return true;
    } catch (...) {
        return false;
    }
}

// A creation whose last parameter is its out ANumeroCree: the number received, 0 on exception.
template <class I, class... P, class... A>
uint32_t CreerParService(void (I::*AOperation)(P...), A&&... AArguments) noexcept {
    uint32_t numero = 0;
    try {
        ComPtr<I> service = ServiceBaseCourante<I>();
        (service.get()->*AOperation)(std::forward<A>(AArguments)..., numero);
        return numero;
    } catch (...) {
        return 0;
    }
}

// An operation answering a Boolean, on the services of the base given rather than the current
// one: its own answer, False on exception (or without a base).
template <class I, class... P, class... A>
bool ReponseServiceDeBase(TBaseXi* ABase, bool (I::*AOperation)(P...), A&&... AArguments) noexcept {
    try {
        if (!ABase) return false;
        ComPtr<I> service;
        GetServiceDeListe(ABase->ListeServices(), service);
        return (service.get()->*AOperation)(std::forward<A>(AArguments)...);
    } catch (...) {
        return false;
    }
}

// True when the result is nil or does not fail (an array result fails when one element failed).
inline bool ResultatSansEchec(IResultat* AResultat) {
    return !AResultat || !AResultat->EstErreur();
}

// An array operation (the array first, AOption last): an empty array makes no call.
template <class I, class... P, class... A>
bool AppelerServiceTableau(ComPtr<IResultat> (I::*AOperation)(P...), std::span<const uint32_t> ATableau,
                           A&&... AArguments) noexcept {
    if (ATableau.empty()) return true;
    try {
        ComPtr<I> service = ServiceBaseCourante<I>();
        ComPtr<IResultat> resultat =
            (service.get()->*AOperation)(ATableau, std::forward<A>(AArguments)..., OOT_ContinuerSiErreur);
        return ResultatSansEchec(resultat.get());
    } catch (...) {
        return false;
    }
}

// The table X of the current base; nil without a base.
template <class X>
X* TableBaseCourante() {
    TBaseXiBrv* base = BaseCouranteClient();
    return base ? dynamic_cast<X*>(base->GetTableFromType(ClassOf<X>())) : nullptr;
}

// The number of the current article of the table X (0 without base or current article).
template <class X>
uint32_t NumeroCourantTable() {
    X* table = TableBaseCourante<X>();
    return table && table->GestionCourant() ? table->GestionCourant()->NumeroArticleCourant() : 0;
}

// An operation whose first parameter is the article number, on the current article of X.
template <class X, class I, class R, class... P, class... A>
bool AppelerServiceSurCourant(R (I::*AOperation)(P...), A&&... AArguments) noexcept {
    return AppelerService(AOperation, NumeroCourantTable<X>(), std::forward<A>(AArguments)...);
}

// Makes the article current in the table X; False when it does not exist (or no base).
template <class X>
bool RendreCourant(uint32_t ANumero) {
    X* table = TableBaseCourante<X>();
    return table && table->GestionCourant() && table->GestionCourant()->Acceder(ANumero);
}

// A creation whose new article becomes current: False (the number 0) when the creation raised,
// else whether the article could be made current.
template <class X, class I, class... P, class... A>
bool CreerEtRendreCourant(uint32_t& ANumeroCree, void (I::*AOperation)(P...), A&&... AArguments) noexcept {
    ANumeroCree = 0;
    try {
        ComPtr<I> service = ServiceBaseCourante<I>();
        (service.get()->*AOperation)(std::forward<A>(AArguments)..., ANumeroCree);
    } catch (...) {
        ANumeroCree = 0;
        return false;
    }
    return RendreCourant<X>(ANumeroCree);
}

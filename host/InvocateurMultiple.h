#pragma once
// Multicast events: a method that calls every subscribed method in turn, and the
// application's registry of them, one per event type, created at the first request.
//
//     struct TNotifFermetureApplication { using Signature = void(); };
//     auto& e = Gestionnaire.Creer<TNotifFermetureApplication>();
//     e.Ajouter(Methode<&TFoo::SurFermeture>(this));
//     e.Invoquer();
//     e.Enlever(Methode<&TFoo::SurFermeture>(this));

#include "foundation/rtl/Interface.h"
#include "foundation/rtl/Object.h"
#include "host/Methode.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <typeindex>
#include <typeinfo>
#include <vector>

class TInvocateurMultipleBase {
public:
    virtual ~TInvocateurMultipleBase() = default;
};

template <class Sig>
class TInvocateurMultiple;

template <class... A>
class TInvocateurMultiple<void(A...)> : public TInvocateurMultipleBase {
public:
    using TGestionnaire = TMethode<void(A...)>;

    // Answers False when the method was subscribed already.
    bool Ajouter(const TGestionnaire& AMethode) {
        if (Contient(AMethode)) return false;
        FAbonnes.push_back(AMethode);
        return true;
    }
    bool Enlever(const TGestionnaire& AMethode) {
        auto it = std::find(FAbonnes.begin(), FAbonnes.end(), AMethode);
        if (it == FAbonnes.end()) return false;
        FAbonnes.erase(it);
        return true;
    }
    bool Contient(const TGestionnaire& AMethode) const {
        return std::find(FAbonnes.begin(), FAbonnes.end(), AMethode) != FAbonnes.end();
    }
    size_t Nombre() const { return FAbonnes.size(); }

    // A counter, as the invokers of interfaces keep one: while it is not 0 (each Suspendre
    // not yet matched by a Reprendre), a call reaches nobody.
    void Suspendre() { ++FSuspensions; }
    void Reprendre() { --FSuspensions; }
    bool Suspendu() const { return FSuspensions != 0; }

    // Calls every subscriber in the order of subscription. A subscriber that a call
    // unsubscribes is not called afterwards; one that a call subscribes waits for the next time.
    void Invoquer(A... a) const {
        if (FSuspensions != 0) return;
        // The list as the call found it, on the stack while it is short: a copy on the heap
        // cost an allocation per event, several per log-in.
        constexpr size_t NbSurPile = 8;
        TGestionnaire surPile[NbSurPile];
        std::vector<TGestionnaire> surTas;
        std::span<const TGestionnaire> abonnes;
        if (FAbonnes.size() <= NbSurPile)
            abonnes = {surPile, size_t(std::copy(FAbonnes.begin(), FAbonnes.end(), surPile) - surPile)};
        else
            abonnes = surTas = FAbonnes;
        for (const TGestionnaire& m : abonnes)
            if (Contient(m)) m(a...);
    }

private:
    std::vector<TGestionnaire> FAbonnes;
    int32_t FSuspensions = 0;
};

// The registry of multicast events, one per event type (a type with a Signature), and of the
// multicast invokers of interfaces, one per interface GUID (made by the transport layer).
class TGestionnaireInvocateursMultiples : public TObject {
    TLX_CLASS(TGestionnaireInvocateursMultiples, TObject)
public:
    template <class E>
    TInvocateurMultiple<typename E::Signature>& Creer() {
        using TInvocateur = TInvocateurMultiple<typename E::Signature>;
        // The event type's slot, given once per type and checked (another module may give the
        // same number to another type): the map's search compares type names, per event sent.
        static const size_t rang = RangNouveauType();
        if (rang < FRangs.size() && FRangs[rang].Type && *FRangs[rang].Type == typeid(E))
            return static_cast<TInvocateur&>(*FRangs[rang].Invocateur);
        auto& p = FInvocateurs[std::type_index(typeid(E))];
        if (!p) p = std::make_unique<TInvocateur>();
        if (rang >= FRangs.size()) FRangs.resize(rang + 1);
        FRangs[rang] = {&typeid(E), p.get()};
        return static_cast<TInvocateur&>(*p);
    }

    // The invoker of an interface; null when none was made.
    ComPtr<IInterface> InvocateurInterface(const TGUID& AGuid) const {
        auto it = FInvocateursInterfaces.find(AGuid);
        return it == FInvocateursInterfaces.end() ? nullptr : it->second;
    }
    void SetInvocateurInterface(const TGUID& AGuid, IInterface* AInvocateur) {
        FInvocateursInterfaces[AGuid] = AInvocateur;
    }

private:
    static size_t RangNouveauType();
    struct TRang {
        const std::type_info* Type = nullptr;
        TInvocateurMultipleBase* Invocateur = nullptr;
    };

    std::map<std::type_index, std::unique_ptr<TInvocateurMultipleBase>> FInvocateurs;
    std::vector<TRang> FRangs; // the invokers by their type's slot
    std::map<TGUID, ComPtr<IInterface>> FInvocateursInterfaces;
};

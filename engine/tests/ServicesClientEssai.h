#pragma once
// Test implementations of any declared service, installed as a base's list of services for as
// long as the object lives: each service is its declaration's own stub, whose calls arrive here
// by operation number with the addresses of their values. A test answers the operations it needs
// (writing rows as the real service would); every call is noted as "IServiceSalle.Creer", and an
// operation nobody answers raises, as a refused call would.
//
//     TServicesClientEssai services(B);
//     services.Repondre<IServiceSalle>(IServiceSalle::kNumero_Creer, [&](TCadreAppel c) {
//         ... ServicesClientEssai::Sortie<uint32_t>(c, 1) = numero;
//     });

#include "data/xi/BaseXi.h"
#include "foundation/objects/DeclarationService.h"
#include "foundation/rtl/Exceptions.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ServicesClientEssai {
// The K-th parameter (from 0) of a call; the result is Resultat.
template <class T>
T& Parametre(TCadreAppel ACadre, int32_t AK) {
    return *static_cast<T*>(ACadre[1 + AK]);
}
template <class T>
T& Sortie(TCadreAppel ACadre, int32_t AK) {
    return Parametre<T>(ACadre, AK);
}
template <class T>
T& Resultat(TCadreAppel ACadre) {
    return *static_cast<T*>(ACadre[0]);
}
} // namespace ServicesClientEssai

class TServicesClientEssai : public TObjetInterfacable, public virtual IListeServicesInvocables {
public:
    using TReponse = std::function<void(TCadreAppel)>;

    explicit TServicesClientEssai(TBaseXi* ABase) : TObjetInterfacable(false), FBase(ABase) {
        FBase->SetListeServices(this);
    }
    ~TServicesClientEssai() override { FBase->SetListeServices(nullptr); }
    TServicesClientEssai(const TServicesClientEssai&) = delete;
    TServicesClientEssai& operator=(const TServicesClientEssai&) = delete;

    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IListeServicesInvocables>(this, IID, Obj) || TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    // Only the services a test answered are registered.
    void GetService(const TGUID& AGuid, ComPtr<IInterface>& AService) override {
        AService = nullptr;
        for (const auto& s : FServices)
            if (s->Declaration->Guid == AGuid) AService = ComPtr<IInterface>(static_cast<IInterface*>(s->Souche.get()));
    }

    template <class I>
    void Repondre(int32_t ANumero, TReponse AReponse) {
        Service(I::Declaration()).Reponses[ANumero] = std::move(AReponse);
    }
    // The operation raises, as a refusal of the server.
    template <class I>
    void Refuser(int32_t ANumero) {
        Repondre<I>(ANumero, [](TCadreAppel) { throw Exception(u"Refusé"); });
    }
    // Registered, every operation unanswered.
    template <class I>
    void Declarer() {
        Service(I::Declaration());
    }

    std::vector<std::string> Appels;

private:
    struct TService : TObjetInterfacable, public virtual IConcentrateurAppels {
        TService(TServicesClientEssai* AListe, const TDeclarationService& ADeclaration)
            : TObjetInterfacable(false), Liste(AListe), Declaration(&ADeclaration),
              Souche(ADeclaration.CreerSouche(this)) {}
        bool ChercherInterface(const TGUID& IID, void** Obj) override {
            return InterfacesDe<IConcentrateurAppels>(this, IID, Obj) || TObjetInterfacable::ChercherInterface(IID, Obj);
        }
        void Invoquer(int32_t ANumero, TCadreAppel ACadre) override {
            std::string nom;
            for (const char16_t* c = Declaration->Nom; *c; ++c) nom += char(*c);
            nom += '.';
            for (const char16_t* c = Declaration->Methodes[size_t(ANumero - 3)].Nom; *c; ++c) nom += char(*c);
            Liste->Appels.push_back(nom);
            auto reponse = Reponses.find(ANumero);
            if (reponse == Reponses.end()) throw Exception(u"Opération non servie");
            reponse->second(ACadre);
        }
        TServicesClientEssai* Liste;
        const TDeclarationService* Declaration;
        std::map<int32_t, TReponse> Reponses;
        std::unique_ptr<TSoucheService> Souche;
    };

    TService& Service(const TDeclarationService& ADeclaration) {
        for (auto& s : FServices)
            if (s->Declaration->Guid == ADeclaration.Guid) return *s;
        FServices.push_back(std::make_unique<TService>(this, ADeclaration));
        return *FServices.back();
    }

    TBaseXi* FBase;
    std::vector<std::unique_ptr<TService>> FServices;
};

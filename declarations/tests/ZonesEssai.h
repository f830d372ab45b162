#pragma once
// What the tests of the declared areas share: any declared service implemented on a server by
// its own stub, whose calls a recorder answers (the operation's index; the values of the call's
// frame for the answer to fill), and a client calling it through bytes.

#include "transport/invocation/InfoServiceInvocable.h"
#include "transport/invocation/ListeProxiesServices.h"
#include "transport/invocation/ProxyServiceInvocable.h"
#include "transport/invocation/tests/ServiceEssai.h"
#include "transport/orders/tests/OctetsOrdres.h"

#include <functional>
#include <memory>

// Bytes as hexadecimal text, so that a difference shows where it is.
inline std::string EnHex(const TBytes& AOctets) {
    static const char kChiffres[] = "0123456789ABCDEF";
    std::string texte;
    for (uint8_t o : AOctets) {
        if (!texte.empty()) texte += ' ';
        texte += kChiffres[o >> 4];
        texte += kChiffres[o & 15];
    }
    return texte;
}

class TEnregistreurAppelsEssai : public TObjetInterfacable, public virtual IConcentrateurAppels {
public:
    TEnregistreurAppelsEssai() : TObjetInterfacable(false) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IConcentrateurAppels>(this, IID, Obj) || TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    void Invoquer(int32_t ANumero, TCadreAppel ACadre) override {
        Numeros.push_back(ANumero);
        if (Reponse) Reponse(ANumero, ACadre);
    }
    std::vector<int32_t> Numeros;
    std::function<void(int32_t, TCadreAppel)> Reponse;
};

struct TZoneEssai {
    explicit TZoneEssai(const TDeclarationService& ADeclaration)
        : Implementation(ADeclaration.CreerSouche(&Enregistreur)) {
        Serveur.ListeParDefaut = &Liste;
        ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(ADeclaration));
        ComPtr<IProxyServiceInvocable> recense(new TProxyGeneriqueServiceInvocable(info.get(), false, 10));
        recense->SetService(Implementation.get());
        Liste.AjouterProxy(recense.get());
        Proxy = new TProxyGeneriqueServiceInvocable(info.get(), false, 10);
        Proxy->SetInvocateur(ComPtr<IInvocateurService>(new TInvocateurServiceInterlocuteur(&Client, TGUID{})).get());
    }
    template <class I>
    ComPtr<I> Distant() {
        return Supports<I>(Proxy);
    }
    // The request of the last call as the client sent it: the order, the service, the index, the
    // in values and no annex.
    static TBytes Requete(const TBytes& AGuid, int32_t AIndice, const TBytes& AValeurs) {
        TBytes indice(4), taille(4);
        for (int i = 0; i < 4; ++i) {
            indice[size_t(i)] = uint8_t(AIndice >> (8 * i));
            taille[size_t(i)] = uint8_t(AValeurs.size() >> (8 * i));
        }
        return Chaine("TORDREINVOCATIONSERVICE") + Hex("01") + TBytes(16, 0) + AGuid + indice + taille + AValeurs +
               Hex("00 00 00 00");
    }
    static TBytes Reponse(const TBytes& AValeurs) {
        TBytes taille(4);
        for (int i = 0; i < 4; ++i) taille[size_t(i)] = uint8_t(AValeurs.size() >> (8 * i));
        return Chaine("TORDREINVOCATIONSERVICE") + ParametreComplet("ResultatTraiter", Chaine("NIL")) + taille +
               AValeurs;
    }

    TEnregistreurAppelsEssai Enregistreur;
    std::unique_ptr<TSoucheService> Implementation;
    TInterlocuteurBoucleEssai Serveur{2, nullptr};
    TInterlocuteurBoucleEssai Client{3, &Serveur};
    TListeProxiesServicesInvocables Liste;
    ComPtr<IProxyServiceInvocable> Proxy;
};

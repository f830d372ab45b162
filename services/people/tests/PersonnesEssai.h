#pragma once
// What the people-service tests share: a school base over a real file with the people services
// in its own list of proxies, the login and address readers of a pupil, and the stand-ins of
// the services of later work that the people services call (each notes its calls and does what
// its contract says on the tables), and the real history service when a test asks for it.

#include "declarations/assessment/ServicesHistoriques.h"
#include "services/appraisals/ServiceHistorique.h"
#include "declarations/classes/ServicesGroupes.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/ServiceBrivel.h"
#include "services/people/CablageServicesPersonnes.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "tables/history/TableBrv_Historique.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "data/persistence/ResultatBase.h"
#include "server/results/ResultatsStandards.h"
#include "tables/references/TableBrv_Coordonnees.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A stand-in of any declared service: the declaration's stub, whose calls are noted by operation
// number (3 for the first) and run the action given for that number, if any, on the call's
// values ([0] the result, [1 + k] the k-th parameter).
class TRemplacantEssai : public TObjetInterfacable, public virtual IConcentrateurAppels {
public:
    explicit TRemplacantEssai(const TDeclarationService& ADeclaration)
        : TObjetInterfacable(false), Souche(ADeclaration.CreerSouche(this)) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IConcentrateurAppels>(this, IID, Obj) || TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    void Invoquer(int32_t ANumero, TCadreAppel ACadre) override {
        Appels.push_back(ANumero);
        if (auto a = Actions.find(ANumero); a != Actions.end()) a->second(ACadre);
    }
    size_t Nombre(int32_t ANumero) const { return size_t(std::count(Appels.begin(), Appels.end(), ANumero)); }

    std::unique_ptr<TSoucheService> Souche;
    std::vector<int32_t> Appels;
    std::map<int32_t, std::function<void(TCadreAppel)>> Actions;
};

// Registers a stand-in under its interface in the list.
template <class I>
void RecenserEssai(TListeProxiesServicesInvocables* AListe, I* AService) {
    ComPtr<IProxyServiceInvocable> proxy(new TProxyServiceLocal(I::IID));
    proxy->SetService(ComPtr<IInterface>(AService).get());
    AListe->AjouterProxy(proxy.get());
}

// A school base in a folder of its own with the people services.
struct TBasePersonnesEssai {
    TBasePersonnesEssai() {
        Couple.Creer(Dossier.Nom("ecole.tlx"));
        Couple.Net->SetListeServicesPropre(Liste.get());
        Couple.BaseXi->SetListeServices(Liste.get());
        CreerServicesPersonnes(Liste.get(), Couple.BaseXi.get());
    }
    ~TBasePersonnesEssai() {
        Couple.BaseXi->SetListeServices(nullptr);
        Couple.Net->SetListeServicesPropre(nullptr);
        Liste->Vider();
        Remplacants.clear();
    }
    TBaseXiBrvEssai* Base() const { return Couple.BaseXi.get(); }
    TXiEleve* Eleves() const { return Base()->XiEleve(); }
    TypeEleve Eleve(uint32_t ANumero) const {
        TypeEleve e;
        Eleves()->LireArticle(ANumero, e);
        return e;
    }
    TypeAuthentifiant Authentifiant(uint32_t ANumero) const {
        TypeAuthentifiant a;
        Base()->XiAuthentifiant()->LireArticle(ANumero, a);
        return a;
    }
    TypeCoordonnees Coordonnees(uint32_t ANumero) const {
        TypeCoordonnees c;
        Base()->XiCoordonnees()->LireArticle(ANumero, c);
        return c;
    }
    // A login in its travelling form.
    static String LoginHexa(const String& AClair) {
        TypeLoginChiffre l;
        l.DeChaine(AClair);
        return l.EnChaineHexa();
    }
    static String MotDePasseHexa(const String& AClair) {
        TypeMotDePasseChiffre m;
        m.DeChaine(AClair);
        return m.EnChaineHexa();
    }
    template <class I>
    ComPtr<I> Service() const {
        ComPtr<I> s;
        GetServiceDeListe(Liste.get(), s);
        return s;
    }
    // A stand-in of the interface, registered in the base's list (kept by the fixture).
    template <class I>
    TRemplacantEssai& Remplacer() {
        Remplacants.push_back(std::make_unique<TRemplacantEssai>(I::Declaration()));
        TRemplacantEssai& r = *Remplacants.back();
        ComPtr<IProxyServiceInvocable> proxy(new TProxyServiceLocal(I::IID));
        proxy->SetService(static_cast<IInterface*>(r.Souche.get()));
        Liste->AjouterProxy(proxy.get());
        return r;
    }
    // The history service, once asked for.
    TServiceHistorique* RecenserHistorique() { return TServiceInvocable::Creer<TServiceHistorique>(Liste.get(), Base()); }

    TDossierBrvEssai Dossier;
    TCoupleBrvEssai Couple;
    std::unique_ptr<TListeProxiesServicesInvocables> Liste{new TListeProxiesServicesInvocables};
    std::vector<std::unique_ptr<TRemplacantEssai>> Remplacants;
};

// Whether the operation raised a result of class R (as an EResultat).
template <class R>
bool LeveResultat(const std::function<void()>& AOperation) {
    try {
        AOperation();
    } catch (EResultat& e) {
        ComPtr<IResultat> r;
        e.GetResultat(r);
        return ObjetDe<R>(r.get()) != nullptr;
    } catch (...) {
        return false;
    }
    return false;
}

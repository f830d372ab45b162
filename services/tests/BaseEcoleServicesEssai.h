#pragma once
// A school base over a file in a folder of its own with every service of a loaded base in its
// list, as the server's instantiator makes it, for tests of what calls those services from
// outside them (verifiers, mergers). The class descriptors of the stored-table test classes are
// defined by each test program.

#include "queries/schema/BaseXiBrv.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "transport/invocation/ListeProxiesServices.h"

#include <memory>

struct TBaseEcoleServicesEssai {
    TBaseEcoleServicesEssai() {
        Couple.Creer(Dossier.Nom("ecole.tlx"));
        Couple.Net->SetListeServicesPropre(Liste.get());
        Couple.BaseXi->SetListeServices(Liste.get());
        TRegistreServicesBase::CreerServices(Liste.get(), Couple.Net.get(), Couple.BaseXi.get(), false);
    }
    ~TBaseEcoleServicesEssai() {
        Couple.BaseXi->SetListeServices(nullptr);
        Couple.Net->SetListeServicesPropre(nullptr);
        Liste->Vider();
    }
    TBaseEcoleServicesEssai(const TBaseEcoleServicesEssai&) = delete;
    TBaseEcoleServicesEssai& operator=(const TBaseEcoleServicesEssai&) = delete;

    TBaseXiBrvEssai* Base() const { return Couple.BaseXi.get(); }
    template <class I>
    ComPtr<I> Service() const {
        return Base()->GetService<I>();
    }

    TDossierBrvEssai Dossier;
    TCoupleBrvEssai Couple;
    std::unique_ptr<TListeProxiesServicesInvocables> Liste{new TListeProxiesServicesInvocables};
};

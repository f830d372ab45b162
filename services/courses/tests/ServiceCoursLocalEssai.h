#pragma once
// The local course service of the server, alone in a list of services installed as the base's
// while the object lives: the engine's temporary courses are created and deleted through the
// very path the server gives them. The base of these tests has no net base: an open transaction
// stands in for its manager.

#include "engine/tests/TransactionOuverteEssai.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/courses/ServiceCoursLocal.h"
#include "transport/invocation/ListeProxiesServices.h"

#include <memory>

class TServicesCoursLocalEssai {
public:
    explicit TServicesCoursLocalEssai(TBaseXiBrv* ABase) : FBase(ABase), FTransaction(ABase) {
        TServiceInvocable::Creer<TServiceCoursLocal>(FListe.get(), ABase);
        FBase->SetListeServices(FListe.get());
    }
    ~TServicesCoursLocalEssai() {
        FBase->SetListeServices(nullptr);
        FListe->Vider();
    }
    TServicesCoursLocalEssai(const TServicesCoursLocalEssai&) = delete;
    TServicesCoursLocalEssai& operator=(const TServicesCoursLocalEssai&) = delete;

private:
    TBaseXiBrv* FBase;
    TTransactionOuverteEssai FTransaction;
    std::unique_ptr<TListeProxiesServicesInvocables> FListe{new TListeProxiesServicesInvocables};
};

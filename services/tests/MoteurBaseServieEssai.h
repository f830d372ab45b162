#pragma once
// What the server installs for the base it serves, for a test base served in process: the base
// in service as the engine's current one (number 0), the local commit mode, and the engine's
// calculation objects made for it and following its table changes, as the server's base
// instantiator makes them once a base is read (the violation manager among them, which the
// services that delete a course named by violations or change a placed course's subject ask).
// Freed with the guard, which goes before its base.

#include "engine/foundations/BrvCachesCalcul.h"
#include "engine/tests/ModeCommitLocalEssai.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/common/tests/BaseEnServiceEssai.h"

class TMoteurBaseServieEssai {
public:
    TMoteurBaseServieEssai(TBaseXiBrv* ABase, TNetBase* ANetBase) : FEnService(ABase, 0) {
        FCaches = TBrvCachesCalcul::Creer(ABase);
        FCaches->Abonner(ANetBase, true);
        FCaches->CreerObjetsCalcul();
    }
    ~TMoteurBaseServieEssai() {
        FCaches->LibererObjetsCalcul();
        FCaches->Desabonner();
    }
    TMoteurBaseServieEssai(const TMoteurBaseServieEssai&) = delete;
    TMoteurBaseServieEssai& operator=(const TMoteurBaseServieEssai&) = delete;

private:
    TBaseEnServiceEssai FEnService;
    TModeCommitLocalEssai FModeCommit;
    TBrvCachesCalcul* FCaches = nullptr; // owned by the base
};

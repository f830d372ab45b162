#pragma once
// The check run after a base file is read: the local user must be able to log in on the user
// base of that base's number, else the reading fails.

#include "data/persistence/PersonnalisationNetBase.h"
#include "foundation/objects/ObjetInterfacable.h"

class TControleurAccesBaseTlx : public TObjetInterfacable, public virtual IControleurPostLecture {
    TLX_CLASS(TControleurAccesBaseTlx, TObjetInterfacable)
    TLX_INTERFACES(IControleurPostLecture)
public:
    explicit TControleurAccesBaseTlx(int32_t ANumeroBase) : TObjetInterfacable(true), FNumeroBase(ANumeroBase) {}
    // Raises EExceptionControlePostLecture when the local log-in gives nobody.
    void Controler() override;

private:
    int32_t FNumeroBase;
};

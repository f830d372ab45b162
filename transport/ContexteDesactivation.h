#pragma once
// Why and how the network server is stopped: the cause sent to the clients, the listeners
// that stop, and whether the connected clients are checked first.

#include "foundation/rtl/Object.h"
#include "transport/TypesProtocole.h"

class TContexteDesactivation : public TObject {
    TLX_CLASS(TContexteDesactivation, TObject)
public:
    TContexteDesactivation(TypeModeDeconnexionApplicatif AMotif, TypeEnsembleProtocoles AProtocoles,
                           bool AVerifierClients)
        : FMotif(AMotif), FProtocoles(AProtocoles), FVerifierClients(AVerifierClients) {}

    TypeModeDeconnexionApplicatif FMotif;
    TypeEnsembleProtocoles FProtocoles;
    bool FVerifierClients;
};

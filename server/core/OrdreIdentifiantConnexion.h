#pragma once
// The order by which a client learns the identifier of its connection on the server: its
// property 1 travels only in the reply, set to the connection the order arrived on.

#include "transport/orders/OrdreReseau.h"

class TOrdreIdentifiantConnexion : public TCommandeReseau {
    TLX_CLASS(TOrdreIdentifiantConnexion, TCommandeReseau)
    TLX_PROPRIETES_PUBLIEES((1, IdentifiantConnexion, uint32_t))
public:
    using TCommandeReseau::TCommandeReseau;
    bool ParametreDansRequete(int32_t ANumero, TypeClasseFormatSerialisation& AFormat) override;
    bool ParametreDansReponse(int32_t ANumero, TypeClasseFormatSerialisation& AFormat) override;
    void Traiter(ComPtr<IResultat>& AResultat) override;
};

#pragma once
// The commands that tell a server which base a connection uses: the server sends
// TCommandeModificationChargementBase (without waiting) to the parent connection of a relayed
// connection that asks for a base; TCommandeSignalerDechargementBase is only received. Both
// hand the change to the server interface (IServeur of the extension dictionary); without one
// they do nothing. Who may send them is the server's admission of orders.
//
//   TCommandeModificationChargementBase, request after "TCOMMANDEMODIFICATIONCHARGEMENTBASE" | 00:
//     Cardinal connection | String base name | Cardinal base genre (only its low byte is kept)
//   TCommandeSignalerDechargementBase: nothing of its own (the connection it came from, genre 0).

#include "transport/orders/OrdreReseau.h"
#include "users/TypesUtilisateurs.h"

class TCommandeModificationChargementBase : public TCommandeReseau {
    TLX_CLASS(TCommandeModificationChargementBase, TCommandeReseau)
public:
    explicit TCommandeModificationChargementBase(bool AvecComptageReferences = false)
        : TCommandeReseau(AvecComptageReferences) {}
    // An owned command for AInterlocuteur.
    TCommandeModificationChargementBase(IInterlocuteur* AInterlocuteur, uint32_t AIdentConnexion,
                                        TypeGenreBaseDemandee AGenreBase, const String& ANomBase = {});

    void Traiter(ComPtr<IResultat>& AResultat) override;
    void SerialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    uint32_t IdentConnexion() const { return FIdentConnexion; }
    const String& NomBase() const { return FNomBase; }
    TypeGenreBaseDemandee GenreBase() const { return FGenreBase; }

private:
    uint32_t FIdentConnexion = 0;
    String FNomBase;
    TypeGenreBaseDemandee FGenreBase = GBD_Nul;
};

class TCommandeSignalerDechargementBase : public TCommandeReseau {
    TLX_CLASS(TCommandeSignalerDechargementBase, TCommandeReseau)
public:
    using TCommandeReseau::TCommandeReseau;

    void Traiter(ComPtr<IResultat>& AResultat) override;
};

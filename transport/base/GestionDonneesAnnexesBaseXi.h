#pragma once
// The annex data of a base's service calls: whether the caller works in simulation, and the
// transaction a received call runs in. The caller's side attaches "SIMULATION" to its calls while
// its base is in simulation; the receiving side opens, for each call, a transaction on its base,
// a simulation one when the call carries "SIMULATION", and ends it after the call: committed
// when the call succeeded and the transaction is no simulation, rolled back otherwise (a
// simulation never keeps its changes on the receiver, which journals and broadcasts nothing of
// them).
//
//   annex bytes   empty, or exactly the 10 bytes "SIMULATION" (53 49 4D 55 4C 41 54 49 4F 4E);
//                 anything else is refused before the base is touched
//
// Serialised, the handler writes nothing; read, it takes the base of tables named "BaseXi" in the
// reading formatter's context.

#include "foundation/serialisation/ObjetSerialisable.h"
#include "transport/invocation/ListeProxiesServices.h"

class TBaseXi;

class TGestionDonneesAnnexesBaseXi : public TObjetSerialisable, public virtual IGestionDonneesAnnexes {
    TLX_CLASS(TGestionDonneesAnnexesBaseXi, TObjetSerialisable)
    TLX_INTERFACES(IGestionDonneesAnnexes)
public:
    // The virtual constructor: it lives through its interface only (a list's handler, one read
    // from a reply), so it counts its references whatever is asked.
    explicit TGestionDonneesAnnexesBaseXi(bool = true) : TObjetSerialisable(true) {}
    // Reference-counted; the base is not owned.
    explicit TGestionDonneesAnnexesBaseXi(TBaseXi* ABaseXi);

    // "SIMULATION" while the base's current transaction is a simulation, else nothing.
    void GetDonneesAnnexes(TBytes& AOctets) override;
    // Opens the call's transaction (AJeton) on the base; none when the base has no transaction
    // manager. Raises "Le serveur a reçu des données dans un format inconnu" for bytes of
    // another form.
    void SetDonneesAnnexes(const TBytes& AOctets, ComPtr<IInterface>& AJeton) override;
    // Ends the call's transaction: Valider when the call succeeded and it is no simulation,
    // else Annuler.
    void FinInvocation(IInterface* AJeton, bool AReussite) override;

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    TBaseXi* BaseXi() const { return FBaseXi; }

private:
    TBaseXi* FBaseXi = nullptr;
};

#pragma once
// A notification for the clients, broadcast and never written to the base file. Its content
// in a CMD section, after the common content:
//
//     GUID | Integer value | Integer N | the N bytes (none when N is 0)

#include "data/persistence/CommandeModification.h"

class TCommandeNotification : public TCommandeModification {
    TLX_CLASS(TCommandeNotification, TCommandeModification)
public:
    explicit TCommandeNotification(bool AvecComptageReferences = false);
    // Broadcast only.
    TCommandeNotification(TCustomNetDonnee* ANetDonnee, TBytes AOctets, int32_t AValeur, const TGUID& AGuid);

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // The count is checked against the bytes that remain before anything is allocated.
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    // "NO" {5F6D5B7A-1ABB-449E-8317-69ADDCC5DD77}.
    static ComPtr<IMetaInfo> GetMetaInfoAlias(TClasseCommandeModification Self);

    const TBytes& Octets() const { return FOctets; }
    int32_t Valeur() const { return FValeur; }
    const TGUID& Guid() const { return FGuid; }

private:
    TBytes FOctets;
    int32_t FValeur = 0;
    TGUID FGuid{};
};

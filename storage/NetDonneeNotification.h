#pragma once
// The block "NOTIFICATIONS": the target of notification commands, which are broadcast to the
// clients and never journalled. Registered last with the file, it is written as an empty DATA
// section. Replaying a notification hands it to the local subscribers through the invoker the
// transport sets (none: it is dropped).

#include "data/persistence/NetDonnee.h"

#include <functional>

class TCommandeNotification;

class TNetDonneeNotification : public TCustomNetDonnee {
    TLX_CLASS(TNetDonneeNotification, TCustomNetDonnee)
public:
    static constexpr const char16_t* SNom = u"NOTIFICATIONS";
    // Calls the notification method (interface GUID, method index, serialised parameters).
    using TInvocateur = std::function<void(const TGUID&, int32_t, const TBytes&)>;

    explicit TNetDonneeNotification(TObject* ANetBase) : TCustomNetDonnee(ANetBase, SNom) {}

    // A command that is no notification fails with the type error, as a result.
    void TraiterCommande(TCommandeModification* ACommande, ComPtr<IResultat>& AResultat) override;
    void SetInvocateur(TInvocateur AInvocateur) { FInvocateur = std::move(AInvocateur); }

private:
    TInvocateur FInvocateur;
};

#pragma once
// Network notification of committed commands. When a transaction commits on the server, the
// base file hands its commands to the notifier (INotifiantCommandes, storage/NetBaseTrans.h),
// which wraps them in one order, TNotificationsReseau, sent without waiting to the interlocutor
// registered under 1 (every logged-in client); on a client, the order's Traiter replays them on
// the client's copy of the base. Service calls reach the clients the same way: a notification
// proxy whose transport is TNetInvocateurNotifications turns each call into a notification
// command of the base's current transaction ("NOTIFICATIONS" block), which leaves with the
// other commands at the outermost commit; replayed on a client, it invokes the method through
// the client base's client-server manager (LierNotificationsReseau).
//
//   request (after "TNOTIFICATIONSRESEAU" | 00):
//     Integer n | n bytes: the serialised commands whose actions hold ACS_DiffusionClient
//     (value 2), concatenated in command order
//
// An order's commands are written once: writing empties them (a second write sends 0).

#include "storage/NetBaseTrans.h"
#include "transport/invocation/ProxyServiceInvocable.h"
#include "transport/orders/OrdreReseau.h"

#include <span>
#include <vector>

class TNetDonneeNotification;

// Marks an order that carries modification commands.
struct ICommandeModification : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{95EC139C-9C47-4EE7-B5EA-D108B419A72D}");
};

class TNotificationsReseau : public TCommandeReseau, public virtual ICommandeModification {
    TLX_CLASS(TNotificationsReseau, TCommandeReseau)
    TLX_INTERFACES(ICommandeModification)
public:
    explicit TNotificationsReseau(bool AvecComptageReferences = false) : TCommandeReseau(AvecComptageReferences) {}
    // An owned command for AInterlocuteur.
    explicit TNotificationsReseau(IInterlocuteur* AInterlocuteur) : TCommandeReseau(AInterlocuteur) {}

    void SetCommandes(std::vector<TypeCommandeSerialisee> ACommandes) {
        FCommandes = std::move(ACommandes);
        FEnvoyees = FCommandes;
    }
    // Without a copy: the commands must outlive the order's serialisation (a send of it made
    // and ended while they are alive).
    void SetCommandesEmpruntees(std::span<const TypeCommandeSerialisee> ACommandes) {
        FCommandes.clear();
        FEnvoyees = ACommandes;
    }
    // The received commands, read and applied to the base the reading context names; nothing
    // without received bytes.
    void Traiter(ComPtr<IResultat>& AResultat) override;
    void SerialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // Without a context naming a net base ("NetBase"), nothing is read past the common part.
    void DeserialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    const TBytes& OctetsRecus() const { return FOctetsRecus; }

private:
    std::vector<TypeCommandeSerialisee> FCommandes;
    // What the request carries: FCommandes, or commands the order does not own.
    std::span<const TypeCommandeSerialisee> FEnvoyees;
    TBytes FOctetsRecus;
    TNetBase* FNetBase = nullptr;
};

class TNetNotifiantReseau : public TObjetInterfacable, public virtual INotifiantCommandes {
    TLX_CLASS(TNetNotifiantReseau, TObjetInterfacable)
    TLX_INTERFACES(INotifiantCommandes)
public:
    // AAutorisationsSpeciales travel with every notification (the order message's argument).
    explicit TNetNotifiantReseau(int32_t AAutorisationsSpeciales);
    // One order to the interlocutor 1 of the registry; none: nothing is sent.
    void NotifierCommandes(std::span<const TypeCommandeSerialisee> ACommandes) override;

private:
    int32_t FAutorisationsSpeciales;
};

// The transport of notification proxies: each call becomes a notification command of the net
// base's current transaction (committed at once, alone, when none is open). No reply ever comes.
class TNetInvocateurNotifications : public TObjetInterfacable, public virtual IInvocateurService {
    TLX_CLASS(TNetInvocateurNotifications, TObjetInterfacable)
    TLX_INTERFACES(IInvocateurService)
public:
    // ATypesDeClient: 10 for the published base, 16 for the user base.
    TNetInvocateurNotifications(TNetBaseTrans* ANetBase, int32_t ATypesDeClient);

    // The special authorisations and the asynchronous flag are not read; the reply stays empty.
    void Invoquer(const TGUID& AGuidService, int32_t ANumeroMethode, const TBytes& ARequete,
                  int32_t AAutorisationsSpeciales, bool AAsynchronePossible, TBytes& AReponse) override;
    int32_t GetTypesDeClient() override { return FTypesDeClient; }
    bool EstAsynchrone() override { return true; }
    bool AttendReponse() override { return false; }
    void Ouvrir() override {}
    // The net base's context.
    void GetContexteSerialisation(ComPtr<IContexteSerialisation>& AContexte) override;
    void GetInterlocuteur(ComPtr<IInterface>& AInterlocuteur) override { AInterlocuteur = nullptr; }
    void Fermer() override {}

private:
    TNetBaseTrans* FNetBase;
    int32_t FTypesDeClient;
};

// Replaying a notification on the base of ANotifications invokes the method through the base's
// client-server manager, with no context and no annex bytes; the reply is dropped.
void LierNotificationsReseau(TNetDonneeNotification* ANotifications, TBaseXi* ABaseXi);

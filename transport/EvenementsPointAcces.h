#pragma once
// The events of the client-server endpoint. Each exists twice: a single handler the owner sets,
// raised first, then the multicast event of the same type in the endpoint's manager of
// multicast invokers (host/InvocateurMultiple.h), to which any component subscribes:
//
//     gestionnaire.Creer<TEvenementChangementActivationTcp>().Ajouter(Methode<&TFoo::SurTcp>(this));
//
// The user-base code tells every endpoint of a change through process-wide notifier lists
// (TListeNotifiers), one per kind of user-base record.

#include "foundation/rtl/DateTime.h"
#include "host/Methode.h"
#include "transport/ContexteDesactivation.h"
#include "transport/SocketTcp.h"
#include "users/TypesUtilisateurs.h"

#include <algorithm>
#include <vector>

enum TypeGenreEvenementChangementActivation : uint8_t { ECA_Pre, ECA_Post };
TLX_ENUM(TypeGenreEvenementChangementActivation, ECA_Pre, ECA_Post)

struct TEvenementRefusActivation {
    using Signature = void();
};
// AAutoriser starts true; a subscriber that sets it false stops a deactivation not forced.
struct TEvenementQueryDesactivation {
    using Signature = void(const TContexteDesactivation&, bool&);
};
struct TEvenementChangementActivationTcp {
    using Signature = void(bool);
};
struct TEvenementChangementActivationUdp {
    using Signature = void(bool);
};
struct TEvenementIdentConnexionAttribue {
    using Signature = void(int32_t AIdentLocal, int32_t AIdentDirect);
};
struct TEvenementCommunicationTcpPrete {
    using Signature = void(int32_t AIdentLocal, int32_t AIdentDirect);
};
struct TEvenementChangementActivation {
    using Signature = void(TypeGenreEvenementChangementActivation, bool);
};
struct TEvenementConnexionServeur {
    using Signature = void(bool AActive, int32_t AIdentConnexion, int32_t AIdentConnexionServeur);
};
struct TEvenementDeconnexionServeur {
    using Signature = void(bool AActive, int32_t AIdentConnexion, int32_t AIdentConnexionServeur);
};
struct TEvenementDeconnexionApplicatif {
    using Signature = void(int32_t AIdentConnexion, TypeModeDeconnexionApplicatif, TDateTime ADateDeconnexion);
};
struct TEvenementAvantExecutionRequete {
    using Signature = void(int32_t AIdentEmetteur);
};
struct TEvenementApresExecutionRequete {
    using Signature = void(int32_t AIdentEmetteur);
};
struct TEvenementChangementBaseUtilisateurs {
    using Signature = void(TypeGenreTableBU, TypeGenreModifBU, uint32_t AIdent);
};
// A TCP socket error: its kind, its code once handled (0: handled), the peer's address.
struct TEvenementErreurSocketTCP {
    using Signature = void(TypeErreurSocket AErrorEvent, int32_t AErrorCode, const String& AAdresse);
};
struct TEvenementChangementClientsPresents {
    using Signature = void();
};
struct TEvenementChangementClientsConnectes {
    using Signature = void(TypeGenreChangementClientsConnectes, int32_t AIdentConnexion);
};

// A list of (method, object) pairs notified in order. Unsubscribing removes the first pair of
// the same method and object (several endpoints subscribe the same method: taking another's
// pair would leave the leaving one's behind, called once it is gone); a pair never subscribed
// changes nothing. Main thread only.
template <class... A>
class TListeNotifiers {
public:
    using TNotifier = TMethode<void(A...)>;

    void Abonner(const TNotifier& ANotifier) { FNotifiers.push_back(ANotifier); }
    void Desabonner(const TNotifier& ANotifier) {
        auto it = std::find(FNotifiers.begin(), FNotifiers.end(), ANotifier);
        if (it != FNotifiers.end()) FNotifiers.erase(it);
    }
    void Notifier(A... AArguments) const {
        for (const TNotifier& notifier : FNotifiers) notifier(AArguments...);
    }
    void Vider() { FNotifiers.clear(); }
    size_t Nombre() const { return FNotifiers.size(); }

private:
    std::vector<TNotifier> FNotifiers;
};

class TXiUtilisateur;
class TXiGroupeUtilisateurs;
class TXiProfilServeur;
class TXiAffectationUtilisateur;

// The process-wide lists through which the user-base code tells every endpoint of a committed
// change (kind, persistent identifier, table); empty at start, cleared at the program's end.
using TListeNotifiersUtilisateurs = TListeNotifiers<TypeGenreModifBU, uint32_t, TXiUtilisateur*>;
using TListeNotifiersGroupesUtilisateurs = TListeNotifiers<TypeGenreModifBU, uint32_t, TXiGroupeUtilisateurs*>;
using TListeNotifiersProfilsServeurs = TListeNotifiers<TypeGenreModifBU, uint32_t, TXiProfilServeur*>;
using TListeNotifiersAffectationsUtilisateurs =
    TListeNotifiers<TypeGenreModifBU, uint32_t, TXiAffectationUtilisateur*>;
using TypeNotifierChangementUtilisateurs = TListeNotifiersUtilisateurs::TNotifier;
using TypeNotifierChangementGroupesUtilisateurs = TListeNotifiersGroupesUtilisateurs::TNotifier;
using TypeNotifierChangementProfilsServeurs = TListeNotifiersProfilsServeurs::TNotifier;
using TypeNotifierChangementAffectationsUtilisateurs = TListeNotifiersAffectationsUtilisateurs::TNotifier;

TListeNotifiersUtilisateurs& NotifiersChangementUtilisateurs();
TListeNotifiersGroupesUtilisateurs& NotifiersChangementGroupesUtilisateurs();
TListeNotifiersProfilsServeurs& NotifiersChangementProfilsServeurs();
TListeNotifiersAffectationsUtilisateurs& NotifiersChangementAffectationsUtilisateurs();

#pragma once
// Network interlocutors: peers reached through the client-server endpoint (VqClientServeur.h).
// An order sent to one goes to the endpoint's synchronous or asynchronous send with the
// interlocutor's genre of communication (0 UDP, 1 TCP) and the addressing the interlocutor
// gives for the order's argument; without an endpoint, or while the endpoint's TCP
// communication is inactive (whatever the genre), the send ends in the error result
// "Tentative d'envoi sur connexion close".
//
//   TInterlocuteurReseau        the base: sends, answers whether connected
//   TInterlocuteurClient        the clients of a server endpoint; orders go without waiting
//                               unless a caller names another behaviour
//   TInterlocuteurClientUnique  one client connection: {connection, GE_Unique} whatever the
//                               argument

#include "transport/TypesProtocole.h"
#include "transport/invocation/Interlocuteurs.h"
#include "transport/orders/ComportementsCS.h"

struct ICommuniquantReseau;

struct IInterlocuteurReseau : virtual IInterlocuteur {
    static constexpr TGUID IID = TGUID::Parse("{15410B8F-CC05-4502-9145-121E290C774E}");
    virtual bool EstConnecte() = 0;
    virtual void GetCommuniquantReseau(ComPtr<ICommuniquantReseau>& ACommuniquant) = 0;
};

class TInterlocuteurReseau : public TInterlocuteur,
                             public virtual IComportementSynchrone,
                             public virtual IComportementAsynchrone,
                             public virtual IInterlocuteurReseau {
    TLX_CLASS(TInterlocuteurReseau, TInterlocuteur)
    TLX_INTERFACES(IComportementSynchrone, IComportementAsynchrone, IInterlocuteurReseau)
public:
    TInterlocuteurReseau(int32_t AIdentifiant, uint8_t AGenreCommunication, TClasseComportementCS AComportement);

    // The addressing of an order sent with AArgument.
    virtual void AdressageEchange(int32_t AArgument, TypeInfosEchange& AInfos) = 0;

    // No endpoint: false; genre 0: the endpoint's UDP is active; genre 1: its TCP; else false.
    bool EstConnecte() override;
    void EnvoyerOrdreSynchrone(TOrdreReseau* AOrdre, int32_t AArgument, ComPtr<IResultat>& AResultat) override;
    void EnvoyerOrdreAsynchrone(TOrdreReseau* AOrdre, int32_t AArgument, ComPtr<IResultat>& AResultat) override;

    uint8_t GenreCommunication() const { return FGenreCommunication; }
    // Whether an order sent now with AArgument would reach anyone; true when unknown.
    bool ADesDestinataires(int32_t AArgument);

private:
    // The endpoint an order may leave through now; null (and the error result) otherwise.
    ComPtr<ICommuniquantReseau> PointAccesPourEnvoi(ComPtr<IResultat>& AResultat);

    uint8_t FGenreCommunication;
};

class TInterlocuteurClient : public TInterlocuteurReseau {
    TLX_CLASS(TInterlocuteurClient, TInterlocuteurReseau)
public:
    // The endpoint is not owned and must outlive the interlocutor; it may be null.
    TInterlocuteurClient(int32_t AIdentifiant, ICommuniquantReseau* ACommuniquant, uint8_t AGenreCommunication);

    void GetCommuniquantReseau(ComPtr<ICommuniquantReseau>& ACommuniquant) override;

private:
    ICommuniquantReseau* FCommuniquant;
};

class TInterlocuteurClientUnique : public TInterlocuteurClient {
    TLX_CLASS(TInterlocuteurClientUnique, TInterlocuteurClient)
public:
    TInterlocuteurClientUnique(int32_t AIdentifiant, int32_t AIdentConnexion, uint8_t AGenreCommunication,
                               ICommuniquantReseau* ACommuniquant);

    void AdressageEchange(int32_t AArgument, TypeInfosEchange& AInfos) override;
    int32_t IdentConnexion() const { return FIdentConnexion; }

private:
    int32_t FIdentConnexion;
};

// A TInterlocuteurClientUnique as an interlocutor.
void CreerInterlocuteurClientUnique(int32_t AIdentifiant, ICommuniquantReseau* ACommuniquant,
                                    uint8_t AGenreCommunication, int32_t AIdentConnexion,
                                    ComPtr<IInterlocuteur>& AInterlocuteur);

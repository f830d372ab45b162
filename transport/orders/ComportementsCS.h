#pragma once
// Carrying behaviours: how one sending of a network order travels. A behaviour is a class used
// by reference, never instantiated; its class method Executer runs the order here or hands it
// to the interlocutor, which sends it (and waits for the reply, for the synchronous one):
//
//   TComportementLocal        ExecuterLocalement on the order, in the calling thread
//   TComportementSynchrone    the interlocutor's IComportementSynchrone: sent, reply awaited
//   TComportementAsynchrone   the interlocutor's IComportementAsynchrone: sent, no waiting
//
// What cannot be carried ends as an error result, never as an exception.
//
//     ordre->Envoyer(&TComportementSynchrone::ClassInfo, 0, resultat);

#include "foundation/objects/ObjetInterfacable.h"
#include "transport/orders/Interlocuteur.h"

class TOrdreReseau;
struct IResultat;

// Implemented by the interlocutors that send orders to their peer. AArgument travels in the
// order message's header.
struct IComportementSynchrone : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{0AE82C36-8AF5-41E1-84AA-1FBB65383F4D}");
    // Sends the order and waits for its reply.
    virtual void EnvoyerOrdreSynchrone(TOrdreReseau* AOrdre, int32_t AArgument, ComPtr<IResultat>& AResultat) = 0;
};

struct IComportementAsynchrone : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{1D9F4BD9-D2A7-47D6-AA38-51750D1E6469}");
    // Sends the order without waiting.
    virtual void EnvoyerOrdreAsynchrone(TOrdreReseau* AOrdre, int32_t AArgument, ComPtr<IResultat>& AResultat) = 0;
};

struct TDescripteurComportementCS : TClassInfo {
    void (*FExecuter)(TClasseComportementCS Self, TObject* AOrdre, IInterlocuteur* AInterlocuteur, int32_t AArgument,
                      ComPtr<IResultat>& AResultat);

    void Executer(TObject* AOrdre, IInterlocuteur* AInterlocuteur, int32_t AArgument,
                  ComPtr<IResultat>& AResultat) const {
        FExecuter(this, AOrdre, AInterlocuteur, AArgument, AResultat);
    }

    template <class T>
    static constexpr TDescripteurComportementCS Of(const char16_t* name, const TClassInfo* parent) {
        return {TClassInfo::Of<T>(name, parent), &T::Executer};
    }
};

class TComportementCS : public TObjetInterfacable {
public:
    using TDescripteur = TDescripteurComportementCS;
    TLX_CLASS(TComportementCS, TObjetInterfacable)
public:
    TComportementCS() = delete;
    // Abstract: raises EAbstractError.
    static void Executer(TClasseComportementCS Self, TObject* AOrdre, IInterlocuteur* AInterlocuteur,
                         int32_t AArgument, ComPtr<IResultat>& AResultat);
};

class TComportementLocal : public TComportementCS {
    TLX_CLASS(TComportementLocal, TComportementCS)
public:
    // An object that is no TOrdreReseau gives the error "L'objet de classe %s n'est pas un
    // TOrdreReseau".
    static void Executer(TClasseComportementCS Self, TObject* AOrdre, IInterlocuteur* AInterlocuteur,
                         int32_t AArgument, ComPtr<IResultat>& AResultat);
};

class TComportementSynchrone : public TComportementCS {
    TLX_CLASS(TComportementSynchrone, TComportementCS)
public:
    // No interlocutor: the result cleared. An interlocutor without IComportementSynchrone gives
    // an error result.
    static void Executer(TClasseComportementCS Self, TObject* AOrdre, IInterlocuteur* AInterlocuteur,
                         int32_t AArgument, ComPtr<IResultat>& AResultat);
};

class TComportementAsynchrone : public TComportementCS {
    TLX_CLASS(TComportementAsynchrone, TComportementCS)
public:
    // As TComportementSynchrone, through IComportementAsynchrone.
    static void Executer(TClasseComportementCS Self, TObject* AOrdre, IInterlocuteur* AInterlocuteur,
                         int32_t AArgument, ComPtr<IResultat>& AResultat);
};

#pragma once
// The exceptions of the transport: a listener that cannot start, a socket error, a base that
// cannot be taken out of service. Each builds its message when it is created.

#include "foundation/rtl/Exceptions.h"
#include "transport/TypesProtocole.h"

// The base of the network exceptions.
TLX_DECLARE_EXCEPTION(EExceptionReseau, Exception)

// "Impossible d'activer l'application sur le port '%s'. Vérifier votre configuration réseau ou
// essayer avec le n° de port correspondant."
class EConversionPortImpossible : public EExceptionReseau {
    TLX_EXCEPTION(EConversionPortImpossible, EExceptionReseau)
public:
    EConversionPortImpossible() = default;
    explicit EConversionPortImpossible(const String& APort);

    String FPort;
};

// Names the program holding the port when it is found ("... car l'application %s utilise ce
// port."), otherwise asks to check that no other program uses it.
class EActivationImpossible : public EExceptionReseau {
    TLX_EXCEPTION(EActivationImpossible, EExceptionReseau)
public:
    EActivationImpossible() = default;
    EActivationImpossible(TypeDefinitionProtocole AProtocole, int32_t APortNum);

    TypeDefinitionProtocole FProtocole = TCP;
    int32_t FPortNum = 0;
};

// "Une erreur réseau est survenue ("(code)" sur le socket "address")."
class EErreurReseau : public EExceptionReseau {
    TLX_EXCEPTION(EErreurReseau, EExceptionReseau)
public:
    EErreurReseau() = default;
    EErreurReseau(int32_t ACodeErreur, const String& AAdrDistant);

    int32_t FCodeErreur = 0;
    String FAdrDistant;
};

// A base cannot be taken out of service while a client holds exclusive mode.
class EErreurArretMiseEnServiceClientEnModeExclusif : public Exception {
    TLX_EXCEPTION(EErreurArretMiseEnServiceClientEnModeExclusif, Exception)
public:
    EErreurArretMiseEnServiceClientEnModeExclusif();
};


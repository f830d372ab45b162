#pragma once
// The message table: each communication object maps a message identifier to its name, the
// smallest and largest payload it accepts and its handler. The framing layer looks every
// received identifier up here before anything else.
//
// Identifiers are 32-bit; families share the high 16 bits: 0x0004xxxx log-in, 0x0007xxxx
// orders and request notices, 0x000Axxxx disconnection, 0x000Cxxxx long processing,
// 0x0011xxxx connection identifiers; 1 to 6 are presence and host messages; 0 is the null
// message.

#include "data/xi/Xi.h"
#include "host/Methode.h"
#include "transport/TypesProtocole.h"

#include <netinet/in.h>

// The largest frame and payload, in bytes.
inline constexpr uint32_t TailleMaxTrame = 0xC800000;

// The messages that the communication classes register.
inline constexpr uint32_t CM_DEMANDER_PRESENCE = 1;
inline constexpr uint32_t CM_SIGNALER_PRESENCE = 2;
inline constexpr uint32_t CM_DEMANDER_HOST = 3;
inline constexpr uint32_t CM_ENVOYER_HOST = 6;
inline constexpr uint32_t CM_DEMANDER_LOGIN = 0x40001;
inline constexpr uint32_t CM_ANNULER_LOGIN = 0x40002;
inline constexpr uint32_t CM_DEMANDER_IDENTIFICATION = 0x40101;
inline constexpr uint32_t CM_DEMANDER_AUTHENTIFICATION = 0x40103;
inline constexpr uint32_t CM_ENVOYER_OrdreReseau = 0x70003;
inline constexpr uint32_t CM_REPONDRE_OrdreReseau = 0x70004;
inline constexpr uint32_t CM_DECONNEXION = 0xA0001;
inline constexpr uint32_t CM_ENVOYER_TRAITEMENT_LONG = 0xC0001;
inline constexpr uint32_t CM_DEMANDER_IDENT_CONNEXION = 0x110001;

// The handler of a message, bound to its object: (sender's address, exchange addressing,
// identifier, payload (null when empty), payload size). True lets the reader go on with the
// next message of the same read; false stops it there.
using TypeTraitementOrdre =
    TMethode<bool(const sockaddr_in& aAdresseDistant, const TypeInfosEchange& aInfosEchange, uint32_t aOrdreId,
                  const void* aParametre, uint32_t aTaille)>;

struct TypeOrdreReseau {
    uint32_t OrdreID = 0;
    String Nom;
    uint32_t TailleMin = 0;
    uint32_t TailleMax = 0;
    TypeTraitementOrdre TraitementOrdre; // may be unset
};

template <class T>
class TIndexComparaison;

// The table of one communication object, keyed by identifier.
class TXiOrdreReseau : public TXi {
    TLX_CLASS(TXiOrdreReseau, TXi)
public:
    TXiOrdreReseau();

    // Adds a row; both bounds are capped at TailleMaxTrame. Raises EExceptionCreationImpossible
    // when the identifier is registered already.
    void DefinirOrdreReseau(uint32_t aOrdreID, const String& aNom, uint32_t aTailleMin, uint32_t aTailleMax,
                            TypeTraitementOrdre aTraitement);
    // The row of an identifier (valid while no row is added); null when it has none.
    const TypeOrdreReseau* Chercher(uint32_t aOrdreId);
    // The row's name, or the identifier in hexadecimal ("70010") when unknown.
    String StrOrdreReseau(uint32_t aOrdreId);
    // Calls the row's handler with the payload (null when empty), which is released afterwards
    // whatever happens. False when the handler is unset or raises an Exception (which does not
    // go further).
    static bool Invoquer(const TypeOrdreReseau& AOrdre, const sockaddr_in& aAdresseDistant,
                         const TypeInfosEchange& aInfosEchange, TBytes aParametre);
    // The same with a payload the caller keeps (the handler may take its bytes).
    static bool InvoquerSur(const TypeOrdreReseau& AOrdre, const sockaddr_in& aAdresseDistant,
                            const TypeInfosEchange& aInfosEchange, TBytes& aParametre);

private:
    TIndexComparaison<TypeOrdreReseau>* FIndexOrdreID; // a hook of the table
    // Rows found before, by identifier modulo their number: every frame looks its identifier
    // up, a search of the index costing some 250 instructions.
    struct TTrouve {
        uint32_t OrdreID = 0;
        uint32_t Numero = 0;
    };
    static constexpr uint32_t NombreTrouves = 8;
    TTrouve FTrouves[NombreTrouves];
};

#pragma once
// The shared types of the client-server protocol: who a packet is for, the host records that
// peers exchange when they connect, the network form of a version and the small fixed blocks
// of the log-in exchange. Records that travel are copied as raw memory, so their layout is
// fixed to the byte (little-endian, no gap):
//
//     TypeInfosEchange, 5 bytes              TypeNetVersion, 272 bytes (NetVersion.h)
//       0  IdentConnexion  int32
//       4  Genre           TypeGenreEchange
//     TypeEnvoiHostClient, 306 bytes         TypeEnvoiHostServeur, 402 bytes
//       0  GenreProcess    TypeGenreProcess     0    NomFichier         TypeChaineCourte50Ansi
//       1  GenreProduit    TypeProduitVeltrane  51   Host               TypeChaineCourte31Ansi
//       2  Host            TypeChaineCourte31Ansi 83 PortTCP            uint16
//       34 Version         TypeNetVersion       85   VersionBase        TypeNetVersion
//                                               357  IdentProfilServeur uint32
//                                               361  IdentifiantBase    TypeChaineCourte40Ansi

#include "foundation/product/NetVersion.h"
#include "foundation/product/TypesProduit.h"
#include "foundation/product/Version.h"
#include "foundation/rtl/Set.h"
#include "foundation/text/ChaineCourte.h"

#include <bit>
#include <cstdint>

static_assert(std::endian::native == std::endian::little, "wire records are copied as little-endian memory");

enum TypeDefinitionProtocole : uint8_t { UDP, TCP };
TLX_ENUM(TypeDefinitionProtocole, UDP, TCP)
using TypeEnsembleProtocoles = TSet<TypeDefinitionProtocole>;
// "UDP", "TCP"; "???" for any other value.
String NomProtocole(TypeDefinitionProtocole AProtocole);

// Who receives (or sent) a packet.
enum TypeGenreEchange : uint8_t {
    GE_TousConnectes,                     // every connected client
    GE_TousLogues,                        // every logged-in client
    GE_Unique,                            // one connection
    GE_TousConnectesSauf,                 // every connected client but one
    GE_TousLoguesSauf,                    // every logged-in client but one
    GE_Diffusion,                         // UDP broadcast
    GE_TousLoguesAvecBasePublieeDemandee  // every logged-in client that asked for the published base
};
TLX_ENUM(TypeGenreEchange, GE_TousConnectes, GE_TousLogues, GE_Unique, GE_TousConnectesSauf, GE_TousLoguesSauf,
         GE_Diffusion, GE_TousLoguesAvecBasePublieeDemandee)

// Why a client is disconnected.
enum TypeModeDeconnexionApplicatif : uint8_t {
    MDA_Aucun = 0,
    MDA_Silencieux = 1,
    MDA_DeconnexionParAdministrateur = 2,
    MDA_ArretFonctionServeur = 4,
    MDA_VersionsIncompatibles = 5,
    MDA_AdresseIpInterdite = 6,
    MDA_AdresseIpInterditeACeTypeDeClient = 7,
    MDA_AdresseIpBlacklistee = 8,
    MDA_DeconnexionParAdministrateurAvantRedemarrage = 9
};
TLX_ENUM_BORNES(TypeModeDeconnexionApplicatif, MDA_Aucun, MDA_DeconnexionParAdministrateurAvantRedemarrage)

// The change notified about the table of connected clients.
enum TypeGenreChangementClientsConnectes : uint8_t {
    GCCC_Initialisation,
    GCCC_Finalisation,
    GCCC_Creation,
    GCCC_Modification,
    GCCC_Suppression
};
TLX_ENUM(TypeGenreChangementClientsConnectes, GCCC_Initialisation, GCCC_Finalisation, GCCC_Creation,
         GCCC_Modification, GCCC_Suppression)

#pragma pack(push, 1)

struct TypeInfosEchange {
    int32_t IdentConnexion; // 0: none
    TypeGenreEchange Genre;
};
TLX_RECORD(TypeInfosEchange, IdentConnexion, Genre)
static_assert(sizeof(TypeInfosEchange) == 5);


struct TypeEnvoiHostClient {
    TypeGenreProcess GenreProcess = GP_Inconnu;
    TypeProduitVeltrane GenreProduit = PVQ_NONASSIGNE;
    TypeChaineCourte31Ansi Host; // the machine's name
    TypeNetVersion Version;
};
TLX_RECORD(TypeEnvoiHostClient, GenreProcess, GenreProduit, Host, Version)
static_assert(sizeof(TypeEnvoiHostClient) == 306);

struct TypeEnvoiHostServeur {
    TypeChaineCourte50Ansi NomFichier; // the base file's name
    TypeChaineCourte31Ansi Host;
    uint16_t PortTCP = 0;
    TypeNetVersion VersionBase;
    uint32_t IdentProfilServeur = 0;
    TypeChaineCourte40Ansi IdentifiantBase;
};
TLX_RECORD(TypeEnvoiHostServeur, NomFichier, Host, PortTCP, VersionBase, IdentProfilServeur, IdentifiantBase)
static_assert(sizeof(TypeEnvoiHostServeur) == 402);

struct TypeInfosEmissionFichier {
    uint32_t Taille;
    uint32_t NbRecu;
};
TLX_RECORD(TypeInfosEmissionFichier, Taille, NbRecu)
struct TypeInfosReceptionFichier {
    uint32_t Taille;
    uint32_t NbRecu;
};
TLX_RECORD(TypeInfosReceptionFichier, Taille, NbRecu)

#pragma pack(pop)

// The client's host record from the bytes a peer sent. Older clients send shorter records,
// widened here (their product is then the receiver's own, AProduitRecepteur):
//   53 bytes   GenreProcess (1), Host (32), 4 bytes ignored, NoVersion, NoSousVersion,
//              NoRelease, NoSousRelease (4 each); no application name
//   305 bytes  GenreProcess (1), Host (32), Version (272)
//   306 bytes  the record
// False, and AHote untouched, for any other size and for a record whose short strings have a
// wrong length byte.
bool LireEnvoiHostClient(const void* AOctets, uint32_t ATaille, TypeProduitVeltrane AProduitRecepteur,
                         TypeEnvoiHostClient& AHote);

// The fixed blocks of the log-in exchange.
using TypeIndiceChallenge = uint8_t; // 0..15
using TypeChallenge = uint8_t[16];
using TypeIndiceReponseChallenge = uint8_t; // 0..31
using TypeReponseChallenge = uint8_t[32];
using TypeMasqueCryptage = uint8_t[16];

#include "transport/TypesProtocole.h"

#include <cstring>

String NomProtocole(TypeDefinitionProtocole AProtocole) {
    switch (AProtocole) {
    case UDP:
        return u"UDP";
    case TCP:
        return u"TCP";
    }
    return u"???";
}

bool LireEnvoiHostClient(const void* AOctets, uint32_t ATaille, TypeProduitVeltrane AProduitRecepteur,
                         TypeEnvoiHostClient& AHote) {
    const auto* octets = static_cast<const uint8_t*>(AOctets);
    TypeEnvoiHostClient hote;
    constexpr size_t tailleHost = sizeof(TypeChaineCourte31Ansi);
    switch (ATaille) {
    case 53: {
        std::memcpy(&hote.GenreProcess, octets, 1);
        std::memcpy(&hote.Host, octets + 1, tailleHost);
        uint32_t numeros[4];
        std::memcpy(numeros, octets + 37, sizeof numeros);
        hote.Version.NoVersion = numeros[0];
        hote.Version.NoSousVersion = numeros[1];
        hote.Version.NoRelease = numeros[2];
        hote.Version.NoSousRelease = numeros[3];
        hote.GenreProduit = AProduitRecepteur;
        break;
    }
    case 305:
        std::memcpy(&hote.GenreProcess, octets, 1);
        std::memcpy(&hote.Host, octets + 1, tailleHost);
        std::memcpy(&hote.Version, octets + 1 + tailleHost, sizeof(TypeNetVersion));
        hote.GenreProduit = AProduitRecepteur;
        break;
    case sizeof(TypeEnvoiHostClient):
        std::memcpy(&hote, octets, sizeof hote);
        break;
    default:
        return false;
    }
    if (!hote.Host.LongueurValide() || !hote.Version.NomApplication.LongueurValide()) return false;
    AHote = hote;
    return true;
}

#pragma once
// The digest list of a copy of a base file, and the minimal stream that carries only what a
// client's copy lacks; both written with a binary formatter in UTF-8, integers on 4 bytes.
//
//   digest list:    i32 version 1 | i32 digest length | i32 N |
//                   N x (string name | i32 kind | i32 n | n digests, raw)   (no journal)
//   minimal stream: i32 h | h bytes the head | i32 M |
//                   M x (string name | i32 status | what the status carries) |
//                   i32 expected size | byte MD5 flag [| 16 bytes MD5 of the whole file]
//     status 0 SFES_CompletClient   nothing: the client's element is current
//            1 SFES_PartielClient   i32 the element's blocks | i32 k | k x (i32 block |
//                                   i32 length | bytes)
//            2 SFES_CompletServeur  i32 length | the element's bytes
//            3 SFES_FiltrerServeur  nothing: the element is left out
//   The journal (or the bytes after the last element) travels as "COMMANDES", status 2.

#include "storage/SqueletteNetFichier.h"

#include <vector>

enum TypeStatutFluxElementSquelette : uint8_t {
    SFES_CompletClient,
    SFES_PartielClient,
    SFES_CompletServeur,
    SFES_FiltrerServeur
};
TLX_ENUM(TypeStatutFluxElementSquelette, SFES_CompletClient, SFES_PartielClient, SFES_CompletServeur,
         SFES_FiltrerServeur)

// One element of a peer's digest list.
struct TypeEmpreinteElementSquelette {
    String Nom;
    TypeGenreElementSquelette Genre = GES_NetDonnee;
    std::vector<TBytes> Empreintes; // one per block
};

class TUtilitairesSqueletteNetFichier {
public:
    TUtilitairesSqueletteNetFichier() = delete;

    static void SerialiserEmpreintes(const TSqueletteNetFichier& ASquelette, TBytes& AOctets);
    // A list of another version, or that cannot be read whole, gives no entry (never raises).
    // Counts are checked against the bytes left.
    static void DeserialiserEmpreintes(IFormatter* AFormateur, int32_t& ATailleEmpreinte,
                                       std::vector<TypeEmpreinteElementSquelette>& AEntrees);
    // False when the peer's list does not describe the same elements (count, names, kinds).
    static bool FabriquerFluxMinimal(IFormatter* ASortie, TStream* AFichier, const TBytes& ATete,
                                     const std::vector<String>& AExclus,
                                     const std::vector<TypeEmpreinteElementSquelette>& AEntrees,
                                     const TSqueletteNetFichier& ASquelette);
    // The full file from the client's old copy and the minimal stream; a size or MD5 that
    // differs, or a stream that does not fit the old copy, raises "Problème d'intégrité du
    // flux reconstitué".
    static void ReconstituerFluxComplet(const TBytes& AFluxMinimal, TStream* AAncien, TBytes& AComplet,
                                        const TSqueletteNetFichier& ASquelette);
};

namespace squelette_flux_messages {
inline constexpr const char16_t* SIntegrite = u"Problème d'intégrité du flux reconstitué";
} // namespace squelette_flux_messages

#pragma once
// MD5 and SHA-256 digests of buffers, byte arrays, texts (their UTF-8 bytes, without a
// byte-order mark) and streams (their whole content), computed in the process's
// cryptographic context (SingletonCryptographieMS.h). The algorithms keep the identifiers
// that the system has always used for them.

#include "foundation/rtl/String.h"
#include "foundation/rtl/TypeInfo.h"

#include <array>
#include <cstddef>
#include <cstdint>

class TStream;

using ALG_ID = uint32_t;
inline constexpr ALG_ID CALG_MD5 = 0x00008003;
inline constexpr ALG_ID CALG_SHA_256 = 0x0000800C;

inline constexpr const char16_t* RS_EchecHachage = u"Échec de l'opération de hachage (0x%0:.8x) : %1:s";
inline constexpr const char16_t* RS_TailleHachageInattendue =
    u"La valeur de hachage n'a pas la taille attendue";

struct TypeEmpreinteMD5 {
    uint8_t Valeur[16];

    friend bool operator==(const TypeEmpreinteMD5&, const TypeEmpreinteMD5&) = default;
};
TLX_RECORD(TypeEmpreinteMD5, Valeur)
using TypeEmpreinteSha256 = std::array<uint8_t, 32>;

// The general operations: AEmpreinte receives ATaille bytes, the algorithm's digest size.
// Raise Exception (RS_EchecHachage) when the digest cannot be computed, and
// (RS_TailleHachageInattendue) when its size is not ATaille.
void HacherTampon(ALG_ID AAlgorithme, const void* ATampon, size_t ACompte, void* AEmpreinte, size_t ATaille);
void HacherOctets(ALG_ID AAlgorithme, const TBytes& AOctets, void* AEmpreinte, size_t ATaille);
void HacherTexte(ALG_ID AAlgorithme, StringView ATexte, void* AEmpreinte, size_t ATaille);
// A memory stream is hashed over its buffer; any other from its start in chunks, its
// position being restored afterwards, also on failure.
void HacherFlux(ALG_ID AAlgorithme, TStream& AFlux, void* AEmpreinte, size_t ATaille);

void Md5DeTampon(const void* ATampon, size_t ACompte, TypeEmpreinteMD5& AEmpreinte);
void Md5DeOctets(const TBytes& AOctets, TypeEmpreinteMD5& AEmpreinte);
void Md5DeTexte(StringView ATexte, TypeEmpreinteMD5& AEmpreinte);
void Md5DeFlux(TStream& AFlux, TypeEmpreinteMD5& AEmpreinte);
void Sha256DeTampon(const void* ATampon, size_t ACompte, TypeEmpreinteSha256& AEmpreinte);
void Sha256DeTexte(StringView ATexte, TypeEmpreinteSha256& AEmpreinte);
void Sha256DeFlux(TStream& AFlux, TypeEmpreinteSha256& AEmpreinte);

// Upper-case hexadecimal: 32 and 64 characters.
String DigestEnHexa(const TypeEmpreinteMD5& AEmpreinte);
String EmpreinteSha256EnHexa(const TypeEmpreinteSha256& AEmpreinte);

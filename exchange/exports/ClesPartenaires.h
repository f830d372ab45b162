#pragma once
// The public keys of the enciphered exports' recipients (tables/common/PartenairesENT.h), which
// the program sets at its start from the section "ClesPartenaires" of the application settings
// file: one element per recipient, named after it, whose text is the path of its RSA public key
// in PEM ("PUBLIC KEY", a modulus of exactly 2048 bits, an exponent of at least 3, and what
// OpenSSL's own check of a public key accepts). No key is built in: a recipient without a readable
// key keeps none (the reason goes to the event journal), and an export to it is refused before
// anything is written.
//
//     <ClesPartenaires>
//       <VELTRANE>/etc/tlx/cles/veltrane.pem</VELTRANE>
//       <VARENTA>/etc/tlx/cles/varenta.pem</VARENTA>
//       <AC-RENNES>/etc/tlx/cles/ac-rennes.pem</AC-RENNES>
//     </ClesPartenaires>

#include "data/valuetypes/DestinataireExport.h"
#include "foundation/rtl/String.h"

#include <string>

inline constexpr const char16_t* cSectionClesPartenaires = u"ClesPartenaires";
inline constexpr const char16_t* SClePartenaireAbsente =
    u"Aucune clé publique n'est définie pour le destinataire %s (réglage %s de la section ClesPartenaires des "
    u"paramètres du serveur) : l'export ne peut pas être chiffré.";

// The exponent and modulus (least significant word first) of the RSA public key of a PEM text;
// False with the reason when it holds none, another kind of key, a modulus of other than 2048
// bits, an exponent below 3 or a key OpenSSL's check refuses.
bool LireClePubliqueRsaPem(const std::string& APem, TypeEntierRsa2048& AExposant, TypeEntierRsa2048& AModulo,
                           String& AErreur);
// Every recipient's key from the settings; a recipient the settings name no readable key for
// keeps the one it holds.
void ChargerClesPartenaires();
// The recipient has a key (its modulus is not zero).
bool ClePartenaireDefinie(const TypeInfosDestinataireExport& ADestinataire);

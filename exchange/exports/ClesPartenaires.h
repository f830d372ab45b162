#pragma once
// The public keys of the enciphered exports' recipients (tables/common/PartenairesENT.h), which
// the program reads at its start: for each recipient the RSA public key in PEM ("PUBLIC KEY", a
// modulus of exactly 2048 bits, an exponent of at least 3, and what OpenSSL's own check of a
// public key accepts) of the file "<NAME>.pem" in the folder "ClesPartenaires" beside the
// settings file, unless the section "ClesPartenaires" of the settings file names another for it
// (one element per recipient, named after it, whose text is the path). No key is built in: a
// recipient without a readable key keeps none (the reason of a file that does not read goes to
// the event journal), and an export to it is refused before anything is written, its message
// naming the file to put the key in, and why the key there was refused when one was.
//
//     <ClesPartenaires>
//       <VELTRANE>/etc/tlx/cles/veltrane.pem</VELTRANE>
//       <VARENTA>/etc/tlx/cles/varenta.pem</VARENTA>
//     </ClesPartenaires>

#include "data/valuetypes/DestinataireExport.h"
#include "foundation/rtl/String.h"

#include <string>

inline constexpr const char16_t* cSectionClesPartenaires = u"ClesPartenaires";
// The recipient's name, then the file its key is read from.
inline constexpr const char16_t* SClePartenaireAbsente =
    u"Aucune clé publique n'est définie pour le destinataire %s : l'export ne peut pas être chiffré. Placez la clé "
    u"publique RSA (fichier PEM) que ce destinataire vous a remise dans le fichier %s du serveur, puis relancez "
    u"l'export.";
// A key file there but refused: the recipient's name, the file, then why it was refused.
inline constexpr const char16_t* SClePartenaireRefusee =
    u"La clé publique du destinataire %s, lue dans le fichier %s du serveur, est refusée : %s. L'export ne peut pas "
    u"être chiffré. Remplacez ce fichier par la clé publique RSA (fichier PEM, 2048 bits) que ce destinataire vous a "
    u"remise, puis relancez l'export.";
// Without a settings folder to put it in: the recipient's name twice.
inline constexpr const char16_t* SClePartenaireAbsenteSansDossier =
    u"Aucune clé publique n'est définie pour le destinataire %s : l'export ne peut pas être chiffré. Nommez le fichier "
    u"PEM de sa clé publique dans le réglage %s de la section ClesPartenaires des paramètres du serveur.";

// The exponent and modulus (least significant word first) of the RSA public key of a PEM text;
// False with the reason when it holds none, another kind of key, a modulus of other than 2048
// bits, an exponent below 3 or a key OpenSSL's check refuses.
bool LireClePubliqueRsaPem(const std::string& APem, TypeEntierRsa2048& AExposant, TypeEntierRsa2048& AModulo,
                           String& AErreur);
// The file a recipient's key is read from: the one the settings name, else "<ANom>.pem" in the
// folder "ClesPartenaires" beside the settings file (empty without a settings folder).
String FichierClePartenaire(const String& ANom);
// The refusal of an export to a recipient without a key, naming the file to put it in, and why
// the key found there at the last reading was refused.
String MessageClePartenaireAbsente(const String& ANom);
// Every recipient's key from its file; a recipient whose file is missing or holds no key keeps
// the one it holds.
void ChargerClesPartenaires();
// The recipient has a key (its modulus is not zero).
bool ClePartenaireDefinie(const TypeInfosDestinataireExport& ADestinataire);

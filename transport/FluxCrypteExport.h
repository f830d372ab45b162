#pragma once
// The enciphered export container: an export (in practice a zip archive) wrapped in an XML
// envelope that only the chosen recipients can open. The content is enciphered with a fresh
// AES-128 key and initialisation vector (CBC, PKCS#7); for each recipient the key, the vector
// and the MD5 of both are enciphered with the recipient's 2048-bit RSA public key
// (RSAES-PKCS1-v1_5, padding from OpenSSL's generator). The envelope also carries the SHA-256
// of the clear content and fields describing the sending establishment.
//
//     <?xml version="1.0" encoding="UTF-8"?>
//     <EXPORT_VELTRANE>                       version 1; version 2 adds the namespace and
//       <VERSION>1.0</VERSION>                xsi:schemaLocation on the root, writes the keys as
//       <LOGICIEL>name-22.0.1.11</LOGICIEL>   <PARTENAIRE NOM="...">, and the descriptive fields
//       <CLES><recipient>key block</recipient></CLES>                     in clear
//       <VERIFICATION>Base64 of SHA-256</VERIFICATION>
//       <LONGUEUR>enciphered length</LONGUEUR>
//       <CONTENU>Base64 of the enciphered content</CONTENU>
//       ...
//
// Base64 texts break a line (CR LF) after every 76 characters. The hashing salt, the
// container's namespace and the schema's location are settings (section
// "ConteneurExportChiffre" of the application settings: "Sel", "EspaceDeNoms",
// "EmplacementSchema"), whose defaults the reading side knows as well.

#include "data/valuetypes/DestinataireExport.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/rtl/String.h"

#include <array>
#include <cstdint>
#include <vector>

class TStream;
class TMemoryStream;

enum TypeSchemaEnveloppeImportExport : uint8_t { SEEIE_ExportENTV1, SEEIE_ExportENTV2 };
TLX_ENUM(TypeSchemaEnveloppeImportExport, SEEIE_ExportENTV1, SEEIE_ExportENTV2)


inline constexpr const char16_t* SDonneeTropGrande = u"Donnée à chiffrer trop grande";

struct TypeReglagesConteneurExport {
    // 40 lowercase hexadecimal characters put before the identifiers that are hashed.
    String Sel;
    String EspaceDeNoms;
    String EmplacementSchema;

    static TypeReglagesConteneurExport ParDefaut();
    // The application settings, each missing value taking its default.
    static TypeReglagesConteneurExport Lire();
};

class TFluxCrypteImportExport : public TObject {
    TLX_CLASS(TFluxCrypteImportExport, TObject)
public:
    TFluxCrypteImportExport(TypeSchemaEnveloppeImportExport ASchema, const String& ANumeroClient,
                            const String& AUtilisateur, const String& ARNE, const String& AIdentifiantMachine,
                            const String& ANomEtablissement, const String& ACodePostalVille);

    TypeSchemaEnveloppeImportExport FSchema;
    String FNumeroClient;
    String FUtilisateur;
    String FRNE;
    String FIdentifiantMachine;
    String FNomEtablissement;
    String FCodePostalVille;
};

class TFluxCrypteExport : public TFluxCrypteImportExport {
    TLX_CLASS(TFluxCrypteExport, TFluxCrypteImportExport)
public:
    using TFluxCrypteImportExport::TFluxCrypteImportExport;

    void AjouterDestinataireExport(const TypeInfosDestinataireExport& ADestinataire);
    // Creates or replaces the file (0600, written whole or not at all).
    void ProduireDansFichier(const String& ANomFichier);
    // Writes the envelope at the stream's position; on any failure the stream is left empty
    // and the exception goes on.
    void ProduireDansStreamXML(TStream& AFlux);

    // The content to wrap; the caller's, not owned.
    TMemoryStream* FBlob = nullptr;
    std::vector<TypeInfosDestinataireExport> FDestinataires;
    TypeReglagesConteneurExport FReglages = TypeReglagesConteneurExport::Lire();
};

// Base64 with the standard alphabet and "=" padding, CR LF after every 76 characters (also at
// the very end when the length is a multiple of 76).
String Base64AvecLignes(const void* AOctets, size_t ATaille);
// The same text appended as bytes to ACible, for a body that is sent as it is built.
void AjouterBase64AvecLignes(std::vector<uint8_t>& ACible, const void* AOctets, size_t ATaille);
// AOctets (at most 245 bytes) enciphered with RSAES-PKCS1-v1_5 under the key, as 256 bytes
// big-endian. Raises Exception (SDonneeTropGrande) when the data does not fit the modulus,
// EExceptionChiffrement when the library refuses the key.
std::vector<uint8_t> ChiffrerRsaPkcs1(const TypeInfosDestinataireExport& ACle, const void* AOctets, size_t ATaille);
// The SHA-256 of the salt followed by the identifier (UTF-8), in 64 uppercase hexadecimal
// characters.
String IdentifiantHache(const String& ASel, const String& AIdentifiant);

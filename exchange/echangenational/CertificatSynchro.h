#pragma once
// The establishment's client certificate for the academy synchronisation: a PKCS#12 file the
// ministry issues per establishment and product, read with OpenSSL; the checks that it is the
// right one (subject, client authentication, validity) and the academy's synchronisation URL its
// subject gives; the stored form (the PKCS#12 enciphered, its password kept apart, enciphered);
// the messages of failed checks.
//
// The password and the private key are secrets: they are never traced, journaled or shown, and
// the key is in clear only in the certificate handed to a request (TCertificatClient), which the
// caller drops once the request is signed.

#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Exceptions.h"
#include "host/ClientHttp.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace echange_national {

enum TypeErreurCertificatSynchro : uint8_t {
    ECS_Absent,
    ECS_Nom,
    ECS_Ministere,
    ECS_Veltrane,
    ECS_Etablissement,
    ECS_Academie,
    ECS_RoleClient,
    ECS_Date
};
// One bit per error.
struct TypeErreursCertificatSynchro {
    uint16_t Bits = 0;
    void Inclure(TypeErreurCertificatSynchro AErreur) { Bits = uint16_t(Bits | (1u << AErreur)); }
    bool Contient(TypeErreurCertificatSynchro AErreur) const { return (Bits >> AErreur) & 1u; }
    bool Vide() const { return Bits == 0; }
};

// A certificate as the checks and the view read it, and the PEM a request presents.
struct TCertificatSynchro {
    String Sujet;    // the subject's attribute values joined by ", "
    String Emetteur; // the same for the issuer
    TDateTime DebutValidite{};
    TDateTime FinValidite{};
    bool AuthentificationClient = false;
    TCertificatClient Client; // the certificate (then its chain) and its key, in PEM
    int32_t NombreCertificats = 1; // the certificates its file holds, the chain's included
};

namespace certificat_synchro {
inline constexpr const char16_t* NomService = u"NetSynchro";
} // namespace certificat_synchro

class TCertificatsSynchroSconet {
public:
    // True when no check fails; then AUrlSynchro is the academy's synchronisation URL (the
    // URL option with its "%s" replaced by the academy identifier), else empty.
    static bool VerifierCertificat(const TCertificatSynchro& ACertif, const String& ANumeroRNE, TDateTime AMaintenant,
                                   TypeErreursCertificatSynchro& AErreurs, String& AUrlSynchro);
    // The certificate of a PKCS#12 (the one with its key); none with AMessage when the bytes are
    // no PKCS#12 or the password does not open them.
    static std::optional<TCertificatSynchro> LirePkcs12(const TBytes& APkcs12, const String& AMotDePasse,
                                                        String& AMessage);
    // The stored form of the file's certificate when it passes the checks; raises with the
    // checks' message (or "Aucun certificat valide trouvé", or the import failure) otherwise.
    static TBytes ImporterCertificat(const String& ANomFichier, const String& AMotDePasse, const String& ANumeroRNE,
                                     TDateTime AMaintenant);
    // The file's certificate when it passes the checks; none otherwise.
    static std::optional<TCertificatSynchro> RecupererCertificatDepuisfichier(const String& ANomFichier,
                                                                             const String& AMotDePasse,
                                                                             const String& ANumeroRNE,
                                                                             TDateTime AMaintenant);
    // The PKCS#12 to its stored bytes and back; none for an empty array; raises "Erreur de
    // déchiffrement." for bytes that do not decipher and the import failure for a PKCS#12 the
    // password does not open.
    static TBytes ChiffrerCertificat(const TBytes& APkcs12);
    static std::optional<TCertificatSynchro> DechiffrerCertificat(const TBytes& AStocke, const String& AMotDePasse);
    // AMessageOK without error, else the message of the first error found.
    static String ErreursCertificatEnChaine(const TypeErreursCertificatSynchro& AErreurs, const String& ANumeroRNE,
                                            const String& AMessageOK);
};

} // namespace echange_national

#include "exchange/echangenational/CertificatSynchro.h"

#include "foundation/crypto/Chiffrement.h"
#include "foundation/options/WinOptions.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"

#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <iterator>
#include <memory>

namespace echange_national {

namespace {

const String cMinistere = u"Ministere Education Nationale (MENESR)";
const String cDebutSujet = u"FR, " + cMinistere + u",";
const char16_t* const cProduits[] = {u"VELTRANE.TLX.", u"VELTRANE.BRIVEL.", u"VELTRANE.VARENTA."};

struct TLibereX509 {
    void operator()(X509* A) const { X509_free(A); }
};
struct TLibereCle {
    void operator()(EVP_PKEY* A) const { EVP_PKEY_free(A); }
};
struct TLiberePkcs12 {
    void operator()(PKCS12* A) const { PKCS12_free(A); }
};
struct TLibereBio {
    void operator()(BIO* A) const { BIO_free(A); }
};
struct TLibereChaine {
    void operator()(STACK_OF(X509) * A) const { sk_X509_pop_free(A, X509_free); }
};

// The values of a name's entries, in order, joined by ", " (at most 1000 characters).
String NomSimple(const X509_NAME* ANom) {
    std::string texte;
    for (int i = 0; i < X509_NAME_entry_count(ANom); ++i) {
        const ASN1_STRING* valeur = X509_NAME_ENTRY_get_data(X509_NAME_get_entry(ANom, i));
        unsigned char* utf8 = nullptr;
        const int longueur = ASN1_STRING_to_UTF8(&utf8, valeur);
        if (longueur < 0) continue;
        if (!texte.empty()) texte += ", ";
        texte.append(reinterpret_cast<const char*>(utf8), size_t(longueur));
        OPENSSL_free(utf8);
    }
    String nom = FromUtf8(texte);
    if (nom.size() > 1000) nom.resize(1000);
    return nom;
}

TDateTime DateDe(const ASN1_TIME* ATemps) {
    std::tm tm{};
    if (!ASN1_TIME_to_tm(ATemps, &tm)) return TDateTime{};
    return EncodeDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday) +
           EncodeTime(tm.tm_hour, tm.tm_min, tm.tm_sec, 0);
}

std::string Pem(X509* ACertificat) {
    std::unique_ptr<BIO, TLibereBio> bio(BIO_new(BIO_s_mem()));
    PEM_write_bio_X509(bio.get(), ACertificat);
    char* donnees = nullptr;
    const long longueur = BIO_get_mem_data(bio.get(), &donnees);
    return std::string(donnees, size_t(longueur));
}

std::string PemCle(EVP_PKEY* ACle) {
    std::unique_ptr<BIO, TLibereBio> bio(BIO_new(BIO_s_secmem()));
    PEM_write_bio_PrivateKey(bio.get(), ACle, nullptr, nullptr, 0, nullptr, nullptr);
    char* donnees = nullptr;
    const long longueur = BIO_get_mem_data(bio.get(), &donnees);
    return std::string(donnees, size_t(longueur));
}

// The last OpenSSL error as the import failure's message.
String EchecImportation() {
    const unsigned long code = ERR_peek_last_error();
    char texte[256] = {};
    ERR_error_string_n(code, texte, sizeof texte);
    ERR_clear_error();
    return Format(u"Échec de l'importation (0x%0:.8x) : %1:s", int64_t(uint32_t(code)), FromUtf8(texte));
}

TBytes LireFichier(const String& ANomFichier) {
    std::ifstream fichier(ToUtf8(ANomFichier), std::ios::binary);
    if (!fichier) throw Exception(Format(u"Impossible de lire le fichier %s", ANomFichier));
    return TBytes((std::istreambuf_iterator<char>(fichier)), std::istreambuf_iterator<char>());
}

} // namespace

bool TCertificatsSynchroSconet::VerifierCertificat(const TCertificatSynchro& ACertif, const String& ANumeroRNE,
                                                   TDateTime AMaintenant, TypeErreursCertificatSynchro& AErreurs,
                                                   String& AUrlSynchro) {
    AErreurs = {};
    AUrlSynchro.clear();
    const String& sujet = ACertif.Sujet;
    bool forme = sujet.starts_with(cDebutSujet) && sujet.find(u", ac-") != String::npos;
    if (forme) {
        forme = false;
        for (const char16_t* produit : cProduits) forme |= sujet.ends_with(String(produit) + ANumeroRNE);
    }
    if (!forme) {
        bool produit = false;
        for (const char16_t* p : cProduits) produit |= sujet.find(p) != String::npos;
        if (sujet.find(cMinistere) == String::npos) AErreurs.Inclure(ECS_Ministere);
        else if (!produit) AErreurs.Inclure(ECS_Veltrane);
        else if (ANumeroRNE.empty() || sujet.find(ANumeroRNE) == String::npos) AErreurs.Inclure(ECS_Etablissement);
        else if (sujet.find(u", ac-") != String::npos) AErreurs.Inclure(ECS_Nom);
        else AErreurs.Inclure(ECS_Academie);
    }
    if (!ACertif.AuthentificationClient) AErreurs.Inclure(ECS_RoleClient);
    if (AMaintenant < ACertif.DebutValidite || AMaintenant > ACertif.FinValidite) AErreurs.Inclure(ECS_Date);
    if (const size_t ac = sujet.find(u", ac-"); ac != String::npos) {
        const size_t debut = ac + 2;
        const size_t virgule = sujet.find(u',', debut);
        // The identifier becomes part of the server's host name: only a plain name ("ac-paris")
        // may go there, never a dot, slash or other sign that would send the upload elsewhere.
        const auto nomSimple = [](StringView ANom) {
            return ANom.size() > 3 && std::all_of(ANom.begin(), ANom.end(), [](char16_t c) {
                       return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                              c == u'-';
                   });
        };
        if (virgule == String::npos || !nomSimple(StringView(sujet).substr(debut, virgule - debut)))
            AErreurs.Inclure(ECS_Academie);
        else if (AErreurs.Vide())
            AUrlSynchro = Format(OptionsVeltrane.NetSynchro.URL, sujet.substr(debut, virgule - debut));
    }
    return AErreurs.Vide();
}

std::optional<TCertificatSynchro> TCertificatsSynchroSconet::LirePkcs12(const TBytes& APkcs12,
                                                                       const String& AMotDePasse, String& AMessage) {
    AMessage.clear();
    const unsigned char* p = APkcs12.data();
    std::unique_ptr<PKCS12, TLiberePkcs12> pkcs12(d2i_PKCS12(nullptr, &p, long(APkcs12.size())));
    if (!pkcs12) {
        AMessage = EchecImportation();
        return std::nullopt;
    }
    std::string motDePasse = ToUtf8(AMotDePasse);
    EVP_PKEY* cle = nullptr;
    X509* certificat = nullptr;
    STACK_OF(X509)* chaine = nullptr;
    const int lu = PKCS12_parse(pkcs12.get(), motDePasse.c_str(), &cle, &certificat, &chaine);
    OPENSSL_cleanse(motDePasse.data(), motDePasse.size());
    std::unique_ptr<EVP_PKEY, TLibereCle> gardeCle(cle);
    std::unique_ptr<X509, TLibereX509> gardeCertificat(certificat);
    std::unique_ptr<STACK_OF(X509), TLibereChaine> gardeChaine(chaine);
    if (!lu || !certificat || !cle) {
        AMessage = lu ? String(u"Aucun certificat valide trouvé") : EchecImportation();
        return std::nullopt;
    }
    TCertificatSynchro c;
    c.Sujet = NomSimple(X509_get_subject_name(certificat));
    c.Emetteur = NomSimple(X509_get_issuer_name(certificat));
    c.DebutValidite = DateDe(X509_get0_notBefore(certificat));
    c.FinValidite = DateDe(X509_get0_notAfter(certificat));
    // Without the extension the certificate states no usage: it is not one for client authentication.
    c.AuthentificationClient = (X509_get_extension_flags(certificat) & EXFLAG_XKUSAGE) &&
                               (X509_get_extended_key_usage(certificat) & XKU_SSL_CLIENT);
    c.Client.CertificatPem = Pem(certificat);
    for (int i = 0; chaine && i < sk_X509_num(chaine); ++i) c.Client.CertificatPem += Pem(sk_X509_value(chaine, i));
    c.Client.ClePriveePem = PemCle(cle);
    c.NombreCertificats = 1 + (chaine ? sk_X509_num(chaine) : 0);
    return c;
}

TBytes TCertificatsSynchroSconet::ImporterCertificat(const String& ANomFichier, const String& AMotDePasse,
                                                     const String& ANumeroRNE, TDateTime AMaintenant) {
    const TBytes octets = LireFichier(ANomFichier);
    String message;
    const std::optional<TCertificatSynchro> certificat = LirePkcs12(octets, AMotDePasse, message);
    if (!certificat) throw Exception(message);
    TypeErreursCertificatSynchro erreurs;
    String url;
    if (!VerifierCertificat(*certificat, ANumeroRNE, AMaintenant, erreurs, url)) {
        // The checks' message names the fault of the one certificate examined; among several, the
        // file as a whole holds no valid one.
        if (certificat->NombreCertificats > 1) throw Exception(u"Aucun certificat valide trouvé");
        throw Exception(ErreursCertificatEnChaine(erreurs, ANumeroRNE, String()));
    }
    return ChiffrerCertificat(octets);
}

std::optional<TCertificatSynchro> TCertificatsSynchroSconet::RecupererCertificatDepuisfichier(
    const String& ANomFichier, const String& AMotDePasse, const String& ANumeroRNE, TDateTime AMaintenant) {
    try {
        String message;
        std::optional<TCertificatSynchro> certificat = LirePkcs12(LireFichier(ANomFichier), AMotDePasse, message);
        TypeErreursCertificatSynchro erreurs;
        String url;
        if (certificat && VerifierCertificat(*certificat, ANumeroRNE, AMaintenant, erreurs, url)) return certificat;
    } catch (const Exception&) {
    }
    return std::nullopt;
}

TBytes TCertificatsSynchroSconet::ChiffrerCertificat(const TBytes& APkcs12) {
    return ChiffrerOctets(APkcs12);
}

std::optional<TCertificatSynchro> TCertificatsSynchroSconet::DechiffrerCertificat(const TBytes& AStocke,
                                                                                 const String& AMotDePasse) {
    if (AStocke.empty()) return std::nullopt;
    String message;
    std::optional<TCertificatSynchro> certificat = LirePkcs12(DechiffrerOctets(AStocke), AMotDePasse, message);
    if (!certificat) throw Exception(message);
    return certificat;
}

String TCertificatsSynchroSconet::ErreursCertificatEnChaine(const TypeErreursCertificatSynchro& AErreurs,
                                                            const String& ANumeroRNE, const String& AMessageOK) {
    using certificat_synchro::NomService;
    if (AErreurs.Vide()) return AMessageOK;
    if (AErreurs.Contient(ECS_Absent))
        return Format(u"Pour utiliser les commandes de %s, vous devez installer le certificat de l'établissement %s.",
                      String(NomService), ANumeroRNE);
    if (AErreurs.Contient(ECS_Ministere)) return u"Le certificat ne provient pas du ministère de l'éducation nationale.";
    if (AErreurs.Contient(ECS_Etablissement))
        return Format(u"Le certificat ne correspond pas à l'établissement %s.", ANumeroRNE);
    if (AErreurs.Contient(ECS_Veltrane)) return u"Le certificat n'a pas été généré pour les logiciels de Veltrane.";
    if (AErreurs.Contient(ECS_Academie))
        return Format(u"Le certificat ne permet pas de déternimer l'académie de l'établissement %s.", ANumeroRNE);
    if (AErreurs.Contient(ECS_Nom) || AErreurs.Contient(ECS_RoleClient))
        return Format(u"Le certificat n'est pas un certificat pour %s.", String(NomService));
    return u"Le certificat a expiré ou n'est pas encore valide.";
}

} // namespace echange_national

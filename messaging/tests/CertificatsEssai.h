#pragma once
// Certificates the tests make with OpenSSL in a folder of their own: an authority and the
// server certificates it issues (for 127.0.0.1, the loopback address the tests' servers listen on,
// and the name "smtp.essai", or for another name), a
// self-signed one no authority vouches for, and client certificates of two authorities as
// PKCS#12 files. Also an OpenSSL server over memory, which a test feeds with the client's bytes.

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace essai_certificats {

namespace fs = std::filesystem;

struct TIdentite {
    EVP_PKEY* Cle = nullptr;
    X509* Certificat = nullptr;
    void Liberer() {
        EVP_PKEY_free(Cle);
        X509_free(Certificat);
        Cle = nullptr;
        Certificat = nullptr;
    }
};

inline void Extension(X509* ACertificat, X509* AEmetteur, int ANid, const char* AValeur) {
    X509V3_CTX contexte;
    X509V3_set_ctx_nodb(&contexte);
    X509V3_set_ctx(&contexte, AEmetteur, ACertificat, nullptr, nullptr, 0);
    X509_EXTENSION* e = X509V3_EXT_conf_nid(nullptr, &contexte, ANid, AValeur);
    X509_add_ext(ACertificat, e, -1);
    X509_EXTENSION_free(e);
}

// A certificate of that common name, issued by AEmetteur (self-signed without one).
inline TIdentite Emettre(const char* ANomCommun, const TIdentite* AEmetteur, bool AAutorite, const char* ANomsAlternatifs,
                         const char* AUsage) {
    static long serie = 1;
    TIdentite id;
    id.Cle = EVP_EC_gen("P-256");
    id.Certificat = X509_new();
    X509_set_version(id.Certificat, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(id.Certificat), serie++);
    X509_gmtime_adj(X509_getm_notBefore(id.Certificat), -3600);
    X509_gmtime_adj(X509_getm_notAfter(id.Certificat), 3600L * 24 * 30);
    X509_NAME* nom = X509_get_subject_name(id.Certificat);
    X509_NAME_add_entry_by_txt(nom, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(ANomCommun), -1, -1, 0);
    X509_set_issuer_name(id.Certificat, AEmetteur ? X509_get_subject_name(AEmetteur->Certificat) : nom);
    X509_set_pubkey(id.Certificat, id.Cle);
    X509* emetteur = AEmetteur ? AEmetteur->Certificat : id.Certificat;
    Extension(id.Certificat, emetteur, NID_basic_constraints, AAutorite ? "critical,CA:TRUE" : "CA:FALSE");
    if (AAutorite) Extension(id.Certificat, emetteur, NID_key_usage, "critical,keyCertSign,cRLSign");
    if (ANomsAlternatifs) Extension(id.Certificat, emetteur, NID_subject_alt_name, ANomsAlternatifs);
    if (AUsage) Extension(id.Certificat, emetteur, NID_ext_key_usage, AUsage);
    X509_sign(id.Certificat, AEmetteur ? AEmetteur->Cle : id.Cle, EVP_sha256());
    return id;
}

inline void EcrirePem(const fs::path& AFichier, const TIdentite& AId, bool AvecCle) {
    FILE* f = std::fopen(AFichier.c_str(), "w");
    PEM_write_X509(f, AId.Certificat);
    if (AvecCle) PEM_write_PrivateKey(f, AId.Cle, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(f);
}

inline void EcrirePkcs12(const fs::path& AFichier, const TIdentite& AId, const TIdentite& AAutorite,
                         const char* AMotDePasse) {
    STACK_OF(X509)* chaine = sk_X509_new_null();
    sk_X509_push(chaine, AAutorite.Certificat);
    PKCS12* p12 = PKCS12_create(AMotDePasse, "client", AId.Cle, AId.Certificat, chaine, 0, 0, 0, 0, 0);
    FILE* f = std::fopen(AFichier.c_str(), "wb");
    i2d_PKCS12_fp(f, p12);
    std::fclose(f);
    PKCS12_free(p12);
    sk_X509_free(chaine);
}

// Everything the tests of a process need, made once.
struct TCertificats {
    fs::path Dossier;
    TIdentite Autorite, Serveur, AutreNom, AutoSigne, AutoriteClients, Client, AutreAutorite, ClientEtranger;

    TCertificats() {
        Dossier = fs::temp_directory_path() / ("tlx-certificats-" + std::to_string(getpid()));
        fs::create_directories(Dossier);
        Autorite = Emettre("Autorite Essai", nullptr, true, nullptr, nullptr);
        Serveur = Emettre("smtp.essai", &Autorite, false, "DNS:smtp.essai,IP:127.0.0.1", "serverAuth");
        AutreNom = Emettre("autre.example", &Autorite, false, "DNS:autre.example", "serverAuth");
        AutoSigne = Emettre("smtp.essai", nullptr, false, "DNS:smtp.essai,IP:127.0.0.1", "serverAuth");
        AutoriteClients = Emettre("Autorite Clients", nullptr, true, nullptr, nullptr);
        Client = Emettre("Client Essai", &AutoriteClients, false, nullptr, "clientAuth");
        AutreAutorite = Emettre("Autre Autorite", nullptr, true, nullptr, nullptr);
        ClientEtranger = Emettre("Client Etranger", &AutreAutorite, false, nullptr, "clientAuth");
        EcrirePem(Fichier("autorite.pem"), Autorite, false);
        EcrirePem(Fichier("serveur.pem"), Serveur, true);
        EcrirePem(Fichier("autre-nom.pem"), AutreNom, true);
        EcrirePem(Fichier("auto-signe.pem"), AutoSigne, true);
        EcrirePem(Fichier("autorite-clients.pem"), AutoriteClients, false);
        EcrirePkcs12(Fichier("client.p12"), Client, AutoriteClients, "secret-p12");
        EcrirePkcs12(Fichier("client-etranger.p12"), ClientEtranger, AutreAutorite, "secret-p12");
    }
    ~TCertificats() {
        for (TIdentite* id : {&Autorite, &Serveur, &AutreNom, &AutoSigne, &AutoriteClients, &Client, &AutreAutorite,
                              &ClientEtranger})
            id->Liberer();
        fs::remove_all(Dossier);
    }
    fs::path Fichier(const char* ANom) const { return Dossier / ANom; }
};

inline TCertificats& Certificats() {
    static TCertificats certificats;
    return certificats;
}

// A TLS server over memory: the client's bytes in, the server's out.
class TServeurTLSMemoire {
public:
    // AIdentite: its certificate; AMaxVersion: 0 or TLS1_2_VERSION...; ADemanderClient: asks for a
    // client certificate of AAutoriteClients, requiring one when AExigerClient.
    TServeurTLSMemoire(const TIdentite& AIdentite, int AMaxVersion = 0, const TIdentite* AAutoriteClients = nullptr,
                       bool AExigerClient = false) {
        FContexte = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(FContexte, AIdentite.Certificat);
        SSL_CTX_use_PrivateKey(FContexte, AIdentite.Cle);
        if (AMaxVersion) SSL_CTX_set_max_proto_version(FContexte, AMaxVersion);
        SSL_CTX_set_num_tickets(FContexte, 0);
        if (AAutoriteClients) {
            X509_STORE_add_cert(SSL_CTX_get_cert_store(FContexte), AAutoriteClients->Certificat);
            STACK_OF(X509_NAME)* noms = sk_X509_NAME_new_null();
            sk_X509_NAME_push(noms, X509_NAME_dup(X509_get_subject_name(AAutoriteClients->Certificat)));
            SSL_CTX_set_client_CA_list(FContexte, noms);
            SSL_CTX_set_verify(FContexte, SSL_VERIFY_PEER | (AExigerClient ? SSL_VERIFY_FAIL_IF_NO_PEER_CERT : 0),
                               nullptr);
        }
        FSsl = SSL_new(FContexte);
        FEntree = BIO_new(BIO_s_mem());
        FSortie = BIO_new(BIO_s_mem());
        SSL_set_bio(FSsl, FEntree, FSortie);
        SSL_set_accept_state(FSsl);
    }
    ~TServeurTLSMemoire() {
        SSL_free(FSsl);
        SSL_CTX_free(FContexte);
    }
    // The client's bytes; the handshake goes on, and the clear text received is kept.
    void Recevoir(const std::vector<uint8_t>& AOctets) {
        if (!AOctets.empty()) BIO_write(FEntree, AOctets.data(), int(AOctets.size()));
        if (!SSL_is_init_finished(FSsl)) {
            ERR_clear_error();
            if (SSL_do_handshake(FSsl) <= 0) return;
        }
        char tampon[16384];
        int n;
        while ((n = SSL_read(FSsl, tampon, sizeof tampon)) > 0) Clair.append(tampon, size_t(n));
        if (SSL_get_error(FSsl, n) == SSL_ERROR_ZERO_RETURN) FermeParClient = true;
    }
    void Ecrire(const std::string& ATexte) { SSL_write(FSsl, ATexte.data(), int(ATexte.size())); }
    void Fermer() { SSL_shutdown(FSsl); }
    std::vector<uint8_t> Sortie() {
        std::vector<uint8_t> octets(size_t(BIO_ctrl_pending(FSortie)));
        if (!octets.empty()) BIO_read(FSortie, octets.data(), int(octets.size()));
        return octets;
    }
    bool Etabli() const { return SSL_is_init_finished(FSsl); }
    // The common name of the client's certificate; empty without one.
    std::string CertificatClient() const {
        X509* c = SSL_get0_peer_certificate(FSsl);
        if (!c) return {};
        char nom[256] = {};
        X509_NAME_get_text_by_NID(X509_get_subject_name(c), NID_commonName, nom, sizeof nom);
        return nom;
    }

    std::string Clair;
    bool FermeParClient = false;

private:
    SSL_CTX* FContexte = nullptr;
    SSL* FSsl = nullptr;
    BIO* FEntree = nullptr;
    BIO* FSortie = nullptr;
};

} // namespace essai_certificats

#include "messaging/SessionTLSClient.h"

#include "foundation/rtl/Format.h"
#include "platform/FileSystem.h"

#include <arpa/inet.h>
#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/objects.h>
#include <openssl/pkcs12.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

TLX_CLASS_IMPL(TSessionTLSClient)

namespace {

// A PKCS#12 file read whole, not through a link, and not beyond this size.
constexpr size_t TailleMaxPkcs12 = 1024 * 1024;

// What the choice of a client certificate found out.
struct TCertificatClientTLS {
    const TypeOptionsTLS* Options = nullptr;
    bool Demande = false;
    bool Presente = false;
    String Autorites; // the authorities the server accepts, "; "-separated
};

String NomX509(const X509_NAME* ANom) {
    BIO* bio = BIO_new(BIO_s_mem());
    X509_NAME_print_ex(bio, ANom, 0, XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB);
    char* donnees = nullptr;
    const long taille = BIO_get_mem_data(bio, &donnees);
    String nom = FromUtf8(std::string_view(donnees, size_t(taille > 0 ? taille : 0)));
    BIO_free(bio);
    return nom;
}

bool NomAccepte(const STACK_OF(X509_NAME) * AAcceptes, const X509_NAME* ANom) {
    for (int i = 0; i < sk_X509_NAME_num(AAcceptes); ++i)
        if (X509_NAME_cmp(sk_X509_NAME_value(AAcceptes, i), ANom) == 0) return true;
    return false;
}

// Called when the server asks for a client certificate: presents the configured one when it
// serves client authentication and comes from an authority the server accepts.
int ChoisirCertificatClient(SSL* ASsl, void* AArgument) {
    auto& choix = *static_cast<TCertificatClientTLS*>(AArgument);
    choix.Demande = true;
    const STACK_OF(X509_NAME)* acceptes = SSL_get_client_CA_list(ASsl);
    choix.Autorites.clear();
    for (int i = 0; i < sk_X509_NAME_num(acceptes); ++i)
        choix.Autorites += (i ? u"; " : u"") + NomX509(sk_X509_NAME_value(acceptes, i));
    if (choix.Options->FichierCertificatClient.empty()) return 1;
    std::string octets;
    if (!platform::ReadFileNoFollow(ToUtf8(choix.Options->FichierCertificatClient), octets, TailleMaxPkcs12)) return 1;
    const auto* p = reinterpret_cast<const unsigned char*>(octets.data());
    PKCS12* pkcs12 = d2i_PKCS12(nullptr, &p, long(octets.size()));
    EVP_PKEY* cle = nullptr;
    X509* certificat = nullptr;
    STACK_OF(X509)* chaine = nullptr;
    const std::string motDePasse = ToUtf8(choix.Options->MotDePasseCertificatClient);
    if (pkcs12 && PKCS12_parse(pkcs12, motDePasse.c_str(), &cle, &certificat, &chaine) == 1 && cle && certificat &&
        X509_check_purpose(certificat, X509_PURPOSE_SSL_CLIENT, 0) == 1) {
        bool accepte = sk_X509_NAME_num(acceptes) == 0 || NomAccepte(acceptes, X509_get_issuer_name(certificat));
        for (int i = 0; !accepte && i < sk_X509_num(chaine); ++i) {
            X509* ca = sk_X509_value(chaine, i);
            accepte = NomAccepte(acceptes, X509_get_subject_name(ca)) || NomAccepte(acceptes, X509_get_issuer_name(ca));
        }
        if (accepte && SSL_use_certificate(ASsl, certificat) == 1 && SSL_use_PrivateKey(ASsl, cle) == 1) {
            for (int i = 0; i < sk_X509_num(chaine); ++i) SSL_add1_chain_cert(ASsl, sk_X509_value(chaine, i));
            choix.Presente = true;
        }
    }
    ERR_clear_error(); // a file that cannot be used leaves the handshake to go on without it
    EVP_PKEY_free(cle);
    X509_free(certificat);
    sk_X509_pop_free(chaine, X509_free);
    PKCS12_free(pkcs12);
    return 1;
}

String TexteOpenSSL(unsigned long ACode) {
    if (const char* raison = ERR_reason_error_string(ACode)) return FromUtf8(raison);
    char tampon[256];
    ERR_error_string_n(ACode, tampon, sizeof tampon);
    return FromUtf8(tampon);
}

} // namespace

struct TSessionTLSClient::TEtatTLS {
    SSL_CTX* Contexte = nullptr;
    SSL* Ssl = nullptr;
    BIO* Entree = nullptr; // from the network, owned by Ssl
    BIO* Sortie = nullptr; // to the network, owned by Ssl
    TCertificatClientTLS Choix;
    ~TEtatTLS() {
        SSL_free(Ssl);
        SSL_CTX_free(Contexte);
    }
};

TSessionTLSClient::TSessionTLSClient(const TypeOptionsTLS& AOptions) : FOptions(AOptions) {}

TSessionTLSClient::~TSessionTLSClient() = default;

void TSessionTLSClient::Liberer() {
    FTLS.reset();
}

TBytes TSessionTLSClient::Extraire() {
    TBytes octets(size_t(BIO_ctrl_pending(FTLS->Sortie)));
    if (!octets.empty()) BIO_read(FTLS->Sortie, octets.data(), int(octets.size()));
    return octets;
}

void TSessionTLSClient::ErreurTLS() {
    unsigned long code = ERR_peek_last_error();
    String texte;
    const long verification = FTLS && FTLS->Ssl ? SSL_get_verify_result(FTLS->Ssl) : X509_V_OK;
    const bool nonVerifie = verification != X509_V_OK && !FOptions.AccepterCertificatNonVerifie &&
                            ERR_GET_REASON(code) == SSL_R_CERTIFICATE_VERIFY_FAILED;
    if (FTLS && FTLS->Choix.Demande && !FTLS->Choix.Presente && !nonVerifie) {
        const String autorites = FTLS->Choix.Autorites;
        ERR_clear_error();
        throw Exception(SCertificatClientIntrouvable + autorites);
    }
    if (nonVerifie) {
        code = uint32_t(verification);
        texte = u"certificat du serveur non vérifié : " + FromUtf8(X509_verify_cert_error_string(verification));
    } else {
        texte = code ? TexteOpenSSL(code) : String(u"échange interrompu");
    }
    ERR_clear_error();
    throw Exception(Format(SErreurTLS, uint32_t(code), texte));
}

void TSessionTLSClient::Initialiser(const String& ANomDest) {
    Liberer();
    FReponse.clear();
    FDonneesAEnvoyer.clear();
    ERR_clear_error();
    FTLS = std::make_unique<TEtatTLS>();
    FTLS->Choix.Options = &FOptions;
    FTLS->Contexte = SSL_CTX_new(TLS_client_method());
    if (!FTLS->Contexte) ErreurTLS();
    SSL_CTX_set_min_proto_version(FTLS->Contexte, TLS1_2_VERSION);
    SSL_CTX_set_options(FTLS->Contexte, SSL_OP_NO_RENEGOTIATION);
    if (SSL_CTX_set_default_verify_paths(FTLS->Contexte) != 1) ErreurTLS();
    if (!FOptions.FichierAutorites.empty() &&
        SSL_CTX_load_verify_locations(FTLS->Contexte, ToUtf8(FOptions.FichierAutorites).c_str(), nullptr) != 1)
        ErreurTLS();
    SSL_CTX_set_verify(FTLS->Contexte, FOptions.AccepterCertificatNonVerifie ? SSL_VERIFY_NONE : SSL_VERIFY_PEER,
                       nullptr);
    SSL_CTX_set_cert_cb(FTLS->Contexte, &ChoisirCertificatClient, &FTLS->Choix);
    FTLS->Ssl = SSL_new(FTLS->Contexte);
    if (!FTLS->Ssl) ErreurTLS();
    FTLS->Entree = BIO_new(BIO_s_mem());
    FTLS->Sortie = BIO_new(BIO_s_mem());
    SSL_set_bio(FTLS->Ssl, FTLS->Entree, FTLS->Sortie);
    SSL_set_connect_state(FTLS->Ssl);
    const std::string nom = ToUtf8(ANomDest);
    unsigned char adresse[16];
    const bool estAdresse =
        inet_pton(AF_INET, nom.c_str(), adresse) == 1 || inet_pton(AF_INET6, nom.c_str(), adresse) == 1;
    X509_VERIFY_PARAM* parametres = SSL_get0_param(FTLS->Ssl);
    if (estAdresse) {
        if (X509_VERIFY_PARAM_set1_ip_asc(parametres, nom.c_str()) != 1) ErreurTLS();
    } else if (!nom.empty()) {
        if (SSL_set_tlsext_host_name(FTLS->Ssl, nom.c_str()) != 1 || SSL_set1_host(FTLS->Ssl, nom.c_str()) != 1)
            ErreurTLS();
    }
    const int r = SSL_do_handshake(FTLS->Ssl);
    if (r != 1 && SSL_get_error(FTLS->Ssl, r) != SSL_ERROR_WANT_READ) ErreurTLS();
    FEtat = estInitEnCours;
    FEtatEchange = eetPreteAEnvoyer;
    FDernierEchange = r == 1;
    FDonneesAEnvoyer = Extraire();
}

void TSessionTLSClient::Finaliser() {
    if (FEtat != estInitialisee || !FTLS) throw Exception(Format(SErreurTLS, 0u, u"session non établie"));
    ERR_clear_error();
    const int r = SSL_shutdown(FTLS->Ssl);
    if (r < 0) ErreurTLS();
    FEtat = estFinalEnCours;
    FEtatEchange = eetPreteAEnvoyer;
    FDernierEchange = true; // the peer's own notification is not waited for
    FDonneesAEnvoyer = Extraire();
}

void TSessionTLSClient::Abandonner() {
    if (FEtat == estInitEnCours || FEtat == estFinalEnCours) FEtat = estErreur;
    FEtatEchange = eetHorsEchange;
}

void TSessionTLSClient::UnMessageDoitArriver() {
    FEtatEchange = eetAttenteDonnees;
}

void TSessionTLSClient::TraiterDonneesChiffreesRecues(const uint8_t* AOctets, size_t ACompte) {
    if (!FTLS) return;
    if (ACompte) BIO_write(FTLS->Entree, AOctets, int(ACompte));
    TraiterDonneesEnAttente();
}

void TSessionTLSClient::TraiterDonneesEnAttente() {
    if (FEtat == estInitEnCours)
        EtapeNegociation();
    else if (FEtat == estInitialisee)
        DechiffrerDonnees();
}

void TSessionTLSClient::EtapeNegociation() {
    ERR_clear_error();
    const int r = SSL_do_handshake(FTLS->Ssl);
    TBytes sortie = Extraire();
    if (r == 1) {
        if (!sortie.empty()) {
            // The last flight goes out first; what came after it is read once it is sent.
            FDonneesAEnvoyer = std::move(sortie);
            FEtatEchange = eetPreteAEnvoyer;
            FDernierEchange = true;
            return;
        }
        TerminerEchange();
        return;
    }
    if (SSL_get_error(FTLS->Ssl, r) != SSL_ERROR_WANT_READ) ErreurTLS();
    if (!sortie.empty()) {
        FDonneesAEnvoyer = std::move(sortie);
        FEtatEchange = eetPreteAEnvoyer;
        FDernierEchange = false;
    } else {
        FEtatEchange = eetAttenteDonnees; // the pending bytes end in the middle of a record
    }
}

TBytes TSessionTLSClient::DonneesChiffreesAEnvoyer() {
    TBytes octets = std::move(FDonneesAEnvoyer);
    FDonneesAEnvoyer.clear();
    if (FDernierEchange)
        TerminerEchange();
    else
        FEtatEchange = eetAttenteDonnees;
    return octets;
}

void TSessionTLSClient::TerminerEchange() {
    FEtatEchange = eetHorsEchange;
    if (FEtat == estInitEnCours) {
        FEtat = estInitialisee;
        // Records that came with the end of the handshake are read at once: their text, when
        // there is some, is ready; what they only began waits for the next receive.
        if (BIO_ctrl_pending(FTLS->Entree) > 0) {
            DechiffrerDonnees();
            if (FReponse.empty() && FEtat == estInitialisee) FEtatEchange = eetHorsEchange;
        }
    } else if (FEtat == estFinalEnCours) {
        FEtat = estFinalisee;
        Liberer();
    }
}

void TSessionTLSClient::DechiffrerDonnees() {
    uint8_t tampon[16384];
    for (;;) {
        ERR_clear_error();
        const int n = SSL_read(FTLS->Ssl, tampon, int(sizeof tampon));
        if (n > 0) {
            FReponse.insert(FReponse.end(), tampon, tampon + n);
            continue;
        }
        const int erreur = SSL_get_error(FTLS->Ssl, n);
        if (erreur == SSL_ERROR_WANT_READ) break;
        if (erreur == SSL_ERROR_ZERO_RETURN) {
            // The peer closed the connection: what it sent before stays to be taken.
            FEtat = estFinalisee;
            Liberer();
            FEtatEchange = FReponse.empty() ? eetHorsEchange : eetDonneesRecues;
            return;
        }
        ErreurTLS();
    }
    FEtatEchange = FReponse.empty() ? eetAttenteDonnees : eetDonneesRecues;
}

TBytes TSessionTLSClient::ChiffrerDonnees(const uint8_t* AOctets, size_t ACompte) {
    if (FEtat != estInitialisee || !FTLS) throw Exception(Format(SErreurTLS, 0u, u"session non établie"));
    if (ACompte == 0) return {};
    ERR_clear_error();
    if (SSL_write(FTLS->Ssl, AOctets, int(ACompte)) <= 0) ErreurTLS();
    return Extraire();
}

TBytes TSessionTLSClient::DonneesRecuesDechiffrees() {
    TBytes octets = std::move(FReponse);
    FReponse.clear();
    FEtatEchange = eetHorsEchange;
    return octets;
}

String TSessionTLSClient::GetInfoTLS() const {
    if (!FTLS || !FTLS->Ssl) return String();
    const SSL_CIPHER* chiffrement = SSL_get_current_cipher(FTLS->Ssl);
    String info = u"Protocole : " + FromUtf8(SSL_get_version(FTLS->Ssl));
    if (chiffrement) {
        info += u" / " + FromUtf8(SSL_CIPHER_get_name(chiffrement)) + u" [" +
                IntToStr(SSL_CIPHER_get_bits(chiffrement, nullptr)) + u"]";
        if (const EVP_MD* hachage = SSL_CIPHER_get_handshake_digest(chiffrement))
            info += u" / Hachage : " + FromUtf8(EVP_MD_get0_name(hachage));
    }
    EVP_PKEY* cle = nullptr;
    if (SSL_get_peer_tmp_key(FTLS->Ssl, &cle) == 1 && cle) {
        const int groupe = SSL_get_negotiated_group(FTLS->Ssl);
        const char* nom = groupe ? OBJ_nid2sn(groupe & ~TLSEXT_nid_unknown) : nullptr;
        info += u" / Échange des clés : " + FromUtf8(nom ? nom : EVP_PKEY_get0_type_name(cle)) + u" [" +
                IntToStr(EVP_PKEY_get_bits(cle)) + u"]";
        EVP_PKEY_free(cle);
    }
    const long verification = SSL_get_verify_result(FTLS->Ssl);
    if (verification != X509_V_OK)
        info += u" / Certificat non vérifié : " + FromUtf8(X509_verify_cert_error_string(verification));
    return info;
}

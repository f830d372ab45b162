#include "transport/FluxCrypteExport.h"

#include "foundation/crypto/Empreintes.h"
#include "foundation/crypto/SingletonCryptographieMS.h"
#include "foundation/objects/InformationApplication.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "foundation/xml/DocumentXML.h"
#include "host/ModeCommit.h"
#include "platform/FileSystem.h"
#include "transport/ChiffreurAES128.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <memory>
#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

TLX_CLASS_IMPL(TFluxCrypteImportExport)
TLX_CLASS_IMPL(TFluxCrypteExport)

namespace {

constexpr const char16_t* SSectionReglages = u"ConteneurExportChiffre";
constexpr const char16_t* SSelParDefaut = u"5e0c8a7f31d94b62a0e7c3f18d52b96e4a07d1c3";
constexpr const char16_t* SEspaceDeNomsParDefaut = u"https://www.veltrane.fr/xml/conteneurexportchiffre";
constexpr const char16_t* SEmplacementSchemaParDefaut =
    u"https://telechargement.veltrane.fr/export/ConteneurExportChiffre.xsd";
constexpr const char16_t* SEspaceInstanceSchema = u"http://www.w3.org/2001/XMLSchema-instance";

// The provider's code for a key the library refuses.
constexpr uint32_t NTE_BAD_KEY = 0x80090003;

[[noreturn]] void EchecRsa() {
    const unsigned long code = ERR_get_error();
    char texte[256] = "";
    ERR_error_string_n(code, texte, sizeof texte);
    ERR_clear_error();
    throw EExceptionChiffrement(uint32_t(code) != 0 ? uint32_t(code) : NTE_BAD_KEY, FromUtf8(texte));
}

struct TLibereOpenSSL {
    void operator()(EVP_PKEY* ACle) const { EVP_PKEY_free(ACle); }
    void operator()(EVP_PKEY_CTX* AContexte) const { EVP_PKEY_CTX_free(AContexte); }
    void operator()(BIGNUM* ANombre) const { BN_free(ANombre); }
    void operator()(OSSL_PARAM_BLD* AConstructeur) const { OSSL_PARAM_BLD_free(AConstructeur); }
    void operator()(OSSL_PARAM* AParametres) const { OSSL_PARAM_free(AParametres); }
};
template <class T>
using TPtrOpenSSL = std::unique_ptr<T, TLibereOpenSSL>;

// The 64 words, least significant first, as the library's number.
TPtrOpenSSL<BIGNUM> Nombre(const TypeEntierRsa2048& AEntier) {
    uint8_t octets[sizeof(TypeEntierRsa2048)];
    for (size_t i = 0; i < AEntier.size(); ++i)
        for (size_t o = 0; o < 4; ++o) octets[i * 4 + o] = uint8_t(AEntier[i] >> (8 * o));
    TPtrOpenSSL<BIGNUM> n(BN_lebin2bn(octets, int(sizeof octets), nullptr));
    if (!n) EchecRsa();
    return n;
}

TPtrOpenSSL<EVP_PKEY> ClePublique(const TypeInfosDestinataireExport& ACle) {
    const TPtrOpenSSL<BIGNUM> n = Nombre(ACle.Modulo), e = Nombre(ACle.Exposant);
    TPtrOpenSSL<OSSL_PARAM_BLD> constructeur(OSSL_PARAM_BLD_new());
    if (!constructeur || OSSL_PARAM_BLD_push_BN(constructeur.get(), OSSL_PKEY_PARAM_RSA_N, n.get()) != 1 ||
        OSSL_PARAM_BLD_push_BN(constructeur.get(), OSSL_PKEY_PARAM_RSA_E, e.get()) != 1)
        EchecRsa();
    TPtrOpenSSL<OSSL_PARAM> parametres(OSSL_PARAM_BLD_to_param(constructeur.get()));
    TPtrOpenSSL<EVP_PKEY_CTX> contexte(
        EVP_PKEY_CTX_new_from_name(TSingletonCryptographieMS::GetContexte(), "RSA", nullptr));
    if (!parametres || !contexte || EVP_PKEY_fromdata_init(contexte.get()) != 1) EchecRsa();
    EVP_PKEY* cle = nullptr;
    if (EVP_PKEY_fromdata(contexte.get(), &cle, EVP_PKEY_PUBLIC_KEY, parametres.get()) != 1) EchecRsa();
    return TPtrOpenSSL<EVP_PKEY>(cle);
}

String TexteLogiciel() {
    ComPtr<IInformationApplication> information = GetInformationApplication();
    if (!information) return String();
    return Format(u"%s-%s", information->GetNomApplication(), information->GetTexteVersion(4, TexteVersionSansNom));
}

// "dd/mm/yy hh:nn" and the XML Schema dateTime of the local time, with its offset from UTC.
String DateHeureCourte(TDateTime AMaintenant) {
    int a, m, j, h, n, s, ms;
    DecodeDateTime(AMaintenant, a, m, j, h, n, s, ms);
    return Format(u"%.2d/%.2d/%.2d %.2d:%.2d", j, m, a % 100, h, n);
}

String DateHeureXML(TDateTime AMaintenant) {
    int a, m, j, h, n, s, ms;
    DecodeDateTime(AMaintenant, a, m, j, h, n, s, ms);
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    const long decalage = local.tm_gmtoff / 60;
    const long absolu = decalage < 0 ? -decalage : decalage;
    return Format(u"%.4d-%.2d-%.2dT%.2d:%.2d:%.2d.%.3d%s%.2d:%.2d", a, m, j, h, n, s, ms,
                  String(decalage < 0 ? u"-" : u"+"), int(absolu / 60), int(absolu % 60));
}

bool SelValide(const String& ASel) {
    if (ASel.size() != 40) return false;
    for (char16_t c : ASel)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'))) return false;
    return true;
}

// What one envelope needs: the fresh key and vector, and the document being built.
class TRedacteurEnveloppe {
public:
    TRedacteurEnveloppe(const TFluxCrypteExport& AExport, TDocumentXML ADocument)
        : FExport(AExport), FDocument(std::move(ADocument)), FChiffreur(CRYPT_MODE_CBC) {
        TChiffreurAES128::GenererVecteurInitialisation(FVecteur);
        FChiffreur.DefinirVecteurInitialisation(FVecteur);
        FRacine = FDocument.DocumentElement();
    }
    ~TRedacteurEnveloppe() { OPENSSL_cleanse(FVecteur, sizeof FVecteur); }

    void EcrireVersion1() {
        Element(u"VERSION", u"1.0");
        Logiciel();
        const TNoeudXML cles = Element(u"CLES", String());
        for (const TypeInfosDestinataireExport& d : FExport.FDestinataires)
            cles.AppendChild(Texte(FDocument.CreateElement(d.Nom), BlocCle(d)));
        Element(u"VERIFICATION", Verification());
        Element(u"LONGUEUR", Chiffre(Format(u"%d", int64_t(TailleContenu()))));
        Element(u"CONTENU", ContenuChiffre());
        Element(u"DATEHEURE", Chiffre(DateHeureCourte(Now())));
        Element(u"UTILISATEUR", Chiffre(FExport.FUtilisateur));
        Element(u"RNE", Chiffre(FExport.FRNE));
        Element(u"IDENTIFIANTMACHINE", IdentifiantHache(Sel(), FExport.FIdentifiantMachine));
        Element(u"NOMETABLISSEMENT", Chiffre(FExport.FNomEtablissement));
        Element(u"CODEPOSTALVILLE", Chiffre(FExport.FCodePostalVille));
        Element(u"IDENTIFIANTCLIENT", IdentifiantHache(Sel(), FExport.FNumeroClient));
    }

    void EcrireVersion2() {
        const String& espace = FExport.FReglages.EspaceDeNoms;
        FRacine.SetAttribute(u"xmlns", espace);
        FRacine.SetAttribute(u"xmlns:xsi", SEspaceInstanceSchema);
        FRacine.SetAttribute(u"xsi:schemaLocation", Format(u"%s %s", espace, FExport.FReglages.EmplacementSchema));
        Element(u"VERSION", u"1.0");
        Logiciel();
        const TNoeudXML cles = Element(u"CLES", String());
        for (const TypeInfosDestinataireExport& d : FExport.FDestinataires) {
            const TNoeudXML partenaire = Texte(FDocument.CreateElement(u"PARTENAIRE"), BlocCle(d));
            partenaire.SetAttribute(u"NOM", d.Nom);
            cles.AppendChild(partenaire);
        }
        Element(u"CONTENU", ContenuChiffre());
        Element(u"VERIFICATION", Verification());
        Element(u"DATEHEURE", DateHeureXML(Now()));
        Element(u"UAI", FExport.FRNE);
        Element(u"NOMETABLISSEMENT", FExport.FNomEtablissement);
        Element(u"CODEPOSTALVILLE", FExport.FCodePostalVille);
    }

private:
    TNoeudXML Texte(const TNoeudXML& AElement, const String& ATexte) {
        if (!ATexte.empty()) AElement.AppendChild(FDocument.CreateTextNode(ATexte));
        return AElement;
    }
    TNoeudXML Element(const String& ANom, const String& ATexte) {
        return FRacine.AppendChild(Texte(FDocument.CreateElement(ANom), ATexte));
    }
    void Logiciel() {
        if (const String logiciel = TexteLogiciel(); !logiciel.empty()) Element(u"LOGICIEL", logiciel);
    }
    const String& Sel() const {
        if (!SelValide(FExport.FReglages.Sel))
            throw Exception(u"Le sel de hachage du conteneur d'export doit compter 40 chiffres hexadécimaux minuscules");
        return FExport.FReglages.Sel;
    }

    size_t TailleContenu() const { return FExport.FBlob ? size_t(FExport.FBlob->Size()) : 0; }
    const void* Contenu() const { return FExport.FBlob ? FExport.FBlob->Memory() : nullptr; }

    // Each field starts again from the vector: padded operations restart the chaining.
    String Chiffre(const String& ATexte) {
        if (ATexte.empty()) return String();
        const TBytes octets = FChiffreur.Chiffrer(StringView(ATexte));
        return Base64AvecLignes(octets.data(), octets.size());
    }
    String ContenuChiffre() {
        if (TailleContenu() > UINT32_MAX - 16) throw EExceptionChiffrement();
        const TBytes octets = FChiffreur.Chiffrer(Contenu(), uint32_t(TailleContenu()));
        return Base64AvecLignes(octets.data(), octets.size());
    }
    String Verification() const {
        TypeEmpreinteSha256 empreinte;
        Sha256DeTampon(Contenu(), TailleContenu(), empreinte);
        return Base64AvecLignes(empreinte.data(), empreinte.size());
    }
    // Key, vector and the MD5 of both, enciphered for the recipient.
    String BlocCle(const TypeInfosDestinataireExport& ADestinataire) {
        uint8_t bloc[48];
        FChiffreur.LireCle(*reinterpret_cast<TypeCleAES128*>(bloc));
        std::memcpy(bloc + 16, FVecteur, 16);
        TypeEmpreinteMD5 md5;
        Md5DeTampon(bloc, 32, md5);
        std::memcpy(bloc + 32, md5.Valeur, 16);
        std::vector<uint8_t> chiffre;
        try {
            chiffre = ChiffrerRsaPkcs1(ADestinataire, bloc, sizeof bloc);
        } catch (...) {
            OPENSSL_cleanse(bloc, sizeof bloc);
            throw;
        }
        OPENSSL_cleanse(bloc, sizeof bloc);
        return Base64AvecLignes(chiffre.data(), chiffre.size());
    }

    const TFluxCrypteExport& FExport;
    TDocumentXML FDocument;
    TNoeudXML FRacine;
    TChiffreurAES128 FChiffreur;
    TypeVecteurInitialisation FVecteur;
};

} // namespace

// Settings ----------------------------------------------------------------------------------------

TypeReglagesConteneurExport TypeReglagesConteneurExport::ParDefaut() {
    return {SSelParDefaut, SEspaceDeNomsParDefaut, SEmplacementSchemaParDefaut};
}

TypeReglagesConteneurExport TypeReglagesConteneurExport::Lire() {
    const TypeReglagesConteneurExport defauts = ParDefaut();
    return {LireReglageApplicatif(SSectionReglages, u"Sel", defauts.Sel),
            LireReglageApplicatif(SSectionReglages, u"EspaceDeNoms", defauts.EspaceDeNoms),
            LireReglageApplicatif(SSectionReglages, u"EmplacementSchema", defauts.EmplacementSchema)};
}

// Building blocks ---------------------------------------------------------------------------------

namespace {

// Appends the Base64 lines of the bytes to a text or a byte vector.
template <class TCible>
void EcrireBase64AvecLignes(TCible& ACible, const void* AOctets, size_t ATaille) {
    using TCaractere = typename TCible::value_type;
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const auto* o = static_cast<const uint8_t*>(AOctets);
    ACible.reserve(ACible.size() + (ATaille + 2) / 3 * 4 * 78 / 76 + 2);
    size_t colonne = 0;
    const auto ajouter = [&](char c) {
        ACible.push_back(TCaractere(c));
        if (++colonne == 76) {
            ACible.push_back(TCaractere('\r'));
            ACible.push_back(TCaractere('\n'));
            colonne = 0;
        }
    };
    for (size_t i = 0; i < ATaille; i += 3) {
        const uint32_t reste = uint32_t(std::min<size_t>(3, ATaille - i));
        const uint32_t bloc = uint32_t(o[i]) << 16 | (reste > 1 ? uint32_t(o[i + 1]) << 8 : 0) | (reste > 2 ? o[i + 2] : 0);
        ajouter(Alphabet[bloc >> 18 & 63]);
        ajouter(Alphabet[bloc >> 12 & 63]);
        ajouter(reste > 1 ? Alphabet[bloc >> 6 & 63] : '=');
        ajouter(reste > 2 ? Alphabet[bloc & 63] : '=');
    }
}

} // namespace

String Base64AvecLignes(const void* AOctets, size_t ATaille) {
    String texte;
    EcrireBase64AvecLignes(texte, AOctets, ATaille);
    return texte;
}

void AjouterBase64AvecLignes(std::vector<uint8_t>& ACible, const void* AOctets, size_t ATaille) {
    EcrireBase64AvecLignes(ACible, AOctets, ATaille);
}

std::vector<uint8_t> ChiffrerRsaPkcs1(const TypeInfosDestinataireExport& ACle, const void* AOctets, size_t ATaille) {
    constexpr size_t TailleBloc = sizeof(TypeEntierRsa2048);
    const TPtrOpenSSL<EVP_PKEY> cle = ClePublique(ACle);
    const int tailleCle = EVP_PKEY_get_size(cle.get());
    if (tailleCle <= 0) EchecRsa();
    if (size_t(tailleCle) > TailleBloc) throw EExceptionChiffrement(NTE_BAD_KEY, u"clé RSA de plus de 2048 bits");
    if (ATaille + 11 > size_t(tailleCle)) throw Exception(SDonneeTropGrande);
    TPtrOpenSSL<EVP_PKEY_CTX> contexte(
        EVP_PKEY_CTX_new_from_pkey(TSingletonCryptographieMS::GetContexte(), cle.get(), nullptr));
    if (!contexte || EVP_PKEY_encrypt_init(contexte.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(contexte.get(), RSA_PKCS1_PADDING) != 1)
        EchecRsa();
    std::vector<uint8_t> chiffre(static_cast<size_t>(tailleCle));
    size_t taille = chiffre.size();
    if (EVP_PKEY_encrypt(contexte.get(), chiffre.data(), &taille, static_cast<const uint8_t*>(AOctets), ATaille) != 1)
        EchecRsa();
    // Big-endian on 256 bytes whatever the modulus' length.
    std::vector<uint8_t> bloc(TailleBloc, 0);
    std::memcpy(bloc.data() + TailleBloc - taille, chiffre.data(), taille);
    return bloc;
}

String IdentifiantHache(const String& ASel, const String& AIdentifiant) {
    TypeEmpreinteSha256 empreinte;
    Sha256DeTexte(ASel + AIdentifiant, empreinte);
    return EmpreinteSha256EnHexa(empreinte);
}

// The container -----------------------------------------------------------------------------------

TFluxCrypteImportExport::TFluxCrypteImportExport(TypeSchemaEnveloppeImportExport ASchema, const String& ANumeroClient,
                                                 const String& AUtilisateur, const String& ARNE,
                                                 const String& AIdentifiantMachine, const String& ANomEtablissement,
                                                 const String& ACodePostalVille)
    : FSchema(ASchema), FNumeroClient(ANumeroClient), FUtilisateur(AUtilisateur), FRNE(ARNE),
      FIdentifiantMachine(AIdentifiantMachine), FNomEtablissement(ANomEtablissement),
      FCodePostalVille(ACodePostalVille) {}

void TFluxCrypteExport::AjouterDestinataireExport(const TypeInfosDestinataireExport& ADestinataire) {
    FDestinataires.push_back(ADestinataire);
}

void TFluxCrypteExport::ProduireDansFichier(const String& ANomFichier) {
    TMemoryStream flux;
    ProduireDansStreamXML(flux);
    if (!platform::ReplaceFileContent(ToUtf8(ANomFichier), flux.Memory(), size_t(flux.Size()), 0600))
        throw EFCreateError(Format(u"Impossible de créer le fichier %s", ANomFichier));
}

void TFluxCrypteExport::ProduireDansStreamXML(TStream& AFlux) {
    try {
        const TDocumentXML document = TDocumentXML::Creer();
        document.SetDeclaration(u"1.0", u"UTF-8");
        document.SetDocumentElement(document.CreateElement(u"EXPORT_VELTRANE"));
        TRedacteurEnveloppe redacteur(*this, document);
        if (FSchema == SEEIE_ExportENTV2)
            redacteur.EcrireVersion2();
        else
            redacteur.EcrireVersion1();
        const std::string octets = document.XmlOctets();
        for (size_t fait = 0; fait < octets.size();) {
            const size_t morceau = std::min<size_t>(octets.size() - fait, 1u << 30);
            AFlux.WriteBuffer(octets.data() + fait, int32_t(morceau));
            fait += morceau;
        }
    } catch (...) {
        AFlux.SetSize(0);
        throw;
    }
}

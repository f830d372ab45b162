#include "exchange/exports/ClesPartenaires.h"

#include "foundation/objects/InformationApplication.h"
#include "foundation/objects/JournauxEvenements.h"
#include "foundation/rtl/Format.h"
#include "host/ModeCommit.h"
#include "platform/FileSystem.h"
#include "tables/common/PartenairesENT.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>

namespace cles_partenaires {

// A key file is a few hundred bytes.
constexpr size_t cTailleMaxFichierCle = 64 * 1024;

struct TLibereCle {
    void operator()(EVP_PKEY* ACle) const { EVP_PKEY_free(ACle); }
    void operator()(BIO* AFlux) const { BIO_free(AFlux); }
    void operator()(BIGNUM* ANombre) const { BN_free(ANombre); }
    void operator()(EVP_PKEY_CTX* AContexte) const { EVP_PKEY_CTX_free(AContexte); }
};

constexpr int cBitsModulo = 2048;

// The number on 64 words, least significant first; False when it needs more.
bool EnMots(const BIGNUM* ANombre, TypeEntierRsa2048& AMots) {
    uint8_t octets[sizeof(TypeEntierRsa2048)] = {};
    if (BN_num_bytes(ANombre) > int(sizeof octets) || BN_bn2lebinpad(ANombre, octets, int(sizeof octets)) < 0)
        return false;
    for (size_t i = 0; i < AMots.size(); ++i)
        AMots[i] = uint32_t(octets[4 * i]) | uint32_t(octets[4 * i + 1]) << 8 | uint32_t(octets[4 * i + 2]) << 16 |
                   uint32_t(octets[4 * i + 3]) << 24;
    return true;
}

// Why each recipient's key file was refused at its last reading (none when it was read or absent).
std::map<String, String>& Refus() {
    static std::map<String, String> refus;
    return refus;
}

} // namespace cles_partenaires

bool LireClePubliqueRsaPem(const std::string& APem, TypeEntierRsa2048& AExposant, TypeEntierRsa2048& AModulo,
                           String& AErreur) {
    namespace c = cles_partenaires;
    std::unique_ptr<BIO, c::TLibereCle> flux(BIO_new_mem_buf(APem.data(), int(APem.size())));
    std::unique_ptr<EVP_PKEY, c::TLibereCle> cle(flux ? PEM_read_bio_PUBKEY(flux.get(), nullptr, nullptr, nullptr)
                                                      : nullptr);
    ERR_clear_error();
    if (!cle) {
        AErreur = u"aucune clé publique PEM (PUBLIC KEY) n'a été lue";
        return false;
    }
    if (!EVP_PKEY_is_a(cle.get(), "RSA")) {
        AErreur = u"la clé n'est pas une clé RSA";
        return false;
    }
    BIGNUM* n = nullptr;
    BIGNUM* e = nullptr;
    EVP_PKEY_get_bn_param(cle.get(), OSSL_PKEY_PARAM_RSA_N, &n);
    EVP_PKEY_get_bn_param(cle.get(), OSSL_PKEY_PARAM_RSA_E, &e);
    std::unique_ptr<BIGNUM, c::TLibereCle> modulo(n), exposant(e);
    if (!modulo || !exposant) {
        AErreur = u"la clé RSA ne se lit pas";
        return false;
    }
    // The container takes 2048 bits at most, and a shorter modulus is factored: exactly 2048.
    if (const int bits = BN_num_bits(modulo.get()); bits != c::cBitsModulo) {
        AErreur = Format(bits > c::cBitsModulo ? u"la clé RSA a %d bits, au plus 2048 sont pris"
                                               : u"la clé RSA n'a que %d bits, il en faut 2048",
                         {bits});
        return false;
    }
    // An exponent of 1 leaves the key enciphered in clear, 0 leaves nothing to decipher.
    if (BN_is_negative(exposant.get()) || (BN_num_bits(exposant.get()) <= 2 && BN_get_word(exposant.get()) < 3)) {
        AErreur = Format(u"l'exposant public de la clé RSA vaut %s%d, il doit valoir au moins 3",
                         {String(BN_is_negative(exposant.get()) ? u"-" : u""), int32_t(BN_get_word(exposant.get()))});
        return false;
    }
    std::unique_ptr<EVP_PKEY_CTX, c::TLibereCle> controle(EVP_PKEY_CTX_new_from_pkey(nullptr, cle.get(), nullptr));
    const bool valide = controle && EVP_PKEY_public_check(controle.get()) == 1;
    ERR_clear_error();
    if (!valide) {
        AErreur = u"la clé RSA est refusée par la vérification d'OpenSSL (modulo ou exposant invalide)";
        return false;
    }
    TypeEntierRsa2048 mn{}, me{};
    if (!c::EnMots(modulo.get(), mn) || !c::EnMots(exposant.get(), me)) {
        AErreur = u"la clé RSA ne se lit pas";
        return false;
    }
    AModulo = mn;
    AExposant = me;
    return true;
}

bool ClePartenaireDefinie(const TypeInfosDestinataireExport& ADestinataire) {
    return std::any_of(ADestinataire.Modulo.begin(), ADestinataire.Modulo.end(), [](uint32_t m) { return m != 0; });
}

String FichierClePartenaire(const String& ANom) {
    const String regle = Trim(LireReglageApplicatif(cSectionClesPartenaires, ANom));
    if (!regle.empty()) return regle;
    ComPtr<IInformationApplication> information = GetInformationApplication();
    String configuration;
    if (information) information->GetRepertoire(GR_Configuration, 2, configuration, false);
    if (configuration.empty()) return {};
    return FromUtf8((std::filesystem::path(ToUtf8(configuration)) / ToUtf8(cSectionClesPartenaires) /
                     (ToUtf8(ANom) + ".pem"))
                        .string());
}

String MessageClePartenaireAbsente(const String& ANom) {
    const String fichier = FichierClePartenaire(ANom);
    const auto refus = cles_partenaires::Refus().find(ANom);
    if (refus != cles_partenaires::Refus().end() && !fichier.empty())
        return Format(SClePartenaireRefusee, {ANom, fichier, refus->second});
    return fichier.empty() ? Format(SClePartenaireAbsenteSansDossier, ANom, ANom) : Format(SClePartenaireAbsente, ANom, fichier);
}

void ChargerClesPartenaires() {
    for (uint8_t p = 0; p <= TSEP_ENT02; ++p) {
        const auto partenaire = TypeSocleEntPartenaire(p);
        TypeInfosDestinataireExport infos;
        if (!InfosDestinataireExport(partenaire, infos) || infos.Nom.empty()) continue;
        const String chemin = FichierClePartenaire(infos.Nom);
        cles_partenaires::Refus().erase(infos.Nom);
        if (chemin.empty()) continue;
        // The default file is looked for: its absence is no fault, the recipient has no key yet.
        std::error_code absence;
        if (Trim(LireReglageApplicatif(cSectionClesPartenaires, infos.Nom)).empty() &&
            !std::filesystem::exists(ToUtf8(chemin), absence))
            continue;
        std::string pem;
        String erreur;
        TypeEntierRsa2048 exposant{}, modulo{};
        if (!platform::ReadFileNoFollow(ToUtf8(chemin), pem, cles_partenaires::cTailleMaxFichierCle))
            erreur = u"le fichier ne se lit pas";
        else if (LireClePubliqueRsaPem(pem, exposant, modulo, erreur))
            DefinirClePartenaire(partenaire, exposant, modulo);
        if (!erreur.empty()) cles_partenaires::Refus()[infos.Nom] = erreur;
        if (!erreur.empty())
            JournaliserEvenement(u"Export", priorites_journal::Anomalie, u"Clé publique d'un destinataire non lue",
                                 Format(u"réglage %s de la section %s : %s (%s)",
                                        {infos.Nom, String(cSectionClesPartenaires), chemin, erreur}));
    }
}

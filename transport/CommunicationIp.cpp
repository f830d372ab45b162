#include "transport/CommunicationIp.h"

#include "foundation/objects/InformationApplication.h"
#include "foundation/objects/JournauxEvenements.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/ExceptionSerialisable.h"
#include "host/JournalResume.h"
#include "platform/Memoire.h"
#include "platform/Reseau.h"
#include "transport/BlackListageClientServeur.h"
#include "transport/BufferDynamique.h"
#include "transport/ChiffreurClientServeur.h"
#include "transport/CompressionZlib.h"
#include "transport/IPAddress.h"
#include "transport/LimitesConnexions.h"
#include "transport/OrdresReseau.h"
#include "transport/TraceSimple.h"
#include "transport/orders/OrdreDeclencherException.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <libdeflate.h>
#include <mutex>
#include <new>
#include <openssl/crypto.h>
#include <thread>
#include <time.h>
#include <utility>
#include <zlib.h>

TLX_CLASS_IMPL(TCommunicationIp)
TLX_CLASS_IMPL(EPaquetTropGrand)

namespace {

constexpr const char16_t* RS_TailleErronee = u"Taille erronée !";
// The block a packet is joined in is kept up to this size from one message to the next.
constexpr size_t kTailleGardeePaquet = 4 * 1024 * 1024;

void Ecrire32(uint8_t* ADestination, uint32_t AValeur) {
    std::memcpy(ADestination, &AValeur, 4);
}
uint32_t Lire32(const uint8_t* ASource) {
    uint32_t v;
    std::memcpy(&v, ASource, 4);
    return v;
}

[[noreturn]] void ErreurZlib(int ACode) {
    throw Exception(Format(u"Erreur de décompression zlib (%d)", ACode));
}

// A frame refused because the server's reception budget is spent, with the message and the
// addressing of its packet when its header was inflated (its sender may then be answered).
class ERefusCharge : public Exception {
public:
    ERefusCharge(const String& AMessage, const TPaquetInflate& APaquet) : Exception(AMessage) {
        if (APaquet.TailleEntete < TailleEntetePaquet) return;
        std::memcpy(&OrdreID, APaquet.Entete + 2, 4);
        std::memcpy(&InfosEchange, APaquet.Entete + 6, sizeof InfosEchange);
    }
    uint32_t OrdreID = CM_NUL;
    TypeInfosEchange InfosEchange{};
};

// The families that a connection sends only enciphered once it enciphers.
bool EstMessageLoginOuOrdre(uint32_t AOrdreID) {
    const uint32_t famille = AOrdreID >> 16;
    return famille == 0x4 || famille == 0x7;
}

} // namespace

bool ConvertirPortIp(const String& ATexte, const char* AProtocole, uint16_t& APort) {
    int32_t numero = 0;
    if (TryStrToInt(ATexte, numero) && numero >= 0 && numero <= 65535) {
        APort = uint16_t(numero);
        return true;
    }
    return platform::PortDeService(ToUtf8(ATexte), AProtocole, APort);
}

// zlib -----------------------------------------------------------------------------------------

void CompresserZlib(const uint8_t* AOctets, size_t ATaille, TBytes& ASortie) {
    CompresserZlibA(AOctets, ATaille, NiveauCompressionTrames, ASortie);
}

namespace {

struct TLibereDecompresseur {
    void operator()(libdeflate_decompressor* ADecompresseur) const { libdeflate_free_decompressor(ADecompresseur); }
};

// A decompressor made once per thread: making one costs more than a small frame's work.
libdeflate_decompressor* DecompresseurTrames() {
    thread_local std::unique_ptr<libdeflate_decompressor, TLibereDecompresseur> d(libdeflate_alloc_decompressor());
    if (!d) throw EOutOfMemory(u"Mémoire insuffisante");
    return d.get();
}

// A zlib stream made once per thread and reset for each use.
struct TFluxInflate {
    z_stream Z{};
    bool Pret = false;
    ~TFluxInflate() {
        if (Pret) inflateEnd(&Z);
    }
    z_stream& Ouvrir() {
        if (!Pret) {
            if (inflateInit(&Z) != Z_OK) throw EOutOfMemory(u"Mémoire insuffisante");
            Pret = true;
        } else if (inflateReset(&Z) != Z_OK) {
            throw EOutOfMemory(u"Mémoire insuffisante");
        }
        return Z;
    }
};

// zlib's inflate step by step, for a stream that would not fit under the cap: libdeflate reads
// a truncated stream's missing end as zeros, so only a stepwise read tells a truncated or
// damaged stream from one that is too large.
void DecompresserZlibPasAPas(const uint8_t* AOctets, size_t ATaille, uint32_t ATailleMax, TBytes& ASortie) {
    thread_local TFluxInflate flux;
    z_stream& z = flux.Ouvrir();
    z.next_in = const_cast<Bytef*>(AOctets);
    z.avail_in = uInt(ATaille);
    ASortie.resize(std::min<size_t>(std::max<size_t>(ATaille * 4, 256), size_t(ATailleMax) + 1));
    size_t produit = 0;
    for (;;) {
        z.next_out = ASortie.data() + produit;
        z.avail_out = uInt(ASortie.size() - produit);
        const int r = inflate(&z, Z_NO_FLUSH);
        produit = ASortie.size() - z.avail_out;
        if (produit > ATailleMax) throw Exception(Format(u"Paquet décompressé trop grand (plus de %d octets)", ATailleMax));
        if (r == Z_STREAM_END) break;
        if (r == Z_BUF_ERROR && z.avail_in == 0) ErreurZlib(Z_DATA_ERROR); // truncated stream
        if (r != Z_OK && r != Z_BUF_ERROR) ErreurZlib(r);
        if (z.avail_out == 0) ASortie.resize(std::min(ASortie.size() * 2, size_t(ATailleMax) + 1));
    }
    ASortie.resize(produit);
}

} // namespace

// The packet being built, joined in one block for the compressor.
struct TCommunicationIp::TCompresseur {
    TBytes Paquet;
};

void DecompresserZlib(const uint8_t* AOctets, size_t ATaille, uint32_t ATailleMax, TBytes& ASortie) {
    // A first guess from the compressed size; never beyond the cap (one byte more tells an
    // overflow from a stream that ends exactly there).
    const size_t plafond = size_t(ATailleMax) + 1;
    size_t taille = std::min<size_t>(std::max<size_t>(ATaille * 4, 256), plafond);
    for (;;) {
        ASortie.resize(taille);
        size_t produit = 0;
        const libdeflate_result r =
            libdeflate_zlib_decompress_ex(DecompresseurTrames(), AOctets, ATaille, ASortie.data(), taille, nullptr, &produit);
        if (r == LIBDEFLATE_SUCCESS) {
            if (produit > ATailleMax)
                throw Exception(Format(u"Paquet décompressé trop grand (plus de %d octets)", ATailleMax));
            ASortie.resize(produit);
            return;
        }
        if (r != LIBDEFLATE_INSUFFICIENT_SPACE) ErreurZlib(Z_DATA_ERROR); // damaged or truncated
        if (taille == plafond) return DecompresserZlibPasAPas(AOctets, ATaille, ATailleMax, ASortie);
        taille = std::min(taille * 4, plafond);
    }
}

EPaquetTropGrand::EPaquetTropGrand(uint32_t ALimite)
    : Exception(Format(u"Paquet décompressé trop grand (plus de %d octets)", ALimite)) {}

namespace {

// A zlib stream made of stored blocks only: the pieces of every transfer and incompressible
// bytes travel so. Their bytes are copied out as they lie and the checksum is taken with
// libdeflate's vectorised Adler-32, about fifteen times faster than zlib's on a MiB. A stream
// of any other form, or with anything amiss (damaged, cut, wrong checksum), is left to zlib,
// which reads it or names its fault.
class TBlocsStockes {
public:
    // Walks the stream once, checking every block and the checksum; false when zlib must read it.
    bool Verifier(const uint8_t* AOctets, size_t ATaille) {
        FOctets = AOctets;
        if (ATaille < 2) return false;
        const uint8_t cmf = AOctets[0], flg = AOctets[1];
        if ((cmf & 0x0F) != 8 || (cmf >> 4) > 7 || (cmf * 256u + flg) % 31 != 0 || (flg & 0x20) != 0) return false;
        uint32_t adler = 1;
        size_t p = 2;
        FTotal = 0;
        for (;;) {
            if (ATaille - p < 5) return false;
            const uint8_t entete = AOctets[p];
            if (((entete >> 1) & 3) != 0) return false; // not a stored block
            const uint32_t longueur = uint32_t(AOctets[p + 1]) | uint32_t(AOctets[p + 2]) << 8;
            const uint32_t complement = uint32_t(AOctets[p + 3]) | uint32_t(AOctets[p + 4]) << 8;
            if ((longueur ^ complement) != 0xFFFF) return false;
            p += 5;
            if (ATaille - p < longueur) return false;
            adler = libdeflate_adler32(adler, AOctets + p, longueur);
            p += longueur;
            FTotal += longueur;
            if (entete & 1) break;
        }
        if (ATaille - p < 4) return false;
        return Lire32Grand(AOctets + p) == adler;
    }
    uint64_t Total() const { return FTotal; }
    // Copies the inflated bytes [ADebut, ADebut + ATaille) of a checked stream.
    void Copier(uint64_t ADebut, size_t ATaille, uint8_t* ASortie) const {
        size_t p = 2;
        uint64_t position = 0;
        while (ATaille > 0) {
            const uint8_t entete = FOctets[p];
            const uint32_t longueur = uint32_t(FOctets[p + 1]) | uint32_t(FOctets[p + 2]) << 8;
            p += 5;
            if (ADebut < position + longueur) {
                const size_t decalage = size_t(ADebut - position);
                const size_t n = std::min<size_t>(longueur - decalage, ATaille);
                std::memcpy(ASortie, FOctets + p + decalage, n);
                ASortie += n;
                ADebut += n;
                ATaille -= n;
            }
            p += longueur;
            position += longueur;
            if (entete & 1) break;
        }
    }

private:
    static uint32_t Lire32Grand(const uint8_t* A) {
        return uint32_t(A[0]) << 24 | uint32_t(A[1]) << 16 | uint32_t(A[2]) << 8 | uint32_t(A[3]);
    }
    const uint8_t* FOctets = nullptr;
    uint64_t FTotal = 0;
};

// Below this, a packet's parameters are not worth a buffer kept for them.
constexpr size_t TailleParametreRepris = 64 * 1024;

// The thread's last large parameters given back, their size kept: growing into bytes already
// there fills nothing, and the copy below overwrites all that is kept.
TBytes& ParametreRecuLibre() {
    thread_local TBytes libre;
    return libre;
}

// The thread's last small parameters given back: the next packet is inflated into them, so that
// the small packets of a service call each take no memory from the allocator.
TBytes& PetitParametreLibre() {
    thread_local TBytes libre;
    return libre;
}

// Parameters taken in by the packet being read (AParametre empty): the small ones given back.
void PrendreParametreLibre(TBytes& AParametre) {
    TBytes& libre = PetitParametreLibre();
    if (libre.capacity() == 0) return;
    AParametre.swap(libre);
    AParametre.clear();
}

// What zlib's reading below gives for such a stream, without zlib.
void LireBlocsStockes(const TBlocsStockes& ABlocs, uint32_t ATailleMax, TPaquetInflate& ASortie) {
    if (ABlocs.Total() > ATailleMax) throw EPaquetTropGrand(ATailleMax);
    ASortie.TailleEntete = uint32_t(std::min<uint64_t>(ABlocs.Total(), TailleEntetePaquet));
    ABlocs.Copier(0, ASortie.TailleEntete, ASortie.Entete);
    if (ASortie.TailleEntete < TailleEntetePaquet) return;
    const uint64_t annonce = Lire32(ASortie.Entete + 11);
    if (uint64_t(TailleEntetePaquet) + annonce > ATailleMax) throw EPaquetTropGrand(ATailleMax);
    const size_t garde = size_t(std::min<uint64_t>(annonce, ABlocs.Total() - TailleEntetePaquet));
    if (TBytes& libre = ParametreRecuLibre();
        garde >= TailleParametreRepris && ASortie.Parametre.capacity() < garde && libre.capacity() >= garde)
        ASortie.Parametre.swap(libre);
    ASortie.Parametre.resize(garde);
    ABlocs.Copier(TailleEntetePaquet, garde, ASortie.Parametre.data());
}

} // namespace

void DecompresserPaquet(const uint8_t* AOctets, size_t ATaille, uint32_t ATailleMax, TPaquetInflate& ASortie) {
    ASortie.TailleEntete = 0;
    ASortie.Parametre.clear();
    if (TBlocsStockes blocs; blocs.Verifier(AOctets, ATaille)) return LireBlocsStockes(blocs, ATailleMax, ASortie);
    thread_local TFluxInflate flux;
    z_stream& z = flux.Ouvrir();
    z.next_in = const_cast<Bytef*>(AOctets);
    z.avail_in = uInt(ATaille);
    ASortie.TailleEntete = 0;
    ASortie.Parametre.clear();
    uint64_t total = 0;
    const auto inflater = [&](uint8_t* ASortieZ, size_t ALibre) {
        z.next_out = ASortieZ;
        z.avail_out = uInt(ALibre);
        const int r = inflate(&z, Z_NO_FLUSH);
        const size_t n = ALibre - z.avail_out;
        total += n;
        if (total > ATailleMax) throw EPaquetTropGrand(ATailleMax);
        if (r == Z_BUF_ERROR && z.avail_in == 0) ErreurZlib(Z_DATA_ERROR); // truncated stream
        if (r != Z_OK && r != Z_BUF_ERROR && r != Z_STREAM_END) ErreurZlib(r);
        return std::pair{n, r == Z_STREAM_END};
    };
    // The header first, on its own.
    while (ASortie.TailleEntete < TailleEntetePaquet) {
        const auto [n, fin] =
            inflater(ASortie.Entete + ASortie.TailleEntete, TailleEntetePaquet - ASortie.TailleEntete);
        ASortie.TailleEntete += uint32_t(n);
        if (fin) return;
    }
    // Kept: up to the announced parameters. The buffer grows with what comes, never with what
    // is announced; what comes beyond the announced length is counted and dropped.
    const uint64_t annonce = Lire32(ASortie.Entete + 11);
    if (uint64_t(TailleEntetePaquet) + annonce > ATailleMax) throw EPaquetTropGrand(ATailleMax);
    const size_t garde = size_t(annonce);
    TBytes& parametre = ASortie.Parametre;
    parametre.resize(std::min<size_t>(std::max<size_t>(ATaille * 4, 256), garde));
    size_t produit = 0;
    uint8_t rebut[4096];
    for (;;) {
        const bool dansSortie = produit < parametre.size();
        const auto [n, fin] = dansSortie ? inflater(parametre.data() + produit, parametre.size() - produit)
                                         : inflater(rebut, sizeof rebut);
        if (dansSortie) produit += n;
        if (fin) break;
        if (dansSortie && produit == parametre.size() && parametre.size() < garde)
            parametre.resize(std::min(parametre.size() * 2, garde));
    }
    parametre.resize(produit);
}

void DecompresserPaquet(const uint8_t* AOctets, size_t ATaille, uint32_t ATailleMax, TBytes& ASortie) {
    TPaquetInflate paquet;
    DecompresserPaquet(AOctets, ATaille, ATailleMax, paquet);
    ASortie.assign(paquet.Entete, paquet.Entete + paquet.TailleEntete);
    ASortie.insert(ASortie.end(), paquet.Parametre.begin(), paquet.Parametre.end());
}

void RendreParametreRecu(TBytes&& AParametre) {
    const size_t capacite = AParametre.capacity();
    if (capacite >= TailleParametreRepris && capacite <= TailleTamponGarde)
        ParametreRecuLibre() = std::move(AParametre);
    else if (capacite > 0 && capacite < TailleParametreRepris)
        PetitParametreLibre() = std::move(AParametre);
}

void RendreTampon(TBytes& ATampon) {
    if (ATampon.capacity() > TailleTamponGarde) TBytes().swap(ATampon);
}

// The object ------------------------------------------------------------------------------------

TCommunicationIp::TCommunicationIp(TClassBlackListageClientServeur* aBlackList)
    : FAdresseLocal(u"0.0.0.0"),
      FAdresseDistant(u"127.0.0.1"),
      FTableOrdreReseau(std::make_unique<TXiOrdreReseau>()),
      FBlackListageClientServeur(aBlackList),
      FJournalSecurite(std::make_unique<TJournalResume>()) {
    DefinirOrdreReseau(CM_DEMANDER_HOST, u"CM_DEMANDER_HOST", 0, 0, Methode<&TCommunicationIp::TraiterDemandeHost>(this));
    DefinirOrdreReseau(CM_ENVOYER_HOST, u"CM_ENVOYER_HOST", 53, 10240, Methode<&TCommunicationIp::TraiterEnvoiHost>(this));
    DefinirOrdreReseau(CM_DECONNEXION, u"CM_DECONNEXION", TailleSignalDeconnexion, TailleSignalDeconnexion,
                       Methode<&TCommunicationIp::TraiterDeconnexion>(this));
}

TCommunicationIp::~TCommunicationIp() = default;

void TCommunicationIp::SignalerMauvaisFormat(const sockaddr_in& AAdresse, const String& AMachine,
                                             const String& ARaison) {
    if (FBlackListageClientServeur)
        FBlackListageClientServeur->EnregistrerResultatEvenement(u"EchangeDonnées", TIPAddress::EnChaine(AAdresse.sin_addr.s_addr),
                                                                 ARaison, true, AMachine);
    if (SurMauvaisFormatEchangeDonnees) SurMauvaisFormatEchangeDonnees(AAdresse, AMachine, ARaison);
}

void TCommunicationIp::AvantTraiterOrdreReseau(const sockaddr_in&, const TypeInfosEchange&, uint32_t) {}

void TCommunicationIp::EnvoyerTrame(const TypeInfosEchange&, const uint8_t*, uint32_t) {}

TChiffreurClientServeur& TCommunicationIp::ChiffreurReception(const TypeContexteReception&,
                                                              const TypeInfoFluxDonnees& AReception) {
    if (!FChiffreurReception || !(FCleReception == AReception.Cle)) {
        FChiffreurReception = std::make_unique<TChiffreurClientServeur>(AReception.Cle.Vue());
        FCleReception = AReception.Cle;
    }
    return *FChiffreurReception;
}

bool TCommunicationIp::TraiterEnvoiHost(const sockaddr_in&, const TypeInfosEchange&, uint32_t, const void*, uint32_t) {
    return true;
}

bool TCommunicationIp::TraiterDeconnexion(const sockaddr_in&, const TypeInfosEchange&, uint32_t, const void*,
                                          uint32_t) {
    return false;
}

bool TCommunicationIp::TraiterDemandeHost(const sockaddr_in&, const TypeInfosEchange&, uint32_t, const void*,
                                          uint32_t) {
    return true;
}

bool TCommunicationIp::ActiverCommunication() {
    FActif = true;
    if (auto* t = TraceReseauActive(1))
        t->FormatterEtTracer(u"TCommunicationIp(%x %s).ActiverCommunication () !", {IdTrace(), NomProtocole()}, 1);
    return true;
}

bool TCommunicationIp::DesactiverCommunication(TypeModeDeconnexionApplicatif AMode) {
    if (AMode != MDA_Aucun) SignalerArretImminent(AToutLeMondeConnecte(), AMode, 0);
    FActif = false;
    if (auto* t = TraceReseauActive(1))
        t->FormatterEtTracer(u"TCommunicationIp(%x %s).DesactiverCommunication () !", {IdTrace(), NomProtocole()}, 1);
    return true;
}

TypeInfosEchange TCommunicationIp::AToutLeMondeConnecte() {
    return {0, GE_TousConnectes};
}

bool TCommunicationIp::Activer(bool aForcer) {
    if (FActif) return false;
    TTraceSimple* t = TraceReseauActive(1);
    if (t) {
        t->FormatterEtTracer(u"TCommunicationIp(%x %s).Activer () --->", {IdTrace(), NomProtocole()}, 1);
        t->Indenter();
    }
    if (aForcer || !SurRequeteActivation || SurRequeteActivation(this)) {
        FActif = ActiverCommunication();
        if (FActif && SurActivation) SurActivation(this);
    }
    if (t) {
        t->Desindenter();
        t->FormatterEtTracer(u"TCommunicationIp(%x %s).Activer () <---", {IdTrace(), NomProtocole()}, 1);
    }
    return FActif;
}

bool TCommunicationIp::Desactiver(TypeModeDeconnexionApplicatif aMode, bool aForcer) {
    if (!FActif) return false;
    TTraceSimple* t = TraceReseauActive(1);
    if (t) {
        t->FormatterEtTracer(u"TCommunicationIp(%x %s).Desactiver () --->", {IdTrace(), NomProtocole()}, 1);
        t->Indenter();
    }
    if (aForcer || !SurRequeteDesactivation || SurRequeteDesactivation(this)) {
        FActif = !DesactiverCommunication(aMode);
        if (!FActif && SurDesactivation) SurDesactivation(this);
    }
    if (t) {
        t->Desindenter();
        t->FormatterEtTracer(u"TCommunicationIp(%x %s).Desactiver () <---", {IdTrace(), NomProtocole()}, 1);
    }
    return !FActif;
}

// Sending -----------------------------------------------------------------------------------------

void TCommunicationIp::EnvoyerOrdre(const TypeInfosEchange& aInfosEchange, uint32_t aOrdreID, uint8_t aVersion) {
    EnvoyerPaquet(aInfosEchange, aOrdreID, nullptr, 0, nullptr, 0, aVersion);
}

void TCommunicationIp::EnvoyerOrdre(const TypeInfosEchange& aInfosEchange, uint32_t aOrdreID,
                                    std::vector<TBytes>& aBuffer, uint8_t aVersion) {
    EnvoyerPaquet(aInfosEchange, aOrdreID, aBuffer.data(), aBuffer.size(), nullptr, 0, aVersion);
    for (TBytes& b : aBuffer) TBytes().swap(b);
}

void TCommunicationIp::EnvoyerOrdreRecord(const TypeInfosEchange& AInfosEchange, uint32_t AOrdreID,
                                          const void* ABuffer, uint32_t ATaille, uint8_t AVersion) {
    EnvoyerPaquet(AInfosEchange, AOrdreID, nullptr, 0, static_cast<const uint8_t*>(ABuffer), ATaille, AVersion);
}

void TCommunicationIp::EnvoyerPaquet(const TypeInfosEchange& AInfos, uint32_t AOrdreID, const TBytes* APieces,
                                     size_t ANombre, const uint8_t* ARecord, uint32_t ATaille, uint8_t AVersion,
                                     const uint8_t* ASuite, uint32_t ATailleSuite) {
    if (auto* t = TraceReseauActive(9))
        t->FormatterEtTracer(u"TCommunicationIp(%x, %s/#%d).EnvoyerOrdre (Ordre : %s)",
                             {IdTrace(), NomProtocole(), AInfos.IdentConnexion, StrOrdreReseau(AOrdreID)}, 9);
    uint64_t longueur = uint64_t(ATaille) + ATailleSuite;
    for (size_t i = 0; i < ANombre; ++i) longueur += APieces[i].size();
    if (longueur > TailleMaxTrame) throw EOutOfMemory(Format(u"Message trop grand (%d octets)", int64_t(longueur)));

    uint8_t entete[TailleEntetePaquet];
    entete[0] = AVersion == 0 ? 1 : AVersion;
    entete[1] = 0;
    Ecrire32(entete + 2, AOrdreID);
    const TypeInfosEchange emises = InfosEchangeEmises(AInfos);
    std::memcpy(entete + 6, &emises, sizeof(TypeInfosEchange));
    Ecrire32(entete + 11, uint32_t(longueur));

    // A marked packet, or one too small to be deflated (CompresserZlibA would store it too):
    // stored blocks written from where the parts lie, without joining them first (a transfer's
    // piece is a MiB; a service call's packets are a few hundred bytes, each joined and copied
    // again before).
    if (PrendreMarqueDejaCompresse() || TailleEntetePaquet + longueur < TailleMinDeflate) {
        TPieceZlib courtes[8];
        std::vector<TPieceZlib> longues;
        TPieceZlib* parties = courtes;
        if (ANombre + 3 > std::size(courtes)) {
            longues.resize(ANombre + 3);
            parties = longues.data();
        }
        size_t nombre = 0;
        parties[nombre++] = {entete, sizeof entete};
        if (ARecord && ATaille > 0) parties[nombre++] = {ARecord, ATaille};
        for (size_t i = ANombre; i-- > 0;)
            if (!APieces[i].empty()) parties[nombre++] = {APieces[i].data(), APieces[i].size()};
        if (ASuite && ATailleSuite > 0) parties[nombre++] = {ASuite, ATailleSuite};
        CompresserZlibStocke(parties, nombre, FTrame, TailleEnteteTrame);
    } else {
        JoindreEtCompresser(entete, APieces, ANombre, ARecord, ATaille, ASuite, ATailleSuite, longueur);
    }
    const uint32_t compresse = uint32_t(FTrame.size() - TailleEnteteTrame);
    FTrame[0] = 1;
    FTrame[1] = 1;
    Ecrire32(FTrame.data() + 2, compresse);
    struct TRendre {
        TBytes& FTampon;
        ~TRendre() { RendreTampon(FTampon); }
    } rendre{FTrame};
    EnvoyerTrame(AInfos, FTrame.data(), TailleEnteteTrame + compresse);
}

TBytes TCommunicationIp::PrendreTrame(const uint8_t* ATrame, uint32_t ATaille) {
    if (FTrame.empty() || ATrame != FTrame.data() || ATaille > FTrame.size()) return {};
    TBytes trame = std::move(FTrame);
    FTrame.clear();
    trame.resize(ATaille);
    return trame;
}

void TCommunicationIp::JoindreEtCompresser(const uint8_t* AEntete, const TBytes* APieces, size_t ANombre,
                                           const uint8_t* ARecord, uint32_t ATaille, const uint8_t* ASuite,
                                           uint32_t ATailleSuite, uint64_t ALongueur) {
    const uint64_t longueur = ALongueur;
    const uint8_t* entete = AEntete;
    // One zlib stream over the header and the pieces, joined first: the compressor takes one
    // block.
    if (!FCompresseur) FCompresseur = std::make_unique<TCompresseur>();
    TBytes& paquet = FCompresseur->Paquet;
    paquet.resize(TailleEntetePaquet + size_t(longueur));
    uint8_t* p = paquet.data();
    std::memcpy(p, entete, TailleEntetePaquet);
    p += TailleEntetePaquet;
    if (ARecord && ATaille > 0) {
        std::memcpy(p, ARecord, ATaille);
        p += ATaille;
    }
    for (size_t i = ANombre; i-- > 0;) {
        if (APieces[i].empty()) continue;
        std::memcpy(p, APieces[i].data(), APieces[i].size());
        p += APieces[i].size();
    }
    if (ASuite && ATailleSuite > 0) std::memcpy(p, ASuite, ATailleSuite);
    CompresserZlibA(paquet.data(), paquet.size(), NiveauCompressionTrames, FTrame, TailleEnteteTrame);
    if (paquet.capacity() > kTailleGardeePaquet) TBytes().swap(paquet); // a rare large message
}

void TCommunicationIp::ChiffrerTrame(const uint8_t* ATrame, uint32_t ATaille, const TypeInfoFluxDonnees& AEmission,
                                     TBytes& AChiffree) {
    AChiffree.clear();
    TChiffreurClientServeur chiffreur(AEmission.Cle.Vue());
    AjouterTrameChiffree(ATrame, ATaille, chiffreur, AChiffree);
}

void TCommunicationIp::AjouterTrameChiffree(const uint8_t* ATrame, uint32_t ATaille, TChiffreurClientServeur& AChiffreur,
                                            TBytes& ASortie) {
    const int32_t bloc = TChiffreurClientServeur::TailleApresChiffrement(int32_t(ATaille));
    const size_t debut = ASortie.size();
    ASortie.resize(debut + TailleEnteteTrame + size_t(bloc));
    EcrireTrameChiffree(ATrame, ATaille, AChiffreur, ASortie.data() + debut);
}

void TCommunicationIp::AjouterTrameChiffree(const uint8_t* ATrame, uint32_t ATaille, const std::array<uint8_t, 16>& AEmpreinte,
                                            TChiffreurClientServeur& AChiffreur, TBytes& ASortie) {
    const int32_t bloc = TChiffreurClientServeur::TailleApresChiffrement(int32_t(ATaille));
    const size_t debut = ASortie.size();
    ASortie.resize(debut + TailleEnteteTrame + size_t(bloc));
    uint8_t* trame = ASortie.data() + debut;
    trame[0] = 1;
    trame[1] = 2;
    Ecrire32(trame + 2, uint32_t(bloc));
    AChiffreur.ChiffrerAvecEmpreinte(AEmpreinte, ATrame, int32_t(ATaille), trame + TailleEnteteTrame, bloc);
}

size_t TCommunicationIp::TailleTramesChiffrees(const TTrameAChiffrer* ATrames, size_t ANombre) {
    size_t total = 0;
    for (size_t i = 0; i < ANombre; ++i)
        total += TailleEnteteTrame + size_t(TChiffreurClientServeur::TailleApresChiffrement(int32_t(ATrames[i].Taille)));
    return total;
}

void TCommunicationIp::AjouterTramesChiffrees(const TTrameAChiffrer* ATrames, size_t ANombre,
                                              TChiffreurClientServeur& AChiffreur, TBytes& ASortie) {
    const size_t position = ASortie.size();
    ASortie.resize(position + TailleTramesChiffrees(ATrames, ANombre));
    EcrireTramesChiffrees(ATrames, ANombre, AChiffreur, ASortie.data() + position);
}

void TCommunicationIp::EcrireTramesChiffrees(const TTrameAChiffrer* ATrames, size_t ANombre,
                                             TChiffreurClientServeur& AChiffreur, uint8_t* ACible) {
    size_t position = 0;
    constexpr size_t Lot = 64;
    TChiffreurClientServeur::TBlocAChiffrer blocs[Lot];
    for (size_t debut = 0; debut < ANombre; debut += Lot) {
        const size_t n = std::min(Lot, ANombre - debut);
        for (size_t i = 0; i < n; ++i) {
            const TTrameAChiffrer& t = ATrames[debut + i];
            const int32_t bloc = TChiffreurClientServeur::TailleApresChiffrement(int32_t(t.Taille));
            uint8_t* trame = ACible + position;
            trame[0] = 1;
            trame[1] = 2;
            Ecrire32(trame + 2, uint32_t(bloc));
            blocs[i] = {t.Empreinte, t.Trame, int32_t(t.Taille), trame + TailleEnteteTrame};
            position += TailleEnteteTrame + size_t(bloc);
        }
        AChiffreur.ChiffrerAvecEmpreintes(blocs, n);
    }
}

void TCommunicationIp::EcrireTrameChiffree(const uint8_t* ATrame, uint32_t ATaille, TChiffreurClientServeur& AChiffreur,
                                           uint8_t* ACible) {
    const int32_t bloc = TChiffreurClientServeur::TailleApresChiffrement(int32_t(ATaille));
    uint8_t* trame = ACible;
    trame[0] = 1;
    trame[1] = 2;
    Ecrire32(trame + 2, uint32_t(bloc));
    AChiffreur.Chiffrer(ATrame, int32_t(ATaille), trame + TailleEnteteTrame, bloc);
}

void TCommunicationIp::EnvoyerOrdreReseau(const TypeInfosEchange& aInfosEchange, const TypeChaineCourte128& ANomOrdre,
                                           int32_t AAutorisationsSpeciales, int32_t AIdentifiantInterlocuteur,
                                           TBytes& AOrdre) {
    // An order passed on (a relay) while the frame it came in is still being checked leaves
    // only once the check held; it is dropped otherwise, as the frame would have been.
    if (std::shared_ptr<TVerificationEmpreinte> verification = PrendreVerificationTrame();
        verification && !verification->Attendre())
        return;
    if (auto* t = TraceReseauActive(9))
        t->FormatterEtTracer(u"TCommunicationIp(%x, %s/#%d).EnvoyerOrdreReseau (OrdreReseau : %s)",
                             {IdTrace(), NomProtocole(), aInfosEchange.IdentConnexion, ANomOrdre.Vue()}, 9);
    uint8_t entete[TailleEnteteOrdreReseau];
    entete[0] = 1;
    entete[1] = 0;
    const TypeInfosEchange emises = InfosEchangeEmises(aInfosEchange);
    std::memcpy(&entete[2], &emises, sizeof emises);
    std::memcpy(&entete[7], &ANomOrdre, sizeof ANomOrdre);
    std::memcpy(&entete[265], &AAutorisationsSpeciales, 4);
    std::memcpy(&entete[269], &AIdentifiantInterlocuteur, 4);
    const uint32_t n = uint32_t(AOrdre.size());
    std::memcpy(&entete[273], &n, 4);
    // The header, then the order's bytes from where they lie: no arrays made for the packet.
    // The bytes are consumed whatever happens to the frame.
    struct TConsommer {
        TBytes& FOctets;
        ~TConsommer() { TBytes().swap(FOctets); }
    } consommer{AOrdre};
    EnvoyerPaquet(aInfosEchange, CM_ENVOYER_OrdreReseau, nullptr, 0, entete, sizeof entete, 0, AOrdre.data(), n);
}

void TCommunicationIp::RepondreOrdreReseau(const TypeInfosEchange& aInfosEchange, const TypeChaineCourte128& ANomOrdre,
                                            const void* aBuffer, uint32_t aTailleBuffer) {
    if (auto* t = TraceReseauActive(9))
        t->FormatterEtTracer(u"TCommunicationIp(%x, %s/#%d).RepondreOrdreReseau (OrdreReseau : %s)",
                             {IdTrace(), NomProtocole(), aInfosEchange.IdentConnexion, ANomOrdre.Vue()}, 9);
    uint8_t entete[TailleEnteteReponseOrdre] = {};
    std::memcpy(&entete[0], &ANomOrdre, sizeof ANomOrdre);
    std::memcpy(&entete[258], &aTailleBuffer, 4);
    // The reply's bytes go into the packet from where they lie: a transfer's piece is a MiB.
    EnvoyerPaquet(aInfosEchange, CM_REPONDRE_OrdreReseau, nullptr, 0, entete, sizeof entete, 0,
                  static_cast<const uint8_t*>(aBuffer), aTailleBuffer);
}

void TCommunicationIp::SignalerArretImminent(const TypeInfosEchange& aInfosEchange, TypeModeDeconnexionApplicatif aMode,
                                             TDateTime aParam) {
    TypeSignalDeconnexion signal;
    signal.Cause = aMode;
    signal.Parametre = aParam;
    EnvoyerOrdreRecord(aInfosEchange, CM_DECONNEXION, &signal, sizeof signal);
    PatienterAvantFermeture();
}

void TCommunicationIp::PatienterAvantFermeture() {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

TypeInfosEchange TCommunicationIp::InfosEchangeEmises(const TypeInfosEchange& AInfos) {
    return AInfos;
}

void TCommunicationIp::DemanderHost(const TypeInfosEchange& AInfosEchange) {
    EnvoyerOrdre(AInfosEchange, CM_DEMANDER_HOST);
}

void TCommunicationIp::EnvoyerHostClient(const TypeInfosEchange& AInfosEchange, const TypeEnvoiHostClient* AHote) {
    TypeEnvoiHostClient hote;
    std::memset(static_cast<void*>(&hote), 0, sizeof hote);
    if (AHote)
        hote = *AHote;
    else if (OnRemplirInfosHostClient)
        OnRemplirInfosHostClient(hote);
    EnvoyerOrdreRecord(AInfosEchange, CM_ENVOYER_HOST, &hote, sizeof hote);
}

void TCommunicationIp::EnvoyerHostServeur(const TypeInfosEchange& AInfosEchange, const TypeEnvoiHostServeur* AHote) {
    TypeEnvoiHostServeur hote;
    std::memset(static_cast<void*>(&hote), 0, sizeof hote);
    if (AHote)
        hote = *AHote;
    else if (OnRemplirInfosHostServeur)
        OnRemplirInfosHostServeur(hote);
    hote.Host = TypeChaineCourte31Ansi::DepuisChaineAnsi(platform::NomHoteLocal());
    EnvoyerOrdreRecord(AInfosEchange, CM_ENVOYER_HOST, &hote, sizeof hote);
}

// Receiving ---------------------------------------------------------------------------------------

namespace {

// From this frame size on, a stream piece's digest is checked beside.
constexpr uint32_t TailleVerificationDifferee = 256 * 1024;

std::vector<String>& OrdresVerificationDifferee() {
    static std::vector<String> noms;
    return noms;
}

std::shared_ptr<TVerificationEmpreinte>& VerificationTrameCourante() {
    thread_local std::shared_ptr<TVerificationEmpreinte> verification;
    return verification;
}

// An order message of a class declared with DeclarerVerificationDifferee.
bool VerificationDiffereePour(const TPaquetInflate& APaquet) {
    if (APaquet.TailleEntete < TailleEntetePaquet || Lire32(APaquet.Entete + 2) != CM_ENVOYER_OrdreReseau ||
        APaquet.Parametre.size() < TailleEnteteOrdreReseau || APaquet.Parametre[0] != 1)
        return false;
    TypeChaineCourte128 nom;
    std::memcpy(&nom, APaquet.Parametre.data() + 7, sizeof nom);
    if (!nom.LongueurValide()) return false;
    const String texte = nom.EnChaine();
    for (const String& declare : OrdresVerificationDifferee())
        if (CompareText(declare, texte) == 0) return true;
    return false;
}

} // namespace

void DeclarerVerificationDifferee(const String& ANomOrdre) {
    OrdresVerificationDifferee().push_back(ANomOrdre);
}

std::shared_ptr<TVerificationEmpreinte> PrendreVerificationTrame() {
    return std::exchange(VerificationTrameCourante(), nullptr);
}

// The buffers of the frames whose check ran beside, back for the next frames (a piece's MiB is
// not faulted in again for each piece).
struct TCommunicationIp::TTamponsRendus {
    std::mutex Verrou;
    std::vector<TBytes> Tampons;
    void Rendre(TBytes&& ATampon) {
        std::lock_guard<std::mutex> verrou(Verrou);
        if (Tampons.size() < 4 && ATampon.capacity() <= TailleTamponGarde) Tampons.push_back(std::move(ATampon));
    }
    void Prendre(TBytes& ATampon) {
        std::lock_guard<std::mutex> verrou(Verrou);
        if (Tampons.empty()) return;
        ATampon = std::move(Tampons.back());
        Tampons.pop_back();
    }
};

void TCommunicationIp::LirePaquet(TPaquetInflate&& APaquet, TypePaquetRecu& ARecu) {
    if (APaquet.TailleEntete < TailleEntetePaquet) throw Exception(RS_TailleErronee);
    const uint32_t longueur = Lire32(APaquet.Entete + 11);
    if (longueur > APaquet.Parametre.size()) throw Exception(u"Longueur de paramètres erronée !");
    ARecu.OrdreID = Lire32(APaquet.Entete + 2);
    std::memcpy(&ARecu.InfosEchange, APaquet.Entete + 6, sizeof(TypeInfosEchange));
    APaquet.Parametre.resize(longueur);
    ARecu.Parametre = std::move(APaquet.Parametre);
}

void TCommunicationIp::Decompresser(const uint8_t* AOctets, size_t ATaille, uint32_t ALimite,
                                    const TypeContexteReception& AContexte, TPaquetInflate& APaquet) {
    const uint32_t borne = std::min(ALimite, std::max(TailleMaxPaquet, TailleMaxTrameNonAuthentifiee));
    uint64_t disponible = BudgetReception ? BudgetReception->Disponible() : UINT64_MAX;
    // A small packet is inflated whatever the budget holds: packets are inflated one at a
    // time, and a budget held by large frames must not refuse every message, the smallest too.
    // A frame let in past the budget (a logged-in user's) inflates within the same exemption.
    if (disponible != UINT64_MAX)
        disponible = std::max<uint64_t>({disponible + ReceptionReservee(AContexte), TailleMaxTrameNonAuthentifiee,
                                         ExemptionReception(AContexte)});
    if (disponible >= borne) return DecompresserPaquet(AOctets, ATaille, borne, APaquet);
    try {
        DecompresserPaquet(AOctets, ATaille, uint32_t(disponible), APaquet);
    } catch (const EPaquetTropGrand&) {
        // Within the connection's bound, beyond what the server has left: a refusal for load.
        throw ERefusCharge(u"Mémoire de réception du serveur épuisée", APaquet);
    }
}

bool TCommunicationIp::ExtraireTrame(TBufferDynamique* AQueue, const TypeContexteReception& AContexte,
                                     const TypeInfoFluxDonnees& AReception, TypePaquetRecu& APaquet) {
    // The last packet's parameters, when its handler left them, serve the next one.
    RendreParametreRecu(std::move(APaquet.Parametre));
    APaquet = TypePaquetRecu{};
    if (!AQueue) return false;
    // The header is looked at in place; the frame leaves the queue once it is all there.
    uint8_t entete[TailleEnteteTrame];
    const uint32_t present = std::min(AQueue->Size(), TailleEnteteTrame);
    if (present == 0 || !AQueue->Copier(entete, present)) return false;
    if (entete[0] != 1) {
        AQueue->Clear();
        SignalerMauvaisFormat(AContexte.Adresse, AContexte.Machine, Format(u"Version %d non supportée", entete[0]));
        return false;
    }
    if (present < 2) return false;
    const uint8_t format = entete[1];
    if (format > 2) {
        AQueue->Clear();
        SignalerMauvaisFormat(AContexte.Adresse, AContexte.Machine, Format(u"Format %d inconnu", format));
        return false;
    }
    if (present < TailleEnteteTrame) return false;
    // Before a connection enciphers, only small frames are expected.
    const uint32_t limite = AReception.Format == 2 ? TailleMaxTrame : TailleMaxTrameNonAuthentifiee;
    struct TRendre {
        TBytes& FTampon;
        ~TRendre() { RendreTampon(FTampon); }
    } rendre{FClair};
    try {
        const int32_t taille = int32_t(Lire32(entete + 2));
        if (taille < 0 || uint32_t(taille) > limite) throw Exception(RS_TailleErronee);
        if (AQueue->Size() - TailleEnteteTrame < uint32_t(taille)) return false;
        FGrandeTrame = FGrandeTrame || uint32_t(taille) > TailleRenduSysteme;
        FClair.resize(size_t(taille));
        AQueue->Sauver();
        AQueue->Get(entete, TailleEnteteTrame);
        AQueue->Get(FClair.data(), uint32_t(taille));
        AQueue->ReInitSauvegarde();

        TPaquetInflate paquet;
        PrendreParametreLibre(paquet.Parametre);
        if (format == 2) {
            // Only a connection that expects enciphered frames reads them; any other drops the
            // frame as a null message.
            if (AReception.Format != 2) return true;
            // Deciphered where it lies: the inner frame follows the cipher's header. A large
            // frame's packet is unpacked while its digest is computed beside; a frame whose
            // digest fails is dropped as a null message with whatever was unpacked from it.
            // What it works on, held by one reference: the callable then fits in the function
            // object that takes it, with no allocation per frame.
            struct TDepaquetage {
                const TypeContexteReception& Contexte;
                TPaquetInflate& Paquet;
                uint32_t Limite;
            } depaquetage{AContexte, paquet, limite};
            const auto depaqueter = [this, &depaquetage](const uint8_t* ATrame, int32_t AClair) {
                if (uint32_t(AClair) < TailleEnteteTrame) throw Exception(RS_TailleErronee);
                const int32_t interne = int32_t(Lire32(ATrame + 2));
                if (interne < 0 || uint32_t(interne) > uint32_t(AClair) - TailleEnteteTrame)
                    throw Exception(RS_TailleErronee);
                Decompresser(ATrame + TailleEnteteTrame, size_t(interne), depaquetage.Limite, depaquetage.Contexte,
                             depaquetage.Paquet);
            };
            // A packet in stored blocks (a transfer's piece) is only copied out: the digest then
            // runs here before it, a hand-over to the other thread costing more than the copy
            // (more still on a busy machine, where the thread may wait for a processor).
            const auto stocke = [](const uint8_t* ATrame, int32_t AClair) {
                return AClair > int32_t(TailleEnteteTrame) + 2 &&
                       ((ATrame[TailleEnteteTrame + 2] >> 1) & 3) == 0;
            };
            TChiffreurClientServeur& chiffreur = ChiffreurReception(AContexte, AReception);
            if (uint32_t(taille) >= TailleVerificationDifferee && !OrdresVerificationDifferee().empty()) {
                // A stream piece is handled while its digest is checked beside (the piece's
                // handler waits for it before the piece counts); any other frame is checked now.
                const int32_t clair = chiffreur.DechiffrerSurPlaceSansVerifier(FClair.data(), taille);
                if (clair < 0) return true;
                const uint8_t* trame = FClair.data() + TailleEnteteClientServeur;
                const bool stockee = stocke(trame, clair);
                if (!stockee && !chiffreur.EmpreinteValide(FClair.data(), clair)) return true;
                try {
                    depaqueter(trame, clair);
                } catch (...) {
                    // What fails to unpack counts only from bytes the digest vouches for.
                    if (stockee && !chiffreur.EmpreinteValide(FClair.data(), clair)) return true;
                    throw;
                }
                if (stockee && VerificationDiffereePour(paquet)) {
                    if (!FTamponsRendus) FTamponsRendus = std::make_shared<TTamponsRendus>();
                    FVerificationTrame = TVerificationEmpreinte::VerifierPlusTard(
                        std::move(FClair), clair,
                        [tampons = FTamponsRendus](TBytes&& ATampon) { tampons->Rendre(std::move(ATampon)); });
                    FTamponsRendus->Prendre(FClair);
                } else if (stockee && !chiffreur.EmpreinteValide(FClair.data(), clair)) {
                    OPENSSL_cleanse(paquet.Parametre.data(), paquet.Parametre.size());
                    return true;
                }
                LirePaquet(std::move(paquet), APaquet);
                return true;
            }
            const int32_t clair =
                chiffreur.TryDechiffrerSurPlaceAvec(FClair.data(), taille, depaqueter, stocke);
            if (clair < 0) {
                if (!paquet.Parametre.empty())
                    OPENSSL_cleanse(paquet.Parametre.data(), paquet.Parametre.size());
                return true;
            }
        } else {
            Decompresser(FClair.data(), FClair.size(), limite, AContexte, paquet);
            LirePaquet(std::move(paquet), APaquet);
            if (AReception.Format == 2 && EstMessageLoginOuOrdre(APaquet.OrdreID)) {
                SignalerMauvaisFormat(AContexte.Adresse, AContexte.Machine,
                                      Format(u"Ordre réseau (0x%x) non chiffré sur une connexion chiffrée", APaquet.OrdreID));
                APaquet = TypePaquetRecu{};
            }
            return true;
        }
        LirePaquet(std::move(paquet), APaquet);
        return true;
    } catch (const std::bad_alloc&) {
        APaquet.Parametre.clear();
        AQueue->Clear();
        throw;
    } catch (const EOutOfMemory&) {
        APaquet.Parametre.clear();
        AQueue->Clear();
        throw;
    } catch (const ERefusCharge& e) {
        // Only this frame goes (it left the queue whole): the ones behind it are read as usual,
        // and an order is answered with the refusal, so that its sender may send it again.
        APaquet = TypePaquetRecu{};
        SignalerRefusCharge(AContexte.Adresse, e.Message());
        RepondreRefusCharge(e.OrdreID, e.InfosEchange, AContexte, e.Message());
        return true;
    } catch (const Exception& e) {
        APaquet = TypePaquetRecu{};
        AQueue->Clear();
        SignalerMauvaisFormat(AContexte.Adresse, AContexte.Machine,
                              Format(u"Exception (%s) pendant le décodége de l'ordre", e.Message()));
        return false;
    }
}

void TCommunicationIp::RepondreRefusCharge(uint32_t AOrdreID, const TypeInfosEchange& AInfos,
                                           const TypeContexteReception& AContexte, const String& ARaison) {
    if (AOrdreID != CM_ENVOYER_OrdreReseau) return;
    TypePaquetRecu paquet;
    paquet.OrdreID = AOrdreID;
    paquet.InfosEchange = AInfos;
    if (!VerifierEmetteur(paquet, AContexte)) return;
    RepondreException(paquet.InfosEchange, EExceptionSerialisable(ARaison));
}

void TCommunicationIp::SignalerRefusCharge(const sockaddr_in& AAdresse, const String& ARaison) {
    const String adresse = TIPAddress::EnChaine(AAdresse.sin_addr.s_addr);
    if (auto* t = TraceReseauActive(2)) t->Tracer(Format(u"Trame de %s refusée : %s", adresse, ARaison), 2);
    JournalSecurite().Signaler(u"Sécurité", priorites_journal::Avertissement, u"Trame refusée (charge)", adresse,
                               Format(u"Trame de l'adresse %s refusée : %s.", adresse, ARaison));
}

int64_t TCommunicationIp::MaintenantPartNs() const {
    if (HorlogePartNs) return HorlogePartNs();
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

bool TCommunicationIp::TraiterReception(TBufferDynamique* AQueue, const TypeContexteReception& AContexte,
                                        uint32_t AMaxTrames, int64_t AFinPart) {
    TypePaquetRecu paquet;
    TypeInfoFluxDonnees reception;
    FGrandeTrame = false;
    bool borne = false;
    uint32_t traitees = 0;
    while (FActif && LireFluxReception(AContexte, reception) && PeutExtraire(AQueue, AContexte)) {
        const uint32_t avant = AQueue ? AQueue->Size() : 0;
        const bool extraite = ExtraireTrame(AQueue, AContexte, reception, paquet);
        if (AQueue && AQueue->Size() != avant) TrameRetiree(AContexte);
        if (!extraite) break;
        // The packet is held against the server's budget until its handler is done with it.
        const uint64_t tenu = paquet.Parametre.size();
        FGrandeTrame = FGrandeTrame || tenu > TailleRenduSysteme;
        const bool reserve = BudgetReception && BudgetReception->Reserver(tenu);
        struct TRendreBudget {
            TBudgetReception* FBudget;
            uint64_t FTaille;
            ~TRendreBudget() {
                if (FBudget) FBudget->Liberer(FTaille);
            }
        } rendreBudget{reserve ? BudgetReception : nullptr, tenu};
        // The check of a piece's frame that runs beside goes to the piece's handler; one its
        // handler did not take is waited for here.
        struct TVerificationEnCours {
            std::shared_ptr<TVerificationEmpreinte> FPrecedente;
            explicit TVerificationEnCours(std::shared_ptr<TVerificationEmpreinte> AVerification)
                : FPrecedente(std::exchange(VerificationTrameCourante(), std::move(AVerification))) {}
            ~TVerificationEnCours() {
                if (auto restante = std::exchange(VerificationTrameCourante(), std::move(FPrecedente)))
                    restante->Attendre();
            }
        } verification{std::move(FVerificationTrame)};
        if (!TraiterOrdreReseau(paquet, AContexte)) break;
        if ((AMaxTrames != 0 && ++traitees == AMaxTrames) || (AFinPart != 0 && MaintenantPartNs() >= AFinPart)) {
            borne = true;
            break;
        }
    }
    RendreParametreRecu(std::move(paquet.Parametre));
    // The memory of a large frame goes back to the system, not only to the allocator.
    if (FGrandeTrame) {
        FGrandeTrame = false;
        platform::RendreMemoireLibre();
    }
    return borne;
}

bool TCommunicationIp::TraiterOrdreReseau(TypePaquetRecu& APaquet, const TypeContexteReception& AContexte) {
    const uint32_t id = APaquet.OrdreID;
    if (!VerifierEmetteur(APaquet, AContexte)) return true;
    AvantTraiterOrdreReseau(AContexte.Adresse, APaquet.InfosEchange, id);
    const uint32_t taille = uint32_t(APaquet.Parametre.size());
    if (id == CM_NUL) {
        if (taille != 0)
            SignalerMauvaisFormat(AContexte.Adresse, AContexte.Machine,
                                  Format(u"Heart bit avec paramètres (taille paramètres = %d)", taille));
        return true;
    }
    const TypeOrdreReseau* ordre = FTableOrdreReseau->Chercher(id);
    if (!ordre) {
        SignalerMauvaisFormat(AContexte.Adresse, AContexte.Machine, Format(u"Ordre réseau (0x%x) non trouvé", id));
        return true;
    }
    if (auto* t = TraceReseauActive(9))
        t->FormatterEtTracer(u"TCommunicationIp(%x, %s/#%d).TraiterOrdreReseau (Ordre : %s(%x)) !",
                             {IdTrace(), NomProtocole(), APaquet.InfosEchange.IdentConnexion, ordre->Nom, id}, 9);
    if (taille < ordre->TailleMin || taille > ordre->TailleMax) {
        SignalerMauvaisFormat(AContexte.Adresse, AContexte.Machine,
                              Format(u"Taille erronée (%d hors de [%d,%d])pour ordre %s (0x%x)",
                                     {taille, ordre->TailleMin, ordre->TailleMax, ordre->Nom, id}));
        return true;
    }
    // The row may go while its handler runs (a handler may change the table): a copy is called,
    // without the name, which the handler does not get (a text copied per frame otherwise).
    TypeOrdreReseau copie;
    copie.OrdreID = ordre->OrdreID;
    copie.TraitementOrdre = ordre->TraitementOrdre;
    TBytes parametre = std::move(APaquet.Parametre);
    struct TGarde {
        const TypeContexteReception*& FCourant;
        const TypeContexteReception* FPrecedent;
        TBytes*& FParametre;
        TBytes* FParametrePrecedent;
        ~TGarde() {
            FCourant = FPrecedent;
            FParametre = FParametrePrecedent;
        }
    } garde{FContexteCourant, FContexteCourant, FParametreCourant, FParametreCourant};
    FContexteCourant = &AContexte;
    FParametreCourant = &parametre;
    const bool suite = TXiOrdreReseau::InvoquerSur(copie, AContexte.Adresse, APaquet.InfosEchange, parametre);
    // What the handler left serves the next packet (the notices of a commit each bring a
    // few bytes, which would otherwise cost an allocation and a release every time).
    RendreParametreRecu(std::move(parametre));
    return suite;
}

void TCommunicationIp::SignalerMauvaisFormatCourant(const String& ARaison) {
    if (FContexteCourant)
        SignalerMauvaisFormat(FContexteCourant->Adresse, FContexteCourant->Machine, ARaison);
}

void TCommunicationIp::RepondreException(const TypeInfosEchange& aInfosEchange, const Exception& AException) {
    TMemoryStream flux;
    const auto ecrire = [&flux](const Exception& AReponse) {
        TOrdreDeclencherException reponse(AReponse, nullptr);
        flux.Clear();
        TBinaryFormatter(nullptr, true, &flux, false).WriteObject(&reponse, &TFSModeReponse::ClassInfo);
    };
    try {
        ecrire(AException);
    } catch (const Exception&) {
        // An exception whose own fields cannot be written (an array's result naming articles
        // its rollback took back) is answered by its message alone: its sender waits for a
        // reply, and would wait for ever.
        ecrire(EExceptionSerialisable(AException.Message()));
    }
    RepondreOrdreReseau(aInfosEchange, TypeChaineCourte128(TOrdreDeclencherException::ClassInfo.ClassName()),
                        flux.Memory(), uint32_t(flux.Size()));
}

bool TCommunicationIp::LireMessageOrdre(const void* AParametre, uint32_t ATaille, TypeMessageOrdre& AMessage) {
    const auto* p = static_cast<const uint8_t*>(AParametre);
    if (ATaille < TailleEnteteOrdreReseau || p[0] != 1) return false;
    TypeChaineCourte128 nom;
    std::memcpy(&nom, p + 7, sizeof nom);
    uint32_t n;
    std::memcpy(&AMessage.AutorisationsSpeciales, p + 265, 4);
    std::memcpy(&AMessage.IdentifiantInterlocuteur, p + 269, 4);
    std::memcpy(&n, p + 273, 4);
    if (!nom.LongueurValide() || n > ATaille - TailleEnteteOrdreReseau) {
        SignalerMauvaisFormatCourant(
            Format(u"Ordre réseau mal formé (%d octets annoncés, %d présents)", {n, ATaille - TailleEnteteOrdreReseau}));
        return false;
    }
    AMessage.NomOrdre = nom.EnChaine();
    AMessage.Octets = p + TailleEnteteOrdreReseau;
    AMessage.Taille = n;
    return true;
}

bool TCommunicationIp::LireMessageReponse(const void* AParametre, uint32_t ATaille, TypeMessageOrdre& AMessage) {
    const auto* p = static_cast<const uint8_t*>(AParametre);
    if (ATaille < TailleEnteteReponseOrdre) return false;
    TypeChaineCourte128 nom;
    std::memcpy(&nom, p, sizeof nom);
    uint32_t n;
    std::memcpy(&n, p + 258, 4);
    if (!nom.LongueurValide() || n > ATaille - TailleEnteteReponseOrdre) {
        SignalerMauvaisFormatCourant(Format(u"Réponse d'ordre réseau mal formée (%d octets annoncés, %d présents)",
                                            {n, ATaille - TailleEnteteReponseOrdre}));
        return false;
    }
    AMessage.NomOrdre = nom.EnChaine();
    AMessage.Octets = p + TailleEnteteReponseOrdre;
    AMessage.Taille = n;
    return true;
}

bool TCommunicationIp::VerifierEmetteur(TypePaquetRecu&, const TypeContexteReception&) {
    return true;
}

bool TCommunicationIp::LireFluxReception(const TypeContexteReception&, TypeInfoFluxDonnees& AReception) {
    AReception = TypeInfoFluxDonnees{};
    return true;
}

bool TCommunicationIp::NomApplicationCompatible(const String& ANom) {
    if (ANom.empty() || ANom == FNomApplication.EnChaine()) return true;
    if (ComPtr<IInformationApplication> info = GetInformationApplication(); info && ANom == info->GetNomApplication())
        return true;
    return std::find(FNomsApplicationsCompatibles.begin(), FNomsApplicationsCompatibles.end(), ANom) !=
           FNomsApplicationsCompatibles.end();
}

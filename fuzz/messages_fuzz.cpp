// The messages a connection receives (ConnexionFuzz.h), framed by the target itself so that
// the fuzzer reaches their content: after the byte that sets the connection up, the input is
// a sequence of packets (version, 0, message identifier, TypeInfosEchange, payload length L,
// then L bytes; the last packet ends with the input), each compressed into a frame and, on a
// connection that enciphers, enciphered under its key, then delivered by the socket. The
// server's exchanges read them: the host records, the order messages and the orders they
// carry, the relay's connections, the long-processing flag, the end of a connection.

#include "fuzz/ConnexionFuzz.h"

namespace {

TBytes TrameMessagesFuzz(const uint8_t* APaquet, size_t ATaille, bool AChiffree) {
    TBytes z;
    CompresserZlib(APaquet, ATaille, z);
    TBytes trame{1, 1};
    const uint32_t taille = uint32_t(z.size());
    trame.insert(trame.end(), reinterpret_cast<const uint8_t*>(&taille), reinterpret_cast<const uint8_t*>(&taille) + 4);
    trame.insert(trame.end(), z.begin(), z.end());
    if (!AChiffree) return trame;
    TypeInfoFluxDonnees emission;
    emission.Format = 2;
    emission.Cle = String(kCleConnexionFuzz);
    TBytes chiffree;
    TCommunicationIp::ChiffrerTrame(trame.data(), uint32_t(trame.size()), emission, chiffree);
    return chiffree;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
    if (ATaille == 0) return 0;
    const TConfigConnexionFuzz config = TConfigConnexionFuzz::DeOctet(AData[0]);
    TBytes flux;
    for (size_t p = 1; p < ATaille;) {
        size_t n = ATaille - p;
        if (n >= TailleEntetePaquet) {
            uint32_t longueur;
            std::memcpy(&longueur, AData + p + 11, 4);
            n = std::min<size_t>(n, TailleEntetePaquet + size_t(longueur));
        }
        const TBytes trame = TrameMessagesFuzz(AData + p, n, config.Chiffree);
        flux.insert(flux.end(), trame.begin(), trame.end());
        p += n;
    }
    RecevoirConnexionFuzz(config, flux.data(), flux.size());
    return 0;
}

// What peers send, as packets: the frames the engine writes, inflated.
void ProduireGraines(std::vector<TGraine>& AGraines) {
    for (const TSequenceConnexionFuzz& s : SequencesConnexionFuzz()) {
        TBytes paquets{s.Config.EnOctet()};
        for (const TBytes& trame : s.Trames) {
            TBytes paquet;
            DecompresserZlib(trame.data() + TailleEnteteTrame, trame.size() - TailleEnteteTrame, TailleMaxTrame, paquet);
            paquets.insert(paquets.end(), paquet.begin(), paquet.end());
        }
        AGraines.push_back({s.Nom, paquets});
    }
}

// The bytes a connection receives (ConnexionFuzz.h): after the byte that sets the connection
// up, the input is the stream the socket delivers, taken off the connection's queue by the
// framing engine (frames of format 0, 1 and 2, inflated, deciphered) and dispatched to the
// server's exchanges. A frame enciphered under the connection's key is beyond the mutations
// of a fuzzer: the messages target enciphers its packets itself.

#include "fuzz/ConnexionFuzz.h"

extern "C" int TLX_FUZZ_ENTREE(frames)(const uint8_t* AData, size_t ATaille) {
    if (ATaille == 0) return 0;
    RecevoirConnexionFuzz(TConfigConnexionFuzz::DeOctet(AData[0]), AData + 1, ATaille - 1);
    return 0;
}

// What peers send, framed by the engine, enciphered for a connection that enciphers.
void TLX_FUZZ_GRAINES(frames)(std::vector<TGraine>& AGraines) {
    TypeInfoFluxDonnees emission;
    emission.Format = 2;
    emission.Cle = String(kCleConnexionFuzz);
    for (const TSequenceConnexionFuzz& s : SequencesConnexionFuzz()) {
        TBytes flux{s.Config.EnOctet()};
        for (const TBytes& trame : s.Trames) {
            TBytes chiffree;
            if (s.Config.Chiffree)
                TCommunicationIp::ChiffrerTrame(trame.data(), uint32_t(trame.size()), emission, chiffree);
            const TBytes& octets = s.Config.Chiffree ? chiffree : trame;
            flux.insert(flux.end(), octets.begin(), octets.end());
        }
        AGraines.push_back({s.Nom, flux});
    }
}

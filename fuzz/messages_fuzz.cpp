// The messages a connection receives (ConnexionFuzz.h), framed by the target itself so that
// the fuzzer reaches their content: after the byte that sets the connection up, the input is
// a sequence of packets (version, 0, message identifier, TypeInfosEchange, payload length L,
// then L bytes; the last packet ends with the input), each compressed into a frame and, on a
// connection that enciphers, enciphered under its key, then delivered by the socket. The
// server's exchanges read them: the host records, the order messages and the orders they
// carry, the relay's connections, the long-processing flag, the end of a connection.

#include "fuzz/ConnexionFuzz.h"

extern "C" int TLX_FUZZ_ENTREE(messages)(const uint8_t* AData, size_t ATaille) {
    if (ATaille == 0) return 0;
    const TConfigConnexionFuzz config = TConfigConnexionFuzz::DeOctet(AData[0]);
    const TBytes flux = TramesPaquetsConnexionFuzz(AData + 1, ATaille - 1, config.Chiffree);
    RecevoirConnexionFuzz(config, flux.data(), flux.size());
    return 0;
}

// What peers send, as packets: the frames the engine writes, inflated.
void TLX_FUZZ_GRAINES(messages)(std::vector<TGraine>& AGraines) {
    for (const TSequenceConnexionFuzz& s : SequencesConnexionFuzz()) AGraines.push_back({s.Nom, PaquetsConnexionFuzz(s)});
}

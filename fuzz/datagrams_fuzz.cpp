// One datagram that the UDP presence server receives (TCommunicationUdpServeur): the first
// byte sets up its source and the server's limits, the rest is the datagram, read as the
// server reads every datagram: the source's rate, the presence limiter, the present client of
// its source (created and asked for its host at its first datagram), then its first frame
// only, which the server may answer. The server listens on the loopback and answers there.
//
//   bits 0-1  the source: one of four loopback ports
//   bits 2-7  the rate of a source, datagrams per second (0: no limit); a change starts the
//             rates afresh

#include "fuzz/CibleFuzz.h"
#include "fuzz/QtFuzz.h"
#include "transport/CommunicationUdp.h"
#include "transport/LimitationDemandeDePresence.h"

#include <arpa/inet.h>
#include <cstring>
#include <memory>

namespace {

class TServeurDatagrammesFuzz : public TCommunicationUdpServeur {
public:
    explicit TServeurDatagrammesFuzz(TClassLimitationDemandeDePresence* ALimitation)
        : TCommunicationUdpServeur(nullptr, ALimitation) {
        FAdresseLocal = u"127.0.0.1";
        FPortLocal = u"0";
        FNomApplication = TypeNomApplication::DepuisChaine(u"TLX");
    }
    using TCommunicationUdpServeur::TraiterDatagramme;
};

struct TEtatDatagrammesFuzz {
    TClassLimitationDemandeDePresence Limitation;
    std::unique_ptr<TServeurDatagrammesFuzz> Serveur;
    TEtatDatagrammesFuzz() {
        ApplicationQtFuzz();
        Limitation.FNombreSignalerPresenceParSecondeMaximum = 1000000;
        Serveur = std::make_unique<TServeurDatagrammesFuzz>(&Limitation);
        Serveur->Activer(true);
    }
};

TBytes TrameDatagrammeFuzz(uint32_t AId, const TBytes& AParametre = {}) {
    TBytes paquet{1, 0};
    auto ajouter = [&paquet](const void* AOctets, size_t ATaille) {
        const auto* p = static_cast<const uint8_t*>(AOctets);
        paquet.insert(paquet.end(), p, p + ATaille);
    };
    ajouter(&AId, 4);
    const TypeInfosEchange infos{0, GE_Unique};
    ajouter(&infos, sizeof infos);
    const uint32_t longueur = uint32_t(AParametre.size());
    ajouter(&longueur, 4);
    paquet.insert(paquet.end(), AParametre.begin(), AParametre.end());
    TBytes z;
    CompresserZlib(paquet.data(), paquet.size(), z);
    TBytes trame{1, 1};
    const int32_t taille = int32_t(z.size());
    trame.insert(trame.end(), reinterpret_cast<const uint8_t*>(&taille), reinterpret_cast<const uint8_t*>(&taille) + 4);
    trame.insert(trame.end(), z.begin(), z.end());
    return trame;
}

} // namespace

extern "C" int TLX_FUZZ_ENTREE(datagrams)(const uint8_t* AData, size_t ATaille) {
    if (ATaille == 0 || ATaille - 1 > TCommunicationUdp::TailleMaxDatagramme) return 0;
    static TEtatDatagrammesFuzz etat;
    const uint32_t debit = AData[0] >> 2;
    if (debit != etat.Serveur->LimitationParSource.ParSeconde()) etat.Serveur->LimitationParSource = TLimitationParSource(debit);
    sockaddr_in source{};
    source.sin_family = AF_INET;
    source.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    source.sin_port = htons(uint16_t(40001 + (AData[0] & 3)));
    try {
        etat.Serveur->TraiterDatagramme(std::vector<uint8_t>(AData + 1, AData + ATaille), source);
    } catch (const Exception&) {
    }
    return 0;
}

void TLX_FUZZ_GRAINES(datagrams)(std::vector<TGraine>& AGraines) {
    auto ajouter = [&](const std::string& ANom, uint8_t AConfig, const TBytes& ADatagramme) {
        TBytes octets{AConfig};
        octets.insert(octets.end(), ADatagramme.begin(), ADatagramme.end());
        AGraines.push_back({ANom, octets});
    };
    TBytes presence{uint8_t(GP_Client), 3, 'T', 'L', 'X'};
    presence.resize(12, 0);
    ajouter("presence", 0, TrameDatagrammeFuzz(CM_DEMANDER_PRESENCE, presence));
    ajouter("presence-limitee", 1 | (2 << 2), TrameDatagrammeFuzz(CM_DEMANDER_PRESENCE, presence));
    ajouter("hote-demande", 2, TrameDatagrammeFuzz(CM_DEMANDER_HOST));
    TypeEnvoiHostClient hote;
    std::memset(static_cast<void*>(&hote), 0, sizeof hote);
    hote.GenreProcess = GP_Client;
    hote.Host = TypeChaineCourte31Ansi::DepuisChaineAnsi("poste-12");
    const auto* h = reinterpret_cast<const uint8_t*>(&hote);
    ajouter("hote-envoi", 3, TrameDatagrammeFuzz(CM_ENVOYER_HOST, TBytes(h, h + sizeof hote)));
    TBytes beaucoup;
    for (int i = 0; i < 500; ++i) {
        const TBytes t = TrameDatagrammeFuzz(CM_DEMANDER_HOST);
        beaucoup.insert(beaucoup.end(), t.begin(), t.end());
    }
    ajouter("beaucoup-de-demandes", 0, beaucoup);
    ajouter("ordre-refuse", 1, TrameDatagrammeFuzz(CM_ENVOYER_OrdreReseau, TBytes(300, 0)));
}

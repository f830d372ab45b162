#include "transport/ContexteDesactivation.h"
#include "transport/ExceptionsReseau.h"
#include "transport/OrdresReseau.h"
#include "transport/TypesProtocole.h"
#include "transport/tests/Octets.h"

#include "data/xi/XiClientServeur.h"
#include "foundation/rtl/Format.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

TEST(TypesProtocole, ExchangeAddressingIsFiveBytesIdentifierFirst) {
    const TypeInfosEchange infos{0x01020304, GE_Unique};
    EXPECT_EQ(OctetsDe(infos), Hex("04 03 02 01 02"));
    TypeInfosEchange lu;
    std::memcpy(&lu, Hex("FF FF FF FF 06").data(), sizeof lu);
    EXPECT_EQ(int32_t(lu.IdentConnexion), -1);
    EXPECT_EQ(lu.Genre, GE_TousLoguesAvecBasePublieeDemandee);
}

TEST(TypesProtocole, NetVersionBothWays) {
    const TypeNetVersion net(TypeVersion({7, 2, 1}, u"Tlx é"));
    TBytes attendu(272, 0);
    Placer(attendu, 0, Hex("05 54 6C 78 20 E9"));
    Placer(attendu, 256, Hex("07 00 00 00 02 00 00 00 01 00 00 00 00 00 00 00"));
    EXPECT_EQ(OctetsDe(net), attendu);

    TypeNetVersion lu;
    Placer(attendu, 268, Hex("05 00 00 00"));
    std::memcpy(&lu, attendu.data(), sizeof lu);
    const TypeVersion version(lu);
    EXPECT_EQ(version.Numeros, (std::vector<uint8_t>{7, 2, 1, 5}));
    EXPECT_EQ(version.NomApplication, u"Tlx é");
}

TEST(TypesProtocole, HostRecordsLayout) {
    TypeEnvoiHostClient client;
    client.GenreProcess = GP_Client;
    client.GenreProduit = PVQ_TLX;
    client.Host = u"POSTE1";
    client.Version = TypeNetVersion(TypeVersion({1, 2, 3, 4}, u"C"));
    TBytes attendu(306, 0);
    Placer(attendu, 0, Hex("03 02 06 50 4F 53 54 45 31"));
    Placer(attendu, 34, Hex("01 43"));
    Placer(attendu, 290, Hex("01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00"));
    EXPECT_EQ(OctetsDe(client), attendu);

    TypeEnvoiHostServeur serveur;
    serveur.NomFichier = u"base.tlx";
    serveur.Host = u"SRV";
    serveur.PortTCP = 49500;
    serveur.IdentProfilServeur = 0x11223344;
    serveur.IdentifiantBase = u"ID";
    const TBytes octets = OctetsDe(serveur);
    EXPECT_EQ(TBytes(octets.begin(), octets.begin() + 9), Hex("08 62 61 73 65 2E 74 6C 78"));
    EXPECT_EQ(TBytes(octets.begin() + 51, octets.begin() + 55), Hex("03 53 52 56"));
    EXPECT_EQ(TBytes(octets.begin() + 83, octets.begin() + 85), Hex("5C C1"));
    EXPECT_EQ(TBytes(octets.begin() + 357, octets.end()),
              [] {
                  TBytes b(45, 0);
                  Placer(b, 0, Hex("44 33 22 11 02 49 44"));
                  return b;
              }());
}

TEST(TypesProtocole, OlderHostRecordsAreWidened) {
    // 53 bytes: process, host, 4 ignored bytes, the four numbers.
    TBytes ancien(53, 0);
    Placer(ancien, 0, Hex("03 02 41 42"));
    Placer(ancien, 33, Hex("AA BB CC DD"));
    Placer(ancien, 37, Hex("06 00 00 00 01 00 00 00 00 00 00 00 09 00 00 00"));
    TypeEnvoiHostClient hote;
    ASSERT_TRUE(LireEnvoiHostClient(ancien.data(), 53, PVQ_TLX, hote));
    EXPECT_EQ(hote.GenreProcess, GP_Client);
    EXPECT_EQ(hote.GenreProduit, PVQ_TLX); // the receiver's own
    EXPECT_EQ(hote.Host, u"AB");
    const TypeVersion version(hote.Version);
    EXPECT_EQ(version.Numeros, (std::vector<uint8_t>{6, 1, 0, 9}));
    EXPECT_EQ(version.NomApplication, u"");

    TypeEnvoiHostClient client;
    client.GenreProcess = GP_Serveur;
    client.GenreProduit = PVQ_VARENTA;
    client.Host = u"POSTE";
    client.Version = TypeNetVersion(TypeVersion({1, 2, 3, 4}, u"App"));
    TBytes entier = OctetsDe(client);
    TBytes sansProduit = entier;
    sansProduit.erase(sansProduit.begin() + 1);
    ASSERT_TRUE(LireEnvoiHostClient(sansProduit.data(), 305, PVQ_STV, hote));
    EXPECT_EQ(hote.GenreProduit, PVQ_STV);
    EXPECT_EQ(hote.Host, u"POSTE");
    EXPECT_EQ(TypeVersion(hote.Version).NomApplication, u"App");
    ASSERT_TRUE(LireEnvoiHostClient(entier.data(), 306, PVQ_STV, hote));
    EXPECT_EQ(OctetsDe(hote), entier);

    // Other sizes are no host records; a wrong length byte is refused before any use.
    for (uint32_t taille : {0u, 52u, 54u, 304u, 307u, 10240u}) {
        TBytes n(taille + 1, 0);
        EXPECT_FALSE(LireEnvoiHostClient(n.data(), taille, PVQ_TLX, hote)) << taille;
    }
    entier[2] = 32;
    hote.Host = u"inchangé";
    EXPECT_FALSE(LireEnvoiHostClient(entier.data(), 306, PVQ_TLX, hote));
    EXPECT_EQ(hote.Host, u"inchang\u00e9");
}

TEST(TypesProtocole, ProtocolNames) {
    EXPECT_EQ(NomProtocole(UDP), u"UDP");
    EXPECT_EQ(NomProtocole(TCP), u"TCP");
    EXPECT_EQ(NomProtocole(TypeDefinitionProtocole(7)), u"???");
    const TContexteDesactivation contexte(MDA_ArretFonctionServeur, TypeEnsembleProtocoles{TCP}, true);
    EXPECT_TRUE(contexte.FProtocoles.Contains(TCP));
    EXPECT_FALSE(contexte.FProtocoles.Contains(UDP));
}

struct Destinataire {
    int appels = 0;
    uint32_t taille = 99;
    const void* parametre = nullptr;
    bool Recevoir(const sockaddr_in&, const TypeInfosEchange&, uint32_t, const void* p, uint32_t n) {
        ++appels;
        parametre = p;
        taille = n;
        return n != 3;
    }
    bool Lever(const sockaddr_in&, const TypeInfosEchange&, uint32_t, const void*, uint32_t) {
        throw EExceptionReseau(u"panne");
    }
};

TEST(OrdresReseau, TableOfMessages) {
    TXiOrdreReseau table;
    Destinataire d;
    table.DefinirOrdreReseau(CM_ENVOYER_OrdreReseau, u"CM_ENVOYER_OrdreReseau", 277, UINT32_MAX,
                             Methode<&Destinataire::Recevoir>(&d));
    table.DefinirOrdreReseau(CM_DEMANDER_HOST, u"CM_DEMANDER_HOST", 0, 0, {});
    const TypeOrdreReseau* ordre = table.Chercher(CM_ENVOYER_OrdreReseau);
    ASSERT_NE(ordre, nullptr);
    EXPECT_EQ(ordre->TailleMin, 277u);
    EXPECT_EQ(ordre->TailleMax, 0xC800000u);
    EXPECT_EQ(table.Chercher(0x70010), nullptr);
    EXPECT_EQ(table.StrOrdreReseau(0x70010), u"70010");
    EXPECT_EQ(table.StrOrdreReseau(CM_DEMANDER_HOST), u"CM_DEMANDER_HOST");
    EXPECT_THROW(table.DefinirOrdreReseau(CM_DEMANDER_HOST, u"deux fois", 0, 0, {}), EExceptionCreationImpossible);
    EXPECT_EQ(table.NombreArticles(), 2u);
}

// Identifiers looked up again and again while rows go and come back, some sharing a slot of
// the found rows (8 apart): each look-up gives the row of its identifier now, or none.
TEST(OrdresReseau, LookUpsFollowRowsThatGoAndCome) {
    TXiOrdreReseau table;
    const uint32_t ids[] = {0x70003, 0x7000B, 0x70013, 0x40001};
    auto definir = [&](uint32_t AId, uint32_t ATaille) {
        table.DefinirOrdreReseau(AId, u"essai", ATaille, ATaille, {});
    };
    for (uint32_t id : ids) definir(id, id & 0xFF);
    for (int tour = 0; tour < 2; ++tour)
        for (uint32_t id : ids) {
            SCOPED_TRACE(id);
            const TypeOrdreReseau* ordre = table.Chercher(id);
            ASSERT_NE(ordre, nullptr);
            EXPECT_EQ(ordre->OrdreID, id);
            EXPECT_EQ(ordre->TailleMin, id & 0xFF);
        }
    // A row gone, another in its place (its number free again): the identifier gone is not
    // found, nor taken for the row now there; back with another size.
    ASSERT_NE(table.Chercher(0x7000B), nullptr); // the last one found in its slot
    for (uint32_t n : table)
        if (static_cast<const TypeOrdreReseau*>(table.RecordDe(n))->OrdreID == 0x7000B) {
            ASSERT_TRUE(table.Retirer(n));
            break;
        }
    definir(0x70023, 0x23);
    EXPECT_EQ(table.Chercher(0x7000B), nullptr);
    EXPECT_EQ(table.Chercher(0x70023)->TailleMin, 0x23u);
    EXPECT_EQ(table.Chercher(0x70003)->OrdreID, 0x70003u);
    definir(0x7000B, 99);
    ASSERT_NE(table.Chercher(0x7000B), nullptr);
    EXPECT_EQ(table.Chercher(0x7000B)->TailleMin, 99u);
    EXPECT_EQ(table.Chercher(0x70013)->TailleMin, 0x13u);
}

TEST(OrdresReseau, InvokingAHandler) {
    TXiOrdreReseau table;
    Destinataire d;
    table.DefinirOrdreReseau(CM_DECONNEXION, u"CM_DECONNEXION", 16, 16, Methode<&Destinataire::Recevoir>(&d));
    table.DefinirOrdreReseau(CM_DEMANDER_LOGIN, u"CM_DEMANDER_LOGIN", 8, 8, Methode<&Destinataire::Lever>(&d));
    table.DefinirOrdreReseau(CM_ANNULER_LOGIN, u"CM_ANNULER_LOGIN", 0, 0, {});
    const sockaddr_in adresse{};
    const TypeInfosEchange infos{5, GE_Unique};
    const TypeOrdreReseau* deconnexion = table.Chercher(CM_DECONNEXION);
    ASSERT_NE(deconnexion, nullptr);
    const TypeOrdreReseau& ordre = *deconnexion;
    EXPECT_TRUE(TXiOrdreReseau::Invoquer(ordre, adresse, infos, TBytes(16, 1)));
    EXPECT_EQ(d.taille, 16u);
    EXPECT_NE(d.parametre, nullptr);
    EXPECT_TRUE(TXiOrdreReseau::Invoquer(ordre, adresse, infos, {}));
    EXPECT_EQ(d.parametre, nullptr); // no payload: no pointer
    EXPECT_FALSE(TXiOrdreReseau::Invoquer(ordre, adresse, infos, TBytes(3)));
    // A handler that raises stops the reader; the exception goes no further.
    EXPECT_FALSE(TXiOrdreReseau::Invoquer(*table.Chercher(CM_DEMANDER_LOGIN), adresse, infos, TBytes(8)));
    EXPECT_FALSE(TXiOrdreReseau::Invoquer(*table.Chercher(CM_ANNULER_LOGIN), adresse, infos, {}));
    EXPECT_EQ(d.appels, 3);
}

TEST(ExceptionsReseau, Messages) {
    EXPECT_EQ(EConversionPortImpossible(u"49x").Message(),
              u"Impossible d'activer l'application sur le port '49x'. Vérifier votre configuration réseau ou "
              u"essayer avec le n° de port correspondant.");
    EXPECT_EQ(EErreurReseau(10054, u"10.0.0.1").Message(),
              u"Une erreur réseau est survenue (\"(10054)\" sur le socket \"10.0.0.1\").");

    // A port this program holds is named with its holder.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t taille = sizeof a;
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(listen(fd, 1), 0);
    ASSERT_EQ(getsockname(fd, reinterpret_cast<sockaddr*>(&a), &taille), 0);
    const int32_t port = ntohs(a.sin_port);
    const EActivationImpossible tenu(TCP, port);
    close(fd);
    EXPECT_EQ(tenu.Message(), Format(u"Impossible d'activer l'application sur le port TCP %d car l'application "
                                     u"tlx_transport_tests utilise ce port.",
                                     port));
    EXPECT_EQ(EActivationImpossible(UDP, 0).Message(),
              u"Impossible d'activer l'application sur le port UDP 0. Vérifier qu'il n'est pas déjà utilisé par "
              u"une autre application.");
}

} // namespace

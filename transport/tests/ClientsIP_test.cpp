#include "transport/ClientsIP.h"

#include <gtest/gtest.h>

namespace {

TypeClientIP Ligne(int32_t AIdent, uintptr_t ASocket) {
    TypeClientIP c;
    c.IdentConnexion = c.IdentConnexionParent = AIdent;
    c.SocketClient = reinterpret_cast<TSocketTcp*>(ASocket);
    return c;
}

// The searches by identifier and by socket answer the row as it is now, however often the
// same row was asked for before: rows change, go, and their numbers serve other rows.
TEST(ClientsConnectes, SearchesFollowRowsThatChangeGoAndLeaveTheirNumbers) {
    TXiClientConnecte table;
    TypeClientIP a = Ligne(1, 0x100), b = Ligne(2, 0x200);
    const uint32_t na = table.Inserer(&a), nb = table.Inserer(&b);
    ASSERT_NE(na, 0u);
    ASSERT_NE(nb, 0u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(table.ChercherIdent(1), na);
        EXPECT_EQ(table.ChercherSocket(a.SocketClient), na);
        EXPECT_EQ(table.ChercherIdent(2), nb);
        EXPECT_EQ(table.ChercherSocket(b.SocketClient), nb);
    }
    // The row found last takes another identifier and socket.
    EXPECT_EQ(table.ChercherIdent(2), nb);
    TypeClientIP b2 = Ligne(5, 0x500);
    table.Remplacer(nb, &b2);
    EXPECT_EQ(table.ChercherIdent(2), 0u);
    EXPECT_EQ(table.ChercherSocket(b.SocketClient), 0u);
    EXPECT_EQ(table.ChercherIdent(5), nb);
    EXPECT_EQ(table.ChercherSocket(b2.SocketClient), nb);
    // The row found last goes, and its number serves a new row.
    EXPECT_EQ(table.ChercherIdent(1), na);
    EXPECT_EQ(table.ChercherSocket(a.SocketClient), na);
    table.Retirer(na);
    EXPECT_EQ(table.ChercherIdent(1), 0u);
    EXPECT_EQ(table.ChercherSocket(a.SocketClient), 0u);
    TypeClientIP c = Ligne(3, 0x300);
    const uint32_t nc = table.Inserer(&c);
    EXPECT_EQ(table.ChercherIdent(1), 0u);
    EXPECT_EQ(table.ChercherSocket(a.SocketClient), 0u);
    EXPECT_EQ(table.ChercherIdent(3), nc);
    EXPECT_EQ(table.ChercherSocket(c.SocketClient), nc);
    // Rows without a socket (behind a relay) are not told apart by it.
    TypeClientIP relayee = Ligne(4, 0);
    relayee.IdentConnexionParent = 3;
    const uint32_t nr = table.Inserer(&relayee);
    EXPECT_EQ(table.ChercherIdent(4), nr);
    EXPECT_EQ(table.ChercherSocket(nullptr), nr);
    table.Vider();
    EXPECT_EQ(table.ChercherIdent(3), 0u);
    EXPECT_EQ(table.ChercherSocket(c.SocketClient), 0u);
}

// The search of a peer to contact by its socket answers the row as it is now: the row found
// last takes another socket, goes, and its number serves another peer.
TEST(ClientsAContacter, SearchBySocketFollowsRowsThatChangeAndGo) {
    TXiClientAContacter table;
    auto contact = [](uintptr_t ASocket) {
        TypeClientAContacter c;
        c.WinSocket = intptr_t(ASocket);
        return c;
    };
    const auto* sa = reinterpret_cast<const TSocketTcp*>(0x100);
    const auto* sb = reinterpret_cast<const TSocketTcp*>(0x200);
    const auto* sc = reinterpret_cast<const TSocketTcp*>(0x300);
    TypeClientAContacter a = contact(0x100), b = contact(0x200);
    const uint32_t na = table.Inserer(&a), nb = table.Inserer(&b);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(table.ChercherSocket(sa), na);
        EXPECT_EQ(table.ChercherSocket(sb), nb);
    }
    TypeClientAContacter b2 = contact(0x300);
    table.Remplacer(nb, &b2);
    EXPECT_EQ(table.ChercherSocket(sb), 0u);
    EXPECT_EQ(table.ChercherSocket(sc), nb);
    table.Retirer(nb);
    EXPECT_EQ(table.ChercherSocket(sc), 0u);
    TypeClientAContacter d = contact(0x400);
    const uint32_t nd = table.Inserer(&d);
    EXPECT_EQ(table.ChercherSocket(sc), 0u);
    EXPECT_EQ(table.ChercherSocket(reinterpret_cast<const TSocketTcp*>(0x400)), nd);
    EXPECT_EQ(table.ChercherSocket(sa), na);
}

// Every index follows a replaced row whose keys changed, and keeps it when only other fields did.
TEST(ClientsConnectes, IndexesFollowReplacedRows) {
    TXiClientConnecte table;
    TypeClientIP a = Ligne(1, 0x100);
    a.Adresse.sin_addr.s_addr = 0x0100007F;
    a.Adresse.sin_port = 1000;
    a.GenreUtilisateur = 0;
    a.IdentUtilisateur = 7;
    a.Statut = AutoriseConsult;
    const uint32_t n = table.Inserer(&a);
    TypeClientIP relayee = Ligne(2, 0);
    relayee.IdentConnexionParent = 1;
    relayee.IdentConnexionServeur = 20;
    const uint32_t nr = table.Inserer(&relayee);
    const uint16_t consult = 1u << AutoriseConsult;
    EXPECT_EQ(table.ChercherAdresse(a.Adresse), n);
    EXPECT_EQ(table.ClientsDUtilisateur(0, 7, consult), std::vector<uint32_t>{n});
    EXPECT_EQ(table.Enfants(1), std::vector<uint32_t>{nr});
    EXPECT_EQ(table.ChercherRelais(20), nr);

    // Other fields only: found as before.
    a.Host = u"poste-12";
    a.NbEchecsConnexionConsecutifs = 3;
    table.Remplacer(n, &a);
    EXPECT_EQ(table.ChercherAdresse(a.Adresse), n);
    EXPECT_EQ(table.ClientsDUtilisateur(0, 7, consult), std::vector<uint32_t>{n});
    // Each key changed: found under the new one only.
    const sockaddr_in ancienne = a.Adresse;
    a.Adresse.sin_port = 1001;
    a.IdentUtilisateur = 8;
    table.Remplacer(n, &a);
    EXPECT_EQ(table.ChercherAdresse(ancienne), 0u);
    EXPECT_EQ(table.ChercherAdresse(a.Adresse), n);
    EXPECT_TRUE(table.ClientsDUtilisateur(0, 7, consult).empty());
    EXPECT_EQ(table.ClientsDUtilisateur(0, 8, consult), std::vector<uint32_t>{n});
    relayee.IdentConnexionParent = 2;
    relayee.IdentConnexionServeur = 21;
    table.Remplacer(nr, &relayee);
    EXPECT_TRUE(table.Enfants(1).empty());
    EXPECT_EQ(table.ChercherRelais(20), 0u);
    EXPECT_EQ(table.ChercherRelais(21), nr);
}

} // namespace

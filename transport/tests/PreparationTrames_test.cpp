#include "transport/PreparationTrames.h"

#include "transport/ChiffreurClientServeur.h"
#include "transport/CommunicationIp.h"

#include <chrono>
#include <cstring>
#include <gtest/gtest.h>
#include <thread>

namespace {

const String CleTextePreparation = u"ABCDEFHJKMNPQRSTUVWXYZ2345789abcdefhjkmnpqrstuvwxyzABCDEFHJK";

TBytes TrameEssaiPreparation(size_t ATaille, uint8_t AGraine) {
    TBytes t(ATaille);
    for (size_t i = 0; i < ATaille; ++i) t[i] = uint8_t(i * 31 + AGraine);
    return t;
}

// The clear bytes of a whole enciphered frame (its 6-byte header checked), empty when it does
// not decipher under the key text.
TBytes DechiffrerTramePreparee(const TBytes& ATrame, const String& ACle) {
    if (ATrame.size() < TailleEnteteTrame || ATrame[0] != 1 || ATrame[1] != 2) return {};
    uint32_t taille;
    std::memcpy(&taille, ATrame.data() + 2, 4);
    if (taille != ATrame.size() - TailleEnteteTrame) return {};
    TBytes clair;
    TChiffreurClientServeur chiffreur(ACle);
    if (!chiffreur.TryDechiffrerVers(ATrame.data() + TailleEnteteTrame, int32_t(taille), clair)) return {};
    return clair;
}

class PreparationTrames : public ::testing::Test {
protected:
    uint64_t Preparer(int32_t AIdent, const TBytes& ATrame, const String& ACle = CleTextePreparation) {
        return FPreparation.Preparer(AIdent, TypeChaineCourte60(ACle), std::make_unique<TChiffreurClientServeur>(ACle),
                                     ATrame.data(), uint32_t(ATrame.size()));
    }
    uint64_t PreparerEnSuite(int32_t AIdent, const TBytes& ATrame) {
        return FPreparation.PreparerEnSuite(AIdent, TypeChaineCourte60(CleTextePreparation),
                                            std::make_unique<TChiffreurClientServeur>(CleTextePreparation), ATrame);
    }
    const TBytes* Prendre(int32_t AIdent, const TBytes& ATrame, const String& ACle = CleTextePreparation) {
        return FPreparation.Prendre(AIdent, TypeChaineCourte60(ACle), ATrame.data(), uint32_t(ATrame.size()));
    }
    TPreparationTrames FPreparation;
};

TEST_F(PreparationTrames, TheSameBytesToTheSameConnectionLeaveEncipheredOnce) {
    const TBytes trame = TrameEssaiPreparation(TailleMinTramePreparee + 5, 1);
    // Taken at once (the thread may not have begun) and after the thread's work.
    for (const bool attendre : {false, true}) {
        Preparer(7, trame);
        if (attendre) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const TBytes* preparee = Prendre(7, trame);
        ASSERT_NE(preparee, nullptr);
        EXPECT_EQ(DechiffrerTramePreparee(*preparee, CleTextePreparation), trame);
        EXPECT_EQ(Prendre(7, trame), nullptr); // served once
    }
    EXPECT_EQ(FPreparation.Servies(), 2u);
    // Each frame has a vector of its own.
    Preparer(7, trame);
    const TBytes premiere = *Prendre(7, trame);
    Preparer(7, trame);
    EXPECT_NE(*Prendre(7, trame), premiere);
}

TEST_F(PreparationTrames, AnyOtherFrameKeyOrConnectionDropsWhatWasPrepared) {
    const TBytes trame = TrameEssaiPreparation(TailleMinTramePreparee, 2);
    TBytes autre = trame;
    autre[autre.size() / 2] ^= 1;
    struct Cas {
        const char* nom;
        int32_t ident;
        TBytes envoyee;
        String cle;
    } cas[] = {
        {"one byte", 3, autre, CleTextePreparation},
        {"shorter", 3, TBytes(trame.begin(), trame.end() - 1), CleTextePreparation},
        {"another key", 3, trame, u"une autre clé de session"},
        {"another connection", 4, trame, CleTextePreparation},
    };
    for (const Cas& c : cas) {
        Preparer(3, trame);
        EXPECT_EQ(Prendre(c.ident, c.envoyee, c.cle), nullptr) << c.nom;
        // The other connection's frame left as it was: what was prepared for 3 waits still.
        if (c.ident != 3) {
            EXPECT_NE(Prendre(3, trame), nullptr) << c.nom;
        } else {
            EXPECT_EQ(Prendre(3, trame), nullptr) << c.nom;
        }
    }
    Preparer(3, trame);
    FPreparation.Oublier(3);
    EXPECT_EQ(Prendre(3, trame), nullptr);
    // A small frame is not prepared.
    const TBytes petite = TrameEssaiPreparation(TailleMinTramePreparee - 1, 3);
    Preparer(3, petite);
    EXPECT_EQ(Prendre(3, petite), nullptr);
    // Past the number of connections with a frame prepared, the next one gets none.
    for (int32_t c = 0; c <= int32_t(NombreMaxTramesPreparees); ++c) Preparer(100 + c, trame);
    EXPECT_EQ(Prendre(100 + int32_t(NombreMaxTramesPreparees), trame), nullptr);
    EXPECT_NE(Prendre(100, trame), nullptr);
}

TEST_F(PreparationTrames, FramesPreparedInARowLeaveInTheirOrderAndFallTogether) {
    const TBytes a = TrameEssaiPreparation(TailleMinTramePreparee, 6), b = TrameEssaiPreparation(1 << 20, 7),
                 c = TrameEssaiPreparation(TailleMinTramePreparee + 1, 8);
    // In order, each once; past NombreMaxTramesEnSuite nothing more is prepared.
    Preparer(5, a);
    PreparerEnSuite(5, b);
    PreparerEnSuite(5, c);
    EXPECT_EQ(FPreparation.Preparees(5), NombreMaxTramesEnSuite);
    const TBytes* premiere = Prendre(5, a);
    ASSERT_NE(premiere, nullptr);
    EXPECT_EQ(DechiffrerTramePreparee(*premiere, CleTextePreparation), a);
    const TBytes* seconde = Prendre(5, b);
    ASSERT_NE(seconde, nullptr);
    EXPECT_EQ(DechiffrerTramePreparee(*seconde, CleTextePreparation), b);
    EXPECT_EQ(Prendre(5, c), nullptr);
    // Another frame than the first drops those meant to follow it too.
    Preparer(5, a);
    PreparerEnSuite(5, b);
    EXPECT_EQ(Prendre(5, b), nullptr);
    EXPECT_EQ(FPreparation.Preparees(5), 0u);
    EXPECT_EQ(Prendre(5, b), nullptr);
    // A frame prepared not in a row replaces them all; in a row with none before, it is the first.
    Preparer(5, a);
    PreparerEnSuite(5, b);
    Preparer(5, c);
    EXPECT_EQ(FPreparation.Preparees(5), 1u);
    EXPECT_NE(Prendre(5, c), nullptr);
    PreparerEnSuite(6, b);
    EXPECT_NE(Prendre(6, b), nullptr);
    const uint64_t perdues = FPreparation.Perdues();
    Preparer(5, a);
    PreparerEnSuite(5, b);
    FPreparation.Oublier(5);
    EXPECT_EQ(FPreparation.Perdues() - perdues, 2u);
    EXPECT_EQ(Prendre(5, a), nullptr);
}

// Taken by ticket, without the clear bytes: only the frame that waits first leaves for its own
// ticket; a ticket of another frame (one that never was prepared, or that another prepared in a
// row took the place of) leaves nothing and drops every frame of the connection. A frame not
// prepared has no ticket.
TEST_F(PreparationTrames, AFrameTakenByItsTicketIsTheFirstOneWaitingOrNone) {
    const TBytes a = TrameEssaiPreparation(TailleMinTramePreparee, 9), b = TrameEssaiPreparation(1 << 20, 10);
    const TypeChaineCourte60 cle(CleTextePreparation);
    const uint64_t ta = Preparer(8, a), tb = PreparerEnSuite(8, b);
    ASSERT_NE(ta, 0u);
    ASSERT_NE(tb, 0u);
    EXPECT_NE(ta, tb);
    const TBytes* premiere = FPreparation.Prendre(8, cle, ta);
    ASSERT_NE(premiere, nullptr);
    EXPECT_EQ(DechiffrerTramePreparee(*premiere, CleTextePreparation), a);
    const TBytes* seconde = FPreparation.Prendre(8, cle, tb);
    ASSERT_NE(seconde, nullptr);
    EXPECT_EQ(DechiffrerTramePreparee(*seconde, CleTextePreparation), b);

    // What was prepared went away meanwhile and another frame took the first place: the ticket
    // the caller kept does not take it.
    Preparer(8, a);
    FPreparation.Oublier(8);
    const uint64_t autre = PreparerEnSuite(8, b);
    ASSERT_NE(autre, 0u);
    EXPECT_EQ(FPreparation.Prendre(8, cle, ta), nullptr);
    EXPECT_EQ(FPreparation.Preparees(8), 0u);
    // The second's ticket asked first: both go.
    const uint64_t t1 = Preparer(8, a), t2 = PreparerEnSuite(8, b);
    EXPECT_EQ(FPreparation.Prendre(8, cle, t2), nullptr);
    EXPECT_EQ(FPreparation.Prendre(8, cle, t1), nullptr);
    EXPECT_EQ(Preparer(8, TrameEssaiPreparation(TailleMinTramePreparee - 1, 11)), 0u);
}

TEST_F(PreparationTrames, ConnectionsApartAndAnObjectEndingWhileItsThreadWorks) {
    const TBytes a = TrameEssaiPreparation(TailleMinTramePreparee, 4), b = TrameEssaiPreparation(1 << 20, 5);
    Preparer(1, a);
    Preparer(2, b, u"clé de la seconde");
    const TBytes* pourB = Prendre(2, b, u"clé de la seconde");
    ASSERT_NE(pourB, nullptr);
    EXPECT_EQ(DechiffrerTramePreparee(*pourB, u"clé de la seconde"), b);
    const TBytes* pourA = Prendre(1, a);
    ASSERT_NE(pourA, nullptr);
    EXPECT_EQ(DechiffrerTramePreparee(*pourA, CleTextePreparation), a);
    // Left unused, with the thread at work: the object ends cleanly.
    TPreparationTrames fin;
    fin.Preparer(1, TypeChaineCourte60(CleTextePreparation),
                 std::make_unique<TChiffreurClientServeur>(CleTextePreparation), b.data(),
                 uint32_t(b.size()));
    fin.PreparerEnSuite(1, TypeChaineCourte60(CleTextePreparation),
                        std::make_unique<TChiffreurClientServeur>(CleTextePreparation), b);
}

} // namespace

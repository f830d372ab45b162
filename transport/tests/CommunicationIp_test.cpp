#include "transport/CommunicationIp.h"

#include "transport/BlackListageClientServeur.h"
#include "transport/BufferDynamique.h"
#include "transport/ChiffreurClientServeur.h"
#include "host/JournalResume.h"
#include "transport/CompressionZlib.h"
#include "transport/LimitesConnexions.h"
#include "foundation/serialisation/tests/Octets.h"
#include "transport/tests/Octets.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cstring>
#include <functional>
#include <vector>
#include <zlib.h>

namespace {

const String kCleCommunicationIp = u"0123456789abcdefghijABCDEFGHIJ0123456789abcdefghijABCDEFGHIJ";

// A communication whose frames are kept, and whose connection's reception direction is set
// by the test. Message 0x40001 (8..16 bytes) is recorded; its handler answers Continuer.
class TCommunicationEssai : public TCommunicationIp {
public:
    explicit TCommunicationEssai(TClassBlackListageClientServeur* ABlackList = nullptr) : TCommunicationIp(ABlackList) {
        DefinirOrdreReseau(0x40001, u"CM_ESSAI", 0, 16, Methode<&TCommunicationEssai::Recevoir>(this));
        DefinirOrdreReseau(0x70003, u"CM_ORDRE", 0, 100, Methode<&TCommunicationEssai::Recevoir>(this));
        DefinirOrdreReseau(0x50001, u"CM_AUTRE", 0, 100, Methode<&TCommunicationEssai::Recevoir>(this));
        SurMauvaisFormatEchangeDonnees = Methode<&TCommunicationEssai::MauvaisFormat>(this);
        FActif = true;
    }
    String GetPortServeur() override { return u"0"; }
    void EnvoyerTrame(const TypeInfosEchange&, const uint8_t* ATrame, uint32_t ATaille) override {
        Trames.emplace_back(ATrame, ATrame + ATaille);
    }

    struct Recu {
        uint32_t Id;
        int32_t Ident;
        TypeGenreEchange Genre;
        TBytes Parametre;
    };
    bool Recevoir(const sockaddr_in&, const TypeInfosEchange& AInfos, uint32_t AId, const void* AParametre,
                  uint32_t ATaille) {
        const auto* p = static_cast<const uint8_t*>(AParametre);
        Recus.push_back({AId, AInfos.IdentConnexion, AInfos.Genre, TBytes(p, p + ATaille)});
        return Continuer;
    }
    void MauvaisFormat(const sockaddr_in&, const String&, const String& ARaison) { Raisons.push_back(ARaison); }

    TypeInfoFluxDonnees Reception;
    std::vector<TBytes> Trames;
    std::vector<Recu> Recus;
    std::vector<String> Raisons;
    bool Continuer = true;

protected:
    bool LireFluxReception(const TypeContexteReception&, TypeInfoFluxDonnees& AReception) override {
        AReception = Reception;
        return true;
    }
    void PatienterAvantFermeture() override {}
};

TypeContexteReception Contexte() {
    TypeContexteReception c;
    c.Adresse.sin_family = AF_INET;
    c.Adresse.sin_addr.s_addr = inet_addr("10.0.0.7");
    c.IdentConnexion = 7;
    return c;
}

TBytes Entier32(uint32_t AValeur) {
    return OctetsDe(AValeur);
}

// A packet and its plain frame.
TBytes PaquetIp(uint32_t AId, int32_t AIdent, uint8_t AGenre, const TBytes& AParametre,
              uint32_t ALongueur = UINT32_MAX) {
    TBytes p = {1, 0};
    auto ajouter = [&p](const TBytes& b) { p.insert(p.end(), b.begin(), b.end()); };
    ajouter(Entier32(AId));
    ajouter(OctetsDe(AIdent));
    p.push_back(AGenre);
    ajouter(Entier32(ALongueur == UINT32_MAX ? uint32_t(AParametre.size()) : ALongueur));
    ajouter(AParametre);
    return p;
}
TBytes TrameDe(const TBytes& ACorps, uint8_t AFormat = 1, int32_t ATaille = -2) {
    TBytes t = {1, AFormat};
    const TBytes taille = OctetsDe(ATaille == -2 ? int32_t(ACorps.size()) : ATaille);
    t.insert(t.end(), taille.begin(), taille.end());
    t.insert(t.end(), ACorps.begin(), ACorps.end());
    return t;
}
TBytes TrameIp(const TBytes& APaquet) {
    TBytes z;
    CompresserZlib(APaquet.data(), APaquet.size(), z);
    return TrameDe(z);
}
TBytes TrameChiffree(const TBytes& ATrame, const String& ACle = kCleCommunicationIp) {
    TypeInfoFluxDonnees emission;
    emission.Format = 2;
    emission.Cle = ACle;
    TBytes t;
    TCommunicationIp::ChiffrerTrame(ATrame.data(), uint32_t(ATrame.size()), emission, t);
    return t;
}

// A frame's version and format bytes, then its inflated packet, once its size field is checked
// against the body.
TBytes TeteEtPaquet(const TBytes& ATrame) {
    if (ATrame.size() < 6) return {};
    int32_t taille;
    std::memcpy(&taille, ATrame.data() + 2, 4);
    EXPECT_EQ(size_t(taille), ATrame.size() - 6);
    TBytes paquet;
    DecompresserZlib(ATrame.data() + 6, ATrame.size() - 6, TailleMaxTrame, paquet);
    TBytes r = {ATrame[0], ATrame[1]};
    r.insert(r.end(), paquet.begin(), paquet.end());
    return r;
}

class Trames : public testing::Test {
protected:
    void Recevoir(const TBytes& AOctets) {
        FQueue->Put(AOctets.data(), uint32_t(AOctets.size()));
        FCom.TraiterReception(FQueue, Contexte());
    }
    void TearDown() override { FQueue->ReleaseRef(); }

    TCommunicationEssai FCom;
    TBufferDynamique* FQueue = new TBufferDynamique;
};

TEST_F(Trames, SentFrameExactBytes) {
    FCom.EnvoyerOrdreRecord({7, GE_Unique}, 0x40001, Hex("AB CD").data(), 2);
    ASSERT_EQ(FCom.Trames.size(), 1u);
    // A packet under 1 KiB is one stored block, whatever the compressor: its zlib stream is fixed
    // (header 78 01, the block of 17 bytes, their Adler-32).
    EXPECT_EQ(FCom.Trames[0], Hex("01 01 1C 00 00 00 78 01 01 11 00 EE FF 01 00 01 00 04 00 07 00 00 00 02 02 00 00 00 "
                                  "AB CD 02 EF 01 8A"));
    EXPECT_EQ(TeteEtPaquet(FCom.Trames[0]), Hex("01 01 01 00 01 00 04 00 07 00 00 00 02 02 00 00 00 AB CD"));
    // Pieces travel from the last to the first, and are consumed.
    std::vector<TBytes> pieces = {Hex("41"), Hex("42"), Hex("43")};
    FCom.EnvoyerOrdre({0, GE_TousConnectes}, CM_ENVOYER_HOST, pieces);
    EXPECT_EQ(TeteEtPaquet(FCom.Trames[1]), Hex("01 01 01 00 06 00 00 00 00 00 00 00 00 03 00 00 00 43 42 41"));
    EXPECT_TRUE(pieces[0].empty() && pieces[2].empty());
    // Read back, both ways.
    FCom.Reception = {};
    Recevoir(FCom.Trames[0]);
    ASSERT_EQ(FCom.Recus.size(), 1u);
    EXPECT_EQ(FCom.Recus[0].Id, 0x40001u);
    EXPECT_EQ(FCom.Recus[0].Ident, 7);
    EXPECT_EQ(FCom.Recus[0].Genre, GE_Unique);
    EXPECT_EQ(FCom.Recus[0].Parametre, Hex("AB CD"));
    // Format 0 reads like format 1.
    TBytes format0 = FCom.Trames[0];
    format0[1] = 0;
    Recevoir(format0);
    ASSERT_EQ(FCom.Recus.size(), 2u);
    EXPECT_EQ(FCom.Recus[1].Parametre, Hex("AB CD"));
    EXPECT_TRUE(FCom.Raisons.empty());
}

// A packet marked as carrying deflated bytes goes in stored blocks; the mark serves that packet
// only, and the payload reads back the same either way.
TEST_F(Trames, AMarkedPacketIsStoredOnce) {
    const TBytes charge(3000, 0x41);
    MarquerDejaCompresse();
    FCom.EnvoyerOrdreRecord({7, GE_Unique}, 0x40001, charge.data(), uint32_t(charge.size()));
    FCom.EnvoyerOrdreRecord({7, GE_Unique}, 0x40001, charge.data(), uint32_t(charge.size()));
    ASSERT_EQ(FCom.Trames.size(), 2u);
    EXPECT_EQ(FCom.Trames[0][6 + 2] & 0x06, 0) << "a stored block";
    EXPECT_GT(FCom.Trames[0].size(), charge.size());
    EXPECT_LT(FCom.Trames[1].size(), 100u);
    const TBytes paquet = TeteEtPaquet(FCom.Trames[0]);
    EXPECT_EQ(TeteEtPaquet(FCom.Trames[1]), paquet);
    ASSERT_EQ(paquet.size(), 2 + 15 + charge.size());
    EXPECT_EQ(TBytes(paquet.begin() + 17, paquet.end()), charge);
}

TEST_F(Trames, EncipheredFrameBothWays) {
    const TBytes clair = TrameIp(PaquetIp(0x40001, 7, GE_Unique, Hex("01 02 03")));
    const TBytes chiffree = TrameChiffree(clair);
    // 1, 2, the block's size, then the block: 40-byte header and the clear frame padded.
    ASSERT_EQ(chiffree.size(), 6u + 40 + ((clair.size() | 15) + 1));
    EXPECT_EQ(TBytes(chiffree.begin(), chiffree.begin() + 6),
              TrameDe({}, 2, int32_t(chiffree.size() - 6)));
    TChiffreurClientServeur dechiffreur(kCleCommunicationIp);
    TBytes retour(clair.size());
    ASSERT_TRUE(dechiffreur.TryDechiffrer(chiffree.data() + 6, int32_t(chiffree.size() - 6), retour.data(),
                                          int32_t(retour.size())));
    EXPECT_EQ(retour, clair);

    FCom.Reception.Format = 2;
    FCom.Reception.Cle = kCleCommunicationIp;
    Recevoir(chiffree);
    ASSERT_EQ(FCom.Recus.size(), 1u);
    EXPECT_EQ(FCom.Recus[0].Parametre, Hex("01 02 03"));

    // A connection that does not expect enciphered frames, or holds another key, drops them
    // silently; the queue goes on.
    FCom.Reception = {};
    Recevoir(chiffree);
    FCom.Reception.Format = 2;
    FCom.Reception.Cle = u"une autre clé";
    Recevoir(chiffree);
    EXPECT_EQ(FCom.Recus.size(), 1u);
    EXPECT_TRUE(FCom.Raisons.empty());
    EXPECT_EQ(FQueue->Size(), 0u);
}

TEST_F(Trames, SplitAndJoinedReads) {
    const TBytes a = TrameIp(PaquetIp(0x40001, 7, GE_Unique, Hex("0A")));
    const TBytes b = TrameIp(PaquetIp(0x40001, 7, GE_Unique, Hex("0B")));
    // One byte per read: nothing until the frame is whole, nothing consumed meanwhile.
    for (size_t i = 0; i + 1 < a.size(); ++i) {
        Recevoir({a[i]});
        ASSERT_TRUE(FCom.Recus.empty());
        ASSERT_EQ(FQueue->Size(), i + 1);
    }
    Recevoir({a.back()});
    ASSERT_EQ(FCom.Recus.size(), 1u);

    // Two frames and half a third in one read: both in order, the half waits.
    TBytes deux = a;
    deux.insert(deux.end(), b.begin(), b.end());
    deux.insert(deux.end(), a.begin(), a.begin() + 5);
    Recevoir(deux);
    ASSERT_EQ(FCom.Recus.size(), 3u);
    EXPECT_EQ(FCom.Recus[1].Parametre, Hex("0A"));
    EXPECT_EQ(FCom.Recus[2].Parametre, Hex("0B"));
    EXPECT_EQ(FQueue->Size(), 5u);

    // A handler answering false leaves the next frame for the next read.
    FCom.Continuer = false;
    Recevoir(TBytes(a.begin() + 5, a.end()) + b);
    EXPECT_EQ(FCom.Recus.size(), 4u);
    EXPECT_EQ(FQueue->Size(), b.size());
    FCom.Continuer = true;
    Recevoir({});
    EXPECT_EQ(FCom.Recus.size(), 5u);
    EXPECT_TRUE(FCom.Raisons.empty());
}

// A packet is inflated no further than it announces: what follows is counted and dropped, and
// a stream that would go beyond the bound is refused whatever it announces.
TEST(DecompresserPaquet, KeepsWhatIsAnnouncedWithinTheBound) {
    struct TCas {
        const char* Nom;
        uint32_t Annonce;   // the payload length the header gives
        size_t Suite;       // zero bytes after the payload, in the stream
        uint32_t Borne;
        int64_t Garde;      // bytes kept; -1: refused
    };
    const TCas cas[] = {
        {"Exact", 1000, 0, 65536, 15 + 1000},
        {"TrailingBytesDropped", 10, 50000, 65536, 15 + 10},
        {"StreamBeyondTheBound", 10, 70000, 65536, -1},
        {"AnnouncedBeyondTheBound", 70000, 0, 65536, -1},
        {"BombAnnouncingLittle", 16, size_t(40) << 20, 8 << 20, -1},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TBytes paquet = PaquetIp(0x40001, 7, GE_Unique, TBytes(std::min<size_t>(c.Annonce, 1000), 0xAB), c.Annonce);
        paquet.resize(paquet.size() + c.Suite + (c.Annonce > 1000 ? c.Annonce - 1000 : 0));
        TBytes z;
        CompresserZlib(paquet.data(), paquet.size(), z);
        TBytes sortie;
        if (c.Garde < 0) {
            EXPECT_THROW(DecompresserPaquet(z.data(), z.size(), c.Borne, sortie), EPaquetTropGrand);
            continue;
        }
        DecompresserPaquet(z.data(), z.size(), c.Borne, sortie);
        ASSERT_EQ(sortie.size(), size_t(c.Garde));
        EXPECT_TRUE(std::equal(sortie.begin(), sortie.end(), paquet.begin()));
        // What is kept, not the stream: the first guess is four times the compressed bytes.
        EXPECT_LE(sortie.capacity(), std::max<size_t>({2 * sortie.size(), 4 * z.size(), 4096}));
        // The header apart, the parameters inflated where they stay.
        TPaquetInflate separe;
        DecompresserPaquet(z.data(), z.size(), c.Borne, separe);
        ASSERT_EQ(separe.TailleEntete, TailleEntetePaquet);
        EXPECT_TRUE(std::equal(separe.Entete, separe.Entete + TailleEntetePaquet, paquet.begin()));
        EXPECT_EQ(separe.Parametre, TBytes(sortie.begin() + TailleEntetePaquet, sortie.end()));
    }
}

TEST(DecompresserPaquet, StreamsShorterThanAHeaderOrCut) {
    const TBytes paquet = PaquetIp(0x40001, 7, GE_Unique, TBytes(3000, 0x5C), 3000);
    TBytes z;
    CompresserZlib(paquet.data(), 10, z);
    TPaquetInflate p;
    p.Parametre = {1, 2, 3}; // what it held goes
    DecompresserPaquet(z.data(), z.size(), 65536, p);
    EXPECT_EQ(p.TailleEntete, 10u);
    EXPECT_TRUE(p.Parametre.empty());

    CompresserZlib(paquet.data(), paquet.size(), z);
    for (size_t garde : {size_t(8), z.size() / 2, z.size() - 1}) {
        SCOPED_TRACE(garde);
        EXPECT_THROW(DecompresserPaquet(z.data(), garde, 65536, p), Exception);
    }
}

// Stored blocks (the pieces of transfers) are read without zlib; the result is zlib's, and a
// stream that is not all stored blocks, or is damaged, is still read or refused by zlib.
TEST(DecompresserPaquet, StoredBlocksReadAsZlibReadsThem) {
    // 78 01, one final stored block of 17 bytes (LEN 11 00, NLEN EE FF), Adler-32 big-endian.
    const TBytes paquet = Hex("01 00 01 00 04 00 07 00 00 00 01 02 00 00 00 AA BB");
    TBytes z = Hex("78 01 01 11 00 EE FF");
    z.insert(z.end(), paquet.begin(), paquet.end());
    const uLong adler = adler32(1, paquet.data(), uInt(paquet.size()));
    for (int decalage : {24, 16, 8, 0}) z.push_back(uint8_t(adler >> decalage));
    TPaquetInflate p;
    DecompresserPaquet(z.data(), z.size(), 65536, p);
    ASSERT_EQ(p.TailleEntete, TailleEntetePaquet);
    EXPECT_TRUE(std::equal(p.Entete, p.Entete + TailleEntetePaquet, paquet.begin()));
    EXPECT_EQ(p.Parametre, Hex("AA BB"));

    auto modifie = [&](size_t APosition, uint8_t AValeur) {
        TBytes copie = z;
        copie[APosition] = AValeur;
        return copie;
    };
    // A stored block then a final fixed-code empty block (03 00): zlib reads it.
    TBytes mixte = Hex("78 01 00 11 00 EE FF");
    mixte.insert(mixte.end(), paquet.begin(), paquet.end());
    mixte.insert(mixte.end(), {0x03, 0x00});
    for (int decalage : {24, 16, 8, 0}) mixte.push_back(uint8_t(adler >> decalage));
    DecompresserPaquet(mixte.data(), mixte.size(), 65536, p);
    EXPECT_EQ(p.Parametre, Hex("AA BB"));

    struct TCas {
        const char* Nom;
        TBytes Flux;
    };
    const TCas refuses[] = {
        {"WrongChecksum", modifie(z.size() - 1, uint8_t(z.back() ^ 1))},
        {"LengthAndComplementDisagree", modifie(5, 0xEF)},
        {"NoFinalBlock", modifie(2, 0x00)},
        {"Cut", TBytes(z.begin(), z.end() - 5)},
        {"BadZlibHeader", modifie(1, 0x02)},
    };
    for (const TCas& c : refuses) {
        SCOPED_TRACE(c.Nom);
        EXPECT_THROW(DecompresserPaquet(c.Flux.data(), c.Flux.size(), 65536, p), Exception);
    }

    // Many blocks, as a piece of a transfer: kept up to what is announced, within the bound.
    TBytes grand = PaquetIp(0x40001, 7, GE_Unique, TBytes(200000, 0), 150000);
    for (size_t i = TailleEntetePaquet; i < grand.size(); ++i) grand[i] = uint8_t(i * 131 >> 3);
    TBytes stocke;
    CompresserZlibA(grand.data(), grand.size(), 0, stocke);
    ASSERT_GT(stocke.size(), grand.size()); // stored, in several blocks
    DecompresserPaquet(stocke.data(), stocke.size(), 1 << 20, p);
    EXPECT_TRUE(std::equal(p.Parametre.begin(), p.Parametre.end(), grand.begin() + TailleEntetePaquet));
    EXPECT_EQ(p.Parametre.size(), 150000u);
    EXPECT_THROW(DecompresserPaquet(stocke.data(), stocke.size(), 180000, p), EPaquetTropGrand);
    grand[14] = 0xFF; // announces nearly 4 GiB
    CompresserZlibA(grand.data(), grand.size(), 0, stocke);
    EXPECT_THROW(DecompresserPaquet(stocke.data(), stocke.size(), 1 << 20, p), EPaquetTropGrand);
}

// Large parameters read from stored blocks go into those given back, whose stale bytes must not
// show: kept shorter or longer than what the buffer held, the bytes are the packet's own.
TEST(DecompresserPaquet, StoredBlocksFillTheParametersGivenBackWithTheirOwnBytes) {
    struct TCas {
        const char* Nom;
        size_t Taille;
        bool Repris; // read into the buffer given back
    };
    const TCas cas[] = {
        {"ShorterThanWhatItHeld", 100000, true},
        {"LongerThanWhatItHeld", 290000, true},
        {"BeyondItsRoom", 350000, false},
        {"Small", 1000, false},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TBytes rendu;
        rendu.reserve(300000);
        rendu.assign(250000, 0xEE);
        const uint8_t* place = rendu.data();
        RendreParametreRecu(std::move(rendu));
        TBytes paquet = PaquetIp(0x40001, 7, GE_Unique, TBytes(c.Taille, 0), uint32_t(c.Taille));
        for (size_t i = TailleEntetePaquet; i < paquet.size(); ++i) paquet[i] = uint8_t(i * 131 >> 3);
        TBytes stocke;
        CompresserZlibA(paquet.data(), paquet.size(), 0, stocke);
        TPaquetInflate p;
        DecompresserPaquet(stocke.data(), stocke.size(), 1 << 20, p);
        EXPECT_EQ(p.Parametre, TBytes(paquet.begin() + TailleEntetePaquet, paquet.end()));
        EXPECT_EQ(p.Parametre.data() == place, c.Repris);
    }
}

// With a reception budget, a packet held by its handler counts against it, and a packet that
// does not fit what is left is refused for load: journalled, not held against its sender, and
// dropped alone (the frame behind it is read). A packet of a small frame's size is inflated
// whatever is left.
TEST_F(Trames, APacketBeyondTheReceptionBudgetIsRefusedForLoad) {
    TClassBlackListageClientServeur blacklist;
    blacklist.DeclarerEvenement(u"EchangeDonnées", true, true, 500, 0);
    TCommunicationEssai com(&blacklist);
    TBudgetReception budget(4000);
    com.BudgetReception = &budget;
    std::vector<String> journal;
    com.JournalSecurite().Sortie = [&](const String&, const String&, const String& AInfos, const String&) {
        journal.push_back(AInfos);
    };
    com.DefinirOrdreReseau(0x50002, u"CM_GRAND", 0, 100000, Methode<&TCommunicationEssai::Recevoir>(&com));
    uint64_t tenu = 0;
    struct TTemoin {
        TBudgetReception* Budget;
        uint64_t* Tenu;
        bool Noter(const sockaddr_in&, const TypeInfosEchange&, uint32_t, const void*, uint32_t) {
            *Tenu = Budget->Utilise();
            return true;
        }
    } temoin{&budget, &tenu};
    com.DefinirOrdreReseau(0x50003, u"CM_TEMOIN", 0, 100000, Methode<&TTemoin::Noter>(&temoin));

    // Enciphered: frames beyond a small frame's size are taken.
    com.Reception.Format = 2;
    com.Reception.Cle = kCleCommunicationIp;
    const TBytes petit = TrameChiffree(TrameIp(PaquetIp(0x50003, 7, GE_Unique, TBytes(3000, 1))));
    const TBytes grand = TrameChiffree(TrameIp(PaquetIp(0x50002, 7, GE_Unique, TBytes(90000, 1))));
    const TBytes apres = TrameChiffree(TrameIp(PaquetIp(0x50001, 7, GE_Unique, Hex("01"))));
    FQueue->Put(petit.data(), uint32_t(petit.size()));
    com.TraiterReception(FQueue, Contexte());
    EXPECT_EQ(tenu, 3000u);         // held while its handler ran
    EXPECT_EQ(budget.Utilise(), 0u); // given back after
    const TBytes suite = grand + apres;
    FQueue->Put(suite.data(), uint32_t(suite.size()));
    com.TraiterReception(FQueue, Contexte());
    ASSERT_EQ(com.Recus.size(), 1u);
    EXPECT_EQ(com.Recus[0].Parametre, Hex("01")) << "the frame behind is read";
    com.Recus.clear();
    EXPECT_TRUE(com.Raisons.empty());
    EXPECT_EQ(FQueue->Size(), 0u);
    EXPECT_EQ(journal, std::vector<String>{u"Trame refusée (charge)"});
    TDateTime delai;
    EXPECT_TRUE(blacklist.AutoriserEvenement(u"10.0.0.7", String(), delai));
    EXPECT_EQ(blacklist.Entrees().NombreArticles(), 0u);
    // Once the budget allows it, the same frame goes through.
    budget.SetPlafond(0);
    FQueue->Put(grand.data(), uint32_t(grand.size()));
    com.TraiterReception(FQueue, Contexte());
    ASSERT_EQ(com.Recus.size(), 1u);
    EXPECT_EQ(com.Recus[0].Parametre.size(), 90000u);
    // Nothing left at all: a small packet still goes.
    budget.SetPlafond(4000);
    ASSERT_TRUE(budget.Reserver(4000));
    FQueue->Put(petit.data(), uint32_t(petit.size()));
    com.TraiterReception(FQueue, Contexte());
    EXPECT_EQ(tenu, 4000u);
    EXPECT_EQ(journal.size(), 1u);
    com.JournalSecurite().Sortie = nullptr;
}

// Malformed input: the reason reported, the penalty recorded against the address, and
// whether the queue was emptied (a frame that follows in the same read is then lost too).
struct CasMalforme {
    const char* Nom;
    std::function<TBytes()> Octets;
    uint8_t FormatReception;
    const char16_t* Raison; // null: dropped without report
    bool QueueVidee;
};

class TramesMalformees : public Trames, public testing::WithParamInterface<CasMalforme> {};

TEST_P(TramesMalformees, AreReportedPenalisedAndDropped) {
    TClassBlackListageClientServeur blacklist;
    blacklist.DeclarerEvenement(u"EchangeDonnées", true, true, 500, 0);
    blacklist.SetLimiteBlackListage(EntiteIP, 100000);
    TCommunicationEssai com(&blacklist);
    const CasMalforme& cas = GetParam();
    com.Reception.Format = cas.FormatReception;
    com.Reception.Cle = kCleCommunicationIp;
    const TBytes suivante = TrameIp(PaquetIp(0x50001, 7, GE_Unique, Hex("01")));
    const TBytes octets = cas.Octets() + suivante;
    FQueue->Put(octets.data(), uint32_t(octets.size()));
    com.TraiterReception(FQueue, Contexte());

    if (cas.Raison) {
        ASSERT_EQ(com.Raisons.size(), 1u);
        EXPECT_EQ(com.Raisons[0], cas.Raison);
        TypeOctetsAdresse adresse = {10, 0, 0, 7};
        auto& entrees = const_cast<TXiBlackListageCSIP&>(blacklist.Entrees());
        const uint32_t n = entrees.Chercher(adresse, String());
        ASSERT_NE(n, 0u);
        EXPECT_EQ(entrees.Entree(n).PointBlackList, 500u);
    } else {
        EXPECT_TRUE(com.Raisons.empty()) << ToUtf8(com.Raisons[0]);
    }
    // The message never reaches a handler; the next frame does unless the queue was emptied.
    const size_t attendus = cas.QueueVidee ? 0 : 1;
    ASSERT_EQ(com.Recus.size(), attendus);
    EXPECT_EQ(FQueue->Size(), 0u);
}

TBytes ZlibCorrompu() {
    TBytes z;
    const TBytes p = PaquetIp(0x40001, 7, GE_Unique, Hex("01 02"));
    CompresserZlib(p.data(), p.size(), z);
    z[z.size() - 1] ^= 0xFF; // the checksum
    return TrameDe(z);
}

// An enciphered frame large enough for its packet to be unpacked while its digest is computed:
// bytes that do not compress, optionally with a damaged zlib stream, optionally with a damaged
// digest in the cipher's header.
TBytes GrandeTrameChiffree(bool AZlibCorrompu, bool AEmpreinteAbimee) {
    TBytes charge(300000);
    uint32_t x = 12345;
    for (uint8_t& o : charge) {
        x = x * 1103515245u + 12345u;
        o = uint8_t(x >> 24);
    }
    TBytes z;
    const TBytes p = PaquetIp(0x40001, 7, GE_Unique, charge);
    CompresserZlib(p.data(), p.size(), z);
    if (AZlibCorrompu) z[z.size() - 1] ^= 0xFF;
    TBytes t = TrameChiffree(TrameDe(z));
    if (AEmpreinteAbimee) t[6 + 16] ^= 0x01;
    return t;
}

INSTANTIATE_TEST_SUITE_P(
    Cas, TramesMalformees,
    testing::Values(
        CasMalforme{"BadVersion", [] { return Hex("02 01 00 00 00 00"); }, 1, u"Version 2 non supportée", true},
        CasMalforme{"UnknownFormat", [] { return Hex("01 03 00 00 00 00"); }, 1, u"Format 3 inconnu", true},
        CasMalforme{"NegativeSize", [] { return Hex("01 01 FF FF FF FF"); }, 1,
                    u"Exception (Taille erronée !) pendant le décodége de l'ordre", true},
        CasMalforme{"NegativeSizeEnciphered", [] { return Hex("01 02 FF FF FF FF"); }, 2,
                    u"Exception (Taille erronée !) pendant le décodége de l'ordre", true},
        CasMalforme{"SizeOverCapBeforeAuthentication",
                    [] { return TrameDe(TBytes(64 * 1024 + 1)); }, 1,
                    u"Exception (Taille erronée !) pendant le décodége de l'ordre", true},
        CasMalforme{"SizeOverProtocolMaximum", [] { return TrameDe({}, 1, int32_t(TailleMaxTrame + 1)); }, 2,
                    u"Exception (Taille erronée !) pendant le décodége de l'ordre", true},
        CasMalforme{"CorruptZlib", ZlibCorrompu, 1,
                    u"Exception (Erreur de décompression zlib (-3)) pendant le décodége de l'ordre", true},
        CasMalforme{"InflatesBeyondCap",
                    [] { return TrameIp(PaquetIp(0x40001, 7, GE_Unique, TBytes(70000))); }, 1,
                    u"Exception (Paquet décompressé trop grand (plus de 65536 octets)) pendant le décodége de "
                    u"l'ordre",
                    true},
        CasMalforme{"PayloadLengthBeyondBytes",
                    [] { return TrameIp(PaquetIp(0x40001, 7, GE_Unique, Hex("01 02"), 1000)); }, 1,
                    u"Exception (Longueur de paramètres erronée !) pendant le décodége de l'ordre", true},
        CasMalforme{"CipherBlockSizeMismatch",
                    [] {
                        TBytes t = TrameChiffree(TrameIp(PaquetIp(0x40001, 7, GE_Unique, Hex("01"))));
                        t[6 + 32] ^= 0x01; // the block's own size in its header
                        return t;
                    },
                    2, u"Exception (Échec de l'opération de chiffrement) pendant le décodége de l'ordre", true},
        CasMalforme{"CipherBlockDamaged",
                    [] {
                        TBytes t = TrameChiffree(TrameIp(PaquetIp(0x40001, 7, GE_Unique, Hex("01"))));
                        t.back() ^= 0x01;
                        return t;
                    },
                    2, nullptr, false},
        // A large frame whose digest fails is dropped silently, whatever its packet holds; with
        // its digest right, its packet's fault is reported.
        CasMalforme{"LargeCipherBlockDamagedDigest", [] { return GrandeTrameChiffree(false, true); }, 2,
                    nullptr, false},
        CasMalforme{"LargeCipherBlockDamagedDigestAndZlib", [] { return GrandeTrameChiffree(true, true); }, 2,
                    nullptr, false},
        CasMalforme{"LargeCipherBlockCorruptZlib", [] { return GrandeTrameChiffree(true, false); }, 2,
                    u"Exception (Erreur de décompression zlib (-3)) pendant le décodége de l'ordre", true},
        CasMalforme{"LargeCipherBlockPayloadOutOfBounds", [] { return GrandeTrameChiffree(false, false); }, 2,
                    u"Taille erronée (300000 hors de [0,16])pour ordre CM_ESSAI (0x40001)", false},
        CasMalforme{"UnknownMessage", [] { return TrameIp(PaquetIp(0x70010, 7, GE_Unique, {})); }, 1,
                    u"Ordre réseau (0x70010) non trouvé", false},
        CasMalforme{"PayloadOutOfBounds", [] { return TrameIp(PaquetIp(0x40001, 7, GE_Unique, TBytes(17))); }, 1,
                    u"Taille erronée (17 hors de [0,16])pour ordre CM_ESSAI (0x40001)", false},
        CasMalforme{"HeartBeatWithPayload", [] { return TrameIp(PaquetIp(0, 7, GE_Unique, Hex("01"))); }, 1,
                    u"Heart bit avec paramètres (taille paramètres = 1)", false},
        CasMalforme{"PlainLoginOnEncipheredConnection", [] { return TrameIp(PaquetIp(0x40001, 7, GE_Unique, {})); }, 2,
                    u"Ordre réseau (0x40001) non chiffré sur une connexion chiffrée", false},
        CasMalforme{"PlainOrderOnEncipheredConnection", [] { return TrameIp(PaquetIp(0x70003, 7, GE_Unique, {})); }, 2,
                    u"Ordre réseau (0x70003) non chiffré sur une connexion chiffrée", false}),
    [](const testing::TestParamInfo<CasMalforme>& AInfo) { return AInfo.param.Nom; });

TEST(CommunicationIp, ActivationAndCompatibleNames) {
    TCommunicationEssai com;
    com.Desactiver();
    EXPECT_FALSE(com.Actif());
    int refus = 0;
    struct Refus {
        int* n;
        bool Non(TObject*) { ++*n; return false; }
    } r{&refus};
    com.SurRequeteActivation = Methode<&Refus::Non>(&r);
    EXPECT_FALSE(com.Activer());
    EXPECT_EQ(refus, 1);
    EXPECT_TRUE(com.Activer(true));
    EXPECT_FALSE(com.Activer(true)); // already active

    com.FNomApplication = TypeNomApplication::DepuisChaine(u"TLX");
    com.SetNomsApplicationsCompatibles({u"TLXWEB"});
    EXPECT_TRUE(com.NomApplicationCompatible(u""));
    EXPECT_TRUE(com.NomApplicationCompatible(u"TLX"));
    EXPECT_TRUE(com.NomApplicationCompatible(u"TLXWEB"));
    EXPECT_FALSE(com.NomApplicationCompatible(u"tlx"));
}

} // namespace

#include "transport/BufferDynamique.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>
#include <string>
#include <vector>

namespace {

std::string Lire(TBufferDynamique& ABuffer, uint32_t ACompte) {
    std::string s(ACompte, '\0');
    if (!ABuffer.Get(s.data(), ACompte)) return "<rien>";
    return s;
}
void Mettre(TBufferDynamique& ABuffer, const std::string& AOctets) {
    ABuffer.Put(AOctets.data(), uint32_t(AOctets.size()));
}

// A socket that holds bytes to receive and takes at most a given number of bytes per send.
class SocketEssai : public TSocketBrut {
public:
    std::string aRecevoir, envoyes;
    std::vector<int64_t> acceptes; // per send call, then everything
    int64_t OctetsEnAttente() override { return int64_t(aRecevoir.size()); }
    int64_t Recevoir(void* ATampon, int64_t ATaille) override {
        const auto n = std::min<int64_t>(ATaille, int64_t(aRecevoir.size()) - 1); // one byte stays behind
        std::copy_n(aRecevoir.data(), n, static_cast<char*>(ATampon));
        aRecevoir.erase(0, size_t(n));
        return n;
    }
    int64_t Envoyer(const void* ATampon, int64_t ATaille) override {
        offerts.push_back(ATaille);
        int64_t n = ATaille;
        if (appels < acceptes.size()) n = std::min(n, acceptes[appels]);
        ++appels;
        if (n > 0) envoyes.append(static_cast<const char*>(ATampon), size_t(n));
        return n;
    }
    size_t appels = 0;
    std::vector<int64_t> offerts; // what each send call was given
};

TEST(BufferDynamique, QueueAcrossChunks) {
    TBufferDynamique b;
    EXPECT_TRUE(b.EstVide());
    Mettre(b, "");
    EXPECT_TRUE(b.EstVide());
    Mettre(b, "abc");
    Mettre(b, "defgh");
    EXPECT_EQ(b.Size(), 8u);
    EXPECT_EQ(b.FreeSize(), 0x7FFFFFEu);
    EXPECT_EQ(Lire(b, 10), "<rien>");
    EXPECT_EQ(b.Size(), 8u);
    EXPECT_EQ(Lire(b, 4), "abcd");
    EXPECT_EQ(Lire(b, 4), "efgh");
    EXPECT_TRUE(b.EstVide());
    EXPECT_TRUE(b.Check());
    Mettre(b, "ij");
    EXPECT_EQ(Lire(b, 2), "ij");
    EXPECT_TRUE(b.Check());
}

TEST(BufferDynamique, SavePointRollBackAndCommit) {
    TBufferDynamique b;
    Mettre(b, "0123");
    Mettre(b, "456789");
    b.Sauver();
    EXPECT_EQ(Lire(b, 4), "0123");
    b.Restaurer();
    EXPECT_EQ(b.Size(), 10u);
    EXPECT_EQ(Lire(b, 4), "0123"); // the same bytes again

    b.Sauver();
    EXPECT_EQ(Lire(b, 3), "456");
    Mettre(b, "AB"); // appended behind the save point
    b.Restaurer();
    EXPECT_EQ(b.Size(), 8u);
    EXPECT_TRUE(b.Check());

    b.Sauver();
    EXPECT_EQ(Lire(b, 7), "456789A");
    b.ReInitSauvegarde();
    EXPECT_EQ(b.Size(), 1u);
    EXPECT_TRUE(b.Check());
    b.Restaurer(); // no save point: nothing
    EXPECT_EQ(Lire(b, 1), "B");
    b.Sauver();
    b.ReInitSauvegarde();
    EXPECT_TRUE(b.EstVide());
    EXPECT_TRUE(b.Check());
    Mettre(b, "Z");
    EXPECT_EQ(Lire(b, 1), "Z");
}

TEST(BufferDynamique, SocketReadsAndPartialWrites) {
    TBufferDynamique b;
    SocketEssai s;
    EXPECT_FALSE(b.LireSocket(s));
    s.aRecevoir = "xyz!";
    EXPECT_TRUE(b.LireSocket(s));
    EXPECT_EQ(b.Size(), 3u); // shrunk to what was received
    EXPECT_EQ(Lire(b, 3), "xyz");

    std::string donnees(3000, '\0');
    for (size_t i = 0; i < donnees.size(); ++i) donnees[i] = char('a' + i % 26);
    Mettre(b, donnees);
    // The bytes lie in the first chunk's room (509 bytes) and a new chunk; each is offered
    // whole, and a socket that takes less than it was offered is full: the sending stops.
    s.acceptes = {509, 1215};
    EXPECT_TRUE(b.EcrireSocket(s));
    EXPECT_EQ(s.offerts, (std::vector<int64_t>{509, 2491}));
    EXPECT_EQ(s.envoyes, donnees.substr(0, 1724)); // exactly what the socket took
    EXPECT_EQ(b.Size(), 3000u - 1724u);
    EXPECT_TRUE(b.Check());

    s.acceptes = {0, 0, 0};
    s.appels = 0;
    EXPECT_TRUE(b.EcrireSocket(s)); // would block: nothing leaves
    EXPECT_EQ(b.Size(), 1276u);
    s.acceptes.clear();
    EXPECT_TRUE(b.EcrireSocket(s));
    EXPECT_EQ(s.envoyes, donnees);
    EXPECT_TRUE(b.EstVide());
}

// Random operations against a plain model of the queue: the same bytes come out, in the same
// order, whatever mix of appends into a chunk's room, save points, roll backs and commits.
TEST(BufferDynamique, BehavesAsAQueueWhateverTheOperations) {
    std::mt19937 alea(12345);
    for (int essai = 0; essai < 20; ++essai) {
        TBufferDynamique b(16 + int32_t(alea() % 64));
        std::deque<char> modele;
        std::deque<char> sauvegarde; // the model at the save point, while one is open
        bool sauve = false;
        char suivant = 0;
        for (int op = 0; op < 2000; ++op) {
            const uint32_t n = alea() % 40;
            switch (alea() % 8) {
            case 0:
            case 1: {
                std::string s(n, '\0');
                for (char& c : s) c = suivant++;
                Mettre(b, s);
                modele.insert(modele.end(), s.begin(), s.end());
                if (sauve) sauvegarde.insert(sauvegarde.end(), s.begin(), s.end());
                break;
            }
            case 2:
            case 3: {
                const std::string lu = Lire(b, n);
                if (n > modele.size()) {
                    ASSERT_EQ(lu, "<rien>");
                } else {
                    ASSERT_EQ(lu, std::string(modele.begin(), modele.begin() + n));
                    modele.erase(modele.begin(), modele.begin() + n);
                }
                break;
            }
            case 4: {
                std::string vu(n, '\0');
                ASSERT_EQ(b.Copier(vu.data(), n), n <= modele.size());
                if (n <= modele.size()) {
                    ASSERT_EQ(vu, std::string(modele.begin(), modele.begin() + n));
                }
                break;
            }
            case 5:
                b.Sauver();
                sauvegarde = modele;
                sauve = true;
                break;
            case 6:
                b.Restaurer();
                if (sauve) modele = sauvegarde;
                sauve = false;
                break;
            case 7:
                b.ReInitSauvegarde();
                sauve = false;
                break;
            }
            ASSERT_EQ(b.Size(), modele.size());
            ASSERT_EQ(b.EstVide(), modele.empty());
            ASSERT_TRUE(b.Check()) << op;
        }
        // Nothing read and committed stays allocated.
        b.Sauver();
        b.ReInitSauvegarde();
        // Every chunk is full but the first and the last; each has at least the hint's room.
        EXPECT_LE(b.Allocation(), modele.size() + 2 * 80 + (modele.size() / 16 + 2) * 16);
    }
}

// Appends of one byte fill a chunk's room: the queue does not hold a chunk per byte.
TEST(BufferDynamique, OneByteAtATimeFillsChunks) {
    TBufferDynamique b(512);
    for (int i = 0; i < 64 * 1024; ++i) Mettre(b, std::string(1, char(i)));
    EXPECT_LT(b.Allocation(), 64 * 1024 + 64 * 1024 / 8);
    for (int i = 0; i < 1000; ++i) {
        // As a socket that gives one byte per read.
        SocketEssai un;
        un.aRecevoir = "yz";
        ASSERT_TRUE(b.LireSocket(un));
    }
    EXPECT_EQ(b.Size(), 64u * 1024 + 1000);
    EXPECT_LT(b.Allocation(), (64 * 1024 + 1000) * 9 / 8);
}

// A socket that cannot tell what waits announces a read's worth and gives what came: a byte
// per read. Each read fills the tail chunk's room: the queue holds the bytes and one read's
// room, not a chunk per byte. When more waits than the room, the rest comes in the same read
// into one chunk of its size.
TEST(BufferDynamique, ReadsFillTheTailsRoomWhateverIsAnnounced) {
    struct SocketDevinee : TSocketBrut {
        std::string aRecevoir;
        size_t parLecture = 1;
        int64_t OctetsEnAttente() override { return 16 * 1024; }
        int64_t Recevoir(void* ATampon, int64_t ATaille) override {
            const size_t n = std::min({size_t(ATaille), parLecture, aRecevoir.size()});
            std::copy_n(aRecevoir.data(), n, static_cast<char*>(ATampon));
            aRecevoir.erase(0, n);
            return int64_t(n);
        }
        int64_t Envoyer(const void*, int64_t) override { return 0; }
    } s;
    TBufferDynamique b(512);
    std::string attendu;
    for (int i = 0; i < 40000; ++i) {
        s.aRecevoir = std::string(1, char('a' + i % 26));
        attendu += s.aRecevoir;
        ASSERT_TRUE(b.LireSocket(s));
        ASSERT_LE(b.Allocation(), b.Size() + 16 * 1024 + 64) << i;
    }
    EXPECT_FALSE(b.LireSocket(s)); // nothing came
    // 20 KB at once, with room left at the tail: the room, then one chunk for the rest.
    s.parLecture = SIZE_MAX;
    s.aRecevoir = std::string(20000, 'z');
    attendu += s.aRecevoir;
    struct SocketExacte : TSocketBrut {
        TSocketBrut& S;
        explicit SocketExacte(TSocketBrut& AS) : S(AS) {}
        int64_t OctetsEnAttente() override { return int64_t(static_cast<SocketDevinee&>(S).aRecevoir.size()); }
        int64_t Recevoir(void* ATampon, int64_t ATaille) override { return S.Recevoir(ATampon, ATaille); }
        int64_t Envoyer(const void*, int64_t) override { return 0; }
    } exacte(s);
    const size_t avant = b.Allocation();
    ASSERT_TRUE(b.LireSocket(exacte));
    EXPECT_TRUE(s.aRecevoir.empty());
    EXPECT_LE(b.Allocation(), avant + 20000 + 64);
    EXPECT_TRUE(b.Check());
    EXPECT_EQ(Lire(b, uint32_t(attendu.size())), attendu);
}

// A chunk freed by one queue may serve the next that asks for the same room: it comes back
// empty, its whole room usable, and each queue counts only the chunks it holds.
TEST(BufferDynamique, AFreedChunkServesTheNextQueueEmpty) {
    constexpr uint32_t Room = 64 * 1024; // the largest room kept
    TBufferDynamique a{int32_t(Room)}, b{int32_t(Room)};
    Mettre(a, "premier");
    const size_t unChunk = a.Allocation();
    EXPECT_EQ(Lire(a, 7), "premier");
    a.Sauver(); // the chunk read is freed
    EXPECT_EQ(a.Allocation(), 0u);
    Mettre(b, "xy");
    Mettre(b, std::string(Room - 2, 'z')); // exactly the rest of the room: no second chunk
    EXPECT_EQ(b.Allocation(), unChunk);
    EXPECT_TRUE(b.Check());
    EXPECT_EQ(Lire(b, 3), "xyz");
    EXPECT_EQ(b.Size(), Room - 3);
}

TEST(BufferDynamique, CountedReferences) {
    auto* b = new TBufferDynamique(512);
    Mettre(*b, "abc");
    b->AddRef();
    b->ReleaseRef();
    EXPECT_EQ(Lire(*b, 3), "abc"); // still alive
    b->ReleaseRef();                 // freed, with its chunks (checked by the sanitizer builds)
}

} // namespace

namespace {

// A chunk made apart holding AOctets.
TBlocApart BlocApart(const std::string& AOctets) {
    TBlocApart bloc(TBufferDynamique::NouveauBlocApart(uint32_t(AOctets.size())));
    std::copy(AOctets.begin(), AOctets.end(), bloc.get());
    return bloc;
}

} // namespace

// A chunk made apart is queued whole, without a copy: behind what waits, or, into an empty
// queue, without the bytes sent already; what it holds leaves in its order and the chunk is
// freed with the others (the allocation counts it while it is queued).
TEST(BufferDynamique, AChunkMadeApartIsQueuedWholeInItsPlace) {
    TBufferDynamique b;
    Mettre(b, "abc");
    const size_t avant = b.Allocation();
    TBlocApart derriere = BlocApart("defghij");
    b.AjouterBlocApart(derriere.release(), 7, 0);
    EXPECT_EQ(b.Size(), 10u);
    EXPECT_GT(b.Allocation(), avant);
    Mettre(b, "kl");
    EXPECT_TRUE(b.Check());
    SocketEssai s;
    EXPECT_TRUE(b.EcrireSocket(s));
    EXPECT_EQ(s.envoyes, "abcdefghijkl");
    EXPECT_TRUE(b.EstVide());

    // Into the empty queue, its first four bytes sent already; then a read in part.
    TBlocApart seul = BlocApart("0123456789");
    b.AjouterBlocApart(seul.release(), 10, 4);
    EXPECT_EQ(b.Size(), 6u);
    EXPECT_TRUE(b.Check());
    EXPECT_EQ(Lire(b, 2), "45");
    Mettre(b, "AB");
    EXPECT_EQ(Lire(b, 6), "6789AB");
    EXPECT_TRUE(b.EstVide());
    EXPECT_TRUE(b.Check());

    // Read in part behind what waits cannot be: its rest is copied; sent whole, it is only freed.
    Mettre(b, "x");
    TBlocApart partiel = BlocApart("yzw");
    b.AjouterBlocApart(partiel.release(), 3, 1);
    TBlocApart envoye = BlocApart("v");
    b.AjouterBlocApart(envoye.release(), 1, 1);
    EXPECT_EQ(Lire(b, 3), "xzw");
    EXPECT_TRUE(b.EstVide());
    b.Clear();
    EXPECT_EQ(b.Allocation(), 0u);
}

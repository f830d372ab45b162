#pragma once
// The byte queue of a connection: bytes received and not yet decoded, or bytes the socket
// could not take yet. A reader may take bytes tentatively behind a save point and then
// either commit (the bytes are gone) or roll back (the bytes are back at the head), so that a
// frame is decoded from a partial stream without copying.
//
//     FSauvePremier --> [chunk] --> [chunk] --> [chunk] --> nil
//                         ^ FSauveSrc  ^ FPremier, FSrc         ^ FDernier
//
// The queue is a singly linked list of chunks, one allocation each: the next chunk, the
// number of data bytes, the room allocated, then the data. Chunks from the save point's head
// up to the read head stay allocated until the save point is committed (ReInitSauvegarde) or
// the queue is cleared; appends fill the tail chunk's room, then go to a new chunk of at least
// the hint's size.
//
// Every operation costs what it moves, never what the queue holds: the save point remembers
// how much was taken since it was opened, so a roll back does not walk the chunks, and a
// queue that grows by one byte at a time fills its chunks instead of allocating one per byte.
// Main thread only.

#include <cstddef>
#include <cstdint>
#include <memory>

// What a socket that cannot tell how many bytes wait announces: a read's worth.
inline constexpr int64_t LectureSansTaille = 16 * 1024;

// What the queue needs of a socket.
class TSocketBrut {
public:
    virtual ~TSocketBrut() = default;
    // The number of bytes waiting to be received (LectureSansTaille: unknown).
    virtual int64_t OctetsEnAttente() = 0;
    // Receives at most ATaille bytes; the number received, 0 or less when none.
    virtual int64_t Recevoir(void* ATampon, int64_t ATaille) = 0;
    // Sends at most ATaille bytes; the number the socket took, 0 or less when none (it would
    // block, or failed).
    virtual int64_t Envoyer(const void* ATampon, int64_t ATaille) = 0;
};

class TBufferDynamique;

// A chunk made apart (TBufferDynamique::NouveauBlocApart), freed with its holder unless a queue
// took it.
struct TLibererBlocApart {
    void operator()(uint8_t* ADonnees) const;
};
using TBlocApart = std::unique_ptr<uint8_t, TLibererBlocApart>;

class TBufferDynamique {
public:
    // AHint (512 is passed) is the smallest room of a new chunk.
    explicit TBufferDynamique(int32_t AHint = 512);
    ~TBufferDynamique();
    TBufferDynamique(const TBufferDynamique&) = delete;
    TBufferDynamique& operator=(const TBufferDynamique&) = delete;

    // The queue counts its users: 1 at creation; the last ReleaseRef frees it.
    void AddRef() { ++FRefCount; }
    void ReleaseRef();

    // Copies the bytes at the tail; nothing for 0 bytes. Always true.
    bool Put(const void* ADonnees, uint32_t ACompte);
    // False, and nothing taken, when fewer than ACompte bytes are queued; otherwise copies
    // them from the head and advances past them.
    bool Get(void* ADestination, uint32_t ACompte);
    // The same without advancing: the bytes stay at the head.
    bool Copier(void* ADestination, uint32_t ACompte) const;
    // The bytes queued.
    uint32_t GetSize() const { return FTaille; }
    uint32_t Size() const { return FTaille; }
    static constexpr uint32_t FreeSize() { return 0x7FFFFFE; }
    bool EstVide() const { return FPremier == nullptr; }
    // The bytes allocated, read ones not yet freed included.
    size_t Allocation() const { return FAllocation; }

    // Opens a save point at the head (chunks read before it are freed).
    void Sauver();
    // Returns the head to the save point and closes it; nothing without one.
    void Restaurer();
    // Commits: frees every chunk before the head and closes the save point.
    void ReInitSauvegarde();
    void Clear();

    // Receives the socket's waiting bytes at the tail: into the tail chunk's room first, the
    // rest into a new chunk of the size the socket announces (at least the hint's). So what
    // the queue holds stays within the bytes received and one read's room, however the
    // bytes are cut. False when none came.
    bool LireSocket(TSocketBrut& ASocket);
    // Sends the head, each chunk's bytes from the chunk itself, until the socket takes less
    // than it was given or the queue is empty; exactly what the socket took leaves the queue.
    // True.
    bool EcrireSocket(TSocketBrut& ASocket);
    // The chunk list and positions are consistent (diagnosis only).
    bool Check() const;

    // A chunk made apart from any queue, ACapacite bytes of room (any thread may write them: a
    // broadcast's copy for one connection, enciphered on a helper thread), its room's address;
    // LibererBlocApart frees one that no queue took.
    static uint8_t* NouveauBlocApart(uint32_t ACapacite);
    static void LibererBlocApart(uint8_t* ADonnees);
    // Queues a chunk made apart whole, without a copy, holding ATaille bytes of which the first
    // ADebut were sent already (only an empty queue takes a chunk read in part): the chunk is
    // the queue's from then on.
    void AjouterBlocApart(uint8_t* ADonnees, uint32_t ATaille, uint32_t ADebut);

private:
    struct TBloc;
    TBloc* NouveauBloc(uint32_t ACapacite);
    void LibererBloc(TBloc* ABloc);
    void Accrocher(TBloc* ABloc);
    // Room at the tail for at most ACompte bytes: their address and how many fit (0: none).
    uint8_t* PlaceEnQueue(uint32_t ACompte, uint32_t& APlace);
    // Counts ACompte bytes written at the place PlaceEnQueue gave.
    void Ajoutes(uint32_t ACompte);
    // Frees the chunks from FSauvePremier up to, not including, AArret.
    void LibererJusqua(TBloc* AArret);

    TBloc* FPremier = nullptr;
    TBloc* FDernier = nullptr;
    TBloc* FSauvePremier = nullptr;
    int32_t FSauveSrc = -1;
    uint32_t FSrc = 0;
    int32_t FRefCount = 1;
    uint32_t FTaille = 0;      // bytes from the read position to the tail
    uint32_t FPrisSauve = 0;   // bytes taken since the save point was opened
    uint32_t FCapaciteMin;     // the smallest room of a new chunk
    size_t FAllocation = 0;
};

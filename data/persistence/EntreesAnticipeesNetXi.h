#pragma once
// The entries of one large block of a base image decoded before the image is read, while its
// bytes are still arriving (a base received in pieces): the read of that block then inserts the
// records decoded instead of decoding them, and the decoding is off the time the read takes.
//
// The block is one whose articles are read straight into their rows, as the read ahead takes them
// (NetXi.h: a table whose stored record is its row, from SeuilLectureEnAvance articles, without
// post-read actions). Made on the main thread from the block's net table (Preparer), the object
// keeps copies of what the decoding needs: the record's layout and operations, a serialiser of
// its own, the text settings of the formatter the read will have. Decoder runs on a thread of the
// caller's over bytes the caller keeps, and touches nothing else: no table, no object of the base;
// the texts it makes come from the text pool, which every thread shares.
//
// The read takes the entries decoded only while they are offered (TOffreEntreesAnticipees, on
// the reading thread), and only for the block they are: the same table (name, record type,
// canaries), its entries at the same place of the same image (the offer's address), as many, and
// a formatter of the same text settings; otherwise the block is read as it would be without them.
// What the read reports, inserts and raises, and where it leaves the stream, are those of a read
// without them. It takes the lots decoded by the time it needs them: it never waits for the
// decoding (on a busy machine it may be behind, below the threads that serve), which it stops
// then, and reads the rest of the block itself, from where the lots it took end.

#include "foundation/rtl/String.h"
#include "data/xi/ArticleXi.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TBinaryFormatter;
class TEncoding;
class TNetBase;
class TNetXi;
class TObject;
class TSerialiseurParametreRecord;
struct TFluxEnPlace;

class TEntreesAnticipeesNetXi {
public:
    // Null when the block's articles are not read straight into their rows. AModele: a formatter
    // with the settings the read's own will have (encoding, strictness, longest text).
    static std::unique_ptr<TEntreesAnticipeesNetXi> Preparer(TNetXi& ANet, TBinaryFormatter& AModele);
    ~TEntreesAnticipeesNetXi();
    TEntreesAnticipeesNetXi(const TEntreesAnticipeesNetXi&) = delete;
    TEntreesAnticipeesNetXi& operator=(const TEntreesAnticipeesNetXi&) = delete;

    const String& NomDonnee() const { return FNom; }

    // Waits until the bytes of the image before APosition are there; answers how many are (at
    // least APosition), or -1 when the decoding is to stop.
    using TAttente = std::function<int64_t(int64_t APosition)>;
    // On the caller's thread: the ANombre entries that start at ADebut and end by AFin of the image
    // at AOctets (valid until it returns), each decoded once its bytes are there (AAttendre). At
    // most AMemoireMax bytes of records decoded wait for the read at a time: past them the
    // decoding waits for it to take some. Once only.
    void Decoder(const uint8_t* AOctets, int64_t ADebut, int64_t AFin, uint32_t ANombre, const TAttente& AAttendre,
                 size_t AMemoireMax);
    // From any thread: the decoding under way ends at its next entry; the entries decoded so
    // far stay for the read.
    void Arreter();
    // On the decoding's thread once Decoder has returned: frees the lots the read gives back as it
    // goes (RendreLot), then, once stopped (Arreter), those it did not take.
    void Liberer();

    // The entries decoded so by every object since the start, and those the reads took.
    static inline std::atomic<uint64_t> EntreesDecodees{0};
    static inline std::atomic<uint64_t> EntreesPrises{0};

    // The entries decoded, in lots (NetXi.cpp).
    struct TLot;
    // The next lot when it is decoded already, else null. RendreLot gives it back (its records
    // go) once its entries are inserted.
    TLot* PrendreLot();
    void RendreLot();
    // Whether the entries are the block's that AFlux is about to read: ANombre of them, with
    // canaries or not, at the offered image AImage.
    bool Correspond(const TNetXi& ANet, const TFluxEnPlace& AFlux, const void* AImage, uint32_t ANombre,
                    bool ACanaris) const;

private:
    TEntreesAnticipeesNetXi() = default;
    void DecoderDepuis(const uint8_t* AOctets, int64_t ADebut, int64_t AFin, uint32_t ANombre, const TAttente& AAttendre,
                       size_t AMemoireMax);
    struct TEtat;

    String FNom;
    TypeInfosArticleXi FInfos{};
    std::unique_ptr<TSerialiseurParametreRecord> FSerialiseur;
    bool FCanaris = true;
    TEncoding* FEncodage = nullptr;
    bool FStrict = true;
    int32_t FTailleMaxTexte = 0;
    int64_t FDebut = -1;
    int64_t FFin = -1;
    uint32_t FNombre = 0;
    std::unique_ptr<TEtat> FEtat;
};

// While it lasts, the reads on this thread of the blocks of ABase (their owner) take the entries
// decoded ahead for them, the image being at AImage; one offer at a time.
class TOffreEntreesAnticipees {
public:
    TOffreEntreesAnticipees(const TObject* ABase, const void* AImage, std::vector<TEntreesAnticipeesNetXi*> AEntrees);
    ~TOffreEntreesAnticipees() { Retirer(); }
    TOffreEntreesAnticipees(const TOffreEntreesAnticipees&) = delete;
    TOffreEntreesAnticipees& operator=(const TOffreEntreesAnticipees&) = delete;
    // Before the scope ends (the base read again from elsewhere).
    static void Retirer();

    // The entries offered for the block ANet reads from AFlux, ANombre articles with canaries or
    // not, or null; each is taken once. Entries of the same table that are not the block's are
    // dropped, their decoding stopped.
    static TEntreesAnticipeesNetXi* Prendre(TNetXi& ANet, const TFluxEnPlace& AFlux, uint32_t ANombre, bool ACanaris);
};

#include "data/persistence/NetXi.h"

#include "data/persistence/ActionPostLectureArticle.h"
#include "data/persistence/DictionnaireConvertisseurs.h"
#include "data/persistence/EntreesAnticipeesNetXi.h"
#include "data/persistence/ExceptionNet.h"
#include "data/persistence/FichierNetBase.h"
#include "data/persistence/FournisseurFluxLecture.h"
#include "data/persistence/NetBase.h"
#include "data/persistence/Rapport.h"
#include "data/persistence/ResultatBase.h"
#include "data/xi/BaseXi.h"
#include "data/xi/IndexXi.h"
#include "data/xi/TamponXi.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "foundation/rtl/TexteCompact.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "platform/Memoire.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <mutex>
#include <new>
#include <optional>
#include <system_error>
#include <thread>

TLX_CLASS_IMPL(TErreurAbandonLectureArticle)
TLX_CLASS_IMPL(TNetXi)

using namespace netxi_messages;

namespace {

// The block of the header, written and read as one.
struct TypeEnteteNetXi {
    uint32_t CompteurIdent;
    int32_t NombreArticles;
};
static_assert(sizeof(TypeEnteteNetXi) == 8);

// A canary read through the formatter: false when it cannot be.
[[gnu::noinline]] bool LireCanariParFormateur(IFormatterTypesSimples* AFormateur, uint32_t& ACanari) {
    try {
        return AFormateur->ReadCardinal(ACanari) == 4;
    } catch (const Exception&) {
        return false;
    }
}

// The canary before an article, read in place when the block's stream allows it, else through
// the formatter; false when it cannot be read or is neither of the two known. Inline, apart from
// the formatter's read: every entry of a block starts with one (a sixth of the decoding of a
// base's rows was this call).
[[gnu::always_inline]] inline bool LireCanariNetXi(TCustomMemoryStream* AEnPlace, IFormatterTypesSimples* AFormateur,
                                                   uint32_t& ACanari) {
    const bool lu = (AEnPlace && AEnPlace->LireEnPlace(&ACanari, sizeof ACanari)) ||
                    LireCanariParFormateur(AFormateur, ACanari);
    return lu && (ACanari == TNetXi::CanariArticle || ACanari == TNetXi::CanariNonEcrit);
}

// What the read of one entry found (LireEntreeNetXi).
enum class TEtatEntreeNetXi : uint8_t { Lu, NonEcrit, CanariFaux, Echec, Exception };

// The errors of a lot's entries, by entry in their order: few entries have one.
using TErreursLotNetXi = std::vector<std::pair<uint32_t, String>>;

// One entry of a block read straight into its rows, as LireArticle and LireArticleDansRang read
// it: its canary, then its record into ARecord (ARefaire: a record read before, made fresh
// first); the serialiser's error, or what stopped the read, in AErreur. False when the read
// stops there.
bool LireEntreeNetXi(const TFluxEnPlace& AFlux, bool ACanaris, const TSerialiseurParametreRecord& ASerialiseur,
                     const TypeInfosArticleXi& AInfos, void* ARecord, bool ARefaire, TEtatEntreeNetXi& AEtat,
                     String& AErreur, std::exception_ptr& AException) {
    using TEtat = TEtatEntreeNetXi;
    AErreur.clear();
    try {
        if (ACanaris) {
            uint32_t canari = 0;
            if (!LireCanariNetXi(AFlux.Lecture, AFlux.Formateur, canari)) {
                AEtat = TEtat::CanariFaux;
                return false;
            }
            if (canari == TNetXi::CanariNonEcrit) {
                AEtat = TEtat::NonEcrit;
                return true;
            }
        }
        if (ARefaire) {
            AInfos.Detruire(ARecord);
            AInfos.Construire(ARecord);
        }
        try {
            ASerialiseur.Lire(ARecord, AFlux, AErreur);
        } catch (const Exception& e) {
            AEtat = TEtat::Echec;
            AErreur = e.Message();
            return false;
        }
        AEtat = TEtat::Lu;
        return true;
    } catch (...) {
        AEtat = TEtat::Exception;
        AException = std::current_exception();
        return false;
    }
}

// Where the entry that starts at APosition of the ATaille bytes at AOctets ends, as its read
// would leave the stream; -1 when it could not be read whole (a bad canary, too few bytes).
int64_t SauterEntreeNetXi(const TSerialiseurParametreRecord& ASerialiseur, bool ACanaris, const uint8_t* AOctets,
                          int64_t APosition, int64_t ATaille, int32_t ATailleMaxTexte) {
    if (ACanaris) {
        if (ATaille - APosition < 4) return -1;
        uint32_t canari;
        std::memcpy(&canari, AOctets + APosition, 4);
        APosition += 4;
        if (canari == TNetXi::CanariNonEcrit) return APosition;
        if (canari != TNetXi::CanariArticle) return -1;
    }
    return ASerialiseur.Sauter(AOctets, APosition, ATaille, ATailleMaxTexte);
}

// The canaries and records of a block read straight into its rows, read from its stream on
// threads of their own, in lots that the calling thread takes in order. The records are the
// read's own buffers, handed over lot by lot and given back once inserted (moved from). A read
// that cannot go on (a bad canary, a record that cannot be read) ends its lot, its state on its
// last entry, and nothing after it is read.
//
// One thread reads the block from the block's stream, which is its alone until it is joined.
// Two threads (records that can be stepped over, a binary formatter over the bytes in memory)
// each read with a stream and formatter of their own over the same bytes, and take the lots in
// turn: the one that takes a lot first steps over its entries to find where the next lot starts
// and posts it, so that the other starts on that lot meanwhile, then reads its own. A step that
// fails (a bad canary, too few bytes) posts nothing: its thread reads every lot from there on,
// as the one thread would, and the other stops. The block's stream is then left where the lot
// handed over last ended, as the one thread leaves it.
class TLectureAvanceNetXi {
public:
    using TEtat = TEtatEntreeNetXi;
    static constexpr uint32_t ArticlesParLot = TNetXi::ArticlesParLotEnAvance;
    static constexpr uint32_t Lots = 4;
    static constexpr uint32_t Records = ArticlesParLot * Lots;

    // Each on cache lines of its own, apart from the fields every entry's read looks at: a lot
    // is written by one thread while the others read.
    struct alignas(64) TLot {
        uint32_t Nombre = 0;
        int64_t Fin = 0; // the stream's position after its last entry
        uint64_t OctetsTextes = 0; // the bytes of strings read by a formatter of the read's own
        TEtat Etats[ArticlesParLot];
        TErreursLotNetXi Erreurs; // the serialiser's errors, or what stopped the read
        std::exception_ptr Exception;
    };

    TLectureAvanceNetXi(const TypeInfosArticleXi& AInfos, TSerialiseurParametreRecord* ASerialiseur,
                        const TFluxEnPlace& AFlux, bool ACanaris, uint32_t ANombre, bool ADeuxFils)
        : FInfos(AInfos), FSerialiseur(ASerialiseur), FFlux(AFlux), FCanaris(ACanaris), FNombre(ANombre),
          FNombreLots((ANombre + ArticlesParLot - 1) / ArticlesParLot),
          FPas((size_t(AInfos.TailleRecord) + 7) / 8), FRelireSurPlace(ASerialiseur->LitChaqueChamp()) {
        FRecords.resize(FPas * Records);
        for (uint32_t i = 0; i < Records; ++i) FInfos.Construire(Adresse(i));
        if (ADeuxFils) {
            TCustomMemoryStream& source = *AFlux.Lecture;
            FOctets = static_cast<const uint8_t*>(source.Memory());
            FTaille = source.Size();
            for (TLecteur& l : FLecteurs) l.Vue = std::make_unique<TVue>(FOctets, FTaille, *AFlux.Binaire);
            FDebuts.assign(FNombreLots + 1, 0);
            FDebuts[0] = source.Position();
            FConnus = 1;
        }
        for (uint64_t& p : FPrets) p = 0;
    }
    ~TLectureAvanceNetXi() {
        {
            std::lock_guard<std::mutex> verrou(FVerrou);
            FArret = true;
        }
        FSignal.notify_all();
        for (TLecteur& l : FLecteurs)
            if (l.Fil.joinable()) l.Fil.join();
        for (uint32_t i = 0; i < Records; ++i) FInfos.Detruire(Adresse(i));
    }
    TLectureAvanceNetXi(const TLectureAvanceNetXi&) = delete;
    TLectureAvanceNetXi& operator=(const TLectureAvanceNetXi&) = delete;

    // Whether each thread reads with a stream of its own: the block's stream is then the
    // caller's to place.
    bool DeuxFils() const { return FLecteurs[0].Vue != nullptr; }

    // False, every thread stopped, when one cannot be started.
    bool Demarrer() {
        try {
            // The second first: it waits for the first to find where its lot starts.
            if (DeuxFils()) FLecteurs[1].Fil = std::thread([this] { Boucle(1); });
            FLecteurs[0].Fil = std::thread([this] { Boucle(0); });
        } catch (const std::system_error&) {
            {
                std::lock_guard<std::mutex> verrou(FVerrou);
                FArret = true;
            }
            FSignal.notify_all();
            for (TLecteur& l : FLecteurs)
                if (l.Fil.joinable()) l.Fil.join();
            return false;
        }
        return true;
    }

    // The next lot, once read; Rendre gives it back once its entries are inserted.
    TLot& Prendre() {
        std::unique_lock<std::mutex> verrou(FVerrou);
        FSignal.wait(verrou, [&] { return FPrets[FPris % Lots] == FPris + 1; });
        return FLots[FPris % Lots];
    }
    void Rendre() {
        {
            std::lock_guard<std::mutex> verrou(FVerrou);
            ++FPris;
        }
        FSignal.notify_all();
    }
    void* Record(const TLot& ALot, uint32_t AIndice) {
        return Adresse(uint32_t(&ALot - FLots) * ArticlesParLot + AIndice);
    }

private:
    // With two threads, a thread's view of the block's bytes: its stream's position and its
    // formatter's count change at every field, so each view has cache lines of its own (two
    // threads writing to one line would take turns holding it).
    struct alignas(128) TVue {
        TVue(const uint8_t* AOctets, int64_t ATaille, TBinaryFormatter& AModele)
            : Flux(AOctets, ATaille), Formateur(AModele.GetEncoding(), AModele.GetStrict(), &Flux, false),
              Place((Formateur.SetTailleMaxTexte(AModele.TailleMaxTexte()), &Formateur)) {}
        TPointerStream Flux;
        TBinaryFormatter Formateur;
        TFluxEnPlace Place;
        char Marge[128];
    };
    struct TLecteur {
        std::unique_ptr<TVue> Vue; // nil with one thread: it reads from the block's stream
        std::thread Fil;
        String Erreur; // an entry's, before it joins its lot's
    };

    void* Adresse(uint32_t ARang) { return FRecords.data() + size_t(ARang) * FPas; }
    uint32_t NombreDuLot(uint64_t ARang) const {
        return uint32_t(std::min<uint64_t>(ArticlesParLot, FNombre - ARang * ArticlesParLot));
    }

    // Thread AFil's lots: every other one from its own with two threads, until a step fails
    // (every one after it then); every one with one thread.
    void Boucle(uint32_t AFil) {
        TLecteur& lecteur = FLecteurs[AFil];
        const TFluxEnPlace& flux = lecteur.Vue ? lecteur.Vue->Place : FFlux;
        TBinaryFormatter* formateur = lecteur.Vue ? &lecteur.Vue->Formateur : nullptr;
        bool seul = !lecteur.Vue; // this thread reads every lot from here on
        for (uint64_t rang = AFil; rang < FNombreLots;) {
            int64_t debut = 0;
            {
                std::unique_lock<std::mutex> verrou(FVerrou);
                FSignal.wait(verrou, [&] {
                    return FArret || FFin || (!seul && FSeul && FConnus <= rang) ||
                           (rang - FPris < Lots && (seul || FConnus > rang));
                });
                if (FArret || FFin) return;
                if (!seul) {
                    if (FConnus <= rang) return; // the other thread reads the rest
                    debut = FDebuts[rang];
                }
            }
            const uint32_t n = NombreDuLot(rang);
            if (!seul) {
                flux.Lecture->SetPosition(debut);
                if (rang + 1 < FNombreLots) {
                    const int64_t suivant = Sauter(debut, n);
                    {
                        std::lock_guard<std::mutex> verrou(FVerrou);
                        if (suivant >= 0) {
                            FDebuts[rang + 1] = suivant;
                            FConnus = rang + 2;
                        } else {
                            FSeul = true;
                        }
                    }
                    FSignal.notify_all();
                    if (suivant < 0) seul = true;
                    else TNetXi::LotsSautesEnAvance += 1;
                }
            }
            TLot& lot = FLots[rang % Lots];
            lot.Nombre = 0;
            lot.Exception = nullptr;
            lot.Erreurs.clear();
            const uint64_t textes = formateur ? formateur->OctetsTextesLus() : 0;
            bool fin = false;
            uint32_t lus = 0; // counted here: the lot's fields lie beside what the other threads read
            while (lus < n && !fin) fin = !LireUn(flux, lot, lus++, lecteur.Erreur);
            lot.Nombre = lus;
            lot.Fin = flux.Lecture->Position();
            lot.OctetsTextes = formateur ? formateur->OctetsTextesLus() - textes : 0;
            TNetXi::ArticlesLusEnAvance += lot.Nombre;
            {
                std::lock_guard<std::mutex> verrou(FVerrou);
                FPrets[rang % Lots] = rang + 1;
                if (fin) FFin = true;
            }
            FSignal.notify_all();
            if (fin) return;
            rang += seul ? 1 : 2;
        }
    }

    // Where the lot of ANombre entries that starts at ADebut ends, its entries stepped over as
    // their read would take them; -1 when one of them could not be read whole.
    int64_t Sauter(int64_t ADebut, uint32_t ANombre) const {
        const int32_t tailleMax = FFlux.TailleMaxTexte;
        int64_t position = ADebut;
        for (uint32_t i = 0; i < ANombre && position >= 0; ++i)
            position = SauterEntreeNetXi(*FSerialiseur, FCanaris, FOctets, position, FTaille, tailleMax);
        return position;
    }

    // Entry AIndice of the lot, as LireArticle and LireArticleDansRang read it (its error made in
    // AErreur first); false when the read stops there. A fresh record, as the buffer of the
    // article-by-article read is; or, when the read assigns every field, the record as its
    // insertion left it (its texts moved into the article, or still its own when the insertion was
    // refused): the read replaces them.
    bool LireUn(const TFluxEnPlace& AFlux, TLot& ALot, uint32_t AIndice, String& AErreur) {
        const bool suite = LireEntreeNetXi(AFlux, FCanaris, *FSerialiseur, FInfos, Record(ALot, AIndice), !FRelireSurPlace,
                                           ALot.Etats[AIndice], AErreur, ALot.Exception);
        if (!AErreur.empty()) ALot.Erreurs.emplace_back(AIndice, std::move(AErreur));
        return suite;
    }

    const TypeInfosArticleXi& FInfos;
    const TSerialiseurParametreRecord* FSerialiseur;
    const TFluxEnPlace FFlux; // a copy: the caller's lies among what its thread writes
    const bool FCanaris;
    const uint32_t FNombre;
    const uint64_t FNombreLots;
    const size_t FPas; // a record's room, in 8-byte words
    const bool FRelireSurPlace;
    const uint8_t* FOctets = nullptr; // the block's bytes, with two threads
    int64_t FTaille = 0;
    std::vector<uint64_t> FRecords;
    TLot FLots[Lots];
    TLecteur FLecteurs[2];
    alignas(64) std::mutex FVerrou;
    std::condition_variable FSignal;
    uint64_t FPrets[Lots]; // the lot each one holds once read, plus one (0: none yet)
    uint64_t FPris = 0;    // lots given back
    std::vector<int64_t> FDebuts; // where each lot starts, the first FConnus of them known
    uint64_t FConnus = 0;
    bool FSeul = false; // a step failed: the thread that took it reads the rest
    bool FFin = false;  // a read stopped: no lot after it is read
    bool FArret = false;
};

} // namespace

// Entries decoded before the read ----------------------------------------------------------------

struct TEntreesAnticipeesNetXi::TLot {
    uint32_t Nombre = 0; // the entries read, the last one a failure when it stopped the read
    int64_t Fin = 0;     // the image's position after the last
    uint64_t OctetsTextes = 0;
    std::vector<TEtatEntreeNetXi> Etats;
    TErreursLotNetXi Erreurs;
    std::exception_ptr Exception;
    size_t Pas = 0; // a record's room, in 8-byte words
    uint32_t Construits = 0;
    // Pages of their own (platform::PrendrePages): a lot given back after its insertion is
    // freed by the decoding's thread, its memory back to the system at once.
    uint64_t* Records = nullptr;
    size_t TailleRecords = 0;
    void (*Detruire)(void* ARecord); // the record type's own: a lot may outlive its object

    TLot(const TypeInfosArticleXi& AInfos, size_t APas, uint32_t ANombre)
        : Etats(ANombre), Pas(APas), TailleRecords(APas * 8 * ANombre), Detruire(AInfos.Detruire) {
        Records = static_cast<uint64_t*>(platform::PrendrePages(TailleRecords));
        if (!Records) throw std::bad_alloc();
    }
    TLot(const TLot&) = delete;
    TLot& operator=(const TLot&) = delete;
    ~TLot() {
        for (uint32_t i = 0; i < Construits; ++i) Detruire(Record(i));
        platform::RendrePages(Records, TailleRecords);
    }
    void* Record(uint32_t AIndice) const { return Records + size_t(AIndice) * Pas; }
    size_t Memoire() const { return TailleRecords + Etats.size(); }
};

struct TEntreesAnticipeesNetXi::TEtat {
    std::mutex Verrou;
    std::condition_variable Signal;
    std::deque<std::unique_ptr<TLot>> Prets;  // decoded, for the read to take
    std::unique_ptr<TLot> Pris;               // the lot the read is inserting
    std::deque<std::unique_ptr<TLot>> Rendus; // inserted, for the decoding's thread to free
    size_t EnAttente = 0;                     // the memory of the lots ready
    bool Demarre = false;
    bool Liberation = false; // the decoding's thread frees the lots given back (Liberer)
    std::atomic<bool> Arret{false};
};

std::unique_ptr<TEntreesAnticipeesNetXi> TEntreesAnticipeesNetXi::Preparer(TNetXi& ANet, TBinaryFormatter& AModele) {
    TSerialiseurParametreRecord* serialiseur = ANet.SerialiseurDansRangs();
    if (!serialiseur || !serialiseur->SautPossible() || ANet.AvecActionsPostLecture()) return nullptr;
    std::unique_ptr<TEntreesAnticipeesNetXi> entrees(new TEntreesAnticipeesNetXi);
    entrees->FNom = ANet.NomDonnee();
    entrees->FInfos = ANet.Table()->InfosArticle();
    entrees->FSerialiseur = serialiseur->Copie();
    entrees->FCanaris = ANet.OptionsArticles().AvecCanaris;
    entrees->FEncodage = AModele.GetEncoding();
    entrees->FStrict = AModele.GetStrict();
    entrees->FTailleMaxTexte = AModele.TailleMaxTexte();
    entrees->FEtat = std::make_unique<TEtat>();
    return entrees;
}

TEntreesAnticipeesNetXi::~TEntreesAnticipeesNetXi() = default;

void TEntreesAnticipeesNetXi::Decoder(const uint8_t* AOctets, int64_t ADebut, int64_t AFin, uint32_t ANombre,
                                      const TAttente& AAttendre, size_t AMemoireMax) {
    TEtat& etat = *FEtat;
    {
        std::lock_guard<std::mutex> verrou(etat.Verrou);
        if (etat.Demarre) return;
        etat.Demarre = true;
        FDebut = ADebut;
        FFin = AFin;
        FNombre = ANombre;
    }
    // What fails here (memory) ends the decoding where it is: the read does the rest.
    try {
        DecoderDepuis(AOctets, ADebut, AFin, ANombre, AAttendre, AMemoireMax);
    } catch (...) {
    }
}

void TEntreesAnticipeesNetXi::DecoderDepuis(const uint8_t* AOctets, int64_t ADebut, int64_t AFin, uint32_t ANombre,
                                            const TAttente& AAttendre, size_t AMemoireMax) {
    TEtat& etat = *FEtat;
    // A stream and formatter of their own over the image, as the read's over its section, the
    // stream ending where the bytes there do (made again over more of them as they come).
    int64_t disponibles = AAttendre(ADebut);
    if (disponibles < 0) return;
    struct TLecteur {
        TLecteur(const uint8_t* AOctets, int64_t ATaille, int64_t APosition, const TEntreesAnticipeesNetXi& AEntrees)
            : Flux(AOctets, ATaille), Formateur(AEntrees.FEncodage, AEntrees.FStrict, &Flux, false),
              Place((Flux.SetPosition(APosition), Formateur.SetTailleMaxTexte(AEntrees.FTailleMaxTexte), &Formateur)) {}
        TPointerStream Flux;
        TBinaryFormatter Formateur;
        TFluxEnPlace Place;
    };
    std::optional<TLecteur> lecteur;
    lecteur.emplace(AOctets, std::min(disponibles, AFin), ADebut, *this);
    uint64_t textesAvant = 0; // the bytes of texts the readers before this one read
    const auto textesLus = [&] { return textesAvant + lecteur->Formateur.OctetsTextesLus(); };
    const size_t pas = (size_t(FInfos.TailleRecord) + 7) / 8;
    String erreur;
    for (uint32_t decodees = 0; decodees < ANombre;) {
        {
            std::unique_lock<std::mutex> verrou(etat.Verrou);
            etat.Signal.wait(verrou, [&] { return etat.Arret || etat.Prets.empty() || etat.EnAttente < AMemoireMax; });
            if (etat.Arret) return;
        }
        const uint32_t n = std::min(TNetXi::ArticlesParLotEnAvance, ANombre - decodees);
        auto lot = std::make_unique<TLot>(FInfos, pas, n);
        lot->Fin = lecteur->Flux.Position();
        const uint64_t textes = textesLus();
        bool suite = true, arret = false;
        uint32_t i = 0;
        for (; i < n && suite; ++i) {
            // Its bytes there, unless the block's all are: an entry that cannot be read whole
            // then stops the decoding as it would stop the block's read.
            const int64_t debut = lecteur->Flux.Position();
            bool plus = false;
            while (disponibles < AFin &&
                   SauterEntreeNetXi(*FSerialiseur, FCanaris, AOctets, debut, disponibles, FTailleMaxTexte) < 0) {
                disponibles = AAttendre(disponibles + 1);
                if (disponibles < 0) break;
                plus = true;
            }
            if (plus && disponibles >= 0) {
                textesAvant = textesLus();
                lecteur.emplace(AOctets, std::min(disponibles, AFin), debut, *this);
            }
            if (disponibles < 0 || etat.Arret.load(std::memory_order_relaxed)) {
                arret = true;
                break;
            }
            void* record = lot->Record(i);
            FInfos.Construire(record);
            lot->Construits = i + 1;
            suite = LireEntreeNetXi(lecteur->Place, FCanaris, *FSerialiseur, FInfos, record, false, lot->Etats[i], erreur,
                                    lot->Exception);
            // A read that ran into bytes not there yet (its step said it would not) is no
            // failure of the block's: the decoding ends before it, the read does the rest.
            if (!suite && lecteur->Flux.Size() < AFin) {
                FInfos.Detruire(record);
                lot->Construits = i;
                lot->Exception = nullptr;
                arret = true;
                break;
            }
            if (!erreur.empty()) lot->Erreurs.emplace_back(i, std::move(erreur));
            lot->Fin = lecteur->Flux.Position();
            lot->OctetsTextes = textesLus() - textes;
        }
        lot->Nombre = i;
        decodees += i;
        EntreesDecodees += i;
        if (i > 0) {
            {
                std::lock_guard<std::mutex> verrou(etat.Verrou);
                etat.EnAttente += lot->Memoire();
                etat.Prets.push_back(std::move(lot));
            }
            etat.Signal.notify_all();
        }
        if (!suite || arret) return;
    }
}

void TEntreesAnticipeesNetXi::Arreter() {
    {
        std::lock_guard<std::mutex> verrou(FEtat->Verrou);
        FEtat->Arret = true;
    }
    FEtat->Signal.notify_all();
}

TEntreesAnticipeesNetXi::TLot* TEntreesAnticipeesNetXi::PrendreLot() {
    TEtat& etat = *FEtat;
    std::unique_lock<std::mutex> verrou(etat.Verrou);
    if (etat.Prets.empty()) return nullptr;
    etat.Pris = std::move(etat.Prets.front());
    etat.Prets.pop_front();
    etat.EnAttente -= etat.Pris->Memoire();
    verrou.unlock();
    etat.Signal.notify_all();
    return etat.Pris.get();
}

void TEntreesAnticipeesNetXi::RendreLot() {
    // Its records hold nothing the table kept (their texts moved into the articles): the
    // decoding's thread frees them when it waits for that, else they go here, outside the lock.
    std::unique_ptr<TLot> lot;
    {
        std::lock_guard<std::mutex> verrou(FEtat->Verrou);
        if (FEtat->Liberation) {
            FEtat->Rendus.push_back(std::move(FEtat->Pris));
        } else {
            lot = std::move(FEtat->Pris);
        }
    }
    FEtat->Signal.notify_all();
}

void TEntreesAnticipeesNetXi::Liberer() {
    TEtat& etat = *FEtat;
    std::unique_lock<std::mutex> verrou(etat.Verrou);
    etat.Liberation = true;
    for (;;) {
        etat.Signal.wait(verrou, [&] { return etat.Arret || !etat.Rendus.empty(); });
        std::deque<std::unique_ptr<TLot>> lots = std::move(etat.Rendus);
        etat.Rendus.clear();
        const bool fin = etat.Arret;
        if (fin) {
            // The lots the read did not take go too (an upload dropped): on a thread of their own,
            // so that whoever waits for this one (the transfer's end) does not wait for them.
            for (auto& lot : etat.Prets) lots.push_back(std::move(lot));
            etat.Prets.clear();
            etat.EnAttente = 0;
            etat.Liberation = false;
            verrou.unlock();
            if (lots.size() > 1) try {
                    std::thread([restants = std::move(lots)]() mutable { restants.clear(); }).detach();
                } catch (const std::system_error&) {
                }
            return;
        }
        verrou.unlock();
        lots.clear();
        verrou.lock();
    }
}

bool TEntreesAnticipeesNetXi::Correspond(const TNetXi& ANet, const TFluxEnPlace& AFlux, const void* AImage,
                                         uint32_t ANombre, bool ACanaris) const {
    const TXiClientServeur_* table = ANet.Table();
    if (ANet.NomDonnee() != FNom || ACanaris != FCanaris || !table || table->InfosArticle().TypeInfo != FInfos.TypeInfo ||
        table->InfosArticle().TailleRecord != FInfos.TailleRecord)
        return false;
    // The read's stream is the offered image's, its formatter decodes texts as this one did.
    if (!AFlux.Lecture || !AFlux.Binaire || AFlux.Lecture->Memory() != AImage || AFlux.Binaire->GetEncoding() != FEncodage ||
        AFlux.Binaire->GetStrict() != FStrict || AFlux.TailleMaxTexte != FTailleMaxTexte)
        return false;
    std::lock_guard<std::mutex> verrou(FEtat->Verrou);
    return FEtat->Demarre && FDebut == AFlux.Lecture->Position() && FFin == AFlux.Lecture->Size() && FNombre == ANombre;
}

namespace {

// The entries offered to the reads of this thread (TOffreEntreesAnticipees).
struct TOffreEntreesNetXi {
    const TObject* Base = nullptr;
    const void* Image = nullptr;
    std::vector<TEntreesAnticipeesNetXi*> Entrees;
};
thread_local TOffreEntreesNetXi t_offreEntreesNetXi;

} // namespace

TOffreEntreesAnticipees::TOffreEntreesAnticipees(const TObject* ABase, const void* AImage,
                                                 std::vector<TEntreesAnticipeesNetXi*> AEntrees) {
    t_offreEntreesNetXi = {ABase, AImage, std::move(AEntrees)};
}

void TOffreEntreesAnticipees::Retirer() {
    t_offreEntreesNetXi = {};
}

TEntreesAnticipeesNetXi* TOffreEntreesAnticipees::Prendre(TNetXi& ANet, const TFluxEnPlace& AFlux, uint32_t ANombre,
                                                          bool ACanaris) {
    TOffreEntreesNetXi& offre = t_offreEntreesNetXi;
    if (!offre.Image || offre.Base != ANet.NetBase()) return nullptr;
    for (TEntreesAnticipeesNetXi*& entrees : offre.Entrees) {
        if (!entrees || entrees->NomDonnee() != ANet.NomDonnee()) continue;
        if (entrees->Correspond(ANet, AFlux, offre.Image, ANombre, ACanaris)) return std::exchange(entrees, nullptr);
        // Not this block's: its decoding is of no use to the read.
        std::exchange(entrees, nullptr)->Arreter();
    }
    return nullptr;
}

// Construction ----------------------------------------------------------------------------------

TNetXi::TNetXi(TObject* ANetBase, const TypeVersion& AVersion, INotificationModificationBase* ANotification,
               const String& ANom, TXiClientServeur_* ATable, TBaseXi* ABaseXi)
    : TCustomNetTable(ANetBase, AVersion, ANom), FTable(ATable), FBaseXi(ABaseXi),
      FNotification(ANotification) {
    FGestionnaireInstalle = FTable && !EtatInclus(etats_netbase::SansPersistance);
    if (FGestionnaireInstalle) static_cast<IXiClientServeur*>(FTable)->SetGestionnaireOperations(this);
}

TNetXi::~TNetXi() {
    FActionsPostLecture.reset();
    // What was installed is removed, whatever the mode set has become since.
    if (!FGestionnaireInstalle) return;
    ComPtr<IPersistanceXi> gestionnaire;
    static_cast<IXiClientServeur*>(FTable)->GetGestionnaireOperations(gestionnaire);
    if (gestionnaire.get() == static_cast<IPersistanceXi*>(this))
        static_cast<IXiClientServeur*>(FTable)->SetGestionnaireOperations(nullptr);
}

void TNetXi::AjouterActionPostLecture(TActionPostLectureArticle* AAction) {
    if (!FActionsPostLecture)
        FActionsPostLecture = std::make_unique<std::vector<std::unique_ptr<TActionPostLectureArticle>>>();
    FActionsPostLecture->emplace_back(AAction);
}

String TNetXi::GetNomDeLaClasse() {
    return FTable ? FTable->ClassName() : String();
}

int32_t TNetXi::NombreArticles() {
    return int32_t(TXi::NombreArticles(FTable));
}

void TNetXi::MessageArticleInexistant(String& ATexte) {
    ATexte = Format(SArticleInexistant, NomDonnee(), ClassName());
}

void TNetXi::DebuterEnvoiPartiel() {
    FEnsembleEnvoi.Clear();
}

void TNetXi::TerminerEnvoiPartiel() {
    FEnsembleEnvoi.Clear();
}

void TNetXi::AvantOperation(int32_t, uint32_t, const void*) {}
void TNetXi::ApresOperation(int32_t, uint32_t) {}
void TNetXi::LireArticleSpecifique(IFormatter*, void*) {}
void TNetXi::EcrireArticleSpecifique(IFormatter*, const void*) {}

void TNetXi::CopierArticle(uint32_t ANumero, void* ARecord) const {
    if (ANumero == 0)
        FTable->InitialiserArticle(ARecord); // the table's default values
    else
        FTable->CopierRecord(FTable->RecordDe(ANumero), ARecord);
}

String TNetXi::TexteIndexRefusant() const {
    const auto* index = dynamic_cast<const TIndexXi*>(FTable->HookRefusant());
    return index ? index->ToString() : String();
}

TNetBase* TNetXi::NetBaseTypee() {
    // Only a found base is kept: asked while its owner is still being built, the cast can miss.
    if (!FNetBaseTypee) FNetBaseTypee = dynamic_cast<TNetBase*>(NetBase());
    return FNetBaseTypee;
}

void TNetXi::Notifier() {
    // The changes of the file being read (its journal replayed) are the file's own.
    if (auto* base = NetBaseTypee(); base && !base->EtatInclus(etats_netbase::LectureDonnees))
        base->CompterModification();
    if (FNotification) FNotification->NotifierModification();
}

// Stored records --------------------------------------------------------------------------------

void TNetXi::LireArticleStocke(IFormatter* AFormateur, TConteneurParametre* AConteneur) {
    if (OptionsArticles().LectureEcritureSpecifique) {
        Serialiseur()->ReinitialiserMemoire(AConteneur->Valeur());
        LireArticleSpecifique(AFormateur, AConteneur->Valeur());
    } else if (FSerialiseurBloc) {
        FSerialiseurBloc->Lire(AConteneur->Valeur(), *FFluxBloc);
    } else {
        Serialiseur()->FormateurVersConteneur(AConteneur, AFormateur, true);
    }
}

void TNetXi::EcrireArticleStocke(IFormatter* AFormateur, TConteneurParametre* AConteneur) {
    if (OptionsArticles().LectureEcritureSpecifique)
        EcrireArticleSpecifique(AFormateur, AConteneur->Valeur());
    else if (FSerialiseurBloc)
        FSerialiseurBloc->Ecrire(AConteneur->Valeur(), *FFluxBloc);
    else
        Serialiseur()->ConteneurVersFormateur(AConteneur, AFormateur, true);
}

TSerialiseurParametreRecord* TNetXi::SerialiseurDansRangs() {
    auto* serialiseur = OptionsArticles().LectureEcritureSpecifique
                            ? nullptr
                            : dynamic_cast<TSerialiseurParametreRecord*>(Serialiseur());
    // Only a serialiser of the row's very type reads into the row.
    return serialiseur && FTable && ConversionIdentique() && FTable->InfosArticle().TypeInfo == serialiseur->GetTypeInfo()
               ? serialiseur
               : nullptr;
}

TNetXi::TPorteeBloc::TPorteeBloc(TNetXi& ATable, const TFluxEnPlace& AFlux) : FTable(ATable) {
    ATable.FFluxBloc = &AFlux;
    ATable.FSerialiseurBloc = ATable.OptionsArticles().LectureEcritureSpecifique
                                  ? nullptr
                                  : dynamic_cast<TSerialiseurParametreRecord*>(ATable.Serialiseur());
    ATable.FBlocDansArticles = ATable.SerialiseurDansRangs() != nullptr;
}

TNetXi::TPorteeBloc::~TPorteeBloc() {
    FTable.FFluxBloc = nullptr;
    FTable.FSerialiseurBloc = nullptr;
    FTable.FBlocDansArticles = false;
    FTable.FDefautLecture = nullptr;
}

void TNetXi::PreparerArticleStocke(uint32_t ANumero, uint32_t& AIdent, TConteneurParametre* AConteneur) {
    Serialiseur()->ReinitialiserMemoire(AConteneur->Valeur());
    AIdent = FTable ? FTable->IdentDeNumero(ANumero) : 0;
    if (!FTable || !FTable->Existe(ANumero)) return;
    ComPtr<IResultat> resultat;
    MemoireVersStocke(FTable->RecordDe(ANumero), AConteneur->Valeur(), resultat, ANumero, 1);
}

void TNetXi::LireArticleDansRecord(void* ARecord, IFormatter* AFormateur) {
    LireArticleStocke(AFormateur, Conteneur());
    ComPtr<IResultat> resultat;
    StockeVersMemoire(Conteneur()->Valeur(), ARecord, resultat, 0);
}

void TNetXi::EcrireArticleDepuisRecord(const void* ARecord, IFormatter* AFormateur) {
    Serialiseur()->ReinitialiserMemoire(Conteneur()->Valeur());
    ComPtr<IResultat> resultat;
    MemoireVersStocke(ARecord, Conteneur()->Valeur(), resultat, 0, 1);
    EcrireArticleStocke(AFormateur, Conteneur());
}

// Writing ---------------------------------------------------------------------------------------

void TNetXi::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    FNombreArticles = GetEnvoiPartiel() ? FEnsembleEnvoi.Count() : NombreArticles();
    inherited::Serialiser(AFormateur, AFormat);
}

void TNetXi::EcrireEntete(IFormatter* AFormateur, ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    const TypeEnteteNetXi entete{FTable ? FTable->CompteurIdent() : 0, FNombreArticles};
    bool ecrit = false;
    try {
        ecrit = AFormateur->WriteBuffer(&entete, int32_t(sizeof entete)) == int32_t(sizeof entete);
    } catch (const Exception&) {
    }
    if (!ecrit)
        throw EExceptionEcritureFichier(NouvelleErreur(Format(SErreurEcritureEntete, NomDonnee())).get());
}

void TNetXi::EcrireDonnees(IFormatter* AFormateur, ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    if (!AFormateur || !FTable) return;
    const String titre = Format(SErreurEcritureDonnees, NomDonnee());
    if (GetEnvoiPartiel()) {
        const TFluxEnPlace flux(AFormateur);
        const TPorteeBloc portee(*this, flux);
        for (uint32_t ident : FEnsembleEnvoi) {
            const uint32_t numero = FTable->NumeroDeIdent(ident);
            if (numero == 0) continue;
            ComPtr<IResultat> resultat;
            EcrireArticle(AFormateur, numero, resultat);
            AjouterResultatSous(AResultat, resultat.get(), titre);
        }
        return;
    }
    const TFluxEnPlace flux(AFormateur);
    const TPorteeBloc portee(*this, flux);
    std::vector<uint32_t> numeros;
    if (FTable->IndexIdent())
        FTable->NumerosParIdent(numeros);
    else
        FTable->TousLesNumeros(numeros); // a table without identifiers: in number order
    // A table written by its record serialiser goes straight on: its file may put what is
    // done on disk between runs of rows while the rest is made.
    IEcritureImageProgressive* progressive = nullptr;
    if (FSerialiseurBloc && flux.Ecriture)
        if (auto* base = NetBaseTypee())
            progressive = dynamic_cast<IEcritureImageProgressive*>(base->Fichier());
    int32_t ecrits = 0;
    for (uint32_t numero : numeros) {
        ComPtr<IResultat> resultat;
        if (EcrireArticle(AFormateur, numero, resultat)) ++ecrits;
        AjouterResultatSous(AResultat, resultat.get(), titre);
        if (progressive && ArticlesParAvanceeImage > 0 && ecrits % ArticlesParAvanceeImage == 0)
            progressive->ImageAvancee(flux.Ecriture);
    }
    if (ecrits != FNombreArticles) throw EExceptionEcritureFichier(NouvelleErreur(titre).get());
}

bool TNetXi::EcrireArticle(IFormatter* AFormateur, uint32_t ANumero, ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    if (!FTable->Existe(ANumero)) {
        AResultat = NouvelleErreur(SDemandeEcritureInexistant);
        return false;
    }
    if (FBlocDansArticles) {
        // The row is its stored record: written as it stands, nothing to convert.
        EcrireCanari(AFormateur, CanariArticle);
        try {
            FSerialiseurBloc->Ecrire(FTable->RecordDe(ANumero), *FFluxBloc);
        } catch (const Exception& e) {
            throw EExceptionEcritureFichier(NouvelleErreur(e.Message()).get());
        }
        return true;
    }
    TConteneurParametre* conteneur = Conteneur();
    Serialiseur()->ReinitialiserMemoire(conteneur->Valeur());
    bool converti = true;
    try {
        MemoireVersStocke(FTable->RecordDe(ANumero), conteneur->Valeur(), AResultat, ANumero, 1);
    } catch (const EExceptionSerialisationArticle& e) {
        AResultat = NouvelleErreur(e.Message());
        converti = false;
    } catch (const Exception& e) {
        AResultat = NouvelleErreur(SException + e.Message());
        converti = false;
    }
    EcrireCanari(AFormateur, converti ? CanariArticle : CanariNonEcrit);
    if (converti) {
        try {
            EcrireArticleStocke(AFormateur, conteneur);
        } catch (const Exception& e) {
            throw EExceptionEcritureFichier(NouvelleErreur(e.Message()).get());
        }
    }
    return true;
}

void TNetXi::EcrireCanari(IFormatter* AFormateur, uint32_t ACanari) {
    if (FFluxBloc && FFluxBloc->Ecriture && FFluxBloc->Ecriture->EcrireEnPlace(&ACanari, sizeof ACanari)) return;
    bool ecrit = false;
    try {
        ecrit = AFormateur->WriteCardinal(ACanari) == 4;
    } catch (const Exception&) {
    }
    if (!ecrit)
        throw EExceptionEcritureFichier(NouvelleErreur(Format(SErreurEcritureDonnees, NomDonnee())).get());
}

// Reading ---------------------------------------------------------------------------------------

void TNetXi::LireEntete(IFormatter* AFormateur, ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    TypeEnteteNetXi entete{};
    bool lu = false;
    try {
        lu = AFormateur->ReadBuffer(&entete, int32_t(sizeof entete)) == int32_t(sizeof entete);
    } catch (const Exception&) {
    }
    if (!lu) throw EExceptionLectureStream(NouvelleErreur(Format(SErreurLectureEntete, NomDonnee())).get());
    // No writer stores a negative count: the file is corrupt, and reading the section as empty
    // would silently lose the table's articles.
    if (entete.NombreArticles < 0)
        throw EExceptionLectureFichier(
            NouvelleErreur(Format(SNombreArticlesNegatif, NomDonnee(), entete.NombreArticles)).get());
    if (FTable) FTable->SetCompteurIdent(entete.CompteurIdent);
    FNombreArticles = entete.NombreArticles;
}

void TNetXi::LireDonnees(IFormatter* AFormateur, ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    if (!FTable) return; // a block without table carries its header only
    const String titre = Format(SLireDonneeErreurChargement, NomDonnee());
    TTamponXi defaut(FTable);
    if (FNombreArticles > 0) CopierArticle(0, defaut.Record());
    // The slot list takes the count once rather than growing as the articles come; a count
    // that the bytes left cannot hold (each article takes at least its canary, or a byte)
    // reserves no more than they could.
    if (FNombreArticles > 0) {
        TStream* flux = AFormateur->GetStream();
        const int64_t reste = flux ? flux->Size() - flux->Position() : 0;
        const int64_t possibles = reste / (OptionsArticles().AvecCanaris ? 4 : 1);
        FTable->PrevoirArticles(uint32_t(std::clamp<int64_t>(possibles, 0, FNombreArticles)));
    }
    const TFluxEnPlace flux(AFormateur);
    const TPorteeBloc portee(*this, flux);
    FDefautLecture = defaut.Record();
    uint32_t lus = 0;
    if (LireArticlesEnAvance(AResultat, titre, lus)) return;
    for (int32_t i = int32_t(lus); i < FNombreArticles; ++i) {
        ComPtr<IResultat> resultat;
        LireArticle(AFormateur, resultat);
        AjouterResultatSous(AResultat, resultat.get(), titre);
    }
}

// The title of an article's conversion errors, formatted only when one is appended under it:
// most articles read have none.
struct TTitreLectureNetXi {
    const char16_t* FFormat;
    const String& FNom;
    String FTexte;
    const String& Texte() {
        if (FTexte.empty()) FTexte = Format(FFormat, FNom);
        return FTexte;
    }
};

namespace {

void AjouterSousTitre(ComPtr<IResultat>& ARapport, IResultat* AResultat, TTitreLectureNetXi& ATitre) {
    if (AResultat) AjouterResultatSous(ARapport, AResultat, ATitre.Texte());
}

} // namespace

void TNetXi::LireArticle(IFormatter* AFormateur, ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    const String& nom = NomDonnee();
    if (OptionsArticles().AvecCanaris) {
        uint32_t canari = 0;
        if (!LireCanariNetXi(FFluxBloc ? FFluxBloc->Lecture : nullptr, AFormateur, canari))
            throw EExceptionLectureFichier(NouvelleErreur(Format(SCanaryNonVerifie, nom)).get());
        if (canari == CanariNonEcrit) {
            AResultat = NouvelleErreur(Format(SArticleNonEcrit, nom));
            return;
        }
    }
    if (FBlocDansArticles) {
        LireArticleDansRang(AResultat);
        return;
    }
    TConteneurParametre* conteneur = Conteneur();
    try {
        LireArticleStocke(AFormateur, conteneur);
    } catch (const Exception& e) {
        throw EExceptionLectureFichier(NouvelleErreur(e.Message()).get());
    }

    TTitreLectureNetXi titre{SErreurConvertion, nom, String()};
    // A value the serialiser had to mend (a short string longer than its capacity) is an
    // error of this article's conversion; the article is still read.
    if (!OptionsArticles().LectureEcritureSpecifique) {
        const String erreur = Serialiseur()->ErreurLecture();
        if (!erreur.empty()) AjouterSousTitre(AResultat, NouvelleErreur(erreur).get(), titre);
    }
    TTamponXi tampon(FTable);
    void* record = tampon.Record();
    try {
        if (FDefautLecture)
            FTable->CopierRecord(FDefautLecture, record);
        else
            CopierArticle(0, record);
        if (FActionsPostLecture)
            for (auto& action : *FActionsPostLecture) action->Init();

        ComPtr<IResultat> resultat;
        StockeVersMemoire(conteneur->Valeur(), record, resultat, 0);
        if (Supports<IAbandonLectureArticle>(resultat)) return;
        AjouterSousTitre(AResultat, resultat.get(), titre);

        InsererArticleLu(record, conteneur->Valeur(), AResultat, titre);
    } catch (const EExceptionDeserialisationArticle& e) {
        AjouterSousTitre(AResultat, NouvelleErreur(e.Message()).get(), titre);
    }
}

void TNetXi::InsererArticleLu(void* ARecord, const void* AStocke, ComPtr<IResultat>& AResultat,
                              TTitreLectureNetXi& ATitre) {
    // A table whose idents are not indexed has none (they read 0): its articles were written in
    // number order and are created again in that order.
    const uint32_t ident = FTable->GetIdentArticle(ARecord);
    if (ident == 0 && FTable->IndexIdent()) {
        AjouterSousTitre(AResultat, NouvelleErreur(Format(SIdentNul, ATitre.FNom)).get(), ATitre);
        return;
    }
    if (FTable->CompteurIdent() < ident) FTable->SetCompteurIdent(ident);
    // The record is dropped after this: its strings move into the article.
    const uint32_t numero = FTable->InsererDeplace(ARecord);
    if (numero == 0) {
        const String texte = Format(SErreurCreation, ATitre.FNom, TexteIndexRefusant());
        AjouterResultatSous(AResultat, NouvelleErreur(texte).get(), texte);
        return;
    }
    ComPtr<IResultat> resultat;
    ApresLectureArticle(AStocke ? AStocke : FTable->RecordDe(numero), numero, resultat, ARecord);
    AjouterSousTitre(AResultat, resultat.get(), ATitre);
    if (FActionsPostLecture)
        for (auto& action : *FActionsPostLecture) {
            resultat = nullptr;
            action->DoExecuter(numero, resultat);
            AjouterSousTitre(AResultat, resultat.get(), ATitre);
        }
}

void TNetXi::LireArticleDansRang(ComPtr<IResultat>& AResultat) {
    // The stored record is the row: read into the buffer that becomes the row, with no default
    // record first (every field is read) and no conversion after.
    TTamponXi tampon(FTable);
    void* record = tampon.Record();
    try {
        FSerialiseurBloc->Lire(record, *FFluxBloc);
    } catch (const Exception& e) {
        throw EExceptionLectureFichier(NouvelleErreur(e.Message()).get());
    }
    TTitreLectureNetXi titre{SErreurConvertion, NomDonnee(), String()};
    InsererArticleDansRang(record, FSerialiseurBloc->ErreurLectureCourante(), AResultat, titre);
}

void TNetXi::InsererArticleDansRang(void* ARecord, const String& AErreur, ComPtr<IResultat>& AResultat,
                                    TTitreLectureNetXi& ATitre) {
    if (!AErreur.empty()) AjouterSousTitre(AResultat, NouvelleErreur(AErreur).get(), ATitre);
    try {
        if (FActionsPostLecture)
            for (auto& action : *FActionsPostLecture) action->Init();
        InsererArticleLu(ARecord, nullptr, AResultat, ATitre);
    } catch (const EExceptionDeserialisationArticle& e) {
        AjouterSousTitre(AResultat, NouvelleErreur(e.Message()).get(), ATitre);
    }
}

bool TNetXi::LireArticlesEnAvance(ComPtr<IResultat>& AResultat, const String& ATitre, uint32_t& ALus) {
    ALus = 0;
    // Post-read actions are left to the plain read: what they look at is not known here.
    if (!FBlocDansArticles || !FFluxBloc || !FFluxBloc->Lecture || SeuilLectureEnAvance == 0 ||
        uint32_t(FNombreArticles) < SeuilLectureEnAvance || AvecActionsPostLecture())
        return false;
    const String& nom = NomDonnee();
    TTitreLectureNetXi titre{SErreurConvertion, nom, String()};
    // A mapped file lets go of the bytes of the entries inserted (LectureAvancee).
    const auto* octets = static_cast<const uint8_t*>(FFluxBloc->Lecture->Memory());
    const String vide;
    // From a lot's row AIndice on, the rows read without a report, each with its ident, inserted
    // as one run (the table's hooks told once of it): how many, 0 when the row is inserted alone.
    // Each reports what ApresLectureArticle says of it, as the row-by-row insertion does. A run is
    // looked for again after each row that goes alone (one an index refuses): runs of at most
    // SuiteMax rows keep that search short when many are refused.
    constexpr uint32_t SuiteMax = 256;
    std::vector<void*> suite;
    const bool identIndexe = FTable->IndexIdent() != nullptr;
    const auto insererSuite = [&](const auto& ALot, const auto& ARecord, uint32_t AIndice, size_t AErreur) {
        const uint32_t limite = std::min(AErreur < ALot.Erreurs.size() ? ALot.Erreurs[AErreur].first : ALot.Nombre,
                                         AIndice + SuiteMax);
        suite.clear();
        for (uint32_t i = AIndice; i < limite && ALot.Etats[i] == TEtatEntreeNetXi::Lu; ++i) {
            void* record = ARecord(i);
            if (identIndexe && FTable->GetIdentArticle(record) == 0) break;
            suite.push_back(record);
        }
        if (suite.size() < 2) return uint32_t(0);
        uint32_t premier = 0;
        const uint32_t inseres = FTable->InsererLotDeplace(suite.data(), uint32_t(suite.size()), premier);
        for (uint32_t k = 0; k < inseres; ++k) {
            const uint32_t numero = premier + k;
            const void* article = FTable->RecordDe(numero);
            if (const uint32_t ident = FTable->GetIdentArticle(article); FTable->CompteurIdent() < ident)
                FTable->SetCompteurIdent(ident);
            ComPtr<IResultat> resultat, apres;
            try {
                ApresLectureArticle(article, numero, apres, suite[k]);
                AjouterSousTitre(resultat, apres.get(), titre);
            } catch (const EExceptionDeserialisationArticle& e) {
                AjouterSousTitre(resultat, NouvelleErreur(e.Message()).get(), titre);
            }
            if (resultat) AjouterResultatSous(AResultat, resultat.get(), ATitre);
        }
        return inseres;
    };
    // A lot's entries inserted in their order, what they report under ATitre; what stopped the
    // read raises.
    const auto inserer = [&](const auto& ALot, const auto& ARecord) {
        using TEtat = TEtatEntreeNetXi;
        size_t suivante = 0; // the lot's next error
        for (uint32_t i = 0; i < ALot.Nombre; ++i) {
            const uint32_t enSuite = insererSuite(ALot, ARecord, i, suivante);
            if (enSuite > 0) {
                i += enSuite - 1;
                continue;
            }
            const bool avecErreur = suivante < ALot.Erreurs.size() && ALot.Erreurs[suivante].first == i;
            const String& erreur = avecErreur ? ALot.Erreurs[suivante++].second : vide;
            ComPtr<IResultat> resultat;
            switch (ALot.Etats[i]) {
            case TEtat::Lu:
                InsererArticleDansRang(ARecord(i), erreur, resultat, titre);
                break;
            case TEtat::NonEcrit:
                resultat = NouvelleErreur(Format(SArticleNonEcrit, nom));
                break;
            case TEtat::CanariFaux:
                throw EExceptionLectureFichier(NouvelleErreur(Format(SCanaryNonVerifie, nom)).get());
            case TEtat::Echec:
                throw EExceptionLectureFichier(NouvelleErreur(erreur).get());
            case TEtat::Exception:
                std::rethrow_exception(ALot.Exception);
            }
            if (resultat) AjouterResultatSous(AResultat, resultat.get(), ATitre);
        }
    };
    const bool canaris = OptionsArticles().AvecCanaris;
    if (TEntreesAnticipeesNetXi* anticipees =
            TOffreEntreesAnticipees::Prendre(*this, *FFluxBloc, uint32_t(FNombreArticles), canaris)) {
        while (ALus < uint32_t(FNombreArticles)) {
            // A decoding behind the read (on a busy machine, below the threads that serve) is
            // not waited for: it stops, and the rest is read from here as without it.
            TEntreesAnticipeesNetXi::TLot* lot = anticipees->PrendreLot();
            if (!lot) {
                anticipees->Arreter();
                break;
            }
            FFluxBloc->Lecture->SetPosition(lot->Fin);
            FFluxBloc->Binaire->CompterTexteLu(lot->OctetsTextes);
            TEntreesAnticipeesNetXi::EntreesPrises += lot->Nombre;
            inserer(*lot, [lot](uint32_t AIndice) { return lot->Record(AIndice); });
            ALus += lot->Nombre;
            LectureAvancee(octets + lot->Fin);
            anticipees->RendreLot();
        }
        if (ALus >= uint32_t(FNombreArticles)) return true;
    }
    const uint32_t nombre = uint32_t(FNombreArticles) - ALus;
    if (nombre < SeuilLectureEnAvance) return false;
    // On the heap: its lots (the states of their entries) would otherwise stay in the stack's
    // pages for the process's life once the read is done.
    // Two threads, when asked, where the records can be stepped over and the block's bytes read
    // through a formatter of their own, for a block of two lots at least.
    const uint32_t fils = FilsLectureEnAvance ? FilsLectureEnAvance : 1;
    const bool deuxFils = fils >= 2 && FFluxBloc->Binaire && FSerialiseurBloc->SautPossible() &&
                          nombre > TLectureAvanceNetXi::ArticlesParLot;
    const auto lecture = std::make_unique<TLectureAvanceNetXi>(FTable->InfosArticle(), FSerialiseurBloc, *FFluxBloc,
                                                               canaris, nombre, deuxFils);
    // The texts the reading thread makes take slabs made here, from the heap grown and faulted in
    // ahead for the read: for each lot, as many slabs as its bytes could fill, for the lots the
    // reader may be ahead by; the ones left go back at the end.
    const bool textes = FSerialiseurBloc->AvecTextesCompacts();
    struct TTranchesPrevues {
        bool Actives;
        ~TTranchesPrevues() {
            if (Actives) LibererTranchesTextesCompactsPrevues();
        }
    } prevues{textes};
    constexpr int64_t TailleTranche = int64_t(TailleTrancheTextesCompacts);
    int64_t fin = FFluxBloc->Lecture->Position();
    if (textes) PrevoirTranchesTextesCompacts(8);
    if (!lecture->Demarrer()) return false;
    for (uint32_t traites = 0; traites < nombre;) {
        TLectureAvanceNetXi::TLot& lot = lecture->Prendre();
        if (lecture->DeuxFils()) {
            // The block's stream where the one thread would have left it after this lot.
            FFluxBloc->Lecture->SetPosition(lot.Fin);
            FFluxBloc->Binaire->CompterTexteLu(lot.OctetsTextes);
        }
        if (textes) {
            const int64_t parLot = (lot.Fin - fin + TailleTranche - 1) / TailleTranche;
            PrevoirTranchesTextesCompacts(uint32_t(std::clamp<int64_t>(parLot * TLectureAvanceNetXi::Lots, 1, 64)));
            fin = lot.Fin;
        }
        inserer(lot, [&](uint32_t AIndice) { return lecture->Record(lot, AIndice); });
        if (lot.Nombre == 0) break;
        traites += lot.Nombre;
        LectureAvancee(octets + lot.Fin);
        lecture->Rendre();
    }
    ALus = uint32_t(FNombreArticles);
    return true;
}

void TNetXi::TraiterPostLecture(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    if (!FTable) return;
    if (FBaseXi && !EtatInclus(etats_netbase::SansArticlesInitiaux))
        FBaseXi->CreerArticlesInitiaux(FTable->ClassType(),
                                       InfosNetBase() && InfosNetBase()->GetCreerArticlesInitiaux());
    if (FDictionnaireConvertisseurs) FDictionnaireConvertisseurs->TraiterPostTable(FTable->ClassType());
}

// The persistence handler -----------------------------------------------------------------------

uint32_t TNetXi::Creer(void* ARecord) {
    const uint32_t ident = FTable->CompteurIdent() + 1;
    FTable->SetIdentArticle(ARecord, ident);
    AvantOperation(0, 0, ARecord);
    const uint32_t numero = FTable->Inserer(ARecord);
    if (numero == 0) {
        const String index =
            FTable->DernierResultat() == resultat_xi::InsertionRefusee ? TexteIndexRefusant() : String();
        ComPtr<IResultat>(new TResultatBaseCreationImpossible(this, NomDonnee(), index))->Declencher();
    }
    FTable->SetCompteurIdent(ident);
    EnregistrerModification(0, numero);
    Notifier();
    ApresOperation(0, numero);
    CopierArticle(numero, ARecord); // the caller sees what the table holds
    return numero;
}

bool TNetXi::Modifier(uint32_t ANumero, void* ARecord) {
    AvantOperation(1, ANumero, ARecord);
    if (!FTable->Remplacer(ANumero, ARecord)) {
        const String index =
            FTable->DernierResultat() == resultat_xi::RemplacementRefuse ? TexteIndexRefusant() : String();
        ComPtr<IResultat>(new TResultatBaseModificationImpossible(this, NomDonnee(), index))->Declencher();
    }
    EnregistrerModification(1, ANumero);
    Notifier();
    ApresOperation(1, ANumero);
    CopierArticle(ANumero, ARecord); // what a hook changed reaches the caller
    return true;
}

bool TNetXi::Supprimer(uint32_t ANumero) {
    {
        TTamponXi copie(FTable);
        FTable->TryLireArticle(ANumero, copie.Record());
        AvantOperation(2, ANumero, copie.Record());
    }
    EnregistrerModification(2, ANumero);
    if (!FTable->Retirer(ANumero))
        ComPtr<IResultat>(new TResultatBaseSuppressionImpossible(this, NomDonnee()))->Declencher();
    Notifier();
    ApresOperation(2, ANumero);
    return true;
}

// Replaying commands ----------------------------------------------------------------------------

void TNetXi::AppliquerCommande(const void* AStocke, int32_t AGenre, ComPtr<IResultat>& AResultat,
                               uint32_t AIdent) {
    AResultat = nullptr;
    if (!FTable) return;
    const bool chargement = EtatInclus(etats_netbase::LectureDonnees);
    uint32_t numero = 0;
    if (AGenre != 0) {
        numero = FTable->NumeroDeIdent(AIdent);
        if (numero == 0) return;
    }
    if (!chargement) try {
            AvantModification(AGenre, numero);
        } catch (const Exception&) {
        }

    TTamponXi tampon(FTable);
    void* record = tampon.Record();
    CopierArticle(numero, record);
    if (AGenre != 2) {
        ComPtr<IResultat> conversion;
        StockeVersMemoire(AStocke, record, conversion, AGenre);
    }
    if (!chargement) try {
            AvantOperation(AGenre, numero, record);
        } catch (const Exception&) {
        }

    const String& nom = NomDonnee();
    switch (AGenre) {
    case 0: {
        const uint32_t cree = FTable->Inserer(record);
        if (cree == 0) {
            AResultat =
                NouvelleErreur(Format(netxi_messages::SImpossibleCreer, nom, -FTable->DernierResultat()));
            break;
        }
        numero = cree;
        const uint32_t ident = FTable->IdentDeNumero(cree);
        if (FTable->CompteurIdent() < ident) FTable->SetCompteurIdent(ident);
        if (chargement)
            ApresLectureArticle(AStocke, cree, AResultat, record);
        else
            ApresOperation(0, cree);
        break;
    }
    case 1: {
        const uint32_t ident = FTable->GetIdentArticle(record);
        if (FTable->CompteurIdent() < ident) FTable->SetCompteurIdent(ident);
        if (!FTable->Remplacer(numero, record)) {
            AResultat = NouvelleErreur(Format(SImpossibleModifier, nom, -FTable->DernierResultat()));
            break;
        }
        if (chargement)
            ApresLectureArticle(AStocke, numero, AResultat, record);
        else
            ApresOperation(1, numero);
        break;
    }
    case 2:
        if (!FTable->Retirer(numero)) {
            AResultat = NouvelleErreur(Format(SImpossibleSupprimer, nom, -FTable->DernierResultat()));
            break;
        }
        if (!chargement) ApresOperation(2, 0);
        break;
    default:
        break;
    }
    if (!chargement && !AResultat) ApresModification(AGenre, numero);
}

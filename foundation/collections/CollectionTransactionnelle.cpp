#include "foundation/collections/CollectionTransactionnelle.h"

#include "foundation/collections/ReserveParFil.h"
#include "foundation/rtl/Exceptions.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

TLX_CLASS_IMPL(TCollection_Transactionnelle_Base)

namespace {
constexpr int32_t CapaciteInitiale = 20;
constexpr int32_t MargeAffectation = 20;
// Storage grows by half plus one; past this many elements by a quarter, so that the large
// lists of a base (slots, sorted numbers: millions of entries) leave little unused.
constexpr int32_t SeuilCroissanceLente = 64 * 1024;

// One element (at most 8 bytes): the usual sizes copy inline, without a library call.
inline void CopierElement(void* ADestination, const void* ASource, size_t ATaille) {
    switch (ATaille) {
    case 4:
        std::memcpy(ADestination, ASource, 4);
        break;
    case 8:
        std::memcpy(ADestination, ASource, 8);
        break;
    default:
        std::memcpy(ADestination, ASource, ATaille);
        break;
    }
}

int64_t Croissance(int32_t ACount) {
    return ACount < SeuilCroissanceLente ? int64_t(ACount) / 2 + 1 : int64_t(ACount) / 4;
}

// The journals of the collections whose outermost level closed on this thread, emptied with
// their blocks kept: a transaction touches tens of collections (a table's slots and free
// numbers, two lists per index), and each would otherwise build a journal, its level record
// and its first blocks at the opening and free them all at the end.
using TReserveJournauxCollections = TReserveParFil<std::unique_ptr<TJournalRollback>, 128>;

std::unique_ptr<TJournalRollback> PrendreJournalCollection() {
    std::unique_ptr<TJournalRollback> journal;
    if (!TReserveJournauxCollections::Prendre(journal))
        journal = std::make_unique<TJournalRollback>(int32_t(sizeof(TypeOpPosVal)));
    return journal;
}

// Empties the journal (closing its levels) and keeps it, or frees it when the reserve is full or
// gone (threads ending, the process exiting).
void RendreJournalCollection(std::unique_ptr<TJournalRollback> AJournal) noexcept {
    AJournal->Vider();
    TReserveJournauxCollections::Rendre(AJournal);
}
} // namespace

TCollection_Transactionnelle_Base::~TCollection_Transactionnelle_Base() {
    FJournal.reset(); // frees the storage its backups still hold
    std::free(Bloc());
}

void TCollection_Transactionnelle_Base::InitTrans() {
    if (!FJournal) FJournal = PrendreJournalCollection();
    FJournal->InitNewTrans();
}

void TCollection_Transactionnelle_Base::Commit() {
    if (!FJournal) throw EInvalidOperation(u"Validation sans transaction ouverte");
    if (FJournal->NbTrans() == 1)
        RendreJournalCollection(std::move(FJournal));
    else
        FJournal->ValiderNiveau();
}

void TCollection_Transactionnelle_Base::Rollback() {
    if (!FJournal) throw EInvalidOperation(u"Annulation sans transaction ouverte");
    // Detached for the duration, so that undoing records journals nothing.
    std::unique_ptr<TJournalRollback> journal = std::move(FJournal);
    try {
        journal->AbandonnerOpsApresBackup();
        while (TypeOpRollback* op = journal->ExtraireOp()) {
            AnnulerOp(*journal, op);
            journal->Liberer(op);
        }
    } catch (...) {
        FJournal = std::move(journal);
        throw;
    }
    if (journal->NbTrans() == 1) { // the journal goes with the outermost level
        RendreJournalCollection(std::move(journal));
        return;
    }
    journal->FermerNiveau();
    FJournal = std::move(journal);
}

void TCollection_Transactionnelle_Base::AnnulerOp(TJournalRollback& AJournal, TypeOpRollback* AOp) {
    const TypeOpPosVal* p = TJournalRollback::PosVal(AOp);
    switch (AOp->Genre) {
    case opRestore: {
        if (TJournalRollback::EstBackupLibere(p)) break;
        int32_t count;
        void* contenu;
        AJournal.ReprendreBackup(AOp, count, contenu);
        std::free(Bloc());
        FItems = contenu;
        FDebut = 0;
        FCount = FCapacity = count;
        break;
    }
    case opInsert:
    case opDel:
    case opMove:
    case opSet:
        ExecuterOp(AOp->Genre, p);
        break;
    default:
        break;
    }
}

void TCollection_Transactionnelle_Base::AppliquerOpStandard(TypeGenreRollback AGenre,
                                                            const TypeOpPosVal* APayload) {
    switch (AGenre) {
    case opInsert:
        InsererBrut(APayload->Pos, &APayload->Val);
        break;
    case opDel: {
        uint64_t ignore;
        SupprimerBrut(APayload->Pos, &ignore);
        break;
    }
    case opMove:
        DeplacerBrut(APayload->Pos, int32_t(APayload->Val));
        break;
    case opSet:
        CopierElement(Adresse(APayload->Pos), &APayload->Val, size_t(FTailleElement));
        break;
    default:
        break;
    }
}

void TCollection_Transactionnelle_Base::Journaliser(TypeGenreRollback AGenre, int32_t APos,
                                                    const void* AVal) {
    if (!FJournal) return;
    uint64_t brut = 0;
    CopierElement(&brut, AVal, size_t(FTailleElement));
    FJournal->AjouterOp(AGenre, APos, brut);
}

void TCollection_Transactionnelle_Base::Reallouer(int32_t ACapacite) {
    if (ACapacite <= 0) {
        std::free(Bloc());
        FItems = nullptr;
        FDebut = 0;
        FCapacity = 0;
        return;
    }
    void* p = std::realloc(Bloc(), size_t(ACapacite) * size_t(FTailleElement));
    if (!p) throw std::bad_alloc();
    FItems = static_cast<char*>(p) + size_t(FDebut) * size_t(FTailleElement);
    FCapacity = ACapacite;
}

void TCollection_Transactionnelle_Base::Ramener() {
    if (FDebut == 0) return;
    const size_t taille = size_t(FTailleElement);
    char* bloc = Bloc();
    if (FCount > 0) std::memmove(bloc, FItems, size_t(FCount) * taille);
    // The slots left behind hold no stale element.
    const int32_t debutLaisses = std::max(FCount, FDebut);
    std::memset(bloc + size_t(debutLaisses) * taille, 0, size_t(FDebut + FCount - debutLaisses) * taille);
    FItems = bloc;
    FDebut = 0;
}

void TCollection_Transactionnelle_Base::OuvrirDevant(int32_t ANb) {
    const size_t taille = size_t(FTailleElement);
    if (FCapacity - FCount < ANb) {
        const int64_t voulu = int64_t(FCapacity) + ANb;
        if (voulu > std::numeric_limits<int32_t>::max()) return;
        Reallouer(int32_t(voulu));
    }
    char* bloc = Bloc();
    std::memmove(bloc + size_t(ANb) * taille, bloc, size_t(FCount) * taille);
    std::memset(bloc, 0, size_t(ANb) * taille);
    FItems = bloc + size_t(ANb) * taille;
    FDebut = ANb;
}

void TCollection_Transactionnelle_Base::InsererBrut(int32_t APos, const void* AVal) {
    const size_t taille = size_t(FTailleElement);
    if (APos < FCount - APos && FDebut == 0 && FCount >= SeuilDevant) OuvrirDevant(int32_t(Croissance(FCount)));
    if (FDebut > 0 && APos < FCount - APos) {
        // The elements before the position move one step towards the front.
        FItems = Adresse(-1);
        --FDebut;
        if (APos > 0) std::memmove(FItems, Adresse(1), size_t(APos) * taille);
    } else {
        if (!FItems) {
            Reallouer(CapaciteInitiale);
        } else if (FDebut + FCount >= FCapacity) {
            // The front room is taken back when it is a quarter of the elements or more: the
            // move is then paid for by as many insertions; else the block grows, room kept.
            if (FDebut > 0 && int64_t(FDebut) * 4 >= FCount)
                Ramener();
            else
                Reallouer(int32_t(std::min<int64_t>(int64_t(FDebut) + FCount + Croissance(FCount),
                                                    std::numeric_limits<int32_t>::max())));
        }
        char* place = Adresse(APos);
        if (APos < FCount) std::memmove(place + taille, place, size_t(FCount - APos) * taille);
    }
    CopierElement(Adresse(APos), AVal, taille);
    ++FCount;
    Journaliser(opDel, APos, AVal);
}

void TCollection_Transactionnelle_Base::SupprimerBrut(int32_t APos, void* AVal) {
    const size_t taille = size_t(FTailleElement);
    CopierElement(AVal, Adresse(APos), taille);
    const uint64_t zero = 0;
    // The slot just past the elements reads zero afterwards, whichever side moves: the front
    // side moves only when that slot lies in the block.
    if (APos < FCount - 1 - APos && FDebut + FCount < FCapacity) {
        // The elements before the position move one step towards the end.
        if (APos > 0) std::memmove(Adresse(1), FItems, size_t(APos) * taille);
        CopierElement(FItems, &zero, taille);
        CopierElement(Adresse(FCount), &zero, taille);
        FItems = Adresse(1);
        ++FDebut;
    } else if (APos < FCount - 1) {
        std::memmove(Adresse(APos), Adresse(APos + 1), size_t(FCount - APos - 1) * taille);
        CopierElement(Adresse(FCount - 1), &zero, taille);
    } else {
        CopierElement(Adresse(APos), &zero, taille);
    }
    --FCount;
    Journaliser(opInsert, APos, AVal);
}

void TCollection_Transactionnelle_Base::DeplacerBrut(int32_t APos1, int32_t APos2) {
    if (APos1 == APos2) return;
    const size_t taille = size_t(FTailleElement);
    uint64_t element;
    CopierElement(&element, Adresse(APos1), taille);
    if (APos1 < APos2)
        std::memmove(Adresse(APos1), Adresse(APos1 + 1), size_t(APos2 - APos1) * taille);
    else
        std::memmove(Adresse(APos2 + 1), Adresse(APos2), size_t(APos1 - APos2) * taille);
    CopierElement(Adresse(APos2), &element, taille);
    if (FJournal) FJournal->AjouterOp(opMove, APos2, uint32_t(APos1));
}

void TCollection_Transactionnelle_Base::StockerBrut(int32_t APos, const void* AVal) {
    uint64_t ancien;
    CopierElement(&ancien, Adresse(APos), size_t(FTailleElement));
    CopierElement(Adresse(APos), AVal, size_t(FTailleElement));
    Journaliser(opSet, APos, &ancien);
}

void TCollection_Transactionnelle_Base::Clear() {
    if (FJournal) {
        // The journal keeps (and frees) the block itself, its elements at its start.
        Ramener();
        FJournal->SauverContenu(FCount, FItems);
        FItems = nullptr;
        FCapacity = 0;
    } else {
        FItems = Bloc();
        FDebut = 0;
    }
    FCount = 0;
}

void TCollection_Transactionnelle_Base::Grow(int32_t ALength) {
    Ramener();
    Reallouer(ALength);
    FCount = std::min(FCount, FCapacity);
}

void TCollection_Transactionnelle_Base::PreparerAffectation(int32_t ANb) {
    Clear();
    if (FCapacity < ANb) Reallouer(ANb + MargeAffectation);
}

void TCollection_Transactionnelle_Base::AffecterBrut(const void* AVals, int32_t ANb) {
    PreparerAffectation(ANb);
    if (ANb > 0) std::memcpy(FItems, AVals, size_t(ANb) * size_t(FTailleElement));
    FCount = std::max(ANb, 0);
}

bool TCollection_Transactionnelle_Base::EgalBrut(const void* AVals, size_t ANb) const {
    if (ANb != size_t(FCount)) return false;
    return ANb == 0 || std::memcmp(FItems, AVals, ANb * size_t(FTailleElement)) == 0;
}

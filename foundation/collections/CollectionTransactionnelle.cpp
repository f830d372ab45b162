#include "foundation/collections/CollectionTransactionnelle.h"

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
} // namespace

TCollection_Transactionnelle_Base::~TCollection_Transactionnelle_Base() {
    FJournal.reset(); // frees the storage its backups still hold
    std::free(FItems);
}

void TCollection_Transactionnelle_Base::InitTrans() {
    if (!FJournal) FJournal = std::make_unique<TJournalRollback>(int32_t(sizeof(TypeOpPosVal)));
    FJournal->InitNewTrans();
}

void TCollection_Transactionnelle_Base::Commit() {
    if (!FJournal) throw EInvalidOperation(u"Validation sans transaction ouverte");
    if (FJournal->NbTrans() == 1)
        FJournal.reset();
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
    if (journal->NbTrans() == 1) return; // the journal goes with the outermost level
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
        std::free(FItems);
        FItems = contenu;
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
        std::free(FItems);
        FItems = nullptr;
        FCapacity = 0;
        return;
    }
    void* p = std::realloc(FItems, size_t(ACapacite) * size_t(FTailleElement));
    if (!p) throw std::bad_alloc();
    FItems = p;
    FCapacity = ACapacite;
}

void TCollection_Transactionnelle_Base::InsererBrut(int32_t APos, const void* AVal) {
    if (!FItems)
        Reallouer(CapaciteInitiale);
    else if (FCount >= FCapacity)
        Reallouer(int32_t(std::min<int64_t>(int64_t(FCount) + Croissance(FCount), std::numeric_limits<int32_t>::max())));
    const size_t taille = size_t(FTailleElement);
    char* place = Adresse(APos);
    if (APos < FCount) std::memmove(place + taille, place, size_t(FCount - APos) * taille);
    CopierElement(place, AVal, taille);
    ++FCount;
    Journaliser(opDel, APos, AVal);
}

void TCollection_Transactionnelle_Base::SupprimerBrut(int32_t APos, void* AVal) {
    const size_t taille = size_t(FTailleElement);
    char* place = Adresse(APos);
    CopierElement(AVal, place, taille);
    if (APos < FCount - 1) std::memmove(place, place + taille, size_t(FCount - APos - 1) * taille);
    --FCount;
    const uint64_t zero = 0;
    CopierElement(Adresse(FCount), &zero, taille);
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
        FJournal->SauverContenu(FCount, FItems);
        FItems = nullptr;
        FCapacity = 0;
    }
    FCount = 0;
}

void TCollection_Transactionnelle_Base::Grow(int32_t ALength) {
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

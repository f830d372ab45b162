#include "foundation/collections/JournalRollback.h"

#include <algorithm>
#include <cstdlib>

TLX_CLASS_IMPL(TJournalRollback)

TJournalRollback::TJournalRollback(int32_t ATailleMaxAuxData)
    : TAllocateurParBloc(int32_t(sizeof(TypeOpRollback)) +
                             std::max<int32_t>(ATailleMaxAuxData, int32_t(sizeof(TypeOpPosVal))),
                         3) {}

TJournalRollback::~TJournalRollback() {
    while (FTransactionCourante) FermerNiveau();
    while (TTransaction* niveau = FNiveauxLibres) {
        FNiveauxLibres = niveau->Next;
        delete niveau;
    }
}

void TJournalRollback::Vider() {
    while (FTransactionCourante) FermerNiveau();
    // Held backups belong to levels: none is left once they are closed. Should one remain in a
    // record, its storage is freed all the same before the records are forgotten.
    for (TypeOpRollback* op = FOp; op && FNbBackups > 0; op = op->Next)
        if (op->Genre == opRestore && !EstBackupLibere(PosVal(op))) LibererBackup(op);
    FOp = nullptr;
    // Every record goes at once: the blocks are handed out again from their first element.
    FNbElemsAlloues = 0;
    if (FNbElementsProchaineAlloc > ElementsGardesMax)
        Clear();
    else
        Recommencer();
}

void TJournalRollback::InitNewTrans() {
    TTransaction* niveau = FNiveauxLibres;
    if (niveau) {
        FNiveauxLibres = niveau->Next;
        *niveau = TTransaction{FTransactionCourante, FOp, nullptr};
    } else {
        niveau = new TTransaction{FTransactionCourante, FOp, nullptr};
    }
    FTransactionCourante = niveau;
    ++FNbTrans;
}

void* TJournalRollback::AjouterOpPosVal(TypeGenreRollback AGenre) {
    // Without a level nothing could be undone; with a full backup nothing needs to be.
    if (!FTransactionCourante || FTransactionCourante->FullBackup) return nullptr;
    auto* op = static_cast<TypeOpRollback*>(Allouer());
    op->Genre = AGenre;
    op->Next = FOp;
    FOp = op;
    return PosVal(op);
}

void TJournalRollback::AjouterOp(TypeGenreRollback AGenre, int32_t APos, uint64_t AVal) {
    if (auto* p = static_cast<TypeOpPosVal*>(AjouterOpPosVal(AGenre))) {
        p->Pos = APos;
        p->Val = AVal;
    }
}

void TJournalRollback::SauverContenu(int32_t ACount, void* AContenu) {
    auto* p = static_cast<TypeOpPosVal*>(AjouterOpPosVal(opRestore));
    if (!p) {
        // The level's own backup already brings back the state the level started from.
        // (Without a level, nothing would ever give the storage back.)
        std::free(AContenu);
        return;
    }
    p->Pos = ACount;
    p->Contenu = AContenu;
    FTransactionCourante->FullBackup = FOp;
    ++FNbBackups;
}

void TJournalRollback::ValiderNiveau() {
    TTransaction* niveau = FTransactionCourante;
    if (niveau->FullBackup) {
        if (!niveau->Next->FullBackup)
            niveau->Next->FullBackup = niveau->FullBackup;
        else
            LibererBackup(niveau->FullBackup);
        niveau->FullBackup = nullptr;
    }
    FermerNiveau();
}

void TJournalRollback::AbandonnerOpsApresBackup() {
    const TypeOpRollback* backup = FTransactionCourante->FullBackup;
    if (!backup) return;
    while (FOp != backup) {
        TypeOpRollback* op = FOp;
        FOp = op->Next;
        // Only released backups can lie there; a held one would otherwise leak.
        if (op->Genre == opRestore && !EstBackupLibere(PosVal(op))) LibererBackup(op);
        Liberer(op);
    }
}

TypeOpRollback* TJournalRollback::ExtraireOp() {
    TypeOpRollback* op = FOp;
    if (op == FTransactionCourante->PrevOp) return nullptr;
    FOp = op->Next;
    return op;
}

void TJournalRollback::ReprendreBackup(TypeOpRollback* AOp, int32_t& ACount, void*& AContenu) {
    TypeOpPosVal* p = PosVal(AOp);
    ACount = p->Pos;
    AContenu = p->Contenu;
    p->Pos = -1;
    p->Contenu = nullptr;
    --FNbBackups;
    if (FTransactionCourante->FullBackup == AOp) FTransactionCourante->FullBackup = nullptr;
}

void TJournalRollback::FermerNiveau() {
    TTransaction* niveau = FTransactionCourante;
    if (niveau->FullBackup && !EstBackupLibere(PosVal(niveau->FullBackup))) LibererBackup(niveau->FullBackup);
    FTransactionCourante = niveau->Next;
    niveau->Next = FNiveauxLibres;
    FNiveauxLibres = niveau;
    --FNbTrans;
}

void TJournalRollback::LibererBackup(TypeOpRollback* AOp) {
    TypeOpPosVal* p = PosVal(AOp);
    std::free(p->Contenu);
    p->Pos = -1;
    p->Contenu = nullptr;
    --FNbBackups;
}

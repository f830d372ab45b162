#include "data/xi/AllocateursXi.h"

TLX_CLASS_IMPL(TAllocateurArticlesXi)
TLX_CLASS_IMPL(TAllocateurBackups)
TLX_CLASS_IMPL(TAllocateurBufferTmp)

namespace {

bool ContientChaines(const TTypeInfo* AType) {
    switch (AType->Kind) {
    case tkUString:
        return true;
    case tkRecord:
        for (size_t i = 0; i < AType->NbChamps; ++i)
            if (ContientChaines(AType->Champs[i].Type)) return true;
        return false;
    case tkArray:
        return AType->ElType && AType->ElCount > 0 && ContientChaines(AType->ElType);
    default:
        return false;
    }
}

void AjusterChaines(void* ARecord, const TTypeInfo* AType) {
    auto* octets = static_cast<char*>(ARecord);
    switch (AType->Kind) {
    case tkUString: {
        auto* chaine = static_cast<String*>(ARecord);
        if (chaine->capacity() > chaine->size()) chaine->shrink_to_fit();
        return;
    }
    case tkRecord:
        for (size_t i = 0; i < AType->NbChamps; ++i)
            AjusterChaines(octets + AType->Champs[i].Offset, AType->Champs[i].Type);
        return;
    case tkArray:
        if (AType->ElType)
            for (size_t i = 0; i < AType->ElCount; ++i) AjusterChaines(octets + i * AType->ElSize, AType->ElType);
        return;
    default:
        return;
    }
}

} // namespace

void AjusterCapaciteChaines(void* ARecord, const TTypeInfo* AType) {
    // Called for every row moved into a table: a type without String (its texts compact, or
    // none) is known after its first row, and costs no walk of its fields after that.
    thread_local const TTypeInfo* t_typeSansChaines = nullptr;
    if (AType == t_typeSansChaines) return;
    if (!ContientChaines(AType)) {
        t_typeSansChaines = AType;
        return;
    }
    AjusterChaines(ARecord, AType);
}

TAllocateurArticlesXi::TAllocateurArticlesXi(const TypeInfosArticleXi& AInfos, int32_t ANbElementsPremierBloc,
                                             std::vector<uintptr_t>* AAdresses, uint32_t AMaxBlocs)
    : TAllocateurParBloc(AInfos.PositionRecord + int32_t(AInfos.TailleRecord), ANbElementsPremierBloc),
      FInfos(AInfos) {
    NumeroterBlocs(AAdresses, AMaxBlocs);
}

TArticleXi_* TAllocateurArticlesXi::Nouveau(const void* ASource, bool ADeplacer) {
    uint32_t place;
    auto* a = static_cast<TArticleXi_*>(AllouerPlace(place));
    a->FTransaction = 0;
    a->FPlace = place;
    void* record = a->Record(FInfos.PositionRecord);
    if (!FInfos.AvecFinalisation) {
        CopierOctetsRecord(record, ASource, FInfos.TailleRecord);
        return a;
    }
    // Built as a copy in one go: the record's memory is written once, not zeroed first.
    try {
        if (ADeplacer)
            FInfos.ConstruireDeplace(const_cast<void*>(ASource), record);
        else
            FInfos.ConstruireCopie(ASource, record);
    } catch (...) {
        LibererPlace(a, place);
        throw;
    }
    return a;
}

void TAllocateurArticlesXi::Rendre(TArticleXi_* AArticle) {
    if (!AArticle) return;
    if (FInfos.AvecFinalisation && AArticle->FTransaction != TArticleXi_::TagAbandonne)
        FInfos.Detruire(AArticle->Record(FInfos.PositionRecord));
    LibererPlace(AArticle, AArticle->FPlace);
}

void TAllocateurArticlesXi::Abandonner(TArticleXi_* AArticle) {
    if (FInfos.AvecFinalisation) FInfos.Detruire(AArticle->Record(FInfos.PositionRecord));
    AArticle->FTransaction = TArticleXi_::TagAbandonne;
}

TAllocateurBackups::TAllocateurBackups(const TypeInfosArticleXi& AInfos, int32_t ANbElementsPremierBloc)
    : TAllocateurParBloc(TSauvegardeXi::PositionRecord + int32_t(AInfos.TailleRecord),
                         ANbElementsPremierBloc),
      FInfos(AInfos) {}

TSauvegardeXi* TAllocateurBackups::SauverGere(TArticleXi_* AArticle) {
    auto* s = static_cast<TSauvegardeXi*>(Allouer());
    s->FArticle = AArticle;
    s->FTransaction = AArticle->FTransaction;
    s->FReserve = 0;
    void* record = s->Record();
    try {
        FInfos.ConstruireCopie(AArticle->Record(FInfos.PositionRecord), record);
    } catch (...) {
        Liberer(s);
        throw;
    }
    return s;
}

TAllocateurBufferTmp::TAllocateurBufferTmp(const TypeInfosArticleXi& AInfos, int32_t ANbElementsPremierBloc)
    : TAllocateurParBloc(int32_t(AInfos.TailleRecord), ANbElementsPremierBloc), FInfos(AInfos) {}

void* TAllocateurBufferTmp::Obtenir() {
    void* t = Allouer();
    try {
        FInfos.Construire(t);
    } catch (...) {
        Liberer(t);
        throw;
    }
    return t;
}

void TAllocateurBufferTmp::Rendre(void* ATampon) {
    if (!ATampon) return;
    FInfos.Detruire(ATampon);
    Liberer(ATampon);
}

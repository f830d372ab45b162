#include "data/xi/AllocateursXi.h"

TLX_CLASS_IMPL(TAllocateurArticlesXi)
TLX_CLASS_IMPL(TAllocateurBackups)
TLX_CLASS_IMPL(TAllocateurBufferTmp)

TAllocateurArticlesXi::TAllocateurArticlesXi(const TypeInfosArticleXi& AInfos, int32_t ANbElementsPremierBloc)
    : TAllocateurParBloc(AInfos.PositionRecord + int32_t(AInfos.TailleRecord), ANbElementsPremierBloc),
      FInfos(AInfos) {}

TArticleXi_* TAllocateurArticlesXi::Nouveau(const void* ASource) {
    auto* a = static_cast<TArticleXi_*>(Allouer());
    a->FTransaction = 0;
    a->FNumero = 0;
    void* record = a->Record(FInfos.PositionRecord);
    if (!FInfos.AvecFinalisation) {
        CopierOctetsRecord(record, ASource, FInfos.TailleRecord);
        return a;
    }
    try {
        FInfos.Construire(record);
        try {
            FInfos.Copier(ASource, record);
        } catch (...) {
            FInfos.Detruire(record);
            throw;
        }
    } catch (...) {
        Liberer(a);
        throw;
    }
    return a;
}

void TAllocateurArticlesXi::Rendre(TArticleXi_* AArticle) {
    if (!AArticle) return;
    if (FInfos.AvecFinalisation && AArticle->FTransaction != TArticleXi_::TagAbandonne)
        FInfos.Detruire(AArticle->Record(FInfos.PositionRecord));
    AArticle->FTransaction = -1;
    Liberer(AArticle);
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
        FInfos.Construire(record);
        FInfos.Copier(AArticle->Record(FInfos.PositionRecord), record);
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

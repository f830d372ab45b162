#include "data/xi/TransactionXi.h"

#include "data/xi/SetupBaseXi.h"

#include <algorithm>
#include <memory>
#include <utility>

TLX_CLASS_IMPL(TInfosTransactionSupplementaire)

namespace {
constexpr int32_t PasTag = 4;
constexpr int32_t TagValideHorsTransaction = -2;
// The largest backup list kept between levels (2 MiB of pointers).
constexpr size_t MaxBackupsRecycles = size_t(1) << 18;
// The largest list of created or removed articles a kept level keeps the room of.
constexpr size_t MaxArticlesNiveauRecycle = 4096;

template <class T>
void ViderEnGardantPlace(std::vector<T>& AListe, size_t AMax) {
    if (AListe.capacity() > AMax)
        std::vector<T>().swap(AListe);
    else
        AListe.clear();
}

void LibererSauvegardes(const std::vector<THookXi*>& AHooks, std::vector<THookXi*>& ASauves, bool AValider) {
    // The hook list does not change while a level is open: saved counterparts match by position.
    const size_t nb = std::min(AHooks.size(), ASauves.size());
    for (size_t i = 0; i < nb; ++i) {
        if (AValider)
            AHooks[i]->ValiderNiveau(ASauves[i]);
        else
            AHooks[i]->AnnulerNiveau(ASauves[i]);
        delete std::exchange(ASauves[i], nullptr);
    }
}
} // namespace

void TXi::RattacherTransactionsBase(TypeTransactionsBaseXi* ATransactions, uint32_t ARang) {
    FTransactionsBase = ATransactions;
    FDebutsBase = ATransactions ? ATransactions->Profondeur : 0;
    FRangBase = ARang;
}

void TXi::PrendreDebutsBase() {
    // Begins only count until a change: taken now, they are what a begin on every table at each
    // base transaction's start would have left.
    TypeTransactionsBaseXi& base = *FTransactionsBase;
    for (; FDebutsBase < base.Profondeur; ++FDebutsBase) {
        base.Ouvertes[FDebutsBase]->Tables.push_back(this);
        ++FNbDebutsEnAttente;
    }
}

void TXi::OuvrirNiveau() {
    --FNbDebutsEnAttente;
    std::unique_ptr<TInfosTransaction> niveau(std::exchange(FNiveauLibre, nullptr));
    if (!niveau) niveau = std::make_unique<TInfosTransaction>();
    LireEntete(niveau->FEntete);
    niveau->FHooksSauves.reserve(FHooks.size());
    for (THookXi* h : FHooks) niveau->FHooksSauves.push_back(h->DebutNiveau());
    FNumerosLibres.InitTrans();
    FArticles.InitTrans();
    niveau->FBackups.swap(FBackupsRecycles);
    niveau->FTag = FTransactionCourante ? FTransactionCourante->FTag + PasTag : PasTag;
    FTransactionCourante = niveau.release();
    FNbDebutsEnAttente = 0;
}

void TXi::ValiderTransaction() {
    if (FNbDebutsEnAttente > 0) {
        --FNbDebutsEnAttente;
        return;
    }
    if (!FTransactionCourante) return; // an end without a begin: nothing to end
    if (FTransactionCourante->FEntete.NbDebutsEnAttente > 0) {
        --FTransactionCourante->FEntete.NbDebutsEnAttente;
        return;
    }
    CommitNiveau();
}

void TXi::AnnulerTransaction() {
    if (FNbDebutsEnAttente > 0) {
        --FNbDebutsEnAttente;
        return;
    }
    if (!FTransactionCourante) return;
    RollbackNiveau();
}

void TXi::CommitNiveau() {
    std::unique_ptr<TInfosTransaction> niveau(FTransactionCourante);
    TInfosTransaction* englobant = niveau->FEntete.TransactionCourante;
    for (TSauvegardeXi* s : niveau->FBackups) {
        TArticleXi_* article = s->FArticle;
        article->FTransaction = s->FTransaction;
        if (!englobant || englobant->Possede(article)) {
            FAllocBackups->Rendre(s);
        } else {
            englobant->FBackups.push_back(s);
            article->FTransaction = englobant->TagSauve();
        }
    }
    for (TArticleXi_* a : niveau->FRetires) LibererArticle(a, englobant);
    for (TArticleXi_* a : niveau->FCrees) {
        if (a->FTransaction == TArticleXi_::TagAbandonne) {
            FAllocArticles->Rendre(a);
        } else if (englobant) {
            a->FTransaction = englobant->TagCree();
            englobant->FCrees.push_back(a);
        } else {
            a->FTransaction = TagValideHorsTransaction;
        }
    }
    RecyclerBackups(niveau->FBackups);
    FAllocBackups->Recommencer();
    FTransactionCourante = englobant;
    FNumerosLibres.Commit();
    FArticles.Commit();
    LibererSauvegardes(FHooks, niveau->FHooksSauves, true);
    RecyclerNiveau(std::move(niveau));
}

void TXi::RollbackNiveau() {
    ++FChangements;
    std::unique_ptr<TInfosTransaction> niveau(FTransactionCourante);
    for (TSauvegardeXi* s : niveau->FBackups) {
        TArticleXi_* article = s->FArticle;
        CopierRecord(s->Record(), Enregistrement(article));
        article->FTransaction = s->FTransaction;
        FAllocBackups->Rendre(s);
    }
    for (TArticleXi_* a : niveau->FCrees) FAllocArticles->Rendre(a);
    RecyclerBackups(niveau->FBackups);
    FAllocBackups->Recommencer();
    const TypeEnteteXi entete = niveau->FEntete;
    LibererSauvegardes(FHooks, niveau->FHooksSauves, false);
    FNumerosLibres.Rollback();
    Assign(entete);
    RecyclerNiveau(std::move(niveau));
    // Slots set to nil get their removed articles back: those stayed alive.
    FArticles.Rollback();
}

void TXi::RecyclerBackups(std::vector<TSauvegardeXi*>& ABackups) {
    if (ABackups.capacity() <= FBackupsRecycles.capacity() || ABackups.capacity() > MaxBackupsRecycles) return;
    ABackups.clear();
    FBackupsRecycles.swap(ABackups);
}

void TXi::RecyclerNiveau(std::unique_ptr<TInfosTransaction> ANiveau) {
    if (FNiveauLibre) return;
    ViderEnGardantPlace(ANiveau->FBackups, MaxBackupsRecycles);
    ViderEnGardantPlace(ANiveau->FCrees, MaxArticlesNiveauRecycle);
    ViderEnGardantPlace(ANiveau->FRetires, MaxArticlesNiveauRecycle);
    ANiveau->FHooksSauves.clear();
    ANiveau->FNbAbandonnes = 0;
    FNiveauLibre = ANiveau.release();
}

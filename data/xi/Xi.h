#pragma once
// The Xi table: an in-memory table of records of one row type, kept as numbered articles.
//
// Articles are numbered from 1; a number is the article's place in the slot list, so it
// designates the same article while the article exists, and the numbers of removed
// articles are given again to later insertions, smallest first. A slot holds four bytes, the
// article's place in the table's numbered blocks (AllocateurParBloc.h), 0 for nil.
//
//     slot list  [a1][a2][nil][a4][a5][nil][nil]     physical count 7
//                 '-- logical count 5 = articles 4 + free numbers {3} --'
//
// Invariants: the logical slot count is the article count plus the number of free numbers;
// the free set holds exactly the numbers of the nil slots below it; in a non-empty table
// the number equal to the logical count is an article; slots beyond it are nil.
//
// Hooks (indexes, number sets) see every change before and after it; a "before" hook may
// refuse it. Tables support lazy nested transactions (TransactionXi.h). The engine works on
// records as bytes through the row descriptor; the typed layer (XiTypes.h) wraps it.

#include "data/xi/AllocateursXi.h"
#include "data/xi/NumerosLibresXi.h"
#include "data/xi/ObjIntf.h"
#include "foundation/collections/CollectionTransactionnelle.h"

#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

class TXi;
class TIndexCreation_;
class TSetupBaseXi;
struct TInfosTransaction;
struct TypeTransactionBaseXi;

// The base transactions open over the tables of one base (SetupBaseXi.h), outermost first. A
// table of the base takes their begins at its first change in them, and is then listed in each,
// so that a base transaction begins and commits over the tables it changed, not over every one.
struct TypeTransactionsBaseXi {
    uint32_t Profondeur = 0; // Ouvertes.size()
    std::vector<TypeTransactionBaseXi*> Ouvertes;
};

// The slot list: slot i-1 holds the place of the article numbered i, or 0.
class TListeArticlesXi : public TCollection_Transactionnelle<uint32_t> {
public:
    void Append(uint32_t APlace) { InsererInterne(FCount, APlace); }
    void SetVal(int32_t APos, uint32_t APlace) { StockerInterne(APos, APlace); }
    const uint32_t* Donnees() const { return Elements(); }
    void ExecuterOp(TypeGenreRollback AGenre, const TypeOpPosVal* APayload) override {
        AppliquerOpStandard(AGenre, APayload);
    }
};

// A table's articles by number, read in place: [i] is the article numbered i + 1, nil for a free
// number. Valid until the table's next insertion (the slots and the blocks may move).
class TSlotsXi {
public:
    TSlotsXi(const uint32_t* APlaces, const uintptr_t* AAdresses) : FPlaces(APlaces), FAdresses(AAdresses) {}
    TArticleXi_* operator[](size_t AIndice) const { return Article(FPlaces[AIndice]); }
    // The article of a place; nil for 0.
    TArticleXi_* Article(uint32_t APlace) const {
        return static_cast<TArticleXi_*>(TAllocateurParBloc::AdressePlace(FAdresses, APlace));
    }
    // The slots themselves (to ask for them ahead).
    const uint32_t* Places() const { return FPlaces; }

private:
    const uint32_t* FPlaces;
    const uintptr_t* FAdresses;
};

// The part of a table that a transaction level saves when it opens and restores on rollback.
struct TypeEnteteXi {
    TInfosTransaction* TransactionCourante;
    uint32_t NbDebutsEnAttente;
    uint32_t NombreArticles;
    uint32_t CompteurIdent; // client-server tables
};

// A table's hook: told of every change, in registration order.
class THookXi : public TObjIntf {
    TLX_CLASS(THookXi, TObjIntf)
public:
    explicit THookXi(TXi* ATable) : FTable(ATable) {}

    virtual bool AvantInsertion(uint32_t ANumero, const void* ARecord);
    virtual void ApresInsertion(uint32_t ANumero);
    // The same for a lot of rows inserted in a row as APremier, APremier + 1... (the rows of a
    // table being read): how many of the first ANombre the hook takes without a refusal, as it
    // would one at a time; 0 when it takes rows only one at a time (the default). Then told of
    // the ANombre first ones inserted, which may be fewer than it took.
    virtual uint32_t AvantInsertionLot(uint32_t APremier, void* const* ARecords, uint32_t ANombre);
    virtual void ApresInsertionLot(uint32_t APremier, uint32_t ANombre);
    virtual bool AvantRemplacement(uint32_t ANumero, const void* AAncien, const void* ANouveau);
    virtual void ApresRemplacement(uint32_t ANumero);
    virtual bool AvantRetrait(uint32_t ANumero, const void* ARecord);
    virtual void ApresRetrait(uint32_t ANumero);
    virtual void ViderHook();
    // The hook's saved counterpart for a new transaction level (freed by the table after
    // the level ends), then the level's end.
    virtual THookXi* DebutNiveau() = 0;
    virtual void AnnulerNiveau(THookXi* ASauvegarde) = 0;
    virtual void ValiderNiveau(THookXi* ASauvegarde) = 0;

    TXi* Table() const { return FTable; }
    // Whether a replacement leaves the hook's key bytes as they were, when the hook has
    // such bytes: the table then calls neither of its replacement notifications.
    bool CleInchangee(const void* AAncien, const void* ANouveau) const {
        return FTailleCle > 0 && OctetsEgaux(static_cast<const char*>(AAncien) + FPositionCle,
                                             static_cast<const char*>(ANouveau) + FPositionCle,
                                             size_t(FTailleCle));
    }

protected:
    TXi* FTable;
    // The only record bytes a replacement concerns this hook through; set by a hook whose
    // replacement notifications do nothing while they stay equal. Size 0: every replacement.
    int32_t FPositionCle = 0;
    int32_t FTailleCle = 0;
};

class EExceptionArticleInexistant : public Exception {
    TLX_EXCEPTION(EExceptionArticleInexistant, Exception)
public:
    using Exception::Exception;
    EExceptionArticleInexistant() = default;
    // "Article inexistant", preceded by the table's class name when the debug option is set.
    EExceptionArticleInexistant(const TXi* ATable, uint32_t ANumero);

    const TXi* FTable = nullptr;
    uint32_t FNumero = 0;
};

// Result codes of the last operation (DernierResultat).
namespace resultat_xi {
inline constexpr int32_t Cree = 1;
inline constexpr int32_t Fait = 0;
inline constexpr int32_t InsertionRefusee = -2;
inline constexpr int32_t RetraitInexistant = -3;
inline constexpr int32_t RemplacementInexistant = -4;
inline constexpr int32_t RemplacementRefuse = -5;
inline constexpr int32_t RetraitRefuse = -6; // no hook of the engine refuses a removal
} // namespace resultat_xi

// Walks the existing numbers in ascending order: while (e.MoveNext()) use(e.Current()).
struct TypeEnumerateurNumerosXi {
    const TXi* FTable;
    uint32_t FPosition = 0;

    bool MoveNext();
    uint32_t Current() const { return FPosition; }
};

class TIterateurNumerosXi {
public:
    explicit TIterateurNumerosXi(TypeEnumerateurNumerosXi AEnum) : FEnum(AEnum), FEncore(FEnum.MoveNext()) {}
    uint32_t operator*() const { return FEnum.Current(); }
    TIterateurNumerosXi& operator++() {
        FEncore = FEnum.MoveNext();
        return *this;
    }
    bool operator!=(std::default_sentinel_t) const { return FEncore; }

private:
    TypeEnumerateurNumerosXi FEnum;
    bool FEncore;
};

class TXi : public TObjIntf {
    TLX_CLASS(TXi, TObjIntf)
public:
    explicit TXi(TClasseArticleXi AClasseArticle);
    // Rolls back every open transaction level first.
    ~TXi() override;
    TXi(const TXi&) = delete;
    TXi& operator=(const TXi&) = delete;

    // The table's transactional header, and its restoration (rollback).
    virtual void LireEntete(TypeEnteteXi& AEntete) const;
    virtual void Assign(const TypeEnteteXi& ASource);
    // End one transaction begin by commit or rollback (TransactionXi.cpp).
    virtual void ValiderTransaction();
    virtual void AnnulerTransaction();
    // A copy of the record as a new article: its number, 0 when a hook refused. A class that
    // overrides it overrides InsererLotDeplace too.
    virtual uint32_t Inserer(const void* ARecord);
    // The first rows of ARecords moved in as new articles, numbered from APremier on, as that
    // many InsererDeplace calls would leave them, each hook told once of them: how many, up to the
    // first a hook would refuse or cannot take in a run (0: insert the next one alone). Outside transactions, on a
    // table without free numbers (a table being read); 0 otherwise, and from a class whose
    // Inserer does more.
    virtual uint32_t InsererLotDeplace(void* const* ARecords, uint32_t ANombre, uint32_t& APremier);
    // Inserer, the record's strings and arrays moved into the new article rather than copied:
    // the record is left valid but unspecified (what an override of Inserer reads of it
    // afterwards is its plain fields), for a record dropped afterwards, as one just read.
    uint32_t InsererDeplace(void* ARecord);
    // Room in the slot list for ANombre more numbers, so that inserting that many articles in
    // a row does not grow it step by step.
    void PrevoirArticles(uint32_t ANombre);
    virtual bool Remplacer(uint32_t ANumero, const void* ARecord);
    // Fills a record with the table's default content; nothing here.
    virtual void InitialiserArticle(void* ARecord);
    // False when the number is not an article.
    virtual bool Retirer(uint32_t ANumero);
    virtual bool EstModifiable(uint32_t ANumero);
    virtual bool EstSupprimable(uint32_t ANumero);
    // Adds a pending transaction begin (nothing else until the next change).
    virtual TXi* OuvrirTransaction();
    virtual void Vider();

    // The article of a number; when there is none: mode 0 nil, 1 raises
    // EExceptionArticleInexistant, 2 and 3 the default article.
    TArticleXi_* GetArticle(uint32_t ANumero, int32_t AMode) const;
    bool Existe(uint32_t ANumero) const {
        return ANumero != 0 && ANumero <= NombreLogique() && int32_t(ANumero) <= FArticles.Count() &&
               FArticles.GetVal(int32_t(ANumero) - 1) != 0;
    }
    // Raises EExceptionArticleInexistant unless the number is an article of the table; with
    // ANilAutorise, 0 passes (on a nil table too); a nil table refuses every other number.
    static void VerifierArticle(const TXi* ATable, uint32_t ANumero, bool ANilAutorise);
    void VerifierArticle(uint32_t ANumero, bool ANilAutorise) const {
        VerifierArticle(this, ANumero, ANilAutorise);
    }
    uint32_t NombreArticles() const { return FNombreArticles; }
    // Grows with every insertion, replacement, removal, emptying and level rolled back: an
    // answer computed from the table holds while it has not moved.
    uint64_t Changements() const { return FChangements; }
    // 0 for a nil table.
    static uint32_t NombreArticles(const TXi* ATable) { return ATable ? ATable->FNombreArticles : 0; }
    // Article count plus free numbers: the highest number in use.
    uint32_t NombreLogique() const { return FNombreArticles + uint32_t(FNumerosLibres.Count()); }
    void TousLesNumeros(std::vector<uint32_t>& ANumeros) const;
    std::vector<uint32_t> TousLesNumeros() const {
        std::vector<uint32_t> numeros;
        TousLesNumeros(numeros);
        return numeros;
    }
    TypeEnumerateurNumerosXi EnumerateurNumeros() const { return {this}; }
    TIterateurNumerosXi begin() const { return TIterateurNumerosXi(EnumerateurNumeros()); }
    std::default_sentinel_t end() const { return {}; }
    // Copies the article's record, or the default record when the number is not an article
    // (then False).
    bool TryLireArticle(uint32_t ANumero, void* ARecord) const;
    void* Enregistrement(TArticleXi_* AArticle) const {
        return AArticle->Record(FInfosArticle.PositionRecord);
    }
    const void* Enregistrement(const TArticleXi_* AArticle) const {
        return AArticle->Record(FInfosArticle.PositionRecord);
    }
    // The slot list: the article numbered n at [n - 1], nil for a free number.
    TSlotsXi Slots() const { return {FArticles.Donnees(), FAdressesArticles.data()}; }
    // The record of an existing article (unchecked).
    const void* RecordDe(uint32_t ANumero) const { return Enregistrement(Slot(ANumero)); }
    // A temporary record buffer holding the record's zero value, and its return (the
    // record is always destroyed: a C++ record cannot be left half-finalized).
    void* ObtenirTampon(bool AZero = true);
    void RendreTampon(void* ATampon, bool AFinaliser = true);

    void AjouterHook(THookXi* AHook);
    // Searches from the end; nothing when absent. The hook is not freed.
    void RetirerHook(THookXi* AHook);
    // The hooks that would refuse the record as the next inserted article; nothing changes.
    void HooksRefusantInsertion(const void* ARecord, std::vector<THookXi*>& AHooks);
    const std::vector<THookXi*>& Hooks() const { return FHooks; }

    // A level is open or a begin is pending (a base transaction's begin not taken yet included).
    bool EnTransaction() const {
        return FTransactionCourante || FNbDebutsEnAttente > 0 || DebutsBaseNonPris() > 0;
    }
    TInfosTransaction* TransactionCourante() const { return FTransactionCourante; }
    uint32_t NbDebutsEnAttente() const { return FNbDebutsEnAttente + DebutsBaseNonPris(); }
    // The base transactions the table follows, and its rank among the base's tables (set once, when
    // the base adds it: transactions open then are not its own).
    void RattacherTransactionsBase(TypeTransactionsBaseXi* ATransactions, uint32_t ARang);
    uint32_t RangBase() const { return FRangBase; }
    // Begins of open base transactions the table has not taken: it takes them at its next change.
    uint32_t DebutsBaseNonPris() const {
        return FTransactionsBase ? FTransactionsBase->Profondeur - FDebutsBase : 0;
    }

    const TypeInfosArticleXi& InfosArticle() const { return FInfosArticle; }
    TClasseArticleXi GetClasseArticle() const { return FClasseArticle; }
    // Inline for records of plain fields: every change and rollback copies one.
    void CopierRecord(const void* ASource, void* ADestination) const {
        if (ASource == ADestination) return;
        if (FInfosArticle.AvecFinalisation)
            FInfosArticle.Copier(ASource, ADestination);
        else
            CopierOctetsRecord(ADestination, ASource, FInfosArticle.TailleRecord);
    }
    void EffacerRecord(void* ARecord, bool AZero) const { FInfosArticle.Effacer(ARecord, AZero); }
    TArticleXi_* ArticleDefaut() const { return FArticleDefaut; }
    TIndexCreation_* IndexNaturel() const { return FIndexNaturel.get(); }
    const TNumerosLibresXi& NumerosLibres() const { return FNumerosLibres; }
    THookXi* HookRefusant() const { return FHookRefusant; }
    int32_t DernierResultat() const { return FDernierResultat; }
    void SetDernierResultat(int32_t AValeur) { FDernierResultat = AValeur; }

protected:
    // Turns a pending begin into a real level (TransactionXi.cpp), after taking the begins of the
    // base transactions opened since the table last changed.
    void OuvrirNiveauSiDemande() {
        if (FTransactionsBase && FDebutsBase != FTransactionsBase->Profondeur) PrendreDebutsBase();
        if (FNbDebutsEnAttente > 0) OuvrirNiveau();
    }
    void OuvrirNiveau();
    // Takes the begins of the open base transactions not taken yet, listing the table in each.
    void PrendreDebutsBase();

private:
    TArticleXi_* Slot(uint32_t ANumero) const { return ArticleEn(FArticles.GetVal(int32_t(ANumero) - 1)); }
    TArticleXi_* ArticleEn(uint32_t APlace) const { return Slots().Article(APlace); }
    // A new article's place into its number's slot (the list grown by one past its end).
    void PlacerArticle(uint32_t ANumero, const TArticleXi_* AArticle);
    uint32_t ProchainNumero() const {
        return FNumerosLibres.Count() > 0 ? FNumerosLibres.PlusPetit() : FNombreArticles + 1;
    }
    // Gives an article up as removed in a level (or outside any when ANiveau is nil).
    void LibererArticle(TArticleXi_* AArticle, TInfosTransaction* ANiveau);
    // Gives back the memory of the level's abandoned articles and drops them from its list.
    void CompacterCrees(TInfosTransaction& ANiveau);
    // Outside transactions: every article object is destroyed and the allocator emptied.
    void DetruireArticles();
    void CommitNiveau();
    void RollbackNiveau();
    // Keeps the ended level's backup list (emptied) for the next level, so that a level
    // that backs up many articles does not grow its list from nothing each time.
    void RecyclerBackups(std::vector<TSauvegardeXi*>& ABackups);
    // Keeps the ended level for the next opening (FNiveauLibre), or frees it when one is kept.
    void RecyclerNiveau(std::unique_ptr<TInfosTransaction> ANiveau);

    // The transaction fields, together: a base transaction's end reads them on each table it ends.
    TInfosTransaction* FTransactionCourante = nullptr;
    TypeTransactionsBaseXi* FTransactionsBase = nullptr;
    uint32_t FNbDebutsEnAttente = 0;
    uint32_t FDebutsBase = 0; // begins of the base's open transactions taken (the outermost first)
    uint32_t FRangBase = 0;
    // The addresses of the articles' blocks by number (FAllocArticles numbers them), which the
    // slots' places are read through: before the allocators, which use it to their end.
    std::vector<uintptr_t> FAdressesArticles;
    std::unique_ptr<TAllocateurBackups> FAllocBackups;
    std::unique_ptr<TAllocateurArticlesXi> FAllocArticles;
    std::unique_ptr<TAllocateurBufferTmp> FAllocTampons;
    TypeInfosArticleXi FInfosArticle{};
    TClasseArticleXi FClasseArticle;
    uint32_t FNombreArticles = 0;
    uint64_t FChangements = 0;
    std::vector<THookXi*> FHooks; // owned
    // The walks over FHooks under way, the latest first (Xi.cpp).
    class TParcoursHooks;
    TParcoursHooks* FParcoursHooks = nullptr;
    TListeArticlesXi FArticles;
    TArticleXi_* FArticleDefaut = nullptr;
    TNumerosLibresXi FNumerosLibres;
    std::unique_ptr<TIndexCreation_> FIndexNaturel;
    std::vector<TSauvegardeXi*> FBackupsRecycles; // empty, its capacity kept
    // The last level ended, emptied with its lists' room kept, for the next opening: a table
    // changed in most commits would otherwise make and free its level and lists each time.
    TInfosTransaction* FNiveauLibre = nullptr;
    THookXi* FHookRefusant = nullptr;
    int32_t FDernierResultat = 0;
    bool FDeplacerInsertion = false; // the next insertion moves from its record (InsererDeplace)

    friend struct TypeEnumerateurNumerosXi;
    friend class TSetupBaseXi;
};

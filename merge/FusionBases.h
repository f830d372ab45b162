#pragma once
// The merge engine: a source base's tables carried into the destination (the open base),
// table by table, each through the merger registered for its in-memory table class.
//
// Fusionner(parameters) runs the modes {MF_TestConformite, requested mode} in that order:
//
//   for each mode:  ModeEnCours := mode; FaireAvantFusionnerAvec (an error stops the run)
//     for each source net table, in table order, whose name the destination also has:
//        merger of its class? -> NetTableDest, TraiterFusion -> R
//        MF_Conversion: the destination creates the initial articles of that class
//        the parameters' errors move into the run's result
//        MF_TestConformite: R stops the run (R itself is not reported)
//     FaireApresFusionnerAvec (also when the loop was left)
//   an error stops the later modes
//
// TraiterFusion (one merger, one table, the current mode), with the destination made the
// current base for the pass and the former one restored whatever happens:
//
//   InitialiserTables -> either table missing, or the mode not the merger's: nothing
//   PreparerFusion (an error ends the pass)
//   TesterConformite (conformity mode) or FusionnerArticles (any other)
//   TerminerFusion, always after the step before, also when it raised
//
// Failures of articles are results, never exceptions: a find-or-create helper that can
// neither find nor create gives a TErreurFusionArticle "Article non fusionné" with the source
// number; creation and modification failures are caught there and only there. Any other
// exception leaves through TraiterFusion and Fusionner after their clean-up; nothing written
// is undone by the engine (the caller owns the transaction).
//
// Per-table merger (TFusionTable<T, X>::FusionnerArticleType): copy the record; rewrite each
// reference with TranslaterCle (a required translation that fails leaves the article out
// silently, and so, in turn, whatever refers to it); adjust what differs between the bases;
// place the article with TrouverOuCreer, TrouverOuCreerMultiIndex, CreerArticleDest, or
// TrouverArticleDest then ModifierArticleDest. Every helper that finds or creates records the
// translation of the source number, so later tables can refer to the article.

#include "foundation/collections/TranslateurCle.h"
#include "foundation/memory/Stockage.h"
#include "merge/ParametresFusion.h"

#include <memory>
#include <span>
#include <vector>

class TBaseXi;
class TFusionBases;
class TIndexComparaison_;
class TIndexXi;
class TNetBase;
class TNetXi;
class TXiClientServeur_;

// The class of an in-memory table of a base.
// A base made current for the guard's life (none given: the current one stays); the former
// number comes back however the scope ends.
class TBaseCouranteFusion {
public:
    explicit TBaseCouranteFusion(int32_t ANumero) {
        EmpilerNumeroBaseCourante();
        if (ANumero >= 0) SetNumeroBaseCourante(uint32_t(ANumero));
    }
    ~TBaseCouranteFusion() { DepilerNumeroBaseCourante(); }
    TBaseCouranteFusion(const TBaseCouranteFusion&) = delete;
    TBaseCouranteFusion& operator=(const TBaseCouranteFusion&) = delete;
};

using TClassXiCS = TClass;

class TFusionTable_ : public TObject {
    TLX_CLASS(TFusionTable_, TObject)
public:
    TFusionTable_(TClassXiCS AClassXi, TypeModesFusion AModesFusion);

    // The source and destination tables of the class (a registered subclass is accepted);
    // either may be nil.
    virtual void InitialiserTables();
    virtual void FusionnerArticle(uint32_t ANumeroSrc, const void* AArticle, ComPtr<IErreur>& AErreur) = 0;
    // The source table's creation index: every article in order of number.
    virtual TIndexXi* GetIndexParcours();
    virtual void PreparerFusion(ComPtr<IErreur>& AErreur) { AErreur = nullptr; }
    virtual void TesterConformite(ComPtr<IErreur>& AErreur) { AErreur = nullptr; }
    // Every article of the walking index through FusionnerArticle; a failing article is
    // collected in the parameters and never stops the table. AErreur: the parameters'
    // collected errors.
    virtual void FusionnerArticles(ComPtr<IErreur>& AErreur);
    virtual void TerminerFusion(ComPtr<IErreur>& AErreur) { AErreur = nullptr; }

    // One pass over the table in the current mode.
    void TraiterFusion(ComPtr<IErreur>& AErreur);
    // Records ANumeroSrc -> ANumeroDest under the class of the source table object.
    void CreerTranslationIdent(uint32_t ANumeroSrc, uint32_t ANumeroDest);

    // Helpers of FusionnerArticleType. An index is a comparison index of the destination
    // table; ANbChamps leading key fields are compared, 0 meaning all.
    //
    // A copy of the article created in the destination (a new identifier of the destination
    // table); any exception gives 0.
    uint32_t TenterCreation(const void* AArticle);
    // The first destination article equal on the key, else a new one; the translation is
    // recorded, and failing both gives TErreurFusionArticle. A found article is left as it is.
    void TrouverOuCreer(TIndexComparaison_* AIndex, uint32_t ANumeroSrc, const void* AArticle, uint32_t& ANumeroDest,
                        int32_t ANbChamps, ComPtr<IErreur>& AErreur);
    // The indexes in order, index i with ANbChamps[i] fields (0 past the array's end), the first
    // that finds wins; then as TrouverOuCreer.
    void TrouverOuCreerMultiIndex(std::span<TIndexComparaison_* const> AIndexes, ComPtr<IErreur>& AErreur,
                                  uint32_t& ANumeroDest, std::span<const int32_t> ANbChamps, const void* AArticle,
                                  uint32_t ANumeroSrc);
    // Always a creation; its failure gives "Echec création".
    void CreerArticleDest(uint32_t ANumeroSrc, const void* AArticle, ComPtr<IErreur>& AErreur,
                          uint32_t& ANumeroDest);
    // The destination article rewritten with AArticle under its own identifier, references
    // checked; any failure gives "Echec modification".
    void ModifierArticleDest(uint32_t ANumeroDest, void* AArticle, ComPtr<IErreur>& AErreur);
    // The destination article equal on every key field: its number (0 when none), its record
    // in ADest and the translation recorded. Creates nothing.
    uint32_t TrouverArticleDest(TIndexComparaison_* AIndex, uint32_t ANumeroSrc, void* ADest, const void* AArticle);
    // A source article the destination refused: an article error (TErreurFusionArticle) that
    // names it and gives the refusal ("Article non fusionné, AArticle : ARaison"), so that the
    // run's errors list every article left out.
    void SignalerRefus(uint32_t ANumeroSrc, const String& AArticle, const String& ARaison, ComPtr<IErreur>& AErreur) const;

    TClassXiCS ClassXi() const { return FClassXi; }
    TFusionBases* FusionBases() const { return FFusionBases; }
    void SetFusionBases(TFusionBases* AFusionBases) { FFusionBases = AFusionBases; }
    TypeModesFusion ModesFusion() const { return FModesFusion; }
    TNetXi* NetTableDest() const { return FNetTableDest; }
    void SetNetTableDest(TNetXi* ATable) { FNetTableDest = ATable; }
    TXiClientServeur_* TableSrc() const { return FTableSrc; }
    TXiClientServeur_* TableDest() const { return FTableDest; }
    // The run's parameters (those of the engine).
    TNetParametresFusion* ParametresFusion() const;

protected:
    TClassXiCS FClassXi;
    TFusionBases* FFusionBases = nullptr;
    TypeModesFusion FModesFusion;
    TXiClientServeur_* FTableSrc = nullptr;
    TXiClientServeur_* FTableDest = nullptr;
    TNetXi* FNetTableDest = nullptr;
};

// A merger bound to the record type T of the table class X. Derived classes implement
// FusionnerArticleType; the typed helpers forward to those of TFusionTable_.
template <class T, class X>
class TFusionTable : public TFusionTable_ {
public:
    explicit TFusionTable(TypeModesFusion AModesFusion) : TFusionTable_(ClassOf<X>(), AModesFusion) {}

    void InitialiserTables() override {
        TFusionTable_::InitialiserTables();
        FTableSrcT = dynamic_cast<X*>(FTableSrc);
        FTableDestT = dynamic_cast<X*>(FTableDest);
    }
    void FusionnerArticle(uint32_t ANumeroSrc, const void* AArticle, ComPtr<IErreur>& AErreur) override {
        FusionnerArticleType(ANumeroSrc, *static_cast<const T*>(AArticle), AErreur);
    }
    virtual void FusionnerArticleType(uint32_t ANumeroSrc, const T& AArticle, ComPtr<IErreur>& AErreur) = 0;

    using TFusionTable_::CreerArticleDest;
    using TFusionTable_::ModifierArticleDest;
    using TFusionTable_::TrouverArticleDest;
    using TFusionTable_::TrouverOuCreer;
    using TFusionTable_::TrouverOuCreerMultiIndex;

    void TrouverOuCreer(TIndexComparaison_* AIndex, uint32_t ANumeroSrc, const T& AArticle, uint32_t& ANumeroDest,
                        int32_t ANbChamps, ComPtr<IErreur>& AErreur) {
        TFusionTable_::TrouverOuCreer(AIndex, ANumeroSrc, &AArticle, ANumeroDest, ANbChamps, AErreur);
    }
    void TrouverOuCreer(TIndexComparaison_* AIndex, uint32_t ANumeroSrc, const T& AArticle, int32_t ANbChamps,
                        ComPtr<IErreur>& AErreur) {
        uint32_t dest = 0;
        TrouverOuCreer(AIndex, ANumeroSrc, AArticle, dest, ANbChamps, AErreur);
    }
    void TrouverOuCreerMultiIndex(std::initializer_list<TIndexComparaison_*> AIndexes, ComPtr<IErreur>& AErreur,
                                  uint32_t& ANumeroDest, std::initializer_list<int32_t> ANbChamps, const T& AArticle,
                                  uint32_t ANumeroSrc) {
        const std::vector<TIndexComparaison_*> index(AIndexes);
        const std::vector<int32_t> champs(ANbChamps);
        TFusionTable_::TrouverOuCreerMultiIndex(index, AErreur, ANumeroDest, champs, &AArticle, ANumeroSrc);
    }
    void CreerArticleDest(uint32_t ANumeroSrc, const T& AArticle, ComPtr<IErreur>& AErreur, uint32_t& ANumeroDest) {
        TFusionTable_::CreerArticleDest(ANumeroSrc, &AArticle, AErreur, ANumeroDest);
    }
    void CreerArticleDest(uint32_t ANumeroSrc, const T& AArticle, ComPtr<IErreur>& AErreur) {
        uint32_t dest = 0;
        CreerArticleDest(ANumeroSrc, AArticle, AErreur, dest);
    }
    void ModifierArticleDest(uint32_t ANumeroDest, T& AArticle, ComPtr<IErreur>& AErreur) {
        TFusionTable_::ModifierArticleDest(ANumeroDest, &AArticle, AErreur);
    }
    uint32_t TrouverArticleDest(TIndexComparaison_* AIndex, uint32_t ANumeroSrc, T& ADest, const T& AArticle) {
        return TFusionTable_::TrouverArticleDest(AIndex, ANumeroSrc, &ADest, &AArticle);
    }
    // The destination table's checked creation, nothing caught.
    uint32_t CreerArticle(const T& AArticle) {
        T copie = AArticle;
        return FTableDestT->CreerArticle(copie);
    }

protected:
    X* FTableSrcT = nullptr;
    X* FTableDestT = nullptr;
};

class TFusionBases : public TObject {
    TLX_CLASS(TFusionBases, TObject)
public:
    // Constructs the engine, then registers its mergers (InitialiserFusionsTables).
    template <class T, class... A>
    static std::unique_ptr<T> Creer(A&&... AArgs) {
        std::unique_ptr<T> fusion(new T(std::forward<A>(AArgs)...));
        fusion->InitialiserFusionsTables();
        return fusion;
    }

    // Neither base is owned.
    TFusionBases(TNetBase* ANetBaseSrc, TNetBase* ANetBaseDest);
    ~TFusionBases() override;
    TFusionBases(const TFusionBases&) = delete;
    TFusionBases& operator=(const TFusionBases&) = delete;

    // At the start of each mode; a non-nil AErreur cancels the mode and the run. Default: the
    // parameters' collected errors.
    virtual void FaireAvantFusionnerAvec(ComPtr<IErreur>& AErreur);
    // At the end of each mode, also when it stopped early. Default: the same.
    virtual void FaireApresFusionnerAvec(ComPtr<IErreur>& AErreur);
    // Registers the mergers.
    virtual void InitialiserFusionsTables() = 0;

    // Owns the merger; one per table class (a second one replaces the first).
    void AjouterFusionTable(TFusionTable_* AFusionTable);
    TFusionTable_* FusionTable(TClassXiCS AClasse) const;
    // One run. AErreur stays nil when it went through without error.
    void Fusionner(TNetParametresFusion* AParametres, ComPtr<IErreur>& AErreur);

    // A zero reference passes only when it is optional; any other is rewritten through the
    // translations of the table class, and left as it was when there is none.
    bool TranslaterCle(TClassXiCS AClassXi, uint32_t& ANumero, bool AObligatoire) const;
    void AjouterTranslation(TClassXiCS AClassXi, uint32_t ANumeroSrc, uint32_t ANumeroDest);

    TNetParametresFusion* ParametresFusion() const { return FParametres; }
    TBaseXi* BaseXiSrc() const { return FBaseXiSrc; }
    TBaseXi* BaseXiDest() const { return FBaseXiDest; }
    TNetBase* NetBaseSrc() const { return FNetBaseSrc; }
    TNetBase* NetBaseDest() const { return FNetBaseDest; }
    TTranslateurCle* Translateur() const { return FTranslateur.get(); }

protected:
    // The parameters the conversions read, for work done outside Fusionner (which sets them
    // for its run and clears them after).
    void SetParametresFusion(TNetParametresFusion* AParametres) { FParametres = AParametres; }

private:
    // The source net tables in table order, each through its merger; True when a conformity
    // test failed, which ends the run.
    bool FusionnerTables(TypeModeFusion AMode, ComPtr<IErreur>& AErreur);

    TNetBase* FNetBaseSrc;
    TNetBase* FNetBaseDest;
    TBaseXi* FBaseXiSrc;
    TBaseXi* FBaseXiDest;
    TNetParametresFusion* FParametres = nullptr;
    std::unique_ptr<TTranslateurCle> FTranslateur;
    std::unique_ptr<TAssociationClasseObjet> FDictionnaireFusionTable;
};

#pragma once
// Transient articles: private copies of article values, held in one transient table per
// article class (no base). A reader takes a fresh transient article, sets its values and adds
// it to a table (Creer); an editor takes a transient copy of a stored article, changes it and
// writes it back (Modifier). Slots are pooled: Recycler gives one back, and the collection
// of idle time empties every pool, freeing even the transient articles still in use (it
// traces "Attention : Collecte d'instances valides : Classe article = <class>").
//
// Besides the class's fields a transient table has "ArticleOrigine", the reference of the
// stored article a slot copies (indexed, so that deleting that article forgets it in every
// copy), and "ArticleARecycler", True for a free slot.
//
// TArticleEtReference is the base of the article filters and visitors: it designates an
// article by reference and hands out a transient copy of it, one reused object per visitor.

#include "exchange/importdb/Table.h"
#include "foundation/collections/EnsembleDe.h"

class TChampBooleen;
class TTableDeTransitoires;

// A transient article of AClasse: a copy of the article ANumero of ATable (with it as
// origin), or, with neither, a fresh article (null values, no origin); null when the number
// names no article, or for a table without a number.
TArticle_* CreerArticleTransitoire(TClasseArticle AClasse, TCustomTable* ATable, TypeIndiceArticle ANumero);

class TGestionnaireTablesTransitoires : public TClasseFinalisable {
    TLX_CLASS(TGestionnaireTablesTransitoires, TClasseFinalisable)
public:
    // Made and kept on first request.
    static TTableDeTransitoires* TableDeTransitoires(TClasseArticle AClasse);
    // Null when the class has none yet.
    static TTableDeTransitoires* TableExistante(TClasseArticle AClasse);
    // Forgets the tables, then frees them.
    static void Finaliser();
    // A transient table being freed leaves the association (when it is still known).
    static void Oublier(TTableDeTransitoires* ATable);
};

class TTableDeTransitoires : public TCustomTable {
    TLX_CLASS(TTableDeTransitoires, TCustomTable)
public:
    explicit TTableDeTransitoires(TClasseArticle AClasseArticle);
    ~TTableDeTransitoires() override;

    // See CreerArticleTransitoire.
    TArticle_* CreerTransitoire(TCustomTable* ATable, TypeIndiceArticle ANumero);
    // The slot's values become null, its origin too, and the slot is free again.
    void Recycler(TArticle_* AArticle);
    // Slot AIndice copies the article AIndiceOrigine of ATable (the null origin for no table
    // or IndiceArticleNul), taking its values when ACopier.
    void SetOrigine(int32_t AIndiceOrigine, TCustomTable* ATable, bool ACopier, int32_t AIndice);
    // The slot's origin.
    void GetReference(int32_t AIndice, TypeReferenceArticle& AReference) override;
    TCustomTable* TableOrigine(int32_t AIndice);
    TypeIndiceArticle NumeroOrigine(int32_t AIndice);
    // Copies the values; the origin becomes the source's (its origin, for a transient source).
    bool AssignerArticleTransitoire(TArticle_* AArticle, int32_t AIndice) override;
    // Writes into the stored article slot ANumero - 1 copies; -10 without origin.
    bool ModifierArticle(TypeIndiceArticle ANumero, TArticle_* AArticle) override;
    // Deletes the stored article the copy designates (then a null origin); nothing without.
    bool SupprimerArticle(TArticle_* AArticle) override;
    // Every slot copying {AIndice, ATable} gets the null origin.
    void OublierOrigineSupprimee(int32_t AIndice, TCustomTable* ATable);
    // Every slot copying an article of ATable (which is being freed) gets the null origin.
    void OublierTable(TCustomTable* ATable);
    void Collecter() override;
    // -10, -9, else the message of the table that refused the write or the deletion.
    void MessageErreur(String& AMessage) override;
    void LibererArticle(int32_t AIndiceInterne, int32_t AIndice) override;

    int32_t NombreEnUsage() const { return NombreArticles() - FARecycler.Count(); }
    TChampReference* ChampOrigine() const { return FArticleOrigine; }

private:
    TChampReference* FArticleOrigine;
    TChampBooleen* FArticleARecycler;
    // The free slots, kept with "ArticleARecycler" so that the lowest is found at once.
    TypeEnsembleCardinal FARecycler;
    TCustomTable* FTableEnErreur = nullptr;
};

// An article designated by reference, read through a transient copy (recycled with it).
class TArticleEtReference : public TObjetInterfacable {
    TLX_CLASS(TArticleEtReference, TObjetInterfacable)
public:
    TArticleEtReference() : TObjetInterfacable(false) {}
    ~TArticleEtReference() override;

    void SetReference(const TypeReferenceArticle& AReference);
    void GetReference(TypeReferenceArticle& AReference) const { AReference = {IndiceArticle, TableArticle}; }
    TypeIndiceArticle GetNumero() const {
        return IndiceArticle == IndiceArticleNul ? IndiceArticleNul : IndiceArticle + 1;
    }
    // A transient copy of the designated article; null when none is designated.
    TArticle_* GetArticle();

    TypeIndiceArticle IndiceArticle = IndiceArticleNul;
    TCustomTable* TableArticle = nullptr;
    TTableDeTransitoires* TableTransitoires = nullptr;
    TArticle_* ArticleCourant = nullptr;
};

class TCustomFiltreArticle_ : public TArticleEtReference, public virtual ICustomFiltreArticle {
    TLX_CLASS(TCustomFiltreArticle_, TArticleEtReference)
    TLX_INTERFACES(ICustomFiltreArticle)
public:
    explicit TCustomFiltreArticle_(bool AIgnorerTransitoires) : FIgnorerTransitoires(AIgnorerTransitoires) {}

    void Liberer() override { LibererSiPossible(); }
    void GetReference(TypeReferenceArticle& AReference) override {
        TArticleEtReference::GetReference(AReference);
    }
    void SetReference(const TypeReferenceArticle& AReference) override {
        TArticleEtReference::SetReference(AReference);
    }
    // Accepts every field.
    bool Accepter(TCustomChamp*) override { return true; }
    bool IgnorerTransitoires() override { return FIgnorerTransitoires; }

private:
    bool FIgnorerTransitoires;
};

class TCustomTraiterArticle_ : public TArticleEtReference, public virtual ICustomTraiterArticle {
    TLX_CLASS(TCustomTraiterArticle_, TArticleEtReference)
    TLX_INTERFACES(ICustomTraiterArticle)
public:
    int32_t GetRang() override { return Rang; }
    void SetRang(int32_t ARang) override { Rang = ARang; }
    void GetReference(TypeReferenceArticle& AReference) override {
        TArticleEtReference::GetReference(AReference);
    }
    void SetReference(const TypeReferenceArticle& AReference) override {
        TArticleEtReference::SetReference(AReference);
    }
    // False: go on.
    bool Traiter() override { return false; }

    int32_t Rang = 0;
};

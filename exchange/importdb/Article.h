#pragma once
// Article objects of the import kernel. A stored article object (Genre 0) reads and writes its
// values in its table's columns; a transient article (Genre 1, TablesTransitoires.h) is a
// private copy held in its class's transient table, written back in one step that checks
// uniqueness and maintains the indexes (Modifier, Creer). Article objects handed out by a
// table live until the table is next collected (idle time) or freed: never keep one longer.
//
// A record class derives from TArticleAvecChamp and lists its published properties, numbered
// from its parent's count on, with TLX_CHAMPS_ARTICLE; each property gets Get<Nom> and
// Set<Nom>. A property typed with an article class is a reference (index, null allowed,
// RSR_ValeurParDefaut); TRefArticle gives other settings. Indexes are declared in the class
// hook DeclarerIndexArticle:
//
//     class TArticleEleve : public TArticleAvecChamp {
//         TLX_CLASS(TArticleEleve, TArticleAvecChamp)
//         using TRefClasse = TRefArticle<TArticleClasse, RSR_SuppressionInterdite, false>;
//         TLX_CHAMPS_ARTICLE((0, Code, uint32_t), (1, Nom, String), (2, Classe, TRefClasse))
//     public:
//         using TArticleAvecChamp::TArticleAvecChamp;
//         static void DeclarerIndexArticle(TClasseArticle Self, TTable* ATable) {
//             ATable->AjouterIndex(u"EleveParCode", {0, dtTriCroissant, 0}, ruiCleUnique);
//         }
//     };
//
// Class hooks are static functions taking the class (Self) first; the class's descriptor
// records the most derived one, and calls through a class reference dispatch to it.

#include "data/valuetypes/Duree.h"
#include "data/verification/Verifiable.h"
#include "exchange/importdb/ReferenceArticle.h"
#include "exchange/importdb/TypeDBNoyau.h"
#include "foundation/diagnostics/CustomTracable.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/rtl/DateTime.h"
#include "transport/orders/ProprietesPubliees.h"

#include <memory>
#include <span>
#include <type_traits>
#include <vector>

class TArticle;
class TArticle_;
class TChampArticle;
class TChampPublie;
class TCustomChamp;
class TCustomTable;
class TTable;
struct TDescripteurArticle;
using TClasseArticle = const TDescripteurArticle*;

// One published property of a record class with the settings of a reference field (used when
// the property's class is an article class) and of an object field.
struct TDeclarationChampArticle {
    TDeclarationPropriete Propriete;
    bool AvecIndex = true;
    bool NilAutorise = true;
    TypeRegleSuppressionReference RegleSuppression = RSR_ValeurParDefaut;
    bool LibererObjets = false;
};
using TDeclarationsChampsArticle = std::span<const TDeclarationChampArticle>;

// The class reference of articles: the constructor used by a table's article column, the
// class's own published properties and the class hooks.
struct TDescripteurArticle : TClassInfo {
    TArticle_* (*FConstructeurArticle)(TCustomTable* ATable, TChampArticle* AChampArticles, int32_t ANumero,
                                       uint8_t AGenre);
    TDeclarationsChampsArticle (*FChampsPublies)();
    void (*FDeclarerIndexArticle)(TClasseArticle Self, TTable* ATable);
    void (*FDeclarerMetaInfoChamps)(TClasseArticle Self);
    void (*FCreerArticlesParDefaut)(TClasseArticle Self, TTable* ATable);
    TArticle_* (*FArticleParDefaut)(TClasseArticle Self, TCustomTable* ATable);

    // Null for an abstract class.
    TArticle_* Construire(TCustomTable* ATable, TChampArticle* AChampArticles, int32_t ANumero,
                          uint8_t AGenre) const {
        return FConstructeurArticle ? FConstructeurArticle(ATable, AChampArticles, ANumero, AGenre) : nullptr;
    }
    TDeclarationsChampsArticle ChampsPublies() const { return FChampsPublies(); }
    void DeclarerIndexArticle(TTable* ATable) const { FDeclarerIndexArticle(this, ATable); }
    void DeclarerMetaInfoChamps() const { FDeclarerMetaInfoChamps(this); }
    void CreerArticlesParDefaut(TTable* ATable) const { FCreerArticlesParDefaut(this, ATable); }
    // The article that replaces a deleted target of a RSR_ValeurParDefaut reference; null
    // for none.
    TArticle_* ArticleParDefaut(TCustomTable* ATable) const { return FArticleParDefaut(this, ATable); }
    // The parent class when it is an article class (null for TArticle_).
    TClasseArticle ParentArticle() const;
    // The inherited then own published properties, each as a new published field, entry k
    // describing property number k (a skipped number gives an empty entry).
    std::vector<std::unique_ptr<TChampPublie>> CreerListeChampsPublies() const;

    template <class T>
    static constexpr TDescripteurArticle Of(const char16_t* name, const TClassInfo* parent) {
        TDescripteurArticle d{TClassInfo::Of<T>(name, parent),
                              nullptr,
                              &T::ChampsPublies,
                              &T::DeclarerIndexArticle,
                              &T::DeclarerMetaInfoChamps,
                              &T::CreerArticlesParDefaut,
                              &T::ArticleParDefaut};
        if constexpr (!std::is_abstract_v<T> &&
                      std::is_constructible_v<T, TCustomTable*, TChampArticle*, int32_t, uint8_t>)
            d.FConstructeurArticle = [](TCustomTable* ATable, TChampArticle* AChampArticles, int32_t ANumero,
                                        uint8_t AGenre) -> TArticle_* {
                return new T(ATable, AChampArticles, ANumero, AGenre);
            };
        return d;
    }
};

// Marks the field class allowed to create articles (the article column).
struct IAutoriseCreationTArticle : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{B3F8DD7B-5B2B-4BA2-A2DB-306BA22DDD23}");
};

class TArticle_ : public TObjetInterfacable {
public:
    using TDescripteur = TDescripteurArticle;
    TLX_CLASS(TArticle_, TObjetInterfacable)
public:
    // Made by a table's article column only: Etat EI_Valide, Indice ANumero - 1.
    TArticle_(TCustomTable* ATable, TChampArticle* AChampArticles, int32_t ANumero, uint8_t AGenre);
    // Etat EI_Detruite, Indice IndiceArticleNul.
    ~TArticle_() override;

    virtual void Initialiser() {}
    // Run on a fresh transient article.
    virtual void InitialiserNouveau() {}
    // Both valid: this article takes ASource's values (and, for a transient article, ASource
    // as its origin). True when both are the same article.
    virtual bool Assigner(TArticle_* ASource);
    // Deletes the article (a transient one, the stored article it copies): AErreur tells why
    // not. A stored article object is detached on success.
    virtual void Supprimer(ComPtr<IErreur>& AErreur);
    // Whether the article can be deleted; AErreur tells why not.
    virtual void TesterSuppression(ComPtr<IErreur>& AErreur) = 0;

    // Class hooks.
    static TDeclarationsChampsArticle ChampsPublies() { return {}; }
    static void DeclarerIndexArticle(TClasseArticle, TTable*) {}
    static void DeclarerMetaInfoChamps(TClasseArticle) {}
    static void CreerArticlesParDefaut(TClasseArticle, TTable*) {}
    static TArticle_* ArticleParDefaut(TClasseArticle, TCustomTable*) { return nullptr; }

    // Not destroyed, attached to a table, and transient or still known to the table.
    bool EstValide() const;
    // The article's reference (a transient article: the one it copies); null when invalid.
    void GetReference(TypeReferenceArticle& AReference) const;
    TypeReferenceArticle Reference() const {
        TypeReferenceArticle r;
        GetReference(r);
        return r;
    }
    // Resolved through the origin for a transient article; null, IndiceArticleNul when none.
    TCustomTable* GetTable() const;
    TypeIndiceArticle GetNumero() const;
    // A valid transient article goes back to its pool.
    void Recycler();
    bool EstTransitoire() const { return Genre == 1; }
    TClasseArticle ClasseArticle() const { return static_cast<TClasseArticle>(ClassType()); }

    uint8_t Genre;
    TCustomTable* Table;
    TypeIndiceArticle Indice;
    TypeEtatInstance Etat;
};

class TArticle : public TArticle_, public virtual ITracable, public virtual IVerifiable {
    TLX_CLASS(TArticle, TArticle_)
    TLX_INTERFACES(ITracable, IVerifiable)
public:
    TArticle(TCustomTable* ATable, TChampArticle* AChampArticles, int32_t ANumero, uint8_t AGenre);

    // Only the values: valid articles, the target's table writes ASource's values at the
    // target's index; True when both are the same article.
    virtual bool AssignerValeurs(TArticle_* ASource);
    // Adds the article to ATable; on failure "%s.Creer : Impossible de créer l'article".
    virtual void Creer(TTable* ATable, ComPtr<IErreur>& AErreur);
    // Takes ASource's values when given, then writes a transient article back to the stored
    // article it copies.
    virtual void Modifier(TArticle_* ASource, ComPtr<IErreur>& AErreur);

    // IVerifiable: nothing to find.
    void SignalerErreurs(IOptionsVerification*, IErreur*) override {}
    bool GetVerificationActive() override { return FVerificationActive; }
    void SetVerificationActive(bool AValeur) override { FVerificationActive = AValeur; }
    void Verifier(IOptionsVerification*, ComPtr<IErreur>& AResultat) override { AResultat = nullptr; }
    // ITracable.
    bool GetTracageActif() override { return FTracageActif; }
    void SetTracageActif(bool AValeur) override { FTracageActif = AValeur; }
    String TracerAttributs(TCustomTraceur* ATraceur) override;
    String TracerElements(bool AComplet, TCustomTraceur* ATraceur) override;
    // Level 0 (AComplet false): the paragraph "classe"; otherwise the table's text for the
    // article, which is empty.
    String Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
    String DescriptionTrace() override { return TexteResume(); }
    virtual String TexteResume();

    TCustomChamp* GetChamp(int32_t ANumeroChamp) const;
    // A transient article takes the article ANumero of ATable as origin (copying its values
    // when ACopier). A stored article object always shows the article it was made for: this
    // does nothing for it.
    void Positionner(TCustomTable* ATable, TypeIndiceArticle ANumero, bool ACopier);
    // A transient article's origin becomes null, its values stay.
    void OublierOrigine();
    // A transient article copies the article ANumero of ATable; False when the number is not
    // valid, and always for a stored article object.
    bool Charger(TCustomTable* ATable, TypeIndiceArticle ANumero);
    bool ChargerALaPosition(TTable* ATable, int32_t ANumeroIndex, int32_t APosition);
    // Searches ATable's index with this article's key values and, unless rrPasTrouve, loads
    // the article found.
    TypeResultatRecherche Chercher(TTable* ATable, int32_t ANumeroIndex);
    TypeResultatRecherche Premier(TTable* ATable, int32_t ANumeroIndex);
    // The article after this one in the index of its table.
    TypeResultatRecherche Suivant(int32_t ANumeroIndex);

    uint32_t NumeroInstance;
    int32_t Position = IndiceArticleNul;

private:
    bool FVerificationActive = true;
    bool FTracageActif = true;
};

class TArticleAvecChamp : public TArticle {
    TLX_CLASS(TArticleAvecChamp, TArticle)
public:
    using TArticle::TArticle;

    // Impossible when a RSR_SuppressionInterdite reference points at the article, or at an
    // article that deleting it would delete (RSR_Suppression, followed to any depth, each
    // article once): "Suppression article Impossible : %s", the path of such articles as
    // nested child errors.
    void TesterSuppression(ComPtr<IErreur>& AErreur) override;
    // Registers the twelve field classes in the meta-information registry.
    static void DeclarerMetaInfoChamps(TClasseArticle Self);

    // The values of the article's own table (for a transient article, its copy) at Indice.
    // EInvalidCast when field ANumeroChamp is of another class; a write changes no index of
    // the table and checks nothing.
    uint32_t GetChampCardinal(int32_t ANumeroChamp) const;
    void SetChampCardinal(int32_t ANumeroChamp, uint32_t AValeur);
    int32_t GetChampInteger(int32_t ANumeroChamp) const;
    void SetChampInteger(int32_t ANumeroChamp, int32_t AValeur);
    int64_t GetChampInt64(int32_t ANumeroChamp) const;
    void SetChampInt64(int32_t ANumeroChamp, int64_t AValeur);
    bool GetChampBooleen(int32_t ANumeroChamp) const;
    void SetChampBooleen(int32_t ANumeroChamp, bool AValeur);
    float GetChampSingle(int32_t ANumeroChamp) const;
    void SetChampSingle(int32_t ANumeroChamp, float AValeur);
    double GetChampReal(int32_t ANumeroChamp) const;
    void SetChampReal(int32_t ANumeroChamp, double AValeur);
    String GetChampString(int32_t ANumeroChamp) const;
    // GetChampString without a copy: the text in its column, valid until the column changes.
    const String& GetChampStringEnPlace(int32_t ANumeroChamp) const;
    void SetChampString(int32_t ANumeroChamp, const String& AValeur);
    TDateTime GetChampDateTime(int32_t ANumeroChamp) const;
    void SetChampDateTime(int32_t ANumeroChamp, TDateTime AValeur);
    TypeDuree GetChampDuree(int32_t ANumeroChamp) const;
    void SetChampDuree(int32_t ANumeroChamp, TypeDuree AValeur);
    TObject* GetChampObject(int32_t ANumeroChamp) const;
    void SetChampObject(int32_t ANumeroChamp, TObject* AValeur);
    ComPtr<IInterface> GetChampInterface(int32_t ANumeroChamp) const;
    void SetChampInterface(int32_t ANumeroChamp, IInterface* AValeur);
    // The stored article object of the target; null for the null reference.
    TArticle* GetChampReference(int32_t ANumeroChamp) const;
    // A transient value stands for the stored article it copies; null gives the null reference.
    void SetChampReference(int32_t ANumeroChamp, TArticle_* AArticle);
    TypeReferenceArticle GetChampValeurReference(int32_t ANumeroChamp) const;
    void SetChampValeurReference(int32_t ANumeroChamp, const TypeReferenceArticle& AValeur);
};

// A reference property with settings of its own: TRefArticle<TArticleClasse,
// RSR_SuppressionInterdite, false> (no null), the last argument False for no index.
template <class C, TypeRegleSuppressionReference ARegle, bool ANilAutorise = true, bool AAvecIndex = true>
struct TRefArticle {};

// How a property of type T is declared and reached (see TLX_CHAMPS_ARTICLE).
template <class T>
struct TChampArticleDe;

namespace importdb_detail {
template <class T, TTypeKind AGenre>
struct TChampArticleValeur {
    using TValeur = T;
    static constexpr TTypeKind Genre = AGenre;
    static constexpr const char16_t* NomDuType(const char16_t*) { return TypeInfo<T>()->Name; }
    static constexpr TClass Classe() { return nullptr; }
    static constexpr TDeclarationChampArticle Declarer(TDeclarationPropriete APropriete) {
        return {APropriete};
    }
};
template <class C, TypeRegleSuppressionReference ARegle, bool ANilAutorise, bool AAvecIndex>
struct TChampArticleReference {
    using TValeur = C*;
    static constexpr TTypeKind Genre = tkClass;
    static constexpr const char16_t* NomDuType(const char16_t*) { return C::ClassInfo.Name; }
    static constexpr TClass Classe() { return &C::ClassInfo; }
    static constexpr TDeclarationChampArticle Declarer(TDeclarationPropriete APropriete) {
        return {APropriete, AAvecIndex, ANilAutorise, ARegle};
    }
    static C* Lire(const TArticleAvecChamp* A, int32_t N) { return static_cast<C*>(A->GetChampReference(N)); }
    static void Ecrire(TArticleAvecChamp* A, int32_t N, C* V) { A->SetChampReference(N, V); }
};
} // namespace importdb_detail

#define TLX_CHAMP_ARTICLE_VALEUR_(Type, Kind, Acces)                                                         \
    template <>                                                                                              \
    struct TChampArticleDe<Type> : importdb_detail::TChampArticleValeur<Type, Kind> {                        \
        static Type Lire(const TArticleAvecChamp* A, int32_t N) { return A->GetChamp##Acces(N); }            \
        static void Ecrire(TArticleAvecChamp* A, int32_t N, const Type& V) { A->SetChamp##Acces(N, V); }     \
    };
TLX_CHAMP_ARTICLE_VALEUR_(uint32_t, tkInteger, Cardinal)
TLX_CHAMP_ARTICLE_VALEUR_(int32_t, tkInteger, Integer)
TLX_CHAMP_ARTICLE_VALEUR_(int64_t, tkInt64, Int64)
TLX_CHAMP_ARTICLE_VALEUR_(bool, tkEnumeration, Booleen)
TLX_CHAMP_ARTICLE_VALEUR_(float, tkFloat, Single)
TLX_CHAMP_ARTICLE_VALEUR_(double, tkFloat, Real)
TLX_CHAMP_ARTICLE_VALEUR_(String, tkUString, String)
TLX_CHAMP_ARTICLE_VALEUR_(TDateTime, tkFloat, DateTime)
TLX_CHAMP_ARTICLE_VALEUR_(TypeDuree, tkRecord, Duree)
#undef TLX_CHAMP_ARTICLE_VALEUR_

template <class C, TypeRegleSuppressionReference ARegle, bool ANilAutorise, bool AAvecIndex>
struct TChampArticleDe<TRefArticle<C, ARegle, ANilAutorise, AAvecIndex>>
    : importdb_detail::TChampArticleReference<C, ARegle, ANilAutorise, AAvecIndex> {};

// A class: an article class is a reference with the default settings; any other class an
// object field.
template <class C>
struct TChampArticleDe<C*> {
    using TValeur = C*;
    static constexpr TTypeKind Genre = tkClass;
    static constexpr const char16_t* NomDuType(const char16_t*) { return C::ClassInfo.Name; }
    static constexpr TClass Classe() { return &C::ClassInfo; }
    static constexpr TDeclarationChampArticle Declarer(TDeclarationPropriete APropriete) {
        return {APropriete};
    }
    static C* Lire(const TArticleAvecChamp* A, int32_t N) {
        if constexpr (std::is_base_of_v<TArticle_, C>)
            return static_cast<C*>(A->GetChampReference(N));
        else
            return static_cast<C*>(A->GetChampObject(N));
    }
    static void Ecrire(TArticleAvecChamp* A, int32_t N, C* V) {
        if constexpr (std::is_base_of_v<TArticle_, C>)
            A->SetChampReference(N, V);
        else
            A->SetChampObject(N, V);
    }
};

// An interface type: its name is the one written in the declaration.
template <class I>
requires std::is_base_of_v<IInterface, I>
struct TChampArticleDe<I> {
    using TValeur = ComPtr<I>;
    static constexpr TTypeKind Genre = tkInterface;
    static constexpr const char16_t* NomDuType(const char16_t* ANomDeclare) { return ANomDeclare; }
    static constexpr TClass Classe() { return nullptr; }
    static constexpr TDeclarationChampArticle Declarer(TDeclarationPropriete APropriete) {
        return {APropriete};
    }
    static ComPtr<I> Lire(const TArticleAvecChamp* A, int32_t N) {
        return Supports<I>(A->GetChampInterface(N));
    }
    static void Ecrire(TArticleAvecChamp* A, int32_t N, const ComPtr<I>& V) {
        A->SetChampInterface(N, V.get());
    }
};

// The published properties of a record class: (number, name, type) each.
#define TLX_CHAMPS_ARTICLE(...)                                                                              \
public:                                                                                                      \
    static TDeclarationsChampsArticle ChampsPublies() {                                                      \
        static const TDeclarationChampArticle kChamps[] = {                                                  \
            TLX_POUR_CHAQUE(TLX_CHAMP_ARTICLE_DECLARATION_, _, __VA_ARGS__)};                                \
        return kChamps;                                                                                      \
    }                                                                                                        \
    TLX_POUR_CHAQUE(TLX_CHAMP_ARTICLE_ACCESSEURS_, _, __VA_ARGS__)                                           \
                                                                                                             \
private:

#define TLX_CHAMP_ARTICLE_DECLARATION_(_, P) TLX_CHAMP_ARTICLE_DECLARATION_AIDE_ P,
#define TLX_CHAMP_ARTICLE_DECLARATION_AIDE_(N, Nom, Type)                                                    \
    TChampArticleDe<Type>::Declarer(                                                                         \
        TDeclarationPropriete{N, u"" #Nom, TChampArticleDe<Type>::NomDuType(u"" #Type),                      \
                              TChampArticleDe<Type>::Genre, TChampArticleDe<Type>::Classe()})
#define TLX_CHAMP_ARTICLE_ACCESSEURS_(_, P) TLX_CHAMP_ARTICLE_ACCESSEURS_AIDE_ P
#define TLX_CHAMP_ARTICLE_ACCESSEURS_AIDE_(N, Nom, Type)                                                     \
    TChampArticleDe<Type>::TValeur Get##Nom() const {                                                        \
        return TChampArticleDe<Type>::Lire(this, N);                                                         \
    }                                                                                                        \
    void Set##Nom(const TChampArticleDe<Type>::TValeur& AValeur) {                                           \
        TChampArticleDe<Type>::Ecrire(this, N, AValeur);                                                     \
    }

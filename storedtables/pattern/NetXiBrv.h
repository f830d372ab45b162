#pragma once
// The stored-table pattern: every table of the school base has a stored form that writes it
// into its DATA section of the base file and reads it back. The stored record of a table
// (TypeNetX) holds persistent idents where the row holds article numbers, leaves out what is
// derived in memory, and has changed over the years: one current layout (always the one
// written) and read-only older layouts, chosen when a base is opened by the version and the
// writing product of the base.
//
//   TNetXiTrans                      commands on the shared base
//   '- TNetXiCommunProduits          tables common to the maker's products: canaries
//      '- TNetXiBrv                  tables of the school base: keeps the school base
//   TNetXiStocke<TNetXiBrv>, TNetXiStocke<TNetXiCommunProduits>: the net table of a stored
//                                    table, holding its layout and handing it its hooks
//
//   TCoucheNetXi                     a layout (no net table: it reaches its own through Net())
//   |- TCoucheNetXiCommunProduits
//   |  '- TNetXiCommunProduitsType<TypeX, TypeNetX>  (their current and older layouts)
//   '- TCoucheNetXiBrv
//      |- TNetXiBrvType<TypeX, TypeNetX>             current layout: TNetX
//      '- TNetXiBrvTypeAncien<TypeX, TypeNetXOld>    older layouts: TNetX<Product>Avant<Version>
//
// The layout of a registered net table is found with CoucheDe<TNetX>(net), not a cast.
//
// A table's class gives its conversions (the table Parts of the stored tables for pupils,
// marks and links name them ConvertirLecture and ConvertirEcriture):
//
//   void StockeVersArticle(const TypeNetX& S, TypeX& A, uint8_t AAction, ComPtr<IResultat>& E);
//       AAction 0: a new article (file, creation command, parameter); 1: a modification
//       command, A holds the article's current values
//   void ArticleVersStocke(const TypeX& A, TypeNetX& S, uint8_t AIndicateur, uint32_t ANumero,
//                          ComPtr<IResultat>& E);
//       AIndicateur 1: the file or a command (ANumero the article); 0: a parameter by value
//
// References cross the file as idents (storage/ReferencesStockees.h); E gathers what could
// not be converted, a TErreurAbandonLectureArticle drops the article. An older layout asked to
// write raises EAbstractError.
//
// A stored record is written field after field in declaration order by its type information
// (TLX_RECORD): 1, 2, 4 or 8 bytes for ordinals, 8 for reals and dates, a count and the text
// for strings, a count and the elements for dynamic arrays, a set as its bytes.
//
// Each table has a stateless factory, TInstanciateurX::Instancier(TNetBase*): it picks the
// layout class by the base's version and writing product, registers it under the stored name
// (InstancierNetXi: nil when the base is older than the table's first stored version), then
// declares the table's manager of initial articles and the converters older bases need.

#include "data/persistence/ActionPostLectureArticle.h"
#include "data/persistence/SerialiseurParametre.h"
#include "data/xi/BaseXi.h"
#include "foundation/product/TypesProduit.h"
#include "foundation/product/Version.h"
#include "storage/NetXiTrans.h"

#include <initializer_list>
#include <memory>
#include <typeinfo>

class TNetBase;

// The net table of the tables common to the maker's products. Articles carry a canary except
// in bases of the timetabling product before 16.0.0.
class TNetXiCommunProduits : public TNetXiTrans {
    TLX_CLASS(TNetXiCommunProduits, TNetXiTrans)
public:
    using TNetXiTrans::TNetXiTrans;

    // Whether the articles of a base of that product and version carry canaries.
    static bool AvecCanaris(TypeProduitVeltrane AProduit, const TypeVersion& AVersion);
    // The canary flag of the base being read, then the header.
    void LireEntete(IFormatter* AFormateur, ComPtr<IResultat>& AResultat) override;

    // The net base that owns the table (nil without one).
    TNetBase* NetBaseProprietaire() const;
};

// The net table of the school base: conversions reach every other table through its base.
class TNetXiBrv : public TNetXiCommunProduits {
    TLX_CLASS(TNetXiBrv, TNetXiCommunProduits)
public:
    TNetXiBrv(TObject* ANetBase, const TypeVersion& AVersion, INotificationModificationBase* ANotification,
              const String& ANom, TXiClientServeur_* ATable, TBaseXi* ABaseXi)
        : TNetXiCommunProduits(ANetBase, AVersion, ANotification, ANom, ATable, ABaseXi), FBaseXiBrv(ABaseXi) {}

    TBaseXi* BaseXiBrv() const { return FBaseXiBrv; }

private:
    TBaseXi* FBaseXiBrv;
};

// A stored table's layout: its record types, its two conversions and the hooks it changes,
// given to the net table of its kind (TNetXiStocke). A layout is no net table itself: a class
// whose bases hold virtual bases (every net table, through its interfaces) costs its
// executable a construction vtable per such base, about 8 KB for each of the 750 layout
// classes as net tables, which the loader wrote at every start of a position-independent
// server. A layout has only TObject above it; the net table of its kind is one class. The
// layout's class reference is the table's: it names the layout, its parent is the net class of
// its kind (TNetXiBrv, TNetXiCommunProduits), and its constructor builds the net table with the
// layout.
class TCoucheNetXi;

struct TDescripteurCoucheNetXi : TDescripteurNetXi {
    template <class T>
    static constexpr TDescripteurCoucheNetXi Of(const char16_t* name, const TClassInfo* parent);
};

class TCoucheNetXi : public TObject {
public:
    using TDescripteur = TDescripteurCoucheNetXi;

    TCoucheNetXi() = default;
    TCoucheNetXi(const TCoucheNetXi&) = delete;
    TCoucheNetXi& operator=(const TCoucheNetXi&) = delete;

    // The class-level hooks of net tables (TCustomNetTable).
    static TypeOptionsArticles GetOptionsArticles(TClasseNetTable ASelf) {
        return TCustomNetTable::GetOptionsArticles(ASelf);
    }
    static void CreerSerialisateurArticle(TClasseNetTable ASelf, const TypeOptionsArticles& AOptions,
                                          std::unique_ptr<TSerialiseurParametre>& ASerialiseur) {
        TCustomNetTable::CreerSerialisateurArticle(ASelf, AOptions, ASerialiseur);
    }

    // The net table the layout is given to.
    TNetXiCommunProduits* Net() const { return FNet; }
    TBaseXi* BaseXi() const { return FNet->BaseXi(); }
    TBaseXi* BaseXiBrv() const { return FNet->BaseXi(); }
    TXiClientServeur_* Table() const { return FNet->Table(); }
    TNetBase* NetBaseProprietaire() const { return FNet->NetBaseProprietaire(); }
    TDictionnaireConvertisseurs* DictionnaireConvertisseurs() const { return FNet->DictionnaireConvertisseurs(); }
    const String& NomDonnee() const { return FNet->NomDonnee(); }
    bool EtatInclus(int32_t AEtat) const { return FNet->EtatInclus(AEtat); }
    TypeOptionsArticles& OptionsArticles() { return FNet->OptionsArticles(); }
    void AjouterActionPostLecture(TActionPostLectureArticle* AAction) { FNet->AjouterActionPostLecture(AAction); }

    // The net table's hooks that layouts change; by default, the net table's own.
    virtual void StockeVersMemoire(const void* AStocke, void* AMemoire, ComPtr<IResultat>& AResultat,
                                   int32_t AGenre) = 0;
    virtual void MemoireVersStocke(const void* AMemoire, void* AStocke, ComPtr<IResultat>& AResultat,
                                   uint32_t ANumero, int32_t AGenre) = 0;
    virtual bool ConversionIdentique() const { return false; }
    virtual void TraitementComplementaire(ComPtr<IResultat>& AResultat);
    virtual void LireEntete(IFormatter* AFormateur, ComPtr<IResultat>& AResultat);
    virtual void LireDonnees(IFormatter* AFormateur, ComPtr<IResultat>& AResultat);
    virtual void TraiterPostLecture(ComPtr<IResultat>& AResultat);
    virtual void TerminerEcriture(ComPtr<IResultat>& AResultat);
    virtual void ApresOperation(int32_t AGenre, uint32_t ANumero);
    virtual void ApresLectureArticle(const void* AStocke, uint32_t ANumero, ComPtr<IResultat>& AResultat,
                                     void* AMemoire);
    virtual void LireArticleSpecifique(IFormatter* AFormateur, void* AStocke);

private:
    template <class P>
    friend class TNetXiStocke;
    TNetXiCommunProduits* FNet = nullptr;
};

// The layout roots of each kind: their class reference is the net class's.
class TCoucheNetXiBrv : public TCoucheNetXi {
public:
    using TypeNet = TNetXiBrv;
    static constexpr const TDescripteurNetXi& ClassInfo = TNetXiBrv::ClassInfo;
};
class TCoucheNetXiCommunProduits : public TCoucheNetXi {
public:
    using TypeNet = TNetXiCommunProduits;
    static constexpr const TDescripteurNetXi& ClassInfo = TNetXiCommunProduits::ClassInfo;
};

// The net table of a stored table of kind P, with its layout: the table's class is the
// layout's, and the hooks are the layout's.
template <class P>
class TNetXiStocke final : public P {
public:
    TNetXiStocke(std::unique_ptr<TCoucheNetXi> ACouche, TObject* ANetBase, const TypeVersion& AVersion,
                 INotificationModificationBase* ANotification, const String& ANom, TXiClientServeur_* ATable,
                 TBaseXi* ABaseXi)
        : P(ANetBase, AVersion, ANotification, ANom, ATable, ABaseXi), FCouche(std::move(ACouche)) {
        FCouche->FNet = this;
    }

    TClass ClassType() const override { return FCouche->ClassType(); }
    TCoucheNetXi* Couche() const { return FCouche.get(); }

    void StockeVersMemoire(const void* AStocke, void* AMemoire, ComPtr<IResultat>& AResultat,
                           int32_t AGenre) override {
        FCouche->StockeVersMemoire(AStocke, AMemoire, AResultat, AGenre);
    }
    void MemoireVersStocke(const void* AMemoire, void* AStocke, ComPtr<IResultat>& AResultat, uint32_t ANumero,
                           int32_t AGenre) override {
        FCouche->MemoireVersStocke(AMemoire, AStocke, AResultat, ANumero, AGenre);
    }
    bool ConversionIdentique() const override { return FCouche->ConversionIdentique(); }
    void TraitementComplementaire(ComPtr<IResultat>& AResultat) override { FCouche->TraitementComplementaire(AResultat); }
    void LireEntete(IFormatter* AFormateur, ComPtr<IResultat>& AResultat) override {
        FCouche->LireEntete(AFormateur, AResultat);
    }
    void LireDonnees(IFormatter* AFormateur, ComPtr<IResultat>& AResultat) override {
        FCouche->LireDonnees(AFormateur, AResultat);
    }
    void TraiterPostLecture(ComPtr<IResultat>& AResultat) override { FCouche->TraiterPostLecture(AResultat); }
    void TerminerEcriture(ComPtr<IResultat>& AResultat) override { FCouche->TerminerEcriture(AResultat); }
    void ApresOperation(int32_t AGenre, uint32_t ANumero) override { FCouche->ApresOperation(AGenre, ANumero); }
    void ApresLectureArticle(const void* AStocke, uint32_t ANumero, ComPtr<IResultat>& AResultat,
                             void* AMemoire) override {
        FCouche->ApresLectureArticle(AStocke, ANumero, AResultat, AMemoire);
    }
    void LireArticleSpecifique(IFormatter* AFormateur, void* AStocke) override {
        FCouche->LireArticleSpecifique(AFormateur, AStocke);
    }

private:
    std::unique_ptr<TCoucheNetXi> FCouche;
};

template <class T>
constexpr TDescripteurCoucheNetXi TDescripteurCoucheNetXi::Of(const char16_t* name, const TClassInfo* parent) {
    TDescripteurCoucheNetXi d{};
    d.Name = name;
    d.Parent = parent;
    // No default nor serialisable constructor: a layout alone is no net table.
    d.FDeclarerInstanciateurs = &TObjetSerialisable::DeclarerInstanciateurs;
    d.FDeclarerMetaInfoClasse = &TObjetSerialisable::DeclarerMetaInfoClasse;
    d.FGetOptionsArticles = &T::GetOptionsArticles;
    d.FCreerSerialisateurArticle = &T::CreerSerialisateurArticle;
    if constexpr (!std::is_abstract_v<T>)
        d.FConstructeurNetXi = [](TObject* ANetBase, const TypeVersion& AVersion,
                                  INotificationModificationBase* ANotification, const String& ANom,
                                  TXiClientServeur_* ATable, TBaseXi* ABaseXi) -> TNetXi* {
            return new TNetXiStocke<typename T::TypeNet>(std::make_unique<T>(), ANetBase, AVersion, ANotification,
                                                          ANom, ATable, ABaseXi);
        };
    return d;
}

// The layout of a stored table given to its net table (a TCoucheNetXi), null for another net
// table or another layout.
template <class T>
T* CoucheDe(TNetXi* ANet) {
    if (auto* brv = dynamic_cast<TNetXiStocke<TNetXiBrv>*>(ANet)) return dynamic_cast<T*>(brv->Couche());
    if (auto* commun = dynamic_cast<TNetXiStocke<TNetXiCommunProduits>*>(ANet))
        return dynamic_cast<T*>(commun->Couche());
    return nullptr;
}
// The same, std::bad_cast when the net table has no such layout.
template <class T>
T& CoucheDe(TNetXi& ANet) {
    if (T* couche = CoucheDe<T>(&ANet)) return *couche;
    throw std::bad_cast();
}

// The typed layer of a stored layout over its parent P (a layout root, or a net class of
// another base's tables): one-line members per record type. The current and the older
// layouts each derive from P directly, their few shared lines written twice.
#define TLX_NET_XI_STOCKE_TYPE_(TypeX, TypeNetX)                                                              \
public:                                                                                                       \
    using TypeArticle = TypeX;                                                                                \
    using TypeStocke = TypeNetX;                                                                              \
    using P::P;                                                                                               \
                                                                                                              \
    static void CreerSerialisateurArticle(TClasseNetTable, const TypeOptionsArticles&,                        \
                                          std::unique_ptr<TSerialiseurParametre>& ASerialiseur) {             \
        ASerialiseur = CreerSerialiseurParametre<TypeNetX>();                                                 \
    }                                                                                                         \
    void StockeVersMemoire(const void* AStocke, void* AMemoire, ComPtr<IResultat>& AResultat,                 \
                           int32_t AGenre) override {                                                         \
        AResultat = nullptr;                                                                                  \
        StockeVersArticle(*static_cast<const TypeNetX*>(AStocke), *static_cast<TypeX*>(AMemoire),             \
                          uint8_t(AGenre), AResultat);                                                        \
    }                                                                                                         \
    virtual void StockeVersArticle(const TypeNetX& AStocke, TypeX& AArticle, uint8_t AAction,                \
                                   ComPtr<IResultat>& AErreur) = 0;

// Current layouts.
template <class TypeX, class TypeNetX, class P>
class TNetXiStockeCourant : public P {
    TLX_NET_XI_STOCKE_TYPE_(TypeX, TypeNetX)

    void MemoireVersStocke(const void* AMemoire, void* AStocke, ComPtr<IResultat>& AResultat, uint32_t ANumero,
                           int32_t AGenre) override {
        AResultat = nullptr;
        ArticleVersStocke(*static_cast<const TypeX*>(AMemoire), *static_cast<TypeNetX*>(AStocke), uint8_t(AGenre),
                          ANumero, AResultat);
    }
    virtual void ArticleVersStocke(const TypeX& AArticle, TypeNetX& AStocke, uint8_t AIndicateur, uint32_t ANumero,
                                   ComPtr<IResultat>& AErreur) = 0;
};

// EAbstractError: an older layout is never written.
[[noreturn]] void LayoutStockeAncienNonEcrit();

// Older layouts: read only.
template <class TypeX, class TypeNetXAncien, class P>
class TNetXiStockeAncien : public P {
    TLX_NET_XI_STOCKE_TYPE_(TypeX, TypeNetXAncien)

    void MemoireVersStocke(const void*, void*, ComPtr<IResultat>&, uint32_t, int32_t) override {
        LayoutStockeAncienNonEcrit();
    }
};
#undef TLX_NET_XI_STOCKE_TYPE_

template <class TypeX, class TypeNetX>
using TNetXiBrvType = TNetXiStockeCourant<TypeX, TypeNetX, TCoucheNetXiBrv>;
template <class TypeX, class TypeNetXAncien>
using TNetXiBrvTypeAncien = TNetXiStockeAncien<TypeX, TypeNetXAncien, TCoucheNetXiBrv>;
template <class TypeX, class TypeNetX>
using TNetXiCommunProduitsType = TNetXiStockeCourant<TypeX, TypeNetX, TCoucheNetXiCommunProduits>;
template <class TypeX, class TypeNetXAncien>
using TNetXiCommunProduitsTypeAncien = TNetXiStockeAncien<TypeX, TypeNetXAncien, TCoucheNetXiCommunProduits>;

// The class of a layout whose conversions its unit writes out, with its base class
// Classe_Base: TLX_NET_XI_BRV_COURANT for a current layout (both ways), TLX_NET_XI_BRV_ANCIEN
// for an older one (read only).
#define TLX_NET_XI_BRV_COURANT(Classe, Article, Stocke)                                                      \
    using Classe##_Base = TNetXiBrvType<Article, Stocke>;                                                     \
    class Classe : public Classe##_Base {                                                                     \
        TLX_CLASS(Classe, Classe##_Base)                                                                      \
    public:                                                                                                   \
        using Classe##_Base::Classe##_Base;                                                                   \
        void StockeVersArticle(const Stocke& AStocke, Article& AArticle, uint8_t AAction,                    \
                               ComPtr<IResultat>& AErreur) override;                                          \
        void ArticleVersStocke(const Article& AArticle, Stocke& AStocke, uint8_t AIndicateur,                 \
                               uint32_t ANumero, ComPtr<IResultat>& AErreur) override;                        \
    };
#define TLX_NET_XI_BRV_ANCIEN(Classe, Article, Stocke)                                                       \
    using Classe##_Base = TNetXiBrvTypeAncien<Article, Stocke>;                                               \
    class Classe : public Classe##_Base {                                                                     \
        TLX_CLASS(Classe, Classe##_Base)                                                                      \
    public:                                                                                                   \
        using Classe##_Base::Classe##_Base;                                                                   \
        void StockeVersArticle(const Stocke& AStocke, Article& AArticle, uint8_t AAction,                    \
                               ComPtr<IResultat>& AErreur) override;                                          \
    };

// The managers of initial articles of the school base.
class TGestionnaireArticlesInitiauxBrivel : public TGestionnaireArticlesInitiaux {
    TLX_CLASS(TGestionnaireArticlesInitiauxBrivel, TGestionnaireArticlesInitiaux)
public:
    explicit TGestionnaireArticlesInitiauxBrivel(TBaseXi* ABaseXi) : FBaseXiBrv(ABaseXi) {}

    // Told each predefined article found or made (0 when none).
    virtual void ArticleInitialTraite(bool /*ARechercheSeule*/, uint32_t /*ANumero*/) {}
    TBaseXi* BaseXiBrv() const { return FBaseXiBrv; }
    // The base that stores the table is reading its file (its data or its journal): what a
    // user changed in a predefined article is then what the file holds, not to be reset.
    static bool LectureEnCours(TXiClientServeur_* ATable);

private:
    TBaseXi* FBaseXiBrv;
};

// The post-read actions of the school base.
class TActionPostLectureArticleBrv : public TActionPostLectureArticle {
    TLX_CLASS(TActionPostLectureArticleBrv, TActionPostLectureArticle)
public:
    using TActionPostLectureArticle::TActionPostLectureArticle;
    TBaseXi* BaseXiBrv() const { return BaseXi(); }
};

// What the factories read of the base being opened or created.
struct TypeBaseInstanciee {
    TNetBase* NetBase;
    TypeProduitVeltrane Produit;
    TypeVersion Version;

    explicit TypeBaseInstanciee(TNetBase* ANetBase);

    // The writing product is AProduit and the version is below the threshold, written with the
    // count of numbers that matters (16, 16.0.2, 20.0.0.0).
    bool ProduitAvant(TypeProduitVeltrane AProduit, std::initializer_list<uint8_t> ASeuil) const {
        return Produit == AProduit && Avant(ASeuil);
    }
    bool Avant(std::initializer_list<uint8_t> ASeuil) const { return Version < TypeVersion(ASeuil); }
    // The table's first stored version for the writing product: ABrivel, ATlx or AVarenta for
    // products 1, 2 and 3; the empty version (every base) for the others.
    std::vector<uint8_t> VersionMinimale(std::initializer_list<uint8_t> ABrivel, std::initializer_list<uint8_t> ATlx,
                                         std::initializer_list<uint8_t> AVarenta) const;
};

// Registers the layout class under the stored name when the base's version is not below the
// first stored version, and returns it; otherwise the table keeps its idents by itself and nil.
TNetXi* InstancierNetXi(TNetBase* ANetBase, TClasseNetXi AClasseNet, TClass AClasseXi, const String& ANom,
                        const std::vector<uint8_t>& AVersionMinimale);
// Declares the manager of a table's initial articles (whatever the table's registration).
void DeclarerGestionnaireArticlesInitiaux(TNetBase* ANetBase, TClass AClasseXi, IGestionnaireArticlesInitiaux* AGestionnaire);

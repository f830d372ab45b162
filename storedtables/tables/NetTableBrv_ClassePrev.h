#pragma once
// The stored classes of past years ("CLASSEHISTORIQUE") and the forecast classes of next year
// ("CLASSEPREV").
//
//   CLASSEHISTORIQUE  current: Ident | Nom string | IdentNiveau u32 (obligatory)
//                     TlxAvant20_0_0 (this product 16 to 19): Ident | Nom; no article of it
//                     is ever read: one fails the read of the base
//   CLASSEPREV        current: Ident | Nom string | IdentNiveau u32
//                     TlxAvant1600: the name a short string of 16
//
// Every base has its empty forecast class, found or made by the manager of initial articles.

#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/timetable/TableBrv_ClassePrev.h"

struct TypeNetClasseHistorique {
    uint32_t Ident;
    String Nom;
    uint32_t IdentNiveau;
};
TLX_RECORD(TypeNetClasseHistorique, Ident, Nom, IdentNiveau)

struct TypeNetClasseHistoriqueTlxAvant20_0_0 {
    uint32_t Ident;
    String Nom;
};
TLX_RECORD(TypeNetClasseHistoriqueTlxAvant20_0_0, Ident, Nom)

using TNetClasseHistorique_Base = TNetXiBrvType<TypeClasseHistorique, TypeNetClasseHistorique>;
using TNetClasseHistoriqueTlxAvant20_0_0_Base =
    TNetXiBrvTypeAncien<TypeClasseHistorique, TypeNetClasseHistoriqueTlxAvant20_0_0>;

class TNetClasseHistorique : public TNetClasseHistorique_Base {
    TLX_CLASS(TNetClasseHistorique, TNetClasseHistorique_Base)
public:
    using TNetClasseHistorique_Base::TNetClasseHistorique_Base;
    void StockeVersArticle(const TypeNetClasseHistorique& AStocke, TypeClasseHistorique& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeClasseHistorique& AArticle, TypeNetClasseHistorique& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetClasseHistoriqueTlxAvant20_0_0 : public TNetClasseHistoriqueTlxAvant20_0_0_Base {
    TLX_CLASS(TNetClasseHistoriqueTlxAvant20_0_0, TNetClasseHistoriqueTlxAvant20_0_0_Base)
public:
    using TNetClasseHistoriqueTlxAvant20_0_0_Base::TNetClasseHistoriqueTlxAvant20_0_0_Base;
    // EExceptionLectureFichier.
    void StockeVersArticle(const TypeNetClasseHistoriqueTlxAvant20_0_0& AStocke, TypeClasseHistorique& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurClasseHistorique {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

struct TypeNetClassePrev {
    uint32_t Ident;
    String Nom;
    uint32_t IdentNiveau;
};
TLX_RECORD(TypeNetClassePrev, Ident, Nom, IdentNiveau)

struct TypeNetClassePrevTlxAvant1600 {
    uint32_t Ident;
    TypeChaineCourte16 Nom;
    uint32_t IdentNiveau;
};
TLX_RECORD(TypeNetClassePrevTlxAvant1600, Ident, Nom, IdentNiveau)

using TNetClassePrev_Base = TNetXiBrvType<TypeClassePrev, TypeNetClassePrev>;
using TNetClassePrevTlxAvant1600_Base = TNetXiBrvTypeAncien<TypeClassePrev, TypeNetClassePrevTlxAvant1600>;

class TNetClassePrev : public TNetClassePrev_Base {
    TLX_CLASS(TNetClassePrev, TNetClassePrev_Base)
public:
    using TNetClassePrev_Base::TNetClassePrev_Base;
    void StockeVersArticle(const TypeNetClassePrev& AStocke, TypeClassePrev& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeClassePrev& AArticle, TypeNetClassePrev& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetClassePrevTlxAvant1600 : public TNetClassePrevTlxAvant1600_Base {
    TLX_CLASS(TNetClassePrevTlxAvant1600, TNetClassePrevTlxAvant1600_Base)
public:
    using TNetClassePrevTlxAvant1600_Base::TNetClassePrevTlxAvant1600_Base;
    void StockeVersArticle(const TypeNetClassePrevTlxAvant1600& AStocke, TypeClassePrev& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

// The forecast class of empty name, else (unless only looking) made; it becomes the table's
// empty forecast class.
class TGestionnaireArticlesInitiauxClassePrev : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxClassePrev, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Preparer(bool ARechercheSeule) override;
};

class TInstanciateurClassePrev {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

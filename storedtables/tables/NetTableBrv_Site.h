#pragma once
// The stored sites ("SITE"):
//
//   TypeNetSite (current, the row itself): Ident u32 | OrigineCreation enum (1 byte) |
//     Nom string | Couleur i32
//   TypeNetSiteBrvAvant20_0_0: the same with Nom a TypeChaineCourte30 (62 bytes)
//   TypeNetSiteTlxAvant1600: Ident u32 | Nom TypeChaineCourte30 | Couleur i32 |
//     SiteParDefaut bool (the principal site, which had no origin then)
//
// Stored from 20.0.0.0 in bases of the family's common format, 12.0.0.0 of the marks product,
// always in the others. Every base has its principal site, found or made by the manager of
// initial articles.

#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/timetable/TableBrv_Site.h"

using TypeNetSite = TypeSite;

struct TypeNetSiteBrvAvant20_0_0 {
    uint32_t Ident;
    TypeOrigineCreationSite OrigineCreation;
    TypeChaineCourte30 Nom;
    TColor Couleur;
};
TLX_RECORD(TypeNetSiteBrvAvant20_0_0, Ident, OrigineCreation, Nom, Couleur)

struct TypeNetSiteTlxAvant1600 {
    uint32_t Ident;
    TypeChaineCourte30 Nom;
    TColor Couleur;
    bool SiteParDefaut;
};
TLX_RECORD(TypeNetSiteTlxAvant1600, Ident, Nom, Couleur, SiteParDefaut)

using TNetSite_Base = TNetXiBrvType<TypeSite, TypeNetSite>;
using TNetSiteBrvAvant20_0_0_Base = TNetXiBrvTypeAncien<TypeSite, TypeNetSiteBrvAvant20_0_0>;
using TNetSiteTlxAvant1600_Base = TNetXiBrvTypeAncien<TypeSite, TypeNetSiteTlxAvant1600>;

class TNetSite : public TNetSite_Base {
    TLX_CLASS(TNetSite, TNetSite_Base)
public:
    using TNetSite_Base::TNetSite_Base;
    void StockeVersArticle(const TypeNetSite& AStocke, TypeSite& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeSite& AArticle, TypeNetSite& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetSiteBrvAvant20_0_0 : public TNetSiteBrvAvant20_0_0_Base {
    TLX_CLASS(TNetSiteBrvAvant20_0_0, TNetSiteBrvAvant20_0_0_Base)
public:
    using TNetSiteBrvAvant20_0_0_Base::TNetSiteBrvAvant20_0_0_Base;
    void StockeVersArticle(const TypeNetSiteBrvAvant20_0_0& AStocke, TypeSite& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

// The site stored as the default one is the principal site; the others keep the new row's
// origin.
class TNetSiteTlxAvant1600 : public TNetSiteTlxAvant1600_Base {
    TLX_CLASS(TNetSiteTlxAvant1600, TNetSiteTlxAvant1600_Base)
public:
    using TNetSiteTlxAvant1600_Base::TNetSiteTlxAvant1600_Base;
    void StockeVersArticle(const TypeNetSiteTlxAvant1600& AStocke, TypeSite& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

// The principal site: found by its origin or, unless only looking, made "Principal" in light
// grey; it becomes the table's principal site.
class TGestionnaireArticlesInitiauxSite : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxSite, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Creer(bool ARechercheSeule) override;
};

class TInstanciateurSite {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

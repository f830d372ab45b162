#pragma once
// The stored week alternations ("ALTERNANCE"):
//
//   TypeNetAlternance (current, the row itself): Ident u32 | OrigineCreation enum (1 byte) |
//     Code string | Numerateur u32 | ChoixFrequence set (1 byte) | DomaineAlternance 8 bytes
//   TypeNetAlternanceBrvAvant2000: the same with Code a TypeChaineCourte3 (8 bytes)
//   TypeNetAlternanceTlxAvant1600: no origin; Code TypeChaineCourte3 | Numerateur |
//     ChoixFrequence | DomaineAlternance
//
// Stored from 20.0.0.0 in bases of the family's common format, 12.0.0.0 of the marks product,
// always in the others. The oldest layout has no origin: it is found again from the code, in
// the words of the distribution country (OrigineDepuisCode). Every base holds the five
// predefined alternations (empty, every week, fortnight, fortnights 1 and 2), which the
// manager of initial articles finds or makes over the year's count of weeks.

#include "data/settings/ParametresBrv.h"
#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/timetable/TableBrv_Alternance.h"

using TypeNetAlternance = TypeAlternance;

struct TypeNetAlternanceBrvAvant2000 {
    uint32_t Ident;
    TypeOrigineCreationAlternance OrigineCreation;
    TypeChaineCourte3 Code;
    uint32_t Numerateur;
    TypeChoixFrequencePlace ChoixFrequence;
    TypeDomaine DomaineAlternance;
};
TLX_RECORD(TypeNetAlternanceBrvAvant2000, Ident, OrigineCreation, Code, Numerateur, ChoixFrequence,
           DomaineAlternance)

struct TypeNetAlternanceTlxAvant1600 {
    uint32_t Ident;
    TypeChaineCourte3 Code;
    uint32_t Numerateur;
    TypeChoixFrequencePlace ChoixFrequence;
    TypeDomaine DomaineAlternance;
};
TLX_RECORD(TypeNetAlternanceTlxAvant1600, Ident, Code, Numerateur, ChoixFrequence, DomaineAlternance)

using TNetAlternance_Base = TNetXiBrvType<TypeAlternance, TypeNetAlternance>;
using TNetAlternanceBrvAvant2000_Base = TNetXiBrvTypeAncien<TypeAlternance, TypeNetAlternanceBrvAvant2000>;
using TNetAlternanceTlxAvant1600_Base = TNetXiBrvTypeAncien<TypeAlternance, TypeNetAlternanceTlxAvant1600>;

class TNetAlternance : public TNetAlternance_Base {
    TLX_CLASS(TNetAlternance, TNetAlternance_Base)
public:
    using TNetAlternance_Base::TNetAlternance_Base;
    void StockeVersArticle(const TypeNetAlternance& AStocke, TypeAlternance& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeAlternance& AArticle, TypeNetAlternance& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetAlternanceBrvAvant2000 : public TNetAlternanceBrvAvant2000_Base {
    TLX_CLASS(TNetAlternanceBrvAvant2000, TNetAlternanceBrvAvant2000_Base)
public:
    using TNetAlternanceBrvAvant2000_Base::TNetAlternanceBrvAvant2000_Base;
    void StockeVersArticle(const TypeNetAlternanceBrvAvant2000& AStocke, TypeAlternance& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TNetAlternanceTlxAvant1600 : public TNetAlternanceTlxAvant1600_Base {
    TLX_CLASS(TNetAlternanceTlxAvant1600, TNetAlternanceTlxAvant1600_Base)
public:
    using TNetAlternanceTlxAvant1600_Base::TNetAlternanceTlxAvant1600_Base;
    void StockeVersArticle(const TypeNetAlternanceTlxAvant1600& AStocke, TypeAlternance& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;

    // The origin of an alternation of those bases: the first predefined code equal to ACode
    // (ignoring case) in the words of the country, else "F<n>" with no weeks counted or "<n>"
    // counting one week (n from 1 to 52) for the example weekly ones, else the user's.
    static TypeOrigineCreationAlternance OrigineDepuisCode(const String& ACode, uint32_t ANumerateur,
                                                           TypePaysDistribution APays);
};

// The five predefined alternations over the year's count of weeks, each found by its origin or,
// unless only looking, created; each becomes the table's predefined alternation of its origin.
class TGestionnaireArticlesInitiauxAlternance : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxAlternance, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Creer(bool ARechercheSeule) override;
};

class TInstanciateurAlternance {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

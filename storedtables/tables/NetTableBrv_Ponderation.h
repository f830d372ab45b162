#pragma once
// The stored weightings ("PONDERATION"):
//
//   TypeNetPonderation (current, the row itself): Ident u32 | Numerateur, Denominateur double |
//     DepuisSTSWEB bool
//
// Stored from 20.0.0.0 in bases of the family's common format, 12.0.0.0 of the marks product,
// always in the others; one layout. Every base has its standard weighting 1/1 and the initial
// ones the table lists, found or (unless only looking) made by the manager of initial articles.

#include "storedtables/pattern/NetXiBrv.h"
#include "tables/timetable/TableBrv_Ponderation.h"

using TypeNetPonderation = TypePonderation;

using TNetPonderation_Base = TNetXiBrvType<TypePonderation, TypeNetPonderation>;

class TNetPonderation : public TNetPonderation_Base {
    TLX_CLASS(TNetPonderation, TNetPonderation_Base)
public:
    using TNetPonderation_Base::TNetPonderation_Base;
    void StockeVersArticle(const TypeNetPonderation& AStocke, TypePonderation& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypePonderation& AArticle, TypeNetPonderation& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

// The standard weighting becomes the table's standard one, the others its initial ones. A
// weighting the table refuses to make is left out; the others are still made.
class TGestionnaireArticlesInitiauxPonderation : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxPonderation, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Creer(bool ARechercheSeule) override;
};

class TInstanciateurPonderation {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

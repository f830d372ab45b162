#pragma once
// The stored links of an alternation used over a calendar period in a calendar
// ("RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER"): Ident | OrigineCreation u8 |
// IdentAlternance | IdentPeriode | IdentCalendrier (0: no calendar). This product before 16 has
// no origin: it is derived from the alternation's and the period's origins and the calendar's
// model. Every base holds the empty link (the empty alternation over the whole year, without
// calendar), found or made by the manager of initial articles.

#include "storedtables/pattern/NetXiBrv.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"

using TypeNetRelationAlternancePeriodeCalendrierCalendrier = TypeRelationAlternancePeriodeCalendrierCalendrier;

struct TypeNetRelationAlternancePeriodeCalendrierTlxAvant1600 {
    uint32_t Ident;
    uint32_t IdentAlternance;
    uint32_t IdentPeriode;
    uint32_t IdentCalendrier;
};
TLX_RECORD(TypeNetRelationAlternancePeriodeCalendrierTlxAvant1600, Ident, IdentAlternance, IdentPeriode,
           IdentCalendrier)

using TNetRelationAlternancePeriodeCalendrierCalendrier_Base =
    TNetXiBrvType<TypeRelationAlternancePeriodeCalendrierCalendrier, TypeNetRelationAlternancePeriodeCalendrierCalendrier>;
class TNetRelationAlternancePeriodeCalendrierCalendrier : public TNetRelationAlternancePeriodeCalendrierCalendrier_Base {
    TLX_CLASS(TNetRelationAlternancePeriodeCalendrierCalendrier, TNetRelationAlternancePeriodeCalendrierCalendrier_Base)
public:
    using TNetRelationAlternancePeriodeCalendrierCalendrier_Base::TNetRelationAlternancePeriodeCalendrierCalendrier_Base;
    void StockeVersArticle(const TypeNetRelationAlternancePeriodeCalendrierCalendrier& AStocke,
                           TypeRelationAlternancePeriodeCalendrierCalendrier& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRelationAlternancePeriodeCalendrierCalendrier& AArticle,
                           TypeNetRelationAlternancePeriodeCalendrierCalendrier& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

using TNetRelationAlternancePeriodeCalendrierTlxAvant1600_Base =
    TNetXiBrvTypeAncien<TypeRelationAlternancePeriodeCalendrierCalendrier,
                        TypeNetRelationAlternancePeriodeCalendrierTlxAvant1600>;
class TNetRelationAlternancePeriodeCalendrierTlxAvant1600
    : public TNetRelationAlternancePeriodeCalendrierTlxAvant1600_Base {
    TLX_CLASS(TNetRelationAlternancePeriodeCalendrierTlxAvant1600,
              TNetRelationAlternancePeriodeCalendrierTlxAvant1600_Base)
public:
    using TNetRelationAlternancePeriodeCalendrierTlxAvant1600_Base::
        TNetRelationAlternancePeriodeCalendrierTlxAvant1600_Base;
    void StockeVersArticle(const TypeNetRelationAlternancePeriodeCalendrierTlxAvant1600& AStocke,
                           TypeRelationAlternancePeriodeCalendrierCalendrier& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

// The empty link, found or (unless only looking) made, registered in its table.
class TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier
    : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier,
              TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Preparer(bool ARechercheSeule) override;
    // The yearly alternations (H, Q, Q1, Q2) linked to the whole year outside any calendar, as a
    // new calendar links them: those over no week or over every week of the year.
    void Creer(bool ARechercheSeule) override;
};

struct TInstanciateurRelationAlternancePeriodeCalendrierCalendrier {
    static TNetXi* Instancier(TNetBase* ANetBase);
};

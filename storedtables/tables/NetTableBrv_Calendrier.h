#pragma once
// The stored calendars ("CALENDRIER"):
//
//   TypeNetCalendrier (current, the row itself): Ident u32 | Libelle string |
//     ModeleCalendrier enum (1 byte) | Rang u32
//   TypeNetCalendrierBrvAvant2000: the same with Libelle a TypeChaineCourte25 (52 bytes)
//
// Stored from 20.0.0.0 in bases of the family's common format, 12.0.0.0 of the marks product,
// always in the others; bases before 20 hold the older layout.

#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/timetable/TableBrv_Calendrier.h"

using TypeNetCalendrier = TypeCalendrier;

struct TypeNetCalendrierBrvAvant2000 {
    uint32_t Ident;
    TypeChaineCourte25 Libelle;
    TypeModeleCalendrier ModeleCalendrier;
    uint32_t Rang;
};
TLX_RECORD(TypeNetCalendrierBrvAvant2000, Ident, Libelle, ModeleCalendrier, Rang)

using TNetCalendrier_Base = TNetXiBrvType<TypeCalendrier, TypeNetCalendrier>;
using TNetCalendrierBrvAvant2000_Base = TNetXiBrvTypeAncien<TypeCalendrier, TypeNetCalendrierBrvAvant2000>;

class TNetCalendrier : public TNetCalendrier_Base {
    TLX_CLASS(TNetCalendrier, TNetCalendrier_Base)
public:
    using TNetCalendrier_Base::TNetCalendrier_Base;
    void StockeVersArticle(const TypeNetCalendrier& AStocke, TypeCalendrier& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeCalendrier& AArticle, TypeNetCalendrier& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetCalendrierBrvAvant2000 : public TNetCalendrierBrvAvant2000_Base {
    TLX_CLASS(TNetCalendrierBrvAvant2000, TNetCalendrierBrvAvant2000_Base)
public:
    using TNetCalendrierBrvAvant2000_Base::TNetCalendrierBrvAvant2000_Base;
    void StockeVersArticle(const TypeNetCalendrierBrvAvant2000& AStocke, TypeCalendrier& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurCalendrier {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

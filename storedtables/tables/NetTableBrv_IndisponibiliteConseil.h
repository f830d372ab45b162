#pragma once
// The stored spans at which a class council cannot sit ("INDISPONIBILITECONSEIL").
//
//   Ident u32 | IdentConseil u32 (obligatory) | PlaceDebut u32 | PlaceFin u32

#include "storedtables/pattern/NetXiBrv.h"
#include "tables/meetings/TableBrv_IndisponibiliteConseil.h"

struct TypeNetIndisponibiliteConseil {
    uint32_t Ident;
    uint32_t IdentConseil;
    uint32_t PlaceDebut;
    uint32_t PlaceFin;
};
TLX_RECORD(TypeNetIndisponibiliteConseil, Ident, IdentConseil, PlaceDebut, PlaceFin)

using TNetIndisponibiliteConseil_Base = TNetXiBrvType<TypeIndisponibiliteConseil, TypeNetIndisponibiliteConseil>;

class TNetIndisponibiliteConseil : public TNetIndisponibiliteConseil_Base {
    TLX_CLASS(TNetIndisponibiliteConseil, TNetIndisponibiliteConseil_Base)
public:
    using TNetIndisponibiliteConseil_Base::TNetIndisponibiliteConseil_Base;
    void StockeVersArticle(const TypeNetIndisponibiliteConseil& AStocke, TypeIndisponibiliteConseil& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeIndisponibiliteConseil& AArticle, TypeNetIndisponibiliteConseil& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurIndisponibiliteConseil {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

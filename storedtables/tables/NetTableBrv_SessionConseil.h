#pragma once
// The stored council sessions ("SESSIONCONSEIL").
//
//   current         Ident u32 | Libelle string | DateDebut, DateFin date | PlaceRelativeAZoV,
//                   PlacesParSequence, DureeParJour, JoursDansSession, PlacesDansSession,
//                   DureeParDefaut u32 | IdentPeriodeNotation u32 (obligatory) | NbMaxConseils u32 |
//                   ProfsObligatoiresSurAjoutConseil bool
//   TlxAvantBrivel  (this product below 20) the label a short string of 20, no final flag: the
//                   session keeps a new session's flag

#include "foundation/rtl/DateTime.h"
#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/marks/TableBrv_SessionConseil.h"

struct TypeNetSessionConseil {
    uint32_t Ident;
    String Libelle;
    TDateTime DateDebut;
    TDateTime DateFin;
    uint32_t PlaceRelativeAZoV;
    uint32_t PlacesParSequence;
    uint32_t DureeParJour;
    uint32_t JoursDansSession;
    uint32_t PlacesDansSession;
    uint32_t DureeParDefaut;
    uint32_t IdentPeriodeNotation;
    uint32_t NbMaxConseils;
    bool ProfsObligatoiresSurAjoutConseil;
};
TLX_RECORD(TypeNetSessionConseil, Ident, Libelle, DateDebut, DateFin, PlaceRelativeAZoV, PlacesParSequence,
           DureeParJour, JoursDansSession, PlacesDansSession, DureeParDefaut, IdentPeriodeNotation, NbMaxConseils,
           ProfsObligatoiresSurAjoutConseil)

struct TypeNetSessionConseilTlxAvantBrivel {
    uint32_t Ident;
    TypeChaineCourte20 Libelle;
    TDateTime DateDebut;
    TDateTime DateFin;
    uint32_t PlaceRelativeAZoV;
    uint32_t PlacesParSequence;
    uint32_t DureeParJour;
    uint32_t JoursDansSession;
    uint32_t PlacesDansSession;
    uint32_t DureeParDefaut;
    uint32_t IdentPeriodeNotation;
    uint32_t NbMaxConseils;
};
TLX_RECORD(TypeNetSessionConseilTlxAvantBrivel, Ident, Libelle, DateDebut, DateFin, PlaceRelativeAZoV,
           PlacesParSequence, DureeParJour, JoursDansSession, PlacesDansSession, DureeParDefaut,
           IdentPeriodeNotation, NbMaxConseils)

using TNetSessionConseil_Base = TNetXiBrvType<TypeSessionConseil, TypeNetSessionConseil>;
using TNetSessionConseilTlxAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeSessionConseil, TypeNetSessionConseilTlxAvantBrivel>;

class TNetSessionConseil : public TNetSessionConseil_Base {
    TLX_CLASS(TNetSessionConseil, TNetSessionConseil_Base)
public:
    using TNetSessionConseil_Base::TNetSessionConseil_Base;
    void StockeVersArticle(const TypeNetSessionConseil& AStocke, TypeSessionConseil& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeSessionConseil& AArticle, TypeNetSessionConseil& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetSessionConseilTlxAvantBrivel : public TNetSessionConseilTlxAvantBrivel_Base {
    TLX_CLASS(TNetSessionConseilTlxAvantBrivel, TNetSessionConseilTlxAvantBrivel_Base)
public:
    using TNetSessionConseilTlxAvantBrivel_Base::TNetSessionConseilTlxAvantBrivel_Base;
    void StockeVersArticle(const TypeNetSessionConseilTlxAvantBrivel& AStocke, TypeSessionConseil& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurSessionConseil {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

#pragma once
// The stored public holidays ("JOURFERIE").
//
//   current         Ident u32 | DateDebut, DateFin date | Libelle string
//   TlxAvantBrivel  (this product below 20) Ident | DateDebut, DateFin: no label
//   VRTAvantBrivel  (the marks product below 20) Ident | DateDebut, DateFin | Libelle short 80
//
// Once the holidays of the current layout or of the marks product's are read, the base's
// school-year weeks are computed again at their next use (this product's older holidays are
// followed by the year's settings, which do so).

#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/timetable/TableBrv_JourFerie.h"

using TypeNetJourFerie = TypeJourFerie;

struct TypeNetJourFerieTlxAvantBrivel {
    uint32_t Ident;
    TDateTime DateDebut;
    TDateTime DateFin;
};
TLX_RECORD(TypeNetJourFerieTlxAvantBrivel, Ident, DateDebut, DateFin)

struct TypeNetJourFerieVRTAvantBrivel {
    uint32_t Ident;
    TDateTime DateDebut;
    TDateTime DateFin;
    TypeChaineCourte80 Libelle;
};
TLX_RECORD(TypeNetJourFerieVRTAvantBrivel, Ident, DateDebut, DateFin, Libelle)

using TNetJourFerie_Base = TNetXiBrvType<TypeJourFerie, TypeNetJourFerie>;
using TNetJourFerieTlxAvantBrivel_Base = TNetXiBrvTypeAncien<TypeJourFerie, TypeNetJourFerieTlxAvantBrivel>;
using TNetJourFerieVRTAvantBrivel_Base = TNetXiBrvTypeAncien<TypeJourFerie, TypeNetJourFerieVRTAvantBrivel>;

class TNetJourFerie : public TNetJourFerie_Base {
    TLX_CLASS(TNetJourFerie, TNetJourFerie_Base)
public:
    using TNetJourFerie_Base::TNetJourFerie_Base;
    void StockeVersArticle(const TypeNetJourFerie& AStocke, TypeJourFerie& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeJourFerie& AArticle, TypeNetJourFerie& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
    void TraiterPostLecture(ComPtr<IResultat>& AResultat) override;
};

class TNetJourFerieTlxAvantBrivel : public TNetJourFerieTlxAvantBrivel_Base {
    TLX_CLASS(TNetJourFerieTlxAvantBrivel, TNetJourFerieTlxAvantBrivel_Base)
public:
    using TNetJourFerieTlxAvantBrivel_Base::TNetJourFerieTlxAvantBrivel_Base;
    void StockeVersArticle(const TypeNetJourFerieTlxAvantBrivel& AStocke, TypeJourFerie& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetJourFerieVRTAvantBrivel : public TNetJourFerieVRTAvantBrivel_Base {
    TLX_CLASS(TNetJourFerieVRTAvantBrivel, TNetJourFerieVRTAvantBrivel_Base)
public:
    using TNetJourFerieVRTAvantBrivel_Base::TNetJourFerieVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetJourFerieVRTAvantBrivel& AStocke, TypeJourFerie& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void TraiterPostLecture(ComPtr<IResultat>& AResultat) override;
};

class TInstanciateurJourFerie {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

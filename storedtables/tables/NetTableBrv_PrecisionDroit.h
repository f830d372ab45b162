#pragma once
// The stored precisions of rights ("PRECISIONDROIT", one layout, stored from 20.0.0.0 whatever
// the product):
//
//   TypeNetPrecisionDroit: Ident u32 | Genre u8 | NetPour (Genre u8 | IdentPour u32) |
//     NetSur (Genre u8 | IdentSur u32)
//
// For whom: a copy of a user group or of a user, a teacher profile or a teacher, looked up
// without error (an unknown one is none); a kind beyond these is none and an error. On what: a
// course or a room, required; a kind beyond these is none without error.

#include "storedtables/pattern/NetXiBrv.h"
#include "tables/people/TableBrv_PrecisionDroit.h"

struct TypeNetPrecisionDroitPour {
    TypeGenrePrecisionDroitPour Genre;
    uint32_t IdentPour;
};
TLX_RECORD(TypeNetPrecisionDroitPour, Genre, IdentPour)

struct TypeNetPrecisionDroitSur {
    TypeGenrePrecisionDroitSur Genre;
    uint32_t IdentSur;
};
TLX_RECORD(TypeNetPrecisionDroitSur, Genre, IdentSur)

struct TypeNetPrecisionDroit {
    uint32_t Ident;
    TypeGenrePrecisionDroit Genre;
    TypeNetPrecisionDroitPour NetPour;
    TypeNetPrecisionDroitSur NetSur;
};
TLX_RECORD(TypeNetPrecisionDroit, Ident, Genre, NetPour, NetSur)

using TNetPrecisionDroit_Base = TNetXiBrvType<TypePrecisionDroit, TypeNetPrecisionDroit>;

class TNetPrecisionDroit : public TNetPrecisionDroit_Base {
    TLX_CLASS(TNetPrecisionDroit, TNetPrecisionDroit_Base)
public:
    using TNetPrecisionDroit_Base::TNetPrecisionDroit_Base;
    void StockeVersArticle(const TypeNetPrecisionDroit& AStocke, TypePrecisionDroit& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypePrecisionDroit& AArticle, TypeNetPrecisionDroit& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurPrecisionDroit {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

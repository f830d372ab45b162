#pragma once
// The stored unavailabilities of the elements of a parents' meeting session
// ("DISPONIBILITERENCONTRE").
//
//   Ident u32 | IdentSessionRencontre u32 (obligatory) | IdentElement u32 (obligatory, in the table
//   of the kind) | GenreElement u8 | Indisponibilites 45 x u32

#include "storedtables/pattern/NetXiBrv.h"
#include "tables/meetings/TableBrv_DisponibiliteRencontre.h"

struct TypeNetDisponibiliteRencontre {
    uint32_t Ident;
    uint32_t IdentSessionRencontre;
    uint32_t IdentElement;
    TypeGenreRencontre GenreElement;
    TypeIndisponibiliteRencontre Indisponibilites;
};
TLX_RECORD(TypeNetDisponibiliteRencontre, Ident, IdentSessionRencontre, IdentElement, GenreElement,
           Indisponibilites)

using TNetDisponibiliteRencontre_Base = TNetXiBrvType<TypeDisponibiliteRencontre, TypeNetDisponibiliteRencontre>;

class TNetDisponibiliteRencontre : public TNetDisponibiliteRencontre_Base {
    TLX_CLASS(TNetDisponibiliteRencontre, TNetDisponibiliteRencontre_Base)
public:
    using TNetDisponibiliteRencontre_Base::TNetDisponibiliteRencontre_Base;
    void StockeVersArticle(const TypeNetDisponibiliteRencontre& AStocke, TypeDisponibiliteRencontre& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeDisponibiliteRencontre& AArticle, TypeNetDisponibiliteRencontre& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurDisponibiliteRencontre {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

#pragma once
// The stored staff of past years ("PERSONNELHISTORIQUE") and the teachers kept out of a class's
// restricted teaching team ("HORSEQUIPEPEDAGOGIQUERESTREINTE"), both stored from 22.0.0.0.
//
//   PERSONNELHISTORIQUE              Ident | Nom, Prenom string | IdentCivilite, IdentFonction u32
//   HORSEQUIPEPEDAGOGIQUERESTREINTE  Ident | IdentProfesseur, IdentClasse u32 (both obligatory)

#include "storedtables/pattern/NetXiBrv.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/timetable/TableBrv_HorsEquipePedagogiqueRestreinte.h"

struct TypeNetPersonnelHistorique {
    uint32_t Ident;
    String Nom;
    String Prenom;
    uint32_t IdentCivilite;
    uint32_t IdentFonction;
};
TLX_RECORD(TypeNetPersonnelHistorique, Ident, Nom, Prenom, IdentCivilite, IdentFonction)

using TNetPersonnelHistorique_Base = TNetXiBrvType<TypePersonnelHistorique, TypeNetPersonnelHistorique>;

class TNetPersonnelHistorique : public TNetPersonnelHistorique_Base {
    TLX_CLASS(TNetPersonnelHistorique, TNetPersonnelHistorique_Base)
public:
    using TNetPersonnelHistorique_Base::TNetPersonnelHistorique_Base;
    void StockeVersArticle(const TypeNetPersonnelHistorique& AStocke, TypePersonnelHistorique& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypePersonnelHistorique& AArticle, TypeNetPersonnelHistorique& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurPersonnelHistorique {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

struct TypeNetHorsEquipePedagogiqueRestreinte {
    uint32_t Ident;
    uint32_t IdentProfesseur;
    uint32_t IdentClasse;
};
TLX_RECORD(TypeNetHorsEquipePedagogiqueRestreinte, Ident, IdentProfesseur, IdentClasse)

using TNetHorsEquipePedagogiqueRestreinte_Base =
    TNetXiBrvType<TypeHorsEquipePedagogiqueRestreinte, TypeNetHorsEquipePedagogiqueRestreinte>;

class TNetHorsEquipePedagogiqueRestreinte : public TNetHorsEquipePedagogiqueRestreinte_Base {
    TLX_CLASS(TNetHorsEquipePedagogiqueRestreinte, TNetHorsEquipePedagogiqueRestreinte_Base)
public:
    using TNetHorsEquipePedagogiqueRestreinte_Base::TNetHorsEquipePedagogiqueRestreinte_Base;
    void StockeVersArticle(const TypeNetHorsEquipePedagogiqueRestreinte& AStocke,
                           TypeHorsEquipePedagogiqueRestreinte& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeHorsEquipePedagogiqueRestreinte& AArticle,
                           TypeNetHorsEquipePedagogiqueRestreinte& AStocke, uint8_t AIndicateur, uint32_t ANumero,
                           ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurHorsEquipePedagogiqueRestreinte {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

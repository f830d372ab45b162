#pragma once
// The stored series of the national exam ("EXAMENSCOLAIRE").
//
//   current           Ident u32 | OrigineCreation u8 | Abreviation, LibelleCourt, LibelleLong,
//                     LibelleOption string
//   BRVAvant20_0_0    the same, the texts short strings of 20, 50, 80 and 50
//   VRTAvant12_0_0    (the marks product below 12) no origin: the series is recognised as a
//                     predefined one by its abbreviation and long label
//
// Every base has the twenty predefined series, found (by origin, else by abbreviation and long
// label, which then takes the origin) or made by the manager of initial articles, each on its
// own, and protected.

#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/references/TableBrv_ExamenScolaire.h"

using TypeNetExamenScolaire = TypeExamenScolaire;

struct TypeNetExamenScolaireBRVAvant20_0_0 {
    uint32_t Ident;
    TypeOrigineCreationExamenScolaire OrigineCreation;
    TypeChaineCourte20 Abreviation;
    TypeChaineCourte50 LibelleCourt;
    TypeChaineCourte80 LibelleLong;
    TypeChaineCourte50 LibelleOption;
};
TLX_RECORD(TypeNetExamenScolaireBRVAvant20_0_0, Ident, OrigineCreation, Abreviation, LibelleCourt, LibelleLong,
           LibelleOption)

struct TypeNetExamenScolaireVRTAvant12_0_0 {
    uint32_t Ident;
    TypeChaineCourte20 Abreviation;
    TypeChaineCourte50 LibelleCourt;
    TypeChaineCourte80 LibelleLong;
    TypeChaineCourte50 LibelleOption;
};
TLX_RECORD(TypeNetExamenScolaireVRTAvant12_0_0, Ident, Abreviation, LibelleCourt, LibelleLong, LibelleOption)

using TNetExamenScolaire_Base = TNetXiBrvType<TypeExamenScolaire, TypeNetExamenScolaire>;
using TNetExamenScolaireBRVAvant20_0_0_Base =
    TNetXiBrvTypeAncien<TypeExamenScolaire, TypeNetExamenScolaireBRVAvant20_0_0>;
using TNetExamenScolaireVRTAvant12_0_0_Base =
    TNetXiBrvTypeAncien<TypeExamenScolaire, TypeNetExamenScolaireVRTAvant12_0_0>;

class TNetExamenScolaire : public TNetExamenScolaire_Base {
    TLX_CLASS(TNetExamenScolaire, TNetExamenScolaire_Base)
public:
    using TNetExamenScolaire_Base::TNetExamenScolaire_Base;
    void StockeVersArticle(const TypeNetExamenScolaire& AStocke, TypeExamenScolaire& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeExamenScolaire& AArticle, TypeNetExamenScolaire& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetExamenScolaireBRVAvant20_0_0 : public TNetExamenScolaireBRVAvant20_0_0_Base {
    TLX_CLASS(TNetExamenScolaireBRVAvant20_0_0, TNetExamenScolaireBRVAvant20_0_0_Base)
public:
    using TNetExamenScolaireBRVAvant20_0_0_Base::TNetExamenScolaireBRVAvant20_0_0_Base;
    void StockeVersArticle(const TypeNetExamenScolaireBRVAvant20_0_0& AStocke, TypeExamenScolaire& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TNetExamenScolaireVRTAvant12_0_0 : public TNetExamenScolaireVRTAvant12_0_0_Base {
    TLX_CLASS(TNetExamenScolaireVRTAvant12_0_0, TNetExamenScolaireVRTAvant12_0_0_Base)
public:
    using TNetExamenScolaireVRTAvant12_0_0_Base::TNetExamenScolaireVRTAvant12_0_0_Base;
    void StockeVersArticle(const TypeNetExamenScolaireVRTAvant12_0_0& AStocke, TypeExamenScolaire& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    // The origin of the first predefined series of that abbreviation and long label (both
    // trimmed of characters below 33, compared ignoring case); OCES_Utilisateur when none.
    static TypeOrigineCreationExamenScolaire OrigineDepuisTextes(const String& AAbreviation,
                                                                 const String& ALibelleLong);
};

class TGestionnaireArticlesInitiauxExamenScolaire : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxExamenScolaire, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Preparer(bool ARechercheSeule) override;
};

class TInstanciateurExamenScolaire {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

#pragma once
// The stored discipline poles ("POLEDISCIPLINAIRE").
//
//   current         Ident u32 | OrigineCreation u8 | Libelle string | IdentCoordinateur u32 (a
//                   teacher, none allowed)
//   TlxAvantBrivel  (this product below 20) Ident | the label a short string of 30 |
//                   IdentCoordinateur; no origin: the example poles are recognised by their
//                   label in the program's edition
//
// Every base has the empty pole, found or made before the other tables' rows (the table keeps
// it as its reserved pole); a table that was empty gets the three example poles. Each
// predefined pole is found by its origin, else by its label (which then takes the origin,
// unless only looking), else made; a pole that fails stays alone in failing.

#include "data/settings/ParametresBrv.h"
#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/references/TableBrv_PoleDisciplinaire.h"

struct TypeNetPoleDisciplinaire {
    uint32_t Ident;
    TypeOrigineCreationPoleDisciplinaire OrigineCreation;
    String Libelle;
    uint32_t IdentCoordinateur;
};
TLX_RECORD(TypeNetPoleDisciplinaire, Ident, OrigineCreation, Libelle, IdentCoordinateur)

struct TypeNetPoleDisciplinaireTlxAvantBrivel {
    uint32_t Ident;
    TypeChaineCourte30 Libelle;
    uint32_t IdentCoordinateur;
};
TLX_RECORD(TypeNetPoleDisciplinaireTlxAvantBrivel, Ident, Libelle, IdentCoordinateur)

using TNetPoleDisciplinaire_Base = TNetXiBrvType<TypePoleDisciplinaire, TypeNetPoleDisciplinaire>;
using TNetPoleDisciplinaireTlxAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypePoleDisciplinaire, TypeNetPoleDisciplinaireTlxAvantBrivel>;

class TNetPoleDisciplinaire : public TNetPoleDisciplinaire_Base {
    TLX_CLASS(TNetPoleDisciplinaire, TNetPoleDisciplinaire_Base)
public:
    using TNetPoleDisciplinaire_Base::TNetPoleDisciplinaire_Base;
    void StockeVersArticle(const TypeNetPoleDisciplinaire& AStocke, TypePoleDisciplinaire& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypePoleDisciplinaire& AArticle, TypeNetPoleDisciplinaire& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetPoleDisciplinaireTlxAvantBrivel : public TNetPoleDisciplinaireTlxAvantBrivel_Base {
    TLX_CLASS(TNetPoleDisciplinaireTlxAvantBrivel, TNetPoleDisciplinaireTlxAvantBrivel_Base)
public:
    using TNetPoleDisciplinaireTlxAvantBrivel_Base::TNetPoleDisciplinaireTlxAvantBrivel_Base;
    void StockeVersArticle(const TypeNetPoleDisciplinaireTlxAvantBrivel& AStocke, TypePoleDisciplinaire& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;

    // "Pôle artistique", "Pôle littéraire", "Pôle scientifique" ("Dipartimento artistico",
    // "Dipartimento letterario", "Dipartimento scientifico" in Italy), ignoring case.
    static TypeOrigineCreationPoleDisciplinaire OrigineDepuisLibelle(const String& ALibelle,
                                                                     TypePaysDistribution APays);
};

// The empty pole (Preparer; the table remembers it) and, in a table that was empty, the three
// example poles (CreerSiVide).
class TGestionnaireArticlesInitiauxPoleDisciplinaire : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxPoleDisciplinaire, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Preparer(bool ARechercheSeule) override;
    void CreerSiVide(uint32_t ANombreAvant) override;
};

class TInstanciateurPoleDisciplinaire {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

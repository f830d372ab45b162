#pragma once
// The stored labels of courses ("LIBELLECOURS") and memos on courses ("MEMOCOURS").
//
//   current         Ident u32 | OrigineCreation u8 | Libelle string
//   TlxAvantBrivel  (this product below 20) Ident | Libelle short 20: the predefined labels
//                   recognised by their text in the edition's language
//
// Every base has the three predefined labels, found (by origin, else by text, which then
// takes the origin) or made by the manager of initial articles, each on its own.
//
// MEMOCOURS (bases of the family's common format from 22.0.0.0, always in the others):
//   Ident u32 | Libelle string | IdentCours u32 | Domaine 8 bytes. A memo read without course
//   is kept; writing one without course reports it and writes ident 0.

#include "data/settings/ParametresBrv.h"
#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/timetable/TableBrv_LibelleCours.h"
#include "tables/timetable/TableBrv_MemoCours.h"

using TypeNetLibelleCours = TypeLibelleCours;

struct TypeNetLibelleCoursTlxAvantBrivel {
    uint32_t Ident;
    TypeChaineCourte20 Libelle;
};
TLX_RECORD(TypeNetLibelleCoursTlxAvantBrivel, Ident, Libelle)

using TNetLibelleCours_Base = TNetXiBrvType<TypeLibelleCours, TypeNetLibelleCours>;
using TNetLibelleCoursTlxAvantBrivel_Base = TNetXiBrvTypeAncien<TypeLibelleCours, TypeNetLibelleCoursTlxAvantBrivel>;

class TNetLibelleCours : public TNetLibelleCours_Base {
    TLX_CLASS(TNetLibelleCours, TNetLibelleCours_Base)
public:
    using TNetLibelleCours_Base::TNetLibelleCours_Base;
    void StockeVersArticle(const TypeNetLibelleCours& AStocke, TypeLibelleCours& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeLibelleCours& AArticle, TypeNetLibelleCours& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetLibelleCoursTlxAvantBrivel : public TNetLibelleCoursTlxAvantBrivel_Base {
    TLX_CLASS(TNetLibelleCoursTlxAvantBrivel, TNetLibelleCoursTlxAvantBrivel_Base)
public:
    using TNetLibelleCoursTlxAvantBrivel_Base::TNetLibelleCoursTlxAvantBrivel_Base;
    void StockeVersArticle(const TypeNetLibelleCoursTlxAvantBrivel& AStocke, TypeLibelleCours& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    // The predefined label of that text in the edition of that country (ignoring case);
    // OCLC_Utilisateur for any other text. The texts are the editions' own, not translated.
    static TypeOrigineCreationLibelleCours OrigineDepuisLibelle(const String& ALibelle, TypePaysDistribution APays);
};

class TGestionnaireArticlesInitiauxLibelleCours : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxLibelleCours, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Preparer(bool ARechercheSeule) override;
};

class TInstanciateurLibelleCours {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

struct TypeNetMemoCours {
    uint32_t Ident;
    String Libelle;
    uint32_t IdentCours;
    TypeDomaine Domaine;
};
TLX_RECORD(TypeNetMemoCours, Ident, Libelle, IdentCours, Domaine)

using TNetMemoCours_Base = TNetXiBrvType<TypeMemoCours, TypeNetMemoCours>;

class TNetMemoCours : public TNetMemoCours_Base {
    TLX_CLASS(TNetMemoCours, TNetMemoCours_Base)
public:
    using TNetMemoCours_Base::TNetMemoCours_Base;
    void StockeVersArticle(const TypeNetMemoCours& AStocke, TypeMemoCours& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeMemoCours& AArticle, TypeNetMemoCours& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurMemoCours {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

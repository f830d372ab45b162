#pragma once
// The stored rooms ("SALLE"), their site as its ident:
//
//   TypeNetSalle (current): Ident u32 | Nom string | NombreDOccurences u32 | Capacite u32 |
//     IdentSite u32 | Infos string | EmailResponsable string
//   TypeNetSalleTlxAvant2200: Ident | Nom string | NombreDOccurences | Capacite | IdentSite |
//     IdentSalleGEP u32 (dropped) | Infos string | EmailResponsable string
//   TypeNetSalleTlxAvant1600: as TlxAvant2200 with Nom a TypeChaineCourte15, Infos a
//     TypeChaineCourte40 and EmailResponsable a TypeChaineCourte60
//
// Stored from 20.0.0.0 in bases of the family's common format, 12.0.0.0 of the marks product,
// always in the others. The older layouts' e-mail of the room's manager is read as the file holds
// it rather than dropped for the new row's empty one. The extraction flag is not stored. Every room has its
// site (an obligatory reference). Every base has its empty room, found or made by the manager of initial
// articles.

#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/timetable/TableBrv_Salle.h"

struct TypeNetSalle {
    uint32_t Ident;
    String Nom;
    uint32_t NombreDOccurences;
    uint32_t Capacite;
    uint32_t IdentSite;
    String Infos;
    String EmailResponsable;
};
TLX_RECORD(TypeNetSalle, Ident, Nom, NombreDOccurences, Capacite, IdentSite, Infos, EmailResponsable)

struct TypeNetSalleTlxAvant2200 {
    uint32_t Ident;
    String Nom;
    uint32_t NombreDOccurences;
    uint32_t Capacite;
    uint32_t IdentSite;
    uint32_t IdentSalleGEP;
    String Infos;
    String EmailResponsable;
};
TLX_RECORD(TypeNetSalleTlxAvant2200, Ident, Nom, NombreDOccurences, Capacite, IdentSite, IdentSalleGEP, Infos,
           EmailResponsable)

struct TypeNetSalleTlxAvant1600 {
    uint32_t Ident;
    TypeChaineCourte15 Nom;
    uint32_t NombreDOccurences;
    uint32_t Capacite;
    uint32_t IdentSite;
    uint32_t IdentSalleGEP;
    TypeChaineCourte40 Infos;
    TypeChaineCourte60 EmailResponsable;
};
TLX_RECORD(TypeNetSalleTlxAvant1600, Ident, Nom, NombreDOccurences, Capacite, IdentSite, IdentSalleGEP, Infos,
           EmailResponsable)

using TNetSalle_Base = TNetXiBrvType<TypeSalle, TypeNetSalle>;
using TNetSalleTlxAvant2200_Base = TNetXiBrvTypeAncien<TypeSalle, TypeNetSalleTlxAvant2200>;
using TNetSalleTlxAvant1600_Base = TNetXiBrvTypeAncien<TypeSalle, TypeNetSalleTlxAvant1600>;

class TNetSalle : public TNetSalle_Base {
    TLX_CLASS(TNetSalle, TNetSalle_Base)
public:
    using TNetSalle_Base::TNetSalle_Base;
    void StockeVersArticle(const TypeNetSalle& AStocke, TypeSalle& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeSalle& AArticle, TypeNetSalle& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;

    // The site's number of a stored site ident (obligatory), for every layout.
    static uint32_t SiteDepuisIdent(TNetXi* ANetTable, uint32_t AIdentSite, ComPtr<IResultat>& AErreur);
};

// The e-mail address of the room's manager is read too (the layout holds it).
class TNetSalleTlxAvant2200 : public TNetSalleTlxAvant2200_Base {
    TLX_CLASS(TNetSalleTlxAvant2200, TNetSalleTlxAvant2200_Base)
public:
    using TNetSalleTlxAvant2200_Base::TNetSalleTlxAvant2200_Base;
    void StockeVersArticle(const TypeNetSalleTlxAvant2200& AStocke, TypeSalle& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetSalleTlxAvant1600 : public TNetSalleTlxAvant1600_Base {
    TLX_CLASS(TNetSalleTlxAvant1600, TNetSalleTlxAvant1600_Base)
public:
    using TNetSalleTlxAvant1600_Base::TNetSalleTlxAvant1600_Base;
    void StockeVersArticle(const TypeNetSalleTlxAvant1600& AStocke, TypeSalle& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

// The empty room: found by its empty name or, unless only looking, made on the principal site;
// it becomes the table's empty room.
class TGestionnaireArticlesInitiauxSalle : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxSalle, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Preparer(bool ARechercheSeule) override;
};

class TInstanciateurSalle {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

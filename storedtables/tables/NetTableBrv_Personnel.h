#pragma once
// The stored staff members ("PERSONNEL") and school inspectors ("INSPECTEURPEDAGOGIQUE").
//
//   TypeNetPersonnel (current): Ident, OrigineCreation, IdentCivilite u32 | Nom, Prenom string |
//     IdentFonction, IdentAuthentifiant, IdentAuthentifiantENT, IdentAuthentifiantCAS,
//     IdentCoordonnees, IdentAutorisation u32 | AutoriseSanction, PresidentConseil,
//     DestinataireInfosGenerales, DestinataireInfosParent bool | IdentRazeVer,
//     IdentCopieUtilisateur, EtatLienUtilisateur, IdentFichierExternePhoto u32
//   TypeNetPersonnelAvant22: without the photo
//   TypeNetPersonnelAvant21: also without the online account, the user copy and the link state
//   TypeNetPersonnelAvantBrivel (every product below 20): without the web-space login either
//   TypeNetInspecteurPedagogique: Ident, IdentCivilite u32 | Nom, Prenom string |
//     IdentAuthentifiant, IdentAuthentifiantENT, IdentAuthentifiantCAS, IdentCoordonnees u32
//   TypeNetInspecteurPedagogiqueAvantBrivel: without the web-space login
//
// Staff members and inspectors of bases below 20 had no web-space login: reading one makes it,
// random and unique as the base's login queries make them (the system's generator), kept
// enciphered; a login that cannot be made leaves the person without one and no error.
//
// A new base (a staff table still empty after it was prepared) receives the five example staff
// members, each found by its origin, else by its surname with no first name, else made with its
// function and its two logins; a refusal leaves that one missing.

#include "storedtables/pattern/NetXiBrv.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_Personnel.h"

// The fields of every staff layout, in their stored order.
#define TLX_CHAMPS_PERSONNEL_DEBUT                                                                                   \
    uint32_t Ident;                                                                                                 \
    uint32_t OrigineCreation;                                                                                       \
    uint32_t IdentCivilite;                                                                                         \
    String Nom;                                                                                                     \
    String Prenom;                                                                                                  \
    uint32_t IdentFonction;                                                                                         \
    uint32_t IdentAuthentifiant;

#define TLX_CHAMPS_PERSONNEL_FIN                                                                                     \
    uint32_t IdentAuthentifiantCAS;                                                                                 \
    uint32_t IdentCoordonnees;                                                                                      \
    uint32_t IdentAutorisation;                                                                                     \
    bool AutoriseSanction;                                                                                          \
    bool PresidentConseil;                                                                                          \
    bool DestinataireInfosGenerales;                                                                                \
    bool DestinataireInfosParent;

struct TypeNetPersonnel {
    TLX_CHAMPS_PERSONNEL_DEBUT
    uint32_t IdentAuthentifiantENT;
    TLX_CHAMPS_PERSONNEL_FIN
    uint32_t IdentRazeVer;
    uint32_t IdentCopieUtilisateur;
    uint32_t EtatLienUtilisateur;
    uint32_t IdentFichierExternePhoto;
};
TLX_RECORD(TypeNetPersonnel, Ident, OrigineCreation, IdentCivilite, Nom, Prenom, IdentFonction, IdentAuthentifiant,
           IdentAuthentifiantENT, IdentAuthentifiantCAS, IdentCoordonnees, IdentAutorisation, AutoriseSanction,
           PresidentConseil, DestinataireInfosGenerales, DestinataireInfosParent, IdentRazeVer, IdentCopieUtilisateur,
           EtatLienUtilisateur, IdentFichierExternePhoto)

struct TypeNetPersonnelAvant22 {
    TLX_CHAMPS_PERSONNEL_DEBUT
    uint32_t IdentAuthentifiantENT;
    TLX_CHAMPS_PERSONNEL_FIN
    uint32_t IdentRazeVer;
    uint32_t IdentCopieUtilisateur;
    uint32_t EtatLienUtilisateur;
};
TLX_RECORD(TypeNetPersonnelAvant22, Ident, OrigineCreation, IdentCivilite, Nom, Prenom, IdentFonction,
           IdentAuthentifiant, IdentAuthentifiantENT, IdentAuthentifiantCAS, IdentCoordonnees, IdentAutorisation,
           AutoriseSanction, PresidentConseil, DestinataireInfosGenerales, DestinataireInfosParent, IdentRazeVer,
           IdentCopieUtilisateur, EtatLienUtilisateur)

struct TypeNetPersonnelAvant21 {
    TLX_CHAMPS_PERSONNEL_DEBUT
    uint32_t IdentAuthentifiantENT;
    TLX_CHAMPS_PERSONNEL_FIN
};
TLX_RECORD(TypeNetPersonnelAvant21, Ident, OrigineCreation, IdentCivilite, Nom, Prenom, IdentFonction,
           IdentAuthentifiant, IdentAuthentifiantENT, IdentAuthentifiantCAS, IdentCoordonnees, IdentAutorisation,
           AutoriseSanction, PresidentConseil, DestinataireInfosGenerales, DestinataireInfosParent)

struct TypeNetPersonnelAvantBrivel {
    TLX_CHAMPS_PERSONNEL_DEBUT
    TLX_CHAMPS_PERSONNEL_FIN
};
TLX_RECORD(TypeNetPersonnelAvantBrivel, Ident, OrigineCreation, IdentCivilite, Nom, Prenom, IdentFonction,
           IdentAuthentifiant, IdentAuthentifiantCAS, IdentCoordonnees, IdentAutorisation, AutoriseSanction,
           PresidentConseil, DestinataireInfosGenerales, DestinataireInfosParent)

#undef TLX_CHAMPS_PERSONNEL_DEBUT
#undef TLX_CHAMPS_PERSONNEL_FIN

using TNetPersonnel_Base = TNetXiBrvType<TypePersonnel, TypeNetPersonnel>;
using TNetPersonnelAvant22_Base = TNetXiBrvTypeAncien<TypePersonnel, TypeNetPersonnelAvant22>;
using TNetPersonnelAvant21_Base = TNetXiBrvTypeAncien<TypePersonnel, TypeNetPersonnelAvant21>;
using TNetPersonnelAvantBrivel_Base = TNetXiBrvTypeAncien<TypePersonnel, TypeNetPersonnelAvantBrivel>;

class TNetPersonnel : public TNetPersonnel_Base {
    TLX_CLASS(TNetPersonnel, TNetPersonnel_Base)
public:
    using TNetPersonnel_Base::TNetPersonnel_Base;
    void StockeVersArticle(const TypeNetPersonnel& AStocke, TypePersonnel& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypePersonnel& AArticle, TypeNetPersonnel& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetPersonnelAvant22 : public TNetPersonnelAvant22_Base {
    TLX_CLASS(TNetPersonnelAvant22, TNetPersonnelAvant22_Base)
public:
    using TNetPersonnelAvant22_Base::TNetPersonnelAvant22_Base;
    void StockeVersArticle(const TypeNetPersonnelAvant22& AStocke, TypePersonnel& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetPersonnelAvant21 : public TNetPersonnelAvant21_Base {
    TLX_CLASS(TNetPersonnelAvant21, TNetPersonnelAvant21_Base)
public:
    using TNetPersonnelAvant21_Base::TNetPersonnelAvant21_Base;
    void StockeVersArticle(const TypeNetPersonnelAvant21& AStocke, TypePersonnel& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetPersonnelAvantBrivel : public TNetPersonnelAvantBrivel_Base {
    TLX_CLASS(TNetPersonnelAvantBrivel, TNetPersonnelAvantBrivel_Base)
public:
    using TNetPersonnelAvantBrivel_Base::TNetPersonnelAvantBrivel_Base;
    void StockeVersArticle(const TypeNetPersonnelAvantBrivel& AStocke, TypePersonnel& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

struct TypeNetInspecteurPedagogique {
    uint32_t Ident;
    uint32_t IdentCivilite;
    String Nom;
    String Prenom;
    uint32_t IdentAuthentifiant;
    uint32_t IdentAuthentifiantENT;
    uint32_t IdentAuthentifiantCAS;
    uint32_t IdentCoordonnees;
};
TLX_RECORD(TypeNetInspecteurPedagogique, Ident, IdentCivilite, Nom, Prenom, IdentAuthentifiant, IdentAuthentifiantENT,
           IdentAuthentifiantCAS, IdentCoordonnees)

struct TypeNetInspecteurPedagogiqueAvantBrivel {
    uint32_t Ident;
    uint32_t IdentCivilite;
    String Nom;
    String Prenom;
    uint32_t IdentAuthentifiant;
    uint32_t IdentAuthentifiantCAS;
    uint32_t IdentCoordonnees;
};
TLX_RECORD(TypeNetInspecteurPedagogiqueAvantBrivel, Ident, IdentCivilite, Nom, Prenom, IdentAuthentifiant,
           IdentAuthentifiantCAS, IdentCoordonnees)

using TNetInspecteurPedagogique_Base = TNetXiBrvType<TypeInspecteurPedagogique, TypeNetInspecteurPedagogique>;
using TNetInspecteurPedagogiqueAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeInspecteurPedagogique, TypeNetInspecteurPedagogiqueAvantBrivel>;

class TNetInspecteurPedagogique : public TNetInspecteurPedagogique_Base {
    TLX_CLASS(TNetInspecteurPedagogique, TNetInspecteurPedagogique_Base)
public:
    using TNetInspecteurPedagogique_Base::TNetInspecteurPedagogique_Base;
    void StockeVersArticle(const TypeNetInspecteurPedagogique& AStocke, TypeInspecteurPedagogique& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeInspecteurPedagogique& AArticle, TypeNetInspecteurPedagogique& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetInspecteurPedagogiqueAvantBrivel : public TNetInspecteurPedagogiqueAvantBrivel_Base {
    TLX_CLASS(TNetInspecteurPedagogiqueAvantBrivel, TNetInspecteurPedagogiqueAvantBrivel_Base)
public:
    using TNetInspecteurPedagogiqueAvantBrivel_Base::TNetInspecteurPedagogiqueAvantBrivel_Base;
    void StockeVersArticle(const TypeNetInspecteurPedagogiqueAvantBrivel& AStocke,
                           TypeInspecteurPedagogique& AArticle, uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

// The five example staff members of a new base.
class TGestionnaireArticlesInitiauxPersonnel : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxPersonnel, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void CreerSiVide(uint32_t ANombreArticlesAvant) override;
};

class TInstanciateurPersonnel {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

class TInstanciateurInspecteurPedagogique {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

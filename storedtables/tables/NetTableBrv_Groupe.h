#pragma once
// The stored groups of pupils ("GROUPE").
//
//   current      Ident u32 | OrigineCreation u8 | NomTLX, NomVARENTA string | CreeDansTLX bool |
//                Effectif u32 | CreeParRepartition bool | IdentNiveau, IdentContrat u32 |
//                GenreNotation u8 | IdentGroupeGEP u32 | NomGroupeGEP string | MAJAutoDepuisTLX bool
//   Avant21      without MAJAutoDepuisTLX
//   TlxAvantBrivel (this product below 20): one name of 16; the marks product's name of 16
//                made free among the groups read (the timetable name when blank)
//   VRTAvantBrivel, VRTAvant12_0_0 (the marks product below 20, below 12): one name of 16,
//                the timetable name made unique by leading "_" (N, _N, __N); a marks name
//                met again (ignoring case) is made free too, so that no group is lost
//
// Older groups take their origin from their name: an empty name is the empty group. The
// extraction and visibility flags are not stored: a read row has them as a fresh row has them.
// Every base has its empty group, found or made by the manager of initial articles.

#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/timetable/TableBrv_Groupe.h"

struct TypeNetGroupe {
    uint32_t Ident;
    TypeOrigineCreationGroupe OrigineCreation;
    String NomTLX;
    String NomVARENTA;
    bool CreeDansTLX;
    uint32_t Effectif;
    bool CreeParRepartition;
    uint32_t IdentNiveau;
    uint32_t IdentContrat;
    TypeGenreNotation GenreNotation;
    uint32_t IdentGroupeGEP;
    String NomGroupeGEP;
    bool MAJAutoDepuisTLX;
};
TLX_RECORD(TypeNetGroupe, Ident, OrigineCreation, NomTLX, NomVARENTA, CreeDansTLX, Effectif, CreeParRepartition,
           IdentNiveau, IdentContrat, GenreNotation, IdentGroupeGEP, NomGroupeGEP, MAJAutoDepuisTLX)

struct TypeNetGroupeAvant21 {
    uint32_t Ident;
    TypeOrigineCreationGroupe OrigineCreation;
    String NomTLX;
    String NomVARENTA;
    bool CreeDansTLX;
    uint32_t Effectif;
    bool CreeParRepartition;
    uint32_t IdentNiveau;
    uint32_t IdentContrat;
    TypeGenreNotation GenreNotation;
    uint32_t IdentGroupeGEP;
    String NomGroupeGEP;
};
TLX_RECORD(TypeNetGroupeAvant21, Ident, OrigineCreation, NomTLX, NomVARENTA, CreeDansTLX, Effectif,
           CreeParRepartition, IdentNiveau, IdentContrat, GenreNotation, IdentGroupeGEP, NomGroupeGEP)

struct TypeNetGroupeTlxAvantBrivel {
    uint32_t Ident;
    TypeChaineCourte16 Nom;
    uint32_t Effectif;
    bool CreeParRepartition;
    uint32_t IdentNiveau;
    uint32_t IdentGroupeGEP;
    TypeChaineCourte16 NomGroupeGEP;
    uint32_t IdentContrat;
    TypeChaineCourte16 NomVARENTA;
};
TLX_RECORD(TypeNetGroupeTlxAvantBrivel, Ident, Nom, Effectif, CreeParRepartition, IdentNiveau, IdentGroupeGEP,
           NomGroupeGEP, IdentContrat, NomVARENTA)

struct TypeNetGroupeVRTAvantBrivel {
    uint32_t Ident;
    TypeChaineCourte16 Nom;
    TypeChaineCourte8 NomSCONET;
    TypeGenreNotation GenreNotation;
};
TLX_RECORD(TypeNetGroupeVRTAvantBrivel, Ident, Nom, NomSCONET, GenreNotation)

struct TypeNetGroupeVRTAvant12_0_0 {
    uint32_t Ident;
    TypeChaineCourte16 Nom;
    TypeGenreNotation GenreNotation;
};
TLX_RECORD(TypeNetGroupeVRTAvant12_0_0, Ident, Nom, GenreNotation)

using TNetGroupe_Base = TNetXiBrvType<TypeGroupe, TypeNetGroupe>;
using TNetGroupeAvant21_Base = TNetXiBrvTypeAncien<TypeGroupe, TypeNetGroupeAvant21>;
using TNetGroupeTlxAvantBrivel_Base = TNetXiBrvTypeAncien<TypeGroupe, TypeNetGroupeTlxAvantBrivel>;
using TNetGroupeVRTAvantBrivel_Base = TNetXiBrvTypeAncien<TypeGroupe, TypeNetGroupeVRTAvantBrivel>;
using TNetGroupeVRTAvant12_0_0_Base = TNetXiBrvTypeAncien<TypeGroupe, TypeNetGroupeVRTAvant12_0_0>;

class TNetGroupe : public TNetGroupe_Base {
    TLX_CLASS(TNetGroupe, TNetGroupe_Base)
public:
    using TNetGroupe_Base::TNetGroupe_Base;
    void StockeVersArticle(const TypeNetGroupe& AStocke, TypeGroupe& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeGroupe& AArticle, TypeNetGroupe& AStocke, uint8_t AIndicateur, uint32_t ANumero,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetGroupeAvant21 : public TNetGroupeAvant21_Base {
    TLX_CLASS(TNetGroupeAvant21, TNetGroupeAvant21_Base)
public:
    using TNetGroupeAvant21_Base::TNetGroupeAvant21_Base;
    void StockeVersArticle(const TypeNetGroupeAvant21& AStocke, TypeGroupe& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetGroupeTlxAvantBrivel : public TNetGroupeTlxAvantBrivel_Base {
    TLX_CLASS(TNetGroupeTlxAvantBrivel, TNetGroupeTlxAvantBrivel_Base)
public:
    using TNetGroupeTlxAvantBrivel_Base::TNetGroupeTlxAvantBrivel_Base;
    void StockeVersArticle(const TypeNetGroupeTlxAvantBrivel& AStocke, TypeGroupe& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetGroupeVRTAvantBrivel : public TNetGroupeVRTAvantBrivel_Base {
    TLX_CLASS(TNetGroupeVRTAvantBrivel, TNetGroupeVRTAvantBrivel_Base)
public:
    using TNetGroupeVRTAvantBrivel_Base::TNetGroupeVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetGroupeVRTAvantBrivel& AStocke, TypeGroupe& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetGroupeVRTAvant12_0_0 : public TNetGroupeVRTAvant12_0_0_Base {
    TLX_CLASS(TNetGroupeVRTAvant12_0_0, TNetGroupeVRTAvant12_0_0_Base)
public:
    using TNetGroupeVRTAvant12_0_0_Base::TNetGroupeVRTAvant12_0_0_Base;
    void StockeVersArticle(const TypeNetGroupeVRTAvant12_0_0& AStocke, TypeGroupe& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

// The empty group: of origin OCGr_Vide, else the group of an empty name in either product
// (given the origin unless only looking), else made unless only looking; it becomes the table's
// empty group.
class TGestionnaireArticlesInitiauxGroupe : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxGroupe, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Preparer(bool ARechercheSeule) override;
};

class TInstanciateurGroupe {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

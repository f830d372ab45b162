#pragma once
// The stored teachers of the national administration ("PROFESSEURGEP"), of past years
// ("PROFESSEURHISTORIQUE") and of the forecast ("PROFESSEURPREVISIONNEL").
//
//   PROFESSEURGEP          current: Ident | NumeroIndividu string | IdentDiscipline u32 (an
//                          administration discipline) | Nom, Prenom, Abreviation string | Sexe u32
//                          | Traite bool | IdentEtablissement u32 (obligatory) |
//                          TypeRessourceProf u8 | Fonction string
//                          BRVAvant20_0_0, TlxAvant1600: short strings of 10, 30, 16, 5 and 50;
//                          before 16 the establishment through the translation its reader
//                          registers, and an administration discipline of empty name is none
//   PROFESSEURHISTORIQUE   Ident | Nom, Prenom string | IdentCivilite u32
//   PROFESSEURPREVISIONNEL Ident | IdentAlignementMatiere, IdentProfSouhaite, IdentProfPropose,
//                          IdentDiscipline u32 | ProfDeLaDiscipline bool | Duree f64 |
//                          EtatService u8 | CauseEchec u8 | EstRattache, Desactive bool
//                          TlxAvant1600: the same; the discipline without name is none

#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/mirrors/TableBrv_ProfesseurGEP.h"
#include "tables/timetable/TableBrv_ProfesseurPrevisionnel.h"

// Administration teachers ------------------------------------------------------------------------

template <class S10, class S30, class S16, class S5, class S50>
struct TypeNetProfesseurGEP_ {
    uint32_t Ident;
    S10 NumeroIndividu;
    uint32_t IdentDiscipline;
    S30 Nom;
    S16 Prenom;
    S5 Abreviation;
    uint32_t Sexe;
    bool Traite;
    uint32_t IdentEtablissement;
    TypeRessourceProfesseur TypeRessourceProf;
    S50 Fonction;
};
using TypeNetProfesseurGEP = TypeNetProfesseurGEP_<String, String, String, String, String>;
using TypeNetProfesseurGEPBRVAvant20_0_0 = TypeNetProfesseurGEP_<TypeChaineCourte10, TypeChaineCourte30,
                                                                 TypeChaineCourte16, TypeChaineCourte5,
                                                                 TypeChaineCourte50>;
TLX_RECORD(TypeNetProfesseurGEP, Ident, NumeroIndividu, IdentDiscipline, Nom, Prenom, Abreviation, Sexe, Traite,
           IdentEtablissement, TypeRessourceProf, Fonction)
TLX_RECORD(TypeNetProfesseurGEPBRVAvant20_0_0, Ident, NumeroIndividu, IdentDiscipline, Nom, Prenom, Abreviation, Sexe,
           Traite, IdentEtablissement, TypeRessourceProf, Fonction)
using TypeNetProfesseurGEPTlxAvant1600 = TypeNetProfesseurGEPBRVAvant20_0_0;

using TNetProfesseurGEP_Base = TNetXiBrvType<TypeProfesseurGEP, TypeNetProfesseurGEP>;
using TNetProfesseurGEPBRVAvant20_0_0_Base = TNetXiBrvTypeAncien<TypeProfesseurGEP, TypeNetProfesseurGEPBRVAvant20_0_0>;
using TNetProfesseurGEPTlxAvant1600_Base = TNetXiBrvTypeAncien<TypeProfesseurGEP, TypeNetProfesseurGEPTlxAvant1600>;

class TNetProfesseurGEP : public TNetProfesseurGEP_Base {
    TLX_CLASS(TNetProfesseurGEP, TNetProfesseurGEP_Base)
public:
    using TNetProfesseurGEP_Base::TNetProfesseurGEP_Base;
    void StockeVersArticle(const TypeNetProfesseurGEP& AStocke, TypeProfesseurGEP& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeProfesseurGEP& AArticle, TypeNetProfesseurGEP& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetProfesseurGEPBRVAvant20_0_0 : public TNetProfesseurGEPBRVAvant20_0_0_Base {
    TLX_CLASS(TNetProfesseurGEPBRVAvant20_0_0, TNetProfesseurGEPBRVAvant20_0_0_Base)
public:
    using TNetProfesseurGEPBRVAvant20_0_0_Base::TNetProfesseurGEPBRVAvant20_0_0_Base;
    void StockeVersArticle(const TypeNetProfesseurGEPBRVAvant20_0_0& AStocke, TypeProfesseurGEP& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TNetProfesseurGEPTlxAvant1600 : public TNetProfesseurGEPTlxAvant1600_Base {
    TLX_CLASS(TNetProfesseurGEPTlxAvant1600, TNetProfesseurGEPTlxAvant1600_Base)
public:
    using TNetProfesseurGEPTlxAvant1600_Base::TNetProfesseurGEPTlxAvant1600_Base;
    void StockeVersArticle(const TypeNetProfesseurGEPTlxAvant1600& AStocke, TypeProfesseurGEP& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurProfesseurGEP {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Teachers of past years ---------------------------------------------------------------------------

struct TypeNetProfesseurHistorique {
    uint32_t Ident;
    String Nom;
    String Prenom;
    uint32_t IdentCivilite;
};
TLX_RECORD(TypeNetProfesseurHistorique, Ident, Nom, Prenom, IdentCivilite)

using TNetProfesseurHistorique_Base = TNetXiBrvType<TypeProfesseurHistorique, TypeNetProfesseurHistorique>;

class TNetProfesseurHistorique : public TNetProfesseurHistorique_Base {
    TLX_CLASS(TNetProfesseurHistorique, TNetProfesseurHistorique_Base)
public:
    using TNetProfesseurHistorique_Base::TNetProfesseurHistorique_Base;
    void StockeVersArticle(const TypeNetProfesseurHistorique& AStocke, TypeProfesseurHistorique& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeProfesseurHistorique& AArticle, TypeNetProfesseurHistorique& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurProfesseurHistorique {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Forecast teachers --------------------------------------------------------------------------------

struct TypeNetProfesseurPrevisionnel {
    uint32_t Ident;
    uint32_t IdentAlignementMatiere;
    uint32_t IdentProfSouhaite;
    uint32_t IdentProfPropose;
    uint32_t IdentDiscipline;
    bool ProfDeLaDiscipline;
    TypeDuree Duree;
    TypeEtatServiceRepart EtatService;
    TypeCauseEchecRepart CauseEchec;
    bool EstRattache;
    bool Desactive;
};
TLX_RECORD(TypeNetProfesseurPrevisionnel, Ident, IdentAlignementMatiere, IdentProfSouhaite, IdentProfPropose,
           IdentDiscipline, ProfDeLaDiscipline, Duree, EtatService, CauseEchec, EstRattache, Desactive)
using TypeNetProfesseurPrevisionnelTlxAvant1600 = TypeNetProfesseurPrevisionnel;

using TNetProfesseurPrevisionnel_Base = TNetXiBrvType<TypeProfesseurPrevisionnel, TypeNetProfesseurPrevisionnel>;
using TNetProfesseurPrevisionnelTlxAvant1600_Base =
    TNetXiBrvTypeAncien<TypeProfesseurPrevisionnel, TypeNetProfesseurPrevisionnelTlxAvant1600>;

class TNetProfesseurPrevisionnel : public TNetProfesseurPrevisionnel_Base {
    TLX_CLASS(TNetProfesseurPrevisionnel, TNetProfesseurPrevisionnel_Base)
public:
    using TNetProfesseurPrevisionnel_Base::TNetProfesseurPrevisionnel_Base;
    void StockeVersArticle(const TypeNetProfesseurPrevisionnel& AStocke, TypeProfesseurPrevisionnel& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeProfesseurPrevisionnel& AArticle, TypeNetProfesseurPrevisionnel& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetProfesseurPrevisionnelTlxAvant1600 : public TNetProfesseurPrevisionnelTlxAvant1600_Base {
    TLX_CLASS(TNetProfesseurPrevisionnelTlxAvant1600, TNetProfesseurPrevisionnelTlxAvant1600_Base)
public:
    using TNetProfesseurPrevisionnelTlxAvant1600_Base::TNetProfesseurPrevisionnelTlxAvant1600_Base;
    void StockeVersArticle(const TypeNetProfesseurPrevisionnelTlxAvant1600& AStocke,
                           TypeProfesseurPrevisionnel& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurProfesseurPrevisionnel {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

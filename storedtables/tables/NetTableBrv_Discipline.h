#pragma once
// The stored disciplines and divisions of the national administration ("DISCIPLINEGEP",
// "DIVISIONGEP"), the teachers' functions ("FONCTIONPROF") and disciplines ("DISCIPLINE").
//
//   DISCIPLINEGEP current: Ident | Nom, Libelle string; BrvAvant2000: short strings;
//                 TlxAvant1600: short strings and a processed flag (dropped)
//   DIVISIONGEP   current: Ident | Nom string | Effectif u32 | Partie bool | IdentProfPrincipal
//                 u32 | Traite bool | ANFF string | IdentEtablissementBase, IdentContrat u32;
//                 BrvAvant2000: short strings; TlxAvant1600: the establishment of those bases
//                 through the translation its reader registers
//   FONCTIONPROF  current: Ident | OrigineCreation u8 | Libelle string; BrvAvant2000: short
//                 label; TlxAvant1600: short label, the origin recognised from it
//   DISCIPLINE    current: Ident | Nom string | IdentDisciplineGEP u32 | Libelle string;
//                 BrvAvant2000: short strings; VRTAvant12_0_0: the code as name, no link
//
// A division without contract is reported when written and stores 0; read back, it has none.
// Every base has the six predefined teacher functions, found (by origin, else by label: a
// user's function of that label takes the origin) or made by the manager of initial articles.

#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/mirrors/TableBrv_DisciplineGEP.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/people/TableBrv_FonctionProf.h"
#include "tables/references/TableBrv_Discipline.h"

// Administration disciplines -------------------------------------------------------------------------

using TypeNetDisciplineGEP = TypeDisciplineGEP;

struct TypeNetDisciplineGEPBrvAvant2000 {
    uint32_t Ident;
    TypeChaineCourte5 Nom;
    TypeChaineCourte10 Libelle;
};
TLX_RECORD(TypeNetDisciplineGEPBrvAvant2000, Ident, Nom, Libelle)

struct TypeNetDisciplineGEPTlxAvant1600 {
    uint32_t Ident;
    TypeChaineCourte5 Nom;
    TypeChaineCourte10 Libelle;
    bool Traite;
};
TLX_RECORD(TypeNetDisciplineGEPTlxAvant1600, Ident, Nom, Libelle, Traite)

using TNetDisciplineGEP_Base = TNetXiBrvType<TypeDisciplineGEP, TypeNetDisciplineGEP>;
using TNetDisciplineGEPBrvAvant2000_Base = TNetXiBrvTypeAncien<TypeDisciplineGEP, TypeNetDisciplineGEPBrvAvant2000>;
using TNetDisciplineGEPTlxAvant1600_Base = TNetXiBrvTypeAncien<TypeDisciplineGEP, TypeNetDisciplineGEPTlxAvant1600>;

class TNetDisciplineGEP : public TNetDisciplineGEP_Base {
    TLX_CLASS(TNetDisciplineGEP, TNetDisciplineGEP_Base)
public:
    using TNetDisciplineGEP_Base::TNetDisciplineGEP_Base;
    void StockeVersArticle(const TypeNetDisciplineGEP& AStocke, TypeDisciplineGEP& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeDisciplineGEP& AArticle, TypeNetDisciplineGEP& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetDisciplineGEPBrvAvant2000 : public TNetDisciplineGEPBrvAvant2000_Base {
    TLX_CLASS(TNetDisciplineGEPBrvAvant2000, TNetDisciplineGEPBrvAvant2000_Base)
public:
    using TNetDisciplineGEPBrvAvant2000_Base::TNetDisciplineGEPBrvAvant2000_Base;
    void StockeVersArticle(const TypeNetDisciplineGEPBrvAvant2000& AStocke, TypeDisciplineGEP& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TNetDisciplineGEPTlxAvant1600 : public TNetDisciplineGEPTlxAvant1600_Base {
    TLX_CLASS(TNetDisciplineGEPTlxAvant1600, TNetDisciplineGEPTlxAvant1600_Base)
public:
    using TNetDisciplineGEPTlxAvant1600_Base::TNetDisciplineGEPTlxAvant1600_Base;
    void StockeVersArticle(const TypeNetDisciplineGEPTlxAvant1600& AStocke, TypeDisciplineGEP& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurDisciplineGEP {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Administration divisions -------------------------------------------------------------------------

// ATlx keeps the layout of this product before 16 a type of its own.
template <class SNom, class SANFF, bool ATlx>
struct TypeNetDivisionGEP_ {
    uint32_t Ident;
    SNom Nom;
    uint32_t Effectif;
    bool Partie;
    uint32_t IdentProfPrincipal;
    bool Traite;
    SANFF ANFF;
    uint32_t IdentEtablissementBase; // named IdentEtablissement by this product before 16
    uint32_t IdentContrat;
};
using TypeNetDivisionGEP = TypeNetDivisionGEP_<String, String, false>;
using TypeNetDivisionGEPBrvAvant2000 = TypeNetDivisionGEP_<TypeChaineCourte16, TypeChaineCourte4, false>;
using TypeNetDivisionGEPTlxAvant1600 = TypeNetDivisionGEP_<TypeChaineCourte16, TypeChaineCourte4, true>;
#define TLX_CHAMPS_DIVISION_GEP                                                                                  \
    Ident, Nom, Effectif, Partie, IdentProfPrincipal, Traite, ANFF, IdentEtablissementBase, IdentContrat
TLX_RECORD(TypeNetDivisionGEP, TLX_CHAMPS_DIVISION_GEP)
TLX_RECORD(TypeNetDivisionGEPBrvAvant2000, TLX_CHAMPS_DIVISION_GEP)
TLX_RECORD(TypeNetDivisionGEPTlxAvant1600, TLX_CHAMPS_DIVISION_GEP)
#undef TLX_CHAMPS_DIVISION_GEP

using TNetDivisionGEP_Base = TNetXiBrvType<TypeDivisionGEP, TypeNetDivisionGEP>;
using TNetDivisionGEPBrvAvant2000_Base = TNetXiBrvTypeAncien<TypeDivisionGEP, TypeNetDivisionGEPBrvAvant2000>;
using TNetDivisionGEPTlxAvant1600_Base = TNetXiBrvTypeAncien<TypeDivisionGEP, TypeNetDivisionGEPTlxAvant1600>;

class TNetDivisionGEP : public TNetDivisionGEP_Base {
    TLX_CLASS(TNetDivisionGEP, TNetDivisionGEP_Base)
public:
    using TNetDivisionGEP_Base::TNetDivisionGEP_Base;
    void StockeVersArticle(const TypeNetDivisionGEP& AStocke, TypeDivisionGEP& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeDivisionGEP& AArticle, TypeNetDivisionGEP& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetDivisionGEPBrvAvant2000 : public TNetDivisionGEPBrvAvant2000_Base {
    TLX_CLASS(TNetDivisionGEPBrvAvant2000, TNetDivisionGEPBrvAvant2000_Base)
public:
    using TNetDivisionGEPBrvAvant2000_Base::TNetDivisionGEPBrvAvant2000_Base;
    void StockeVersArticle(const TypeNetDivisionGEPBrvAvant2000& AStocke, TypeDivisionGEP& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetDivisionGEPTlxAvant1600 : public TNetDivisionGEPTlxAvant1600_Base {
    TLX_CLASS(TNetDivisionGEPTlxAvant1600, TNetDivisionGEPTlxAvant1600_Base)
public:
    using TNetDivisionGEPTlxAvant1600_Base::TNetDivisionGEPTlxAvant1600_Base;
    void StockeVersArticle(const TypeNetDivisionGEPTlxAvant1600& AStocke, TypeDivisionGEP& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurDivisionGEP {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Teacher functions -------------------------------------------------------------------------------

using TypeNetFonctionProf = TypeFonctionProf;

struct TypeNetFonctionProfBrvAvant2000 {
    uint32_t Ident;
    TypeOrigineCreationFonctionProf OrigineCreation;
    TypeChaineCourte25 Libelle;
};
TLX_RECORD(TypeNetFonctionProfBrvAvant2000, Ident, OrigineCreation, Libelle)

struct TypeNetFonctionProfTlxAvant1600 {
    uint32_t Ident;
    TypeChaineCourte25 Libelle;
};
TLX_RECORD(TypeNetFonctionProfTlxAvant1600, Ident, Libelle)

using TNetFonctionProf_Base = TNetXiBrvType<TypeFonctionProf, TypeNetFonctionProf>;
using TNetFonctionProfBrvAvant2000_Base = TNetXiBrvTypeAncien<TypeFonctionProf, TypeNetFonctionProfBrvAvant2000>;
using TNetFonctionProfTlxAvant1600_Base = TNetXiBrvTypeAncien<TypeFonctionProf, TypeNetFonctionProfTlxAvant1600>;

class TNetFonctionProf : public TNetFonctionProf_Base {
    TLX_CLASS(TNetFonctionProf, TNetFonctionProf_Base)
public:
    using TNetFonctionProf_Base::TNetFonctionProf_Base;
    void StockeVersArticle(const TypeNetFonctionProf& AStocke, TypeFonctionProf& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeFonctionProf& AArticle, TypeNetFonctionProf& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetFonctionProfBrvAvant2000 : public TNetFonctionProfBrvAvant2000_Base {
    TLX_CLASS(TNetFonctionProfBrvAvant2000, TNetFonctionProfBrvAvant2000_Base)
public:
    using TNetFonctionProfBrvAvant2000_Base::TNetFonctionProfBrvAvant2000_Base;
    void StockeVersArticle(const TypeNetFonctionProfBrvAvant2000& AStocke, TypeFonctionProf& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TNetFonctionProfTlxAvant1600 : public TNetFonctionProfTlxAvant1600_Base {
    TLX_CLASS(TNetFonctionProfTlxAvant1600, TNetFonctionProfTlxAvant1600_Base)
public:
    using TNetFonctionProfTlxAvant1600_Base::TNetFonctionProfTlxAvant1600_Base;
    void StockeVersArticle(const TypeNetFonctionProfTlxAvant1600& AStocke, TypeFonctionProf& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;

    // The predefined function the label of those bases names, as it stands (not trimmed),
    // ignoring case: "ENSEIGNT", "DIRECTION", "SURVEILL.", "EDUCATION", "DOCUMENT", "ASSIST ETR";
    // OCFP_Utilisateur otherwise.
    static TypeOrigineCreationFonctionProf OrigineDepuisLibelle(const String& ALibelle);
};

class TGestionnaireArticlesInitiauxFonctionProf : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxFonctionProf, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Creer(bool ARechercheSeule) override;
};

class TInstanciateurFonctionProf {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Disciplines -------------------------------------------------------------------------------------

struct TypeNetDiscipline {
    uint32_t Ident;
    String Nom;
    uint32_t IdentDisciplineGEP;
    String Libelle;
};
TLX_RECORD(TypeNetDiscipline, Ident, Nom, IdentDisciplineGEP, Libelle)

struct TypeNetDisciplineBrvAvant2000 {
    uint32_t Ident;
    TypeChaineCourte8 Nom;
    uint32_t IdentDisciplineGEP;
    TypeChaineCourte15 Libelle;
};
TLX_RECORD(TypeNetDisciplineBrvAvant2000, Ident, Nom, IdentDisciplineGEP, Libelle)

struct TypeNetDisciplineVRTAvant12_0_0 {
    uint32_t Ident;
    TypeChaineCourte8 Code;
    TypeChaineCourte15 Libelle;
};
TLX_RECORD(TypeNetDisciplineVRTAvant12_0_0, Ident, Code, Libelle)

using TNetDiscipline_Base = TNetXiBrvType<TypeDiscipline, TypeNetDiscipline>;
using TNetDisciplineBrvAvant2000_Base = TNetXiBrvTypeAncien<TypeDiscipline, TypeNetDisciplineBrvAvant2000>;
using TNetDisciplineVRTAvant12_0_0_Base = TNetXiBrvTypeAncien<TypeDiscipline, TypeNetDisciplineVRTAvant12_0_0>;

class TNetDiscipline : public TNetDiscipline_Base {
    TLX_CLASS(TNetDiscipline, TNetDiscipline_Base)
public:
    using TNetDiscipline_Base::TNetDiscipline_Base;
    void StockeVersArticle(const TypeNetDiscipline& AStocke, TypeDiscipline& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeDiscipline& AArticle, TypeNetDiscipline& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetDisciplineBrvAvant2000 : public TNetDisciplineBrvAvant2000_Base {
    TLX_CLASS(TNetDisciplineBrvAvant2000, TNetDisciplineBrvAvant2000_Base)
public:
    using TNetDisciplineBrvAvant2000_Base::TNetDisciplineBrvAvant2000_Base;
    void StockeVersArticle(const TypeNetDisciplineBrvAvant2000& AStocke, TypeDiscipline& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetDisciplineVRTAvant12_0_0 : public TNetDisciplineVRTAvant12_0_0_Base {
    TLX_CLASS(TNetDisciplineVRTAvant12_0_0, TNetDisciplineVRTAvant12_0_0_Base)
public:
    using TNetDisciplineVRTAvant12_0_0_Base::TNetDisciplineVRTAvant12_0_0_Base;
    void StockeVersArticle(const TypeNetDisciplineVRTAvant12_0_0& AStocke, TypeDiscipline& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurDiscipline {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

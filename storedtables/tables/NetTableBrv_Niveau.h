#pragma once
// The stored levels ("NIVEAU"), the school's MEF ("MEF") and the national administration's MEF
// and MEFSTAT4 codes ("MEFGEP", "MEFSTAT4GEP").
//
//   NIVEAU     current: the row itself (two sets and two maxima of orientation options)
//              BrivelAvant22_0_0: one set of each and one maximum, taken into both elements
//              BrivelAvant21_0_0: Ident | Libelle string | OrigineCreation u32 | texts
//              TlxAvant1600, VRTAvant12_0_0: short labels, the origin recognised from them
//   MEF        current: Ident | Matricule, Code, Code2, Libelle, LibelleLong string |
//              IdentNiveau, IdentMEFGEP, EffectifParClasse, EffectifMEF u32 | CreationManuelle
//              VRTAvant2000 (the current record, the count of the MEF 0), TlxAvant2000 (short
//              strings), VRTAvant12_0_0 (codes, long label and number only)
//   MEFGEP     current: Ident | five strings | Effectif u32 | IdentMEFStat4 u32
//              BrvAvant2000 (short strings), TlxAvant1600 (the MEFSTAT4 by its code)
//   MEFSTAT4GEP current: Ident | Code string | IndemnitePP bool; BrvAvant2000: Code short
//
// The marks product's bases below 12 could hold one MEF several times: the first read is kept,
// the others are dropped and the translator "MEFVrtAvant12_GestionClePrimaire" (registered by
// the factory) maps every stored ident to the ident of the MEF kept, for the tables that read
// them later. Every base has the seven predefined levels, found or made by the manager of
// initial articles; the Italian edition gives the predefined levels of bases below 22 their
// current labels.

#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/mirrors/TableBrv_MEFGEP.h"
#include "tables/mirrors/TableBrv_MEFStat4GEP.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/references/TableBrv_Niveau.h"

// Levels ------------------------------------------------------------------------------------------

using TypeNetNiveau = TypeNiveau;

struct TypeNetNiveauBrivelAvant22_0_0 {
    uint32_t Ident;
    TypeOrigineCreationNiveau OrigineCreation;
    String Libelle;
    String TexteInformatif;
    bool PublierTexteInformatif;
    TypeOptionsDemandeFamille OptionsDemandeFamille;
    TypeOptionsDecisionOrientation OptionsDecisionOrientation;
    int32_t NombreMaxDemandeFamille;
};
TLX_RECORD(TypeNetNiveauBrivelAvant22_0_0, Ident, OrigineCreation, Libelle, TexteInformatif, PublierTexteInformatif,
           OptionsDemandeFamille, OptionsDecisionOrientation, NombreMaxDemandeFamille)

struct TypeNetNiveauBrivelAvant21_0_0 {
    uint32_t Ident;
    String Libelle;
    uint32_t OrigineCreation;
    String TexteInformatif;
    bool PublierTexteInformatif;
};
TLX_RECORD(TypeNetNiveauBrivelAvant21_0_0, Ident, Libelle, OrigineCreation, TexteInformatif, PublierTexteInformatif)

struct TypeNetNiveauTlxAvant1600 {
    uint32_t Ident;
    TypeChaineCourte10 Libelle;
};
TLX_RECORD(TypeNetNiveauTlxAvant1600, Ident, Libelle)

struct TypeNetNiveauVRTAvant12_0_0 {
    uint32_t Ident;
    TypeChaineCourte10 Libelle;
    bool Modifiable;
    TypeChaineCourte255 TexteInformatif;
    bool PublierTexteInformatif;
};
TLX_RECORD(TypeNetNiveauVRTAvant12_0_0, Ident, Libelle, Modifiable, TexteInformatif, PublierTexteInformatif)

using TNetNiveau_Base = TNetXiBrvType<TypeNiveau, TypeNetNiveau>;
using TNetNiveauBrivelAvant22_0_0_Base = TNetXiBrvTypeAncien<TypeNiveau, TypeNetNiveauBrivelAvant22_0_0>;
using TNetNiveauBrivelAvant21_0_0_Base = TNetXiBrvTypeAncien<TypeNiveau, TypeNetNiveauBrivelAvant21_0_0>;
using TNetNiveauTlxAvant1600_Base = TNetXiBrvTypeAncien<TypeNiveau, TypeNetNiveauTlxAvant1600>;
using TNetNiveauVRTAvant12_0_0_Base = TNetXiBrvTypeAncien<TypeNiveau, TypeNetNiveauVRTAvant12_0_0>;

class TNetNiveau : public TNetNiveau_Base {
    TLX_CLASS(TNetNiveau, TNetNiveau_Base)
public:
    using TNetNiveau_Base::TNetNiveau_Base;
    void StockeVersArticle(const TypeNetNiveau& AStocke, TypeNiveau& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeNiveau& AArticle, TypeNetNiveau& AStocke, uint8_t AIndicateur, uint32_t ANumero,
                           ComPtr<IResultat>& AErreur) override;

    // The predefined level a label of the oldest layouts names ("6EME" to "TERMINALE", "2ND",
    // ignoring case); OCN_Utilisateur otherwise.
    static TypeOrigineCreationNiveau OrigineDepuisLibelle(const String& ALibelle);
};

class TNetNiveauBrivelAvant22_0_0 : public TNetNiveauBrivelAvant22_0_0_Base {
    TLX_CLASS(TNetNiveauBrivelAvant22_0_0, TNetNiveauBrivelAvant22_0_0_Base)
public:
    using TNetNiveauBrivelAvant22_0_0_Base::TNetNiveauBrivelAvant22_0_0_Base;
    void StockeVersArticle(const TypeNetNiveauBrivelAvant22_0_0& AStocke, TypeNiveau& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetNiveauBrivelAvant21_0_0 : public TNetNiveauBrivelAvant21_0_0_Base {
    TLX_CLASS(TNetNiveauBrivelAvant21_0_0, TNetNiveauBrivelAvant21_0_0_Base)
public:
    using TNetNiveauBrivelAvant21_0_0_Base::TNetNiveauBrivelAvant21_0_0_Base;
    void StockeVersArticle(const TypeNetNiveauBrivelAvant21_0_0& AStocke, TypeNiveau& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetNiveauTlxAvant1600 : public TNetNiveauTlxAvant1600_Base {
    TLX_CLASS(TNetNiveauTlxAvant1600, TNetNiveauTlxAvant1600_Base)
public:
    using TNetNiveauTlxAvant1600_Base::TNetNiveauTlxAvant1600_Base;
    void StockeVersArticle(const TypeNetNiveauTlxAvant1600& AStocke, TypeNiveau& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetNiveauVRTAvant12_0_0 : public TNetNiveauVRTAvant12_0_0_Base {
    TLX_CLASS(TNetNiveauVRTAvant12_0_0, TNetNiveauVRTAvant12_0_0_Base)
public:
    using TNetNiveauVRTAvant12_0_0_Base::TNetNiveauVRTAvant12_0_0_Base;
    void StockeVersArticle(const TypeNetNiveauVRTAvant12_0_0& AStocke, TypeNiveau& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

// The seven predefined levels: by origin, else by label (then given the origin), else made;
// registered in the table. With ARenommer (the Italian edition reading a base below 22), a
// level found by its origin takes its current label back.
class TGestionnaireArticlesInitiauxNiveau : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxNiveau, TGestionnaireArticlesInitiauxBrivel)
public:
    TGestionnaireArticlesInitiauxNiveau(TBaseXi* ABaseXi, bool ARenommer)
        : TGestionnaireArticlesInitiauxBrivel(ABaseXi), FRenommer(ARenommer) {}
    void Creer(bool ARechercheSeule) override;

private:
    bool FRenommer;
};

class TInstanciateurNiveau {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// MEF ---------------------------------------------------------------------------------------------

struct TypeNetMEF {
    uint32_t Ident;
    String Matricule;
    String Code;
    String Code2;
    String Libelle;
    String LibelleLong;
    uint32_t IdentNiveau;
    uint32_t IdentMEFGEP;
    uint32_t EffectifParClasse;
    uint32_t EffectifMEF;
    bool CreationManuelle;
};
TLX_RECORD(TypeNetMEF, Ident, Matricule, Code, Code2, Libelle, LibelleLong, IdentNiveau, IdentMEFGEP,
           EffectifParClasse, EffectifMEF, CreationManuelle)

struct TypeNetMEFTlxAvant2000 {
    uint32_t Ident;
    TypeChaineCourte11 Matricule;
    TypeChaineCourte6 Code;
    TypeChaineCourte5 Code2;
    TypeChaineCourte6 Libelle;
    TypeChaineCourte40 LibelleLong;
    uint32_t IdentNiveau;
    uint32_t IdentMEFGEP;
    uint32_t EffectifParClasse;
    uint32_t EffectifMEF;
    bool CreationManuelle;
};
TLX_RECORD(TypeNetMEFTlxAvant2000, Ident, Matricule, Code, Code2, Libelle, LibelleLong, IdentNiveau, IdentMEFGEP,
           EffectifParClasse, EffectifMEF, CreationManuelle)

struct TypeNetMEFVRTAvant12_0_0 {
    uint32_t Ident;
    TypeChaineCourte6 Code;
    TypeChaineCourte6 Code2;
    TypeChaineCourte40 LibelleLong;
    TypeChaineCourte11 Matricule;
};
TLX_RECORD(TypeNetMEFVRTAvant12_0_0, Ident, Code, Code2, LibelleLong, Matricule)

using TNetMEF_Base = TNetXiBrvType<TypeMEF, TypeNetMEF>;
using TNetMEFVRTAvant2000_Base = TNetXiBrvTypeAncien<TypeMEF, TypeNetMEF>;
using TNetMEFTlxAvant2000_Base = TNetXiBrvTypeAncien<TypeMEF, TypeNetMEFTlxAvant2000>;
using TNetMEFVRTAvant12_0_0_Base = TNetXiBrvTypeAncien<TypeMEF, TypeNetMEFVRTAvant12_0_0>;

class TNetMEF : public TNetMEF_Base {
    TLX_CLASS(TNetMEF, TNetMEF_Base)
public:
    using TNetMEF_Base::TNetMEF_Base;
    void StockeVersArticle(const TypeNetMEF& AStocke, TypeMEF& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeMEF& AArticle, TypeNetMEF& AStocke, uint8_t AIndicateur, uint32_t ANumero,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetMEFVRTAvant2000 : public TNetMEFVRTAvant2000_Base {
    TLX_CLASS(TNetMEFVRTAvant2000, TNetMEFVRTAvant2000_Base)
public:
    using TNetMEFVRTAvant2000_Base::TNetMEFVRTAvant2000_Base;
    void StockeVersArticle(const TypeNetMEF& AStocke, TypeMEF& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetMEFTlxAvant2000 : public TNetMEFTlxAvant2000_Base {
    TLX_CLASS(TNetMEFTlxAvant2000, TNetMEFTlxAvant2000_Base)
public:
    using TNetMEFTlxAvant2000_Base::TNetMEFTlxAvant2000_Base;
    void StockeVersArticle(const TypeNetMEFTlxAvant2000& AStocke, TypeMEF& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetMEFVRTAvant12_0_0 : public TNetMEFVRTAvant12_0_0_Base {
    TLX_CLASS(TNetMEFVRTAvant12_0_0, TNetMEFVRTAvant12_0_0_Base)
public:
    using TNetMEFVRTAvant12_0_0_Base::TNetMEFVRTAvant12_0_0_Base;
    void StockeVersArticle(const TypeNetMEFVRTAvant12_0_0& AStocke, TypeMEF& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurMEF {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

namespace convertisseurs_mef {
inline constexpr const char16_t* SGestionClePrimaire = u"MEFVrtAvant12_GestionClePrimaire";
} // namespace convertisseurs_mef

// Administration MEF -------------------------------------------------------------------------------

struct TypeNetMEFGEP {
    uint32_t Ident;
    String Matricule;
    String Code;
    String Code2;
    String Libelle;
    String LibelleLong;
    uint32_t Effectif;
    uint32_t IdentMEFStat4;
};
TLX_RECORD(TypeNetMEFGEP, Ident, Matricule, Code, Code2, Libelle, LibelleLong, Effectif, IdentMEFStat4)

struct TypeNetMEFGEPBrvAvant2000 {
    uint32_t Ident;
    TypeChaineCourte11 Matricule;
    TypeChaineCourte6 Code;
    TypeChaineCourte5 Code2;
    TypeChaineCourte6 Libelle;
    TypeChaineCourte40 LibelleLong;
    uint32_t Effectif;
    uint32_t IdentMEFStat4;
};
TLX_RECORD(TypeNetMEFGEPBrvAvant2000, Ident, Matricule, Code, Code2, Libelle, LibelleLong, Effectif, IdentMEFStat4)

struct TypeNetMEFGEPAvant1600 {
    uint32_t Ident;
    TypeChaineCourte11 Matricule;
    TypeChaineCourte6 Code;
    TypeChaineCourte5 Code2;
    TypeChaineCourte6 Libelle;
    TypeChaineCourte40 LibelleLong;
    uint32_t Effectif;
    TypeChaineCourte4 CodeMEFStat4;
};
TLX_RECORD(TypeNetMEFGEPAvant1600, Ident, Matricule, Code, Code2, Libelle, LibelleLong, Effectif, CodeMEFStat4)

using TNetMEFGEP_Base = TNetXiBrvType<TypeMEFGEP, TypeNetMEFGEP>;
using TNetMEFGEPBrvAvant2000_Base = TNetXiBrvTypeAncien<TypeMEFGEP, TypeNetMEFGEPBrvAvant2000>;
using TNetMEFGEPTlxAvant1600_Base = TNetXiBrvTypeAncien<TypeMEFGEP, TypeNetMEFGEPAvant1600>;

class TNetMEFGEP : public TNetMEFGEP_Base {
    TLX_CLASS(TNetMEFGEP, TNetMEFGEP_Base)
public:
    using TNetMEFGEP_Base::TNetMEFGEP_Base;
    void StockeVersArticle(const TypeNetMEFGEP& AStocke, TypeMEFGEP& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeMEFGEP& AArticle, TypeNetMEFGEP& AStocke, uint8_t AIndicateur, uint32_t ANumero,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetMEFGEPBrvAvant2000 : public TNetMEFGEPBrvAvant2000_Base {
    TLX_CLASS(TNetMEFGEPBrvAvant2000, TNetMEFGEPBrvAvant2000_Base)
public:
    using TNetMEFGEPBrvAvant2000_Base::TNetMEFGEPBrvAvant2000_Base;
    void StockeVersArticle(const TypeNetMEFGEPBrvAvant2000& AStocke, TypeMEFGEP& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

// The MEFSTAT4 by its code, among the codes read before (the catalogue reads them first).
class TNetMEFGEPTlxAvant1600 : public TNetMEFGEPTlxAvant1600_Base {
    TLX_CLASS(TNetMEFGEPTlxAvant1600, TNetMEFGEPTlxAvant1600_Base)
public:
    using TNetMEFGEPTlxAvant1600_Base::TNetMEFGEPTlxAvant1600_Base;
    void StockeVersArticle(const TypeNetMEFGEPAvant1600& AStocke, TypeMEFGEP& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurMEFGEP {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

using TypeNetMEFStat4GEP = TypeMEFStat4GEP;

struct TypeNetMEFStat4GEPBrvAvant2000 {
    uint32_t Ident;
    TypeChaineCourte4 Code;
    bool IndemnitePP;
};
TLX_RECORD(TypeNetMEFStat4GEPBrvAvant2000, Ident, Code, IndemnitePP)

using TNetMEFStat4GEP_Base = TNetXiBrvType<TypeMEFStat4GEP, TypeNetMEFStat4GEP>;
using TNetMEFStat4GEPBrvAvant2000_Base = TNetXiBrvTypeAncien<TypeMEFStat4GEP, TypeNetMEFStat4GEPBrvAvant2000>;

class TNetMEFStat4GEP : public TNetMEFStat4GEP_Base {
    TLX_CLASS(TNetMEFStat4GEP, TNetMEFStat4GEP_Base)
public:
    using TNetMEFStat4GEP_Base::TNetMEFStat4GEP_Base;
    void StockeVersArticle(const TypeNetMEFStat4GEP& AStocke, TypeMEFStat4GEP& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeMEFStat4GEP& AArticle, TypeNetMEFStat4GEP& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetMEFStat4GEPBrvAvant2000 : public TNetMEFStat4GEPBrvAvant2000_Base {
    TLX_CLASS(TNetMEFStat4GEPBrvAvant2000, TNetMEFStat4GEPBrvAvant2000_Base)
public:
    using TNetMEFStat4GEPBrvAvant2000_Base::TNetMEFStat4GEPBrvAvant2000_Base;
    void StockeVersArticle(const TypeNetMEFStat4GEPBrvAvant2000& AStocke, TypeMEFStat4GEP& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurMEFStat4GEP {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

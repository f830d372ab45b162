#pragma once
// The stored modalities of courses ("MODALITE"), of the national administration
// ("MODALITEGEP") and of teachers' assignments and services ("MODALITEAFFECTATION",
// "MODALITESERVICE").
//
//   MODALITE            current: Ident | OrigineCreation u8 | IdentModaliteGEP u32 | Code,
//                       Libelle string; TlxAvant20_0_0: no origin (recognised from the code),
//                       short strings
//   MODALITEGEP         current: Ident | Code string | Traite bool | CoEns bool (the two flags
//                       in the opposite order to the row); BrvAvant2000: short code
//   MODALITEAFFECTATION current: Ident | OrigineCreation u8 | Libelle string; BrvAvant2000:
//   MODALITESERVICE     short label; TlxAvant1600: short label, no origin (recognised from it)
//
// The texts that name predefined rows in the oldest layouts depend on the program's edition:
// the recognisers take the distribution country. Every base has the empty and co-teaching
// modalities, two assignment and three service modalities, found or made by the managers of
// initial articles; an assignment or service modality found by its label takes its origin, even
// when only looking.

#include "data/settings/ParametresBrv.h"
#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/mirrors/TableBrv_ModaliteGEP.h"
#include "tables/references/TableBrv_ModaliteAffectation.h"
#include "tables/references/TableBrv_ModaliteService.h"
#include "tables/timetable/TableBrv_Modalite.h"

// Modalities of courses -------------------------------------------------------------------------------

struct TypeNetModalite {
    uint32_t Ident;
    TypeOrigineCreationModalite OrigineCreation;
    uint32_t IdentModaliteGEP;
    String Code;
    String Libelle;
};
TLX_RECORD(TypeNetModalite, Ident, OrigineCreation, IdentModaliteGEP, Code, Libelle)

struct TypeNetModaliteTlxAvant20_0_0 {
    uint32_t Ident;
    uint32_t IdentModaliteGEP;
    TypeChaineCourte2 Code;
    TypeChaineCourte15 Libelle;
};
TLX_RECORD(TypeNetModaliteTlxAvant20_0_0, Ident, IdentModaliteGEP, Code, Libelle)

using TNetModalite_Base = TNetXiBrvType<TypeModalite, TypeNetModalite>;
using TNetModaliteTlxAvant20_0_0_Base = TNetXiBrvTypeAncien<TypeModalite, TypeNetModaliteTlxAvant20_0_0>;

class TNetModalite : public TNetModalite_Base {
    TLX_CLASS(TNetModalite, TNetModalite_Base)
public:
    using TNetModalite_Base::TNetModalite_Base;
    void StockeVersArticle(const TypeNetModalite& AStocke, TypeModalite& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeModalite& AArticle, TypeNetModalite& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetModaliteTlxAvant20_0_0 : public TNetModaliteTlxAvant20_0_0_Base {
    TLX_CLASS(TNetModaliteTlxAvant20_0_0, TNetModaliteTlxAvant20_0_0_Base)
public:
    using TNetModaliteTlxAvant20_0_0_Base::TNetModaliteTlxAvant20_0_0_Base;
    void StockeVersArticle(const TypeNetModaliteTlxAvant20_0_0& AStocke, TypeModalite& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;

    // The empty code: the empty modality; the edition's co-teaching code ("ss" in Italy, "AF" in
    // Germany, "CG" elsewhere; ignoring case): the co-teaching one; a user's otherwise.
    static TypeOrigineCreationModalite OrigineDepuisCode(const String& ACode, TypePaysDistribution APays);
};

// The empty modality (Preparer) and the co-teaching one "CG" (Creer), each by origin, else
// (unless only looking) made; the table remembers them, none when refused. A user's modality of
// such a code does not become the predefined one.
class TGestionnaireArticlesInitiauxModalite : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxModalite, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Preparer(bool ARechercheSeule) override;
    void Creer(bool ARechercheSeule) override;
};

class TInstanciateurModalite {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Administration modalities ------------------------------------------------------------------------

template <class SCode>
struct TypeNetModaliteGEP_ {
    uint32_t Ident;
    SCode Code;
    bool Traite;
    bool CoEns;
};
using TypeNetModaliteGEP = TypeNetModaliteGEP_<String>;
using TypeNetModaliteGEPBrvAvant2000 = TypeNetModaliteGEP_<TypeChaineCourte2>;
TLX_RECORD(TypeNetModaliteGEP, Ident, Code, Traite, CoEns)
TLX_RECORD(TypeNetModaliteGEPBrvAvant2000, Ident, Code, Traite, CoEns)

using TNetModaliteGEP_Base = TNetXiBrvType<TypeModaliteGEP, TypeNetModaliteGEP>;
using TNetModaliteGEPBrvAvant2000_Base = TNetXiBrvTypeAncien<TypeModaliteGEP, TypeNetModaliteGEPBrvAvant2000>;

class TNetModaliteGEP : public TNetModaliteGEP_Base {
    TLX_CLASS(TNetModaliteGEP, TNetModaliteGEP_Base)
public:
    using TNetModaliteGEP_Base::TNetModaliteGEP_Base;
    void StockeVersArticle(const TypeNetModaliteGEP& AStocke, TypeModaliteGEP& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeModaliteGEP& AArticle, TypeNetModaliteGEP& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetModaliteGEPBrvAvant2000 : public TNetModaliteGEPBrvAvant2000_Base {
    TLX_CLASS(TNetModaliteGEPBrvAvant2000, TNetModaliteGEPBrvAvant2000_Base)
public:
    using TNetModaliteGEPBrvAvant2000_Base::TNetModaliteGEPBrvAvant2000_Base;
    void StockeVersArticle(const TypeNetModaliteGEPBrvAvant2000& AStocke, TypeModaliteGEP& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurModaliteGEP {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Modalities of teachers ----------------------------------------------------------------------------

using TypeNetModaliteAffectation = TypeModaliteAffectation;
using TypeNetModaliteService = TypeModaliteService;

template <class E, bool AService>
struct TypeNetModaliteProfBrvAvant2000_ {
    uint32_t Ident;
    E OrigineCreation;
    TypeChaineCourte25 Libelle;
};
template <bool AService>
struct TypeNetModaliteProfTlxAvant1600_ {
    uint32_t Ident;
    TypeChaineCourte25 Libelle;
};
using TypeNetModaliteAffectationBrvAvant2000 =
    TypeNetModaliteProfBrvAvant2000_<TypeOrigineCreationModaliteAffectation, false>;
using TypeNetModaliteServiceBrvAvant2000 = TypeNetModaliteProfBrvAvant2000_<TypeOrigineCreationModaliteService, true>;
using TypeNetModaliteAffectationTlxAvant1600 = TypeNetModaliteProfTlxAvant1600_<false>;
using TypeNetModaliteServiceTlxAvant1600 = TypeNetModaliteProfTlxAvant1600_<true>;
TLX_RECORD(TypeNetModaliteAffectationBrvAvant2000, Ident, OrigineCreation, Libelle)
TLX_RECORD(TypeNetModaliteServiceBrvAvant2000, Ident, OrigineCreation, Libelle)
TLX_RECORD(TypeNetModaliteAffectationTlxAvant1600, Ident, Libelle)
TLX_RECORD(TypeNetModaliteServiceTlxAvant1600, Ident, Libelle)

using TNetModaliteAffectation_Base = TNetXiBrvType<TypeModaliteAffectation, TypeNetModaliteAffectation>;
using TNetModaliteAffectationBrvAvant2000_Base =
    TNetXiBrvTypeAncien<TypeModaliteAffectation, TypeNetModaliteAffectationBrvAvant2000>;
using TNetModaliteAffectationTlxAvant1600_Base =
    TNetXiBrvTypeAncien<TypeModaliteAffectation, TypeNetModaliteAffectationTlxAvant1600>;
using TNetModaliteService_Base = TNetXiBrvType<TypeModaliteService, TypeNetModaliteService>;
using TNetModaliteServiceBrvAvant2000_Base =
    TNetXiBrvTypeAncien<TypeModaliteService, TypeNetModaliteServiceBrvAvant2000>;
using TNetModaliteServiceTlxAvant1600_Base =
    TNetXiBrvTypeAncien<TypeModaliteService, TypeNetModaliteServiceTlxAvant1600>;

class TNetModaliteAffectation : public TNetModaliteAffectation_Base {
    TLX_CLASS(TNetModaliteAffectation, TNetModaliteAffectation_Base)
public:
    using TNetModaliteAffectation_Base::TNetModaliteAffectation_Base;
    void StockeVersArticle(const TypeNetModaliteAffectation& AStocke, TypeModaliteAffectation& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeModaliteAffectation& AArticle, TypeNetModaliteAffectation& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetModaliteAffectationBrvAvant2000 : public TNetModaliteAffectationBrvAvant2000_Base {
    TLX_CLASS(TNetModaliteAffectationBrvAvant2000, TNetModaliteAffectationBrvAvant2000_Base)
public:
    using TNetModaliteAffectationBrvAvant2000_Base::TNetModaliteAffectationBrvAvant2000_Base;
    void StockeVersArticle(const TypeNetModaliteAffectationBrvAvant2000& AStocke, TypeModaliteAffectation& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TNetModaliteAffectationTlxAvant1600 : public TNetModaliteAffectationTlxAvant1600_Base {
    TLX_CLASS(TNetModaliteAffectationTlxAvant1600, TNetModaliteAffectationTlxAvant1600_Base)
public:
    using TNetModaliteAffectationTlxAvant1600_Base::TNetModaliteAffectationTlxAvant1600_Base;
    void StockeVersArticle(const TypeNetModaliteAffectationTlxAvant1600& AStocke, TypeModaliteAffectation& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;

    // "POSTE DEF" ("POST. DEF." in Italy), "REMPLACEME", ignoring case.
    static TypeOrigineCreationModaliteAffectation OrigineDepuisLibelle(const String& ALibelle,
                                                                       TypePaysDistribution APays);
};

class TNetModaliteService : public TNetModaliteService_Base {
    TLX_CLASS(TNetModaliteService, TNetModaliteService_Base)
public:
    using TNetModaliteService_Base::TNetModaliteService_Base;
    void StockeVersArticle(const TypeNetModaliteService& AStocke, TypeModaliteService& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeModaliteService& AArticle, TypeNetModaliteService& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetModaliteServiceBrvAvant2000 : public TNetModaliteServiceBrvAvant2000_Base {
    TLX_CLASS(TNetModaliteServiceBrvAvant2000, TNetModaliteServiceBrvAvant2000_Base)
public:
    using TNetModaliteServiceBrvAvant2000_Base::TNetModaliteServiceBrvAvant2000_Base;
    void StockeVersArticle(const TypeNetModaliteServiceBrvAvant2000& AStocke, TypeModaliteService& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TNetModaliteServiceTlxAvant1600 : public TNetModaliteServiceTlxAvant1600_Base {
    TLX_CLASS(TNetModaliteServiceTlxAvant1600, TNetModaliteServiceTlxAvant1600_Base)
public:
    using TNetModaliteServiceTlxAvant1600_Base::TNetModaliteServiceTlxAvant1600_Base;
    void StockeVersArticle(const TypeNetModaliteServiceTlxAvant1600& AStocke, TypeModaliteService& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;

    // "MI-TMPS", "TMPS PART", "TMPS PLEIN" ("TEMPO PIENO" in Italy), in that order, ignoring case.
    static TypeOrigineCreationModaliteService OrigineDepuisLibelle(const String& ALibelle,
                                                                   TypePaysDistribution APays);
};

class TGestionnaireArticlesInitiauxModaliteAffectation : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxModaliteAffectation, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Creer(bool ARechercheSeule) override;
};

class TGestionnaireArticlesInitiauxModaliteService : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxModaliteService, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Creer(bool ARechercheSeule) override;
};

class TInstanciateurModaliteAffectation {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

class TInstanciateurModaliteService {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

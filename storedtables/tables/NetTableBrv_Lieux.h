#pragma once
// The stored countries ("PAYS"), towns ("VILLE"), calendar periods ("PERIODECALENDRIER"),
// super-subjects ("SURMATIERE") and sub-subjects ("SOUSMATIERE").
//
//   PAYS              current: Ident | Code, Nom, Nationalite string; BrvAvant2000: short strings
//   VILLE             current: Ident | Libelle string | IdentDepartement u32 | CodeCommuneInsee
//                     string; TlxAvantBrivel: short strings, the department by its code
//   PERIODECALENDRIER current: Ident | OrigineCreation u8 | Libelle string | DomainePeriode week
//                     set (8) | Abreviation, LibelleRacine string | Couleur i32 | EstCloturee
//                     bool; BrvAvant2000: short strings; TlxAvant1600: no origin (recognised
//                     from the root label)
//   SURMATIERE        current: Ident | Libelle string; BrvAvant20_0_0: short label
//   SOUSMATIERE       current: Ident | IdentMatiereMere u32 (obligatory) | Libelle string;
//                     VRTAvantBrivel: short label
//
// A town of this product's bases before 16 names its department by code: a code without
// department makes it (a refusal is that town's error: the town is read without department).
// Every base has the full-year period, found or made by the manager of initial articles.

#include "data/settings/ParametresBrv.h"
#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Ville.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_SousMatiere.h"
#include "tables/timetable/TableBrv_SurMatiere.h"

// Countries ---------------------------------------------------------------------------------------

using TypeNetPays = TypePays;

struct TypeNetPaysBrvAvant2000 {
    uint32_t Ident;
    TypeChaineCourte3 Code;
    TypeChaineCourte30 Nom;
    TypeChaineCourte30 Nationalite;
};
TLX_RECORD(TypeNetPaysBrvAvant2000, Ident, Code, Nom, Nationalite)

using TNetPays_Base = TNetXiBrvType<TypePays, TypeNetPays>;
using TNetPaysBrvAvant2000_Base = TNetXiBrvTypeAncien<TypePays, TypeNetPaysBrvAvant2000>;

class TNetPays : public TNetPays_Base {
    TLX_CLASS(TNetPays, TNetPays_Base)
public:
    using TNetPays_Base::TNetPays_Base;
    void StockeVersArticle(const TypeNetPays& AStocke, TypePays& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypePays& AArticle, TypeNetPays& AStocke, uint8_t AIndicateur, uint32_t ANumero,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetPaysBrvAvant2000 : public TNetPaysBrvAvant2000_Base {
    TLX_CLASS(TNetPaysBrvAvant2000, TNetPaysBrvAvant2000_Base)
public:
    using TNetPaysBrvAvant2000_Base::TNetPaysBrvAvant2000_Base;
    void StockeVersArticle(const TypeNetPaysBrvAvant2000& AStocke, TypePays& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurPays {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Towns -------------------------------------------------------------------------------------------

struct TypeNetVille {
    uint32_t Ident;
    String Libelle;
    uint32_t IdentDepartement;
    String CodeCommuneInsee;
};
TLX_RECORD(TypeNetVille, Ident, Libelle, IdentDepartement, CodeCommuneInsee)

struct TypeNetVilleTlxAvantBrivel {
    uint32_t Ident;
    TypeChaineCourte30 Libelle;
    TypeChaineCourte3 CodeDepartement;
    TypeChaineCourte5 CodeCommuneInsee;
};
TLX_RECORD(TypeNetVilleTlxAvantBrivel, Ident, Libelle, CodeDepartement, CodeCommuneInsee)

using TNetVille_Base = TNetXiBrvType<TypeVille, TypeNetVille>;
using TNetVilleTlxAvantBrivel_Base = TNetXiBrvTypeAncien<TypeVille, TypeNetVilleTlxAvantBrivel>;

class TNetVille : public TNetVille_Base {
    TLX_CLASS(TNetVille, TNetVille_Base)
public:
    using TNetVille_Base::TNetVille_Base;
    void StockeVersArticle(const TypeNetVille& AStocke, TypeVille& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeVille& AArticle, TypeNetVille& AStocke, uint8_t AIndicateur, uint32_t ANumero,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetVilleTlxAvantBrivel : public TNetVilleTlxAvantBrivel_Base {
    TLX_CLASS(TNetVilleTlxAvantBrivel, TNetVilleTlxAvantBrivel_Base)
public:
    using TNetVilleTlxAvantBrivel_Base::TNetVilleTlxAvantBrivel_Base;
    void StockeVersArticle(const TypeNetVilleTlxAvantBrivel& AStocke, TypeVille& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurVille {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Calendar periods --------------------------------------------------------------------------------

using TypeNetPeriodeCalendrier = TypePeriodeCalendrier;

template <bool AAvecOrigine>
struct TypeNetPeriodeCalendrierAncien_;
template <>
struct TypeNetPeriodeCalendrierAncien_<true> {
    uint32_t Ident;
    TypeOrigineCreationPeriodeCalendrier OrigineCreation;
    TypeChaineCourte25 Libelle;
    TypeDomaine DomainePeriode;
    TypeChaineCourte2 Abreviation;
    TypeChaineCourte25 LibelleRacine;
    TColor Couleur;
    bool EstCloturee;
};
template <>
struct TypeNetPeriodeCalendrierAncien_<false> {
    uint32_t Ident;
    TypeChaineCourte25 Libelle;
    TypeDomaine DomainePeriode;
    TypeChaineCourte2 Abreviation;
    TypeChaineCourte25 LibelleRacine;
    TColor Couleur;
    bool EstCloturee;
};
using TypeNetPeriodeCalendrierBrvAvant2000 = TypeNetPeriodeCalendrierAncien_<true>;
using TypeNetPeriodeCalendrierTlxAvant1600 = TypeNetPeriodeCalendrierAncien_<false>;
TLX_RECORD(TypeNetPeriodeCalendrierBrvAvant2000, Ident, OrigineCreation, Libelle, DomainePeriode, Abreviation,
           LibelleRacine, Couleur, EstCloturee)
TLX_RECORD(TypeNetPeriodeCalendrierTlxAvant1600, Ident, Libelle, DomainePeriode, Abreviation, LibelleRacine, Couleur,
           EstCloturee)

using TNetPeriodeCalendrier_Base = TNetXiBrvType<TypePeriodeCalendrier, TypeNetPeriodeCalendrier>;
using TNetPeriodeCalendrierBrvAvant2000_Base =
    TNetXiBrvTypeAncien<TypePeriodeCalendrier, TypeNetPeriodeCalendrierBrvAvant2000>;
using TNetPeriodeCalendrierTlxAvant1600_Base =
    TNetXiBrvTypeAncien<TypePeriodeCalendrier, TypeNetPeriodeCalendrierTlxAvant1600>;

class TNetPeriodeCalendrier : public TNetPeriodeCalendrier_Base {
    TLX_CLASS(TNetPeriodeCalendrier, TNetPeriodeCalendrier_Base)
public:
    using TNetPeriodeCalendrier_Base::TNetPeriodeCalendrier_Base;
    void StockeVersArticle(const TypeNetPeriodeCalendrier& AStocke, TypePeriodeCalendrier& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypePeriodeCalendrier& AArticle, TypeNetPeriodeCalendrier& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetPeriodeCalendrierBrvAvant2000 : public TNetPeriodeCalendrierBrvAvant2000_Base {
    TLX_CLASS(TNetPeriodeCalendrierBrvAvant2000, TNetPeriodeCalendrierBrvAvant2000_Base)
public:
    using TNetPeriodeCalendrierBrvAvant2000_Base::TNetPeriodeCalendrierBrvAvant2000_Base;
    void StockeVersArticle(const TypeNetPeriodeCalendrierBrvAvant2000& AStocke, TypePeriodeCalendrier& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TNetPeriodeCalendrierTlxAvant1600 : public TNetPeriodeCalendrierTlxAvant1600_Base {
    TLX_CLASS(TNetPeriodeCalendrierTlxAvant1600, TNetPeriodeCalendrierTlxAvant1600_Base)
public:
    using TNetPeriodeCalendrierTlxAvant1600_Base::TNetPeriodeCalendrierTlxAvant1600_Base;
    void StockeVersArticle(const TypeNetPeriodeCalendrierTlxAvant1600& AStocke, TypePeriodeCalendrier& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;

    // The kind of a period by its root label: "  Année Complète" the full year; the edition's
    // terms of three and of two (ignoring case); "F" (ignoring case), or a week number from 1 to
    // 52 written exactly so, a week.
    static TypeOrigineCreationPeriodeCalendrier OrigineDepuisLibelleRacine(const String& ALibelle,
                                                                           TypePaysDistribution APays);
};

// The full-year period: found by origin or, unless only looking, made; the table remembers it.
class TGestionnaireArticlesInitiauxPeriodeCalendrier : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxPeriodeCalendrier, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Creer(bool ARechercheSeule) override;
};

class TInstanciateurPeriodeCalendrier {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Super-subjects and sub-subjects ---------------------------------------------------------------------

using TypeNetSurMatiere = TypeSurMatiere;

struct TypeNetSurMatiereBrvAvant20_0_0 {
    uint32_t Ident;
    TypeChaineCourte12 Libelle;
};
TLX_RECORD(TypeNetSurMatiereBrvAvant20_0_0, Ident, Libelle)

template <class SLibelle>
struct TypeNetSousMatiere_ {
    uint32_t Ident;
    uint32_t IdentMatiereMere;
    SLibelle Libelle;
};
using TypeNetSousMatiere = TypeNetSousMatiere_<String>;
using TypeNetSousMatiereVRTAvantBrivel = TypeNetSousMatiere_<TypeChaineCourte20>;
TLX_RECORD(TypeNetSousMatiere, Ident, IdentMatiereMere, Libelle)
TLX_RECORD(TypeNetSousMatiereVRTAvantBrivel, Ident, IdentMatiereMere, Libelle)

using TNetSurMatiere_Base = TNetXiBrvType<TypeSurMatiere, TypeNetSurMatiere>;
using TNetSurMatiereBrvAvant20_0_0_Base = TNetXiBrvTypeAncien<TypeSurMatiere, TypeNetSurMatiereBrvAvant20_0_0>;
using TNetSousMatiere_Base = TNetXiBrvType<TypeSousMatiere, TypeNetSousMatiere>;
using TNetSousMatiereVRTAvantBrivel_Base = TNetXiBrvTypeAncien<TypeSousMatiere, TypeNetSousMatiereVRTAvantBrivel>;

class TNetSurMatiere : public TNetSurMatiere_Base {
    TLX_CLASS(TNetSurMatiere, TNetSurMatiere_Base)
public:
    using TNetSurMatiere_Base::TNetSurMatiere_Base;
    void StockeVersArticle(const TypeNetSurMatiere& AStocke, TypeSurMatiere& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeSurMatiere& AArticle, TypeNetSurMatiere& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetSurMatiereBrvAvant20_0_0 : public TNetSurMatiereBrvAvant20_0_0_Base {
    TLX_CLASS(TNetSurMatiereBrvAvant20_0_0, TNetSurMatiereBrvAvant20_0_0_Base)
public:
    using TNetSurMatiereBrvAvant20_0_0_Base::TNetSurMatiereBrvAvant20_0_0_Base;
    void StockeVersArticle(const TypeNetSurMatiereBrvAvant20_0_0& AStocke, TypeSurMatiere& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetSousMatiere : public TNetSousMatiere_Base {
    TLX_CLASS(TNetSousMatiere, TNetSousMatiere_Base)
public:
    using TNetSousMatiere_Base::TNetSousMatiere_Base;
    void StockeVersArticle(const TypeNetSousMatiere& AStocke, TypeSousMatiere& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeSousMatiere& AArticle, TypeNetSousMatiere& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetSousMatiereVRTAvantBrivel : public TNetSousMatiereVRTAvantBrivel_Base {
    TLX_CLASS(TNetSousMatiereVRTAvantBrivel, TNetSousMatiereVRTAvantBrivel_Base)
public:
    using TNetSousMatiereVRTAvantBrivel_Base::TNetSousMatiereVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetSousMatiereVRTAvantBrivel& AStocke, TypeSousMatiere& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurSurMatiere {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

class TInstanciateurSousMatiere {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

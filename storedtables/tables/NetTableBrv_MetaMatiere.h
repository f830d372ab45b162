#pragma once
// The stored subject groups ("METAMATIERE"), their competence pillar as its ident:
//
//   TypeNetMetaMatiere (current): Ident u32 | OrigineCreation enum (1 byte) | Libelle string |
//     LibelleLong string | CouleurMeta i32 | IdentPilierDeCompetence u32
//   TypeNetMetaMatiereVrtAvant2000: the same with Libelle a TypeChaineCourte30 and LibelleLong
//     a TypeChaineCourte50
//   TypeNetMetaMatiereTlxAvant20_0_0: as VrtAvant2000 without the pillar
//   TypeNetMetaMatiereVRTAvant12_0_0: Ident u32 | Libelle TypeChaineCourte30 |
//     LibelleLong TypeChaineCourte50 | Supprimable bool | CouleurMeta i32 (no origin: a group
//     that could not be deleted takes the origin of the predefined group of its label)
//
// Stored from 20.0.0.0 in bases of the family's common format, 16.0.0.0 of the timetabling
// product, always in the others. The rank and the display flag are not stored. Every base
// holds the 29 predefined groups of the national exam's subject groups, found by origin, else
// by label (then given the origin), else made.

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"

#include <span>

struct TypeNetMetaMatiere {
    uint32_t Ident;
    TypeOrigineCreationMetaMatiere OrigineCreation;
    String Libelle;
    String LibelleLong;
    TColor CouleurMeta;
    uint32_t IdentPilierDeCompetence;
};
TLX_RECORD(TypeNetMetaMatiere, Ident, OrigineCreation, Libelle, LibelleLong, CouleurMeta,
           IdentPilierDeCompetence)

struct TypeNetMetaMatiereVrtAvant2000 {
    uint32_t Ident;
    TypeOrigineCreationMetaMatiere OrigineCreation;
    TypeChaineCourte30 Libelle;
    TypeChaineCourte50 LibelleLong;
    TColor CouleurMeta;
    uint32_t IdentPilierDeCompetence;
};
TLX_RECORD(TypeNetMetaMatiereVrtAvant2000, Ident, OrigineCreation, Libelle, LibelleLong, CouleurMeta,
           IdentPilierDeCompetence)

struct TypeNetMetaMatiereTlxAvant20_0_0 {
    uint32_t Ident;
    TypeOrigineCreationMetaMatiere OrigineCreation;
    TypeChaineCourte30 Libelle;
    TypeChaineCourte50 LibelleLong;
    TColor CouleurMeta;
};
TLX_RECORD(TypeNetMetaMatiereTlxAvant20_0_0, Ident, OrigineCreation, Libelle, LibelleLong, CouleurMeta)

struct TypeNetMetaMatiereVRTAvant12_0_0 {
    uint32_t Ident;
    TypeChaineCourte30 Libelle;
    TypeChaineCourte50 LibelleLong;
    bool Supprimable;
    TColor CouleurMeta;
};
TLX_RECORD(TypeNetMetaMatiereVRTAvant12_0_0, Ident, Libelle, LibelleLong, Supprimable, CouleurMeta)

// One predefined subject group: its label, its long label, the code of its competence pillar,
// its origin.
struct TypeMetaMatierePredefinie {
    const char16_t* Libelle;
    const char16_t* LibelleLong;
    const char16_t* CodePilier;
    TypeOrigineCreationMetaMatiere Origine;
};
// The 29, in their order (the history of the arts has no row).
std::span<const TypeMetaMatierePredefinie> MetaMatieresPredefinies();
// The first predefined row whose label equals ALibelle, ignoring case; nil when none.
const TypeMetaMatierePredefinie* MetaMatierePredefinieDeLibelle(const String& ALibelle);

using TNetMetaMatiere_Base = TNetXiBrvType<TypeMetaMatiere, TypeNetMetaMatiere>;
using TNetMetaMatiereVrtAvant2000_Base = TNetXiBrvTypeAncien<TypeMetaMatiere, TypeNetMetaMatiereVrtAvant2000>;
using TNetMetaMatiereTlxAvant20_0_0_Base =
    TNetXiBrvTypeAncien<TypeMetaMatiere, TypeNetMetaMatiereTlxAvant20_0_0>;
using TNetMetaMatiereVRTAvant12_0_0_Base =
    TNetXiBrvTypeAncien<TypeMetaMatiere, TypeNetMetaMatiereVRTAvant12_0_0>;

class TNetMetaMatiere : public TNetMetaMatiere_Base {
    TLX_CLASS(TNetMetaMatiere, TNetMetaMatiere_Base)
public:
    using TNetMetaMatiere_Base::TNetMetaMatiere_Base;
    void StockeVersArticle(const TypeNetMetaMatiere& AStocke, TypeMetaMatiere& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeMetaMatiere& AArticle, TypeNetMetaMatiere& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetMetaMatiereVrtAvant2000 : public TNetMetaMatiereVrtAvant2000_Base {
    TLX_CLASS(TNetMetaMatiereVrtAvant2000, TNetMetaMatiereVrtAvant2000_Base)
public:
    using TNetMetaMatiereVrtAvant2000_Base::TNetMetaMatiereVrtAvant2000_Base;
    void StockeVersArticle(const TypeNetMetaMatiereVrtAvant2000& AStocke, TypeMetaMatiere& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TNetMetaMatiereTlxAvant20_0_0 : public TNetMetaMatiereTlxAvant20_0_0_Base {
    TLX_CLASS(TNetMetaMatiereTlxAvant20_0_0, TNetMetaMatiereTlxAvant20_0_0_Base)
public:
    using TNetMetaMatiereTlxAvant20_0_0_Base::TNetMetaMatiereTlxAvant20_0_0_Base;
    void StockeVersArticle(const TypeNetMetaMatiereTlxAvant20_0_0& AStocke, TypeMetaMatiere& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TNetMetaMatiereVRTAvant12_0_0 : public TNetMetaMatiereVRTAvant12_0_0_Base {
    TLX_CLASS(TNetMetaMatiereVRTAvant12_0_0, TNetMetaMatiereVRTAvant12_0_0_Base)
public:
    using TNetMetaMatiereVRTAvant12_0_0_Base::TNetMetaMatiereVRTAvant12_0_0_Base;
    void StockeVersArticle(const TypeNetMetaMatiereVRTAvant12_0_0& AStocke, TypeMetaMatiere& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

// The long labels of the brevet of 2009 ("LibelleLongBrevet2009"), for marks-product bases
// below 11.0.1.0: the labels of the predefined rows 28 then 16 give their long label.
class TConvertisseurLibelleLongBrevet2009 : public TObject {
    TLX_CLASS(TConvertisseurLibelleLongBrevet2009, TObject)
public:
    static String GetLibelleLong(const String& ALibelle, const String& ALibelleLong);
};

// After a marks-product base below 12 is read ("AffectectationPilierDeCompetenceAvant12"):
// each group whose label is a predefined row's gets that row's competence pillar (found by its
// exact code), through the groups' service when the base has it, each group in a transaction of
// its own; a refusal is swallowed.
class TConvertisseurAffectectationPilierDeCompetenceAvant12 : public TObjetInterfacable,
                                                              public virtual IConvertisseurPostLecture {
    TLX_CLASS(TConvertisseurAffectectationPilierDeCompetenceAvant12, TObjetInterfacable)
    TLX_INTERFACES(IConvertisseurPostLecture)
public:
    explicit TConvertisseurAffectectationPilierDeCompetenceAvant12(TBaseXi* ABaseXi)
        : TObjetInterfacable(false), FBaseXi(ABaseXi) {}
    void TraiterPostLecture(ComPtr<IResultat>& AResultat) override;

private:
    TBaseXi* FBaseXi;
};

// The 29 predefined groups, in order: found by origin; else found by label or, unless only
// looking, made with the row's labels and pillar; a group found by label or made then takes
// the row's origin (even when only looking). Refusals are swallowed.
class TGestionnaireArticlesInitiauxMetaMatiere : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxMetaMatiere, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Creer(bool ARechercheSeule) override;
};

class TInstanciateurMetaMatiere {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

namespace convertisseurs_metamatiere {
inline constexpr const char16_t* SLibelleLongBrevet2009 = u"LibelleLongBrevet2009";
inline constexpr const char16_t* SAffectationPilier = u"AffectectationPilierDeCompetenceAvant12";
} // namespace convertisseurs_metamatiere

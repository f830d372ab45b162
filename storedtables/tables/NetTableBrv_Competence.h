#pragma once
// The stored competence reference: stages ("PALIER"), pillars ("PILIERDECOMPETENCE"), elements of
// pillars ("ELEMENTPILIERDECOMPETENCE"), competences ("COMPETENCE"), sub-items ("SOUSITEM") and
// acquisition levels ("NIVEAUDACQUISITION").
//
// PALIER
//   current            Ident u32 | Libelle, Code string | Ordre i32 | EquivalenceCadreEuropeen string |
//                      DepuisXML bool | IdLPC string
//   Avant21            (any product below 21) no IdLPC
// PILIERDECOMPETENCE
//   current            Ident u32 | OrigineCreation u8 | Code, Libelle, LibelleCourt string | Ordre i32 |
//                      SousItemAutorise, DepuisXML bool
//   VrtAvant20_0_0     (marks product below 20) the origin as a u32
//   TlxAvant20_0_0     (timetabling product below 20) the origin as a u32, no flags (kept as they were)
//   VRTAvant12_0_0     (marks product below 12) Ident u32 | Code short string of 11 | Libelle short
//                      string of 255 | Ordre i32: the origin from the code, from the reference; the
//                      stages are imported before, the old pillars' new places gathered after
// ELEMENTPILIERDECOMPETENCE
//   current            Ident, IdentPilierDeCompetence, IdentPalier u32 | Ordre i32 | CodeReference,
//                      Libelle string | DepuisXML bool
//   TlxAvant20_0_0     no stage (0 until the importer gives "P3") nor flag (from the reference)
//   VRTAvant12_0_0     Ident, IdentPilierDeCompetence u32 | Ordre i32 | CodeReference short string of
//                      10 | IdentLibelle u32: pillar and stage through the old pillars' new places
// COMPETENCE
//   current            Ident, IdentElementPilierDeCompetence u32 | Ordre i32 | CodeReference, Libelle,
//                      IdCompetence string | DepuisXML bool | IdLPC string
//   Avant21            no IdLPC
//   TlxAvant20_0_0     IdentPalier u32 (dropped) after the element, neither flag nor IdLPC
//   VRTAvant12_0_0     Optionnel bool (dropped) at the end, neither flag nor IdLPC
// SOUSITEM             Ident, IdentCompetence (0 for none) u32 | Libelle, Code string | NumeroProfesseur,
//                      NumeroPersonnel u32 (article numbers, as they are) | EstReferenceParBO bool |
//                      Ordre i32 | Optionnel bool | IdSousItem string | DepuisXML bool
// NIVEAUDACQUISITION   Ident u32 | OrigineCreation u8 | Ordre i32 | Abreviation, Libelle string |
//                      Couleur i32 | ActifPour set (1 byte) | Modifiable bool

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "storedtables/tables/ConvertisseurPiliersAvantVrt12.h"
#include "tables/competences/TableBrv_Competence.h"
#include "tables/competences/TableBrv_ElementPilierDeCompetence.h"
#include "tables/competences/TableBrv_NiveauDAcquisition.h"
#include "tables/competences/TableBrv_Palier.h"
#include "tables/competences/TableBrv_SousItem.h"
#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"

#include <unordered_map>

// The importer of the national competence reference ("competences.xml"), as the stored tables
// call it: the stages alone, or the whole reference down to a depth (0 placements, 1 elements,
// 2 competences, 3 sub-items). Run after a read as the converter "XMLCompetences".
class TImportateurCompetencesBase : public TObjetInterfacable, public virtual IConvertisseurPostLecture {
    TLX_CLASS(TImportateurCompetencesBase, TObjetInterfacable)
    TLX_INTERFACES(IConvertisseurPostLecture)
public:
    TImportateurCompetencesBase() : TObjetInterfacable(false) {}
    virtual void ImporterPaliers() = 0;
    virtual void ImporterReferentiel(int32_t AProfondeur, bool APurger, int32_t AModeSousItems) = 0;
    // Deletes the reference rows that the last import did not meet; nothing when no import has
    // run to its end since the importer was made (else the whole reference would go).
    virtual void PurgerReferentiel() = 0;
};

// The importer for that base (nil when it cannot be made: no reference file, none installed).
// The importer's unit installs its factory; until then the tables find none.
using TFabriqueImportateurCompetence = TImportateurCompetencesBase* (*)(TBaseXi* ABaseXi, bool AOlderOrdreWins,
                                                                         bool AImportSocleComm);
void InstallerFabriqueImportateurCompetence(TFabriqueImportateurCompetence AFabrique);
TImportateurCompetencesBase* GetImportateurCompetence(TBaseXi* ABaseXi, bool AOlderOrdreWins,
                                                      bool AImportSocleComm);

// Stages ------------------------------------------------------------------------------------------

struct TypeNetPalier {
    uint32_t Ident;
    String Libelle;
    String Code;
    int32_t Ordre;
    String EquivalenceCadreEuropeen;
    bool DepuisXML;
    String IdLPC;
};
TLX_RECORD(TypeNetPalier, Ident, Libelle, Code, Ordre, EquivalenceCadreEuropeen, DepuisXML, IdLPC)

struct TypeNetPalierAvant21 {
    uint32_t Ident;
    String Libelle;
    String Code;
    int32_t Ordre;
    String EquivalenceCadreEuropeen;
    bool DepuisXML;
};
TLX_RECORD(TypeNetPalierAvant21, Ident, Libelle, Code, Ordre, EquivalenceCadreEuropeen, DepuisXML)

using TNetPalier_Base = TNetXiBrvType<TypePalier, TypeNetPalier>;
using TNetPalierAvant21_Base = TNetXiBrvTypeAncien<TypePalier, TypeNetPalierAvant21>;

class TNetPalier : public TNetPalier_Base {
    TLX_CLASS(TNetPalier, TNetPalier_Base)
public:
    using TNetPalier_Base::TNetPalier_Base;
    void StockeVersArticle(const TypeNetPalier& AStocke, TypePalier& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypePalier& AArticle, TypeNetPalier& AStocke, uint8_t AIndicateur, uint32_t ANumero,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetPalierAvant21 : public TNetPalierAvant21_Base {
    TLX_CLASS(TNetPalierAvant21, TNetPalierAvant21_Base)
public:
    using TNetPalierAvant21_Base::TNetPalierAvant21_Base;
    void StockeVersArticle(const TypeNetPalierAvant21& AStocke, TypePalier& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

// An empty stage table gets the reference's stages, when the importer can be had.
class TGestionnaireArticlesInitiauxPalier : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxPalier, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void CreerSiVide(uint32_t ANombreAvant) override;
};

class TInstanciateurPalier {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Pillars -----------------------------------------------------------------------------------------

struct TypeNetPilierDeCompetence {
    uint32_t Ident;
    TypeOrigineCreationPilier OrigineCreation;
    String Code;
    String Libelle;
    String LibelleCourt;
    int32_t Ordre;
    bool SousItemAutorise;
    bool DepuisXML;
};
TLX_RECORD(TypeNetPilierDeCompetence, Ident, OrigineCreation, Code, Libelle, LibelleCourt, Ordre, SousItemAutorise,
           DepuisXML)

struct TypeNetPilierDeCompetenceVrtAvant20_0_0 {
    uint32_t Ident;
    uint32_t OrigineCreation;
    String Code;
    String Libelle;
    String LibelleCourt;
    int32_t Ordre;
    bool SousItemAutorise;
    bool DepuisXML;
};
TLX_RECORD(TypeNetPilierDeCompetenceVrtAvant20_0_0, Ident, OrigineCreation, Code, Libelle, LibelleCourt, Ordre,
           SousItemAutorise, DepuisXML)

struct TypeNetPilierDeCompetenceTlxAvant20_0_0 {
    uint32_t Ident;
    uint32_t OrigineCreation;
    String Code;
    String Libelle;
    String LibelleCourt;
    int32_t Ordre;
};
TLX_RECORD(TypeNetPilierDeCompetenceTlxAvant20_0_0, Ident, OrigineCreation, Code, Libelle, LibelleCourt, Ordre)

struct TypeNetPilierDeCompetenceVRTAvant12_0_0 {
    uint32_t Ident;
    TypeChaineCourte11 Code;
    TypeChaineCourte255 Libelle;
    int32_t Ordre;
};
TLX_RECORD(TypeNetPilierDeCompetenceVRTAvant12_0_0, Ident, Code, Libelle, Ordre)

using TNetPilierDeCompetence_Base = TNetXiBrvType<TypePilierDeCompetence, TypeNetPilierDeCompetence>;
using TNetPilierDeCompetenceVrtAvant20_0_0_Base =
    TNetXiBrvTypeAncien<TypePilierDeCompetence, TypeNetPilierDeCompetenceVrtAvant20_0_0>;
using TNetPilierDeCompetenceTlxAvant20_0_0_Base =
    TNetXiBrvTypeAncien<TypePilierDeCompetence, TypeNetPilierDeCompetenceTlxAvant20_0_0>;
using TNetPilierDeCompetenceVRTAvant12_0_0_Base =
    TNetXiBrvTypeAncien<TypePilierDeCompetence, TypeNetPilierDeCompetenceVRTAvant12_0_0>;

class TNetPilierDeCompetence : public TNetPilierDeCompetence_Base {
    TLX_CLASS(TNetPilierDeCompetence, TNetPilierDeCompetence_Base)
public:
    using TNetPilierDeCompetence_Base::TNetPilierDeCompetence_Base;
    void StockeVersArticle(const TypeNetPilierDeCompetence& AStocke, TypePilierDeCompetence& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypePilierDeCompetence& AArticle, TypeNetPilierDeCompetence& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetPilierDeCompetenceVrtAvant20_0_0 : public TNetPilierDeCompetenceVrtAvant20_0_0_Base {
    TLX_CLASS(TNetPilierDeCompetenceVrtAvant20_0_0, TNetPilierDeCompetenceVrtAvant20_0_0_Base)
public:
    using TNetPilierDeCompetenceVrtAvant20_0_0_Base::TNetPilierDeCompetenceVrtAvant20_0_0_Base;
    void StockeVersArticle(const TypeNetPilierDeCompetenceVrtAvant20_0_0& AStocke, TypePilierDeCompetence& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TNetPilierDeCompetenceTlxAvant20_0_0 : public TNetPilierDeCompetenceTlxAvant20_0_0_Base {
    TLX_CLASS(TNetPilierDeCompetenceTlxAvant20_0_0, TNetPilierDeCompetenceTlxAvant20_0_0_Base)
public:
    using TNetPilierDeCompetenceTlxAvant20_0_0_Base::TNetPilierDeCompetenceTlxAvant20_0_0_Base;
    void StockeVersArticle(const TypeNetPilierDeCompetenceTlxAvant20_0_0& AStocke, TypePilierDeCompetence& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

// Before its articles the reference's stages are imported; after them the old pillars' new
// places are gathered ("PiliersAvantVrt12"). Neither initial articles nor post-table converters
// run for this layout.
class TNetPilierDeCompetenceVRTAvant12_0_0 : public TNetPilierDeCompetenceVRTAvant12_0_0_Base {
    TLX_CLASS(TNetPilierDeCompetenceVRTAvant12_0_0, TNetPilierDeCompetenceVRTAvant12_0_0_Base)
public:
    using TNetPilierDeCompetenceVRTAvant12_0_0_Base::TNetPilierDeCompetenceVRTAvant12_0_0_Base;
    void StockeVersArticle(const TypeNetPilierDeCompetenceVRTAvant12_0_0& AStocke, TypePilierDeCompetence& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void TraitementComplementaire(ComPtr<IResultat>& AResultat) override;
    void TraiterPostLecture(ComPtr<IResultat>& AResultat) override;
};

// The new place of a pillar of an old marks-product base: its pillar and stage (idents).
struct TNouvelleClePilPal {
    uint32_t IdentPilier;
    uint32_t IdentPalier;
};

// The new places of the pillars of a marks-product base before 12, by their stored idents; the
// element and link tables fetch it by name, the pupils' pillar results through its interface. It
// converts no rows itself.
class TConvertisseurPilier : public TObjetInterfacable, public virtual IConvertisseurPiliersAvantVrt12 {
    TLX_CLASS(TConvertisseurPilier, TObjetInterfacable)
    TLX_INTERFACES(IConvertisseurPiliersAvantVrt12)
public:
    static constexpr const char16_t* Nom = u"PiliersAvantVrt12";
    explicit TConvertisseurPilier(TBaseXi* ABaseXi) : TObjetInterfacable(false), FBaseXi(ABaseXi) {}

    // A second entry for the same old ident replaces the first.
    void Ajouter(uint32_t AAncienIdent, uint32_t AIdentPilier, uint32_t AIdentPalier) {
        FCles[AAncienIdent] = {AIdentPilier, AIdentPalier};
    }
    bool TryGet(uint32_t AAncienIdent, TNouvelleClePilPal& ACle) const;
    bool NouvelleClePilierPalier(uint32_t AAncienPilier, uint32_t& AIdentPilier, uint32_t& AIdentPalier) override {
        TNouvelleClePilPal cle{};
        if (!TryGet(AAncienPilier, cle)) return false;
        AIdentPilier = cle.IdentPilier;
        AIdentPalier = cle.IdentPalier;
        return true;
    }
    TBaseXi* BaseXi() const { return FBaseXi; }

private:
    TBaseXi* FBaseXi;
    std::unordered_map<uint32_t, TNouvelleClePilPal> FCles;
};

// The converter of that name in the net table's read, nil when none.
TConvertisseurPilier* ConvertisseurPilierDeLecture(TNetXi* ANetTable);

// An empty pillar table gets the whole reference (stages, pillars down to the sub-items), when the
// importer can be had.
class TGestionnaireArticlesInitiauxBaseCompetence : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxBaseCompetence, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void CreerSiVide(uint32_t ANombreAvant) override;
};

class TInstanciateurPilierDeCompetence {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Elements of pillars -----------------------------------------------------------------------------

struct TypeNetElementPilierDeCompetence {
    uint32_t Ident;
    uint32_t IdentPilierDeCompetence;
    uint32_t IdentPalier;
    int32_t Ordre;
    String CodeReference;
    String Libelle;
    bool DepuisXML;
};
TLX_RECORD(TypeNetElementPilierDeCompetence, Ident, IdentPilierDeCompetence, IdentPalier, Ordre, CodeReference,
           Libelle, DepuisXML)

struct TypeNetElementPilierDeCompetenceTlxAvant20_0_0 {
    uint32_t Ident;
    uint32_t IdentPilierDeCompetence;
    int32_t Ordre;
    String CodeReference;
    String Libelle;
};
TLX_RECORD(TypeNetElementPilierDeCompetenceTlxAvant20_0_0, Ident, IdentPilierDeCompetence, Ordre, CodeReference,
           Libelle)

struct TypeNetElementPilierDeCompetenceVRTAvant12_0_0 {
    uint32_t Ident;
    uint32_t IdentPilierDeCompetence;
    int32_t Ordre;
    TypeChaineCourte10 CodeReference;
    uint32_t IdentLibelle;
};
TLX_RECORD(TypeNetElementPilierDeCompetenceVRTAvant12_0_0, Ident, IdentPilierDeCompetence, Ordre, CodeReference,
           IdentLibelle)

using TNetElementPilierDeCompetence_Base =
    TNetXiBrvType<TypeElementPilierDeCompetence, TypeNetElementPilierDeCompetence>;
using TNetElementPilierDeCompetenceTlxAvant20_0_0_Base =
    TNetXiBrvTypeAncien<TypeElementPilierDeCompetence, TypeNetElementPilierDeCompetenceTlxAvant20_0_0>;
using TNetElementPilierDeCompetenceVRTAvant12_0_0_Base =
    TNetXiBrvTypeAncien<TypeElementPilierDeCompetence, TypeNetElementPilierDeCompetenceVRTAvant12_0_0>;

class TNetElementPilierDeCompetence : public TNetElementPilierDeCompetence_Base {
    TLX_CLASS(TNetElementPilierDeCompetence, TNetElementPilierDeCompetence_Base)
public:
    using TNetElementPilierDeCompetence_Base::TNetElementPilierDeCompetence_Base;
    void StockeVersArticle(const TypeNetElementPilierDeCompetence& AStocke, TypeElementPilierDeCompetence& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeElementPilierDeCompetence& AArticle, TypeNetElementPilierDeCompetence& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetElementPilierDeCompetenceTlxAvant20_0_0 : public TNetElementPilierDeCompetenceTlxAvant20_0_0_Base {
    TLX_CLASS(TNetElementPilierDeCompetenceTlxAvant20_0_0, TNetElementPilierDeCompetenceTlxAvant20_0_0_Base)
public:
    using TNetElementPilierDeCompetenceTlxAvant20_0_0_Base::TNetElementPilierDeCompetenceTlxAvant20_0_0_Base;
    void StockeVersArticle(const TypeNetElementPilierDeCompetenceTlxAvant20_0_0& AStocke,
                           TypeElementPilierDeCompetence& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetElementPilierDeCompetenceVRTAvant12_0_0 : public TNetElementPilierDeCompetenceVRTAvant12_0_0_Base {
    TLX_CLASS(TNetElementPilierDeCompetenceVRTAvant12_0_0, TNetElementPilierDeCompetenceVRTAvant12_0_0_Base)
public:
    using TNetElementPilierDeCompetenceVRTAvant12_0_0_Base::TNetElementPilierDeCompetenceVRTAvant12_0_0_Base;
    void StockeVersArticle(const TypeNetElementPilierDeCompetenceVRTAvant12_0_0& AStocke,
                           TypeElementPilierDeCompetence& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurElementPilierDeCompetence {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Competences -------------------------------------------------------------------------------------

struct TypeNetCompetence {
    uint32_t Ident;
    uint32_t IdentElementPilierDeCompetence;
    int32_t Ordre;
    String CodeReference;
    String Libelle;
    String IdCompetence;
    bool DepuisXML;
    String IdLPC;
};
TLX_RECORD(TypeNetCompetence, Ident, IdentElementPilierDeCompetence, Ordre, CodeReference, Libelle, IdCompetence,
           DepuisXML, IdLPC)

struct TypeNetCompetenceAvant21 {
    uint32_t Ident;
    uint32_t IdentElementPilierDeCompetence;
    int32_t Ordre;
    String CodeReference;
    String Libelle;
    String IdCompetence;
    bool DepuisXML;
};
TLX_RECORD(TypeNetCompetenceAvant21, Ident, IdentElementPilierDeCompetence, Ordre, CodeReference, Libelle,
           IdCompetence, DepuisXML)

struct TypeNetCompetenceTlxAvant20_0_0 {
    uint32_t Ident;
    uint32_t IdentElementPilierDeCompetence;
    uint32_t IdentPalier;
    int32_t Ordre;
    String CodeReference;
    String Libelle;
    String IdCompetence;
};
TLX_RECORD(TypeNetCompetenceTlxAvant20_0_0, Ident, IdentElementPilierDeCompetence, IdentPalier, Ordre, CodeReference,
           Libelle, IdCompetence)

struct TypeNetCompetenceVRTAvant12_0_0 {
    uint32_t Ident;
    uint32_t IdentElementPilierDeCompetence;
    int32_t Ordre;
    String CodeReference;
    String Libelle;
    String IDCompetence;
    bool Optionnel;
};
TLX_RECORD(TypeNetCompetenceVRTAvant12_0_0, Ident, IdentElementPilierDeCompetence, Ordre, CodeReference, Libelle,
           IDCompetence, Optionnel)

using TNetCompetence_Base = TNetXiBrvType<TypeCompetence, TypeNetCompetence>;
using TNetCompetenceAvant21_Base = TNetXiBrvTypeAncien<TypeCompetence, TypeNetCompetenceAvant21>;
using TNetCompetenceTlxAvant20_0_0_Base = TNetXiBrvTypeAncien<TypeCompetence, TypeNetCompetenceTlxAvant20_0_0>;
using TNetCompetenceVRTAvant12_0_0_Base = TNetXiBrvTypeAncien<TypeCompetence, TypeNetCompetenceVRTAvant12_0_0>;

class TNetCompetence : public TNetCompetence_Base {
    TLX_CLASS(TNetCompetence, TNetCompetence_Base)
public:
    using TNetCompetence_Base::TNetCompetence_Base;
    void StockeVersArticle(const TypeNetCompetence& AStocke, TypeCompetence& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeCompetence& AArticle, TypeNetCompetence& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetCompetenceAvant21 : public TNetCompetenceAvant21_Base {
    TLX_CLASS(TNetCompetenceAvant21, TNetCompetenceAvant21_Base)
public:
    using TNetCompetenceAvant21_Base::TNetCompetenceAvant21_Base;
    void StockeVersArticle(const TypeNetCompetenceAvant21& AStocke, TypeCompetence& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetCompetenceTlxAvant20_0_0 : public TNetCompetenceTlxAvant20_0_0_Base {
    TLX_CLASS(TNetCompetenceTlxAvant20_0_0, TNetCompetenceTlxAvant20_0_0_Base)
public:
    using TNetCompetenceTlxAvant20_0_0_Base::TNetCompetenceTlxAvant20_0_0_Base;
    void StockeVersArticle(const TypeNetCompetenceTlxAvant20_0_0& AStocke, TypeCompetence& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetCompetenceVRTAvant12_0_0 : public TNetCompetenceVRTAvant12_0_0_Base {
    TLX_CLASS(TNetCompetenceVRTAvant12_0_0, TNetCompetenceVRTAvant12_0_0_Base)
public:
    using TNetCompetenceVRTAvant12_0_0_Base::TNetCompetenceVRTAvant12_0_0_Base;
    void StockeVersArticle(const TypeNetCompetenceVRTAvant12_0_0& AStocke, TypeCompetence& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurCompetence {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Sub-items ---------------------------------------------------------------------------------------

struct TypeNetSousItem {
    uint32_t Ident;
    uint32_t IdentCompetence;
    String Libelle;
    String Code;
    uint32_t NumeroProfesseur;
    uint32_t NumeroPersonnel;
    bool EstReferenceParBO;
    int32_t Ordre;
    bool Optionnel;
    String IdSousItem;
    bool DepuisXML;
};
TLX_RECORD(TypeNetSousItem, Ident, IdentCompetence, Libelle, Code, NumeroProfesseur, NumeroPersonnel,
           EstReferenceParBO, Ordre, Optionnel, IdSousItem, DepuisXML)

using TNetSousItem_Base = TNetXiBrvType<TypeSousItem, TypeNetSousItem>;

class TNetSousItem : public TNetSousItem_Base {
    TLX_CLASS(TNetSousItem, TNetSousItem_Base)
public:
    using TNetSousItem_Base::TNetSousItem_Base;
    void StockeVersArticle(const TypeNetSousItem& AStocke, TypeSousItem& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeSousItem& AArticle, TypeNetSousItem& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurSousItem {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Acquisition levels ------------------------------------------------------------------------------

struct TypeNetNiveauDAcquisition {
    uint32_t Ident;
    TypeOrigineCreationNiveauDAcquisition OrigineCreation;
    int32_t Ordre;
    String Abreviation;
    String Libelle;
    TColor Couleur;
    TypeChoixValidationCompetence ActifPour;
    bool Modifiable;
};
TLX_RECORD(TypeNetNiveauDAcquisition, Ident, OrigineCreation, Ordre, Abreviation, Libelle, Couleur, ActifPour,
           Modifiable)

using TNetNiveauDAcquisition_Base = TNetXiBrvType<TypeNiveauDAcquisition, TypeNetNiveauDAcquisition>;

class TNetNiveauDAcquisition : public TNetNiveauDAcquisition_Base {
    TLX_CLASS(TNetNiveauDAcquisition, TNetNiveauDAcquisition_Base)
public:
    using TNetNiveauDAcquisition_Base::TNetNiveauDAcquisition_Base;
    void StockeVersArticle(const TypeNetNiveauDAcquisition& AStocke, TypeNiveauDAcquisition& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeNiveauDAcquisition& AArticle, TypeNetNiveauDAcquisition& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

// The eight predefined levels, found by origin or (unless only looking) made in the order of
// their origins; one that cannot be made costs only itself.
class TGestionnaireArticlesInitiauxNiveauDAcquisition : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxNiveauDAcquisition, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Creer(bool ARechercheSeule) override;
};

class TInstanciateurNiveauDAcquisition {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

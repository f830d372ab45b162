#pragma once
// The stored subjects ("MATIERE"), their subject group and discipline as idents:
//
//   TypeNetMatiere (current): Ident u32 | Code string | Libelle string | LibelleLong string |
//     CouleurMatiere i32 | EffectifParGroupe u32 | IdentMetaMatiere u32 | IdentDiscipline u32 |
//     EstSpecialite bool | EstLVE bool
//   TypeNetMatiereTlxAvant2000: the same without EstSpecialite and EstLVE (a subject of a
//     group "LV1", "LV2" or "LV3" is a foreign language)
//   TypeNetMatiereTlxAvant1600: Ident u32 | Code TypeChaineCourte6 | Libelle
//     TypeChaineCourte30 | CouleurMatiere i32 | MaxHeures u32 (dropped) | IdentDiscipline u32 |
//     EffectifParGroupe u32 | EstPonderee bool (dropped); no group, the nameless discipline is
//     none
//   TypeNetMatiereVRTAvant1200: Ident u32 | Code TypeChaineCourte16 | Libelle
//     TypeChaineCourte30 | LibelleLong TypeChaineCourte65 | IdentMetaMatiere u32 | CodeSconet
//     TypeChaineCourte6 (the administration code, linked after the read); no discipline
//
// Stored from 20.0.0.0 in bases of the family's common format, always in the others. The
// extraction flag is not stored. Every base has its empty subject, found or made by the
// manager of initial articles.

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/timetable/TableBrv_Matiere.h"

#include <map>

struct TypeNetMatiere {
    uint32_t Ident;
    String Code;
    String Libelle;
    String LibelleLong;
    TColor CouleurMatiere;
    uint32_t EffectifParGroupe;
    uint32_t IdentMetaMatiere;
    uint32_t IdentDiscipline;
    bool EstSpecialite;
    bool EstLVE;
};
TLX_RECORD(TypeNetMatiere, Ident, Code, Libelle, LibelleLong, CouleurMatiere, EffectifParGroupe,
           IdentMetaMatiere, IdentDiscipline, EstSpecialite, EstLVE)

struct TypeNetMatiereTlxAvant2000 {
    uint32_t Ident;
    String Code;
    String Libelle;
    String LibelleLong;
    TColor CouleurMatiere;
    uint32_t EffectifParGroupe;
    uint32_t IdentMetaMatiere;
    uint32_t IdentDiscipline;
};
TLX_RECORD(TypeNetMatiereTlxAvant2000, Ident, Code, Libelle, LibelleLong, CouleurMatiere, EffectifParGroupe,
           IdentMetaMatiere, IdentDiscipline)

struct TypeNetMatiereTlxAvant1600 {
    uint32_t Ident;
    TypeChaineCourte6 Code;
    TypeChaineCourte30 Libelle;
    TColor CouleurMatiere;
    uint32_t MaxHeures;
    uint32_t IdentDiscipline;
    uint32_t EffectifParGroupe;
    bool EstPonderee;
};
TLX_RECORD(TypeNetMatiereTlxAvant1600, Ident, Code, Libelle, CouleurMatiere, MaxHeures, IdentDiscipline,
           EffectifParGroupe, EstPonderee)

struct TypeNetMatiereVRTAvant1200 {
    uint32_t Ident;
    TypeChaineCourte16 Code;
    TypeChaineCourte30 Libelle;
    TypeChaineCourte65 LibelleLong;
    uint32_t IdentMetaMatiere;
    TypeChaineCourte6 CodeSconet;
};
TLX_RECORD(TypeNetMatiereVRTAvant1200, Ident, Code, Libelle, LibelleLong, IdentMetaMatiere, CodeSconet)

using TNetMatiere_Base = TNetXiBrvType<TypeMatiere, TypeNetMatiere>;
using TNetMatiereTlxAvant2000_Base = TNetXiBrvTypeAncien<TypeMatiere, TypeNetMatiereTlxAvant2000>;
using TNetMatiereTlxAvant1600_Base = TNetXiBrvTypeAncien<TypeMatiere, TypeNetMatiereTlxAvant1600>;
using TNetMatiereVRTAvant1200_Base = TNetXiBrvTypeAncien<TypeMatiere, TypeNetMatiereVRTAvant1200>;

class TNetMatiere : public TNetMatiere_Base {
    TLX_CLASS(TNetMatiere, TNetMatiere_Base)
public:
    using TNetMatiere_Base::TNetMatiere_Base;
    void StockeVersArticle(const TypeNetMatiere& AStocke, TypeMatiere& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeMatiere& AArticle, TypeNetMatiere& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetMatiereTlxAvant2000 : public TNetMatiereTlxAvant2000_Base {
    TLX_CLASS(TNetMatiereTlxAvant2000, TNetMatiereTlxAvant2000_Base)
public:
    using TNetMatiereTlxAvant2000_Base::TNetMatiereTlxAvant2000_Base;
    void StockeVersArticle(const TypeNetMatiereTlxAvant2000& AStocke, TypeMatiere& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetMatiereTlxAvant1600 : public TNetMatiereTlxAvant1600_Base {
    TLX_CLASS(TNetMatiereTlxAvant1600, TNetMatiereTlxAvant1600_Base)
public:
    using TNetMatiereTlxAvant1600_Base::TNetMatiereTlxAvant1600_Base;
    void StockeVersArticle(const TypeNetMatiereTlxAvant1600& AStocke, TypeMatiere& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

// The group of a subject read from a modification command is obligatory, unless the subject
// is the empty one. The administration code stored with a subject goes to the converter
// registered under "GestionCodeSconetMatiereVRTAvantBrivel".
class TNetMatiereVRTAvant1200 : public TNetMatiereVRTAvant1200_Base {
    TLX_CLASS(TNetMatiereVRTAvant1200, TNetMatiereVRTAvant1200_Base)
public:
    using TNetMatiereVRTAvant1200_Base::TNetMatiereVRTAvant1200_Base;
    void StockeVersArticle(const TypeNetMatiereVRTAvant1200& AStocke, TypeMatiere& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    // Once the subjects are read: the teachers read before them take the empty subject
    // ("MatierePasEncoreLueVrtAvant12").
    void TraiterPostLecture(ComPtr<IResultat>& AResultat) override;
};

// The empty subject: found by its empty label and code or, unless only looking, made light grey
// without group; it becomes the table's empty subject.
class TGestionnaireArticlesInitiauxMatiere : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxMatiere, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Preparer(bool ARechercheSeule) override;
};

// Keeps the administration codes of the marks product's subjects before 12 by the subject's
// ident and, once the whole base is read, links each subject of a code to the administration
// subject of that code in the principal establishment, made when none has it: its code the
// first six characters of the subject's, else the first four followed by 0 to 97, the first
// that no administration subject of the establishment has; a subject whose candidates are all
// taken is left alone. The administration subject and the link are made through their services
// when the base has them. Each subject in a transaction of its own: a failure cancels only its
// changes.
class TConvertisseurMatiereVRTAvantBrivel : public TObjetInterfacable, public virtual IConvertisseurPostLecture {
    TLX_CLASS(TConvertisseurMatiereVRTAvantBrivel, TObjetInterfacable)
    TLX_INTERFACES(IConvertisseurPostLecture)
public:
    static constexpr const char16_t* Nom = u"GestionCodeSconetMatiereVRTAvantBrivel";

    explicit TConvertisseurMatiereVRTAvantBrivel(TBaseXi* ABaseXi);

    // An empty code is not recorded.
    void Ajouter(uint32_t AIdent, const String& ACode);
    const std::map<uint32_t, String>& Codes() const { return FCodes; }
    void TraiterPostLecture(ComPtr<IResultat>& AResultat) override;

private:
    void Convertir(uint32_t AMatiere, const String& ACode);

    TBaseXi* FBaseXi;
    std::map<uint32_t, String> FCodes;
};

class TInstanciateurMatiere {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

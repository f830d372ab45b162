#pragma once
// The stored reference lists of school life: the reasons of pupils' absences
// ("MOTIFABSENCEELEVE"), of resources' absences ("MOTIFABSENCERESSOURCE"), of lateness
// ("MOTIFRETARD"), and the kinds of punishments ("NATUREPUNITION") and of sanctions
// ("NATURESANCTION"). The natures of orientation decisions are in NetTableBrv_Nature.h.
//
//   MOTIFABSENCEELEVE   Ident | OrigineCreation u8 | Code s | Libelle s | Couleur i32 | Sante |
//                       Recevable | HorsEtablissement | IdentLettreType | Dispense | IdentSMSType
//     VRTAvantBrivel    no origin, Code short 2, Libelle short 28 (origin from the label)
//   MOTIFABSENCERESSOURCE Ident | OrigineCreation | CouleurMotif | StatutMotif[5] | Libelle s | StatutDEP
//     TlxAvantBrivel    Ident | CouleurMotif | StatutMotif[5] | Libelle short 25 | StatutDEP | OrigineCreation
//     VRTAvantBRIVEL    Ident | CouleurMotif | StatutMotif u8 (teachers') | Libelle short 25
//     VRTAvant12_0_0    as VRTAvantBRIVEL, the status of the older order
//   MOTIFRETARD         Ident | OrigineCreation | Code s | Libelle s | Couleur | IdentLettreType |
//                       IdentSMSType | Dispense
//     VRTAvantBrivel    no origin, Code short 2, Libelle short 28, Dispense taken over
//     VRTAvant12_0_0    as VRTAvantBrivel without Dispense
//   NATUREPUNITION      Ident | OrigineCreation | Libelle s | GenrePunition | IdentLettreType | IdentSMSType
//     VRTAvantBrivel    no origin, Libelle short 50
//   NATURESANCTION      Ident | OrigineCreation | Libelle s | GenreSanction | IdentLettreType | IdentSMSType
//     BrvAvant22_0_0    the origins and kinds of before 22 (no exclusion from the class)
//     VRTAvantBrivel    no origin, Libelle short 50; the kind from the origin
//
// Letter and SMS templates are optional references. A new base gets the predefined rows from
// each table's manager of initial articles; a base only looking makes none.

#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/schoollife/TableBrv_MotifAbsenceEleve.h"
#include "tables/schoollife/TableBrv_MotifRetard.h"
#include "tables/schoollife/TableBrv_NaturePunition.h"
#include "tables/schoollife/TableBrv_NatureSanction.h"
#include "tables/timetable/TableBrv_MotifAbsenceRessource.h"

// Reasons of pupils' absences ----------------------------------------------------------------

struct TypeNetMotifAbsenceEleve {
    uint32_t Ident;
    TypeOrigineCreationMotifAbsenceEleve OrigineCreation;
    String Code;
    String Libelle;
    TColor Couleur;
    bool Sante;
    bool Recevable;
    bool HorsEtablissement;
    uint32_t IdentLettreType;
    bool Dispense;
    uint32_t IdentSMSType;
};
TLX_RECORD(TypeNetMotifAbsenceEleve, Ident, OrigineCreation, Code, Libelle, Couleur, Sante, Recevable,
           HorsEtablissement, IdentLettreType, Dispense, IdentSMSType)

struct TypeNetMotifAbsenceEleveVRTAvantBrivel {
    uint32_t Ident;
    TypeChaineCourte2 Code;
    TypeChaineCourte28 Libelle;
    TColor Couleur;
    bool Sante;
    bool Recevable;
    bool HorsEtablissement;
    uint32_t IdentLettreType;
    bool Dispense;
    uint32_t IdentSMSType;
};
TLX_RECORD(TypeNetMotifAbsenceEleveVRTAvantBrivel, Ident, Code, Libelle, Couleur, Sante, Recevable,
           HorsEtablissement, IdentLettreType, Dispense, IdentSMSType)

using TNetMotifAbsenceEleve_Base = TNetXiBrvType<TypeMotifAbsenceEleve, TypeNetMotifAbsenceEleve>;
using TNetMotifAbsenceEleveVRTAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeMotifAbsenceEleve, TypeNetMotifAbsenceEleveVRTAvantBrivel>;

class TNetMotifAbsenceEleve : public TNetMotifAbsenceEleve_Base {
    TLX_CLASS(TNetMotifAbsenceEleve, TNetMotifAbsenceEleve_Base)
public:
    using TNetMotifAbsenceEleve_Base::TNetMotifAbsenceEleve_Base;
    void StockeVersArticle(const TypeNetMotifAbsenceEleve& AStocke, TypeMotifAbsenceEleve& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeMotifAbsenceEleve& AArticle, TypeNetMotifAbsenceEleve& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetMotifAbsenceEleveVRTAvantBrivel : public TNetMotifAbsenceEleveVRTAvantBrivel_Base {
    TLX_CLASS(TNetMotifAbsenceEleveVRTAvantBrivel, TNetMotifAbsenceEleveVRTAvantBrivel_Base)
public:
    using TNetMotifAbsenceEleveVRTAvantBrivel_Base::TNetMotifAbsenceEleveVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetMotifAbsenceEleveVRTAvantBrivel& AStocke, TypeMotifAbsenceEleve& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TGestionnaireArticlesInitiauxMotifAbsenceEleve : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxMotifAbsenceEleve, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void CreerSiVide(uint32_t ANombreAvant) override;
};

class TInstanciateurMotifAbsenceEleve {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Reasons of resources' absences -------------------------------------------------------------

using TypeNetMotifAbsenceRessource = TypeMotifAbsenceRessource;

struct TypeNetMotifAbsenceRessourceTlxAvantBrivel {
    uint32_t Ident;
    TColor CouleurMotif;
    TypeTableauStatutsMotifs StatutMotif;
    TypeChaineCourte25 Libelle;
    TypeStatutDEP StatutDEP;
    TypeOrigineCreationMotifAbsenceRessource OrigineCreation;
};
TLX_RECORD(TypeNetMotifAbsenceRessourceTlxAvantBrivel, Ident, CouleurMotif, StatutMotif, Libelle, StatutDEP,
           OrigineCreation)

// The status is one byte: today's TypeStatutMotif in VRTAvantBRIVEL, the older order
// (administrative, personal, accompanying) in VRTAvant12_0_0.
struct TypeNetMotifAbsenceRessourceVRTAvantBRIVEL {
    uint32_t Ident;
    TColor CouleurMotif;
    uint8_t StatutMotif;
    TypeChaineCourte25 Libelle;
};
TLX_RECORD(TypeNetMotifAbsenceRessourceVRTAvantBRIVEL, Ident, CouleurMotif, StatutMotif, Libelle)
struct TypeNetMotifAbsenceProfesseurVRTAvant12_0_0 {
    uint32_t Ident;
    TColor CouleurMotif;
    uint8_t StatutMotif;
    TypeChaineCourte25 Libelle;
};
TLX_RECORD(TypeNetMotifAbsenceProfesseurVRTAvant12_0_0, Ident, CouleurMotif, StatutMotif, Libelle)

using TNetMotifAbsenceRessource_Base = TNetXiBrvType<TypeMotifAbsenceRessource, TypeNetMotifAbsenceRessource>;
using TNetMotifAbsenceRessourceTlxAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeMotifAbsenceRessource, TypeNetMotifAbsenceRessourceTlxAvantBrivel>;
using TNetMotifAbsenceRessourceVRTAvantBRIVEL_Base =
    TNetXiBrvTypeAncien<TypeMotifAbsenceRessource, TypeNetMotifAbsenceRessourceVRTAvantBRIVEL>;
using TNetMotifAbsenceProfesseurVRTAvant12_0_0_Base =
    TNetXiBrvTypeAncien<TypeMotifAbsenceRessource, TypeNetMotifAbsenceProfesseurVRTAvant12_0_0>;

class TNetMotifAbsenceRessource : public TNetMotifAbsenceRessource_Base {
    TLX_CLASS(TNetMotifAbsenceRessource, TNetMotifAbsenceRessource_Base)
public:
    using TNetMotifAbsenceRessource_Base::TNetMotifAbsenceRessource_Base;
    void StockeVersArticle(const TypeNetMotifAbsenceRessource& AStocke, TypeMotifAbsenceRessource& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeMotifAbsenceRessource& AArticle, TypeNetMotifAbsenceRessource& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetMotifAbsenceRessourceTlxAvantBrivel : public TNetMotifAbsenceRessourceTlxAvantBrivel_Base {
    TLX_CLASS(TNetMotifAbsenceRessourceTlxAvantBrivel, TNetMotifAbsenceRessourceTlxAvantBrivel_Base)
public:
    using TNetMotifAbsenceRessourceTlxAvantBrivel_Base::TNetMotifAbsenceRessourceTlxAvantBrivel_Base;
    void StockeVersArticle(const TypeNetMotifAbsenceRessourceTlxAvantBrivel& AStocke,
                           TypeMotifAbsenceRessource& AArticle, uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TNetMotifAbsenceRessourceVRTAvantBRIVEL : public TNetMotifAbsenceRessourceVRTAvantBRIVEL_Base {
    TLX_CLASS(TNetMotifAbsenceRessourceVRTAvantBRIVEL, TNetMotifAbsenceRessourceVRTAvantBRIVEL_Base)
public:
    using TNetMotifAbsenceRessourceVRTAvantBRIVEL_Base::TNetMotifAbsenceRessourceVRTAvantBRIVEL_Base;
    void StockeVersArticle(const TypeNetMotifAbsenceRessourceVRTAvantBRIVEL& AStocke,
                           TypeMotifAbsenceRessource& AArticle, uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TNetMotifAbsenceProfesseurVRTAvant12_0_0 : public TNetMotifAbsenceProfesseurVRTAvant12_0_0_Base {
    TLX_CLASS(TNetMotifAbsenceProfesseurVRTAvant12_0_0, TNetMotifAbsenceProfesseurVRTAvant12_0_0_Base)
public:
    using TNetMotifAbsenceProfesseurVRTAvant12_0_0_Base::TNetMotifAbsenceProfesseurVRTAvant12_0_0_Base;
    void StockeVersArticle(const TypeNetMotifAbsenceProfesseurVRTAvant12_0_0& AStocke,
                           TypeMotifAbsenceRessource& AArticle, uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

// The fifteen predefined reasons of resources' absences.
class TMotifsAbsenceParDefaut {
public:
    // The label of predefined reason AFlag (its low seven bits): 0 the empty text, 1 to 15 the
    // reason's; any other value leaves ALibelle as it was.
    static void GetLibelle(uint8_t AFlag, String& ALibelle);
    // The reason's label compared loosely (blanks and control characters around it dropped,
    // case and accents ignored) with the fifteen: OCMAR_Utilisateur when none matches.
    static TypeOrigineCreationMotifAbsenceRessource OrigineDeLibelle(const String& ALibelle);
};

class TGestionnaireArticlesInitiauxMotifAbsenceRessource : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxMotifAbsenceRessource, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Preparer(bool ARechercheSeule) override;
};

class TInstanciateurMotifAbsenceRessource {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Reasons of lateness ------------------------------------------------------------------------

struct TypeNetMotifRetard {
    uint32_t Ident;
    TypeOrigineCreationMotifRetard OrigineCreation;
    String Code;
    String Libelle;
    TColor Couleur;
    uint32_t IdentLettreType;
    uint32_t IdentSMSType;
    bool Dispense;
};
TLX_RECORD(TypeNetMotifRetard, Ident, OrigineCreation, Code, Libelle, Couleur, IdentLettreType, IdentSMSType,
           Dispense)

struct TypeNetMotifRetardVRTAvantBrivel {
    uint32_t Ident;
    TypeChaineCourte2 Code;
    TypeChaineCourte28 Libelle;
    TColor Couleur;
    uint32_t IdentLettreType;
    uint32_t IdentSMSType;
    bool Dispense;
};
TLX_RECORD(TypeNetMotifRetardVRTAvantBrivel, Ident, Code, Libelle, Couleur, IdentLettreType, IdentSMSType, Dispense)

struct TypeNetMotifRetardVRTAvant12_0_0 {
    uint32_t Ident;
    TypeChaineCourte2 Code;
    TypeChaineCourte28 Libelle;
    TColor Couleur;
    uint32_t IdentLettreType;
    uint32_t IdentSMSType;
};
TLX_RECORD(TypeNetMotifRetardVRTAvant12_0_0, Ident, Code, Libelle, Couleur, IdentLettreType, IdentSMSType)

using TNetMotifRetard_Base = TNetXiBrvType<TypeMotifRetard, TypeNetMotifRetard>;
using TNetMotifRetardVRTAvantBrivel_Base = TNetXiBrvTypeAncien<TypeMotifRetard, TypeNetMotifRetardVRTAvantBrivel>;
using TNetMotifRetardVRTAvant12_0_0_Base = TNetXiBrvTypeAncien<TypeMotifRetard, TypeNetMotifRetardVRTAvant12_0_0>;

class TNetMotifRetard : public TNetMotifRetard_Base {
    TLX_CLASS(TNetMotifRetard, TNetMotifRetard_Base)
public:
    using TNetMotifRetard_Base::TNetMotifRetard_Base;
    void StockeVersArticle(const TypeNetMotifRetard& AStocke, TypeMotifRetard& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeMotifRetard& AArticle, TypeNetMotifRetard& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetMotifRetardVRTAvantBrivel : public TNetMotifRetardVRTAvantBrivel_Base {
    TLX_CLASS(TNetMotifRetardVRTAvantBrivel, TNetMotifRetardVRTAvantBrivel_Base)
public:
    using TNetMotifRetardVRTAvantBrivel_Base::TNetMotifRetardVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetMotifRetardVRTAvantBrivel& AStocke, TypeMotifRetard& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TNetMotifRetardVRTAvant12_0_0 : public TNetMotifRetardVRTAvant12_0_0_Base {
    TLX_CLASS(TNetMotifRetardVRTAvant12_0_0, TNetMotifRetardVRTAvant12_0_0_Base)
public:
    using TNetMotifRetardVRTAvant12_0_0_Base::TNetMotifRetardVRTAvant12_0_0_Base;
    void StockeVersArticle(const TypeNetMotifRetardVRTAvant12_0_0& AStocke, TypeMotifRetard& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TGestionnaireArticlesInitiauxMotifRetard : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxMotifRetard, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void CreerSiVide(uint32_t ANombreAvant) override;
};

class TInstanciateurMotifRetard {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Kinds of punishments -----------------------------------------------------------------------

struct TypeNetNaturePunition {
    uint32_t Ident;
    TypeOrigineCreationNaturePunition OrigineCreation;
    String Libelle;
    TypeGenrePunition GenrePunition;
    uint32_t IdentLettreType;
    uint32_t IdentSMSType;
};
TLX_RECORD(TypeNetNaturePunition, Ident, OrigineCreation, Libelle, GenrePunition, IdentLettreType, IdentSMSType)

struct TypeNetNaturePunitionVRTAvantBrivel {
    uint32_t Ident;
    TypeChaineCourte50 Libelle;
    TypeGenrePunition GenrePunition;
    uint32_t IdentLettreType;
    uint32_t IdentSMSType;
};
TLX_RECORD(TypeNetNaturePunitionVRTAvantBrivel, Ident, Libelle, GenrePunition, IdentLettreType, IdentSMSType)

using TNetNaturePunition_Base = TNetXiBrvType<TypeNaturePunition, TypeNetNaturePunition>;
using TNetNaturePunitionVRTAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeNaturePunition, TypeNetNaturePunitionVRTAvantBrivel>;

class TNetNaturePunition : public TNetNaturePunition_Base {
    TLX_CLASS(TNetNaturePunition, TNetNaturePunition_Base)
public:
    using TNetNaturePunition_Base::TNetNaturePunition_Base;
    void StockeVersArticle(const TypeNetNaturePunition& AStocke, TypeNaturePunition& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeNaturePunition& AArticle, TypeNetNaturePunition& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetNaturePunitionVRTAvantBrivel : public TNetNaturePunitionVRTAvantBrivel_Base {
    TLX_CLASS(TNetNaturePunitionVRTAvantBrivel, TNetNaturePunitionVRTAvantBrivel_Base)
public:
    using TNetNaturePunitionVRTAvantBrivel_Base::TNetNaturePunitionVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetNaturePunitionVRTAvantBrivel& AStocke, TypeNaturePunition& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TGestionnaireArticlesInitiauxNaturePunition : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxNaturePunition, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Preparer(bool ARechercheSeule) override;
};

class TInstanciateurNaturePunition {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Kinds of sanctions -------------------------------------------------------------------------

struct TypeNetNatureSanction {
    uint32_t Ident;
    TypeOrigineCreationNatureSanction OrigineCreation;
    String Libelle;
    TypeGenreSanction GenreSanction;
    uint32_t IdentLettreType;
    uint32_t IdentSMSType;
};
TLX_RECORD(TypeNetNatureSanction, Ident, OrigineCreation, Libelle, GenreSanction, IdentLettreType, IdentSMSType)

// Origin and kind in the orders of before 22, kept as their bytes: a value beyond them is
// read as a user's kind of the other sanctions.
struct TypeNetNatureSanctionBrvAvant22_0_0 {
    uint32_t Ident;
    uint8_t OrigineCreation;
    String Libelle;
    uint8_t GenreSanction;
    uint32_t IdentLettreType;
    uint32_t IdentSMSType;
};
TLX_RECORD(TypeNetNatureSanctionBrvAvant22_0_0, Ident, OrigineCreation, Libelle, GenreSanction, IdentLettreType,
           IdentSMSType)

struct TypeNetNatureSanctionVRTAvantBrivel {
    uint32_t Ident;
    TypeChaineCourte50 Libelle;
    uint8_t GenreSanction;
    uint32_t IdentLettreType;
    uint32_t IdentSMSType;
};
TLX_RECORD(TypeNetNatureSanctionVRTAvantBrivel, Ident, Libelle, GenreSanction, IdentLettreType, IdentSMSType)

using TNetNatureSanction_Base = TNetXiBrvType<TypeNatureSanction, TypeNetNatureSanction>;
using TNetNatureSanctionBrvAvant22_0_0_Base =
    TNetXiBrvTypeAncien<TypeNatureSanction, TypeNetNatureSanctionBrvAvant22_0_0>;
using TNetNatureSanctionVRTAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeNatureSanction, TypeNetNatureSanctionVRTAvantBrivel>;

class TNetNatureSanction : public TNetNatureSanction_Base {
    TLX_CLASS(TNetNatureSanction, TNetNatureSanction_Base)
public:
    using TNetNatureSanction_Base::TNetNatureSanction_Base;
    void StockeVersArticle(const TypeNetNatureSanction& AStocke, TypeNatureSanction& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeNatureSanction& AArticle, TypeNetNatureSanction& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetNatureSanctionBrvAvant22_0_0 : public TNetNatureSanctionBrvAvant22_0_0_Base {
    TLX_CLASS(TNetNatureSanctionBrvAvant22_0_0, TNetNatureSanctionBrvAvant22_0_0_Base)
public:
    using TNetNatureSanctionBrvAvant22_0_0_Base::TNetNatureSanctionBrvAvant22_0_0_Base;
    void StockeVersArticle(const TypeNetNatureSanctionBrvAvant22_0_0& AStocke, TypeNatureSanction& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TNetNatureSanctionVRTAvantBrivel : public TNetNatureSanctionVRTAvantBrivel_Base {
    TLX_CLASS(TNetNatureSanctionVRTAvantBrivel, TNetNatureSanctionVRTAvantBrivel_Base)
public:
    using TNetNatureSanctionVRTAvantBrivel_Base::TNetNatureSanctionVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetNatureSanctionVRTAvantBrivel& AStocke, TypeNatureSanction& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TGestionnaireArticlesInitiauxNatureSanction : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxNatureSanction, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Preparer(bool ARechercheSeule) override;
};

class TInstanciateurNatureSanction {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

#pragma once
// The stored marks and what they count with: mentions ("MENTION"), coefficient sets
// ("JEUCOEFFICIENT"), general coefficients ("COEFFICIENTGENERAL"), assignments ("DEVOIR"), the
// pupils' marks ("NOTEDELEVE"), their masks ("MASQUENOTE") and exam marks ("NOTEEXAMEN").
//
//   MENTION             Ident | Libelle s | OrigineCreation u8
//     VRTAvantBrivel    Ident | Libelle short 150; the origin from the label
//   JEUCOEFFICIENT      Ident | IdentClasse (required) | IdentPeriode (required) | Libelle s
//     VRTAvantBrivel    Libelle short 12
//   COEFFICIENTGENERAL  Ident | IdentMatiere (required) | IdentSimulation | IdentJeuCoefficient |
//                       IdentClasse (required without a simulation) | IdentPeriode (required) |
//                       Coefficient u16
//   DEVOIR              Ident | IdentifiantGUID | IdentService (required) | DateDevoir |
//                       Coefficient u16 | NatureDevoir s | Moyenne, EcartSup, EcartInf u16 |
//                       Verrouille | Facultatif | Bonus | Commentaire s | Bareme u16 |
//                       RamenerSur20 | ModificationClient | DateCreation | DatePublication
//     VRTAvant21_0_0, VRTAvantBrivel  no GUID, NatureDevoir short 10, Commentaire short 20;
//                       the marks product's before the common format makes the creation dates
//                       of a service distinct
//   NOTEDELEVE          Ident | Note u16 | IdentEleve (required) | IdentDevoir (required)
//   MASQUENOTE          Ident | IdentNoteDEleve (required) | Masque u16
//   NOTEEXAMEN          Ident | IdentEleve (required) | IdentMetaMatiere (required) |
//                       IdentPeriodeNotation | Note u16 (stored from 21.0.0.0)
//
// A new or read assignment is in the lists and outside the periods; a modification keeps what
// the article had. The four example mentions are made in an empty table.

#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/marks/TableBrv_CoefficientGeneral.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/marks/TableBrv_JeuCoefficient.h"
#include "tables/marks/TableBrv_MasqueNote.h"
#include "tables/marks/TableBrv_NoteDEleve.h"
#include "tables/marks/TableBrv_NoteExamen.h"
#include "tables/references/TableBrv_Mention.h"

// Mentions -----------------------------------------------------------------------------------

struct TypeNetMention {
    uint32_t Ident;
    String Libelle;
    TypeOrigineCreationMention OrigineCreation;
};
TLX_RECORD(TypeNetMention, Ident, Libelle, OrigineCreation)

struct TypeNetMentionVRTAvantBrivel {
    uint32_t Ident;
    TypeChaineCourte150 Libelle;
};
TLX_RECORD(TypeNetMentionVRTAvantBrivel, Ident, Libelle)

using TNetMention_Base = TNetXiBrvType<TypeMention, TypeNetMention>;
using TNetMentionVRTAvantBrivel_Base = TNetXiBrvTypeAncien<TypeMention, TypeNetMentionVRTAvantBrivel>;

class TNetMention : public TNetMention_Base {
    TLX_CLASS(TNetMention, TNetMention_Base)
public:
    using TNetMention_Base::TNetMention_Base;
    void StockeVersArticle(const TypeNetMention& AStocke, TypeMention& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeMention& AArticle, TypeNetMention& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetMentionVRTAvantBrivel : public TNetMentionVRTAvantBrivel_Base {
    TLX_CLASS(TNetMentionVRTAvantBrivel, TNetMentionVRTAvantBrivel_Base)
public:
    using TNetMentionVRTAvantBrivel_Base::TNetMentionVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetMentionVRTAvantBrivel& AStocke, TypeMention& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TGestionnaireArticlesInitiauxMention : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxMention, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void CreerSiVide(uint32_t ANombreAvant) override;
};

class TInstanciateurMention {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Coefficient sets ---------------------------------------------------------------------------

struct TypeNetJeuCoefficient {
    uint32_t Ident;
    uint32_t IdentClasse;
    uint32_t IdentPeriode;
    String Libelle;
};
TLX_RECORD(TypeNetJeuCoefficient, Ident, IdentClasse, IdentPeriode, Libelle)

struct TypeNetJeuCoefficientVRTAvantBrivel {
    uint32_t Ident;
    uint32_t IdentClasse;
    uint32_t IdentPeriode;
    TypeChaineCourte12 Libelle;
};
TLX_RECORD(TypeNetJeuCoefficientVRTAvantBrivel, Ident, IdentClasse, IdentPeriode, Libelle)

using TNetJeuCoefficient_Base = TNetXiBrvType<TypeJeuCoefficient, TypeNetJeuCoefficient>;
using TNetJeuCoefficientVRTAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeJeuCoefficient, TypeNetJeuCoefficientVRTAvantBrivel>;

class TNetJeuCoefficient : public TNetJeuCoefficient_Base {
    TLX_CLASS(TNetJeuCoefficient, TNetJeuCoefficient_Base)
public:
    using TNetJeuCoefficient_Base::TNetJeuCoefficient_Base;
    void StockeVersArticle(const TypeNetJeuCoefficient& AStocke, TypeJeuCoefficient& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeJeuCoefficient& AArticle, TypeNetJeuCoefficient& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetJeuCoefficientVRTAvantBrivel : public TNetJeuCoefficientVRTAvantBrivel_Base {
    TLX_CLASS(TNetJeuCoefficientVRTAvantBrivel, TNetJeuCoefficientVRTAvantBrivel_Base)
public:
    using TNetJeuCoefficientVRTAvantBrivel_Base::TNetJeuCoefficientVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetJeuCoefficientVRTAvantBrivel& AStocke, TypeJeuCoefficient& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurJeuCoefficient {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// General coefficients -----------------------------------------------------------------------

struct TypeNetCoefficientGeneral {
    uint32_t Ident;
    uint32_t IdentMatiere;
    uint32_t IdentSimulation;
    uint32_t IdentJeuCoefficient;
    uint32_t IdentClasse;
    uint32_t IdentPeriode;
    uint16_t Coefficient;
};
TLX_RECORD(TypeNetCoefficientGeneral, Ident, IdentMatiere, IdentSimulation, IdentJeuCoefficient, IdentClasse,
           IdentPeriode, Coefficient)

using TNetCoefficientGeneral_Base = TNetXiBrvType<TypeCoefficientGeneral, TypeNetCoefficientGeneral>;

class TNetCoefficientGeneral : public TNetCoefficientGeneral_Base {
    TLX_CLASS(TNetCoefficientGeneral, TNetCoefficientGeneral_Base)
public:
    using TNetCoefficientGeneral_Base::TNetCoefficientGeneral_Base;
    void StockeVersArticle(const TypeNetCoefficientGeneral& AStocke, TypeCoefficientGeneral& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeCoefficientGeneral& AArticle, TypeNetCoefficientGeneral& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurCoefficientGeneral {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Assignments --------------------------------------------------------------------------------

struct TypeNetDevoir {
    uint32_t Ident;
    TGUID IdentifiantGUID;
    uint32_t IdentService;
    TDateTime DateDevoir;
    uint16_t Coefficient;
    String NatureDevoir;
    uint16_t Moyenne;
    uint16_t EcartSup;
    uint16_t EcartInf;
    bool Verrouille;
    bool Facultatif;
    bool Bonus;
    String Commentaire;
    uint16_t Bareme;
    bool RamenerSur20;
    bool ModificationClient;
    TDateTime DateCreation;
    TDateTime DatePublication;
};
TLX_RECORD(TypeNetDevoir, Ident, IdentifiantGUID, IdentService, DateDevoir, Coefficient, NatureDevoir, Moyenne,
           EcartSup, EcartInf, Verrouille, Facultatif, Bonus, Commentaire, Bareme, RamenerSur20, ModificationClient,
           DateCreation, DatePublication)

struct TypeNetDevoirVRTAvant21_0_0 {
    uint32_t Ident;
    uint32_t IdentService;
    TDateTime DateDevoir;
    uint16_t Coefficient;
    TypeChaineCourte10 NatureDevoir;
    uint16_t Moyenne;
    uint16_t EcartSup;
    uint16_t EcartInf;
    bool Verrouille;
    bool Facultatif;
    bool Bonus;
    TypeChaineCourte20 Commentaire;
    uint16_t Bareme;
    bool RamenerSur20;
    bool ModificationClient;
    TDateTime DateCreation;
    TDateTime DatePublication;
};
TLX_RECORD(TypeNetDevoirVRTAvant21_0_0, Ident, IdentService, DateDevoir, Coefficient, NatureDevoir, Moyenne,
           EcartSup, EcartInf, Verrouille, Facultatif, Bonus, Commentaire, Bareme, RamenerSur20, ModificationClient,
           DateCreation, DatePublication)
struct TypeNetDevoirVRTAvantBrivel : TypeNetDevoirVRTAvant21_0_0 {};
TLX_RECORD(TypeNetDevoirVRTAvantBrivel, Ident, IdentService, DateDevoir, Coefficient, NatureDevoir, Moyenne,
           EcartSup, EcartInf, Verrouille, Facultatif, Bonus, Commentaire, Bareme, RamenerSur20, ModificationClient,
           DateCreation, DatePublication)

using TNetDevoir_Base = TNetXiBrvType<TypeDevoir, TypeNetDevoir>;
using TNetDevoirVRTAvant21_0_0_Base = TNetXiBrvTypeAncien<TypeDevoir, TypeNetDevoirVRTAvant21_0_0>;
using TNetDevoirVRTAvantBrivel_Base = TNetXiBrvTypeAncien<TypeDevoir, TypeNetDevoirVRTAvantBrivel>;

class TNetDevoir : public TNetDevoir_Base {
    TLX_CLASS(TNetDevoir, TNetDevoir_Base)
public:
    using TNetDevoir_Base::TNetDevoir_Base;
    void StockeVersArticle(const TypeNetDevoir& AStocke, TypeDevoir& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeDevoir& AArticle, TypeNetDevoir& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetDevoirVRTAvant21_0_0 : public TNetDevoirVRTAvant21_0_0_Base {
    TLX_CLASS(TNetDevoirVRTAvant21_0_0, TNetDevoirVRTAvant21_0_0_Base)
public:
    using TNetDevoirVRTAvant21_0_0_Base::TNetDevoirVRTAvant21_0_0_Base;
    void StockeVersArticle(const TypeNetDevoirVRTAvant21_0_0& AStocke, TypeDevoir& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetDevoirVRTAvantBrivel : public TNetDevoirVRTAvantBrivel_Base {
    TLX_CLASS(TNetDevoirVRTAvantBrivel, TNetDevoirVRTAvantBrivel_Base)
public:
    using TNetDevoirVRTAvantBrivel_Base::TNetDevoirVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetDevoirVRTAvantBrivel& AStocke, TypeDevoir& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurDevoir {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Marks and their masks ----------------------------------------------------------------------

struct TypeNetNoteDEleve {
    uint32_t Ident;
    uint16_t Note;
    uint32_t IdentEleve;
    uint32_t IdentDevoir;
};
TLX_RECORD(TypeNetNoteDEleve, Ident, Note, IdentEleve, IdentDevoir)

using TNetNoteDEleve_Base = TNetXiBrvType<TypeNoteDEleve, TypeNetNoteDEleve>;

class TNetNoteDEleve : public TNetNoteDEleve_Base {
    TLX_CLASS(TNetNoteDEleve, TNetNoteDEleve_Base)
public:
    using TNetNoteDEleve_Base::TNetNoteDEleve_Base;
    void StockeVersArticle(const TypeNetNoteDEleve& AStocke, TypeNoteDEleve& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeNoteDEleve& AArticle, TypeNetNoteDEleve& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurNoteDEleve {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

struct TypeNetMasqueNote {
    uint32_t Ident;
    uint32_t IdentNoteDEleve;
    uint16_t Masque;
};
TLX_RECORD(TypeNetMasqueNote, Ident, IdentNoteDEleve, Masque)

using TNetMasqueNote_Base = TNetXiBrvType<TypeMasqueNote, TypeNetMasqueNote>;

class TNetMasqueNote : public TNetMasqueNote_Base {
    TLX_CLASS(TNetMasqueNote, TNetMasqueNote_Base)
public:
    using TNetMasqueNote_Base::TNetMasqueNote_Base;
    void StockeVersArticle(const TypeNetMasqueNote& AStocke, TypeMasqueNote& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeMasqueNote& AArticle, TypeNetMasqueNote& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurMasqueNote {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Exam marks ---------------------------------------------------------------------------------

struct TypeNetNoteExamen {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentMetaMatiere;
    uint32_t IdentPeriodeNotation;
    uint16_t Note;
};
TLX_RECORD(TypeNetNoteExamen, Ident, IdentEleve, IdentMetaMatiere, IdentPeriodeNotation, Note)

using TNetNoteExamen_Base = TNetXiBrvType<TypeNoteExamen, TypeNetNoteExamen>;

class TNetNoteExamen : public TNetNoteExamen_Base {
    TLX_CLASS(TNetNoteExamen, TNetNoteExamen_Base)
public:
    using TNetNoteExamen_Base::TNetNoteExamen_Base;
    void StockeVersArticle(const TypeNetNoteExamen& AStocke, TypeNoteExamen& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeNoteExamen& AArticle, TypeNetNoteExamen& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurNoteExamen {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

#pragma once
// The stored establishments ("ETABLISSEMENT"), the establishments the base manages
// ("ETABLISSEMENTBASE") and the departments ("DEPARTEMENT").
//
//   ETABLISSEMENT     Ident | Nom, Abreviation, Sigle string | IdentCoordonnees,
//                     IdentGenreEtablissement u32 | Utilisation set (1 byte) | NumeroRNE,
//                     Academie string | IdentZone u32 | Statut u32 (one byte in memory)
//   ETABLISSEMENTBASE current: Ident | Rang u32 | Sensible bool | DateFichiersSconet date |
//                     NumeroRNESconet string | AnneeScolaireSconet i32 |
//                     CertificatSynchroSconetChiffre bytes | MotDePasseSynchroSconet (bytes,
//                     u32) | ReferenceClient string | OrigineConstruction u32 |
//                     CheminExportationVarenta, NumeroHebergement string | IdentEtablissement u32 |
//                     CheminExportationSocleEnt string | IdentEnteteParDefaut u32
//                     BrvAvant2200: without the certificate, the password and the client's
//                     reference; AvantTlx2000: nor the default header (the principal one);
//                     AvantTlx1602VRT2000: nor the export path of the workspace
//   DEPARTEMENT       current: Ident | Code, Libelle string; BrvAvant2000: short strings;
//                     VRTAvantBrivel: the old number, made a code ("5" gives "005")
//
// The synchronisation certificate and its password go through enciphered, as stored: nothing
// here decodes or shows them; their byte counts are checked against the bytes left like every
// dynamic array's. A base whose managed establishments' table is empty gets the principal one.

#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/references/TableBrv_Departement.h"

// Establishments ------------------------------------------------------------------------------------

struct TypeNetEtablissement {
    uint32_t Ident;
    String Nom;
    String Abreviation;
    String Sigle;
    uint32_t IdentCoordonnees;
    uint32_t IdentGenreEtablissement;
    TypeUtilisationsEtablissement Utilisation;
    String NumeroRNE;
    String Academie;
    uint32_t IdentZone;
    uint32_t Statut;
};
TLX_RECORD(TypeNetEtablissement, Ident, Nom, Abreviation, Sigle, IdentCoordonnees, IdentGenreEtablissement,
           Utilisation, NumeroRNE, Academie, IdentZone, Statut)

using TNetEtablissement_Base = TNetXiBrvType<TypeEtablissement, TypeNetEtablissement>;

class TNetEtablissement : public TNetEtablissement_Base {
    TLX_CLASS(TNetEtablissement, TNetEtablissement_Base)
public:
    using TNetEtablissement_Base::TNetEtablissement_Base;
    void StockeVersArticle(const TypeNetEtablissement& AStocke, TypeEtablissement& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeEtablissement& AArticle, TypeNetEtablissement& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurEtablissement {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Managed establishments ------------------------------------------------------------------------------

struct TypeNetEtablissementBase {
    uint32_t Ident;
    uint32_t Rang;
    bool Sensible;
    TDateTime DateFichiersSconet;
    String NumeroRNESconet;
    int32_t AnneeScolaireSconet;
    TBytes CertificatSynchroSconetChiffre;
    TypeMotDePasseChiffre MotDePasseSynchroSconet;
    String ReferenceClient;
    uint32_t OrigineConstruction;
    String CheminExportationVarenta;
    String NumeroHebergement;
    uint32_t IdentEtablissement;
    String CheminExportationSocleEnt;
    uint32_t IdentEnteteParDefaut;
};
TLX_RECORD(TypeNetEtablissementBase, Ident, Rang, Sensible, DateFichiersSconet, NumeroRNESconet, AnneeScolaireSconet,
           CertificatSynchroSconetChiffre, MotDePasseSynchroSconet, ReferenceClient, OrigineConstruction,
           CheminExportationVarenta, NumeroHebergement, IdentEtablissement, CheminExportationSocleEnt,
           IdentEnteteParDefaut)

struct TypeNetEtablissementBaseBrvAvant2200 {
    uint32_t Ident;
    uint32_t Rang;
    bool Sensible;
    TDateTime DateFichiersSconet;
    String NumeroRNESconet;
    int32_t AnneeScolaireSconet;
    uint32_t OrigineConstruction;
    String CheminExportationVarenta;
    String NumeroHebergement;
    uint32_t IdentEtablissement;
    String CheminExportationSocleEnt;
    uint32_t IdentEnteteParDefaut;
};
TLX_RECORD(TypeNetEtablissementBaseBrvAvant2200, Ident, Rang, Sensible, DateFichiersSconet, NumeroRNESconet,
           AnneeScolaireSconet, OrigineConstruction, CheminExportationVarenta, NumeroHebergement, IdentEtablissement,
           CheminExportationSocleEnt, IdentEnteteParDefaut)

struct TypeNetEtablissementBaseAvantTlx2000 {
    uint32_t Ident;
    uint32_t Rang;
    bool Sensible;
    TDateTime DateFichiersSconet;
    String NumeroRNESconet;
    int32_t AnneeScolaireSconet;
    uint32_t OrigineConstruction;
    String CheminExportationVarenta;
    String NumeroHebergement;
    uint32_t IdentEtablissement;
    String CheminExportationSocleEnt;
};
TLX_RECORD(TypeNetEtablissementBaseAvantTlx2000, Ident, Rang, Sensible, DateFichiersSconet, NumeroRNESconet,
           AnneeScolaireSconet, OrigineConstruction, CheminExportationVarenta, NumeroHebergement, IdentEtablissement,
           CheminExportationSocleEnt)

struct TypeNetEtablissementBaseAvantTlx1602VRT2000 {
    uint32_t Ident;
    uint32_t Rang;
    bool Sensible;
    TDateTime DateFichiersSconet;
    String NumeroRNESconet;
    int32_t AnneeScolaireSconet;
    uint32_t OrigineConstruction;
    String CheminExportationVarenta;
    String NumeroHebergement;
    uint32_t IdentEtablissement;
};
TLX_RECORD(TypeNetEtablissementBaseAvantTlx1602VRT2000, Ident, Rang, Sensible, DateFichiersSconet, NumeroRNESconet,
           AnneeScolaireSconet, OrigineConstruction, CheminExportationVarenta, NumeroHebergement, IdentEtablissement)

using TNetEtablissementBase_Base = TNetXiBrvType<TypeEtablissementBase, TypeNetEtablissementBase>;
using TNetEtablissementBaseBrvAvant2200_Base =
    TNetXiBrvTypeAncien<TypeEtablissementBase, TypeNetEtablissementBaseBrvAvant2200>;
using TNetEtablissementBaseAvantTlx2000_Base =
    TNetXiBrvTypeAncien<TypeEtablissementBase, TypeNetEtablissementBaseAvantTlx2000>;
using TNetEtablissementBaseAvantTlx1602VRT2000_Base =
    TNetXiBrvTypeAncien<TypeEtablissementBase, TypeNetEtablissementBaseAvantTlx1602VRT2000>;

class TNetEtablissementBase : public TNetEtablissementBase_Base {
    TLX_CLASS(TNetEtablissementBase, TNetEtablissementBase_Base)
public:
    using TNetEtablissementBase_Base::TNetEtablissementBase_Base;
    void StockeVersArticle(const TypeNetEtablissementBase& AStocke, TypeEtablissementBase& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeEtablissementBase& AArticle, TypeNetEtablissementBase& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetEtablissementBaseBrvAvant2200 : public TNetEtablissementBaseBrvAvant2200_Base {
    TLX_CLASS(TNetEtablissementBaseBrvAvant2200, TNetEtablissementBaseBrvAvant2200_Base)
public:
    using TNetEtablissementBaseBrvAvant2200_Base::TNetEtablissementBaseBrvAvant2200_Base;
    void StockeVersArticle(const TypeNetEtablissementBaseBrvAvant2200& AStocke, TypeEtablissementBase& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TNetEtablissementBaseAvantTlx2000 : public TNetEtablissementBaseAvantTlx2000_Base {
    TLX_CLASS(TNetEtablissementBaseAvantTlx2000, TNetEtablissementBaseAvantTlx2000_Base)
public:
    using TNetEtablissementBaseAvantTlx2000_Base::TNetEtablissementBaseAvantTlx2000_Base;
    void StockeVersArticle(const TypeNetEtablissementBaseAvantTlx2000& AStocke, TypeEtablissementBase& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TNetEtablissementBaseAvantTlx1602VRT2000 : public TNetEtablissementBaseAvantTlx1602VRT2000_Base {
    TLX_CLASS(TNetEtablissementBaseAvantTlx1602VRT2000, TNetEtablissementBaseAvantTlx1602VRT2000_Base)
public:
    using TNetEtablissementBaseAvantTlx1602VRT2000_Base::TNetEtablissementBaseAvantTlx1602VRT2000_Base;
    void StockeVersArticle(const TypeNetEtablissementBaseAvantTlx1602VRT2000& AStocke,
                           TypeEtablissementBase& AArticle, uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

// The principal managed establishment "VELTRANE", made when the table was empty.
class TGestionnaireArticlesInitiauxEtablissementBase : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxEtablissementBase, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void CreerSiVide(uint32_t ANombreAvant) override;
};

class TInstanciateurEtablissementBase {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Departments -------------------------------------------------------------------------------------

using TypeNetDepartement = TypeDepartement;

struct TypeNetDepartementBrvAvant2000 {
    uint32_t Ident;
    TypeChaineCourte3 Code;
    TypeChaineCourte30 Libelle;
};
TLX_RECORD(TypeNetDepartementBrvAvant2000, Ident, Code, Libelle)

struct TypeNetDepartementVRTAvantBrivel {
    uint32_t Ident;
    TypeChaineCourte2 Numero;
    TypeChaineCourte30 Libelle;
};
TLX_RECORD(TypeNetDepartementVRTAvantBrivel, Ident, Numero, Libelle)

using TNetDepartement_Base = TNetXiBrvType<TypeDepartement, TypeNetDepartement>;
using TNetDepartementBrvAvant2000_Base = TNetXiBrvTypeAncien<TypeDepartement, TypeNetDepartementBrvAvant2000>;
using TNetDepartementVRTAvantBrivel_Base = TNetXiBrvTypeAncien<TypeDepartement, TypeNetDepartementVRTAvantBrivel>;

class TNetDepartement : public TNetDepartement_Base {
    TLX_CLASS(TNetDepartement, TNetDepartement_Base)
public:
    using TNetDepartement_Base::TNetDepartement_Base;
    void StockeVersArticle(const TypeNetDepartement& AStocke, TypeDepartement& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeDepartement& AArticle, TypeNetDepartement& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetDepartementBrvAvant2000 : public TNetDepartementBrvAvant2000_Base {
    TLX_CLASS(TNetDepartementBrvAvant2000, TNetDepartementBrvAvant2000_Base)
public:
    using TNetDepartementBrvAvant2000_Base::TNetDepartementBrvAvant2000_Base;
    void StockeVersArticle(const TypeNetDepartementBrvAvant2000& AStocke, TypeDepartement& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetDepartementVRTAvantBrivel : public TNetDepartementVRTAvantBrivel_Base {
    TLX_CLASS(TNetDepartementVRTAvantBrivel, TNetDepartementVRTAvantBrivel_Base)
public:
    using TNetDepartementVRTAvantBrivel_Base::TNetDepartementVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetDepartementVRTAvantBrivel& AStocke, TypeDepartement& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurDepartement {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

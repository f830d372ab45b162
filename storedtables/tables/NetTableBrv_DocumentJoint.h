#pragma once
// The stored attached documents of teachers ("DOCUMENTJOINT") and of the establishment
// ("DOCJOINTETABLISSEMENT"), and the sources of automatic imports ("SOURCEIMPORTAUTO", common to
// the product family).
//
//   TypeNetLienExterne: NatureDocument u16 (low byte read) | LibellePublie string |
//                       AdressePhysique string | IdentFichierExterne u32 (optional)
// DOCUMENTJOINT          Ident | IdentProfesseur u32 (required) | LienExterne
//   marks product before 12 (1037 bytes): Ident | NatureDocument u8 | LibellePublie and
//   AdressePhysique short strings of 255 | IdentProfesseur | IdentFichierExterne
// DOCJOINTETABLISSEMENT  Ident | LienExterne
// SOURCEIMPORTAUTO       Ident | TypeDonnees | SansErreur | DateDImport | CheminFichier |
//                        NomFichier | DateModifFichier | ProduitsUtilisateurs u8 (the lines
//                        imported and the cause of an error are not stored)

#include "data/valuetypes/LienExterne.h"
#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/homework/TableBrv_DocumentJoint.h"
#include "tables/remaining/TableCP_SourceImportAuto.h"
#include "tables/web/TableBrv_DocJointEtablissement.h"

struct TypeNetDocumentJoint {
    uint32_t Ident;
    uint32_t IdentProfesseur;
    TypeNetLienExterne LienExterne;
};
TLX_RECORD(TypeNetDocumentJoint, Ident, IdentProfesseur, LienExterne)

struct TypeNetDocumentJointVRTAvant12_0_0 {
    uint32_t Ident;
    TypeNatureLienExterne NatureDocument;
    TypeChaineCourte<255> LibellePublie;
    TypeChaineCourte<255> AdressePhysique;
    uint32_t IdentProfesseur;
    uint32_t IdentFichierExterne;
};
TLX_RECORD(TypeNetDocumentJointVRTAvant12_0_0, Ident, NatureDocument, LibellePublie, AdressePhysique,
           IdentProfesseur, IdentFichierExterne)

struct TypeNetDocJointEtablissement {
    uint32_t Ident;
    TypeNetLienExterne LienExterne;
};
TLX_RECORD(TypeNetDocJointEtablissement, Ident, LienExterne)

struct TypeNetSourceImportAuto {
    uint32_t Ident;
    String TypeDonnees;
    bool SansErreur;
    TDateTime DateDImport;
    String CheminFichier;
    String NomFichier;
    TDateTime DateModifFichier;
    TypeProduitsMessage ProduitsUtilisateurs;
};
TLX_RECORD(TypeNetSourceImportAuto, Ident, TypeDonnees, SansErreur, DateDImport, CheminFichier, NomFichier,
           DateModifFichier, ProduitsUtilisateurs)

using TNetDocumentJoint_Base = TNetXiBrvType<TypeDocumentJoint, TypeNetDocumentJoint>;
class TNetDocumentJoint : public TNetDocumentJoint_Base {
    TLX_CLASS(TNetDocumentJoint, TNetDocumentJoint_Base)
public:
    using TNetDocumentJoint_Base::TNetDocumentJoint_Base;
    void StockeVersArticle(const TypeNetDocumentJoint& AStocke, TypeDocumentJoint& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeDocumentJoint& AArticle, TypeNetDocumentJoint& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

using TNetDocumentJointVRTAvant12_0_0_Base = TNetXiBrvTypeAncien<TypeDocumentJoint, TypeNetDocumentJointVRTAvant12_0_0>;
class TNetDocumentJointVRTAvant12_0_0 : public TNetDocumentJointVRTAvant12_0_0_Base {
    TLX_CLASS(TNetDocumentJointVRTAvant12_0_0, TNetDocumentJointVRTAvant12_0_0_Base)
public:
    using TNetDocumentJointVRTAvant12_0_0_Base::TNetDocumentJointVRTAvant12_0_0_Base;
    void StockeVersArticle(const TypeNetDocumentJointVRTAvant12_0_0& AStocke, TypeDocumentJoint& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

using TNetDocJointEtablissement_Base = TNetXiBrvType<TypeDocJointEtablissement, TypeNetDocJointEtablissement>;
class TNetDocJointEtablissement : public TNetDocJointEtablissement_Base {
    TLX_CLASS(TNetDocJointEtablissement, TNetDocJointEtablissement_Base)
public:
    using TNetDocJointEtablissement_Base::TNetDocJointEtablissement_Base;
    void StockeVersArticle(const TypeNetDocJointEtablissement& AStocke, TypeDocJointEtablissement& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeDocJointEtablissement& AArticle, TypeNetDocJointEtablissement& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

using TNetSourceImportAuto_Base = TNetXiCommunProduitsType<TypeSourceImportAuto, TypeNetSourceImportAuto>;
class TNetSourceImportAuto : public TNetSourceImportAuto_Base {
    TLX_CLASS(TNetSourceImportAuto, TNetSourceImportAuto_Base)
public:
    using TNetSourceImportAuto_Base::TNetSourceImportAuto_Base;
    void StockeVersArticle(const TypeNetSourceImportAuto& AStocke, TypeSourceImportAuto& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeSourceImportAuto& AArticle, TypeNetSourceImportAuto& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurDocumentJoint {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
class TInstanciateurDocJointEtablissement {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
class TInstanciateurSourceImportAuto {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

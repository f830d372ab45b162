#include "storedtables/tables/NetTableBrv_DocumentJoint.h"

#include "data/persistence/NetBase.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/establishment/TableCP_FichierExterne.h"
#include "tables/people/TableBrv_Professeur.h"

TLX_CLASS_IMPL(TNetDocumentJoint)
TLX_CLASS_IMPL(TNetDocumentJointVRTAvant12_0_0)
TLX_CLASS_IMPL(TNetDocJointEtablissement)
TLX_CLASS_IMPL(TNetSourceImportAuto)

namespace {

TypeLienExterne LienVersArticle(TNetXi* ANet, uint8_t ANature, const String& ALibelle, const String& AAdresse,
                                uint32_t AIdentFichier, ComPtr<IResultat>& AErreur) {
    TypeLienExterne lien;
    lien.NatureDocument = TypeNatureLienExterne(ANature);
    lien.LibellePublie = ALibelle;
    lien.AdressePhysique = AAdresse;
    lien.NumeroFichierExterne = LireReference(ANet, TableDeBase<TXiFichierExterne>(ANet), AIdentFichier, false, AErreur);
    return lien;
}

TypeNetLienExterne LienVersStocke(TNetXi* ANet, const TypeLienExterne& ALien, ComPtr<IResultat>& AErreur) {
    TypeNetLienExterne lien;
    lien.NatureDocument = uint16_t(ALien.NatureDocument);
    lien.LibellePublie = ALien.LibellePublie;
    lien.AdressePhysique = ALien.AdressePhysique;
    lien.IdentFichierExterne =
        EcrireReference(ANet, TableDeBase<TXiFichierExterne>(ANet), ALien.NumeroFichierExterne, false, AErreur);
    return lien;
}

TypeLienExterne LienVersArticle(TNetXi* ANet, const TypeNetLienExterne& ALien, ComPtr<IResultat>& AErreur) {
    return LienVersArticle(ANet, uint8_t(ALien.NatureDocument), ALien.LibellePublie, ALien.AdressePhysique,
                           ALien.IdentFichierExterne, AErreur);
}

} // namespace

void TNetDocumentJoint::StockeVersArticle(const TypeNetDocumentJoint& AStocke, TypeDocumentJoint& AArticle, uint8_t,
                                          ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroProfesseur = LireReference(Net(), TableDeBase<TXiProfesseur>(Net()), AStocke.IdentProfesseur, true,
                                              AErreur);
    AArticle.LienExterne = LienVersArticle(Net(), AStocke.LienExterne, AErreur);
}

void TNetDocumentJoint::ArticleVersStocke(const TypeDocumentJoint& AArticle, TypeNetDocumentJoint& AStocke, uint8_t,
                                          uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentProfesseur =
        EcrireReference(Net(), TableDeBase<TXiProfesseur>(Net()), AArticle.NumeroProfesseur, true, AErreur);
    AStocke.LienExterne = LienVersStocke(Net(), AArticle.LienExterne, AErreur);
}

void TNetDocumentJointVRTAvant12_0_0::StockeVersArticle(const TypeNetDocumentJointVRTAvant12_0_0& AStocke,
                                                        TypeDocumentJoint& AArticle, uint8_t,
                                                        ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroProfesseur = LireReference(Net(), TableDeBase<TXiProfesseur>(Net()), AStocke.IdentProfesseur, true,
                                              AErreur);
    AArticle.LienExterne = LienVersArticle(Net(), AStocke.NatureDocument, TexteStocke(AStocke.LibellePublie),
                                           TexteStocke(AStocke.AdressePhysique), AStocke.IdentFichierExterne, AErreur);
}

void TNetDocJointEtablissement::StockeVersArticle(const TypeNetDocJointEtablissement& AStocke,
                                                  TypeDocJointEtablissement& AArticle, uint8_t,
                                                  ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.LienExterne = LienVersArticle(Net(), AStocke.LienExterne, AErreur);
}

void TNetDocJointEtablissement::ArticleVersStocke(const TypeDocJointEtablissement& AArticle,
                                                  TypeNetDocJointEtablissement& AStocke, uint8_t, uint32_t,
                                                  ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.LienExterne = LienVersStocke(Net(), AArticle.LienExterne, AErreur);
}

void TNetSourceImportAuto::StockeVersArticle(const TypeNetSourceImportAuto& AStocke, TypeSourceImportAuto& AArticle,
                                             uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.TypeDonnees = AStocke.TypeDonnees;
    AArticle.SansErreur = AStocke.SansErreur;
    AArticle.DateDImport = AStocke.DateDImport;
    AArticle.CheminFichier = AStocke.CheminFichier;
    AArticle.NomFichier = AStocke.NomFichier;
    AArticle.DateModifFichier = AStocke.DateModifFichier;
    AArticle.ProduitsUtilisateurs = AStocke.ProduitsUtilisateurs;
}

void TNetSourceImportAuto::ArticleVersStocke(const TypeSourceImportAuto& AArticle, TypeNetSourceImportAuto& AStocke,
                                             uint8_t, uint32_t, ComPtr<IResultat>&) {
    AStocke.Ident = AArticle.Ident;
    AStocke.TypeDonnees = AArticle.TypeDonnees;
    AStocke.SansErreur = AArticle.SansErreur;
    AStocke.DateDImport = AArticle.DateDImport;
    AStocke.CheminFichier = AArticle.CheminFichier;
    AStocke.NomFichier = AArticle.NomFichier;
    AStocke.DateModifFichier = AArticle.DateModifFichier;
    AStocke.ProduitsUtilisateurs = AArticle.ProduitsUtilisateurs;
}

TNetXi* TInstanciateurDocumentJoint::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {12}) ? &TNetDocumentJointVRTAvant12_0_0::ClassInfo
                                                                      : &TNetDocumentJoint::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiDocumentJoint>(), u"DOCUMENTJOINT",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}

TNetXi* TInstanciateurDocJointEtablissement::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetDocJointEtablissement::ClassInfo, ClassOf<TXiDocJointEtablissement>(),
                           u"DOCJOINTETABLISSEMENT", base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {12, 0, 0, 0}));
}

// Stored from 21 in bases of the family's common format and of this product, 22 of the marks
// product, 10 of the university timetabling product, always in the others.
TNetXi* TInstanciateurSourceImportAuto::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const std::vector<uint8_t> minimale = base.Produit == PVQ_STV ? std::vector<uint8_t>{10, 0, 0, 0}
                                                                  : base.VersionMinimale({21, 0, 0, 0}, {21, 0, 0, 0},
                                                                                         {22, 0, 0, 0});
    return InstancierNetXi(ANetBase, &TNetSourceImportAuto::ClassInfo, ClassOf<TXiSourceImportAuto>(),
                           u"SOURCEIMPORTAUTO", minimale);
}

#include "storedtables/tables/NetTableBrv_Etablissement.h"

#include "data/persistence/NetBase.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/establishment/TableBrv_GenreEtablissement.h"
#include "tables/establishment/TableBrv_Zone.h"
#include "tables/establishment/TableCP_Entete.h"
#include "tables/references/TableBrv_Coordonnees.h"

TLX_CLASS_IMPL(TNetEtablissement)
TLX_CLASS_IMPL(TNetEtablissementBase)
TLX_CLASS_IMPL(TNetEtablissementBaseBrvAvant2200)
TLX_CLASS_IMPL(TNetEtablissementBaseAvantTlx2000)
TLX_CLASS_IMPL(TNetEtablissementBaseAvantTlx1602VRT2000)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxEtablissementBase)
TLX_CLASS_IMPL(TNetDepartement)
TLX_CLASS_IMPL(TNetDepartementBrvAvant2000)
TLX_CLASS_IMPL(TNetDepartementVRTAvantBrivel)

namespace {

// The fields every layout of the managed establishments holds.
template <class S>
void EtablissementBaseVersArticle(TNetXi* ANetTable, const S& AStocke, TypeEtablissementBase& AArticle,
                                  ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Rang = TypeRangEtablissement(uint8_t(AStocke.Rang));
    AArticle.Sensible = AStocke.Sensible;
    AArticle.DateFichiersSconet = AStocke.DateFichiersSconet;
    AArticle.NumeroRNESconet = AStocke.NumeroRNESconet;
    AArticle.AnneeScolaireSconet = AStocke.AnneeScolaireSconet;
    AArticle.OrigineConstruction = TypeOrigineConstruction(uint8_t(AStocke.OrigineConstruction));
    AArticle.CheminExportationVarenta = AStocke.CheminExportationVarenta;
    AArticle.NumeroHebergement = AStocke.NumeroHebergement;
    AArticle.NumeroEtablissement =
        LireReference(ANetTable, TableDeBase<TXiEtablissement>(ANetTable), AStocke.IdentEtablissement, true, AErreur);
}

// The layouts without default header take the principal one.
void EntetePrincipal(TNetXi* ANetTable, TypeEtablissementBase& AArticle) {
    auto* etablissements = dynamic_cast<TXiEtablissementBase*>(ANetTable->Table());
    if (etablissements && etablissements->Entetes())
        AArticle.NumeroEnteteParDefaut = etablissements->Entetes()->NumeroEntetePrincipal();
}

} // namespace

// Establishments ------------------------------------------------------------------------------------

void TNetEtablissement::StockeVersArticle(const TypeNetEtablissement& AStocke, TypeEtablissement& AArticle, uint8_t,
                                          ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Nom = AStocke.Nom;
    AArticle.Abreviation = AStocke.Abreviation;
    AArticle.Sigle = AStocke.Sigle;
    AArticle.Utilisation = AStocke.Utilisation;
    AArticle.NumeroCoordonnees =
        LireReference(Net(), TableDeBase<TXiCoordonnees>(Net()), AStocke.IdentCoordonnees, false, AErreur);
    AArticle.NumeroGenreEtablissement =
        LireReference(Net(), TableDeBase<TXiGenreEtablissement>(Net()), AStocke.IdentGenreEtablissement, false, AErreur);
    AArticle.NumeroRNE = AStocke.NumeroRNE;
    AArticle.Academie = AStocke.Academie;
    AArticle.NumeroZone = LireReference(Net(), TableDeBase<TXiZone>(Net()), AStocke.IdentZone, false, AErreur);
    AArticle.Statut = TypeStatutEtablissement(uint8_t(AStocke.Statut));
}

void TNetEtablissement::ArticleVersStocke(const TypeEtablissement& AArticle, TypeNetEtablissement& AStocke, uint8_t,
                                          uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetEtablissement{};
    AStocke.Ident = AArticle.Ident;
    AStocke.Nom = AArticle.Nom;
    AStocke.Abreviation = AArticle.Abreviation;
    AStocke.Sigle = AArticle.Sigle;
    AStocke.IdentCoordonnees =
        EcrireReference(Net(), TableDeBase<TXiCoordonnees>(Net()), AArticle.NumeroCoordonnees, false, AErreur);
    AStocke.IdentGenreEtablissement = EcrireReference(Net(), TableDeBase<TXiGenreEtablissement>(Net()),
                                                      AArticle.NumeroGenreEtablissement, false, AErreur);
    AStocke.Utilisation = AArticle.Utilisation;
    AStocke.NumeroRNE = AArticle.NumeroRNE;
    AStocke.Academie = AArticle.Academie;
    AStocke.IdentZone = EcrireReference(Net(), TableDeBase<TXiZone>(Net()), AArticle.NumeroZone, false, AErreur);
    AStocke.Statut = AArticle.Statut;
}

TNetXi* TInstanciateurEtablissement::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetEtablissement::ClassInfo, ClassOf<TXiEtablissement>(), u"ETABLISSEMENT",
                           base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {12, 0, 0, 0}));
}

// Managed establishments ------------------------------------------------------------------------------

void TNetEtablissementBase::StockeVersArticle(const TypeNetEtablissementBase& AStocke,
                                              TypeEtablissementBase& AArticle, uint8_t,
                                              ComPtr<IResultat>& AErreur) {
    EtablissementBaseVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.CertificatSynchroSconetChiffre = AStocke.CertificatSynchroSconetChiffre;
    AArticle.MotDePasseSynchroSconet = AStocke.MotDePasseSynchroSconet;
    AArticle.ReferenceClient = AStocke.ReferenceClient;
    AArticle.CheminExportationSocleEnt = AStocke.CheminExportationSocleEnt;
    AArticle.NumeroEnteteParDefaut =
        LireReference(Net(), TableDeBase<TXiEnteteCP>(Net()), AStocke.IdentEnteteParDefaut, true, AErreur);
}

void TNetEtablissementBase::ArticleVersStocke(const TypeEtablissementBase& AArticle,
                                              TypeNetEtablissementBase& AStocke, uint8_t, uint32_t,
                                              ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetEtablissementBase{};
    AStocke.Ident = AArticle.Ident;
    AStocke.Rang = AArticle.Rang;
    AStocke.Sensible = AArticle.Sensible;
    AStocke.DateFichiersSconet = AArticle.DateFichiersSconet;
    AStocke.NumeroRNESconet = AArticle.NumeroRNESconet;
    AStocke.AnneeScolaireSconet = AArticle.AnneeScolaireSconet;
    AStocke.CertificatSynchroSconetChiffre = AArticle.CertificatSynchroSconetChiffre;
    AStocke.MotDePasseSynchroSconet = AArticle.MotDePasseSynchroSconet;
    AStocke.ReferenceClient = AArticle.ReferenceClient;
    AStocke.OrigineConstruction = AArticle.OrigineConstruction;
    AStocke.CheminExportationVarenta = AArticle.CheminExportationVarenta;
    AStocke.NumeroHebergement = AArticle.NumeroHebergement;
    AStocke.IdentEtablissement =
        EcrireReference(Net(), TableDeBase<TXiEtablissement>(Net()), AArticle.NumeroEtablissement, true, AErreur);
    AStocke.CheminExportationSocleEnt = AArticle.CheminExportationSocleEnt;
    AStocke.IdentEnteteParDefaut =
        EcrireReference(Net(), TableDeBase<TXiEnteteCP>(Net()), AArticle.NumeroEnteteParDefaut, true, AErreur);
}

void TNetEtablissementBaseBrvAvant2200::StockeVersArticle(const TypeNetEtablissementBaseBrvAvant2200& AStocke,
                                                          TypeEtablissementBase& AArticle, uint8_t,
                                                          ComPtr<IResultat>& AErreur) {
    EtablissementBaseVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.CheminExportationSocleEnt = AStocke.CheminExportationSocleEnt;
    AArticle.NumeroEnteteParDefaut =
        LireReference(Net(), TableDeBase<TXiEnteteCP>(Net()), AStocke.IdentEnteteParDefaut, true, AErreur);
}

void TNetEtablissementBaseAvantTlx2000::StockeVersArticle(const TypeNetEtablissementBaseAvantTlx2000& AStocke,
                                                          TypeEtablissementBase& AArticle, uint8_t,
                                                          ComPtr<IResultat>& AErreur) {
    EtablissementBaseVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.CheminExportationSocleEnt = AStocke.CheminExportationSocleEnt;
    EntetePrincipal(Net(), AArticle);
}

void TNetEtablissementBaseAvantTlx1602VRT2000::StockeVersArticle(
    const TypeNetEtablissementBaseAvantTlx1602VRT2000& AStocke, TypeEtablissementBase& AArticle, uint8_t,
    ComPtr<IResultat>& AErreur) {
    EtablissementBaseVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.CheminExportationSocleEnt.clear();
    EntetePrincipal(Net(), AArticle);
}

void TGestionnaireArticlesInitiauxEtablissementBase::CreerSiVide(uint32_t ANombreAvant) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiEtablissementBase>() : nullptr;
    if (!table || ANombreAvant != 0) return;
    try {
        table->TrouverOuCreerEtablissementPrincipal(false);
    } catch (const Exception&) {
    }
}

TNetXi* TInstanciateurEtablissementBase::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetEtablissementBase::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {16, 0, 2}))
        classe = &TNetEtablissementBaseAvantTlx1602VRT2000::ClassInfo;
    else if (base.ProduitAvant(PVQ_TLX, {20}))
        classe = &TNetEtablissementBaseAvantTlx2000::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {20}))
        classe = &TNetEtablissementBaseAvantTlx1602VRT2000::ClassInfo;
    else if (base.Avant({22}))
        classe = &TNetEtablissementBaseBrvAvant2200::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiEtablissementBase>(), u"ETABLISSEMENTBASE",
                                  base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {12, 0, 0, 0}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiEtablissementBase>(),
                                         new TGestionnaireArticlesInitiauxEtablissementBase(ANetBase->BaseXi()));
    return net;
}

// Departments -------------------------------------------------------------------------------------

void TNetDepartement::StockeVersArticle(const TypeNetDepartement& AStocke, TypeDepartement& AArticle, uint8_t,
                                        ComPtr<IResultat>&) {
    AArticle = AStocke;
}

void TNetDepartement::ArticleVersStocke(const TypeDepartement& AArticle, TypeNetDepartement& AStocke, uint8_t,
                                        uint32_t, ComPtr<IResultat>&) {
    AStocke = AArticle;
}

void TNetDepartementBrvAvant2000::StockeVersArticle(const TypeNetDepartementBrvAvant2000& AStocke,
                                                    TypeDepartement& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Code = TexteStocke(AStocke.Code);
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
}

void TNetDepartementVRTAvantBrivel::StockeVersArticle(const TypeNetDepartementVRTAvantBrivel& AStocke,
                                                      TypeDepartement& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Code = TXiDepartement::NormaliserCode(TexteStocke(AStocke.Numero));
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
}

TNetXi* TInstanciateurDepartement::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetDepartement::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetDepartementVRTAvantBrivel::ClassInfo;
    else if (base.Avant({20}))
        classe = &TNetDepartementBrvAvant2000::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiDepartement>(), u"DEPARTEMENT",
                           base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {}));
}

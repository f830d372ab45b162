#include "storedtables/pattern/NetXiBrv.h"

#include "data/persistence/NetBase.h"
#include "foundation/rtl/Exceptions.h"

TLX_CLASS_IMPL(TNetXiCommunProduits)
TLX_CLASS_IMPL(TNetXiBrv)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxBrivel)
TLX_CLASS_IMPL(TActionPostLectureArticleBrv)

void LayoutStockeAncienNonEcrit() {
    throw EAbstractError(rtl_messages::SAbstractError);
}

// A layout's hooks by default: the net table's own (a call that names the class is no virtual
// call, so the net table's forwarding does not come back here).
void TCoucheNetXi::TraitementComplementaire(ComPtr<IResultat>& AResultat) {
    FNet->TNetXiCommunProduits::TraitementComplementaire(AResultat);
}
void TCoucheNetXi::LireEntete(IFormatter* AFormateur, ComPtr<IResultat>& AResultat) {
    FNet->TNetXiCommunProduits::LireEntete(AFormateur, AResultat);
}
void TCoucheNetXi::LireDonnees(IFormatter* AFormateur, ComPtr<IResultat>& AResultat) {
    FNet->TNetXiCommunProduits::LireDonnees(AFormateur, AResultat);
}
void TCoucheNetXi::TraiterPostLecture(ComPtr<IResultat>& AResultat) {
    FNet->TNetXiCommunProduits::TraiterPostLecture(AResultat);
}
void TCoucheNetXi::TerminerEcriture(ComPtr<IResultat>& AResultat) {
    FNet->TNetXiCommunProduits::TerminerEcriture(AResultat);
}
void TCoucheNetXi::ApresOperation(int32_t AGenre, uint32_t ANumero) {
    FNet->TNetXiCommunProduits::ApresOperation(AGenre, ANumero);
}
void TCoucheNetXi::ApresLectureArticle(const void* AStocke, uint32_t ANumero, ComPtr<IResultat>& AResultat,
                                       void* AMemoire) {
    FNet->TNetXiCommunProduits::ApresLectureArticle(AStocke, ANumero, AResultat, AMemoire);
}
void TCoucheNetXi::LireArticleSpecifique(IFormatter* AFormateur, void* AStocke) {
    FNet->TNetXiCommunProduits::LireArticleSpecifique(AFormateur, AStocke);
}

bool TNetXiCommunProduits::AvecCanaris(TypeProduitVeltrane AProduit, const TypeVersion& AVersion) {
    return !(AProduit == PVQ_TLX && TypeVersion(AVersion, 3) < TypeVersion{16, 0, 0});
}

TNetBase* TNetXiCommunProduits::NetBaseProprietaire() const {
    return dynamic_cast<TNetBase*>(NetBase());
}

void TNetXiCommunProduits::LireEntete(IFormatter* AFormateur, ComPtr<IResultat>& AResultat) {
    if (TNetBase* base = NetBaseProprietaire())
        OptionsArticles().AvecCanaris = AvecCanaris(base->ProduitEcriture(), base->GetVersion());
    inherited::LireEntete(AFormateur, AResultat);
}

TypeBaseInstanciee::TypeBaseInstanciee(TNetBase* ANetBase)
    : NetBase(ANetBase), Produit(ANetBase->ProduitEcriture()), Version(ANetBase->GetVersion()) {}

std::vector<uint8_t> TypeBaseInstanciee::VersionMinimale(std::initializer_list<uint8_t> ABrivel,
                                                          std::initializer_list<uint8_t> ATlx,
                                                          std::initializer_list<uint8_t> AVarenta) const {
    switch (Produit) {
    case PVQ_BRIVEL:
        return ABrivel;
    case PVQ_TLX:
        return ATlx;
    case PVQ_VARENTA:
        return AVarenta;
    default:
        return {};
    }
}

TNetXi* InstancierNetXi(TNetBase* ANetBase, TClasseNetXi AClasseNet, TClass AClasseXi, const String& ANom,
                        const std::vector<uint8_t>& AVersionMinimale) {
    return ANetBase->DeclarerNetClasse(AClasseNet, AClasseXi, AVersionMinimale, ANom);
}

bool TGestionnaireArticlesInitiauxBrivel::LectureEnCours(TXiClientServeur_* ATable) {
    if (!ATable) return false;
    ComPtr<IPersistanceXi> persistance;
    ATable->GetGestionnaireOperations(persistance);
    const TNetXi* net = ObjetDe<TNetXi>(persistance);
    return net && net->EtatInclus(etats_netbase::LectureDonnees);
}

void DeclarerGestionnaireArticlesInitiaux(TNetBase* ANetBase, TClass AClasseXi,
                                          IGestionnaireArticlesInitiaux* AGestionnaire) {
    ComPtr<IGestionnaireArticlesInitiaux> gestionnaire(AGestionnaire);
    if (TBaseXi* base = ANetBase->BaseXi()) base->DeclarerGestionnaireArticlesInitiaux(AClasseXi, AGestionnaire);
}

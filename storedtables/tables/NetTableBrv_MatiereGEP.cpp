#include "storedtables/tables/NetTableBrv_MatiereGEP.h"

#include "data/persistence/NetBase.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"

TLX_CLASS_IMPL(TNetMatiereGEP)
TLX_CLASS_IMPL(TNetMatiereGEPBrvAvant20_0_0)
TLX_CLASS_IMPL(TNetMatiereGEPTlxAvant1600)

namespace {

// Every layout but the establishment: the texts are those of the short strings in the older ones.
template <class S>
void MatiereGEPVersArticle(const S& AStocke, TypeMatiereGEP& AArticle) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Matricule = TexteStocke(AStocke.Matricule);
    AArticle.Code = TexteStocke(AStocke.Code);
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.LibelleLong = TexteStocke(AStocke.LibelleLong);
    AArticle.ETP = AStocke.ETP;
    AArticle.Traite = AStocke.Traite;
}

uint32_t LireEtablissementMatiereGEP(TNetXi* ANetTable, uint32_t AIdent, ComPtr<IResultat>& AErreur) {
    return LireReference(ANetTable, TableDeBase<TXiEtablissementBase>(ANetTable), AIdent, true, AErreur);
}

} // namespace

void TNetMatiereGEP::StockeVersArticle(const TypeNetMatiereGEP& AStocke, TypeMatiereGEP& AArticle, uint8_t,
                                       ComPtr<IResultat>& AErreur) {
    MatiereGEPVersArticle(AStocke, AArticle);
    AArticle.NumeroEtablissementBase = LireEtablissementMatiereGEP(Net(), AStocke.IdentEtablissement, AErreur);
}

void TNetMatiereGEP::ArticleVersStocke(const TypeMatiereGEP& AArticle, TypeNetMatiereGEP& AStocke, uint8_t,
                                       uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetMatiereGEP{};
    AStocke.Ident = AArticle.Ident;
    AStocke.Matricule = AArticle.Matricule;
    AStocke.Code = AArticle.Code;
    AStocke.Libelle = AArticle.Libelle;
    AStocke.LibelleLong = AArticle.LibelleLong;
    AStocke.ETP = AArticle.ETP;
    AStocke.Traite = AArticle.Traite;
    AStocke.IdentEtablissement = EcrireReference(Net(), TableDeBase<TXiEtablissementBase>(Net()),
                                                 AArticle.NumeroEtablissementBase, true, AErreur);
}

void TNetMatiereGEPBrvAvant20_0_0::StockeVersArticle(const TypeNetMatiereGEPBrvAvant20_0_0& AStocke,
                                                     TypeMatiereGEP& AArticle, uint8_t,
                                                     ComPtr<IResultat>& AErreur) {
    MatiereGEPVersArticle(AStocke, AArticle);
    AArticle.NumeroEtablissementBase = LireEtablissementMatiereGEP(Net(), AStocke.IdentEtablissement, AErreur);
}

void TNetMatiereGEPTlxAvant1600::StockeVersArticle(const TypeNetMatiereGEPTlxAvant1600& AStocke,
                                                   TypeMatiereGEP& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    MatiereGEPVersArticle(AStocke, AArticle);
    AArticle.NumeroEtablissementBase = LireEtablissementMatiereGEP(
        Net(), TranslaterLecture(Net(), u"SuppressionEtablissementTLXAvantBrivel", AStocke.IdentEtablissement),
        AErreur);
}

TNetXi* TInstanciateurMatiereGEP::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetMatiereGEP::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {16}))
        classe = &TNetMatiereGEPTlxAvant1600::ClassInfo;
    else if (base.Avant({20}))
        classe = &TNetMatiereGEPBrvAvant20_0_0::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiMatiereGEP>(), u"MATIEREGEP",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {12, 0, 0, 0}));
}

#include "storedtables/tables/NetTableBrv_AHE.h"

#include "data/persistence/NetBase.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/people/TableBrv_Professeur.h"

TLX_CLASS_IMPL(TNetAHE)
TLX_CLASS_IMPL(TNetAHEBRVAvant20_0_0)
TLX_CLASS_IMPL(TNetBasesProfesseurs)
TLX_CLASS_IMPL(TNetBasesProfesseursVRTAvantBrivel)

namespace {

// A teacher's copy of the base, whatever the layout of its counts.
template <class S>
void BaseProfesseurVersArticle(TNetXi* ANetTable, const S& AStocke, TypeBasesProfesseurs& AArticle,
                               ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroProfesseur =
        LireReference(ANetTable, TableDeBase<TXiProfesseur>(ANetTable), AStocke.IdentProfesseur, true, AErreur);
    AArticle.NoGeneration = AStocke.NoGeneration;
    AArticle.Vecteur = AStocke.Vecteur;
    for (const TypeGenreImportExport genre : {ImportBaseProfesseur, ExportBaseProfesseur}) {
        const auto& stocke = AStocke.InfosRecuperees[genre];
        TypeNbInfosRecuperees& infos = AArticle.InfosRecuperees[genre];
        infos.NbDevoirs = stocke.NbDevoirs;
        infos.NbNotes = stocke.NbNotes;
        infos.NbAppreciations = stocke.NbAppreciations;
        infos.NbOrientationsEleve = stocke.NbOrientationsEleve;
        infos.Date = stocke.Date;
        infos.NomExecuteur = TexteStocke(stocke.NomExecuteur);
    }
}

} // namespace

// Activities outside teaching ---------------------------------------------------------------------

void TNetAHE::StockeVersArticle(const TypeNetAHE& AStocke, TypeAHE& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle = AStocke;
}

void TNetAHE::ArticleVersStocke(const TypeAHE& AArticle, TypeNetAHE& AStocke, uint8_t, uint32_t,
                                ComPtr<IResultat>&) {
    AStocke = AArticle;
}

void TNetAHEBRVAvant20_0_0::StockeVersArticle(const TypeNetAHEBRVAvant20_0_0& AStocke, TypeAHE& AArticle, uint8_t,
                                              ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Code = TexteStocke(AStocke.Code);
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.LibelleLong = TexteStocke(AStocke.LibelleLong);
    AArticle.Genre = AStocke.Genre;
    AArticle.DepuisGEP = AStocke.DepuisGEP;
}

TNetXi* TInstanciateurAHE::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.Avant({20}) ? &TNetAHEBRVAvant20_0_0::ClassInfo : &TNetAHE::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiAHE>(), u"AHE",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {12, 0, 0, 0}));
}

// Teachers' copies of the base ---------------------------------------------------------------------

void TNetBasesProfesseurs::StockeVersArticle(const TypeNetBasesProfesseurs& AStocke, TypeBasesProfesseurs& AArticle,
                                             uint8_t, ComPtr<IResultat>& AErreur) {
    BaseProfesseurVersArticle(Net(), AStocke, AArticle, AErreur);
}

void TNetBasesProfesseurs::ArticleVersStocke(const TypeBasesProfesseurs& AArticle,
                                             TypeNetBasesProfesseurs& AStocke, uint8_t, uint32_t,
                                             ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentProfesseur =
        EcrireReference(Net(), TableDeBase<TXiProfesseur>(Net()), AArticle.NumeroProfesseur, true, AErreur);
    AStocke.NoGeneration = AArticle.NoGeneration;
    AStocke.Vecteur = AArticle.Vecteur;
    AStocke.InfosRecuperees = AArticle.InfosRecuperees;
}

void TNetBasesProfesseursVRTAvantBrivel::StockeVersArticle(const TypeNetBasesProfesseursVRTAvantBrivel& AStocke,
                                                           TypeBasesProfesseurs& AArticle, uint8_t,
                                                           ComPtr<IResultat>& AErreur) {
    BaseProfesseurVersArticle(Net(), AStocke, AArticle, AErreur);
}

TNetXi* TInstanciateurBasesProfesseurs::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {20}) ? &TNetBasesProfesseursVRTAvantBrivel::ClassInfo
                                                                      : &TNetBasesProfesseurs::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiBasesProfesseurs>(), u"BASESPROFESSEURS",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}

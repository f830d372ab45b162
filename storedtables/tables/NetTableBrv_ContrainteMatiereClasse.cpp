#include "storedtables/tables/NetTableBrv_ContrainteMatiereClasse.h"

#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Matiere.h"

TLX_CLASS_IMPL(TNetContrainteMatiereClasse)
TLX_CLASS_IMPL(TNetContrainteMatiereClasseTlxAvant1600)

namespace {

// The fields both layouts hold; a constraint without class is one of every class.
template <class TypeNet>
void LireContrainte(TNetXi* ANetTable, const TypeNet& AStocke, TypeContrainteMatiereClasse& AArticle,
                    ComPtr<IResultat>& AErreur) {
    TXiMatiere* matieres = TableDeBase<TXiMatiere>(ANetTable);
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroClasse = LireReference(ANetTable, TableDeBase<TXiClasse>(ANetTable), AStocke.IdentClasse, false,
                                          AErreur);
    AArticle.NumeroMatiere1 = LireReference(ANetTable, matieres, AStocke.IdentMatiere1, true, AErreur);
    AArticle.NumeroMatiere2 = LireReference(ANetTable, matieres, AStocke.IdentMatiere2, true, AErreur);
    AArticle.Incompatibilite = AStocke.Incompatibilite;
    AArticle.MaxHeures = AStocke.MaxHeures;
}

} // namespace

void TNetContrainteMatiereClasse::StockeVersArticle(const TypeNetContrainteMatiereClasse& AStocke,
                                                    TypeContrainteMatiereClasse& AArticle, uint8_t,
                                                    ComPtr<IResultat>& AErreur) {
    LireContrainte(Net(), AStocke, AArticle, AErreur);
    AArticle.GenreSuccessionImposee = AStocke.GenreSuccessionImposee;
}

void TNetContrainteMatiereClasse::ArticleVersStocke(const TypeContrainteMatiereClasse& AArticle,
                                                    TypeNetContrainteMatiereClasse& AStocke, uint8_t, uint32_t,
                                                    ComPtr<IResultat>& AErreur) {
    TXiMatiere* matieres = TableDeBase<TXiMatiere>(Net());
    AStocke = TypeNetContrainteMatiereClasse{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentClasse = EcrireReference(Net(), TableDeBase<TXiClasse>(Net()), AArticle.NumeroClasse, false, AErreur);
    AStocke.IdentMatiere1 = EcrireReference(Net(), matieres, AArticle.NumeroMatiere1, true, AErreur);
    AStocke.IdentMatiere2 = EcrireReference(Net(), matieres, AArticle.NumeroMatiere2, true, AErreur);
    AStocke.Incompatibilite = AArticle.Incompatibilite;
    AStocke.MaxHeures = AArticle.MaxHeures;
    AStocke.GenreSuccessionImposee = AArticle.GenreSuccessionImposee;
}

void TNetContrainteMatiereClasseTlxAvant1600::StockeVersArticle(
    const TypeNetContrainteMatiereClasseTlxAvant1600& AStocke, TypeContrainteMatiereClasse& AArticle, uint8_t,
    ComPtr<IResultat>& AErreur) {
    LireContrainte(Net(), AStocke, AArticle, AErreur);
}

TNetXi* TInstanciateurContrainteMatiereClasse::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_TLX, {16}) ? &TNetContrainteMatiereClasseTlxAvant1600::ClassInfo
                                                                  : &TNetContrainteMatiereClasse::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiContrainteMatiereClasse>(), u"CONTRAINTEMATIERECLASSE",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}

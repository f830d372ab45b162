#include "storedtables/tables/NetTableBrv_RelationsClasses.h"

#include "data/persistence/NetBase.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Simulation.h"
#include "tables/timetable/TableBrv_StructurePRV.h"

TLX_CLASS_IMPL(TNetRelationClasseSimulation)
TLX_CLASS_IMPL(TNetRelationClasseMEF)
TLX_CLASS_IMPL(TNetRelationClasseMEFVRTAvant12_0_0)
TLX_CLASS_IMPL(TNetRelationDisciplineStructurePRV)
TLX_CLASS_IMPL(TNetRelationDisciplineStructurePRVTlxAvant1600)

// The classes of a simulation --------------------------------------------------------------------

void TNetRelationClasseSimulation::StockeVersArticle(const TypeNetRelationClasseSimulation& AStocke,
                                                     TypeRelationClasseSimulation& AArticle, uint8_t,
                                                     ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroSimulation =
        LireReference(Net(), TableDeBase<TXiSimulation>(Net()), AStocke.IdentSimulation, true, AErreur);
    AArticle.NumeroClasse = LireReference(Net(), TableDeBase<TXiClasse>(Net()), AStocke.IdentClasse, true, AErreur);
}

void TNetRelationClasseSimulation::ArticleVersStocke(const TypeRelationClasseSimulation& AArticle,
                                                     TypeNetRelationClasseSimulation& AStocke, uint8_t, uint32_t,
                                                     ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentSimulation =
        EcrireReference(Net(), TableDeBase<TXiSimulation>(Net()), AArticle.NumeroSimulation, true, AErreur);
    AStocke.IdentClasse = EcrireReference(Net(), TableDeBase<TXiClasse>(Net()), AArticle.NumeroClasse, true, AErreur);
}

TNetXi* TInstanciateurRelationClasseSimulation::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetRelationClasseSimulation::ClassInfo,
                           ClassOf<TXiRelationClasseSimulation>(), u"RELATIONCLASSESIMULATION",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}

// The study codes of a class -----------------------------------------------------------------------

void TNetRelationClasseMEF::StockeVersArticle(const TypeNetRelationClasseMEF& AStocke, TypeRelationClasseMEF& AArticle,
                                              uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroClasse = LireReference(Net(), TableDeBase<TXiClasse>(Net()), AStocke.IdentClasse, true, AErreur);
    AArticle.NumeroMEF = LireReference(Net(), TableDeBase<TXiMEF>(Net()), AStocke.IdentMEF, true, AErreur);
}

void TNetRelationClasseMEF::ArticleVersStocke(const TypeRelationClasseMEF& AArticle, TypeNetRelationClasseMEF& AStocke,
                                              uint8_t, uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentClasse = EcrireReference(Net(), TableDeBase<TXiClasse>(Net()), AArticle.NumeroClasse, true, AErreur);
    AStocke.IdentMEF = EcrireReference(Net(), TableDeBase<TXiMEF>(Net()), AArticle.NumeroMEF, true, AErreur);
}

void TNetRelationClasseMEFVRTAvant12_0_0::StockeVersArticle(const TypeNetRelationClasseMEFVRTAvant12_0_0& AStocke,
                                                            TypeRelationClasseMEF& AArticle, uint8_t,
                                                            ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroClasse = LireReference(Net(), TableDeBase<TXiClasse>(Net()), AStocke.IdentClasse, true, AErreur);
    // The marks product renumbered its study codes in 12: the reader of those codes left the
    // translation of the old idents.
    const uint32_t mef = TranslaterLecture(Net(), u"MEFVrtAvant12_GestionClePrimaire", AStocke.IdentMEF);
    AArticle.NumeroMEF = LireReference(Net(), TableDeBase<TXiMEF>(Net()), mef, true, AErreur);
}

TNetXi* TInstanciateurRelationClasseMEF::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetRelationClasseMEF::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {12})) classe = &TNetRelationClasseMEFVRTAvant12_0_0::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiRelationClasseMEF>(), u"RELATIONCLASSEMEF",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {}));
}

// The disciplines of forecast structures ---------------------------------------------------------

void TNetRelationDisciplineStructurePRV::StockeVersArticle(const TypeNetRelationDisciplineStructurePRV& AStocke,
                                                           TypeRelationDisciplineStructurePRV& AArticle, uint8_t,
                                                           ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroStructure =
        LireReference(Net(), TableDeBase<TXiStructurePRV>(Net()), AStocke.IdentStructure, true, AErreur);
    AArticle.IndiceStructure = AStocke.IndiceStructure;
    AArticle.NumeroDiscipline =
        LireReference(Net(), TableDeBase<TXiDiscipline>(Net()), AStocke.IdentDiscipline, false, AErreur);
    AArticle.GenreStructure = AStocke.GenreStructure;
}

void TNetRelationDisciplineStructurePRV::ArticleVersStocke(const TypeRelationDisciplineStructurePRV& AArticle,
                                                           TypeNetRelationDisciplineStructurePRV& AStocke, uint8_t,
                                                           uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentStructure =
        EcrireReference(Net(), TableDeBase<TXiStructurePRV>(Net()), AArticle.NumeroStructure, true, AErreur);
    AStocke.IndiceStructure = AArticle.IndiceStructure;
    AStocke.IdentDiscipline =
        EcrireReference(Net(), TableDeBase<TXiDiscipline>(Net()), AArticle.NumeroDiscipline, false, AErreur);
    AStocke.GenreStructure = AArticle.GenreStructure;
}

void TNetRelationDisciplineStructurePRVTlxAvant1600::StockeVersArticle(
    const TypeNetRelationDisciplineStructurePRVTlxAvant1600& AStocke, TypeRelationDisciplineStructurePRV& AArticle,
    uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroStructure =
        LireReference(Net(), TableDeBase<TXiStructurePRV>(Net()), AStocke.IdentStructure, true, AErreur);
    AArticle.IndiceStructure = AStocke.IndiceStructure;
    auto* disciplines = TableDeBase<TXiDiscipline>(Net());
    const uint32_t discipline = LireReference(Net(), disciplines, AStocke.IdentDiscipline, false, AErreur);
    // Those bases gave a position without discipline the discipline without a name.
    if (discipline != 0 && !(disciplines && discipline == disciplines->ChercherDisciplineSansNom()))
        AArticle.NumeroDiscipline = discipline;
    AArticle.GenreStructure = AStocke.GenreStructure;
}

TNetXi* TInstanciateurRelationDisciplineStructurePRV::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetRelationDisciplineStructurePRV::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {16})) classe = &TNetRelationDisciplineStructurePRVTlxAvant1600::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiRelationDisciplineStructurePRV>(),
                           u"RELATIONDISCIPLINESTRUCTUREPRV", base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}

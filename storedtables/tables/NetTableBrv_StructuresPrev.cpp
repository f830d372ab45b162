#include "storedtables/tables/NetTableBrv_StructuresPrev.h"

#include "data/persistence/NetBase.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Ponderation.h"

TLX_CLASS_IMPL(TNetStructurePRV)
TLX_CLASS_IMPL(TNetStructurePRVTlxAvant1600)
TLX_CLASS_IMPL(TNetStructureClassePrev)
TLX_CLASS_IMPL(TNetStructureClassePrevTlxAvant1600)

namespace {

// The discipline of a structure of before 16: the discipline without name is none of it.
void DisciplineStructureAvant16(TNetXi* ANetTable, uint32_t ADiscipline, uint32_t& ANumero) {
    auto* disciplines = TableDeBase<TXiDiscipline>(ANetTable);
    if (ADiscipline != 0 && disciplines && ADiscipline == disciplines->ChercherDisciplineSansNom()) return;
    ANumero = ADiscipline;
}

// Every field of a level's structure but the discipline, whose number is returned.
uint32_t StructurePRVVersArticle(TNetXi* ANetTable, const TypeNetStructurePRV& AStocke, TypeStructurePRV& AArticle,
                                 ComPtr<IResultat>& AErreur) {
    auto* matieres = TableDeBase<TXiMatiere>(ANetTable);
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroNiveau = LireReference(ANetTable, TableDeBase<TXiNiveau>(ANetTable), AStocke.IdentNiveau, false, AErreur);
    AArticle.NumeroMatiere = LireReference(ANetTable, matieres, AStocke.IdentMatiere, true, AErreur);
    AArticle.NumeroSousMatiere = LireReference(ANetTable, matieres, AStocke.IdentSousMatiere, true, AErreur);
    AArticle.NumeroPonderation =
        LireReference(ANetTable, TableDeBase<TXiPonderation>(ANetTable), AStocke.IdentPonderation, true, AErreur);
    AArticle.DureeMEF = AStocke.DureeMEF;
    AArticle.EffectifReel = AStocke.EffectifReel;
    AArticle.NombreClasses = AStocke.NombreClasses;
    AArticle.NombreGroupes = AStocke.NombreGroupes;
    AArticle.GenreDuree = AStocke.GenreDuree;
    AArticle.Modalite = AStocke.Modalite;
    return LireReference(ANetTable, TableDeBase<TXiDiscipline>(ANetTable), AStocke.IdentDiscipline, false, AErreur);
}

uint32_t StructureClassePrevVersArticle(TNetXi* ANetTable, const TypeNetStructureClassePrev& AStocke,
                                        TypeStructureClassePrev& AArticle, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Effectif = AStocke.Effectif;
    AArticle.GenreDuree = AStocke.GenreDuree;
    AArticle.NombreStructures = AStocke.NombreStructures;
    return LireReference(ANetTable, TableDeBase<TXiDiscipline>(ANetTable), AStocke.IdentDiscipline, false, AErreur);
}

} // namespace

void TNetStructurePRV::StockeVersArticle(const TypeNetStructurePRV& AStocke, TypeStructurePRV& AArticle, uint8_t,
                                         ComPtr<IResultat>& AErreur) {
    AArticle.NumeroDiscipline = StructurePRVVersArticle(Net(), AStocke, AArticle, AErreur);
}

void TNetStructurePRV::ArticleVersStocke(const TypeStructurePRV& AArticle, TypeNetStructurePRV& AStocke, uint8_t,
                                         uint32_t, ComPtr<IResultat>& AErreur) {
    auto* matieres = TableDeBase<TXiMatiere>(Net());
    AStocke = TypeNetStructurePRV{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentNiveau = EcrireReference(Net(), TableDeBase<TXiNiveau>(Net()), AArticle.NumeroNiveau, false, AErreur);
    AStocke.IdentMatiere = EcrireReference(Net(), matieres, AArticle.NumeroMatiere, true, AErreur);
    AStocke.IdentSousMatiere = EcrireReference(Net(), matieres, AArticle.NumeroSousMatiere, true, AErreur);
    AStocke.IdentDiscipline =
        EcrireReference(Net(), TableDeBase<TXiDiscipline>(Net()), AArticle.NumeroDiscipline, false, AErreur);
    AStocke.IdentPonderation =
        EcrireReference(Net(), TableDeBase<TXiPonderation>(Net()), AArticle.NumeroPonderation, true, AErreur);
    AStocke.DureeMEF = AArticle.DureeMEF;
    AStocke.EffectifReel = AArticle.EffectifReel;
    AStocke.NombreClasses = AArticle.NombreClasses;
    AStocke.NombreGroupes = AArticle.NombreGroupes;
    AStocke.GenreDuree = AArticle.GenreDuree;
    AStocke.Modalite = AArticle.Modalite;
}

void TNetStructurePRVTlxAvant1600::StockeVersArticle(const TypeNetStructurePRVTlxAvant1600& AStocke,
                                                     TypeStructurePRV& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    DisciplineStructureAvant16(Net(), StructurePRVVersArticle(Net(), AStocke, AArticle, AErreur),
                               AArticle.NumeroDiscipline);
}

void TNetStructureClassePrev::StockeVersArticle(const TypeNetStructureClassePrev& AStocke,
                                                TypeStructureClassePrev& AArticle, uint8_t,
                                                ComPtr<IResultat>& AErreur) {
    AArticle.NumeroDiscipline = StructureClassePrevVersArticle(Net(), AStocke, AArticle, AErreur);
}

void TNetStructureClassePrev::ArticleVersStocke(const TypeStructureClassePrev& AArticle,
                                                TypeNetStructureClassePrev& AStocke, uint8_t, uint32_t,
                                                ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetStructureClassePrev{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentDiscipline =
        EcrireReference(Net(), TableDeBase<TXiDiscipline>(Net()), AArticle.NumeroDiscipline, false, AErreur);
    AStocke.Effectif = AArticle.Effectif;
    AStocke.GenreDuree = AArticle.GenreDuree;
    AStocke.NombreStructures = AArticle.NombreStructures;
}

void TNetStructureClassePrevTlxAvant1600::StockeVersArticle(const TypeNetStructureClassePrevTlxAvant1600& AStocke,
                                                            TypeStructureClassePrev& AArticle, uint8_t,
                                                            ComPtr<IResultat>& AErreur) {
    DisciplineStructureAvant16(Net(), StructureClassePrevVersArticle(Net(), AStocke, AArticle, AErreur),
                               AArticle.NumeroDiscipline);
}

TNetXi* TInstanciateurStructurePRV::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_TLX, {16}) ? &TNetStructurePRVTlxAvant1600::ClassInfo
                                                                  : &TNetStructurePRV::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiStructurePRV>(), u"STRUCTUREPRV",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}

TNetXi* TInstanciateurStructureClassePrev::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_TLX, {16}) ? &TNetStructureClassePrevTlxAvant1600::ClassInfo
                                                                  : &TNetStructureClassePrev::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiStructureClassePrev>(), u"STRUCTURECLASSEPREV",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {12, 0, 0, 0}));
}

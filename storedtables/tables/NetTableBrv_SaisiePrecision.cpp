#include "storedtables/tables/NetTableBrv_SaisiePrecision.h"

#include "data/persistence/NetBase.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

TLX_CLASS_IMPL(TNetSaisiePrecision)
TLX_CLASS_IMPL(TNetSaisiePrecisionTlxAvantBrivel)

namespace {

void SaisiePrecisionVersArticle(TNetXi* ANetTable, const TypeNetSaisiePrecision& AStocke,
                                TypeSaisiePrecision& AArticle, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroRelationCoursRessource = LireReference(
        ANetTable, TableDeBase<TXiRelationCoursRessource>(ANetTable), AStocke.IdentRelationCoursRessource, true, AErreur);
    AArticle.IndiceGroupePrecision = AStocke.IndiceGroupePrecision;
    AArticle.FormePrecision = AStocke.FormePrecision;
    AArticle.NumeroPartitionImposee =
        LireReference(ANetTable, TableDeBase<TXiPartition>(ANetTable), AStocke.IdentPartitionImposee, false, AErreur);
    AArticle.PartitionPredefinie = AStocke.PartitionPredefinie;
    AArticle.NumeroMatierePrecisee =
        LireReference(ANetTable, TableDeBase<TXiMatiere>(ANetTable), AStocke.IdentMatierePrecisee, true, AErreur);
    AArticle.NumeroAlternancePrecisee =
        LireReference(ANetTable, TableDeBase<TXiAlternance>(ANetTable), AStocke.IdentAlternancePrecisee, true, AErreur);
    AArticle.NumeroPonderationPrecisee = LireReference(ANetTable, TableDeBase<TXiPonderation>(ANetTable),
                                                       AStocke.IdentPonderationPrecisee, true, AErreur);
    AArticle.DomainePrecise = AStocke.DomainePrecise;
    AArticle.NomGroupePrecise = TexteStocke(AStocke.NomGroupePrecise);
}

// The plain ident of an article: 0 for none or a missing one.
uint32_t IdentSimplePrecision(TXiClientServeur_* ATable, uint32_t ANumero) {
    return ATable && ANumero != 0 && ATable->Existe(ANumero) ? ATable->IdentDeNumero(ANumero) : 0;
}

} // namespace

void TNetSaisiePrecision::StockeVersArticle(const TypeNetSaisiePrecision& AStocke, TypeSaisiePrecision& AArticle,
                                            uint8_t, ComPtr<IResultat>& AErreur) {
    SaisiePrecisionVersArticle(Net(), AStocke, AArticle, AErreur);
}

void TNetSaisiePrecision::ArticleVersStocke(const TypeSaisiePrecision& AArticle, TypeNetSaisiePrecision& AStocke,
                                            uint8_t, uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetSaisiePrecision{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentRelationCoursRessource = EcrireReference(Net(), TableDeBase<TXiRelationCoursRessource>(Net()),
                                                          AArticle.NumeroRelationCoursRessource, true, AErreur);
    AStocke.IndiceGroupePrecision = AArticle.IndiceGroupePrecision;
    AStocke.FormePrecision = AArticle.FormePrecision;
    AStocke.IdentPartitionImposee = IdentSimplePrecision(TableDeBase<TXiPartition>(Net()), AArticle.NumeroPartitionImposee);
    AStocke.PartitionPredefinie = AArticle.PartitionPredefinie;
    AStocke.IdentMatierePrecisee = IdentSimplePrecision(TableDeBase<TXiMatiere>(Net()), AArticle.NumeroMatierePrecisee);
    AStocke.IdentAlternancePrecisee =
        IdentSimplePrecision(TableDeBase<TXiAlternance>(Net()), AArticle.NumeroAlternancePrecisee);
    AStocke.IdentPonderationPrecisee =
        IdentSimplePrecision(TableDeBase<TXiPonderation>(Net()), AArticle.NumeroPonderationPrecisee);
    AStocke.DomainePrecise = AArticle.DomainePrecise;
    AStocke.NomGroupePrecise = TypeChaineCourte255(AArticle.NomGroupePrecise);
}

void TNetSaisiePrecisionTlxAvantBrivel::StockeVersArticle(const TypeNetSaisiePrecisionTlxAvantBrivel& AStocke,
                                                          TypeSaisiePrecision& AArticle, uint8_t,
                                                          ComPtr<IResultat>& AErreur) {
    SaisiePrecisionVersArticle(Net(), AStocke, AArticle, AErreur);
}

TNetXi* TInstanciateurSaisiePrecision::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_TLX, {20}) ? &TNetSaisiePrecisionTlxAvantBrivel::ClassInfo
                                                                  : &TNetSaisiePrecision::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiSaisiePrecision>(), u"SAISIEPRECISION",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}

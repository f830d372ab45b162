#include "storedtables/tables/NetTableBrv_RelationsStructures.h"

#include "data/persistence/NetBase.h"
#include "queries/schema/BaseXiBrv.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ClassePrev.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"

TLX_CLASS_IMPL(TNetRelationPartiesDeClasse)
TLX_CLASS_IMPL(TNetRelationGroupeComposante)
TLX_CLASS_IMPL(TNetRelationClassePrevMef)

namespace {

TBaseXiBrv* BaseRelationsStructures(TNetXi* ANetTable) {
    return dynamic_cast<TBaseXiBrv*>(ANetTable->BaseXi());
}

template <class TXi>
TXiClientServeur_* TableStructure(TNetXi* ANetTable, TXi* (TBaseXiBrv::*AGetter)() const) {
    TBaseXiBrv* base = BaseRelationsStructures(ANetTable);
    return base ? (base->*AGetter)() : nullptr;
}

// A group's component is a class, or a class part for every other kind.
TXiClientServeur_* TableComposante(TNetXi* ANetTable, TypeGenreRessource AGenre) {
    return AGenre == Classe ? TableStructure(ANetTable, &TBaseXiBrv::XiClasse)
                            : TableStructure(ANetTable, &TBaseXiBrv::XiPartieDeClasse);
}

TNetXi* InstancierRelationStructure(TNetBase* ANetBase, TClasseNetXi AClasse, TClass AClasseXi,
                                    const char16_t* ANom) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, AClasse, AClasseXi, ANom,
                           base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}

} // namespace

void TNetRelationPartiesDeClasse::StockeVersArticle(const TypeNetRelationPartiesDeClasse& AStocke,
                                                    TypeRelationPartiesDeClasse& AArticle, uint8_t,
                                                    ComPtr<IResultat>& AErreur) {
    TXiClientServeur_* parties = TableStructure(this, &TBaseXiBrv::XiPartieDeClasse);
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroPartie1 = LireReference(this, parties, AStocke.IdentPartie1, true, AErreur);
    AArticle.NumeroPartie2 = LireReference(this, parties, AStocke.IdentPartie2, true, AErreur);
    AArticle.Obligatoire = AStocke.Obligatoire;
    AArticle.CreationManuelle = AStocke.CreationManuelle;
}

void TNetRelationPartiesDeClasse::ArticleVersStocke(const TypeRelationPartiesDeClasse& AArticle,
                                                    TypeNetRelationPartiesDeClasse& AStocke, uint8_t, uint32_t,
                                                    ComPtr<IResultat>& AErreur) {
    TXiClientServeur_* parties = TableStructure(this, &TBaseXiBrv::XiPartieDeClasse);
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentPartie1 = EcrireReference(this, parties, AArticle.NumeroPartie1, true, AErreur);
    AStocke.IdentPartie2 = EcrireReference(this, parties, AArticle.NumeroPartie2, true, AErreur);
    AStocke.Obligatoire = AArticle.Obligatoire;
    AStocke.CreationManuelle = AArticle.CreationManuelle;
}

void TNetRelationGroupeComposante::StockeVersArticle(const TypeNetRelationGroupeComposante& AStocke,
                                                     TypeRelationGroupeComposante& AArticle, uint8_t,
                                                     ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroGroupe =
        LireReference(this, TableStructure(this, &TBaseXiBrv::XiGroupe), AStocke.IdentGroupe, true, AErreur);
    AArticle.GenreComposante = AStocke.GenreComposante;
    AArticle.NumeroComposante =
        LireReference(this, TableComposante(this, AStocke.GenreComposante), AStocke.IdentComposante, true, AErreur);
}

void TNetRelationGroupeComposante::ArticleVersStocke(const TypeRelationGroupeComposante& AArticle,
                                                     TypeNetRelationGroupeComposante& AStocke, uint8_t, uint32_t,
                                                     ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentGroupe =
        EcrireReference(this, TableStructure(this, &TBaseXiBrv::XiGroupe), AArticle.NumeroGroupe, true, AErreur);
    AStocke.IdentComposante = EcrireReference(this, TableComposante(this, AArticle.GenreComposante),
                                              AArticle.NumeroComposante, true, AErreur);
    AStocke.GenreComposante = AArticle.GenreComposante;
}

void TNetRelationClassePrevMef::StockeVersArticle(const TypeNetRelationClassePrevMef& AStocke,
                                                  TypeRelationClassePrevMEF& AArticle, uint8_t,
                                                  ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroClassePrev = LireReference(this, TableStructure(this, &TBaseXiBrv::XiClassePrev),
                                              AStocke.IdentClassePrev, true, AErreur);
    AArticle.NumeroMEF = LireReference(this, TableStructure(this, &TBaseXiBrv::XiMEF), AStocke.IdentMef, true, AErreur);
    AArticle.Effectif = AStocke.Effectif;
}

void TNetRelationClassePrevMef::ArticleVersStocke(const TypeRelationClassePrevMEF& AArticle,
                                                  TypeNetRelationClassePrevMef& AStocke, uint8_t, uint32_t,
                                                  ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentClassePrev = EcrireReference(this, TableStructure(this, &TBaseXiBrv::XiClassePrev),
                                              AArticle.NumeroClassePrev, true, AErreur);
    AStocke.IdentMef =
        EcrireReference(this, TableStructure(this, &TBaseXiBrv::XiMEF), AArticle.NumeroMEF, true, AErreur);
    AStocke.Effectif = AArticle.Effectif;
}

TNetXi* TInstanciateurRelationPartiesDeClasse::Instancier(TNetBase* ANetBase) {
    return InstancierRelationStructure(ANetBase, &TNetRelationPartiesDeClasse::ClassInfo,
                                       ClassOf<TXiRelationPartiesDeClasse>(), u"RELATIONPARTIESDECLASSE");
}

TNetXi* TInstanciateurRelationGroupeComposante::Instancier(TNetBase* ANetBase) {
    return InstancierRelationStructure(ANetBase, &TNetRelationGroupeComposante::ClassInfo,
                                       ClassOf<TXiRelationGroupeComposante>(), u"RELATIONGROUPECOMPOSANTE");
}

TNetXi* TInstanciateurRelationClassePrevMEF::Instancier(TNetBase* ANetBase) {
    return InstancierRelationStructure(ANetBase, &TNetRelationClassePrevMef::ClassInfo,
                                       ClassOf<TXiRelationClassePrevMEF>(), u"RELATIONCLASSEPREVMEF");
}

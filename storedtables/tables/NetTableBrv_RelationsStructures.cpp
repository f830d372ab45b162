#include "storedtables/tables/NetTableBrv_RelationsStructures.h"

#include "data/persistence/NetBase.h"
#include "queries/schema/BaseXiBrv.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ClassePrev.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"
#include "tables/timetable/TableBrv_StructureClassePrev.h"
#include "tables/timetable/TableBrv_StructurePRV.h"

TLX_CLASS_IMPL(TNetRelationPartiesDeClasse)
TLX_CLASS_IMPL(TNetRelationGroupeComposante)
TLX_CLASS_IMPL(TNetRelationClassePrevMef)
TLX_CLASS_IMPL(TNetRelationClasseMatiere)
TLX_CLASS_IMPL(TNetRelationServicesPrevisionnels)
TLX_CLASS_IMPL(TNetRelationServicePrevisionnelMatiereMEF)
TLX_CLASS_IMPL(TNetRelationStructureServiceClassePrev)
TLX_CLASS_IMPL(TNetRelationStructureMatiereMEF)

namespace {

TBaseXiBrv* BaseRelationsStructures(TNetXi* ANetTable) {
    return BaseXiBrvDe(ANetTable->BaseXi());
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
    TXiClientServeur_* parties = TableStructure(Net(), &TBaseXiBrv::XiPartieDeClasse);
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroPartie1 = LireReference(Net(), parties, AStocke.IdentPartie1, true, AErreur);
    AArticle.NumeroPartie2 = LireReference(Net(), parties, AStocke.IdentPartie2, true, AErreur);
    AArticle.Obligatoire = AStocke.Obligatoire;
    AArticle.CreationManuelle = AStocke.CreationManuelle;
}

void TNetRelationPartiesDeClasse::ArticleVersStocke(const TypeRelationPartiesDeClasse& AArticle,
                                                    TypeNetRelationPartiesDeClasse& AStocke, uint8_t, uint32_t,
                                                    ComPtr<IResultat>& AErreur) {
    TXiClientServeur_* parties = TableStructure(Net(), &TBaseXiBrv::XiPartieDeClasse);
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentPartie1 = EcrireReference(Net(), parties, AArticle.NumeroPartie1, true, AErreur);
    AStocke.IdentPartie2 = EcrireReference(Net(), parties, AArticle.NumeroPartie2, true, AErreur);
    AStocke.Obligatoire = AArticle.Obligatoire;
    AStocke.CreationManuelle = AArticle.CreationManuelle;
}

void TNetRelationGroupeComposante::StockeVersArticle(const TypeNetRelationGroupeComposante& AStocke,
                                                     TypeRelationGroupeComposante& AArticle, uint8_t,
                                                     ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroGroupe =
        LireReference(Net(), TableStructure(Net(), &TBaseXiBrv::XiGroupe), AStocke.IdentGroupe, true, AErreur);
    AArticle.GenreComposante = AStocke.GenreComposante;
    AArticle.NumeroComposante =
        LireReference(Net(), TableComposante(Net(), AStocke.GenreComposante), AStocke.IdentComposante, true, AErreur);
}

void TNetRelationGroupeComposante::ArticleVersStocke(const TypeRelationGroupeComposante& AArticle,
                                                     TypeNetRelationGroupeComposante& AStocke, uint8_t, uint32_t,
                                                     ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentGroupe =
        EcrireReference(Net(), TableStructure(Net(), &TBaseXiBrv::XiGroupe), AArticle.NumeroGroupe, true, AErreur);
    AStocke.IdentComposante = EcrireReference(Net(), TableComposante(Net(), AArticle.GenreComposante),
                                              AArticle.NumeroComposante, true, AErreur);
    AStocke.GenreComposante = AArticle.GenreComposante;
}

void TNetRelationClassePrevMef::StockeVersArticle(const TypeNetRelationClassePrevMef& AStocke,
                                                  TypeRelationClassePrevMEF& AArticle, uint8_t,
                                                  ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroClassePrev = LireReference(Net(), TableStructure(Net(), &TBaseXiBrv::XiClassePrev),
                                              AStocke.IdentClassePrev, true, AErreur);
    AArticle.NumeroMEF = LireReference(Net(), TableStructure(Net(), &TBaseXiBrv::XiMEF), AStocke.IdentMef, true, AErreur);
    AArticle.Effectif = AStocke.Effectif;
}

void TNetRelationClassePrevMef::ArticleVersStocke(const TypeRelationClassePrevMEF& AArticle,
                                                  TypeNetRelationClassePrevMef& AStocke, uint8_t, uint32_t,
                                                  ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentClassePrev = EcrireReference(Net(), TableStructure(Net(), &TBaseXiBrv::XiClassePrev),
                                              AArticle.NumeroClassePrev, true, AErreur);
    AStocke.IdentMef =
        EcrireReference(Net(), TableStructure(Net(), &TBaseXiBrv::XiMEF), AArticle.NumeroMEF, true, AErreur);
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

TNetXi* TInstanciateurRelationClassePrevMef::Instancier(TNetBase* ANetBase) {
    return InstancierRelationStructure(ANetBase, &TNetRelationClassePrevMef::ClassInfo,
                                       ClassOf<TXiRelationClassePrevMEF>(), u"RELATIONCLASSEPREVMEF");
}

// The links of classes' subjects and of the forecast ------------------------------------------

namespace {

// A required reference of a structure link, read or written.
template <class T>
uint32_t LireLienStructure(TNetXi* ANet, uint32_t AIdent, ComPtr<IResultat>& AErreur) {
    return LireReference(ANet, TableDeBase<T>(ANet), AIdent, true, AErreur);
}
template <class T>
uint32_t EcrireLienStructure(TNetXi* ANet, uint32_t ANumero, ComPtr<IResultat>& AErreur) {
    return EcrireReference(ANet, TableDeBase<T>(ANet), ANumero, true, AErreur);
}

// Both directions of a link of two required references and copied values: the conversion
// copies the record, then converts the two references.
template <class TPremier, class TSecond, class T>
void LienStructure(TNetXi* ANet, const T& ASource, T& ACible, uint32_t T::*APremier, uint32_t T::*ASecond,
                   bool ALecture, ComPtr<IResultat>& AErreur) {
    ACible = ASource;
    if (ALecture) {
        ACible.*APremier = LireLienStructure<TPremier>(ANet, ASource.*APremier, AErreur);
        ACible.*ASecond = LireLienStructure<TSecond>(ANet, ASource.*ASecond, AErreur);
    } else {
        ACible.*APremier = EcrireLienStructure<TPremier>(ANet, ASource.*APremier, AErreur);
        ACible.*ASecond = EcrireLienStructure<TSecond>(ANet, ASource.*ASecond, AErreur);
    }
}

} // namespace

#define TLX_LIEN_STRUCTURE_IMPL(Classe, Type, TPremier, Premier, TSecond, Second)                               \
    void Classe::StockeVersArticle(const Type& AStocke, Type& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {   \
        LienStructure<TPremier, TSecond>(Net(), AStocke, AArticle, &Type::Premier, &Type::Second, true, AErreur);  \
    }                                                                                                          \
    void Classe::ArticleVersStocke(const Type& AArticle, Type& AStocke, uint8_t, uint32_t,                     \
                                   ComPtr<IResultat>& AErreur) {                                               \
        LienStructure<TPremier, TSecond>(Net(), AArticle, AStocke, &Type::Premier, &Type::Second, false, AErreur); \
    }

TLX_LIEN_STRUCTURE_IMPL(TNetRelationClasseMatiere, TypeRelationClasseMatiere, TXiClasse, NumeroClasse, TXiMatiere,
                        NumeroMatiere)
TLX_LIEN_STRUCTURE_IMPL(TNetRelationServicesPrevisionnels, TypeRelationServicesPrevisionnels, TXiServicePrevisionnel,
                        NumeroServicePere, TXiServicePrevisionnel, NumeroServiceFils)
TLX_LIEN_STRUCTURE_IMPL(TNetRelationServicePrevisionnelMatiereMEF, TypeRelationServicePrevisionnelMatiereMEF,
                        TXiServicePrevisionnel, NumeroServicePrev, TXiRelationMatiereMEF, NumeroRelationMatiereMEF)
TLX_LIEN_STRUCTURE_IMPL(TNetRelationStructureServiceClassePrev, TypeRelationStructureServiceClassePrev,
                        TXiStructureClassePrev, NumeroStructure, TXiServicePrevisionnel, NumeroService)
TLX_LIEN_STRUCTURE_IMPL(TNetRelationStructureMatiereMEF, TypeRelationStructureMatiereMEF, TXiStructurePRV,
                        NumeroStructure, TXiRelationMatiereMEF, NumeroRelationMatiereMEF)
#undef TLX_LIEN_STRUCTURE_IMPL

void TNetRelationServicesPrevisionnels::ApresLectureArticle(const void*, uint32_t ANumero, ComPtr<IResultat>& AResultat,
                                                            void*) {
    AResultat = nullptr;
    auto* services = TableDeBase<TXiServicePrevisionnel>(Net());
    auto* liens = dynamic_cast<TXiRelationServicesPrevisionnels*>(Table());
    TypeRelationServicesPrevisionnels lien;
    if (!services || !liens || !liens->TryLireArticle(ANumero, lien)) return;
    TypeServicePrevisionnel fils;
    if (!services->TryLireArticle(lien.NumeroServiceFils, fils)) return;
    fils.NumeroServicePere = lien.NumeroServicePere;
    TypeServicePrevisionnel pere;
    fils.EstPere = fils.NombreDeFils > 0 ||
                   (services->TryLireArticle(lien.NumeroServicePere, pere) && pere.EstRegroupement);
    services->ModifierArticleSansControle(lien.NumeroServiceFils, fils);
}

TNetXi* TInstanciateurRelationClasseMatiere::Instancier(TNetBase* ANetBase) {
    return InstancierRelationStructure(ANetBase, &TNetRelationClasseMatiere::ClassInfo,
                                       ClassOf<TXiRelationClasseMatiere>(), u"RELATIONCLASSEMATIERE");
}

TNetXi* TInstanciateurRelationServicesPrevisionnels::Instancier(TNetBase* ANetBase) {
    return InstancierRelationStructure(ANetBase, &TNetRelationServicesPrevisionnels::ClassInfo,
                                       ClassOf<TXiRelationServicesPrevisionnels>(), u"RELATIONSERVICESPREVISIONNELS");
}

TNetXi* TInstanciateurRelationServicePrevisionnelMatiereMEF::Instancier(TNetBase* ANetBase) {
    return InstancierRelationStructure(ANetBase, &TNetRelationServicePrevisionnelMatiereMEF::ClassInfo,
                                       ClassOf<TXiRelationServicePrevisionnelMatiereMEF>(),
                                       u"RELATIONSERVICEPREVISIONNELMATIEREMEF");
}

TNetXi* TInstanciateurRelationStructureServiceClassePrev::Instancier(TNetBase* ANetBase) {
    return InstancierRelationStructure(ANetBase, &TNetRelationStructureServiceClassePrev::ClassInfo,
                                       ClassOf<TXiRelationStructureServiceClassePrev>(),
                                       u"RELATIONSTRUCTURESERVICECLASSEPREV");
}

TNetXi* TInstanciateurRelationStructureMatiereMEF::Instancier(TNetBase* ANetBase) {
    return InstancierRelationStructure(ANetBase, &TNetRelationStructureMatiereMEF::ClassInfo,
                                       ClassOf<TXiRelationStructureMatiereMEF>(), u"RELATIONSTRUCTUREMATIEREMEF");
}

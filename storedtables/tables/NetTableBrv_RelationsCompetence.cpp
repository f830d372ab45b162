#include "storedtables/tables/NetTableBrv_RelationsCompetence.h"

#include "data/persistence/ExceptionNet.h"
#include "data/persistence/NetBase.h"
#include "storedtables/conversion/OperationsConversionsAnciennes.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "storedtables/tables/NetTableBrv_Competence.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Matiere.h"

TLX_CLASS_IMPL(TNetRelationClassePilierDeCompetence)
TLX_CLASS_IMPL(TNetRelationClassePilierDeCompetenceVRTAvant12_0_0)
TLX_CLASS_IMPL(TConvertisseurRelationClassePilierDeCompetenceAvant21)
TLX_CLASS_IMPL(TNetRelationPalierPilierDeCompetence)
TLX_CLASS_IMPL(TNetRelationPalierPilierDeCompetenceAvant21)
TLX_CLASS_IMPL(TNetRelationPalierPilierDeCompetenceVRTAvantBrivel)
TLX_CLASS_IMPL(TNetRelationPalierPilierDeCompetenceTlxAvant20_0_0)
TLX_CLASS_IMPL(TNetRelationItemNiveau)
TLX_CLASS_IMPL(TNetRelationItemNiveauPersonnel)
TLX_CLASS_IMPL(TNetRelationItemNiveauProfesseur)

// Pillars of classes ------------------------------------------------------------------------------

void TNetRelationClassePilierDeCompetence::StockeVersArticle(const TypeNetRelationClassePilierDeCompetence& AStocke,
                                                             TypeRelationClassePilierDeCompetence& AArticle, uint8_t,
                                                             ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroClasse = LireReference(Net(), TableDeBase<TXiClasse>(Net()), AStocke.IdentClasse, true, AErreur);
    AArticle.NumeroPilierDeCompetence = LireReference(Net(), TableDeBase<TXiPilierDeCompetence>(Net()),
                                                      AStocke.IdentPilierDeCompetence, true, AErreur);
    AArticle.NumeroPalier = LireReference(Net(), TableDeBase<TXiPalier>(Net()), AStocke.IdentPalier, true, AErreur);
}

void TNetRelationClassePilierDeCompetence::ArticleVersStocke(const TypeRelationClassePilierDeCompetence& AArticle,
                                                             TypeNetRelationClassePilierDeCompetence& AStocke,
                                                             uint8_t, uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentClasse = EcrireReference(Net(), TableDeBase<TXiClasse>(Net()), AArticle.NumeroClasse, true, AErreur);
    AStocke.IdentPilierDeCompetence = EcrireReference(Net(), TableDeBase<TXiPilierDeCompetence>(Net()),
                                                      AArticle.NumeroPilierDeCompetence, true, AErreur);
    AStocke.IdentPalier = EcrireReference(Net(), TableDeBase<TXiPalier>(Net()), AArticle.NumeroPalier, true, AErreur);
}

void TNetRelationClassePilierDeCompetenceVRTAvant12_0_0::TraitementComplementaire(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    if (TBaseXi* base = BaseXiBrv()) base->CreerArticlesInitiaux(ClassOf<TXiPalier>(), false);
}

void TNetRelationClassePilierDeCompetenceVRTAvant12_0_0::StockeVersArticle(
    const TypeNetRelationClassePilierDeCompetenceVRTAvant12_0_0& AStocke, TypeRelationClassePilierDeCompetence& AArticle,
    uint8_t, ComPtr<IResultat>& AErreur) {
    TNouvelleClePilPal cle{0, 0};
    if (TConvertisseurPilier* convertisseur = ConvertisseurPilierDeLecture(Net()))
        convertisseur->TryGet(AStocke.IdentPilierDeCompetence, cle);
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroClasse = LireReference(Net(), TableDeBase<TXiClasse>(Net()), AStocke.IdentClasse, true, AErreur);
    AArticle.NumeroPilierDeCompetence =
        LireReference(Net(), TableDeBase<TXiPilierDeCompetence>(Net()), cle.IdentPilier, true, AErreur);
    AArticle.NumeroPalier = LireReference(Net(), TableDeBase<TXiPalier>(Net()), cle.IdentPalier, true, AErreur);
    if (AArticle.NumeroClasse == 0)
        throw EExceptionDeserialisationArticle(u"RelationClassePilierDeCompetence référençant une classe invalide "
                                               u"(historique ?)");
    // Two old pillars may have become one: the link is made once.
    auto* liens = dynamic_cast<TXiRelationClassePilierDeCompetence*>(Table());
    if (liens && liens->ChercherRelation(AArticle.NumeroClasse, AArticle.NumeroPilierDeCompetence,
                                         AArticle.NumeroPalier) != 0)
        AbandonnerLectureArticle(AErreur);
}

void TConvertisseurRelationClassePilierDeCompetenceAvant21::TraiterPostLecture(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    if (!FBaseXi) return;
    auto* piliers = FBaseXi->GetTableDeClasse<TXiPilierDeCompetence>();
    auto* paliers = FBaseXi->GetTableDeClasse<TXiPalier>();
    auto* liens = FBaseXi->GetTableDeClasse<TXiRelationClassePilierDeCompetence>();
    if (!piliers || !paliers || !liens) return;
    const uint32_t math = piliers->PilierMATH();
    const uint32_t csct = piliers->PilierCSCT();
    const uint32_t p2 = paliers->PalierP2();
    if (math == 0 || p2 == 0) return;
    for (uint32_t numero : liens->NumerosRelationsDePilierEtPalier(math, p2)) {
        TypeRelationClassePilierDeCompetence lien;
        if (!liens->TryLireArticle(numero, lien)) continue;
        try {
            uint32_t cree = 0;
            if (IOperationsConversionsAnciennes* services = OperationsConversionsAnciennes();
                services && services->CreerRelationClassePilierDeCompetence(FBaseXi, lien.NumeroClasse, csct,
                                                                            lien.NumeroPalier, cree))
                continue;
            TypeRelationClassePilierDeCompetence nouveau;
            liens->RemplirArticleDefaut(nouveau);
            nouveau.NumeroClasse = lien.NumeroClasse;
            nouveau.NumeroPilierDeCompetence = csct;
            nouveau.NumeroPalier = lien.NumeroPalier;
            // What the class-pillar service refuses: a link without pillar, stage or class, or
            // one the class has already.
            if (csct == 0 || nouveau.NumeroPalier == 0 || nouveau.NumeroClasse == 0 ||
                liens->ChercherRelation(nouveau.NumeroClasse, csct, nouveau.NumeroPalier) != 0)
                continue;
            liens->CreerArticle(nouveau);
        } catch (const Exception&) {
        }
    }
}

TNetXi* TInstanciateurRelationClassePilierDeCompetence::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {12})
                                    ? &TNetRelationClassePilierDeCompetenceVRTAvant12_0_0::ClassInfo
                                    : &TNetRelationClassePilierDeCompetence::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiRelationClassePilierDeCompetence>(),
                                  u"RELATIONCLASSEPILIERDECOMPETENCE",
                                  base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
    if (net && base.Avant({21}))
        if (TDictionnaireConvertisseurs* dictionnaire = ANetBase->DictionnaireConvertisseurs())
            dictionnaire->AjouterConvertisseur(
                TConvertisseurRelationClassePilierDeCompetenceAvant21::Nom,
                new TConvertisseurRelationClassePilierDeCompetenceAvant21(ANetBase->BaseXi()));
    return net;
}

// Pillars of stages -------------------------------------------------------------------------------

namespace {

template <class TypeNet>
void RelationPalierPilierVersArticle(TNetXi* ANetTable, const TypeNet& AStocke,
                                     TypeRelationPalierPilierDeCompetence& AArticle, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroPalier =
        LireReference(ANetTable, TableDeBase<TXiPalier>(ANetTable), AStocke.IdentPalier, true, AErreur);
    AArticle.NumeroPilierDeCompetence = LireReference(ANetTable, TableDeBase<TXiPilierDeCompetence>(ANetTable),
                                                      AStocke.IdentPilierDeCompetence, true, AErreur);
}

// The rank of an older link in its stage: its pillar's order. A link whose pillar is missing is
// kept without it, after the stage's last link, rather than failing the whole base.
void OrdreDansPalierDuPilier(TNetXi* ANetTable, TypeRelationPalierPilierDeCompetence& AArticle) {
    auto* piliers = TableDeBase<TXiPilierDeCompetence>(ANetTable);
    TypePilierDeCompetence pilier;
    if (piliers && AArticle.NumeroPilierDeCompetence != 0 &&
        piliers->TryLireArticle(AArticle.NumeroPilierDeCompetence, pilier)) {
        AArticle.OrdreDansPalier = pilier.Ordre;
        return;
    }
    auto* liens = dynamic_cast<TXiRelationPalierPilierDeCompetence*>(ANetTable->Table());
    AArticle.OrdreDansPalier = liens ? liens->OrdreSuivantDansPalier(AArticle.NumeroPalier) : 0;
}

} // namespace

void TNetRelationPalierPilierDeCompetence::StockeVersArticle(const TypeNetRelationPalierPilierDeCompetence& AStocke,
                                                             TypeRelationPalierPilierDeCompetence& AArticle, uint8_t,
                                                             ComPtr<IResultat>& AErreur) {
    RelationPalierPilierVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.LectureSeule = AStocke.LectureSeule;
    AArticle.AvecSousItems = AStocke.AvecSousItems;
    AArticle.ReferenceBO = AStocke.ReferenceBO;
    AArticle.AvecValidationDomaine = AStocke.AvecValidationDomaine;
    AArticle.DepuisXML = AStocke.DepuisXML;
    AArticle.OrdreDansPalier = AStocke.OrdreDansPalier;
    AArticle.IdLPC = AStocke.IdLPC;
    AArticle.CodeNOTANET = AStocke.CodeNOTANET;
}

void TNetRelationPalierPilierDeCompetence::ArticleVersStocke(const TypeRelationPalierPilierDeCompetence& AArticle,
                                                             TypeNetRelationPalierPilierDeCompetence& AStocke,
                                                             uint8_t, uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetRelationPalierPilierDeCompetence{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentPalier = EcrireReference(Net(), TableDeBase<TXiPalier>(Net()), AArticle.NumeroPalier, true, AErreur);
    AStocke.IdentPilierDeCompetence = EcrireReference(Net(), TableDeBase<TXiPilierDeCompetence>(Net()),
                                                      AArticle.NumeroPilierDeCompetence, true, AErreur);
    AStocke.LectureSeule = AArticle.LectureSeule;
    AStocke.AvecSousItems = AArticle.AvecSousItems;
    AStocke.ReferenceBO = AArticle.ReferenceBO;
    AStocke.AvecValidationDomaine = AArticle.AvecValidationDomaine;
    AStocke.DepuisXML = AArticle.DepuisXML;
    AStocke.OrdreDansPalier = AArticle.OrdreDansPalier;
    AStocke.IdLPC = AArticle.IdLPC;
    AStocke.CodeNOTANET = AArticle.CodeNOTANET;
}

void TNetRelationPalierPilierDeCompetenceAvant21::StockeVersArticle(
    const TypeNetRelationPalierPilierDeCompetenceAvant21& AStocke, TypeRelationPalierPilierDeCompetence& AArticle,
    uint8_t, ComPtr<IResultat>& AErreur) {
    RelationPalierPilierVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.LectureSeule = AStocke.LectureSeule;
    AArticle.AvecSousItems = AStocke.AvecSousItems;
    AArticle.ReferenceBO = AStocke.ReferenceBO;
    AArticle.AvecValidationDomaine = AStocke.AvecValidationDomaine;
    AArticle.DepuisXML = AStocke.DepuisXML;
    AArticle.OrdreDansPalier = AStocke.OrdreDansPalier;
    AArticle.IdLPC.clear();
    AArticle.CodeNOTANET.clear();
}

void TNetRelationPalierPilierDeCompetenceVRTAvantBrivel::StockeVersArticle(
    const TypeNetRelationPalierPilierDeCompetenceVRTAvantBrivel& AStocke,
    TypeRelationPalierPilierDeCompetence& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    RelationPalierPilierVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.LectureSeule = AStocke.LectureSeule;
    AArticle.AvecSousItems = AStocke.AvecSousItems;
    AArticle.AvecValidationDomaine = AStocke.AvecValidationDomaine;
    AArticle.ReferenceBO = AStocke.ReferenceBO;
    AArticle.DepuisXML = AStocke.DepuisXML;
    OrdreDansPalierDuPilier(Net(), AArticle);
}

void TNetRelationPalierPilierDeCompetenceTlxAvant20_0_0::StockeVersArticle(
    const TypeNetRelationPalierPilierDeCompetenceTlxAvant20_0_0& AStocke,
    TypeRelationPalierPilierDeCompetence& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    RelationPalierPilierVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.DepuisXML = true;
    OrdreDansPalierDuPilier(Net(), AArticle);
}

TNetXi* TInstanciateurRelationPalierPilierDeCompetence::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetRelationPalierPilierDeCompetence::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {20}))
        classe = &TNetRelationPalierPilierDeCompetenceTlxAvant20_0_0::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {20}))
        classe = &TNetRelationPalierPilierDeCompetenceVRTAvantBrivel::ClassInfo;
    else if (base.Avant({21}))
        classe = &TNetRelationPalierPilierDeCompetenceAvant21::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiRelationPalierPilierDeCompetence>(),
                           u"RELATIONPALIERPILIERDECOMPETENCE",
                           base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {12, 0, 0, 0}));
}

// Items at levels and who assesses them -----------------------------------------------------------

void TNetRelationItemNiveau::StockeVersArticle(const TypeNetRelationItemNiveau& AStocke,
                                               TypeRelationItemNiveau& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroNiveau = LireReference(Net(), TableDeBase<TXiNiveau>(Net()), AStocke.IdentNiveau, true, AErreur);
    AArticle.NumeroItem = LireReference(Net(), TableDeBase<TXiCompetence>(Net()), AStocke.IdentItem, true, AErreur);
    AArticle.NumeroMatiereLVE =
        LireReference(Net(), TableDeBase<TXiMatiere>(Net()), AStocke.IdentMatiereLVE, false, AErreur);
}

void TNetRelationItemNiveau::ArticleVersStocke(const TypeRelationItemNiveau& AArticle,
                                               TypeNetRelationItemNiveau& AStocke, uint8_t, uint32_t,
                                               ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentNiveau = EcrireReference(Net(), TableDeBase<TXiNiveau>(Net()), AArticle.NumeroNiveau, true, AErreur);
    AStocke.IdentItem = EcrireReference(Net(), TableDeBase<TXiCompetence>(Net()), AArticle.NumeroItem, true, AErreur);
    AStocke.IdentMatiereLVE =
        EcrireReference(Net(), TableDeBase<TXiMatiere>(Net()), AArticle.NumeroMatiereLVE, false, AErreur);
}

namespace {

// The assignment of an item at a level to a person (teacher or staff member) for a class.
template <class TPersonne, class TypeNet, class TypeX>
void AffectationItemVersArticle(TNetXi* ANetTable, const TypeNet& AStocke, uint32_t AIdentPersonne, TypeX& AArticle,
                                uint32_t& ANumeroPersonne, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    ANumeroPersonne = LireReference(ANetTable, TableDeBase<TPersonne>(ANetTable), AIdentPersonne, true, AErreur);
    AArticle.NumeroRelationItemNiveau = LireReference(ANetTable, TableDeBase<TXiRelationItemNiveau>(ANetTable),
                                                      AStocke.IdentRelationItemNiveau, true, AErreur);
    AArticle.NumeroClasse =
        LireReference(ANetTable, TableDeBase<TXiClasse>(ANetTable), AStocke.IdentClasse, false, AErreur);
}

template <class TPersonne, class TypeX, class TypeNet>
void AffectationItemVersStocke(TNetXi* ANetTable, const TypeX& AArticle, uint32_t ANumeroPersonne, TypeNet& AStocke,
                               uint32_t& AIdentPersonne, ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AIdentPersonne = EcrireReference(ANetTable, TableDeBase<TPersonne>(ANetTable), ANumeroPersonne, true, AErreur);
    AStocke.IdentRelationItemNiveau = EcrireReference(ANetTable, TableDeBase<TXiRelationItemNiveau>(ANetTable),
                                                      AArticle.NumeroRelationItemNiveau, true, AErreur);
    AStocke.IdentClasse =
        EcrireReference(ANetTable, TableDeBase<TXiClasse>(ANetTable), AArticle.NumeroClasse, false, AErreur);
}

} // namespace

void TNetRelationItemNiveauPersonnel::StockeVersArticle(const TypeNetRelationItemNiveauPersonnel& AStocke,
                                                        TypeRelationItemNiveauPersonnel& AArticle, uint8_t,
                                                        ComPtr<IResultat>& AErreur) {
    AffectationItemVersArticle<TXiPersonnel>(Net(), AStocke, AStocke.IdentPersonnel, AArticle, AArticle.NumeroPersonnel,
                                             AErreur);
}

void TNetRelationItemNiveauPersonnel::ArticleVersStocke(const TypeRelationItemNiveauPersonnel& AArticle,
                                                        TypeNetRelationItemNiveauPersonnel& AStocke, uint8_t,
                                                        uint32_t, ComPtr<IResultat>& AErreur) {
    AffectationItemVersStocke<TXiPersonnel>(Net(), AArticle, AArticle.NumeroPersonnel, AStocke, AStocke.IdentPersonnel,
                                            AErreur);
}

void TNetRelationItemNiveauProfesseur::StockeVersArticle(const TypeNetRelationItemNiveauProfesseur& AStocke,
                                                         TypeRelationItemNiveauProfesseur& AArticle, uint8_t,
                                                         ComPtr<IResultat>& AErreur) {
    AffectationItemVersArticle<TXiProfesseur>(Net(), AStocke, AStocke.IdentProfesseur, AArticle,
                                              AArticle.NumeroProfesseur, AErreur);
}

void TNetRelationItemNiveauProfesseur::ArticleVersStocke(const TypeRelationItemNiveauProfesseur& AArticle,
                                                         TypeNetRelationItemNiveauProfesseur& AStocke, uint8_t,
                                                         uint32_t, ComPtr<IResultat>& AErreur) {
    AffectationItemVersStocke<TXiProfesseur>(Net(), AArticle, AArticle.NumeroProfesseur, AStocke,
                                             AStocke.IdentProfesseur, AErreur);
}

TNetXi* TInstanciateurRelationItemNiveau::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetRelationItemNiveau::ClassInfo, ClassOf<TXiRelationItemNiveau>(),
                           u"RELATIONITEMNIVEAU", {22});
}

TNetXi* TInstanciateurRelationItemNiveauPersonnel::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetRelationItemNiveauPersonnel::ClassInfo,
                           ClassOf<TXiRelationItemNiveauPersonnel>(), u"RELATIONITEMNIVEAUPERSONNEL", {21});
}

TNetXi* TInstanciateurRelationItemNiveauProfesseur::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetRelationItemNiveauProfesseur::ClassInfo,
                           ClassOf<TXiRelationItemNiveauProfesseur>(), u"RELATIONITEMNIVEAUPROFESSEUR", {21});
}

#include "storedtables/tables/NetTableBrv_RelationsStage.h"
#include "storedtables/tables/NetTableBrv_LecturesVrtAnciennes.h"

#include "queries/schema/BaseXiBrv.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/internships/TableBrv_Entreprise.h"
#include "tables/internships/TableBrv_MaitreDeStage.h"
#include "tables/internships/TableBrv_Metier.h"
#include "tables/internships/TableBrv_SessionDeStage.h"
#include "tables/internships/TableBrv_Stage.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Classe.h"

TLX_CLASS_IMPL(TNetRelationStageMaitreDeStage)
TLX_CLASS_IMPL(TNetRelationStageMaitreDeStageVRTAvant12_0_0)
TLX_CLASS_IMPL(TNetRelationStageMaitreDeStageVRTAvant21_0_0)
TLX_CLASS_IMPL(TNetRelationStageProfesseur)
TLX_CLASS_IMPL(TNetRelationStageProfesseurVRTAvant21_0_0)
TLX_CLASS_IMPL(TNetRelationSessionDeStageRessource)
TLX_CLASS_IMPL(TNetRelationSessionDeStageRessourceVRTAvantBrivel)
TLX_CLASS_IMPL(TNetRelationEntrepriseMetier)

namespace {

constexpr const char16_t* SRessourceInexistanteSessionDeStage = u"Ressource inexistante";

template <class T>
uint32_t LireLienStage(TNetXi* ANet, uint32_t AIdent, ComPtr<IResultat>& AErreur) {
    return LireReference(ANet, TableDeBase<T>(ANet), AIdent, true, AErreur);
}
template <class T>
uint32_t EcrireLienStage(TNetXi* ANet, uint32_t ANumero, ComPtr<IResultat>& AErreur) {
    return EcrireReference(ANet, TableDeBase<T>(ANet), ANumero, true, AErreur);
}

// The table of a session's resource: classes and groups only.
TXiClientServeur_* TableRessourceSessionDeStage(TNetXi* ANet, TypeGenreRessource AGenre) {
    auto* base = BaseXiBrvDe(ANet->BaseXi());
    return base && (AGenre == Groupe || AGenre == Classe) ? base->GetTableRessource(AGenre) : nullptr;
}

} // namespace

// Tutors of an internship ------------------------------------------------------------------------

void TNetRelationStageMaitreDeStage::StockeVersArticle(const TypeNetRelationStageMaitreDeStage& AStocke,
                                                       TypeRelationStageMaitreDeStage& AArticle, uint8_t,
                                                       ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroStage = LireLienStage<TXiStage>(Net(), AStocke.IdentStage, AErreur);
    AArticle.NumeroMaitreDeStage = LireLienStage<TXiMaitreDeStage>(Net(), AStocke.IdentMaitreDeStage, AErreur);
    AArticle.Appreciation = AStocke.Appreciation;
    AArticle.OrdreHierarchique = AStocke.OrdreHierarchique;
}

void TNetRelationStageMaitreDeStage::ArticleVersStocke(const TypeRelationStageMaitreDeStage& AArticle,
                                                       TypeNetRelationStageMaitreDeStage& AStocke, uint8_t, uint32_t,
                                                       ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetRelationStageMaitreDeStage{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentStage = EcrireLienStage<TXiStage>(Net(), AArticle.NumeroStage, AErreur);
    AStocke.IdentMaitreDeStage = EcrireLienStage<TXiMaitreDeStage>(Net(), AArticle.NumeroMaitreDeStage, AErreur);
    AStocke.Appreciation = AArticle.Appreciation;
    AStocke.OrdreHierarchique = AArticle.OrdreHierarchique;
}

void TNetRelationStageMaitreDeStageVRTAvant12_0_0::StockeVersArticle(
    const TypeNetRelationStageMaitreDeStageVRTAvant12_0_0& AStocke, TypeRelationStageMaitreDeStage& AArticle, uint8_t,
    ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroStage = LireLienStage<TXiStage>(Net(), AStocke.IdentStage, AErreur);
    AArticle.NumeroMaitreDeStage = LireLienStage<TXiMaitreDeStage>(Net(), AStocke.IdentMaitreDeStage, AErreur);
    AArticle.Appreciation = LireTexteVrtAvant1200(Net(), AStocke.IdentAppreciation, AErreur);
}

void TNetRelationStageMaitreDeStageVRTAvant21_0_0::StockeVersArticle(
    const TypeNetRelationStageMaitreDeStageVRTAvant21_0_0& AStocke, TypeRelationStageMaitreDeStage& AArticle, uint8_t,
    ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroStage = LireLienStage<TXiStage>(Net(), AStocke.IdentStage, AErreur);
    AArticle.NumeroMaitreDeStage = LireLienStage<TXiMaitreDeStage>(Net(), AStocke.IdentMaitreDeStage, AErreur);
    AArticle.Appreciation = AStocke.Appreciation;
    AArticle.OrdreHierarchique = 0;
}

TNetXi* TInstanciateurRelationStageMaitreDeStage::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetRelationStageMaitreDeStage::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetRelationStageMaitreDeStageVRTAvant12_0_0::ClassInfo;
    else if (base.Avant({21}))
        classe = &TNetRelationStageMaitreDeStageVRTAvant21_0_0::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiRelationStageMaitreDeStage>(), u"RELATIONSTAGEMAITREDESTAGE",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {10, 0, 0, 0}));
}

// Teachers who follow an internship --------------------------------------------------------------

void TNetRelationStageProfesseur::StockeVersArticle(const TypeNetRelationStageProfesseur& AStocke,
                                                    TypeRelationStageProfesseur& AArticle, uint8_t,
                                                    ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroStage = LireLienStage<TXiStage>(Net(), AStocke.IdentStage, AErreur);
    AArticle.NumeroProfesseur = LireLienStage<TXiProfesseur>(Net(), AStocke.IdentProfesseur, AErreur);
    AArticle.OrdreHierarchique = AStocke.OrdreHierarchique;
    AArticle.Appreciation = AStocke.Appreciation;
}

void TNetRelationStageProfesseur::ArticleVersStocke(const TypeRelationStageProfesseur& AArticle,
                                                    TypeNetRelationStageProfesseur& AStocke, uint8_t, uint32_t,
                                                    ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetRelationStageProfesseur{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentStage = EcrireLienStage<TXiStage>(Net(), AArticle.NumeroStage, AErreur);
    AStocke.IdentProfesseur = EcrireLienStage<TXiProfesseur>(Net(), AArticle.NumeroProfesseur, AErreur);
    AStocke.OrdreHierarchique = AArticle.OrdreHierarchique;
    AStocke.Appreciation = AArticle.Appreciation;
}

void TNetRelationStageProfesseurVRTAvant21_0_0::StockeVersArticle(
    const TypeNetRelationStageProfesseurVRTAvant21_0_0& AStocke, TypeRelationStageProfesseur& AArticle, uint8_t,
    ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroStage = LireLienStage<TXiStage>(Net(), AStocke.IdentStage, AErreur);
    AArticle.NumeroProfesseur = LireLienStage<TXiProfesseur>(Net(), AStocke.IdentProfesseur, AErreur);
    AArticle.OrdreHierarchique = 0;
    AArticle.Appreciation = String();
}

TNetXi* TInstanciateurRelationStageProfesseur::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.Avant({21}) ? &TNetRelationStageProfesseurVRTAvant21_0_0::ClassInfo
                                                 : &TNetRelationStageProfesseur::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiRelationStageProfesseur>(), u"RELATIONSTAGEPROFESSEUR",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {11, 0, 0, 0}));
}

// Classes and groups of an internship session ----------------------------------------------------

void TNetRelationSessionDeStageRessource::StockeVersArticle(const TypeNetRelationSessionDeStageRessource& AStocke,
                                                            TypeRelationSessionDeStageRessource& AArticle, uint8_t,
                                                            ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroSessionDeStage = LireLienStage<TXiSessionDeStage>(Net(), AStocke.IdentSessionDeStage, AErreur);
    AArticle.GenreRessource = AStocke.GenreRessource;
    AArticle.NumeroRessource = 0;
    if (TXiClientServeur_* table = TableRessourceSessionDeStage(Net(), AStocke.GenreRessource))
        AArticle.NumeroRessource = LireReference(Net(), table, AStocke.IdentRessource, true, AErreur);
    else
        ErreurDeserialisationNet(Net(), AErreur, SRessourceInexistanteSessionDeStage);
}

void TNetRelationSessionDeStageRessource::ArticleVersStocke(const TypeRelationSessionDeStageRessource& AArticle,
                                                            TypeNetRelationSessionDeStageRessource& AStocke, uint8_t,
                                                            uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetRelationSessionDeStageRessource{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentSessionDeStage = EcrireLienStage<TXiSessionDeStage>(Net(), AArticle.NumeroSessionDeStage, AErreur);
    AStocke.GenreRessource = AArticle.GenreRessource;
    if (TXiClientServeur_* table = TableRessourceSessionDeStage(Net(), AArticle.GenreRessource))
        AStocke.IdentRessource = EcrireReference(Net(), table, AArticle.NumeroRessource, true, AErreur);
    else
        ErreurSerialisationNet(Net(), AErreur, SRessourceInexistanteSessionDeStage);
}

void TNetRelationSessionDeStageRessourceVRTAvantBrivel::StockeVersArticle(
    const TypeNetRelationSessionDeStageRessourceVRTAvantBrivel& AStocke, TypeRelationSessionDeStageRessource& AArticle,
    uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroSessionDeStage = LireLienStage<TXiSessionDeStage>(Net(), AStocke.IdentSessionDeStage, AErreur);
    AArticle.NumeroRessource = LireLienStage<TXiClasse>(Net(), AStocke.IdentClasse, AErreur);
    AArticle.GenreRessource = Classe;
}

TNetXi* TInstanciateurRelationSessionDeStageRessource::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {20})
                                    ? &TNetRelationSessionDeStageRessourceVRTAvantBrivel::ClassInfo
                                    : &TNetRelationSessionDeStageRessource::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiRelationSessionDeStageRessource>(),
                           u"RELATIONSESSIONDESTAGERESSOURCE",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {10, 0, 0, 0}));
}

// Trades of a company ----------------------------------------------------------------------------

void TNetRelationEntrepriseMetier::StockeVersArticle(const TypeNetRelationEntrepriseMetier& AStocke,
                                                     TypeRelationEntrepriseMetier& AArticle, uint8_t,
                                                     ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroEntreprise = LireLienStage<TXiEntreprise>(Net(), AStocke.IdentEntreprise, AErreur);
    AArticle.NumeroMetier = LireLienStage<TXiMetier>(Net(), AStocke.IdentMetier, AErreur);
}

void TNetRelationEntrepriseMetier::ArticleVersStocke(const TypeRelationEntrepriseMetier& AArticle,
                                                     TypeNetRelationEntrepriseMetier& AStocke, uint8_t, uint32_t,
                                                     ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetRelationEntrepriseMetier{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentEntreprise = EcrireLienStage<TXiEntreprise>(Net(), AArticle.NumeroEntreprise, AErreur);
    AStocke.IdentMetier = EcrireLienStage<TXiMetier>(Net(), AArticle.NumeroMetier, AErreur);
}

TNetXi* TInstanciateurRelationEntrepriseMetier::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetRelationEntrepriseMetier::ClassInfo, ClassOf<TXiRelationEntrepriseMetier>(),
                           u"RELATIONENTREPRISEMETIER", {20, 0, 0, 0});
}

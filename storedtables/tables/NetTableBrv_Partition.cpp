#include "storedtables/tables/NetTableBrv_Partition.h"

#include "data/persistence/NetBase.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/references/TableBrv_Contrat.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Matiere.h"

TLX_CLASS_IMPL(TNetGroupeGEP)
TLX_CLASS_IMPL(TNetGroupeGEPBrvAvant2000)
TLX_CLASS_IMPL(TNetGroupeGEPTlxAvant1600)
TLX_CLASS_IMPL(TNetPartition)
TLX_CLASS_IMPL(TNetPartitionTlxAvantBrivel)
TLX_CLASS_IMPL(TNetPartieDeClasse)
TLX_CLASS_IMPL(TNetPartieDeClasseTlxAvantBrivel)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxPartieDeClasse)

namespace {

constexpr const char16_t* SMatiereInexistante = u"Matière inexistante";

// A group of the administration; the establishment's stored ident given.
template <class S>
void GroupeGEPVersArticle(TNetXi* ANetTable, const S& AStocke, uint32_t AIdentEtablissement, TypeGroupeGEP& AArticle,
                          ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Nom = TexteStocke(AStocke.Nom);
    AArticle.Effectif = AStocke.Effectif;
    AArticle.Traite = AStocke.Traite;
    AArticle.ANFF = TexteStocke(AStocke.ANFF);
    AArticle.NumeroEtablissementBase =
        LireReference(ANetTable, TableDeBase<TXiEtablissementBase>(ANetTable), AIdentEtablissement, true, AErreur);
    AArticle.NumeroContrat = LireReference(ANetTable, TableDeBase<TXiContrat>(ANetTable), AStocke.IdentContrat, true, AErreur);
}

template <class S>
void PartieVersArticle(TNetXi* ANetTable, const S& AStocke, TypePartieDeClasse& AArticle, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Nom = TexteStocke(AStocke.Nom);
    AArticle.Effectif = AStocke.Effectif;
    AArticle.HorsEnseignement = AStocke.HorsEnseignement;
    AArticle.NumeroClasse = LireReference(ANetTable, TableDeBase<TXiClasse>(ANetTable), AStocke.IdentClasse, true, AErreur);
    AArticle.NumeroPartition =
        LireReference(ANetTable, TableDeBase<TXiPartition>(ANetTable), AStocke.IdentPartition, false, AErreur);
    AArticle.NumeroDivisionGEP =
        LireReference(ANetTable, TableDeBase<TXiDivisionGEP>(ANetTable), AStocke.IdentDivisionGEP, false, AErreur);
    AArticle.NomDivisionGEP = TexteStocke(AStocke.NomDivisionGEP);
    AArticle.GenerationAutomatique = AStocke.GenerationAutomatique;
    AArticle.ValeurGeneration =
        AStocke.GenerationAutomatique == GAPMatiere
            ? LireReference(ANetTable, TableDeBase<TXiMatiere>(ANetTable), AStocke.ValeurGeneration, true, AErreur)
            : AStocke.ValeurGeneration;
    AArticle.Fantomitude = fPartieNonFantome;
}

} // namespace

// Administration groups ----------------------------------------------------------------------------

void TNetGroupeGEP::StockeVersArticle(const TypeNetGroupeGEP& AStocke, TypeGroupeGEP& AArticle, uint8_t,
                                      ComPtr<IResultat>& AErreur) {
    GroupeGEPVersArticle(Net(), AStocke, AStocke.IdentEtablissementBase, AArticle, AErreur);
}

void TNetGroupeGEP::ArticleVersStocke(const TypeGroupeGEP& AArticle, TypeNetGroupeGEP& AStocke, uint8_t, uint32_t,
                                      ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetGroupeGEP{};
    AStocke.Ident = AArticle.Ident;
    AStocke.Nom = AArticle.Nom;
    AStocke.Effectif = AArticle.Effectif;
    AStocke.Traite = AArticle.Traite;
    AStocke.ANFF = AArticle.ANFF;
    AStocke.IdentEtablissementBase = EcrireReference(Net(), TableDeBase<TXiEtablissementBase>(Net()),
                                                     AArticle.NumeroEtablissementBase, true, AErreur);
    AStocke.IdentContrat = EcrireReference(Net(), TableDeBase<TXiContrat>(Net()), AArticle.NumeroContrat, true, AErreur);
}

void TNetGroupeGEPBrvAvant2000::StockeVersArticle(const TypeNetGroupeGEPBrvAvant2000& AStocke,
                                                  TypeGroupeGEP& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    GroupeGEPVersArticle(Net(), AStocke, AStocke.IdentEtablissementBase, AArticle, AErreur);
}

void TNetGroupeGEPTlxAvant1600::StockeVersArticle(const TypeNetGroupeGEPTlxAvant1600& AStocke,
                                                  TypeGroupeGEP& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    GroupeGEPVersArticle(Net(), AStocke,
                         TranslaterLecture(Net(), u"SuppressionEtablissementTLXAvantBrivel", AStocke.IdentEtablissement),
                         AArticle, AErreur);
}

TNetXi* TInstanciateurGroupeGEP::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetGroupeGEP::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {16}))
        classe = &TNetGroupeGEPTlxAvant1600::ClassInfo;
    else if (base.Avant({20}))
        classe = &TNetGroupeGEPBrvAvant2000::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiGroupeGEP>(), u"GROUPEGEP",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {12, 0, 0, 0}));
}

// Partitions --------------------------------------------------------------------------------------

void TNetPartition::StockeVersArticle(const TypeNetPartition& AStocke, TypePartition& AArticle, uint8_t,
                                      ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Nom = AStocke.Nom;
    AArticle.NumeroClasse = LireReference(Net(), TableDeBase<TXiClasse>(Net()), AStocke.IdentClasse, true, AErreur);
    AArticle.CouleurParties = AStocke.CouleurParties;
    AArticle.GenerationAutomatique = AStocke.GenerationAutomatique;
    AArticle.Gaev = AStocke.GAEV;
}

void TNetPartition::ArticleVersStocke(const TypePartition& AArticle, TypeNetPartition& AStocke, uint8_t, uint32_t,
                                      ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetPartition{};
    AStocke.Ident = AArticle.Ident;
    AStocke.Nom = AArticle.Nom;
    AStocke.IdentClasse = EcrireReference(Net(), TableDeBase<TXiClasse>(Net()), AArticle.NumeroClasse, true, AErreur);
    AStocke.CouleurParties = AArticle.CouleurParties;
    AStocke.GenerationAutomatique = AArticle.GenerationAutomatique;
    AStocke.GAEV = AArticle.Gaev;
}

void TNetPartitionTlxAvantBrivel::StockeVersArticle(const TypeNetPartitionTlxAvantBrivel& AStocke,
                                                    TypePartition& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Nom = TexteStocke(AStocke.Nom);
    AArticle.NumeroClasse = LireReference(Net(), TableDeBase<TXiClasse>(Net()), AStocke.IdentClasse, true, AErreur);
    AArticle.CouleurParties = AStocke.CouleurParties;
    AArticle.GenerationAutomatique = AStocke.GenerationAutomatique;
    AArticle.Gaev = false;
}

TNetXi* TInstanciateurPartition::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe =
        base.ProduitAvant(PVQ_TLX, {20}) ? &TNetPartitionTlxAvantBrivel::ClassInfo : &TNetPartition::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiPartition>(), u"PARTITION",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}

// Class parts -------------------------------------------------------------------------------------

void TNetPartieDeClasse::StockeVersArticle(const TypeNetPartieDeClasse& AStocke, TypePartieDeClasse& AArticle,
                                           uint8_t, ComPtr<IResultat>& AErreur) {
    PartieVersArticle(Net(), AStocke, AArticle, AErreur);
}

void TNetPartieDeClasse::ArticleVersStocke(const TypePartieDeClasse& AArticle, TypeNetPartieDeClasse& AStocke,
                                           uint8_t, uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetPartieDeClasse{};
    AStocke.Ident = AArticle.Ident;
    AStocke.Nom = AArticle.Nom;
    AStocke.Effectif = AArticle.Effectif;
    AStocke.HorsEnseignement = AArticle.HorsEnseignement;
    AStocke.IdentClasse = EcrireReference(Net(), TableDeBase<TXiClasse>(Net()), AArticle.NumeroClasse, true, AErreur);
    AStocke.IdentPartition =
        EcrireReference(Net(), TableDeBase<TXiPartition>(Net()), AArticle.NumeroPartition, false, AErreur);
    AStocke.IdentDivisionGEP =
        EcrireReference(Net(), TableDeBase<TXiDivisionGEP>(Net()), AArticle.NumeroDivisionGEP, false, AErreur);
    AStocke.NomDivisionGEP = AArticle.NomDivisionGEP;
    AStocke.GenerationAutomatique = AArticle.GenerationAutomatique;
    AStocke.ValeurGeneration = AArticle.ValeurGeneration;
    if (AArticle.GenerationAutomatique == GAPMatiere) {
        auto* matieres = TableDeBase<TXiMatiere>(Net());
        AStocke.ValeurGeneration = matieres && AArticle.ValeurGeneration != 0 && matieres->Existe(AArticle.ValeurGeneration)
                                       ? matieres->IdentDeNumero(AArticle.ValeurGeneration)
                                       : 0;
        if (AStocke.ValeurGeneration == 0) ErreurSerialisationNet(Net(), AErreur, SMatiereInexistante);
    }
}

void TNetPartieDeClasseTlxAvantBrivel::StockeVersArticle(const TypeNetPartieDeClasseTlxAvantBrivel& AStocke,
                                                         TypePartieDeClasse& AArticle, uint8_t,
                                                         ComPtr<IResultat>& AErreur) {
    PartieVersArticle(Net(), AStocke, AArticle, AErreur);
}

void TGestionnaireArticlesInitiauxPartieDeClasse::Preparer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiPartieDeClasse>() : nullptr;
    if (!table) return;
    try {
        ArticleInitialTraite(ARechercheSeule, table->TrouverOuCreerPartieVide(ARechercheSeule));
    } catch (const Exception&) {
        ArticleInitialTraite(ARechercheSeule, 0);
    }
}

TNetXi* TInstanciateurPartieDeClasse::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_TLX, {20}) ? &TNetPartieDeClasseTlxAvantBrivel::ClassInfo
                                                                  : &TNetPartieDeClasse::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiPartieDeClasse>(), u"PARTIEDECLASSE",
                                  base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiPartieDeClasse>(),
                                         new TGestionnaireArticlesInitiauxPartieDeClasse(ANetBase->BaseXi()));
    return net;
}

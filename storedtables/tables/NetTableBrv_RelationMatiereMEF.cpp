#include "storedtables/tables/NetTableBrv_RelationMatiereMEF.h"

#include "data/persistence/NetBase.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/mirrors/TableBrv_MEFGEP.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereMatiereGEP.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Ponderation.h"

TLX_CLASS_IMPL(TNetRelationMatiereMEF)
TLX_CLASS_IMPL(TNetRelationMatiereMEFTlxAvant1600)
TLX_CLASS_IMPL(TNetRelationRelationsMatiereMEF)
TLX_CLASS_IMPL(TNetRelationMatiereMEFGEP)
TLX_CLASS_IMPL(TNetRelationMatiereMEFVRTAvantBrivel)
TLX_CLASS_IMPL(TNetRelationMatiereMEFVRTAvant12_0_0)
TLX_CLASS_IMPL(TNetRelationGroupeEleveGEP)
TLX_CLASS_IMPL(TConvertisseurRelationMatiereMEFVRTAvantBrivel)

namespace {

template <class T>
uint32_t LireLienMatiereMEF(TNetXi* ANetTable, uint32_t AIdent, bool AObligatoire, ComPtr<IResultat>& AErreur) {
    return LireReference(ANetTable, TableDeBase<T>(ANetTable), AIdent, AObligatoire, AErreur);
}
template <class T>
uint32_t EcrireLienMatiereMEF(TNetXi* ANetTable, uint32_t ANumero, bool AObligatoire, ComPtr<IResultat>& AErreur) {
    return EcrireReference(ANetTable, TableDeBase<T>(ANetTable), ANumero, AObligatoire, AErreur);
}

// Every field of a subject-study code row but its discipline and its mother.
void MatiereMEFVersArticle(TNetXi* ANetTable, const TypeNetRelationMatiereMEF& AStocke,
                           TypeRelationMatiereMEF& AArticle, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroMatiere = LireLienMatiereMEF<TXiMatiere>(ANetTable, AStocke.IdentMatiere, true, AErreur);
    AArticle.NumeroMEF = LireLienMatiereMEF<TXiMEF>(ANetTable, AStocke.IdentMEF, true, AErreur);
    AArticle.NumeroPonderation = LireLienMatiereMEF<TXiPonderation>(ANetTable, AStocke.IdentPonderation, true, AErreur);
    AArticle.Effectif = AStocke.Effectif;
    AArticle.EffectifParGroupe = AStocke.EffectifParGroupe;
    AArticle.DureeMinimum = AStocke.DureeMinimum;
    AArticle.DureeMaximum = AStocke.DureeMaximum;
    AArticle.DureeDedoublee = AStocke.DureeDedoublee;
    AArticle.DureeClasseEtablissement = AStocke.DureeClasseEtablissement;
    AArticle.DureeDedoubleeEtablissement = AStocke.DureeDedoubleeEtablissement;
    AArticle.DureeReduiteEtablissement = AStocke.DureeReduiteEtablissement;
    AArticle.ModaliteDElection = AStocke.ModaliteDElection;
    AArticle.DepuisGEP = AStocke.DepuisGEP;
    AArticle.Desactivee = AStocke.Desactivee;
    AArticle.CreationManuelle = AStocke.CreationManuelle;
}

// The mother read from its ident against this very table, or left for after the row is in.
void MereMatiereMEFVersArticle(TNetXi* ANetTable, const TypeNetRelationMatiereMEF& AStocke,
                               TypeRelationMatiereMEF& AArticle, bool ADirect, ComPtr<IResultat>& AErreur) {
    AArticle.NumeroRelationMere =
        ADirect ? LireReference(ANetTable, ANetTable->Table(), AStocke.IdentRelationMere, false, AErreur) : 0;
}

} // namespace

// Subject-study code rows --------------------------------------------------------------------------

template <class TypeNet>
void TNetRelationMatiereMEF_Base<TypeNet>::ApresLectureArticle(const void* AStocke, uint32_t ANumero,
                                                               ComPtr<IResultat>& AResultat, void*) {
    AResultat = nullptr;
    const auto& stocke = *static_cast<const TypeNet*>(AStocke);
    auto* relations = dynamic_cast<TXiRelationMatiereMEF*>(this->Table());
    TypeRelationMatiereMEF ligne;
    if (!stocke.EstMere || !relations || !relations->TryLireArticle(ANumero, ligne)) return;
    ligne.NumeroRelationMere = ANumero;
    relations->ModifierArticleSansControle(ANumero, ligne);
}

void TNetRelationMatiereMEF::StockeVersArticle(const TypeNetRelationMatiereMEF& AStocke,
                                               TypeRelationMatiereMEF& AArticle, uint8_t AAction,
                                               ComPtr<IResultat>& AErreur) {
    MatiereMEFVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.NumeroDiscipline = LireLienMatiereMEF<TXiDiscipline>(Net(), AStocke.IdentDiscipline, false, AErreur);
    MereMatiereMEFVersArticle(Net(), AStocke, AArticle, AAction == 1 || !EtatInclus(etats_netbase::LectureDonnees),
                              AErreur);
}

void TNetRelationMatiereMEF::ArticleVersStocke(const TypeRelationMatiereMEF& AArticle,
                                               TypeNetRelationMatiereMEF& AStocke, uint8_t, uint32_t ANumero,
                                               ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetRelationMatiereMEF{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentMatiere = EcrireLienMatiereMEF<TXiMatiere>(Net(), AArticle.NumeroMatiere, true, AErreur);
    AStocke.IdentMEF = EcrireLienMatiereMEF<TXiMEF>(Net(), AArticle.NumeroMEF, true, AErreur);
    AStocke.IdentPonderation = EcrireLienMatiereMEF<TXiPonderation>(Net(), AArticle.NumeroPonderation, true, AErreur);
    AStocke.IdentDiscipline = EcrireLienMatiereMEF<TXiDiscipline>(Net(), AArticle.NumeroDiscipline, false, AErreur);
    // A mother written alone (not from the table) names no article and stays unmarked.
    AStocke.EstMere = ANumero != 0 && AArticle.NumeroRelationMere == ANumero;
    AStocke.IdentRelationMere = AStocke.EstMere ? AArticle.Ident
                                                : EcrireReference(Net(), Table(), AArticle.NumeroRelationMere, false, AErreur);
    AStocke.Effectif = AArticle.Effectif;
    AStocke.EffectifParGroupe = AArticle.EffectifParGroupe;
    AStocke.DureeMinimum = AArticle.DureeMinimum;
    AStocke.DureeMaximum = AArticle.DureeMaximum;
    AStocke.DureeDedoublee = AArticle.DureeDedoublee;
    AStocke.DureeClasseEtablissement = AArticle.DureeClasseEtablissement;
    AStocke.DureeDedoubleeEtablissement = AArticle.DureeDedoubleeEtablissement;
    AStocke.DureeReduiteEtablissement = AArticle.DureeReduiteEtablissement;
    AStocke.ModaliteDElection = AArticle.ModaliteDElection;
    AStocke.DepuisGEP = AArticle.DepuisGEP;
    AStocke.Desactivee = AArticle.Desactivee;
    AStocke.CreationManuelle = AArticle.CreationManuelle;
}

void TNetRelationMatiereMEFTlxAvant1600::StockeVersArticle(const TypeNetRelationMatiereMEFTlxAvant1600& AStocke,
                                                           TypeRelationMatiereMEF& AArticle, uint8_t AAction,
                                                           ComPtr<IResultat>& AErreur) {
    MatiereMEFVersArticle(Net(), AStocke, AArticle, AErreur);
    // These bases name the nameless discipline where today's name none.
    const uint32_t discipline = LireLienMatiereMEF<TXiDiscipline>(Net(), AStocke.IdentDiscipline, true, AErreur);
    auto* disciplines = TableDeBase<TXiDiscipline>(Net());
    if (discipline != 0 && !(disciplines && discipline == disciplines->ChercherDisciplineSansNom()))
        AArticle.NumeroDiscipline = discipline;
    MereMatiereMEFVersArticle(Net(), AStocke, AArticle, AAction == 1, AErreur);
}

template class TNetRelationMatiereMEF_Base<TypeNetRelationMatiereMEF>;

// Mother-daughter pairs ----------------------------------------------------------------------------

void TNetRelationRelationsMatiereMEF::StockeVersArticle(const TypeNetRelationRelationsMatiereMEF& AStocke,
                                                        TypeRelationRelationsMatiereMEF& AArticle, uint8_t,
                                                        ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroRelationMere = LireLienMatiereMEF<TXiRelationMatiereMEF>(Net(), AStocke.IdentRelationMere, true, AErreur);
    AArticle.NumeroRelationFille =
        LireLienMatiereMEF<TXiRelationMatiereMEF>(Net(), AStocke.IdentRelationFille, true, AErreur);
}

void TNetRelationRelationsMatiereMEF::ArticleVersStocke(const TypeRelationRelationsMatiereMEF& AArticle,
                                                        TypeNetRelationRelationsMatiereMEF& AStocke, uint8_t, uint32_t,
                                                        ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetRelationRelationsMatiereMEF{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentRelationMere =
        EcrireLienMatiereMEF<TXiRelationMatiereMEF>(Net(), AArticle.NumeroRelationMere, true, AErreur);
    AStocke.IdentRelationFille =
        EcrireLienMatiereMEF<TXiRelationMatiereMEF>(Net(), AArticle.NumeroRelationFille, true, AErreur);
}

void TNetRelationRelationsMatiereMEF::ApresLectureArticle(const void*, uint32_t ANumero, ComPtr<IResultat>& AResultat,
                                                          void*) {
    AResultat = nullptr;
    auto* paires = dynamic_cast<TXiRelationRelationsMatiereMEF*>(Table());
    auto* relations = TableDeBase<TXiRelationMatiereMEF>(Net());
    TypeRelationRelationsMatiereMEF paire;
    if (!paires || !relations || !paires->TryLireArticle(ANumero, paire)) return;
    TypeRelationMatiereMEF fille;
    if (!relations->TryLireArticle(paire.NumeroRelationFille, fille)) return;
    fille.NumeroRelationMere = paire.NumeroRelationMere;
    relations->ModifierArticleSansControle(paire.NumeroRelationFille, fille);
}

// National subject-study code links ---------------------------------------------------------------

void TNetRelationMatiereMEFGEP::StockeVersArticle(const TypeNetRelationMatiereMEFGEP& AStocke,
                                                  TypeRelationMatiereMEFGEP& AArticle, uint8_t,
                                                  ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroMatiereGEP = LireLienMatiereMEF<TXiMatiereGEP>(Net(), AStocke.IdentMatiereGEP, true, AErreur);
    AArticle.NumeroMEFGEP = LireLienMatiereMEF<TXiMEFGEP>(Net(), AStocke.IdentMEFGEP, true, AErreur);
    AArticle.DureeService = AStocke.DureeService;
    AArticle.DureeMinimum = AStocke.DureeMinimum;
    AArticle.DureeMaximum = AStocke.DureeMaximum;
    AArticle.DureeDedoublee = AStocke.DureeDedoublee;
    AArticle.ModaliteDElection = AStocke.ModaliteDElection;
}

void TNetRelationMatiereMEFGEP::ArticleVersStocke(const TypeRelationMatiereMEFGEP& AArticle,
                                                  TypeNetRelationMatiereMEFGEP& AStocke, uint8_t, uint32_t,
                                                  ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetRelationMatiereMEFGEP{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentMatiereGEP = EcrireLienMatiereMEF<TXiMatiereGEP>(Net(), AArticle.NumeroMatiereGEP, true, AErreur);
    AStocke.IdentMEFGEP = EcrireLienMatiereMEF<TXiMEFGEP>(Net(), AArticle.NumeroMEFGEP, true, AErreur);
    AStocke.DureeService = AArticle.DureeService;
    AStocke.DureeMinimum = AArticle.DureeMinimum;
    AStocke.DureeMaximum = AArticle.DureeMaximum;
    AStocke.DureeDedoublee = AArticle.DureeDedoublee;
    AStocke.ModaliteDElection = AArticle.ModaliteDElection;
}

namespace {

// An old link of the base's own subject and study code goes to the converter, never into the
// table; one with a reference that did not convert is lost with its errors.
void LienMatiereMEFAncien(TNetXi* ANetTable, uint32_t AIdentMEF, const TypeNetRelationMatiereMEFVRTAvantBrivel& AStocke,
                          ComPtr<IResultat>& AErreur) {
    const uint32_t matiere = LireLienMatiereMEF<TXiMatiere>(ANetTable, AStocke.IdentMatiere, true, AErreur);
    const uint32_t mef = LireLienMatiereMEF<TXiMEF>(ANetTable, AIdentMEF, true, AErreur);
    if (AErreur) return;
    TDictionnaireConvertisseurs* dictionnaire = ANetTable->DictionnaireConvertisseurs();
    if (auto* convertisseur = dictionnaire ? dynamic_cast<TConvertisseurRelationMatiereMEFVRTAvantBrivel*>(
                                                 dictionnaire->Get(TConvertisseurRelationMatiereMEFVRTAvantBrivel::Nom))
                                           : nullptr)
        convertisseur->Ajouter({matiere, mef, AStocke.ModaliteDElection});
    AbandonnerLectureArticle(AErreur);
}

} // namespace

void TNetRelationMatiereMEFVRTAvantBrivel::StockeVersArticle(const TypeNetRelationMatiereMEFVRTAvantBrivel& AStocke,
                                                             TypeRelationMatiereMEFGEP& AArticle, uint8_t,
                                                             ComPtr<IResultat>& AErreur) {
    AArticle.Ident = 0;
    LienMatiereMEFAncien(Net(), AStocke.IdentMEF, AStocke, AErreur);
}

void TNetRelationMatiereMEFVRTAvant12_0_0::StockeVersArticle(const TypeNetRelationMatiereMEFVRTAvantBrivel& AStocke,
                                                             TypeRelationMatiereMEFGEP& AArticle, uint8_t,
                                                             ComPtr<IResultat>& AErreur) {
    AArticle.Ident = 0;
    LienMatiereMEFAncien(Net(), TranslaterLecture(Net(), u"MEFVrtAvant12_GestionClePrimaire", AStocke.IdentMEF), AStocke,
                         AErreur);
}

// National pupils' groups -------------------------------------------------------------------------

void TNetRelationGroupeEleveGEP::StockeVersArticle(const TypeNetRelationGroupeEleveGEP& AStocke,
                                                   TypeRelationGroupeEleveGEP& AArticle, uint8_t,
                                                   ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroEleveGEP = LireLienMatiereMEF<TXiEleveGEP>(Net(), AStocke.IdentEleveGEP, true, AErreur);
    AArticle.NumeroGroupeGEP = LireLienMatiereMEF<TXiGroupeGEP>(Net(), AStocke.IdentGroupeGEP, true, AErreur);
}

void TNetRelationGroupeEleveGEP::ArticleVersStocke(const TypeRelationGroupeEleveGEP& AArticle,
                                                   TypeNetRelationGroupeEleveGEP& AStocke, uint8_t, uint32_t,
                                                   ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetRelationGroupeEleveGEP{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentEleveGEP = EcrireLienMatiereMEF<TXiEleveGEP>(Net(), AArticle.NumeroEleveGEP, true, AErreur);
    AStocke.IdentGroupeGEP = EcrireLienMatiereMEF<TXiGroupeGEP>(Net(), AArticle.NumeroGroupeGEP, true, AErreur);
}

// The converter of older links --------------------------------------------------------------------

TConvertisseurRelationMatiereMEFVRTAvantBrivel::TConvertisseurRelationMatiereMEFVRTAvantBrivel(TBaseXi* ABaseXi)
    : TObjetInterfacable(false), FBaseXi(ABaseXi) {
    MatiereGEPDeLEtablissement = [this](uint32_t AMatiere, uint32_t AEtablissement) {
        auto* liens = FBaseXi ? FBaseXi->GetTableDeClasse<TXiRelationMatiereMatiereGEP>() : nullptr;
        return liens ? liens->MatiereGEPDEtablissement(AMatiere, AEtablissement) : 0u;
    };
}

void TConvertisseurRelationMatiereMEFVRTAvantBrivel::Convertir(const TypeRelationLue& ALien) {
    auto* etablissements = FBaseXi->GetTableDeClasse<TXiEtablissementBase>();
    auto* mefs = FBaseXi->GetTableDeClasse<TXiMEF>();
    auto* mefsGEP = FBaseXi->GetTableDeClasse<TXiMEFGEP>();
    auto* liens = FBaseXi->GetTableDeClasse<TXiRelationMatiereMEFGEP>();
    auto* matieresGEP = FBaseXi->GetTableDeClasse<TXiMatiereGEP>();
    if (!mefs || !mefsGEP || !liens || !matieresGEP) return;
    const uint32_t etablissement = etablissements ? etablissements->NumeroEtablissementPrincipal() : 0;
    const uint32_t matiereGEP = MatiereGEPDeLEtablissement ? MatiereGEPDeLEtablissement(ALien.NumeroMatiere, etablissement) : 0;
    if (matiereGEP == 0 || !matieresGEP->Existe(matiereGEP)) return;
    TypeMEF mef;
    if (!mefs->TryLireArticle(ALien.NumeroMEF, mef)) return;
    uint32_t mefGEP = mef.NumeroMEFGEP;
    if (mefGEP == 0 || !mefsGEP->Existe(mefGEP)) {
        TypeMEFGEP nouveau;
        mefsGEP->RemplirArticleDefaut(nouveau);
        nouveau.Matricule = mef.Matricule;
        nouveau.Code = mef.Code;
        nouveau.Code2 = mef.Code2;
        nouveau.Libelle = mef.Libelle;
        nouveau.LibelleLong = mef.LibelleLong;
        mefGEP = mefsGEP->CreerArticle(nouveau);
        if (mefGEP == 0) return;
        mef.NumeroMEFGEP = mefGEP;
        mefs->ModifierArticle(ALien.NumeroMEF, mef);
    }
    TypeRelationMatiereMEFGEP lien;
    liens->RemplirArticleDefaut(lien);
    lien.NumeroMatiereGEP = matiereGEP;
    lien.NumeroMEFGEP = mefGEP;
    lien.ModaliteDElection = ALien.ModaliteDElection;
    liens->CreerArticle(lien);
}

void TConvertisseurRelationMatiereMEFVRTAvantBrivel::TraiterPostLecture(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    if (!FBaseXi) return;
    for (const TypeRelationLue& lien : FLiens) {
        // Each link alone: a refusal cancels only its own changes.
        ExecuterDansTransactionPropre(FBaseXi, [&] { Convertir(lien); });
    }
}

// Factories ---------------------------------------------------------------------------------------

TNetXi* TInstanciateurRelationMatiereMEF::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetRelationMatiereMEF::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {16})) classe = &TNetRelationMatiereMEFTlxAvant1600::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiRelationMatiereMEF>(), u"RELATIONMATIEREMEF",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}

TNetXi* TInstanciateurRelationRelationsMatiereMEF::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetRelationRelationsMatiereMEF::ClassInfo,
                           ClassOf<TXiRelationRelationsMatiereMEF>(), u"RELATIONRELATIONSMATIEREMEF",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}

TNetXi* TInstanciateurRelationMatiereMEFGEP::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetRelationMatiereMEFGEP::ClassInfo;
    const bool avantBrivel = base.ProduitAvant(PVQ_VARENTA, {20});
    if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetRelationMatiereMEFVRTAvant12_0_0::ClassInfo;
    else if (avantBrivel)
        classe = &TNetRelationMatiereMEFVRTAvantBrivel::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiRelationMatiereMEFGEP>(), u"RELATIONMATIEREMEFGEP",
                                  base.VersionMinimale({20, 0, 0, 0}, {}, {}));
    if (net && avantBrivel)
        if (TDictionnaireConvertisseurs* dictionnaire = ANetBase->DictionnaireConvertisseurs())
            dictionnaire->AjouterConvertisseur(TConvertisseurRelationMatiereMEFVRTAvantBrivel::Nom,
                                               new TConvertisseurRelationMatiereMEFVRTAvantBrivel(ANetBase->BaseXi()));
    return net;
}

TNetXi* TInstanciateurRelationGroupeEleveGEP::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetRelationGroupeEleveGEP::ClassInfo, ClassOf<TXiRelationGroupeEleveGEP>(),
                           u"RELATIONGROUPEELEVEGEP", base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}

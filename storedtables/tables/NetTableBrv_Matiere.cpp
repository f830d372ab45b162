#include "storedtables/tables/NetTableBrv_Matiere.h"

#include "data/persistence/NetBase.h"
#include "storage/ReferencesStockees.h"
#include "storedtables/conversion/OperationsConversionsAnciennes.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "storedtables/tables/NetTableBrv_Professeur.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereMatiereGEP.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"

#include <algorithm>
#include <vector>

TLX_CLASS_IMPL(TNetMatiere)
TLX_CLASS_IMPL(TNetMatiereTlxAvant2000)
TLX_CLASS_IMPL(TNetMatiereTlxAvant1600)
TLX_CLASS_IMPL(TNetMatiereVRTAvant1200)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxMatiere)
TLX_CLASS_IMPL(TConvertisseurMatiereVRTAvantBrivel)

namespace {

TXiMatiere* TableMatieres(TNetXi* ANetTable) {
    return dynamic_cast<TXiMatiere*>(ANetTable->Table());
}
TXiMetaMatiere* MetaMatieresDeMatieres(TNetXi* ANetTable) {
    TXiMatiere* matieres = TableMatieres(ANetTable);
    return matieres ? matieres->MetaMatieres() : nullptr;
}
TXiDiscipline* DisciplinesDeMatieres(TNetXi* ANetTable) {
    TXiMatiere* matieres = TableMatieres(ANetTable);
    return matieres ? matieres->Disciplines() : nullptr;
}

// A subject of a group "LV1", "LV2" or "LV3" is a foreign language.
bool EstLangueVivanteMatiere(TNetXi* ANetTable, uint32_t AMetaMatiere) {
    TXiMetaMatiere* groupes = MetaMatieresDeMatieres(ANetTable);
    return groupes && groupes->EstLangueVivante(AMetaMatiere);
}

} // namespace

void TNetMatiere::StockeVersArticle(const TypeNetMatiere& AStocke, TypeMatiere& AArticle, uint8_t,
                                    ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Code = AStocke.Code;
    AArticle.Libelle = AStocke.Libelle;
    AArticle.LibelleLong = AStocke.LibelleLong;
    AArticle.CouleurMatiere = AStocke.CouleurMatiere;
    AArticle.EffectifParGroupe = AStocke.EffectifParGroupe;
    AArticle.NumeroMetaMatiere = ArticleDepuisIdentStocke(MetaMatieresDeMatieres(Net()),
                                                          AStocke.IdentMetaMatiere, false, Table(), AErreur);
    AArticle.NumeroDiscipline = ArticleDepuisIdentStocke(DisciplinesDeMatieres(Net()), AStocke.IdentDiscipline,
                                                         false, Table(), AErreur);
    AArticle.EstSpecialite = AStocke.EstSpecialite;
    AArticle.EstLVE = AStocke.EstLVE;
}

void TNetMatiere::ArticleVersStocke(const TypeMatiere& AArticle, TypeNetMatiere& AStocke, uint8_t, uint32_t,
                                    ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetMatiere{};
    AStocke.Ident = AArticle.Ident;
    AStocke.Code = AArticle.Code;
    AStocke.Libelle = AArticle.Libelle;
    AStocke.LibelleLong = AArticle.LibelleLong;
    AStocke.CouleurMatiere = AArticle.CouleurMatiere;
    AStocke.EffectifParGroupe = AArticle.EffectifParGroupe;
    AStocke.IdentMetaMatiere = IdentStockeDepuisArticle(MetaMatieresDeMatieres(Net()),
                                                        AArticle.NumeroMetaMatiere, false, Table(), AErreur);
    AStocke.IdentDiscipline = IdentStockeDepuisArticle(DisciplinesDeMatieres(Net()), AArticle.NumeroDiscipline,
                                                       false, Table(), AErreur);
    AStocke.EstSpecialite = AArticle.EstSpecialite;
    AStocke.EstLVE = AArticle.EstLVE;
}

void TNetMatiereTlxAvant2000::StockeVersArticle(const TypeNetMatiereTlxAvant2000& AStocke,
                                                TypeMatiere& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Code = AStocke.Code;
    AArticle.Libelle = AStocke.Libelle;
    AArticle.LibelleLong = AStocke.LibelleLong;
    AArticle.CouleurMatiere = AStocke.CouleurMatiere;
    AArticle.EffectifParGroupe = AStocke.EffectifParGroupe;
    AArticle.NumeroMetaMatiere = ArticleDepuisIdentStocke(MetaMatieresDeMatieres(Net()),
                                                          AStocke.IdentMetaMatiere, false, Table(), AErreur);
    AArticle.NumeroDiscipline = ArticleDepuisIdentStocke(DisciplinesDeMatieres(Net()), AStocke.IdentDiscipline,
                                                         false, Table(), AErreur);
    AArticle.EstSpecialite = false;
    AArticle.EstLVE = EstLangueVivanteMatiere(Net(), AArticle.NumeroMetaMatiere);
}

void TNetMatiereTlxAvant1600::StockeVersArticle(const TypeNetMatiereTlxAvant1600& AStocke,
                                                TypeMatiere& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Code = String(AStocke.Code.Vue());
    AArticle.Libelle = String(AStocke.Libelle.Vue());
    AArticle.LibelleLong.clear();
    AArticle.CouleurMatiere = AStocke.CouleurMatiere;
    AArticle.EffectifParGroupe = AStocke.EffectifParGroupe;
    AArticle.NumeroMetaMatiere = 0;
    TXiDiscipline* disciplines = DisciplinesDeMatieres(Net());
    uint32_t discipline =
        ArticleDepuisIdentStocke(disciplines, AStocke.IdentDiscipline, true, Table(), AErreur);
    if (disciplines && discipline != 0 && discipline == disciplines->ChercherDisciplineSansNom())
        discipline = 0;
    AArticle.NumeroDiscipline = discipline;
}

void TNetMatiereVRTAvant1200::StockeVersArticle(const TypeNetMatiereVRTAvant1200& AStocke,
                                                TypeMatiere& AArticle, uint8_t AAction,
                                                ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Code = String(AStocke.Code.Vue());
    AArticle.Libelle = String(AStocke.Libelle.Vue());
    AArticle.LibelleLong = String(AStocke.LibelleLong.Vue());
    if (TDictionnaireConvertisseurs* dictionnaire = DictionnaireConvertisseurs())
        if (auto* codes = dynamic_cast<TConvertisseurMatiereVRTAvantBrivel*>(
                dictionnaire->Get(TConvertisseurMatiereVRTAvantBrivel::Nom)))
            codes->Ajouter(AStocke.Ident, String(AStocke.CodeSconet.Vue()));
    const bool obligatoire = AAction == 1 && !TXiMatiere::EstMatiereVide(AArticle);
    AArticle.NumeroMetaMatiere = ArticleDepuisIdentStocke(
        MetaMatieresDeMatieres(Net()), AStocke.IdentMetaMatiere, obligatoire, Table(), AErreur);
    AArticle.EstLVE = EstLangueVivanteMatiere(Net(), AArticle.NumeroMetaMatiere);
    AArticle.NumeroDiscipline = 0;
    AArticle.EstSpecialite = false;
}

void TNetMatiereVRTAvant1200::TraiterPostLecture(ComPtr<IResultat>& AResultat) {
    TNetMatiereVRTAvant1200_Base::TraiterPostLecture(AResultat);
    if (TDictionnaireConvertisseurs* dictionnaire = DictionnaireConvertisseurs())
        if (auto* substitut = dynamic_cast<TConvertisseurMatierePasEncoreLueVrtAvant12*>(
                dictionnaire->Get(TConvertisseurMatierePasEncoreLueVrtAvant12::Nom)))
            substitut->NettoyerMatiereSubstitut();
}

void TGestionnaireArticlesInitiauxMatiere::Preparer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiMatiere>() : nullptr;
    if (!table) return;
    ArticleInitialTraite(ARechercheSeule, table->TrouverOuCreerMatiereVide(ARechercheSeule));
}

// The administration codes of older subjects ------------------------------------------------------

TConvertisseurMatiereVRTAvantBrivel::TConvertisseurMatiereVRTAvantBrivel(TBaseXi* ABaseXi)
    : TObjetInterfacable(false), FBaseXi(ABaseXi) {}

void TConvertisseurMatiereVRTAvantBrivel::Ajouter(uint32_t AIdent, const String& ACode) {
    if (!ACode.empty()) FCodes[AIdent] = ACode;
}

namespace {

// The first code of the candidates for an administration subject made from a subject of that
// code that no administration subject of the establishment has; false when all are taken.
bool CodeMatiereGEPLibre(TXiMatiereGEP& AMatieresGEP, uint32_t AEtablissement, const String& ACode,
                         String& ACandidat) {
    constexpr int cSuffixes = 98; // with the six-character code, 99 candidates
    ACandidat = ACode.substr(0, 6);
    for (int suffixe = 0; AMatieresGEP.ChercherParEtablissementEtCode(AEtablissement, ACandidat) != 0; ++suffixe) {
        if (suffixe == cSuffixes) return false;
        ACandidat = ACode.substr(0, 4) + IntToStr(suffixe);
    }
    return true;
}

} // namespace

void TConvertisseurMatiereVRTAvantBrivel::Convertir(uint32_t AMatiere, const String& ACode) {
    auto* matieres = FBaseXi->GetTableDeClasse<TXiMatiere>();
    auto* matieresGEP = FBaseXi->GetTableDeClasse<TXiMatiereGEP>();
    auto* liens = FBaseXi->GetTableDeClasse<TXiRelationMatiereMatiereGEP>();
    auto* etablissements = FBaseXi->GetTableDeClasse<TXiEtablissementBase>();
    TypeMatiere matiere;
    if (!matieres || !matieresGEP || !liens || !matieres->TryLireArticle(AMatiere, matiere)) return;
    const uint32_t etablissement = etablissements ? etablissements->NumeroEtablissementPrincipal() : 0;
    IOperationsConversionsAnciennes* services = OperationsConversionsAnciennes();
    uint32_t matiereGEP = matieresGEP->ChercherParEtablissementEtMatricule(etablissement, ACode);
    if (matiereGEP == 0) {
        String code;
        if (!CodeMatiereGEPLibre(*matieresGEP, etablissement, matiere.Code, code))
            throw EAbort(u"Aucun code libre pour la matière " + matiere.Code);
        TypeMatiereGEP nouvelle;
        matieresGEP->RemplirArticleDefaut(nouvelle);
        nouvelle.Matricule = ACode;
        nouvelle.Code = code;
        nouvelle.Libelle = matiere.Libelle;
        nouvelle.NumeroEtablissementBase = etablissement;
        if (!services || !services->CreerMatiereGEP(FBaseXi, nouvelle, matiereGEP))
            matiereGEP = matieresGEP->CreerArticle(nouvelle);
        if (matiereGEP == 0) throw EAbort(u"Matière GEP refusée");
    }
    const TypeMatiereGEP lue = matieresGEP->GetArticleExistant(matiereGEP)->Contenu();
    uint32_t lien = 0;
    if (!services || !services->CreerRelationMatiereMatiereGEP(FBaseXi, AMatiere, matiereGEP, lue.Code,
                                                               lue.Matricule, lien)) {
        TypeRelationMatiereMatiereGEP nouveau{0, AMatiere, matiereGEP, lue.Code, lue.Matricule};
        lien = liens->CreerArticle(nouveau);
    }
    if (lien == 0) throw EAbort(u"Lien refusé");
}

void TConvertisseurMatiereVRTAvantBrivel::TraiterPostLecture(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    auto* matieres = FBaseXi ? FBaseXi->GetTableDeClasse<TXiMatiere>() : nullptr;
    if (!matieres || FCodes.empty()) return;
    std::vector<uint32_t> numeros;
    for (const uint32_t numero : *matieres) numeros.push_back(numero);
    std::sort(numeros.begin(), numeros.end());
    for (const uint32_t numero : numeros) {
        const auto code = FCodes.find(matieres->IdentDeNumero(numero));
        if (code == FCodes.end()) continue;
        ExecuterDansTransactionPropre(FBaseXi, [&] { Convertir(numero, code->second); });
    }
}

TNetXi* TInstanciateurMatiere::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetMatiere::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {16}))
        classe = &TNetMatiereTlxAvant1600::ClassInfo;
    else if (base.ProduitAvant(PVQ_TLX, {20}))
        classe = &TNetMatiereTlxAvant2000::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetMatiereVRTAvant1200::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiMatiere>(), u"MATIERE",
                                  base.VersionMinimale({20, 0, 0, 0}, {}, {}));
    if (net && base.ProduitAvant(PVQ_VARENTA, {12}))
        if (TDictionnaireConvertisseurs* dictionnaire = ANetBase->DictionnaireConvertisseurs())
            dictionnaire->AjouterConvertisseur(TConvertisseurMatiereVRTAvantBrivel::Nom,
                                               new TConvertisseurMatiereVRTAvantBrivel(ANetBase->BaseXi()));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiMatiere>(),
                                         new TGestionnaireArticlesInitiauxMatiere(ANetBase->BaseXi()));
    return net;
}

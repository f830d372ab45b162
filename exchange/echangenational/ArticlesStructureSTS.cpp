#include "exchange/echangenational/ArticlesStructureSTS.h"

#include "exchange/echangenational/ElementsSTS.h"
#include "exchange/echangenational/ImportExportSTS.h"
#include "exchange/echangenational/TablesImportExport.h"
#include "exchange/echangenational/base/OperationsBaseSTS.h"
#include "exchange/importdb/Table.h"

namespace echange_national {

TLX_CLASS_IMPL(TArticleDivision)
TLX_CLASS_IMPL(TArticleGroupe)
TLX_CLASS_IMPL(TArticleDivisionAppartenance)
TLX_CLASS_IMPL(TArticleMEFAppartenance)

namespace {


// A head count read as none (an unreadable number) counts as 0.
uint32_t Compte(uint32_t AValeur) {
    return AValeur == 4294967295u ? 0 : AValeur;
}

uint32_t EffectifDe(uint32_t ACalcule, uint32_t APrevu) {
    return Compte(ACalcule) != 0 ? Compte(ACalcule) : Compte(APrevu);
}

// The translation of a contract reference; 0 without contract or translation.
uint32_t ContratTraduit(const TArticleImportExport& AArticle, uint32_t AContrat) {
    uint32_t contrat = 0;
    if (AContrat != 0 && AContrat != NumeroArticleNul) AArticle.Translater(AR_CONTRAT, AContrat, contrat);
    return contrat;
}

} // namespace

// --- Divisions

void TArticleDivision::DeclarerIndexArticle(TClasseArticle, TTable* ATable) {
    ATable->AjouterIndex(u"DivisionParCode", {0, dtTriCroissant, 0}, ruiCleUnique);
}

TDescriptionsChampsSTS TArticleDivision::DescriptionChamps() const {
    static const TDescriptionChampSTS kChamps[] = {{0, VSTS_TexteSansBlancsFinaux},
                                                   {1, VSTS_Texte},
                                                   {2, VSTS_Cardinal},
                                                   {3, VSTS_Cardinal},
                                                   {4, VSTS_Reference, AR_CONTRAT, false},
                                                   {5, VSTS_Reel}};
    return kChamps;
}

void TArticleDivision::DeclarerBalises(TListeAssociationsIDChampNomBalise* AListe) {
    AListe->Ajouter(u"CODE", 0, true, true);
    if (!EnImport(AListe)) return;
    AListe->Ajouter(u"LIBELLE_LONG", 1, false, true);
    AListe->Ajouter(u"EFFECTIF_PREVU", 2, false, true);
    AListe->Ajouter(u"EFFECTIF_CALCULE", 3, false, true);
    AListe->Ajouter(u"CODE_CONTRAT", 4, false, false);
    AListe->Ajouter(u"TAUX", 5, false, false);
}

uint32_t TArticleDivision::Effectif() const {
    return EffectifDe(GetEffectifCalcule(), GetEffectifPrevu());
}

void TArticleDivision::TransfererDansBase(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    const uint32_t n = base_sts::TransfererDivision(FImportExport->Base(), FImportExport->FNumeroEtablissementBase,
                                                    Trim(GetCode()), Effectif(), ContratTraduit(*this, GetNumeroContrat()));
    if (n == 0) ErreurTransfert(AErreur);
    else AjouterTranslation(n);
}

void TArticleDivision::EtablirCorrespondance(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    const uint32_t classe = base_sts::ClasseDeNom(FImportExport->Base(), GetCode());
    if (classe == 0) ErreurTransfert(AErreur);
    else AjouterTranslation(classe);
}

// --- Groups

void TArticleGroupe::DeclarerIndexArticle(TClasseArticle, TTable* ATable) {
    ATable->AjouterIndex(u"GroupeParCode", {0, dtTriCroissant, 0}, ruiCleUnique);
}

TDescriptionsChampsSTS TArticleGroupe::DescriptionChamps() const {
    static const TDescriptionChampSTS kChamps[] = {{0, VSTS_TexteSansBlancsFinaux},
                                                   {1, VSTS_Texte},
                                                   {2, VSTS_Cardinal, AR_AUCUN, false, false, 0, 99},
                                                   {3, VSTS_Cardinal},
                                                   {4, VSTS_Cardinal, AR_AUCUN, false, false, 0, 99},
                                                   {5, VSTS_Reference, AR_CONTRAT, false}};
    return kChamps;
}

void TArticleGroupe::DeclarerBalises(TListeAssociationsIDChampNomBalise* AListe) {
    AListe->Ajouter(u"CODE", 0, true, true);
    AListe->Ajouter(u"LIBELLE_LONG", 1, false, true);
    AListe->Ajouter(u"EFFECTIF_PREVU", 2, false, true);
    if (EnImport(AListe)) AListe->Ajouter(u"EFFECTIF_CALCULE", 3, false, true);
    AListe->Ajouter(u"EFFECTIF_MAX_TLX", 4, false, true);
    AListe->Ajouter(u"CODE_CONTRAT", 5, false, false);
}

bool TArticleGroupe::EstValeurParDefautParNumeroChamp(int32_t ANumeroChamp, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    if (ANumeroChamp == 5) return GetNumeroContrat() == 0 || GetNumeroContrat() == NumeroArticleNul;
    return TArticleImportExport::EstValeurParDefautParNumeroChamp(ANumeroChamp, AErreur);
}

uint32_t TArticleGroupe::Effectif() const {
    return EffectifDe(GetEffectifCalcule(), GetEffectifPrevu());
}

void TArticleGroupe::TransfererDansBase(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    const uint32_t n = base_sts::TransfererGroupe(FImportExport->Base(), FImportExport->FNumeroEtablissementBase,
                                                  Trim(GetCode()), Effectif(), ContratTraduit(*this, GetNumeroContrat()));
    if (n == 0) ErreurTransfert(AErreur);
    else AjouterTranslation(n);
}

void TArticleGroupe::EtablirCorrespondance(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    const uint32_t groupe =
        base_sts::GroupeDeNom(FImportExport->Base(), GetCode(), GetLibelleLong(), Compte(GetEffectifPrevu()));
    if (groupe == 0) ErreurTransfert(AErreur);
    else AjouterTranslation(groupe);
}

// --- Memberships

void TArticleDivisionAppartenance::DeclarerIndexArticle(TClasseArticle, TTable* ATable) {
    ATable->AjouterIndex(u"DivisionAppartenanceParNumeroDivisionEtNumeroGroupe",
                         {1, dtTriCroissant, 0, 0, dtTriCroissant, 0}, ruiCleUnique);
}

TDescriptionsChampsSTS TArticleDivisionAppartenance::DescriptionChamps() const {
    static const TDescriptionChampSTS kChamps[] = {{0, VSTS_ReferenceSansBlancsFinaux, AR_DIVISION, true},
                                                   {1, VSTS_Cardinal},
                                                   {2, VSTS_Cardinal, AR_AUCUN, false, false, 0, 99},
                                                   {3, VSTS_Cardinal}};
    return kChamps;
}

void TArticleDivisionAppartenance::DeclarerBalises(TListeAssociationsIDChampNomBalise* AListe) {
    AListe->Ajouter(u"CODE", 0, true, true);
    AListe->Ajouter(u"EFFECTIF_PREVU", 2, false, true);
    if (EnImport(AListe)) AListe->Ajouter(u"EFFECTIF_CALCULE", 3, false, true);
}

void TArticleDivisionAppartenance::LierAuParent(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    if (!FArticlePere) ErreurChampInconnu(messages_sts::RS_LierAuParent, AErreur);
    else SetNumeroGroupe(FArticlePere->NumeroEnregistrement());
}

void TArticleDivisionAppartenance::TransfererDansBase(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    uint32_t groupe = 0, division = 0;
    String codeDivision, codeGroupe;
    ComPtr<IErreurStatut> e;
    FImportExport->GetClePrimaireArticle(GetNumeroDivision(), AR_DIVISION, codeDivision, e);
    if (TTableImportExport* groupes = GetTable(AR_GROUPE))
        if (auto* g = dynamic_cast<TArticleGroupe*>(groupes->GetArticle(int32_t(GetNumeroGroupe()), 0)))
            codeGroupe = g->GetCode();
    const bool ok = Translater(AR_GROUPE, GetNumeroGroupe(), groupe) &&
                    Translater(AR_DIVISION, GetNumeroDivision(), division) &&
                    base_sts::TransfererDivisionAppartenance(
                        FImportExport->Base(), FImportExport->FNumeroEtablissementBase, groupe, division,
                        Trim(codeDivision), Trim(codeGroupe), EffectifDe(GetEffectifCalcule(), GetEffectifPrevu()));
    if (!ok) ErreurTransfert(AErreur);
}

void TArticleMEFAppartenance::DeclarerIndexArticle(TClasseArticle, TTable* ATable) {
    ATable->AjouterIndex(u"MEFAppartenanceParNumeroMEFEtNumeroStructureEtEstGroupe",
                         {0, dtTriCroissant, 0, 1, dtTriCroissant, 0, 2, dtTriCroissant, 0}, ruiCleUnique);
}

TDescriptionsChampsSTS TArticleMEFAppartenance::DescriptionChamps() const {
    static const TDescriptionChampSTS kChamps[] = {{0, VSTS_Reference, AR_MEF, true},
                                                   {1, VSTS_Cardinal},
                                                   {2, VSTS_Booleen},
                                                   {3, VSTS_Cardinal},
                                                   {4, VSTS_Cardinal}};
    return kChamps;
}

void TArticleMEFAppartenance::DeclarerBalises(TListeAssociationsIDChampNomBalise* AListe) {
    if (!EnImport(AListe)) return;
    AListe->Ajouter(u"CODE", 0, true, true);
    AListe->Ajouter(u"EFFECTIF_PREVU", 3, false, true);
    AListe->Ajouter(u"EFFECTIF_CALCULE", 4, false, true);
}

void TArticleMEFAppartenance::LierAuParent(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    if (!FArticlePere) {
        ErreurChampInconnu(messages_sts::RS_LierAuParent, AErreur);
        return;
    }
    SetNumeroStructure(FArticlePere->NumeroEnregistrement());
    SetEstGroupe(dynamic_cast<TArticleGroupe*>(FArticlePere) != nullptr);
}

void TArticleMEFAppartenance::TransfererDansBase(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    if (GetEstGroupe()) return;
    uint32_t mef = 0, division = 0;
    const bool ok = Translater(AR_MEF, GetNumeroMEF(), mef) && Translater(AR_DIVISION, GetNumeroStructure(), division) &&
                    base_sts::TransfererMEFAppartenance(FImportExport->Base(), division, mef,
                                                        EffectifDe(GetEffectifCalcule(), GetEffectifPrevu()));
    if (!ok) ErreurTransfert(AErreur);
}

} // namespace echange_national

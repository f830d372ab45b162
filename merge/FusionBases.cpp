#include "merge/FusionBases.h"

#include "data/persistence/NetBase.h"
#include "data/persistence/NetXi.h"
#include "data/xi/BaseXi.h"
#include "data/xi/IndexComparaison.h"
#include "data/xi/IndexXi.h"
#include "data/xi/TamponXi.h"
#include "data/xi/XiClientServeur.h"
#include "foundation/memory/Stockage.h"
#include "foundation/rtl/Format.h"

TLX_CLASS_IMPL(TFusionTable_)
TLX_CLASS_IMPL(TFusionBases)

namespace {

ComPtr<IErreur> ErreursCollectees(TNetParametresFusion* AParametres) {
    return ComPtr<IErreur>(AParametres ? AParametres->Erreur() : nullptr);
}

} // namespace

// TFusionTable_ ------------------------------------------------------------------------------

TFusionTable_::TFusionTable_(TClassXiCS AClassXi, TypeModesFusion AModesFusion)
    : FClassXi(AClassXi), FModesFusion(AModesFusion) {}

TNetParametresFusion* TFusionTable_::ParametresFusion() const {
    return FFusionBases ? FFusionBases->ParametresFusion() : nullptr;
}

void TFusionTable_::InitialiserTables() {
    FTableSrc = FFusionBases && FFusionBases->BaseXiSrc() ? FFusionBases->BaseXiSrc()->GetTableDeClasse(FClassXi)
                                                          : nullptr;
    FTableDest = FFusionBases && FFusionBases->BaseXiDest()
                     ? FFusionBases->BaseXiDest()->GetTableDeClasse(FClassXi)
                     : nullptr;
}

TIndexXi* TFusionTable_::GetIndexParcours() {
    return FTableSrc->IndexNaturel();
}

void TFusionTable_::FusionnerArticles(ComPtr<IErreur>& AErreur) {
    std::vector<uint32_t> numeros;
    GetIndexParcours()->NumerosDansOrdre(numeros);
    TNetParametresFusion* parametres = ParametresFusion();
    for (uint32_t numero : numeros) {
        ComPtr<IErreur> erreur;
        {
            TTamponXi article(FTableSrc);
            if (!FTableSrc->TryLireArticle(numero, article.Record())) continue;
            FusionnerArticle(numero, article.Record(), erreur);
        }
        if (erreur && parametres) parametres->AddErreur(erreur.get());
    }
    AErreur = ErreursCollectees(parametres);
}

void TFusionTable_::TraiterFusion(ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    InitialiserTables();
    if (!FTableSrc || !FTableDest) return;
    TNetParametresFusion* parametres = ParametresFusion();
    const TypeModeFusion mode = parametres ? parametres->ModeEnCours() : MF_TestConformite;
    if (!FModesFusion.Contains(mode)) return;
    TBaseCouranteFusion courante(parametres ? parametres->IBaseDest() : -1);
    PreparerFusion(AErreur);
    if (AErreur) return;
    try {
        if (mode == MF_TestConformite)
            TesterConformite(AErreur);
        else
            FusionnerArticles(AErreur);
    } catch (...) {
        ComPtr<IErreur> ignoree;
        TerminerFusion(ignoree);
        throw;
    }
    if (AErreur) {
        ComPtr<IErreur> ignoree;
        TerminerFusion(ignoree);
    } else {
        TerminerFusion(AErreur);
    }
}

void TFusionTable_::CreerTranslationIdent(uint32_t ANumeroSrc, uint32_t ANumeroDest) {
    FFusionBases->AjouterTranslation(FTableSrc ? FTableSrc->ClassType() : FClassXi, ANumeroSrc, ANumeroDest);
}

void TFusionTable_::SignalerRefus(uint32_t ANumeroSrc, const String& AArticle, const String& ARaison,
                                  ComPtr<IErreur>& AErreur) const {
    AErreur = ComPtr<IErreur>(
        new TErreurFusionArticle(Format(fusion_messages::RS_ArticleRefuse, AArticle, ARaison), ANumeroSrc, FClassXi));
}

uint32_t TFusionTable_::TenterCreation(const void* AArticle) {
    try {
        TTamponXi copie(FTableDest);
        FTableDest->CopierRecord(AArticle, copie.Record());
        return FTableDest->Creer(copie.Record());
    } catch (...) {
        return 0;
    }
}

void TFusionTable_::TrouverOuCreer(TIndexComparaison_* AIndex, uint32_t ANumeroSrc, const void* AArticle,
                                   uint32_t& ANumeroDest, int32_t ANbChamps, ComPtr<IErreur>& AErreur) {
    TIndexComparaison_* const index[] = {AIndex};
    const int32_t champs[] = {ANbChamps};
    TrouverOuCreerMultiIndex(index, AErreur, ANumeroDest, champs, AArticle, ANumeroSrc);
}

void TFusionTable_::TrouverOuCreerMultiIndex(std::span<TIndexComparaison_* const> AIndexes, ComPtr<IErreur>& AErreur,
                                             uint32_t& ANumeroDest, std::span<const int32_t> ANbChamps,
                                             const void* AArticle, uint32_t ANumeroSrc) {
    AErreur = nullptr;
    ANumeroDest = 0;
    for (size_t i = 0; i < AIndexes.size() && ANumeroDest == 0; ++i) {
        const int32_t champs = i < ANbChamps.size() ? ANbChamps[i] : 0;
        if (AIndexes[i]) ANumeroDest = AIndexes[i]->Chercher(AArticle, champs);
    }
    if (ANumeroDest == 0) ANumeroDest = TenterCreation(AArticle);
    if (ANumeroDest != 0)
        CreerTranslationIdent(ANumeroSrc, ANumeroDest);
    else
        AErreur = ComPtr<IErreur>(new TErreurFusionArticle(fusion_messages::RS_ArticleNonFusionne, ANumeroSrc, FClassXi));
}

void TFusionTable_::CreerArticleDest(uint32_t ANumeroSrc, const void* AArticle, ComPtr<IErreur>& AErreur,
                                     uint32_t& ANumeroDest) {
    AErreur = nullptr;
    ANumeroDest = TenterCreation(AArticle);
    if (ANumeroDest != 0)
        CreerTranslationIdent(ANumeroSrc, ANumeroDest);
    else
        AErreur = ComPtr<IErreur>(new TErreur(fusion_messages::RS_EchecCreation));
}

void TFusionTable_::ModifierArticleDest(uint32_t ANumeroDest, void* AArticle, ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    try {
        if (FTableDest->IndexIdent()) FTableDest->SetIdentArticle(AArticle, FTableDest->IdentDeNumero(ANumeroDest));
        FTableDest->Modifier(ANumeroDest, AArticle);
    } catch (...) {
        AErreur = ComPtr<IErreur>(new TErreur(fusion_messages::RS_EchecModification));
    }
}

uint32_t TFusionTable_::TrouverArticleDest(TIndexComparaison_* AIndex, uint32_t ANumeroSrc, void* ADest,
                                           const void* AArticle) {
    const uint32_t numero = AIndex ? AIndex->Chercher(AArticle, 0) : 0;
    if (numero == 0) return 0;
    CreerTranslationIdent(ANumeroSrc, numero);
    FTableDest->TryLireArticle(numero, ADest);
    return numero;
}

// TFusionBases -------------------------------------------------------------------------------

TFusionBases::TFusionBases(TNetBase* ANetBaseSrc, TNetBase* ANetBaseDest)
    : FNetBaseSrc(ANetBaseSrc), FNetBaseDest(ANetBaseDest),
      FBaseXiSrc(ANetBaseSrc ? ANetBaseSrc->BaseXi() : nullptr),
      FBaseXiDest(ANetBaseDest ? ANetBaseDest->BaseXi() : nullptr),
      FTranslateur(std::make_unique<TTranslateurCle>()),
      FDictionnaireFusionTable(std::make_unique<TAssociationClasseObjet>(true, false)) {}

TFusionBases::~TFusionBases() {
    FTranslateur.reset();
    FDictionnaireFusionTable.reset();
}

void TFusionBases::FaireAvantFusionnerAvec(ComPtr<IErreur>& AErreur) {
    AErreur = ErreursCollectees(FParametres);
}

void TFusionBases::FaireApresFusionnerAvec(ComPtr<IErreur>& AErreur) {
    AErreur = ErreursCollectees(FParametres);
}

void TFusionBases::AjouterFusionTable(TFusionTable_* AFusionTable) {
    TObject* ancien = FDictionnaireFusionTable->GetValeur(AFusionTable->ClassXi());
    FDictionnaireFusionTable->SetValeur(AFusionTable->ClassXi(), AFusionTable);
    delete ancien; // replaced values are not released by the map
    AFusionTable->SetFusionBases(this);
}

TFusionTable_* TFusionBases::FusionTable(TClassXiCS AClasse) const {
    return static_cast<TFusionTable_*>(FDictionnaireFusionTable->GetValeur(AClasse));
}

bool TFusionBases::TranslaterCle(TClassXiCS AClassXi, uint32_t& ANumero, bool AObligatoire) const {
    if (ANumero == 0) return !AObligatoire;
    return FTranslateur->Translater(AClassXi, ANumero);
}

void TFusionBases::AjouterTranslation(TClassXiCS AClassXi, uint32_t ANumeroSrc, uint32_t ANumeroDest) {
    FTranslateur->AjouterTranslation(AClassXi, ANumeroSrc, ANumeroDest);
}

void TFusionBases::Fusionner(TNetParametresFusion* AParametres, ComPtr<IErreur>& AErreur) {
    if (!FNetBaseSrc || !FNetBaseDest) {
        AErreur = ComPtr<IErreur>(new TErreur(fusion_messages::RS_BasesInexistantes));
        return;
    }
    AErreur = nullptr;
    FParametres = AParametres;
    struct TFinRun {
        TFusionBases* Fusion;
        ~TFinRun() { Fusion->FParametres = nullptr; }
    } fin{this};
    if (AParametres->Mode() == MF_TestConformite) return;
    AParametres->SetBaseSrc(FNetBaseSrc);
    AParametres->SetBaseDest(FNetBaseDest);
    const TypeModesFusion modes{MF_TestConformite, AParametres->Mode()};
    for (TypeModeFusion mode : {MF_TestConformite, MF_Fusion, MF_FusionClient, MF_Conversion}) {
        if (!modes.Contains(mode)) continue;
        AParametres->SetModeEnCours(mode);
        FaireAvantFusionnerAvec(AErreur);
        if (AErreur) return;
        bool arret = false;
        try {
            arret = FusionnerTables(mode, AErreur);
        } catch (...) {
            ComPtr<IErreur> ignoree;
            FaireApresFusionnerAvec(ignoree);
            throw;
        }
        if (!AErreur) {
            FaireApresFusionnerAvec(AErreur);
        } else {
            ComPtr<IErreur> ignoree;
            FaireApresFusionnerAvec(ignoree);
        }
        if (AErreur || arret) return;
    }
}

bool TFusionBases::FusionnerTables(TypeModeFusion AMode, ComPtr<IErreur>& AErreur) {
    for (int32_t i = 0; i < FNetBaseSrc->NombreNetTables(); ++i) {
        TNetXi* source = FNetBaseSrc->GetNetTableParNum(i);
        TNetXi* destination = FNetBaseDest->GetNetTableParNom(source->NomDonnee());
        if (!destination) continue;
        ComPtr<IErreur> resultat;
        TFusionTable_* fusion = source->Table() ? FusionTable(source->Table()->ClassType()) : nullptr;
        if (fusion) {
            fusion->SetNetTableDest(destination);
            fusion->TraiterFusion(resultat);
        }
        if (AMode == MF_Conversion && FBaseXiDest && destination->Table())
            FBaseXiDest->CreerArticlesInitiaux(destination->Table()->ClassType(), false);
        FParametres->RetrieveErreurAndClear(AErreur);
        if (AMode == MF_TestConformite && resultat) return true;
    }
    return false;
}

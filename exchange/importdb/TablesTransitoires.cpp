#include "exchange/importdb/TablesTransitoires.h"

#include "exchange/importdb/ChampArticle.h"
#include "exchange/importdb/ChampBooleen.h"
#include "exchange/importdb/ChampReference.h"
#include "exchange/importdb/GestionnaireIndicesExternes.h"
#include "foundation/collections/TranslateurCle.h"
#include "foundation/diagnostics/CustomTraceur.h"

#include <memory>
#include <vector>

TLX_CLASS_IMPL(TGestionnaireTablesTransitoires)
TLX_CLASS_IMPL(TTableDeTransitoires)
TLX_CLASS_IMPL(TArticleEtReference)
TLX_CLASS_IMPL(TCustomFiltreArticle_)
TLX_CLASS_IMPL(TCustomTraiterArticle_)

namespace {

TAssociationClasseObjet* g_tablesTransitoires = nullptr;

} // namespace

TArticle_* CreerArticleTransitoire(TClasseArticle AClasse, TCustomTable* ATable, TypeIndiceArticle ANumero) {
    return TGestionnaireTablesTransitoires::TableDeTransitoires(AClasse)->CreerTransitoire(ATable, ANumero);
}

// TGestionnaireTablesTransitoires --------------------------------------------------------------

TTableDeTransitoires* TGestionnaireTablesTransitoires::TableDeTransitoires(TClasseArticle AClasse) {
    if (!g_tablesTransitoires) {
        // Not owning: the tables are freed by the finaliser, after the association is gone.
        g_tablesTransitoires = new TAssociationClasseObjet(false, false);
        DeclarerFinaliseur(&TGestionnaireTablesTransitoires::Finaliser);
    }
    if (auto* table = static_cast<TTableDeTransitoires*>(g_tablesTransitoires->GetValeur(AClasse)))
        return table;
    auto* table = new TTableDeTransitoires(AClasse);
    g_tablesTransitoires->SetValeur(AClasse, table);
    return table;
}

TTableDeTransitoires* TGestionnaireTablesTransitoires::TableExistante(TClasseArticle AClasse) {
    return g_tablesTransitoires ? static_cast<TTableDeTransitoires*>(g_tablesTransitoires->GetValeur(AClasse))
                                : nullptr;
}

void TGestionnaireTablesTransitoires::Finaliser() {
    // Forgotten first, so that the tables being freed do not look for it.
    std::unique_ptr<TAssociationClasseObjet> association(g_tablesTransitoires);
    g_tablesTransitoires = nullptr;
    if (!association) return;
    std::vector<TObject*> tables;
    TClass classe;
    TObject* table;
    for (bool encore = association->PremierCouple(classe, table); encore;
         encore = association->CoupleSuivant(classe, table))
        tables.push_back(table);
    association.reset();
    for (TObject* t : tables) delete t;
}

void TGestionnaireTablesTransitoires::Oublier(TTableDeTransitoires* ATable) {
    if (!g_tablesTransitoires) return;
    if (g_tablesTransitoires->GetValeur(ATable->ClasseArticle()) != ATable) return;
    g_tablesTransitoires->SetValeur(ATable->ClasseArticle(), nullptr);
}

// TTableDeTransitoires ------------------------------------------------------------------------

TTableDeTransitoires::TTableDeTransitoires(TClasseArticle AClasseArticle)
    : TCustomTable(AClasseArticle, nullptr, true) {
    FArticleOrigine = new TChampReference(u"ArticleOrigine", this, FGestionnaireIndices.get(), AClasseArticle,
                                          true, RSR_ValeurParDefaut, true);
    AjouterChampSupplementaire(FArticleOrigine);
    FArticleARecycler = new TChampBooleen(u"ArticleARecycler", this, FGestionnaireIndices.get(), false);
    AjouterChampSupplementaire(FArticleARecycler);
}

TTableDeTransitoires::~TTableDeTransitoires() {
    TGestionnaireTablesTransitoires::Oublier(this);
}

TArticle_* TTableDeTransitoires::CreerTransitoire(TCustomTable* ATable, TypeIndiceArticle ANumero) {
    // A table without a number designates nothing; a number of no article neither.
    if (ANumero == IndiceArticleNul ? ATable != nullptr
                                    : !ATable || ANumero < 1 || !ATable->IndiceValide(ANumero - 1))
        return nullptr;
    int32_t slot;
    if (FARecycler.Count() > 0) {
        slot = int32_t(FARecycler.GetVal(0));
        FARecycler.Remove(uint32_t(slot));
        FArticleARecycler->SetValeur(slot, false);
    } else {
        slot = NouvelArticle();
    }
    TArticle_* article = ArticleEn(slot);
    if (ANumero != IndiceArticleNul) {
        SetOrigine(ANumero - 1, ATable, true, slot);
    } else {
        article->InitialiserNouveau();
    }
    return article;
}

void TTableDeTransitoires::Recycler(TArticle_* AArticle) {
    const int32_t slot = AArticle->Indice;
    int32_t position;
    if (AArticle->Table != this || !FGestionnaireIndices->IndiceExterneEnIndiceInterne(slot, position))
        return;
    if (FARecycler.Contains(uint32_t(slot))) return;
    // Only reference fields keep an index of their own to leave.
    for (TChampReference* champ : FChampsReference) champ->Desindexer(slot, true);
    for (auto& champ : FChamps) champ->ViderValeur(position);
    FArticleOrigine->Desindexer(slot, true);
    FArticleOrigine->ViderValeur(position);
    FArticleARecycler->SetValeur(slot, true);
    FARecycler.Add(uint32_t(slot));
    // The walk up the class chain costs less than a dynamic_cast, at every recycling.
    if (AArticle->InheritsFrom(&TArticle::ClassInfo)) static_cast<TArticle*>(AArticle)->Position = IndiceArticleNul;
}

void TTableDeTransitoires::SetOrigine(int32_t AIndiceOrigine, TCustomTable* ATable, bool ACopier,
                                      int32_t AIndice) {
    const bool nulle = !ATable || AIndiceOrigine == IndiceArticleNul;
    FArticleOrigine->SetValeur(AIndice,
                               nulle ? ReferenceArticleNulle : TypeReferenceArticle{AIndiceOrigine, ATable});
    if (ACopier && !nulle) CopierValeurs(ATable, AIndiceOrigine, AIndice);
}

void TTableDeTransitoires::GetReference(int32_t AIndice, TypeReferenceArticle& AReference) {
    AReference = FArticleOrigine->GetValeur(AIndice);
}

TCustomTable* TTableDeTransitoires::TableOrigine(int32_t AIndice) {
    return static_cast<TCustomTable*>(FArticleOrigine->GetValeur(AIndice).TableArticle);
}

TypeIndiceArticle TTableDeTransitoires::NumeroOrigine(int32_t AIndice) {
    const TypeReferenceArticle origine = FArticleOrigine->GetValeur(AIndice);
    return EstReferenceNulle(origine) ? IndiceArticleNul : origine.IndiceArticle + 1;
}

bool TTableDeTransitoires::AssignerArticleTransitoire(TArticle_* AArticle, int32_t AIndice) {
    if (!AssignerArticle(AArticle, AIndice)) return false;
    TypeReferenceArticle origine;
    AArticle->GetReference(origine);
    FArticleOrigine->SetValeur(AIndice, origine);
    return true;
}

bool TTableDeTransitoires::ModifierArticle(TypeIndiceArticle ANumero, TArticle_* AArticle) {
    FTableEnErreur = nullptr;
    const TypeReferenceArticle origine = FArticleOrigine->GetValeur(ANumero - 1);
    auto* table = dynamic_cast<TCustomTable*>(origine.TableArticle);
    if (EstReferenceNulle(origine) || !table) {
        DerniereErreur = erreurs_table::PasDArticleOriginal;
        return false;
    }
    if (table->ModifierArticle(origine.IndiceArticle + 1, AArticle)) return true;
    FTableEnErreur = table;
    DerniereErreur = table->DerniereErreur;
    return false;
}

bool TTableDeTransitoires::SupprimerArticle(TArticle_* AArticle) {
    FTableEnErreur = nullptr;
    const TypeReferenceArticle origine = FArticleOrigine->GetValeur(AArticle->Indice);
    auto* table = dynamic_cast<TCustomTable*>(origine.TableArticle);
    if (EstReferenceNulle(origine) || !table) return true;
    if (!table->Supprimer(origine.IndiceArticle + 1)) {
        FTableEnErreur = table;
        DerniereErreur = erreurs_table::SuppressionImpossible;
        return false;
    }
    FArticleOrigine->SetValeur(AArticle->Indice, ReferenceArticleNulle);
    return true;
}

void TTableDeTransitoires::OublierOrigineSupprimee(int32_t AIndice, TCustomTable* ATable) {
    FArticleOrigine->RemplacerParNul({AIndice, ATable});
}

void TTableDeTransitoires::OublierTable(TCustomTable* ATable) {
    for (int32_t slot : IndicesVivants())
        if (FArticleOrigine->GetValeur(slot).TableArticle == ATable)
            FArticleOrigine->SetValeur(slot, ReferenceArticleNulle);
}

void TTableDeTransitoires::LibererArticle(int32_t AIndiceInterne, int32_t AIndice) {
    FARecycler.Remove(uint32_t(AIndice));
    TCustomTable::LibererArticle(AIndiceInterne, AIndice);
}

void TTableDeTransitoires::Collecter() {
    if (NombreEnUsage() > 0)
        TTraceurParDefaut::TraceurParDefaut()->TracerChaine(
            u"Attention : Collecte d'instances valides : Classe article = " + String(FClasseArticle->Name));
    FGestionnaireIndices->Vider();
    for (auto& champ : FChamps) champ->Vider();
    for (auto& champ : FChampsSupplementaires) champ->Vider();
    FChampArticles->Vider();
    FARecycler = TypeEnsembleCardinal();
    TCustomTable::Collecter();
}

void TTableDeTransitoires::MessageErreur(String& AMessage) {
    if (DerniereErreur == erreurs_table::PasDArticleOriginal ||
        DerniereErreur == erreurs_table::PasDeChampOriginal || !FTableEnErreur) {
        TCustomTable::MessageErreur(AMessage);
        return;
    }
    FTableEnErreur->MessageErreur(AMessage);
}

// TArticleEtReference -------------------------------------------------------------------------

TArticleEtReference::~TArticleEtReference() {
    if (ArticleCourant && ArticleCourant->EstValide()) ArticleCourant->Recycler();
}

void TArticleEtReference::SetReference(const TypeReferenceArticle& AReference) {
    auto* table = dynamic_cast<TCustomTable*>(AReference.TableArticle);
    if (table != TableArticle) TableTransitoires = nullptr;
    TableArticle = table;
    IndiceArticle = AReference.IndiceArticle;
}

TArticle_* TArticleEtReference::GetArticle() {
    if (!TableArticle) return nullptr;
    if (!TableTransitoires)
        TableTransitoires =
            TGestionnaireTablesTransitoires::TableDeTransitoires(TableArticle->ClasseArticle());
    if (ArticleCourant && ArticleCourant->EstValide() && ArticleCourant->Table == TableTransitoires) {
        TypeReferenceArticle reference;
        ArticleCourant->GetReference(reference);
        if (reference.IndiceArticle != IndiceArticle || reference.TableArticle != TableArticle)
            TableTransitoires->SetOrigine(IndiceArticle, TableArticle, true, ArticleCourant->Indice);
        return ArticleCourant;
    }
    if (ArticleCourant && ArticleCourant->EstValide()) ArticleCourant->Recycler();
    ArticleCourant =
        CreerArticleTransitoire(TableArticle->ClasseArticle(), TableArticle,
                                IndiceArticle == IndiceArticleNul ? IndiceArticleNul : IndiceArticle + 1);
    return ArticleCourant;
}

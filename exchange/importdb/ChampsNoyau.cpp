// The typed fields of the import kernel: the value fields, the article column and the
// reference fields.

#include "exchange/importdb/ChampArticle.h"
#include "exchange/importdb/ChampBooleen.h"
#include "exchange/importdb/ChampCardinal.h"
#include "exchange/importdb/ChampDuree.h"
#include "exchange/importdb/ChampInt64.h"
#include "exchange/importdb/ChampInteger.h"
#include "exchange/importdb/ChampInterface.h"
#include "exchange/importdb/ChampObject.h"
#include "exchange/importdb/ChampReal.h"
#include "exchange/importdb/ChampReference.h"
#include "exchange/importdb/ChampSingle.h"
#include "exchange/importdb/ChampString.h"
#include "exchange/importdb/ChampTDateTime.h"
#include "exchange/importdb/Index.h"
#include "exchange/importdb/Referentiel.h"
#include "exchange/importdb/Table.h"
#include "exchange/importdb/TablesTransitoires.h"

TLX_CLASS_IMPL(TChampCardinal)
TLX_CLASS_IMPL(TChampInteger)
TLX_CLASS_IMPL(TChampInt64)
TLX_CLASS_IMPL(TChampBooleen)
TLX_CLASS_IMPL(TChampSingle)
TLX_CLASS_IMPL(TChampReal)
TLX_CLASS_IMPL(TChampString)
TLX_CLASS_IMPL(TChampTDateTime)
TLX_CLASS_IMPL(TChampDuree)
TLX_CLASS_IMPL(TChampObject)
TLX_CLASS_IMPL(TChampInterface)
TLX_CLASS_IMPL(TChampArticle)
TLX_CLASS_IMPL(TChampReference)

// TChampArticle -------------------------------------------------------------------------------

TChampArticle::TChampArticle(const String& ANom, TCustomTable* ATable,
                             TGestionnaireIndicesExternes* AGestionnaireIndices, bool ALibererValeurs)
    : TChampObject(ANom, ATable, AGestionnaireIndices, ALibererValeurs) {}

TChampArticle::~TChampArticle() {
    Compacter();
}

TObject* TChampArticle::GetValeur(int32_t AIndice) {
    int32_t position;
    if (!FGestionnaireIndices->IndiceExterneEnIndiceInterne(AIndice, position)) return nullptr;
    TObject* article = FTableau->GetElement(position);
    if (article) return article;
    TArticle_* cree =
        FTable->ClasseArticle()->Construire(FTable, this, AIndice + 1, FTable->EstTransitoire() ? 1 : 0);
    if (!cree) return nullptr;
    FTableau->SetElement(position, cree);
    FArticlesCrees.push_back(cree);
    return cree;
}

TArticle_* TChampArticle::ArticleExistant(int32_t AIndice) {
    TObject* const* article = Pointeur(AIndice);
    return article ? static_cast<TArticle_*>(*article) : nullptr;
}

void TChampArticle::Assign(TCustomChamp* AChamp) {
    TChampObject::Assign(AChamp);
    Compacter();
}

void TChampArticle::Compacter() {
    TChampObject::Compacter();
    for (int32_t i = 0; i < FTableau->GetNombreElements(); ++i) FTableau->SetElement(i, nullptr);
    std::vector<TArticle_*> crees;
    crees.swap(FArticlesCrees);
    for (TArticle_* article : crees) delete article;
}

// TChampReference -----------------------------------------------------------------------------

TChampReference::TChampReference(const String& ANom, TCustomTable* ATable,
                                 TGestionnaireIndicesExternes* AGestionnaireIndices, TClasseArticle AClasse,
                                 bool ANilAutorise, TypeRegleSuppressionReference ARegleSuppression,
                                 bool AAvecIndex)
    : _CHAMP_CLASS_(ANom, ATable, AGestionnaireIndices, false), ClasseCible(AClasse),
      NilAutorise(ANilAutorise), RegleSuppression(ARegleSuppression) {
    TReferentiel::DeclarerReferencant(this, AClasse);
    if (AAvecIndex) FIndex = std::make_unique<TIndexReferences>(this);
}

TChampReference::~TChampReference() {
    TReferentiel::EnleverReferencant(this, ClasseCible);
    FIndex.reset();
}

bool TChampReference::TableDuNoyau() const {
    return FTable != nullptr;
}

void TChampReference::SetValeur(int32_t AIndice, TypeReferenceArticle AValeur) {
    int32_t position;
    if (!FGestionnaireIndices->IndiceExterneEnIndiceInterne(AIndice, position)) return;
    // An article pending in the index that stays pending is not taken out of the pending set
    // and put back (two shifts of the set for each write).
    if (FIndex && TableDuNoyau() && (NilAutorise || AValeur.TableArticle) && FIndex->ResteEnAttente(AIndice)) {
        FTableau->SetElement(position, AValeur);
        return;
    }
    Desindexer(AIndice, true);
    FTableau->SetElement(position, AValeur);
    Indexer(AIndice);
}

bool TChampReference::Indexer(int32_t AIndice) {
    if (!FIndex || !TableDuNoyau()) return true;
    if (!NilAutorise && !GetValeur(AIndice).TableArticle) return false;
    if (FIndex->PlacerCreeEnAttente(AIndice)) return true;
    TypeNumerosChamp champ;
    champ.Include(uint8_t(FNumeroChamp & 0xFF));
    return FIndex->Inserer(AIndice, champ, false, true);
}

void TChampReference::Desindexer(int32_t AIndice, bool ASuppression) {
    if (!FIndex || !TableDuNoyau()) return;
    TypeNumerosChamp champ;
    champ.Include(uint8_t(FNumeroChamp & 0xFF));
    FIndex->Retirer(AIndice, champ, ASuppression);
}

void TChampReference::GetReference(int32_t AIndice, TypeReferenceArticle& AReference) {
    AReference = GetValeur(AIndice);
}

void TChampReference::Vider() {
    _CHAMP_CLASS_::Vider();
    if (FIndex) FIndex->Vider();
}

void TChampReference::AffecterReference(int32_t AIndiceArticle, TCustomTable* ATable, int32_t AIndice) {
    if (!ATable || AIndiceArticle == IndiceArticleNul)
        SetValeur(AIndice, ReferenceArticleNulle);
    else
        SetValeur(AIndice, {AIndiceArticle, ATable});
}

void TChampReference::AffecterArticle(TArticle_* AArticle, int32_t AIndice) {
    if (!AArticle)
        SetValeur(AIndice, ReferenceArticleNulle);
    else
        SetValeur(AIndice, {AArticle->Indice, AArticle->Table});
}

bool TChampReference::EstValide(const TypeReferenceArticle& AReference) const {
    if (NilAutorise) return true;
    auto* table = dynamic_cast<TCustomTable*>(AReference.TableArticle);
    if (RegleSuppression == RSR_ValeurParDefaut)
        return table && ClasseCible->ArticleParDefaut(table) != nullptr;
    return table != nullptr;
}

bool TChampReference::RemplacerParNul(const TypeReferenceArticle& AReference) {
    // The referencing articles are gathered before any value changes: a change moves the
    // article in the field's own index.
    TListeArticles liste;
    ChercherReferencants(AReference, nullptr, liste);
    for (const TypeReferenceArticle& r : liste.FItems) SetValeur(r.IndiceArticle, ReferenceArticleNulle);
    return liste.NombreElements() > 0;
}

void TChampReference::ChercherReferencants(const TypeReferenceArticle& AReference,
                                           ICustomFiltreArticle* AFiltre, TListeArticles& AListe) {
    if (FIndex) {
        FIndex->ChercherReferencants(AReference, AFiltre, AListe);
        return;
    }
    AListe.Vider();
    int32_t trouve = IndiceArticleNul;
    int32_t depart = IndiceArticleNul;
    while (ChercherValeur(AReference, trouve, depart, true)) {
        if (AFiltre) AFiltre->SetReference({trouve, FTable});
        if (!AFiltre || AFiltre->Accepter(this)) AListe.Ajouter(trouve, FTable);
        // The next search starts after this match.
        int32_t position;
        if (!FGestionnaireIndices->IndiceExterneEnIndiceInterne(trouve, position) ||
            !FGestionnaireIndices->IndiceInterneEnIndiceExterne(position + 1, depart))
            break;
    }
}

#include "exchange/importdb/Table.h"

#include "data/verification/ChainageErreurs.h"
#include "exchange/importdb/Base.h"
#include "exchange/importdb/ChampArticle.h"
#include "exchange/importdb/ChampInterface.h"
#include "exchange/importdb/ChampObject.h"
#include "exchange/importdb/ChampReference.h"
#include "exchange/importdb/ChampString.h"
#include "exchange/importdb/Collectable.h"
#include "exchange/importdb/GestionnaireIndicesExternes.h"
#include "exchange/importdb/Index.h"
#include "exchange/importdb/Referentiel.h"
#include "exchange/importdb/TablesTransitoires.h"
#include "foundation/diagnostics/CustomTraceur.h"
#include "foundation/objects/MetaInfo.h"

#include <algorithm>
#include <functional>

TLX_CLASS_IMPL(EReferencementExterne)
TLX_CLASS_IMPL(TCustomTable)
TLX_CLASS_IMPL(TTable)

namespace {

// The table's collectable: a collection request honoured by its options collects the table.
class TCollectableTable : public TCustomCollectable {
    TLX_CLASS(TCollectableTable, TCustomCollectable)
public:
    TCollectableTable(TCustomTable* ATable, IInterface* AConteneur)
        : TCustomCollectable(false, AConteneur), FTable(ATable) {}
    void Collecter(TypeOptionsCollecte AModeCollectable, ComPtr<IErreur>& AErreur) override {
        if (OptionsHonorees(AModeCollectable).Empty()) return;
        FTable->Collecter();
        TCustomCollectable::Collecter(AModeCollectable, AErreur);
    }

private:
    TCustomTable* FTable;
};

// Each field number of a set of modified fields, in order: only the table's fields are looked at
// (walking the set's 256 possible members one by one costs more than copying a short article).
template <class F>
void PourChaqueChamp(const TypeNumerosChamp& AChamps, int32_t ANombreChamps, F&& AFaire) {
    const int32_t nombre = std::min(ANombreChamps, 256);
    for (int32_t i = 0; i < nombre; ++i)
        if (AChamps.Contains(uint8_t(i))) AFaire(uint8_t(i));
}

const char16_t* const SMetaInfoManquante =
    u"Les méta-informations de nom \"%s\" sont incomplètes ou manquantes.";

String TexteErreurTable(int32_t ACode) {
    switch (ACode) {
    case erreurs_table::ArticleInexistant:
        return u"Article inexistant";
    case erreurs_table::CreationDoublon:
        return u"Création d'un doublon";
    case erreurs_table::ErreurIndexation:
        return u"Erreur sur indexation";
    case erreurs_table::IndexInexistant:
        return u"Index non existant";
    case erreurs_table::EchecTri:
        return u"Echec dans le tri des articles selon index";
    case erreurs_table::SuppressionImpossible:
        return u"Suppression article impossible";
    case erreurs_table::AssignationImpossible:
        return u"Assignation impossible";
    case erreurs_table::PasDeChampOriginal:
        return u"TableDeTransitoires : Pas de champ original";
    case erreurs_table::PasDArticleOriginal:
        return u"TableDeTransitoires : Pas d'article original";
    default:
        return {};
    }
}

} // namespace

TLX_CLASS_IMPL(TCollectableTable)

// Construction --------------------------------------------------------------------------------

TCustomTable::TCustomTable(TClasseArticle AClasseArticle, TBase* ABase, bool ATransitoire)
    : TObjetInterfacable(false), FClasseArticle(AClasseArticle), FBase(ABase),
      FGestionnaireIndices(std::make_unique<TGestionnaireIndicesExternes>()), FTransitoire(ATransitoire) {
    FChampArticles = std::make_unique<TChampArticle>(u"Articles", this, FGestionnaireIndices.get(), false);
    TReferentiel::DeclarerClasseArticle(AClasseArticle);
    {
        TVerrouMetaInfo verrou;
        AClasseArticle->DeclarerMetaInfoChamps();
    }
    CreerChamps();
    TReferentiel::DeclarerTable(this);
    FCollectable = std::make_unique<TCollectableTable>(this, nullptr);
    TSingletonCollectables::Ajouter(static_cast<ICollectable*>(FCollectable.get()));
}

TCustomTable::~TCustomTable() {
    if (FCollectable) TSingletonCollectables::Enlever(static_cast<ICollectable*>(FCollectable.get()));
    TReferentiel::EnleverTable(this);
    // No transient copy keeps an origin in a table that is gone.
    if (!FTransitoire)
        if (TTableDeTransitoires* transitoires =
                TGestionnaireTablesTransitoires::TableExistante(FClasseArticle))
            transitoires->OublierTable(this);
    FChampArticles.reset();
    FColonnesAJour = false;
    FColonnesTexte.clear();
    FColonnesReference.clear();
    FAutresColonnes.clear();
    FChampsSupplementaires.clear();
    FChamps.clear();
    FCollectable.reset();
}

void TCustomTable::CreerChamps() {
    std::unique_ptr<TListeChampsPublies> publies(TReferentiel::ConstruireListeChampsPublies(FClasseArticle));
    for (int32_t i = 0; i < publies->Count(); ++i) {
        const TChampPublie& p = *(*publies)[i];
        TCustomChamp* champ = nullptr;
        if (p.Type == tkClass && p.Classe->InheritsFrom(&TArticle_::ClassInfo)) {
            champ = new TChampReference(p.Libelle, this, FGestionnaireIndices.get(),
                                        static_cast<TClasseArticle>(p.Classe), p.NilAutorise,
                                        p.RegleSuppression, p.AvecIndex);
        } else if (p.Type == tkClass) {
            champ = new TChampObject(p.Libelle, this, FGestionnaireIndices.get(),
                                     p.LibererObjets && !FTransitoire);
        } else if (p.Type == tkInterface) {
            champ = new TChampInterface(p.Libelle, this, FGestionnaireIndices.get(), false);
        } else {
            TClasseChamp classe;
            {
                TVerrouMetaInfo verrou;
                classe = TCustomChamp::ClasseChampDuType(p.NomDuType);
            }
            if (!classe) throw Exception(Format(SMetaInfoManquante, p.NomDuType));
            champ = classe->Construire(p.Libelle, this, FGestionnaireIndices.get(), false);
        }
        AjouterChamp(champ);
    }
}

TCustomChamp* TCustomTable::AjouterChamp(TCustomChamp* AChamp) {
    FChamps.emplace_back(AChamp);
    FColonnesAJour = false;
    if (!FPremierChamp) FPremierChamp = AChamp;
    if (auto* reference = dynamic_cast<TChampReference*>(AChamp)) FChampsReference.push_back(reference);
    return AChamp;
}

void TCustomTable::AjouterChampSupplementaire(TCustomChamp* AChamp) {
    FChampsSupplementaires.emplace_back(AChamp);
    FColonnesAJour = false;
    if (!FPremierChamp) FPremierChamp = AChamp;
}

bool TCustomTable::ChercherInterface(const TGUID& IID, void** Obj) {
    if (IID == ICollectable::IID && FCollectable) {
        *Obj = static_cast<ICollectable*>(FCollectable.get());
        return true;
    }
    return InterfacesDe<IXMLExportable, ITracable, IVerifiable>(this, IID, Obj) ||
           TObjetInterfacable::ChercherInterface(IID, Obj);
}

// Columns -------------------------------------------------------------------------------------

namespace {
// GetChamp's refusal, out of its way: every field read or written asks for its field.
[[noreturn, gnu::noinline, gnu::cold]] void LeverChampInexistantTable(int32_t ANumeroChamp) {
    throw EListError(Format(rtl_messages::SListIndexError, ANumeroChamp));
}
} // namespace

TCustomChamp* TCustomTable::GetChamp(int32_t ANumeroChamp) const {
    if (ANumeroChamp < 0 || ANumeroChamp >= NombreChamps()) LeverChampInexistantTable(ANumeroChamp);
    return FChamps[size_t(ANumeroChamp)].get();
}

int32_t TCustomTable::NombreArticles() const {
    return FGestionnaireIndices->NombreIndicesVivants();
}

bool TCustomTable::IndiceValide(int32_t AIndice) const {
    int32_t position;
    return FGestionnaireIndices->IndiceExterneEnIndiceInterne(AIndice, position);
}

std::vector<int32_t> TCustomTable::IndicesVivants() const {
    std::vector<int32_t> indices;
    indices.reserve(size_t(NombreArticles()));
    const TArrayOfInteger& libres = FGestionnaireIndices->IndicesExternesARecycler();
    int32_t l = 0;
    for (int32_t i = 0; i <= FGestionnaireIndices->PlusGrandIndiceExterneAttribue(); ++i) {
        if (l < libres.GetNombreElements() && libres.GetElement(l) == i) {
            ++l;
            continue;
        }
        indices.push_back(i);
    }
    return indices;
}

TArticle* TCustomTable::ArticleEn(int32_t AIndice) {
    return static_cast<TArticle*>(static_cast<TArticle_*>(FChampArticles->GetValeur(AIndice)));
}

void TCustomTable::GrouperColonnes() {
    FColonnesTexte.clear();
    FColonnesReference.clear();
    FAutresColonnes.clear();
    for (const auto* champs : {&FChamps, &FChampsSupplementaires})
        for (const auto& champ : *champs) {
            if (champ->ClassType() == &TChampString::ClassInfo)
                FColonnesTexte.push_back(static_cast<TChampString*>(champ.get()));
            else if (champ->ClassType() == &TChampReference::ClassInfo)
                FColonnesReference.push_back(static_cast<TChampReference*>(champ.get()));
            else
                FAutresColonnes.push_back(champ.get());
        }
    FTousLesChamps = TypeNumerosChamp();
    for (int32_t i = 0; i < std::min(NombreChamps(), 256); ++i) FTousLesChamps.Include(uint8_t(i));
    std::stable_sort(FAutresColonnes.begin(), FAutresColonnes.end(), [](TCustomChamp* A, TCustomChamp* B) {
        return std::less<>()(A->ClassType(), B->ClassType());
    });
    FColonnesAJour = true;
}

int32_t TCustomTable::NouvelArticle() {
    const int32_t indice = FGestionnaireIndices->NouvelIndice();
    if (!FColonnesAJour) GrouperColonnes();
    // A new index has no freed index below it: its position is the index itself. Each column
    // takes its value apart from the others: their order does not matter.
    for (TChampString* champ : FColonnesTexte) champ->TChampString::InsererValeur(indice);
    for (TChampReference* champ : FColonnesReference) champ->TChampReference::InsererValeur(indice);
    for (TCustomChamp* champ : FAutresColonnes) champ->InsererValeur(indice);
    FChampArticles->InsererValeur(indice);
    return indice;
}

void TCustomTable::Reserver(int32_t ANombre) {
    for (auto& champ : FChamps) champ->Reserver(ANombre);
    for (auto& champ : FChampsSupplementaires) champ->Reserver(ANombre);
    FChampArticles->Reserver(ANombre);
    // Every new article goes to each reference field's own index.
    for (TChampReference* champ : FChampsReference)
        if (champ->Index()) champ->Index()->Reserver(ANombre);
}

void TCustomTable::LibererArticle(int32_t AIndiceInterne, int32_t AIndice) {
    // An article object of the freed number no longer shows an article.
    if (TArticle_* article = FChampArticles->ArticleExistant(AIndice)) {
        article->Table = nullptr;
        article->Indice = IndiceArticleNul;
    }
    FGestionnaireIndices->LibererIndiceExterne(AIndice);
    for (auto& champ : FChamps) champ->SupprimerValeur(AIndiceInterne);
    for (auto& champ : FChampsSupplementaires) champ->SupprimerValeur(AIndiceInterne);
    FChampArticles->SupprimerValeur(AIndiceInterne);
}

bool TCustomTable::SupprimerIndice(TypeIndiceArticle ANumero) {
    int32_t position;
    if (ANumero < 1 || !FGestionnaireIndices->IndiceExterneEnIndiceInterne(ANumero - 1, position)) {
        DerniereErreur = erreurs_table::ArticleInexistant;
        return false;
    }
    LibererArticle(position, ANumero - 1);
    return true;
}

bool TCustomTable::CopierValeurs(TCustomTable* ATableSource, int32_t AIndiceSource, int32_t AIndice) {
    for (int32_t i = 0; i < NombreChamps(); ++i)
        FChamps[size_t(i)]->CopierValeur(ATableSource->GetChamp(i), AIndiceSource, AIndice);
    return true;
}

TypeNumerosChamp TCustomTable::ChampsModifies(TArticle_* AArticle, int32_t AIndice, bool ACreation) {
    // A creation writes every field: the set of them is made once.
    if (ACreation) {
        if (!FColonnesAJour) GrouperColonnes();
        return FTousLesChamps;
    }
    TypeNumerosChamp modifies;
    const int32_t nombre = std::min(NombreChamps(), 256);
    TCustomTable* source = AArticle->Table;
    for (int32_t i = 0; i < nombre; ++i) {
        TCustomChamp* champ = FChamps[size_t(i)].get();
        if (champ->ComparerValeur(source->GetChamp(i), AArticle->Indice, AIndice, 0, nullptr) != 0)
            modifies.Include(uint8_t(i));
    }
    return modifies;
}

void TCustomTable::CopierChamps(TArticle_* AArticle, int32_t AIndice, const TypeNumerosChamp& AChamps) {
    TCustomTable* source = AArticle->Table;
    PourChaqueChamp(AChamps, NombreChamps(), [&](uint8_t i) {
        FChamps[i]->CopierValeur(source->GetChamp(i), AArticle->Indice, AIndice);
    });
}

bool TCustomTable::Ecrire(TArticle_* AArticle, int32_t& AIndice) {
    const bool creation = AIndice == IndiceArticleNul;
    const TypeNumerosChamp modifies = ChampsModifies(AArticle, AIndice, creation);
    if (!creation && modifies.Empty()) return true;
    if (creation) AIndice = NouvelArticle();
    CopierChamps(AArticle, AIndice, modifies);
    return true;
}

void TCustomTable::Assign(TCustomTable* ATable) {
    if (!ATable || ATable == this || ATable->FClasseArticle != FClasseArticle) return;
    FGestionnaireIndices->Assign(*ATable->FGestionnaireIndices);
    for (int32_t i = 0; i < NombreChamps(); ++i) FChamps[size_t(i)]->Assign(ATable->GetChamp(i));
    FChampArticles->Assign(ATable->FChampArticles.get());
}

void TCustomTable::GetReference(int32_t AIndice, TypeReferenceArticle& AReference) {
    AReference = {AIndice, this};
}

bool TCustomTable::AssignerArticle(TArticle_* AArticle, int32_t AIndice) {
    if (!IndiceValide(AIndice)) {
        DerniereErreur = erreurs_table::ArticleInexistant;
        return false;
    }
    int32_t indice = AIndice;
    if (!Ecrire(AArticle, indice)) {
        DerniereErreur = erreurs_table::AssignationImpossible;
        return false;
    }
    return true;
}

bool TCustomTable::AssignerArticleTransitoire(TArticle_* AArticle, int32_t AIndice) {
    return AssignerArticle(AArticle, AIndice);
}

bool TCustomTable::ModifierArticle(TypeIndiceArticle ANumero, TArticle_* AArticle) {
    int32_t indice = ANumero - 1;
    if (ANumero < 1 || !IndiceValide(indice)) {
        DerniereErreur = erreurs_table::ArticleInexistant;
        return false;
    }
    return Ecrire(AArticle, indice);
}

bool TCustomTable::SupprimerArticle(TArticle_* AArticle) {
    return SupprimerIndice(AArticle->Indice == IndiceArticleNul ? IndiceArticleNul : AArticle->Indice + 1);
}

bool TCustomTable::Supprimer(TypeIndiceArticle ANumero) {
    return SupprimerIndice(ANumero);
}

void TCustomTable::MessageErreur(String& AMessage) {
    AMessage = TexteErreurTable(DerniereErreur);
}

void TCustomTable::Collecter() {
    FGestionnaireIndices->Compacter();
    for (auto& champ : FChamps) champ->Compacter();
    for (auto& champ : FChampsSupplementaires) champ->Compacter();
    FChampArticles->Compacter();
}

// References ----------------------------------------------------------------------------------

void TCustomTable::VerifierReferences(int32_t AIndice, ComPtr<IErreur>& AErreur) {
    for (TChampReference* champ : FChampsReference) {
        if (champ->EstValide(champ->GetValeur(AIndice))) continue;
        ComPtr<IErreur> erreur(new TErreur(Format(u"Référence nulle non autorisée pour le champ %s.%s",
                                                  String(FClasseArticle->Name), champ->Nom())));
        AjouterErreurResultat(erreur.get(), AErreur, u"Erreur de règle d'intégrité du champ référence");
    }
}

// Verification, trace and dump -----------------------------------------------------------------

void TCustomTable::Verifier(IOptionsVerification*, ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
}

void TCustomTable::TexteResume(String& ATexte) {
    ATexte = Format(u"Table de '%s' (%d élément(s))", String(FClasseArticle->Name), NombreArticles());
}

String TCustomTable::TracerAttributs(TCustomTraceur*) {
    return {};
}

String TCustomTable::TracerElements(bool, TCustomTraceur*) {
    return {};
}

String TCustomTable::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
    if (!FTracageActif) return {};
    return TracerParagrapheClasse(*this, ClassName(), AComplet, ATraceur);
}

String TCustomTable::DescriptionTrace() {
    String texte;
    TexteResume(texte);
    return texte;
}

void TCustomTable::SaveToXMLNode(const TNoeudXML& ANoeud, TypeGenreContenuExportXML, TNoeudXML& ANoeudCree) {
    ANoeudCree = AjouterElementXML(ANoeud, u"table");
    ANoeudCree.SetAttribute(u"classe", String(FClasseArticle->Name));
}

// TTable --------------------------------------------------------------------------------------

TTable::TTable(TClasseArticle AClasseArticle, bool AAvecIndex0, TBase* ABase)
    : TCustomTable(AClasseArticle, ABase, false) {
    if (AAvecIndex0) {
        NumeroIndex0 = AjouterIndex(u"Index0", std::span<const int32_t>(), ruiSansRegle);
        DeclarerIndexDeTable();
        AClasseArticle->DeclarerIndexArticle(this);
    }
    NombreIndexStatiques = NombreIndex();
}

TTable::~TTable() {
    Etat = EI_Detruite;
    for (auto& index : FIndex)
        if (index) index->Etat = EI_Detruite;
}

void TTable::CreerArticlesParDefaut() {
    FClasseArticle->CreerArticlesParDefaut(this);
}

TIndex* TTable::IndexNumero(int32_t ANumeroIndex) {
    if (ANumeroIndex < 0 || ANumeroIndex >= NombreIndex())
        throw EListError(Format(rtl_messages::SListIndexError, ANumeroIndex));
    TIndex* index = FIndex[size_t(ANumeroIndex)].get();
    if (!index) DerniereErreur = erreurs_table::IndexInexistant;
    return index;
}

int32_t TTable::AjouterIndex(const String& ANom, std::span<const int32_t> AComposants,
                             TypeRegleUniciteIndex ARegle) {
    std::unique_ptr<TIndex> index;
    try {
        index = std::make_unique<TIndex>(ANom, ARegle, AComposants, this);
    } catch (const Exception&) {
        return IndiceArticleNul;
    }
    index->Etat = Etat == EI_EnChargement ? EI_EnChargement : EI_Valide;
    FIndex.push_back(std::move(index));
    return NombreIndex() - 1;
}

void TTable::EnleverIndex(int32_t ANumeroIndex) {
    if (ANumeroIndex < NombreIndexStatiques || ANumeroIndex >= NombreIndex()) return;
    FIndex[size_t(ANumeroIndex)].reset();
}

int32_t TTable::GetNumeroIndexParNom(StringView ANomIndex) {
    for (const auto& [nom, numero] : FNumerosParNom)
        if (nom == ANomIndex && FIndex[size_t(numero)]) return numero;
    for (int32_t i = 0; i < NombreIndex(); ++i)
        if (FIndex[size_t(i)] && AnsiSameText(FIndex[size_t(i)]->Nom, ANomIndex)) {
            std::erase_if(FNumerosParNom, [&](const auto& ANom) { return ANom.first == ANomIndex; });
            FNumerosParNom.emplace_back(String(ANomIndex), i);
            return i;
        }
    return IndiceArticleNul;
}

TArticle* TTable::GetArticle(TypeIndiceArticle ANumero, uint8_t AGenre) {
    if (ANumero < 1 || !IndiceValide(ANumero - 1)) {
        DerniereErreur = erreurs_table::ArticleInexistant;
        return nullptr;
    }
    if (AGenre == 1) return static_cast<TArticle*>(CreerArticleTransitoire(FClasseArticle, this, ANumero));
    return ArticleEn(ANumero - 1);
}

TArticle* TTable::GetArticleALaPosition(int32_t ANumeroIndex, int32_t APosition, uint8_t AGenre) {
    TIndex* index = IndexNumero(ANumeroIndex);
    if (!index) return nullptr;
    const int32_t indice = index->IndiceALaPosition(APosition);
    if (indice == IndiceArticleNul) {
        DerniereErreur = erreurs_table::ArticleInexistant;
        return nullptr;
    }
    TArticle* article = GetArticle(indice + 1, AGenre);
    if (article) article->Position = APosition;
    return article;
}

TypeIndiceArticle TTable::Ajouter(TArticle_* AArticle) {
    // The walk up the class chain costs less than a dynamic_cast, at every creation.
    auto* article = AArticle->InheritsFrom(&TArticle::ClassInfo) ? static_cast<TArticle*>(AArticle) : nullptr;
    if (article) article->OublierOrigine();
    int32_t indice = IndiceArticleNul;
    if (!Ecrire(AArticle, indice)) return IndiceArticleNul;
    if (MaintenirListe) FListeArticles.Ajouter(indice, this);
    if (article) article->Positionner(this, indice + 1, false);
    return indice + 1;
}

void TTable::SetMaintenirListe(bool AValeur) {
    MaintenirListe = AValeur;
    if (!AValeur) FListeArticles.Vider();
}

void TTable::SetEtat(TypeEtatInstance AEtat) {
    if (AEtat == Etat) return;
    for (auto& index : FIndex) {
        if (!index) continue;
        const TypeEtatInstance avant = index->Etat;
        index->SetEtat(AEtat);
        if (index->Etat == avant && avant != AEtat) {
            DerniereErreur = erreurs_table::EchecTri;
            return;
        }
    }
    Etat = AEtat;
}

// The write path. The only failure once values are written is an index refusing the article
// (an index already valid while the table still loads, or keys changed behind the indexes'
// back): the write is then undone.
bool TTable::Ecrire(TArticle_* AArticle, int32_t& AIndice) {
    const bool creation = AIndice == IndiceArticleNul;
    const TypeNumerosChamp modifies = ChampsModifies(AArticle, AIndice, creation);
    if (!creation && modifies.Empty()) return true;
    if (!EcriturePermise(AArticle, modifies)) return false;
    std::vector<std::unique_ptr<TValeurSauvee>> anciennes;
    std::vector<int32_t> placements;
    if (creation) {
        AIndice = NouvelArticle();
    } else {
        for (auto& index : FIndex) placements.push_back(index ? index->Placement(AIndice) : 0);
        for (auto& index : FIndex)
            if (index) index->Retirer(AIndice, modifies, false);
        PourChaqueChamp(modifies, NombreChamps(),
                        [&](uint8_t i) { anciennes.push_back(FChamps[i]->SauverValeur(AIndice)); });
    }
    CopierChamps(AArticle, AIndice, modifies);
    const int32_t refus = IndexerEcriture(AIndice, modifies, creation);
    if (refus < 0) return true;
    // Undone: the values (or the slot) go back, and each index holds the article where it did
    // before.
    if (creation) {
        AbandonnerEnPlace(AIndice);
        AIndice = IndiceArticleNul;
    } else {
        size_t k = 0;
        PourChaqueChamp(modifies, NombreChamps(),
                        [&](uint8_t i) { FChamps[i]->RestaurerValeur(AIndice, *anciennes[k++]); });
        for (size_t i = 0; i < FIndex.size(); ++i)
            if (FIndex[i]) FIndex[i]->Replacer(AIndice, placements[i]);
    }
    IndexEnErreur = refus;
    DerniereErreur = erreurs_table::ErreurIndexation;
    return false;
}

bool TTable::EcriturePermise(TArticle_* AArticle, const TypeNumerosChamp& AModifies) {
    if (Etat != EI_EnChargement) {
        for (int32_t i = 1; i < NombreIndex(); ++i) {
            TIndex* index = FIndex[size_t(i)].get();
            if (index && index->CreeraitDoublon(AArticle, AModifies)) {
                IndexEnErreur = i;
                DerniereErreur = erreurs_table::CreationDoublon;
                return false;
            }
        }
    }
    if (FBase && FBase->ReferencementInterne()) {
        for (TChampReference* champ : FChampsReference) {
            const int32_t numero = champ->NumeroChamp();
            if (numero > 255 || !AModifies.Contains(uint8_t(numero))) continue;
            TypeReferenceArticle valeur;
            AArticle->Table->GetChamp(numero)->GetReference(AArticle->Indice, valeur);
            if (EstReferenceNulle(valeur)) continue;
            auto* cible = dynamic_cast<TCustomTable*>(valeur.TableArticle);
            if (!cible || cible->Base() != FBase)
                throw EReferencementExterne(u"Référencement vers un article extérieur à la base interdit");
        }
    }
    return true;
}

int32_t TTable::IndexerEcriture(int32_t AIndice, const TypeNumerosChamp& AModifies, bool ACreation) {
    int32_t refus = -1;
    for (int32_t i = 0; i < NombreIndex() && refus < 0; ++i)
        if (TIndex* index = FIndex[size_t(i)].get();
            index && !(ACreation && index->PlacerCreeEnAttente(AIndice)) &&
            !index->Inserer(AIndice, AModifies, false, ACreation))
            refus = i;
    if (refus >= 0)
        for (auto& index : FIndex)
            if (index) index->Retirer(AIndice, {}, true);
    return refus;
}

void TTable::Reserver(int32_t ANombre) {
    TCustomTable::Reserver(ANombre);
    for (auto& index : FIndex)
        if (index) index->Reserver(ANombre);
}

int32_t TTable::NouvelArticleEnPlace() {
    const int32_t indice = NouvelArticle();
    // As a copied creation leaves them: every reference field's index holds the new article,
    // whose value is still null.
    for (TChampReference* champ : FChampsReference) champ->Indexer(indice);
    return indice;
}

TypeIndiceArticle TTable::AjouterEnPlace(TArticle_* AArticle) {
    const int32_t indice = AArticle->Indice;
    if (AArticle->Table != this || !IndiceValide(indice)) {
        DerniereErreur = erreurs_table::ArticleInexistant;
        return IndiceArticleNul;
    }
    const TypeNumerosChamp champs = ChampsModifies(AArticle, indice, true);
    if (!EcriturePermise(AArticle, champs)) return IndiceArticleNul;
    const int32_t refus = IndexerEcriture(indice, champs, true);
    if (refus >= 0) {
        IndexEnErreur = refus;
        DerniereErreur = erreurs_table::ErreurIndexation;
        return IndiceArticleNul;
    }
    if (MaintenirListe) FListeArticles.Ajouter(indice, this);
    return indice + 1;
}

void TTable::AbandonnerEnPlace(int32_t AIndice) {
    int32_t position;
    if (!FGestionnaireIndices->IndiceExterneEnIndiceInterne(AIndice, position)) return;
    for (auto& champ : FChamps) champ->Desindexer(AIndice, true);
    LibererArticle(position, AIndice);
}

bool TTable::ModifierArticle(TypeIndiceArticle ANumero, TArticle_* AArticle) {
    if (!TCustomTable::ModifierArticle(ANumero, AArticle)) return false;
    int32_t position;
    if (MaintenirListe && !FListeArticles.ChercherReference({ANumero - 1, this}, position))
        FListeArticles.Ajouter(ANumero - 1, this);
    return true;
}

bool TTable::ModifierReference(TypeIndiceArticle ANumero, int32_t ANumeroChamp,
                               const TypeReferenceArticle& AValeur) {
    const int32_t indice = ANumero - 1;
    if (ANumero < 1 || !IndiceValide(indice)) {
        DerniereErreur = erreurs_table::ArticleInexistant;
        return false;
    }
    auto* champ = dynamic_cast<TChampReference*>(GetChamp(ANumeroChamp));
    if (!champ) throw EInvalidCast(rtl_messages::SInvalidCast);
    bool indexe = ANumeroChamp > 255;
    for (auto& index : FIndex)
        if (index && index->ChampsConcernes.Contains(uint8_t(ANumeroChamp))) indexe = true;
    if (indexe) {
        // The indexes holding the field take the article again: the general write.
        TArticle* copie = GetArticle(ANumero, 1);
        if (!copie) return false;
        static_cast<TChampReference*>(copie->Table->GetChamp(ANumeroChamp))
            ->SetValeur(copie->Indice, AValeur);
        const bool ecrit = ModifierArticle(ANumero, copie);
        copie->Recycler();
        return ecrit;
    }
    if (champ->ComparerAvec(AValeur, indice, 0, nullptr) == 0) return true;
    if (FBase && FBase->ReferencementInterne() && !EstReferenceNulle(AValeur)) {
        auto* cible = dynamic_cast<TCustomTable*>(AValeur.TableArticle);
        if (!cible || cible->Base() != FBase)
            throw EReferencementExterne(u"Référencement vers un article extérieur à la base interdit");
    }
    champ->EcrireValeur(indice, AValeur);
    int32_t position;
    if (MaintenirListe && !FListeArticles.ChercherReference({indice, this}, position))
        FListeArticles.Ajouter(indice, this);
    return true;
}

bool TTable::Supprimer(TypeIndiceArticle ANumero) {
    TArticle* article = GetArticle(ANumero, 0);
    if (!article) return false;
    return SupprimerArticle(article);
}

bool TTable::SupprimerArticle(TArticle_* AArticle) {
    TypeReferenceArticle reference;
    AArticle->GetReference(reference);
    if (reference.TableArticle != this || !IndiceValide(reference.IndiceArticle)) {
        DerniereErreur = erreurs_table::ArticleInexistant;
        return false;
    }
    ComPtr<IErreur> erreur;
    AArticle->TesterSuppression(erreur);
    if (erreur || !SupprimerReferencants(reference.IndiceArticle) ||
        !DetruireArticle(reference.IndiceArticle)) {
        DerniereErreur = erreurs_table::SuppressionImpossible;
        return false;
    }
    return true;
}

bool TTable::DetruireArticle(int32_t AIndice) {
    int32_t position;
    if (!FGestionnaireIndices->IndiceExterneEnIndiceInterne(AIndice, position)) {
        DerniereErreur = erreurs_table::ArticleInexistant;
        return false;
    }
    for (auto& champ : FChamps) champ->Desindexer(AIndice, true);
    for (auto& index : FIndex)
        if (index) index->Retirer(AIndice, {}, true);
    if (MaintenirListe) FListeArticles.Enlever(AIndice, this);
    if (TTableDeTransitoires* transitoires = TGestionnaireTablesTransitoires::TableExistante(FClasseArticle))
        transitoires->OublierOrigineSupprimee(AIndice, this);
    LibererArticle(position, AIndice);
    return true;
}

void TTable::Assign(TCustomTable* ATable) {
    auto* source = dynamic_cast<TTable*>(ATable);
    if (!source || source == this || source->FClasseArticle != FClasseArticle) return;
    TCustomTable::Assign(ATable);
    for (int32_t i = 0; i < std::min(NombreIndexStatiques, source->NombreIndexStatiques); ++i)
        if (FIndex[size_t(i)] && source->FIndex[size_t(i)])
            FIndex[size_t(i)]->Assign(source->FIndex[size_t(i)].get());
}

void TTable::MessageErreur(String& AMessage) {
    const String texte = TexteErreurTable(DerniereErreur);
    AMessage = texte.empty() ? String() : Format(u"Table de %s : %s", String(FClasseArticle->Name), texte);
}

// Searches ------------------------------------------------------------------------------------

int32_t TTable::Chercher(TArticle_* AArticle, int32_t ANumeroIndex, TypeResultatRecherche& AResultat) {
    TIndex* index = IndexNumero(ANumeroIndex);
    if (!index) {
        AResultat = rrPasTrouve;
        return IndiceArticleNul;
    }
    int32_t position;
    bool doublon;
    AResultat = index->Chercher(AArticle, position, doublon);
    return position;
}

int32_t TTable::PositionArticle(TArticle_* AArticle, int32_t ANumeroIndex) {
    TIndex* index = IndexNumero(ANumeroIndex);
    if (!index) return IndiceArticleNul;
    TypeReferenceArticle reference;
    AArticle->GetReference(reference);
    if (reference.TableArticle != this) return IndiceArticleNul;
    const int32_t position = index->PositionIndice(reference.IndiceArticle);
    return position > index->NombreTries() ? IndiceArticleNul : position;
}

TypeIndiceArticle TTable::NumeroALaPosition(int32_t APosition, int32_t ANumeroIndex) {
    if (APosition >= IndiceArticleNul || APosition < 1) {
        DerniereErreur = erreurs_table::ArticleInexistant;
        return IndiceArticleNul;
    }
    TIndex* index = IndexNumero(ANumeroIndex);
    if (!index) return IndiceArticleNul;
    const int32_t indice = index->IndiceALaPosition(APosition);
    return indice == IndiceArticleNul ? IndiceArticleNul : indice + 1;
}

void TTable::ListeArticles(int32_t ANumeroIndex, TListeArticles& AListe) {
    AListe.Vider();
    if (TIndex* index = IndexNumero(ANumeroIndex)) index->ListeArticles(AListe);
}

bool TTable::ParcourirArticles(int32_t ANumeroIndex, ICustomTraiterArticle* ATraitement) {
    TListeArticles liste;
    ListeArticles(ANumeroIndex, liste);
    return liste.Parcourir(ATraitement);
}

// Verification, trace and dump -----------------------------------------------------------------

void TTable::Verifier(IOptionsVerification*, ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TListeArticles liste;
    if (NumeroIndex0 != IndiceArticleNul) {
        ListeArticles(NumeroIndex0, liste);
    } else {
        for (int32_t indice : IndicesVivants()) liste.Ajouter(indice, this);
    }
    for (const TypeReferenceArticle& r : liste.FItems) {
        ComPtr<IErreur> erreur;
        VerifierReferences(r.IndiceArticle, erreur);
        AjouterErreurResultat(erreur.get(), AResultat, u"Erreur Verification Articles");
    }
}

void TTable::TexteResume(String& ATexte) {
    // The short text of every article, which is empty: the lines joined.
    ATexte.clear();
    TListeArticles liste;
    if (NumeroIndex0 != IndiceArticleNul) ListeArticles(NumeroIndex0, liste);
    for (int32_t i = 0; i < liste.NombreElements(); ++i) {
        if (i > 0) ATexte += u"\r\n";
        if (TArticle* article = ArticleEn(liste[i].IndiceArticle)) ATexte += article->TexteResume();
    }
}

String TTable::TracerAttributs(TCustomTraceur* ATraceur) {
    return ATraceur->TracerAttribut(u"Nombre Articles", IntToStr(NombreArticles())) +
           TCustomTable::TracerAttributs(ATraceur);
}

String TTable::TracerElements(bool AComplet, TCustomTraceur* ATraceur) {
    String texte =
        ATraceur->TracerDebutParagraphe(u"table", u"TTable (" + String(FClasseArticle->Name) + u")");
    ATraceur->SetIndentation(ATraceur->Indentation() + 1);
    TListeArticles liste;
    if (NumeroIndex0 != IndiceArticleNul) ListeArticles(NumeroIndex0, liste);
    for (const TypeReferenceArticle& r : liste.FItems)
        if (TArticle* article = ArticleEn(r.IndiceArticle)) texte += article->Tracer(AComplet, ATraceur);
    ATraceur->SetIndentation(ATraceur->Indentation() - 1);
    return texte + ATraceur->TracerFinParagraphe(u"table");
}

String TTable::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
    if (!GetTracageActif()) return {};
    if (!AComplet) {
        String texte;
        TCustomTable::TexteResume(texte);
        return (ATraceur ? ATraceur : TTraceurParDefaut::TraceurParDefaut())->TracerChaine(texte);
    }
    return TCustomTable::Tracer(AComplet, ATraceur);
}

void TTable::SaveToXMLNode(const TNoeudXML& ANoeud, TypeGenreContenuExportXML AGenreContenu,
                           TNoeudXML& ANoeudCree) {
    TCustomTable::SaveToXMLNode(ANoeud, AGenreContenu, ANoeudCree);
    if (AGenreContenu == gceSchema) {
        for (int32_t i = 1; i < NombreIndexStatiques; ++i) {
            TNoeudXML cree;
            if (FIndex[size_t(i)]) FIndex[size_t(i)]->SaveToXMLNode(ANoeudCree, AGenreContenu, cree);
        }
    } else if (AGenreContenu == gceData) {
        // Indexes write nothing for data, and neither do articles.
        for (int32_t i = NombreIndexStatiques; i < NombreIndex(); ++i) {
            TNoeudXML cree;
            if (FIndex[size_t(i)]) FIndex[size_t(i)]->SaveToXMLNode(ANoeudCree, AGenreContenu, cree);
        }
    }
}

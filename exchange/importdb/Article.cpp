#include "exchange/importdb/Article.h"

#include "exchange/importdb/ChampArticle.h"
#include "exchange/importdb/ChampBooleen.h"
#include "exchange/importdb/ChampCardinal.h"
#include "exchange/importdb/ChampDuree.h"
#include "exchange/importdb/ChampInt64.h"
#include "exchange/importdb/ChampInteger.h"
#include "exchange/importdb/ChampInterface.h"
#include "exchange/importdb/ChampObject.h"
#include "exchange/importdb/ChampPublie.h"
#include "exchange/importdb/ChampReal.h"
#include "exchange/importdb/ChampReference.h"
#include "exchange/importdb/ChampSingle.h"
#include "exchange/importdb/ChampString.h"
#include "exchange/importdb/ChampTDateTime.h"
#include "exchange/importdb/Index.h"
#include "exchange/importdb/Table.h"
#include "exchange/importdb/TablesTransitoires.h"

#include <atomic>

TLX_CLASS_IMPL(TArticle_)
TLX_CLASS_IMPL(TArticle)
TLX_CLASS_IMPL(TArticleAvecChamp)

namespace {

std::atomic<uint32_t> g_numeroInstanceArticle{0};

// ChampDe's refusals, out of its way: each field read or written goes through it.
[[noreturn, gnu::noinline, gnu::cold]] void LeverArticleDetacheArticle() {
    throw EInvalidOperation(u"TArticleAvecChamp : article détaché de sa table");
}
[[noreturn, gnu::noinline, gnu::cold]] void LeverChampAutreClasseArticle() {
    throw EInvalidCast(rtl_messages::SInvalidCast);
}

template <class C>
C& ChampDe(const TArticle_* AArticle, int32_t ANumeroChamp) {
    if (!AArticle->Table) LeverArticleDetacheArticle();
    TCustomChamp* champ = AArticle->Table->GetChamp(ANumeroChamp);
    if (!champ->InheritsFrom(&C::ClassInfo)) LeverChampAutreClasseArticle();
    return *static_cast<C*>(champ);
}

ComPtr<IErreur> ErreurArticle(const String& AMessage, TCustomTable* ATable) {
    ComPtr<IErreur> erreur(new TErreur(AMessage));
    if (ATable) {
        String message;
        ATable->MessageErreur(message);
        erreur->AjouterResultat(ComPtr<IErreur>(new TErreur(message)).get());
    }
    return erreur;
}

} // namespace

// TDescripteurArticle -------------------------------------------------------------------------

TClasseArticle TDescripteurArticle::ParentArticle() const {
    if (!Parent || !Parent->InheritsFrom(&TArticle_::ClassInfo)) return nullptr;
    return static_cast<TClasseArticle>(Parent);
}

std::vector<std::unique_ptr<TChampPublie>> TDescripteurArticle::CreerListeChampsPublies() const {
    std::vector<TClasseArticle> lignee;
    for (TClasseArticle c = this; c; c = c->ParentArticle()) lignee.push_back(c);
    std::vector<std::unique_ptr<TChampPublie>> champs;
    TClasseArticle precedente = nullptr;
    for (auto it = lignee.rbegin(); it != lignee.rend(); ++it) {
        TClasseArticle classe = *it;
        // A class that declares nothing of its own inherits its parent's declaration.
        const bool propres = !precedente || classe->FChampsPublies != precedente->FChampsPublies;
        precedente = classe;
        if (!propres) continue;
        for (const TDeclarationChampArticle& d : classe->ChampsPublies()) {
            while (int32_t(champs.size()) < d.Propriete.Numero)
                champs.push_back(std::make_unique<TChampPublie>());
            auto champ = std::make_unique<TChampPublie>(classe, d.Propriete, d.AvecIndex, d.NilAutorise,
                                                        d.RegleSuppression);
            champ->LibererObjets = d.LibererObjets;
            champs.push_back(std::move(champ));
        }
    }
    return champs;
}

// TArticle_ -----------------------------------------------------------------------------------

TArticle_::TArticle_(TCustomTable* ATable, TChampArticle*, int32_t ANumero, uint8_t AGenre)
    : TObjetInterfacable(false), Genre(AGenre), Table(ATable), Indice(ANumero - 1), Etat(EI_Valide) {}

TArticle_::~TArticle_() {
    Etat = EI_Detruite;
    Indice = IndiceArticleNul;
}

bool TArticle_::EstValide() const {
    return Etat == EI_Valide && Table && (Genre == 1 || Table->IndiceValide(Indice));
}

void TArticle_::GetReference(TypeReferenceArticle& AReference) const {
    if (!EstValide()) {
        AReference = ReferenceArticleNulle;
        return;
    }
    Table->GetReference(Indice, AReference);
}

TCustomTable* TArticle_::GetTable() const {
    TypeReferenceArticle reference;
    GetReference(reference);
    return static_cast<TCustomTable*>(reference.TableArticle);
}

TypeIndiceArticle TArticle_::GetNumero() const {
    TypeReferenceArticle reference;
    GetReference(reference);
    return EstReferenceNulle(reference) ? IndiceArticleNul : reference.IndiceArticle + 1;
}

void TArticle_::Recycler() {
    if (Genre != 1 || !EstValide()) return;
    // The walk up the class chain costs less than a dynamic_cast, at every recycling.
    if (Table && Table->InheritsFrom(&TTableDeTransitoires::ClassInfo))
        static_cast<TTableDeTransitoires*>(Table)->Recycler(this);
}

bool TArticle_::Assigner(TArticle_* ASource) {
    if (!ASource || !EstValide() || !ASource->EstValide()) return false;
    if (ASource == this ||
        (Genre == 0 && ASource->Genre == 0 && Table == ASource->Table && Indice == ASource->Indice))
        return true;
    return Genre == 1 ? Table->AssignerArticleTransitoire(ASource, Indice)
                      : Table->AssignerArticle(ASource, Indice);
}

void TArticle_::Supprimer(ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TCustomTable* table = Table;
    if (!table || !table->SupprimerArticle(this)) {
        AErreur =
            ErreurArticle(Format(u"%s.Supprimer : Impossible de supprimer l'article", ClassName()), table);
        return;
    }
    if (Genre == 0) {
        Table = nullptr;
        Indice = IndiceArticleNul;
    }
}

// TArticle ------------------------------------------------------------------------------------

TArticle::TArticle(TCustomTable* ATable, TChampArticle* AChampArticles, int32_t ANumero, uint8_t AGenre)
    : TArticle_(ATable, AChampArticles, ANumero, AGenre), NumeroInstance(++g_numeroInstanceArticle) {}

bool TArticle::AssignerValeurs(TArticle_* ASource) {
    if (!ASource || !EstValide() || !ASource->EstValide()) return false;
    if (ASource == this ||
        (Genre == 0 && ASource->Genre == 0 && Table == ASource->Table && Indice == ASource->Indice))
        return true;
    return Table->AssignerArticle(ASource, Indice);
}

void TArticle::Creer(TTable* ATable, ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    if (ATable && ATable->Ajouter(this) != IndiceArticleNul) return;
    AErreur = ErreurArticle(Format(u"%s.Creer : Impossible de créer l'article", ClassName()), ATable);
}

void TArticle::Modifier(TArticle_* ASource, ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    if (ASource && !AssignerValeurs(ASource)) {
        AErreur = new TErreur(u"TArticle.Modifier : Impossible d'assigner l'article");
        return;
    }
    if (Genre != 1) return; // a stored article object writes in place
    if (!Table || !Table->ModifierArticle(Indice + 1, this))
        AErreur = ErreurArticle(Format(u"%s.Creer : Impossible de modifier l'article", ClassName()), Table);
}

TCustomChamp* TArticle::GetChamp(int32_t ANumeroChamp) const {
    return Table ? Table->GetChamp(ANumeroChamp) : nullptr;
}

void TArticle::Positionner(TCustomTable* ATable, TypeIndiceArticle ANumero, bool ACopier) {
    if (Genre != 1) return;
    // The walk up the class chain costs less than a dynamic_cast, twice at every creation.
    if (Table && Table->InheritsFrom(&TTableDeTransitoires::ClassInfo))
        static_cast<TTableDeTransitoires*>(Table)->SetOrigine(
            ANumero == IndiceArticleNul ? IndiceArticleNul : ANumero - 1, ATable, ACopier, Indice);
}

void TArticle::OublierOrigine() {
    if (Genre == 1) Positionner(nullptr, IndiceArticleNul, false);
}

bool TArticle::Charger(TCustomTable* ATable, TypeIndiceArticle ANumero) {
    if (Genre != 1 || !ATable || ANumero < 1 || !ATable->IndiceValide(ANumero - 1)) return false;
    Positionner(ATable, ANumero, true);
    return true;
}

bool TArticle::ChargerALaPosition(TTable* ATable, int32_t ANumeroIndex, int32_t APosition) {
    const TypeIndiceArticle numero = ATable->NumeroALaPosition(APosition, ANumeroIndex);
    if (numero == IndiceArticleNul || !Charger(ATable, numero)) return false;
    Position = APosition;
    return true;
}

TypeResultatRecherche TArticle::Chercher(TTable* ATable, int32_t ANumeroIndex) {
    TypeResultatRecherche resultat;
    const int32_t position = ATable->Chercher(this, ANumeroIndex, resultat);
    if (resultat != rrPasTrouve && !ChargerALaPosition(ATable, ANumeroIndex, position)) return rrPasTrouve;
    return resultat;
}

TypeResultatRecherche TArticle::Premier(TTable* ATable, int32_t ANumeroIndex) {
    return ChargerALaPosition(ATable, ANumeroIndex, 1) ? rrExact : rrPasTrouve;
}

TypeResultatRecherche TArticle::Suivant(int32_t ANumeroIndex) {
    auto* table = dynamic_cast<TTable*>(GetTable());
    if (!table || GetNumero() == IndiceArticleNul) return rrPasTrouve;
    TypeResultatRecherche resultat;
    int32_t position = table->Chercher(this, ANumeroIndex, resultat);
    if (resultat == rrPasTrouve) return rrPasTrouve;
    if (resultat == rrExact) ++position;
    return ChargerALaPosition(table, ANumeroIndex, position) ? rrExact : rrPasTrouve;
}

String TArticle::TracerAttributs(TCustomTraceur*) {
    return {};
}

String TArticle::TracerElements(bool, TCustomTraceur*) {
    return {};
}

String TArticle::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
    if (!FTracageActif || AComplet) return {};
    return TracerParagrapheClasse(*this, ClassName(), AComplet, ATraceur);
}

String TArticle::TexteResume() {
    return {};
}

// TArticleAvecChamp ---------------------------------------------------------------------------

void TArticleAvecChamp::DeclarerMetaInfoChamps(TClasseArticle) {
    for (TClasseChamp classe : {static_cast<TClasseChamp>(&TChampCardinal::ClassInfo),
                                static_cast<TClasseChamp>(&TChampInteger::ClassInfo),
                                static_cast<TClasseChamp>(&TChampInt64::ClassInfo),
                                static_cast<TClasseChamp>(&TChampBooleen::ClassInfo),
                                static_cast<TClasseChamp>(&TChampSingle::ClassInfo),
                                static_cast<TClasseChamp>(&TChampReal::ClassInfo),
                                static_cast<TClasseChamp>(&TChampString::ClassInfo),
                                static_cast<TClasseChamp>(&TChampTDateTime::ClassInfo),
                                static_cast<TClasseChamp>(&TChampDuree::ClassInfo),
                                static_cast<TClasseChamp>(&TChampObject::ClassInfo),
                                static_cast<TClasseChamp>(&TChampInterface::ClassInfo),
                                static_cast<TClasseChamp>(&TChampReference::ClassInfo)})
        TCustomChamp::DeclarerClasseChamp(classe);
}

#define TLX_ACCES_CHAMP_ARTICLE_(Acces, Type, Champ)                                                         \
    Type TArticleAvecChamp::GetChamp##Acces(int32_t ANumeroChamp) const {                                    \
        return ChampDe<Champ>(this, ANumeroChamp).GetValeur(Indice);                                         \
    }                                                                                                        \
    void TArticleAvecChamp::SetChamp##Acces(int32_t ANumeroChamp, Type AValeur) {                            \
        ChampDe<Champ>(this, ANumeroChamp).SetValeur(Indice, AValeur);                                       \
    }
TLX_ACCES_CHAMP_ARTICLE_(Cardinal, uint32_t, TChampCardinal)
TLX_ACCES_CHAMP_ARTICLE_(Integer, int32_t, TChampInteger)
TLX_ACCES_CHAMP_ARTICLE_(Int64, int64_t, TChampInt64)
TLX_ACCES_CHAMP_ARTICLE_(Booleen, bool, TChampBooleen)
TLX_ACCES_CHAMP_ARTICLE_(Single, float, TChampSingle)
TLX_ACCES_CHAMP_ARTICLE_(Real, double, TChampReal)
TLX_ACCES_CHAMP_ARTICLE_(DateTime, TDateTime, TChampTDateTime)
TLX_ACCES_CHAMP_ARTICLE_(Duree, TypeDuree, TChampDuree)
TLX_ACCES_CHAMP_ARTICLE_(Object, TObject*, TChampObject)
#undef TLX_ACCES_CHAMP_ARTICLE_

String TArticleAvecChamp::GetChampString(int32_t ANumeroChamp) const {
    return ChampDe<TChampString>(this, ANumeroChamp).GetValeur(Indice);
}

const String& TArticleAvecChamp::GetChampStringEnPlace(int32_t ANumeroChamp) const {
    return ChampDe<TChampString>(this, ANumeroChamp).ValeurEnPlace(Indice);
}

void TArticleAvecChamp::SetChampString(int32_t ANumeroChamp, const String& AValeur) {
    // TChampString keeps the inherited SetValeur: the copy is made in the column at once.
    ChampDe<TChampString>(this, ANumeroChamp).SetValeurCopiee(Indice, AValeur);
}

ComPtr<IInterface> TArticleAvecChamp::GetChampInterface(int32_t ANumeroChamp) const {
    return ChampDe<TChampInterface>(this, ANumeroChamp).GetValeur(Indice);
}

void TArticleAvecChamp::SetChampInterface(int32_t ANumeroChamp, IInterface* AValeur) {
    ChampDe<TChampInterface>(this, ANumeroChamp).SetValeur(Indice, ComPtr<IInterface>(AValeur));
}

TypeReferenceArticle TArticleAvecChamp::GetChampValeurReference(int32_t ANumeroChamp) const {
    return ChampDe<TChampReference>(this, ANumeroChamp).GetValeur(Indice);
}

TArticle* TArticleAvecChamp::GetChampReference(int32_t ANumeroChamp) const {
    const TypeReferenceArticle reference = GetChampValeurReference(ANumeroChamp);
    auto* table = dynamic_cast<TCustomTable*>(reference.TableArticle);
    if (EstReferenceNulle(reference) || !table) return nullptr;
    return table->ArticleEn(reference.IndiceArticle);
}

void TArticleAvecChamp::SetChampReference(int32_t ANumeroChamp, TArticle_* AArticle) {
    TypeReferenceArticle reference = ReferenceArticleNulle;
    if (AArticle) AArticle->GetReference(reference);
    ChampDe<TChampReference>(this, ANumeroChamp).SetValeur(Indice, reference);
}

void TArticleAvecChamp::SetChampValeurReference(int32_t ANumeroChamp, const TypeReferenceArticle& AValeur) {
    ChampDe<TChampReference>(this, ANumeroChamp).SetValeur(Indice, AValeur);
}

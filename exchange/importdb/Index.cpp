#include "exchange/importdb/Index.h"

#include "exchange/importdb/Article.h"
#include "exchange/importdb/ChampReference.h"
#include "exchange/importdb/CustomChamp.h"
#include "exchange/importdb/ListeArticles.h"
#include "exchange/importdb/Table.h"
#include "foundation/diagnostics/CustomTraceur.h"

#include <algorithm>
#include <array>
#include <climits>

TLX_CLASS_IMPL(TIndex)
TLX_CLASS_IMPL(TIndexReferences)

namespace {

// Pending articles sorted one by one up to this many; beyond, sorted then merged in one pass.
constexpr int32_t SeuilFusionIndex = 8;

// Key components a search resolves on the stack; more take one allocation.
constexpr size_t CleSurLaPileIndex = 8;

bool Rencontre(const TypeNumerosChamp& A, const TypeNumerosChamp& B) {
    return !(A * B).Empty();
}

} // namespace

TIndex::TIndex(const String& ANom, TypeRegleUniciteIndex ARegle, TCustomTable* ATable)
    : Nom(ANom), Table(ATable), RegleUnicite(ARegle) {}

TIndex::TIndex(const String& ANom, TypeRegleUniciteIndex ARegle, std::span<const int32_t> AComposants,
               TCustomTable* ATable)
    : TIndex(ANom, ARegle, ATable) {
    for (size_t i = 0; i + 3 <= AComposants.size(); i += 3) {
        const int32_t numero = AComposants[i];
        TCustomChamp* champ = ATable->GetChamp(numero);
        const int32_t sens = AComposants[i + 1];
        Composants.push_back({champ, numero, sens == dtTriDecroissant ? dtTriDecroissant : dtTriCroissant,
                              AComposants[i + 2]});
        if (numero <= 255) ChampsConcernes.Include(uint8_t(numero));
    }
    NombreComposants = int32_t(Composants.size());
    Remplir();
}

TIndex::~TIndex() {
    Etat = EI_Detruite;
}

void TIndex::Remplir() {
    for (int32_t indice : Table->IndicesVivants()) ATrier.Add(uint32_t(indice));
    if (RegleUnicite != ruiSansRegle) Trier();
}

// Keys ----------------------------------------------------------------------------------------

int32_t TIndex::ComparerCles(int32_t AIndice1, int32_t AIndice2) const {
    for (const TComposantIndex& c : Composants) {
        int32_t r = c.Champ->ComparerValeur(c.Champ, AIndice1, AIndice2, c.Mode, nullptr);
        if (c.Sens == dtTriDecroissant) r = -r;
        if (r != 0) return r < 0 ? -1 : 1;
    }
    return 0;
}

void TIndex::ResoudreCle(TCustomTable* ATableArticle, int32_t AIndiceArticle,
                         std::span<const void*> ACle) const {
    for (size_t i = 0; i < Composants.size(); ++i) {
        const TComposantIndex& c = Composants[i];
        TCustomChamp* champ = ATableArticle == Table ? c.Champ : ATableArticle->GetChamp(c.NumeroChamp);
        ACle[i] = c.Champ->ValeurCle(champ, AIndiceArticle);
    }
}

int32_t TIndex::ComparerCle(std::span<const void* const> ACle, int32_t AElement) const {
    for (size_t i = 0; i < Composants.size(); ++i) {
        const TComposantIndex& c = Composants[i];
        int32_t r = c.Champ->ComparerAvecCle(ACle[i], AElement, c.Mode, nullptr);
        if (c.Sens == dtTriDecroissant) r = -r;
        if (r != 0) return r < 0 ? -1 : 1;
    }
    return 0;
}

bool TIndex::CleNulle(TArticle_* AArticle) {
    TCustomTable* table = AArticle->Table;
    for (const TComposantIndex& c : Composants) {
        TCustomChamp* champ = table == Table ? c.Champ : table->GetChamp(c.NumeroChamp);
        if (!champ->EstValeurNulle(AArticle->Indice)) return false;
    }
    return true;
}

bool TIndex::CleNulleIndice(int32_t AIndice) {
    for (const TComposantIndex& c : Composants)
        if (!c.Champ->EstValeurNulle(AIndice)) return false;
    return true;
}

// The sorted list -----------------------------------------------------------------------------

void TIndex::MarquerDansTries(int32_t AIndice, bool AValeur) {
    if (AIndice < 0) return;
    if (size_t(AIndice) >= FDansTries.size()) {
        if (!AValeur) return;
        FDansTries.resize(size_t(AIndice) + 1, false);
    }
    FDansTries[size_t(AIndice)] = AValeur;
}

int32_t TIndex::PlaceDansTries(int32_t AIndice) const {
    if (!DansTries(AIndice)) return -1;
    int32_t bas = -1, haut = Tries.Count();
    while (haut - bas > 1) {
        const int32_t milieu = bas + (haut - bas) / 2;
        const int32_t element = int32_t(Tries.GetVal(milieu));
        if (element == AIndice) return milieu;
        if (ComparerClesEtIndices(AIndice, element) < 0)
            haut = milieu;
        else
            bas = milieu;
    }
    // Keys written behind the index's back (through a stored article object) left the list
    // out of order: the article is still found.
    for (int32_t i = 0; i < Tries.Count(); ++i)
        if (int32_t(Tries.GetVal(i)) == AIndice) return i;
    return -1;
}

bool TIndex::CleDansTries(int32_t AIndice) const {
    int32_t bas = -1, haut = Tries.Count();
    while (haut - bas > 1) {
        const int32_t milieu = bas + (haut - bas) / 2;
        const int32_t r = ComparerCles(AIndice, int32_t(Tries.GetVal(milieu)));
        if (r == 0) return true;
        if (r < 0)
            haut = milieu;
        else
            bas = milieu;
    }
    return false;
}

bool TIndex::Refuse(int32_t AIndice, bool ADoublon) {
    if (!ADoublon) return false;
    if (RegleUnicite == ruiCleUnique) return true;
    return RegleUnicite == ruiCleUniqueSiNonNulle && !CleNulleIndice(AIndice);
}

bool TIndex::Inserer(int32_t AIndice, const TypeNumerosChamp& AChampsModifies, bool AForcer, bool ACreation) {
    if (!AForcer && Etat != EI_Valide) {
        if (Etat == EI_EnChargement && !DansTries(AIndice)) AjouterEnAttente(uint32_t(AIndice));
        return true;
    }
    const bool immediate = AForcer || (RegleUnicite != ruiSansRegle &&
                                       (ACreation || Rencontre(AChampsModifies, ChampsConcernes)));
    if (!immediate) {
        if (!ACreation && !Rencontre(AChampsModifies, ChampsConcernes)) return true;
        if (!DansTries(AIndice)) AjouterEnAttente(uint32_t(AIndice));
        return true;
    }
    if (DansTries(AIndice)) {
        ATrier.Remove(uint32_t(AIndice));
        return true;
    }
    // Equal keys stay ordered by external index.
    int32_t bas = 0, haut = Tries.Count() + 1;
    bool doublon = false;
    // A place between a lower key and a greater one is the key's only place, and no article
    // has the key: the dichotomy would end there.
    const int32_t place = FPlaceLibre;
    FPlaceLibre = 0;
    if (place >= 1 && place <= haut &&
        (place == 1 || ComparerCles(AIndice, int32_t(Tries.GetVal(place - 2))) > 0) &&
        (place == haut || ComparerCles(AIndice, int32_t(Tries.GetVal(place - 1))) < 0))
        bas = (haut = place) - 1;
    while (bas + 1 < haut) {
        const int32_t milieu = (bas + haut) / 2;
        const int32_t element = int32_t(Tries.GetVal(milieu - 1));
        const int32_t r = ComparerCles(AIndice, element);
        if (r < 0) {
            haut = milieu;
        } else if (r > 0) {
            bas = milieu;
        } else {
            doublon = true;
            if (AIndice >= element)
                bas = milieu;
            else
                haut = milieu;
        }
    }
    if (Refuse(AIndice, doublon)) return false;
    Tries.Insert(haut - 1, uint32_t(AIndice));
    MarquerDansTries(AIndice, true);
    ATrier.Remove(uint32_t(AIndice));
    return true;
}

void TIndex::Retirer(int32_t AIndice, const TypeNumerosChamp& AChampsModifies, bool ASuppression) {
    if (!ASuppression && !Rencontre(AChampsModifies, ChampsConcernes)) return;
    if (EnAttente(AIndice)) {
        if (ASuppression) ATrier.Remove(uint32_t(AIndice));
        return;
    }
    // The pending articles need not be sorted to find this one in Tries.
    const int32_t place = PlaceDansTries(AIndice);
    if (place < 0) return;
    Tries.Delete(place);
    MarquerDansTries(AIndice, false);
    if (!ASuppression) ATrier.Add(uint32_t(AIndice));
}

int32_t TIndex::Placement(int32_t AIndice) const {
    if (DansTries(AIndice)) return 1;
    return EnAttente(AIndice) ? 2 : 0;
}

void TIndex::Replacer(int32_t AIndice, int32_t APlacement) {
    Retirer(AIndice, {}, true);
    if (APlacement == 1)
        Inserer(AIndice, {}, true, false);
    else if (APlacement == 2)
        ATrier.Add(uint32_t(AIndice));
}

bool TIndex::Trier() {
    if (ATrier.Count() == 0) return true;
    if (ATrier.Count() > SeuilFusionIndex) return TrierParFusion();
    while (ATrier.Count() > 0) {
        const int32_t plusPetit = int32_t(ATrier.GetVal(0));
        if (!Inserer(plusPetit, {}, true, false)) return false;
    }
    return true;
}

// Inserting the pending articles one by one, smallest external index first, and stopping at
// the first refused, gives the same list as this: the smallest index refused is the smallest
// whose key is in Tries already or is held by a pending article of a smaller index; every
// pending article below it goes in, in one merge.
bool TIndex::TrierParFusion() {
    std::vector<int32_t> attente;
    attente.reserve(size_t(ATrier.Count()));
    for (uint32_t indice : ATrier) attente.push_back(int32_t(indice));
    const auto avant = [this](int32_t a, int32_t b) { return ComparerCles(a, b) < 0; };
    // Articles read in key order (identifiers ascending, as files mostly hold them) are found so
    // in one pass, stopped at the first pair out of order otherwise.
    if (!std::is_sorted(attente.begin(), attente.end(), avant)) std::stable_sort(attente.begin(), attente.end(), avant);
    int32_t limite = INT_MAX;
    if (RegleUnicite != ruiSansRegle) {
        for (size_t i = 0; i < attente.size(); ++i) {
            const int32_t indice = attente[i];
            if (indice >= limite) continue;
            const bool doublon = (i > 0 && ComparerCles(attente[i - 1], indice) == 0) || CleDansTries(indice);
            if (Refuse(indice, doublon)) limite = indice;
        }
    }
    std::vector<uint32_t> fusion;
    fusion.reserve(size_t(Tries.Count()) + attente.size());
    int32_t i = 0;
    const int32_t nombreTries = Tries.Count();
    for (int32_t indice : attente) {
        if (indice >= limite) continue;
        while (i < nombreTries && ComparerClesEtIndices(int32_t(Tries.GetVal(i)), indice) < 0)
            fusion.push_back(Tries.GetVal(i++));
        fusion.push_back(uint32_t(indice));
        MarquerDansTries(indice, true);
    }
    while (i < nombreTries) fusion.push_back(Tries.GetVal(i++));
    Tries.SetItems(fusion);
    if (limite == INT_MAX) {
        ATrier = TypeEnsembleCardinal();
        return true;
    }
    std::vector<uint32_t> restants;
    for (uint32_t indice : ATrier)
        if (int32_t(indice) >= limite) restants.push_back(indice);
    ATrier = TypeEnsembleCardinal();
    ATrier.Add(std::span<const uint32_t>(restants));
    return false;
}

// Searches ------------------------------------------------------------------------------------

TypeResultatRecherche TIndex::Chercher(TArticle_* AArticle, int32_t& APosition, bool& ADoublon) {
    Trier();
    FPlaceLibre = 0;
    APosition = IndiceArticleNul;
    ADoublon = false;
    TypeReferenceArticle reference;
    AArticle->GetReference(reference);
    const int32_t lui = reference.TableArticle == Table ? reference.IndiceArticle : IndiceArticleNul;
    const int32_t n = Tries.Count();
    // The walk up the class chain costs less than a dynamic_cast, at every search.
    auto* article = AArticle->InheritsFrom(&TArticle::ClassInfo) ? static_cast<TArticle*>(AArticle) : nullptr;
    // The key's values are resolved once (on the stack for up to CleSurLaPileIndex components),
    // so that each step below is one typed comparison per component. Not when the index is
    // empty: nothing is compared then, and a key of the wrong class is no error.
    std::array<const void*, CleSurLaPileIndex> surLaPile;
    std::vector<const void*> auDela;
    std::span<const void*> cle;
    if (n > 0) {
        if (Composants.size() <= surLaPile.size()) {
            cle = std::span<const void*>(surLaPile.data(), Composants.size());
        } else {
            auDela.resize(Composants.size());
            cle = auDela;
        }
        ResoudreCle(AArticle->Table, AArticle->Indice, cle);
    }
    // An article that has not moved since it was last reached is found at once.
    if (lui != IndiceArticleNul && article && article->Position >= 1 && article->Position <= n &&
        int32_t(Tries.GetVal(article->Position - 1)) == lui && ComparerCle(cle, lui) == 0) {
        APosition = article->Position;
        return rrExact;
    }
    // A one-field key searches in the field's own typed loop.
    const std::span<const uint32_t> tries =
        n > 0 ? std::span<const uint32_t>(&Tries.GetVal(0), size_t(n)) : std::span<const uint32_t>();
    const TResultatDichotomie resultat =
        n > 0 && Composants.size() == 1
            ? Composants[0].Champ->ChercherCle(cle[0], tries, lui, Composants[0].Sens == dtTriDecroissant,
                                               Composants[0].Mode)
            : DichotomieIndex(tries, lui, [&](int32_t AElement) { return ComparerCle(cle, AElement); });
    APosition = resultat.Position;
    ADoublon = resultat.Doublon;
    if (article) article->Position = APosition;
    if (resultat.Resultat != rrExact) FPlaceLibre = resultat.Resultat == rrPasTrouve ? n + 1 : resultat.Position;
    return resultat.Resultat;
}

int32_t TIndex::ChercherValeurCle(const void* ACle) {
    int32_t position;
    return ChercherPositionCle(ACle, position) == rrExact ? int32_t(Tries.GetVal(position - 1)) : IndiceArticleNul;
}

TypeResultatRecherche TIndex::ChercherPositionCle(const void* ACle, int32_t& APosition) {
    Trier();
    APosition = IndiceArticleNul;
    const int32_t n = Tries.Count();
    if (n == 0 || Composants.size() != 1) return rrPasTrouve;
    const TComposantIndex& c = Composants[0];
    // Keys mostly come in the index's order (a file's references in the order of the records
    // they name): the last key found, or the one after it, is tried first. It is the answer when
    // the key equals it and is above the key before it.
    const auto comparer = [&](int32_t APositionTries) {
        const int32_t r = c.Champ->ComparerAvecCle(ACle, int32_t(Tries.GetVal(APositionTries - 1)), c.Mode, nullptr);
        return c.Sens == dtTriDecroissant ? -r : r;
    };
    for (const int32_t p : {FPositionCle + 1, FPositionCle})
        if (p >= 1 && p <= n && comparer(p) == 0 && (p == 1 || comparer(p - 1) > 0)) {
            APosition = FPositionCle = p;
            return rrExact;
        }
    const TResultatDichotomie resultat = c.Champ->ChercherCle(
        ACle, std::span<const uint32_t>(&Tries.GetVal(0), size_t(n)), IndiceArticleNul, c.Sens == dtTriDecroissant,
        c.Mode);
    APosition = resultat.Position;
    if (resultat.Resultat == rrExact) FPositionCle = resultat.Position;
    return resultat.Resultat;
}

bool TIndex::CreeraitDoublon(TArticle_* AArticle, const TypeNumerosChamp& AChampsModifies) {
    if (RegleUnicite == ruiSansRegle || !Rencontre(AChampsModifies, ChampsConcernes)) return false;
    int32_t position;
    bool doublon;
    Chercher(AArticle, position, doublon);
    if (doublon && RegleUnicite == ruiCleUniqueSiNonNulle && CleNulle(AArticle)) return false;
    return doublon;
}

int32_t TIndex::PositionIndice(int32_t AIndice) {
    Trier();
    const int32_t place = PlaceDansTries(AIndice);
    return place < 0 ? Tries.Count() + 1 : place + 1;
}

int32_t TIndex::IndiceALaPosition(int32_t APosition) {
    Trier();
    if (APosition < 1 || APosition > Tries.Count()) return IndiceArticleNul;
    return int32_t(Tries.GetVal(APosition - 1));
}

void TIndex::ListeArticles(TListeArticles& AListe) {
    Trier();
    AListe.Vider();
    AListe.FItems.reserve(size_t(Tries.Count()));
    for (int32_t i = 0; i < Tries.Count(); ++i) AListe.Ajouter(int32_t(Tries.GetVal(i)), Table);
}

// State ---------------------------------------------------------------------------------------

void TIndex::Vider() {
    Tries.Clear();
    ATrier = TypeEnsembleCardinal();
    FDansTries.clear();
}

void TIndex::Reserver(int32_t ANombre) {
    if (Tries.FItems.Length() < ANombre) Tries.Grow(ANombre);
    if (ATrier.FItems.Length() < ANombre) ATrier.Grow(ANombre);
}

void TIndex::Assign(TIndex* AIndex) {
    if (!AIndex || AIndex == this) return;
    Tries = AIndex->Tries;
    ATrier = AIndex->ATrier;
    FDansTries = AIndex->FDansTries;
}

void TIndex::SetEtat(TypeEtatInstance AEtat) {
    if (AEtat == Etat) return;
    if (Etat == EI_EnChargement && AEtat == EI_Valide && RegleUnicite != ruiSansRegle && !Trier()) return;
    Etat = AEtat;
}

// Trace and dump ------------------------------------------------------------------------------

String TIndex::TracerAttributs(TCustomTraceur* ATraceur) {
    String texte = TCustomTracable::TracerAttributs(ATraceur);
    texte += ATraceur->TracerAttribut(u"Nom", Nom);
    texte += ATraceur->TracerAttribut(u"Etat", TChaineType::StrEtatInstance(Etat));
    texte += ATraceur->TracerAttribut(u"Table de classe", String(Table->ClasseArticle()->Name));
    texte += ATraceur->TracerAttribut(u"RegleUnicite", TChaineType::StrRegleUniciteIndex(RegleUnicite));
    texte += ATraceur->TracerAttribut(u"NombreChamps", IntToStr(NombreComposants));
    texte += ATraceur->TracerAttribut(u"ChampsConcernes", TChaineType::StrNumerosChamp(ChampsConcernes));
    texte += ATraceur->TracerAttribut(u"Nombre articles triés", IntToStr(Tries.Count()));
    return texte + ATraceur->TracerAttribut(u"Nombre articles à trier", IntToStr(ATrier.Count()));
}

String TIndex::TexteResume(const String& ATexte) {
    return TracageActif ? ATexte : String();
}

void TIndex::SaveToXMLNode(const TNoeudXML& ANoeud, TypeGenreContenuExportXML AGenreContenu,
                           TNoeudXML& ANoeudCree) {
    ANoeudCree = TNoeudXML();
    if (AGenreContenu != gceSchema) return;
    static const char16_t* const unicites[] = {u"sans", u"unique", u"saufzero"};
    ANoeudCree = AjouterElementXML(ANoeud, u"index");
    ANoeudCree.SetAttribute(u"nom", Nom);
    ANoeudCree.SetAttribute(u"unicite", unicites[RegleUnicite]);
    for (const TComposantIndex& c : Composants) {
        TNoeudXML champ;
        c.Champ->SaveToXMLNode(ANoeudCree, AGenreContenu, champ);
        champ.SetAttribute(u"sens", c.Sens == dtTriDecroissant ? u"decroissant" : u"croissant");
        champ.SetAttribute(u"mode", IntToStr(c.Mode));
    }
}

// TIndexReferences ----------------------------------------------------------------------------

TIndexReferences::TIndexReferences(TChampReference* AChampReference)
    : TIndex(AChampReference->Nom(), ruiSansRegle, AChampReference->Table()),
      FChampReference(AChampReference) {
    Composants.push_back({AChampReference, AChampReference->NumeroChamp(), dtTriCroissant, 0});
    NombreComposants = 1;
    if (AChampReference->NumeroChamp() <= 255)
        ChampsConcernes.Include(uint8_t(AChampReference->NumeroChamp()));
    Remplir();
}

TypeResultatRecherche TIndexReferences::ChercherReference(const TypeReferenceArticle& AReference,
                                                          int32_t& APosition, bool& ATrouve) {
    Trier();
    ATrouve = false;
    int32_t bas = 0, haut = Tries.Count() + 1;
    while (bas + 1 < haut) {
        const int32_t milieu = (bas + haut) / 2;
        const int32_t r =
            FChampReference->ComparerAvec(AReference, int32_t(Tries.GetVal(milieu - 1)), 0, nullptr);
        if (r <= 0) {
            ATrouve = ATrouve || r == 0;
            haut = milieu;
        } else {
            bas = milieu;
        }
    }
    if (haut > Tries.Count()) {
        APosition = IndiceArticleNul;
        return rrPasTrouve;
    }
    APosition = haut;
    return ATrouve ? rrExact : rrSuivant;
}

void TIndexReferences::ChercherReferencants(const TypeReferenceArticle& AReference,
                                            ICustomFiltreArticle* AFiltre, TListeArticles& AListe) {
    AListe.Vider();
    int32_t position;
    bool trouve;
    if (ChercherReference(AReference, position, trouve) != rrExact) return;
    for (int32_t p = position; p <= Tries.Count(); ++p) {
        const int32_t element = int32_t(Tries.GetVal(p - 1));
        if (FChampReference->ComparerAvec(AReference, element, 0, nullptr) != 0) break;
        if (AFiltre) AFiltre->SetReference({element, Table});
        if (!AFiltre || AFiltre->Accepter(FChampReference)) AListe.Ajouter(element, Table);
    }
}

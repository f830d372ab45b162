#pragma once
// Indexes of kernel tables: the articles of a table sorted by a key made of some of its fields
// (component by component, a descending component inverting the order, equal keys ordered by
// external index), searched by key or by position, listed in key order; under a uniqueness
// rule a second article with the same key is refused.
//
// An index sorts lazily: a created article, or one whose key changed, first goes to the set
// ATrier, merged into the sorted list Tries when the index is searched or listed, at once for
// an index with a rule. While its table loads (EI_EnChargement) an index only collects, and
// the whole set is merged when the state returns to EI_Valide: a merge sorts the pending
// articles and merges them in one pass, so a load costs O(n log n). A duplicate met while
// merging stops at the smallest article that would be refused: it and the later ones stay
// pending (searches and listings do not see them) and the index keeps its loading state.
//
// Positions are 1-based positions in Tries.

#include "exchange/importdb/ExportXML.h"
#include "exchange/importdb/ReferenceArticle.h"
#include "exchange/importdb/TypeDBNoyau.h"
#include "foundation/collections/EnsembleDe.h"
#include "foundation/collections/ListeDe.h"
#include "foundation/diagnostics/CustomTracable.h"

#include <initializer_list>
#include <span>
#include <vector>

class TArticle_;
class TChampReference;
class TCustomChamp;
class TCustomTable;
struct TListeArticles;

struct TComposantIndex {
    TCustomChamp* Champ;
    int32_t NumeroChamp;
    TypeDirectionTri Sens;
    int32_t Mode; // passed to the field's comparison
};

class TIndex : public TCustomTracable, public virtual IXMLExportable {
    TLX_CLASS(TIndex, TCustomTracable)
    TLX_INTERFACES(IXMLExportable)
public:
    // AComposants read three by three: field number, TypeDirectionTri, mode (an incomplete
    // last group is ignored); every article of the table goes to ATrier, sorted at once
    // under a rule. EListError for a field number the table does not have.
    TIndex(const String& ANom, TypeRegleUniciteIndex ARegle, std::span<const int32_t> AComposants,
           TCustomTable* ATable);
    ~TIndex() override;

    // The inherited attributes, then "Nom", "Etat", "Table de classe", "RegleUnicite",
    // "NombreChamps", "ChampsConcernes", "Nombre articles triés", "Nombre articles à trier".
    String TracerAttributs(TCustomTraceur* ATraceur) override;
    // ATexte while tracing is on.
    virtual String TexteResume(const String& ATexte);
    // Tries and ATrier of an index of the same definition.
    virtual void Assign(TIndex* AIndex);

    void Vider();
    // Room for ANombre articles in Tries and in ATrier, allocated at once (a table that knows how
    // many articles come); nothing is shortened.
    void Reserver(int32_t ANombre);
    // From EI_EnChargement to EI_Valide under a rule, the pending articles are sorted first;
    // when that meets a duplicate the index keeps its state.
    void SetEtat(TypeEtatInstance AEtat);
    // Merges ATrier into Tries; False when an insertion was refused.
    bool Trier();
    // Places an article (see the algorithm in Index.cpp); False when a rule refuses it.
    bool Inserer(int32_t AIndice, const TypeNumerosChamp& AChampsModifies, bool AForcer, bool ACreation);
    // Inserer(AIndice, ..., false, true) of a created article where no key is compared: an index
    // without a rule, valid or loading, puts it with the pending ones, inline (every index of
    // every new article). False, nothing done, when Inserer must place it.
    bool PlacerCreeEnAttente(int32_t AIndice) {
        if (RegleUnicite != ruiSansRegle || (Etat != EI_Valide && Etat != EI_EnChargement)) return false;
        if (!DansTries(AIndice)) AjouterEnAttente(uint32_t(AIndice));
        return true;
    }
    void Retirer(int32_t AIndice, const TypeNumerosChamp& AChampsModifies, bool ASuppression);
    // Whether writing AArticle's values (changing AChampsModifies) would duplicate a key.
    bool CreeraitDoublon(TArticle_* AArticle, const TypeNumerosChamp& AChampsModifies);
    // Searches with AArticle's own values (maybe those of a transient copy): rrExact at the
    // first equal key (or at the article itself), rrSuivant at the next greater key,
    // rrPasTrouve with IndiceArticleNul past the last. ADoublon: another article has the key.
    // Sets the article's Position.
    TypeResultatRecherche Chercher(TArticle_* AArticle, int32_t& APosition, bool& ADoublon);
    // The external index of the first article whose key, of one field, equals ACle (a value of
    // that field's type), as Chercher finds it for an article holding that value;
    // IndiceArticleNul when none, or for a key of several fields.
    int32_t ChercherValeurCle(const void* ACle);
    // As Chercher for an article outside the table holding ACle in the key's one field: the
    // result and APosition (1-based) Chercher gives; rrPasTrouve for a key of several fields.
    TypeResultatRecherche ChercherPositionCle(const void* ACle, int32_t& APosition);
    // After sorting: the position of an external index, the count + 1 when absent.
    int32_t PositionIndice(int32_t AIndice);
    // After sorting: the external index at a position; IndiceArticleNul past the count.
    int32_t IndiceALaPosition(int32_t APosition);
    // After sorting: {external index, table} in key order.
    void ListeArticles(TListeArticles& AListe);
    // Every key value of the article (of that external index) is its field's null value.
    bool CleNulle(TArticle_* AArticle);
    bool CleNulleIndice(int32_t AIndice);
    // Where an article is: 1 sorted, 2 pending, 0 neither; and putting it back there.
    int32_t Placement(int32_t AIndice) const;
    void Replacer(int32_t AIndice, int32_t APlacement);
    // Whether a write of the article's key would leave it pending where it is: pending now, and
    // an index without a rule that collects (valid or loading) puts it back there.
    bool ResteEnAttente(int32_t AIndice) const {
        return RegleUnicite == ruiSansRegle && (Etat == EI_Valide || Etat == EI_EnChargement) &&
               !DansTries(AIndice) && EnAttente(AIndice);
    }
    int32_t NombreTries() const { return Tries.Count(); }
    int32_t NombreATrier() const { return ATrier.Count(); }

    // Only for gceSchema: "index" with "nom", "unicite" and one field element per component
    // with "sens" and "mode".
    void SaveToXMLNode(const TNoeudXML& ANoeud, TypeGenreContenuExportXML AGenreContenu,
                       TNoeudXML& ANoeudCree) override;

    String Nom;
    TCustomTable* Table;
    TypeEtatInstance Etat = EI_Valide;
    TypeRegleUniciteIndex RegleUnicite;
    TypeNumerosChamp ChampsConcernes;
    int32_t NombreComposants = 0;
    std::vector<TComposantIndex> Composants;
    TypeListeCardinal Tries;
    TypeEnsembleCardinal ATrier;

protected:
    // An index without components yet (TIndexReferences adds its own).
    TIndex(const String& ANom, TypeRegleUniciteIndex ARegle, TCustomTable* ATable);
    // Every live article of the table to ATrier; sorted at once under a rule.
    void Remplir();
    // -1, 0 or 1 comparing the keys of two articles of the table.
    int32_t ComparerCles(int32_t AIndice1, int32_t AIndice2) const;
    // Keys, then external indices: the order of Tries.
    int32_t ComparerClesEtIndices(int32_t AIndice1, int32_t AIndice2) const {
        const int32_t c = ComparerCles(AIndice1, AIndice2);
        return c != 0 ? c : (AIndice1 < AIndice2 ? -1 : AIndice1 > AIndice2 ? 1 : 0);
    }

private:
    // The searched values of an article (of ATableArticle, maybe a transient copy's table),
    // one per component, for ComparerCle.
    void ResoudreCle(TCustomTable* ATableArticle, int32_t AIndiceArticle, std::span<const void*> ACle) const;
    // -1, 0 or 1 comparing a resolved key with the key of an article of the table.
    int32_t ComparerCle(std::span<const void* const> ACle, int32_t AElement) const;
    // The 0-based place of an external index in Tries, -1 when it is not there.
    int32_t PlaceDansTries(int32_t AIndice) const;
    bool CleDansTries(int32_t AIndice) const;
    // Articles are mostly made in increasing order, each above every pending one.
    void AjouterEnAttente(uint32_t AIndice) { ATrier.AddCroissant(AIndice); }
    // Whether the article is pending: the last one made mostly is, at the end of ATrier.
    bool EnAttente(int32_t AIndice) const {
        const int32_t n = ATrier.Count();
        return (n > 0 && ATrier.GetVal(n - 1) == uint32_t(AIndice)) || ATrier.Contains(uint32_t(AIndice));
    }
    bool DansTries(int32_t AIndice) const {
        return AIndice >= 0 && size_t(AIndice) < FDansTries.size() && FDansTries[size_t(AIndice)];
    }
    void MarquerDansTries(int32_t AIndice, bool AValeur);
    bool Refuse(int32_t AIndice, bool ADoublon);
    bool TrierParFusion();

    // Whether each external index is in Tries (the others are pending or not indexed).
    std::vector<bool> FDansTries;
    // The position ChercherPositionCle last found: where the next key is looked for first.
    int32_t FPositionCle = 0;
    // Where the last search by article placed a key that no article has (1 to the count plus
    // one; 0 after any other answer): an insertion of that key, which a unique index's check
    // of the same write precedes, tries it first against its two neighbours.
    int32_t FPlaceLibre = 0;
};

// The index of a reference field by reference value: one ascending component, the field
// itself, no rule.
class TIndexReferences : public TIndex {
    TLX_CLASS(TIndexReferences, TIndex)
public:
    explicit TIndexReferences(TChampReference* AChampReference);

    // Dichotomic search (after sorting) of the first article whose value equals AReference.
    TypeResultatRecherche ChercherReference(const TypeReferenceArticle& AReference, int32_t& APosition,
                                            bool& ATrouve);
    // The referencing articles whose value is AReference and that the filter accepts.
    void ChercherReferencants(const TypeReferenceArticle& AReference, ICustomFiltreArticle* AFiltre,
                              TListeArticles& AListe);

private:
    TChampReference* FChampReference;
};

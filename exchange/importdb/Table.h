#pragma once
// Tables of the import kernel. A table holds the articles of one article class in one base
// (or none): one field per published property of the class (Champs, in published order; a
// field's number is its position), plus the article column. Articles are numbered from 1
// (external index + 1) and keep their number for life; a freed number is given again.
//
// Writes go through Ecrire, in one step: changed fields only; duplicates refused before
// anything changes (-2, skipped while loading); a reference into another base refused in a
// base with ReferencementInterne; the values copied; every index updated. When an index
// still refuses the article at the end (-3), the write is undone: the table, its fields and
// its indexes are exactly as before, and a creation leaves no slot allocated.
//
// Failures answer False (or IndiceArticleNul) with DerniereErreur set; MessageErreur gives
// the text, "Table de <article class> : <text>" for a TTable. A removed index answers -4; an
// index number past the list is a caller error (EListError).

#include "data/verification/Verifiable.h"
#include "exchange/importdb/Article.h"
#include "exchange/importdb/ExportXML.h"
#include "exchange/importdb/ListeArticles.h"
#include "exchange/importdb/ReferenceArticle.h"
#include "foundation/diagnostics/CustomTracable.h"

#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

class TBase;
class TChampArticle;
class TChampReference;
class TChampString;
class TCustomChamp;
class TCustomCollectable;
class TGestionnaireIndicesExternes;
class TIndex;
class TTable;

// A reference written into a base whose ReferencementInterne is on names another base.
TLX_DECLARE_EXCEPTION(EReferencementExterne, Exception)

// The codes of DerniereErreur.
namespace erreurs_table {
inline constexpr int32_t ArticleInexistant = -1;
inline constexpr int32_t CreationDoublon = -2;
inline constexpr int32_t ErreurIndexation = -3;
inline constexpr int32_t IndexInexistant = -4;
inline constexpr int32_t EchecTri = -5;
inline constexpr int32_t SuppressionImpossible = -6;
inline constexpr int32_t AssignationImpossible = -7;
inline constexpr int32_t PasDeChampOriginal = -9;
inline constexpr int32_t PasDArticleOriginal = -10;
} // namespace erreurs_table

class TCustomTable : public TObjetInterfacable,
                     public virtual IXMLExportable,
                     public virtual ITracable,
                     public virtual IVerifiable {
    TLX_CLASS(TCustomTable, TObjetInterfacable)
public:
    // Builds one field per published property of the class (the referential declares the
    // class first); registers with the referential and the collection service. A property
    // type without a field class raises Exception "Les méta-informations de nom "%s" sont
    // incomplètes ou manquantes.". ATransitoire: a transient table (no base, no notices).
    TCustomTable(TClasseArticle AClasseArticle, TBase* ABase, bool ATransitoire);
    ~TCustomTable() override;

    // ICollectable is answered by the table's collectable.
    bool ChercherInterface(const TGUID& IID, void** Obj) override;

    // Run by the collection service: compacts the index manager and every column and frees
    // the stored article objects.
    virtual void Collecter();
    // Every field value of one article of a table of the same class into AIndice.
    virtual bool CopierValeurs(TCustomTable* ATableSource, int32_t AIndiceSource, int32_t AIndice);
    // Writes AArticle's values at AIndice (IndiceArticleNul creates and sets AIndice).
    virtual bool Ecrire(TArticle_* AArticle, int32_t& AIndice);
    // A new external index with room in every column.
    virtual int32_t NouvelArticle();
    // Room in every column for ANombre articles in all, allocated at once: a reader that knows
    // how many articles come grows each column once instead of step by step.
    virtual void Reserver(int32_t ANombre);
    // Frees an external index (at position AIndiceInterne) and its values.
    virtual void LibererArticle(int32_t AIndiceInterne, int32_t AIndice);
    // LibererArticle of a valid number, else -1.
    virtual bool SupprimerIndice(TypeIndiceArticle ANumero);
    // The columns and the index manager of a table of the same class.
    virtual void Assign(TCustomTable* ATable);
    virtual void GetReference(int32_t AIndice, TypeReferenceArticle& AReference);
    // Ecrire at a valid index: -1 when the index is not valid, -7 when the write fails.
    virtual bool AssignerArticle(TArticle_* AArticle, int32_t AIndice);
    virtual bool AssignerArticleTransitoire(TArticle_* AArticle, int32_t AIndice);
    virtual bool ModifierArticle(TypeIndiceArticle ANumero, TArticle_* AArticle);
    virtual bool SupprimerArticle(TArticle_* AArticle);
    virtual bool Supprimer(TypeIndiceArticle ANumero);
    virtual void MessageErreur(String& AMessage);
    // "Table de '%s' (%d élément(s))".
    virtual void TexteResume(String& ATexte);
    virtual bool EstTransitoire() { return FTransitoire; }

    // IVerifiable: nothing found here.
    void SignalerErreurs(IOptionsVerification*, IErreur*) override {}
    bool GetVerificationActive() override { return FVerificationActive; }
    void SetVerificationActive(bool AValeur) override { FVerificationActive = AValeur; }
    void Verifier(IOptionsVerification* AOptions, ComPtr<IErreur>& AResultat) override;
    // ITracable: the paragraph "classe" holding the attributes and the elements.
    bool GetTracageActif() override { return FTracageActif; }
    void SetTracageActif(bool AValeur) override { FTracageActif = AValeur; }
    String TracerAttributs(TCustomTraceur* ATraceur) override;
    String TracerElements(bool AComplet, TCustomTraceur* ATraceur) override;
    String Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
    String DescriptionTrace() override;
    // "table" with "classe" (the article class name).
    void SaveToXMLNode(const TNoeudXML& ANoeud, TypeGenreContenuExportXML AGenreContenu,
                       TNoeudXML& ANoeudCree) override;

    // EListError for a number past the fields.
    TCustomChamp* GetChamp(int32_t ANumeroChamp) const;
    int32_t NombreChamps() const { return int32_t(FChamps.size()); }
    bool IndiceValide(int32_t AIndice) const;
    // For each reference field in order, an invalid value at AIndice adds "Référence nulle
    // non autorisée pour le champ %s.%s" under "Erreur de règle d'intégrité du champ
    // référence"; none leaves AErreur null.
    void VerifierReferences(int32_t AIndice, ComPtr<IErreur>& AErreur);
    // The stored (or, in a transient table, transient) article object of a live index, made on
    // first access; null otherwise.
    TArticle* ArticleEn(int32_t AIndice);
    // The reference fields of the table, in field order.
    const std::vector<TChampReference*>& ChampsReference() const { return FChampsReference; }
    std::vector<int32_t> IndicesVivants() const;

    TClasseArticle ClasseArticle() const { return FClasseArticle; }
    TBase* Base() const { return FBase; }
    TChampArticle* ChampArticles() const { return FChampArticles.get(); }
    TCustomChamp* PremierChamp() const { return FPremierChamp; }
    // The live articles: the live external indices.
    int32_t NombreArticles() const;
    TGestionnaireIndicesExternes* GestionnaireIndices() const { return FGestionnaireIndices.get(); }
    int32_t DerniereErreur = 0;

protected:
    // The published fields of the class, made one by one.
    void CreerChamps();
    // Appends a field of the table (Champs, or an extra field of a transient table).
    TCustomChamp* AjouterChamp(TCustomChamp* AChamp);
    void AjouterChampSupplementaire(TCustomChamp* AChamp);
    // The fields whose value at AIndice differs from AArticle's (all on a creation).
    TypeNumerosChamp ChampsModifies(TArticle_* AArticle, int32_t AIndice, bool ACreation);
    void CopierChamps(TArticle_* AArticle, int32_t AIndice, const TypeNumerosChamp& AChamps);

    TClasseArticle FClasseArticle;
    TBase* FBase;
    std::vector<std::unique_ptr<TCustomChamp>> FChamps;
    // Fields that are not published (the origin and recycling marks of a transient table).
    std::vector<std::unique_ptr<TCustomChamp>> FChampsSupplementaires;
    std::unique_ptr<TChampArticle> FChampArticles;
    TCustomChamp* FPremierChamp = nullptr;
    std::unique_ptr<TGestionnaireIndicesExternes> FGestionnaireIndices;
    std::vector<TChampReference*> FChampsReference;
    // The columns a new article is appended to, by kind: the text and reference columns without a
    // virtual call each, the others through it, grouped by class so that calls to one routine follow each
    // other; and the set of every field number, which a creation writes. Made again after a
    // field is added.
    std::vector<TChampString*> FColonnesTexte;
    std::vector<TChampReference*> FColonnesReference;
    std::vector<TCustomChamp*> FAutresColonnes;
    TypeNumerosChamp FTousLesChamps;
    bool FColonnesAJour = false;
    void GrouperColonnes();

private:
    bool FTransitoire;
    bool FVerificationActive = true;
    bool FTracageActif = true;
    std::unique_ptr<TCustomCollectable> FCollectable;
};

class TTable : public TCustomTable {
public:
    using TDescripteur = TClassInfoAvec<TTable, TClasseArticle, bool, TBase*>;
    TLX_CLASS(TTable, TCustomTable)
public:
    // With AAvecIndex0: Index0 (no key: external-index order), DeclarerIndexDeTable, then the
    // class's DeclarerIndexArticle. A descendant declares indexes of its own in its
    // constructor: DeclarerIndexDeTable runs during TTable's.
    TTable(TClasseArticle AClasseArticle, bool AAvecIndex0, TBase* ABase);
    ~TTable() override;

    virtual void DeclarerIndexDeTable() {}
    virtual void CreerArticlesParDefaut();
    // AGenre 1: a transient copy (to be recycled); 0: the stored article object. Null when
    // the number is not valid.
    virtual TArticle* GetArticle(TypeIndiceArticle ANumero, uint8_t AGenre);
    // The article at a 1-based position of an index, its Position set; null with -1 (out of
    // range) or -4.
    virtual TArticle* GetArticleALaPosition(int32_t ANumeroIndex, int32_t APosition, uint8_t AGenre);

    // AComposants three by three: field number, direction, mode. Its number, or
    // IndiceArticleNul when it cannot be built (a field number the table lacks).
    int32_t AjouterIndex(const String& ANom, std::span<const int32_t> AComposants,
                         TypeRegleUniciteIndex ARegle);
    int32_t AjouterIndex(const String& ANom, std::initializer_list<int32_t> AComposants,
                         TypeRegleUniciteIndex ARegle) {
        return AjouterIndex(ANom, std::span<const int32_t>(AComposants.begin(), AComposants.size()), ARegle);
    }
    // Frees an index added after construction, leaving its number empty.
    void EnleverIndex(int32_t ANumeroIndex);
    // The first index of that name ignoring case; IndiceArticleNul when none.
    int32_t GetNumeroIndexParNom(StringView ANomIndex);
    // The new article's number, IndiceArticleNul on failure; a transient AArticle then
    // copies the new article.
    TypeIndiceArticle Ajouter(TArticle_* AArticle);
    // A new article built in place, for a reader that writes each value of a new article once:
    // NouvelArticleEnPlace takes its slot at once (null values; in the reference fields' own
    // indexes only) and gives its external index; the values are written straight into the
    // columns through an article object of the table's class on that slot (Genre 0, the
    // caller's, not ArticleEn's); AjouterEnPlace then adds it with the checks and indexes of
    // Ajouter, or AbandonnerEnPlace gives the slot back. Nothing is copied from a transient
    // article. AjouterEnPlace gives the article's number, or IndiceArticleNul with
    // DerniereErreur and the slot still taken, in no index of the table.
    int32_t NouvelArticleEnPlace();
    TypeIndiceArticle AjouterEnPlace(TArticle_* AArticle);
    void AbandonnerEnPlace(int32_t AIndice);
    // The indexes take the state in order; one that keeps its former state (a duplicate
    // while sorting) gives -5: the following indexes and the table keep theirs.
    void SetEtat(TypeEtatInstance AEtat);
    // The position found by searching with the article's key values.
    int32_t Chercher(TArticle_* AArticle, int32_t ANumeroIndex, TypeResultatRecherche& AResultat);
    // The article's own position; IndiceArticleNul when absent.
    int32_t PositionArticle(TArticle_* AArticle, int32_t ANumeroIndex);
    TypeIndiceArticle NumeroALaPosition(int32_t APosition, int32_t ANumeroIndex);
    void ListeArticles(int32_t ANumeroIndex, TListeArticles& AListe);
    bool ParcourirArticles(int32_t ANumeroIndex, ICustomTraiterArticle* ATraitement);
    TArticle* PremierArticle(int32_t ANumeroIndex, uint8_t AGenre) {
        return GetArticleALaPosition(ANumeroIndex, 1, AGenre);
    }
    // Applies the deletion rules to the articles that reference AIndice, without recursion:
    // the referencing articles to delete (RSR_Suppression, to any depth, each once) are
    // gathered, RSR_ValeurParDefaut references redirected on the way, then deleted, the
    // deepest first. False (-6) when one of them cannot be deleted.
    bool SupprimerReferencants(int32_t AIndice);
    // Withdraws an article from every index and frees it, without the deletion rules.
    bool DetruireArticle(int32_t AIndice);

    bool Ecrire(TArticle_* AArticle, int32_t& AIndice) override;
    // The columns' room, and as much in each index's lists.
    void Reserver(int32_t ANombre) override;
    bool ModifierArticle(TypeIndiceArticle ANumero, TArticle_* AArticle) override;
    // The reference field ANumeroChamp of the article ANumero set to AValeur, as ModifierArticle
    // of a copy differing from it in that field alone: when no index of the table holds the
    // field, in place, without loading a copy of the article. False (-1) without that article;
    // EInvalidCast for a field that is no reference.
    bool ModifierReference(TypeIndiceArticle ANumero, int32_t ANumeroChamp,
                           const TypeReferenceArticle& AValeur);
    bool SupprimerArticle(TArticle_* AArticle) override;
    bool Supprimer(TypeIndiceArticle ANumero) override;
    void Assign(TCustomTable* ATable) override;
    void MessageErreur(String& AMessage) override;
    void TexteResume(String& ATexte) override;
    void Verifier(IOptionsVerification* AOptions, ComPtr<IErreur>& AResultat) override;
    String TracerAttributs(TCustomTraceur* ATraceur) override;
    String TracerElements(bool AComplet, TCustomTraceur* ATraceur) override;
    String Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
    void SaveToXMLNode(const TNoeudXML& ANoeud, TypeGenreContenuExportXML AGenreContenu,
                       TNoeudXML& ANoeudCree) override;

    // EListError past the list; null (and -4) for a removed index.
    TIndex* IndexNumero(int32_t ANumeroIndex);
    int32_t NombreIndex() const { return int32_t(FIndex.size()); }
    const TListeArticles& ListeArticlesMaintenue() const { return FListeArticles; }
    void SetMaintenirListe(bool AValeur);

    bool MaintenirListe = false;
    int32_t NumeroIndex0 = IndiceArticleNul;
    int32_t IndexEnErreur = IndiceArticleNul;
    TypeEtatInstance Etat = EI_Valide;
    int32_t NombreIndexStatiques = 0;

private:
    // The checks of a write before any value changes (duplicates, references into another
    // base): False with DerniereErreur, or EReferencementExterne.
    bool EcriturePermise(TArticle_* AArticle, const TypeNumerosChamp& AModifies);
    // Every index takes the written article; the number of the index that refused it (then
    // withdrawn from all of them), -1 when none did.
    int32_t IndexerEcriture(int32_t AIndice, const TypeNumerosChamp& AModifies, bool ACreation);

    TListeArticles FListeArticles;
    std::vector<std::unique_ptr<TIndex>> FIndex;
    // The names GetNumeroIndexParNom found, exactly as asked, with the number found: an index is
    // only ever added at the end or removed, so the first of a name stays the first while it is
    // there.
    std::vector<std::pair<String, int32_t>> FNumerosParNom;
};

using TClasseTable = const TTable::TDescripteur*;

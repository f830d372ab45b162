#pragma once
// The referential: the process-wide registry of the article classes in use, as a tree that
// mirrors class inheritance (root TArticle_). Each node records the fields its class adds to
// its parent's, the table of the class in each base (BasesEtTables, sorted by base; an entry
// without table marks a table of a descendant class in that base; an entry without base is
// the class's transient table), and the reference fields whose target is the class. Tables
// register when built and withdraw when freed: the referential never owns a table.
//
// A base holds at most one table per branch: when a node holds a table of base B, no node
// below it does, and every ancestor lists B without table. Declaring a class declares the
// classes its references point at first (a class being declared is not declared again, so a
// class that references itself, or a cycle of classes, ends), so that a referenced class is
// ordered before the classes that reference it.
//
// The traversal of the tables without a base visits every table that has a base; transient
// tables are never visited.

#include "exchange/importdb/ArrayOfBaseEtTable.h"
#include "exchange/importdb/ChampPublie.h"
#include "exchange/importdb/ExportXML.h"
#include "exchange/importdb/ListeArticles.h"
#include "exchange/importdb/Table.h"

#include <memory>
#include <vector>

class TBase;
class TChampReference;
class TNoeudReferentiel;
class TVerifierReferentiel;

// A list of classes, each once, in order of first addition.
class TEnsembleClass {
public:
    bool AjouterElement(TClass AClasse);
    bool Contient(TClass AClasse) const;
    int32_t Count() const { return int32_t(FClasses.size()); }
    TClass operator[](int32_t AIndice) const { return FClasses[size_t(AIndice)]; }

private:
    std::vector<TClass> FClasses;
};

// A visitor of instances (tables): True stops the traversal.
struct ITraitementInstance {
    virtual bool TraiterInstance(TObject* AInstance) = 0;

protected:
    ~ITraitementInstance() = default;
};

class TImplCustomTraiterInstance : public TObjetInterfacable, public ITraitementInstance {
    TLX_CLASS(TImplCustomTraiterInstance, TObjetInterfacable)
public:
    TImplCustomTraiterInstance() : TObjetInterfacable(false) {}
    bool TraiterInstance(TObject*) override { return false; }
};

using TypeListeClassesArticle = std::vector<TClasseArticle>;

class TNoeudReferentiel : public TObjetInterfacable {
    TLX_CLASS(TNoeudReferentiel, TObjetInterfacable)
public:
    TNoeudReferentiel(TNoeudReferentiel* AParent, TClasseArticle AClasseArticle);
    ~TNoeudReferentiel() override;

    // The node of a class below this one (the root answers TArticle_); null when absent.
    TNoeudReferentiel* ChercherNoeud(TClasseArticle AClasse);
    // Declares the class below the root (see the header); its node.
    TNoeudReferentiel* DeclarerClasse(TClasseArticle AClasse);
    // The inherited then own published fields (owned by the nodes).
    void ListeChampsPubliesComplete(TListeChampsPublies& AListe) const;

    bool AjouterTable(TCustomTable* ATable);
    bool EnleverTable(TCustomTable* ATable);
    void AjouterBase(TBase* ABase);
    void EnleverBase(TBase* ABase);
    // The tables of ABase at this node and below.
    int32_t NombreTables(TBase* ABase);
    // Whether the node lists ABase (with or without table).
    bool ListeBase(TBase* ABase) const;
    // The table of ABase at this node; null when none.
    TCustomTable* TableDeBase(TBase* ABase) const;
    // Depth-first from this node (see TReferentiel::ParcourirTables); True when stopped.
    bool Parcourir(ITraitementInstance* ATraitement, TBase* ABase, bool AAvecBase);
    // 1 when this node comes before ANoeud (a referenced class before its referencers),
    // -1 after, 0 when one is the other's ancestor.
    int32_t Comparer(TNoeudReferentiel* ANoeud);
    void AjouterReferencant(TChampReference* AChamp);
    bool EnleverReferencant(TChampReference* AChamp);
    // Addressing of the subtree: level and rank of every child.
    void Adresser();

    TNoeudReferentiel* Parent;
    std::vector<std::unique_ptr<TNoeudReferentiel>> Fils;
    TClasseArticle ClasseArticle;
    std::vector<std::unique_ptr<TChampPublie>> ChampsAjoutes;
    TEnsembleClass ClassesDeBase;
    std::unique_ptr<TArrayOfBaseEtTable> BasesEtTables;
    // Sorted by identity, each once. (Compared by address alone: fields are removed while the
    // process ends, when the comparable protocol can no longer be asked.)
    std::vector<TChampReference*> Referencants;
    int32_t Niveau = 0;
    int32_t Rang = 0;
    std::unique_ptr<TVerifierReferentiel> Verifiable; // the root's
};

class TReferentielManager : public TClasseFinalisable {
    TLX_CLASS(TReferentielManager, TClasseFinalisable)
public:
    // The root, made on first use (and then registered with the verifiables service).
    static TNoeudReferentiel* Racine();
    // The root when it exists.
    static TNoeudReferentiel* RacineExistante();
    static void Finaliser();
};

// Class methods only.
class TReferentiel {
public:
    TReferentiel() = delete;

    static bool ClasseArticleDeclaree(TClasseArticle AClasse);
    static bool DeclarerClasseArticle(TClasseArticle AClasse);
    // False when the class already has a table in that base: the table stays unregistered.
    static bool DeclarerTable(TCustomTable* ATable);
    static bool EnleverTable(TCustomTable* ATable);
    static void DeclarerReferencant(TChampReference* AReference, TClasseArticle AClasse);
    static void EnleverReferencant(TChampReference* AReference, TClasseArticle AClasse);
    // Frees every table of ADst (no table is copied).
    static void Assign(TBase* ASrc, TBase* ADst);
    static void ClassesFilles(TClasseArticle AClasse, TBase* ABase, TypeListeClassesArticle& AClasses);
    // The articles whose reference fields point at AReference and that the filter accepts
    // (null: all), grouped by field, the class's own fields before its ancestors'; only those
    // of ABase's tables when given. A filter that ignores transients skips every field of a
    // transient table.
    static void ChercherReferencants(const TypeReferenceArticle& AReference, ICustomFiltreArticle* AFiltre,
                                     TListeArticles& AListe, TBase* ABase);
    static void ChercherReferencants(TArticle_* AInstance, ICustomFiltreArticle* AFiltre,
                                     TListeArticles& AListe, TBase* ABase);
    // For a base of a class other than TBase: the tables that another base of its class has.
    static void CreerTables(TBase* ABase);
    static bool SupprimerTables(TBase* ABase);
    // With a base: the tables of that base, each branch's highest; without: every table that
    // has a base. True when the visitor stopped.
    static bool ParcourirTables(ITraitementInstance* ATraiterInstance, TBase* ABase);
    static int32_t NombreTables(TBase* ABase);
    // The tables the traversal started at the class's node visits; empty when undeclared.
    static void ChercherTables(TClasseArticle AClasse, TBase* ABase, std::vector<TCustomTable*>& ATables);
    static void SaveToXMLNode(const TNoeudXML& AXMLNode, TypeSetGenreContenuExportXML AGenresContenu,
                              TBase* ABase);
    // A new list, inherited then own fields; empty for an undeclared class. The caller frees it.
    static TListeChampsPublies* ConstruireListeChampsPublies(TClasseArticle AClasse);
    static TListeChampsPublies* ConstruireListeChampsAjoutes(TClasseArticle AClasse);
    static bool ReferencementValide(TClasseArticle, const String&, TClasseArticle) { return true; }
    // The referential's verification.
    static ComPtr<IVerifiable> GetVerifiable();
    static void MarquerAVerifier();
};

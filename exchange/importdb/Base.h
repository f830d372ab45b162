#pragma once
// A base of the import kernel: a named set of tables, one per article-class branch, all
// registered in the one referential. Freeing a base frees its tables. Readers switch a base
// to EI_EnChargement while they fill it and back to EI_Valide after, so that indexes are
// sorted once at the end.
//
// Published properties: Nom (0) and ReferencementInterne (1; when on, a reference written
// into a table of the base may only name an article of the same base).

#include "exchange/importdb/ExportXML.h"
#include "exchange/importdb/Referentiel.h"
#include "exchange/importdb/Table.h"
#include "transport/orders/Serializable.h"

#include <vector>

class TBase : public TSerializable, public virtual IXMLExportable {
    TLX_CLASS(TBase, TSerializable)
    TLX_INTERFACES(IXMLExportable)
public:
    // The virtual constructor of serialisable objects: no name, no restriction.
    explicit TBase(bool AvecComptageReferences);
    TBase(const String& ANom, bool AReferencementInterne);
    // Etat EI_Detruite, then every table is freed.
    ~TBase() override;

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    static TDeclarationsProprietes ProprietesPubliees();

    // The table class of new tables of an article class: TTable here.
    virtual TClasseTable ClasseTable(TClasseArticle AClasseArticle) const;
    virtual TTable* CreerTable(TClasseArticle AClasseArticle);
    // Nom and ReferencementInterne; unless AProprietesSeules, the tables are freed as well.
    virtual void Assign(TBase* ASource, bool AProprietesSeules);
    virtual void CreerArticlesParDefaut();

    TTable* CreerTableSiAbsente(TClasseArticle AClasse);
    // The table when exactly one lies at or below the class's node for this base.
    TTable* ChercherTable(TClasseArticle AClasse);
    // The AIndice-th (from 0) table of the base.
    TTable* ChercherTableParIndice(int32_t AIndice);
    void ListeTables(TClasseArticle AClasse, std::vector<TCustomTable*>& ATables);
    bool ParcourirTables(ITraitementInstance* ATraiterInstance);
    // Every table takes the state.
    void SetEtat(TypeEtatInstance AEtat);
    // gceSchema, gceData: "base" with "classe", holding the tables; gceReferentiel: the
    // referential restricted to this base.
    void SaveToXMLNode(const TNoeudXML& ANoeud, TypeGenreContenuExportXML AGenreContenu,
                       TNoeudXML& ANoeudCree) override;

    const String& Nom() const { return FNom; }
    void SetNom(const String& ANom) { FNom = ANom; }
    bool ReferencementInterne() const { return FReferencementInterne; }
    void SetReferencementInterne(bool AValeur) { FReferencementInterne = AValeur; }
    TypeEtatInstance Etat = EI_Valide;

private:
    String FNom;
    bool FReferencementInterne = false;
};

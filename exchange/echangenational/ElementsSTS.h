#pragma once
// The two small tables that describe the exchanged documents to the code. The element table
// lists, for one direction of the exchange, every element above the field level: its name, its
// kind of node, the record kind it stands for and the element it sits in; the reader finds each
// element it meets in it. The field tags list, for one record kind, the tag of each field (name,
// field number, attribute or element, mandatory or optional), as the record class declares them.
//
// The list of an element is the record kind of its context: 0 outside any record, else the kind
// of the record it belongs to (its own kind for a record element, the enclosing record's for a
// table inside a record). The global order is list 0 to list 30, declarations in order within one.

#include "exchange/echangenational/TypesSTS.h"
#include "exchange/nationalxml/DbXMLReader.h" // TypeNoeud, the node kinds both readers share

#include <array>
#include <memory>
#include <vector>

namespace echange_national {

class TImportExport;

class TAssociationCleBase {
public:
    // "AR_MATIERE"; empty for an ordinal outside the kinds.
    static String GetNomTypeArticle(int32_t ATypeArticle) { return NomTypeArticle(ATypeArticle); }

    String FNom;
    TypeNoeud FType = TN_Aucun;
    TypeArticle FArticleType = AR_AUCUN;
    String FNomBalisePere;
    String FValeurSiConstante; // TN_NoeudValeurConstante only
    bool FDoitAvoirDesFils = false;
};

class TListeAssociationsCleBase {
public:
    TListeAssociationsCleBase(TypeSchemaImportExport ASchema, bool AExporterLTlx, bool AExporterLesSalles);
    // Empties the lists and fills them for ASchema; the two flags stay.
    void Reinitialiser(TypeSchemaImportExport ASchema);

    // Null past the list.
    TAssociationCleBase* GetInfoBalisePourType(TypeArticle AType, int32_t AIndex) const;
    int32_t GetNombrePourType(TypeArticle AType) const { return int32_t(FList[AType].size()); }
    int32_t GetNombreTotal() const;
    // Position in the global order; null past the end.
    TAssociationCleBase* GetInfoBaliseDIndex(int32_t AIndex) const;
    // The first of that exact name in one list, or in the global order; null when none.
    TAssociationCleBase* GetInfoBalisePourTypeParNom(TypeArticle AType, StringView ANomBalise) const;
    TAssociationCleBase* GetInfoBaliseDeNom(StringView ANomBalise) const;
    TAssociationCleBase* GetInfoBaliseRacine() const;

    void Ajouter(TypeArticle AType, const String& ANom, const String& AValeurSiConstante, bool ADoitAvoirDesFils,
                 const String& ANomBalisePere, TypeArticle AArticleType, TypeNoeud ATypeNoeud);

    TypeSchemaImportExport Schema() const { return FSchema; }

private:
    void Remplir();

    std::array<std::vector<std::unique_ptr<TAssociationCleBase>>, NombreTypesArticle> FList;
    TypeSchemaImportExport FSchema;
    bool FExporterLTlx;
    bool FExporterLesSalles;
};

class TAssociationIDChampNomBalise {
public:
    String FNom;
    int32_t FId = -1;
    bool FIsAttribute = false;
    bool FBaliseObligatoire = true;
};

class TListeAssociationsIDChampNomBalise {
public:
    // The tags the record class of the controller's table of that kind declares; none without
    // such a table.
    TListeAssociationsIDChampNomBalise(TImportExport* AImportExport, TypeArticle ATypeArticle);

    TAssociationIDChampNomBalise* Ajouter(const String& ANom, int32_t AId, bool AIsAttribute,
                                          bool ABaliseObligatoire);
    TAssociationIDChampNomBalise* GetItems(int32_t AIndex) const {
        return AIndex >= 0 && AIndex < GetNombreDAssociations() ? FList[size_t(AIndex)].get() : nullptr;
    }
    int32_t GetNombreDAssociations() const { return int32_t(FList.size()); }
    // The field number of the first tag of that exact name, -1 when none; the tag's flags (false
    // when not found).
    int32_t GetId(StringView ANom) const;
    int32_t GetId(StringView ANom, bool& AIsAttribute, bool& ABaliseObligatoire) const;
    // The same for a name in UTF-8, as the document's tree holds it.
    int32_t GetIdUtf8(std::string_view ANom) const;

    TypeSchemaImportExport GetSchemaImportExport() const;
    TypeTraitementGEP GetTypeTraitement() const;

private:
    std::vector<std::unique_ptr<TAssociationIDChampNomBalise>> FList;
    std::vector<std::string> FNomsUtf8;
    TImportExport* FImportExport;
};

} // namespace echange_national

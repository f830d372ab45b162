#pragma once
// The views that the import and export windows work on: the tables that can be imported or
// exported, the table selected, its fields with their labels and categories, the fields
// chosen for an export and their order, the settings of the source or target, the last file
// used. Views read and write their settings in a property tree (file layout: SauvegardeFormat.h).

#include "exchange/framework/ImportExport.h"

#include <memory>
#include <vector>

class TCibleExport;
class TProprietes;
class TStream;

struct TypeViewImportExportPRS {
    String NomRef;
    const char16_t* NomAffichage = nullptr; // a resource string, or none
    int32_t TailleFixe = 0;
};

struct TypeViewImportExportChamp {
    String NomRef;
    String NomAffichage;
    int32_t TailleFixe = 0;
};

struct TypeViewImportExportChampCategorie {
    String NomRef; // a field's name
    String Categorie;
};

struct TypeViewImportExportChampComplet {
    String NomRef; // the field's path
    std::vector<String> Categories;
    String NomAffichage;
    int32_t TailleFixe = 0;
};
using TListeViewImportExportChampsComplet = std::vector<TypeViewImportExportChampComplet>;

struct TypeDescriptionTable {
    String NomRef;
    String Libelle;
    TImportExportClass VqTable = nullptr;
    std::vector<TypeViewImportExportChamp> Champs;
    std::vector<TypeViewImportExportChampCategorie> Categories;
    String NomFic;
};

enum TypeCibleExport : uint8_t {
    tceTexteLongueurFixe,
    tceTexteAvecSeparateur,
    tceDBASE,
    tceXML,
    tceClipboard,
    tceSimulation
};
TLX_ENUM(TypeCibleExport, tceTexteLongueurFixe, tceTexteAvecSeparateur, tceDBASE, tceXML, tceClipboard, tceSimulation)

enum TypeEncodageFichier : uint8_t { TEF_Utf8, TEF_Unicode, TEF_ANSI };
TLX_ENUM(TypeEncodageFichier, TEF_Utf8, TEF_Unicode, TEF_ANSI)

// A column separator read from saved settings: a character that cannot separate columns (none,
// a line break, the quote, half a surrogate pair) gives the tab.
char16_t SeparateurLu(int32_t ACode);

// The view of an import source.
class TViewImportSource : public TObject {
    TLX_CLASS(TViewImportSource, TObject)
public:
    virtual int32_t GetNbChampsSources();
    virtual String GetChampSource(int32_t APosition);
    // The position of a column name (case-insensitive), -1 when absent.
    virtual int32_t IndexDuChamp(const String& AChampSource);

    int32_t FNombreLignesASimuler = 10; // -1: every line
    bool FMasquerChampsIgnores = false;
    TSourceImport* FSource = nullptr; // not owned
};

// The fields of one table.
class TViewImportExportTable : public TObject {
    TLX_CLASS(TViewImportExportTable, TObject)
public:
    TViewImportExportTable(const String& ALibelle, TImportExportClass AClasse,
                           const std::vector<TypeViewImportExportChamp>& AChamps,
                           const std::vector<TypeViewImportExportChampCategorie>& ACategories);
    ~TViewImportExportTable() override;

    void AjouterChamps(const std::vector<TypeViewImportExportChamp>& AChamps);
    void AjouterChamps(const std::vector<TypeViewImportExportPRS>& AChamps);
    void SupprimerLesDerniersChamps(int32_t ANbChamps);
    int32_t GetNombreChamps() const { return int32_t(FChampsDisponibles.size()); }
    String GetNomChampParPosition(int32_t APosition) const;
    int32_t GetPositionChampParNom(const String& ANomChamp) const;
    String GetLibelleChampParPosition(int32_t APosition, bool AAvecCategorie) const;
    String GetLibelleChampParNom(const String& ANomChamp, bool AAvecCategorie) const;
    std::vector<String> GetCategoriesChampParPosition(int32_t APosition) const;
    void Exchange(int32_t AOrig, int32_t ADestin);

    void SetExportChampParPosition(int32_t APosition);
    void SetExportChampParNom(const String& ANom);
    void SetChoixTous(bool AEstAExporter);
    void SetChoixTousSauf(const std::vector<String>& ASauf);
    int32_t GetNombreChampsAExporter() const { return int32_t(FChampsAExporter.size()); }
    int32_t GetPositionExportParNom(const String& ANom) const;
    String GetNomChampParPositionExport(int32_t APosition) const;
    void ExchangeExport(int32_t AOrig, int32_t ADestin);
    void RetirerChampParPositionExport(int32_t APosition);

    virtual std::unique_ptr<TCorrespondanceExport> CreerCorrespondanceExport();
    bool MemoriserOrdreDesChamps() const;

    TImportExport* Table() const { return FTable.get(); }
    const String& Libelle() const { return FLibelle; }

    String FNomFichier;

private:
    TypeViewImportExportChampComplet* ChampVu(const String& APath);
    void AffecterCategoriesSousChamps(TChampImportExport* AChamp, std::vector<String>& ACategories,
                                      const std::vector<TypeViewImportExportChamp>& AChamps);
    void AjouterChampVu(const String& APath, const String& ALibelle, int32_t ATailleFixe);

    std::unique_ptr<TImportExport> FTable;
    String FLibelle;
    TListeViewImportExportChampsComplet FListeViewChamps;
    std::vector<String> FChampsDisponibles;
    std::vector<String> FChampsAExporter;
};

// The tables of a window; DeclarerTables adds them.
class TViewImportExportBase : public TObject {
    TLX_CLASS(TViewImportExportBase, TObject)
public:
    // Constructs the view, then declares its tables.
    template <class T, class... A>
    static std::unique_ptr<T> Creer(A&&... AArgs) {
        std::unique_ptr<T> vue(new T(std::forward<A>(AArgs)...));
        vue->DeclarerTables();
        return vue;
    }
    ~TViewImportExportBase() override;

    virtual void DeclarerTables() = 0;
    // Ignored for an invalid position.
    virtual void SetTableActive(int32_t APosition);

    void AjouterTable(const String& ANomRef, const String& ALibelle, TImportExportClass AClasse,
                      const std::vector<TypeViewImportExportChamp>& AChamps, const String& ANomFic,
                      const std::vector<TypeViewImportExportChampCategorie>& ACategories = {});
    void AjouterTable(const String& ANomRef, const String& ALibelle, TImportExportClass AClasse,
                      const std::vector<TypeViewImportExportPRS>& AChamps, const String& ANomFic,
                      const std::vector<TypeViewImportExportChampCategorie>& ACategories = {});
    int32_t GetNombreTables() const { return int32_t(FListeDescTable.size()); }
    String GetLibelleTableParPosition(int32_t APosition) const;
    // The first table of that reference name; 0 (the first) when none.
    int32_t GetPositionParNomRefTable(const String& ANomRef) const;
    String GetNomFichierTableCourante() const;
    String GetNomRefTableCourante() const;
    TImportExport* GetTable() const { return FViewTable ? FViewTable->Table() : nullptr; }
    TViewImportExportTable* ViewTable() const { return FViewTable.get(); }

protected:
    TViewImportExportBase() = default;

    int32_t FPositionCourante = -1;
    std::vector<TypeDescriptionTable> FListeDescTable;
    std::unique_ptr<TViewImportExportTable> FViewTable;
};

class TViewExportBase : public TViewImportExportBase {
    TLX_CLASS(TViewExportBase, TViewImportExportBase)
public:
    // -1 for every line, 10 for a preview.
    void SetNombreDeLignes(bool AToutes);
    std::unique_ptr<TCorrespondanceExport> CreerCorrespondanceExport();
    void LireOptions(TProprietes* AProprietes);
    void EcrireOptions(TProprietes* AProprietes);

    bool FFormatTableVide = false;
};

class TViewImportBase : public TViewImportExportBase {
    TLX_CLASS(TViewImportBase, TViewImportExportBase)
public:
    void LireOptions(TProprietes* AProprietes, TCorrespondanceImport* ACorresp);
    void EcrireOptions(TProprietes* AProprietes, TCorrespondanceImport* ACorresp);
};

// The settings of an export target.
class TViewExportCible : public TObject {
    TLX_CLASS(TViewExportCible, TObject)
public:
    virtual std::unique_ptr<TCibleExport> InitCibleExport(TStream* AStream, TViewImportExportTable* AViewTable,
                                                          bool APreview) = 0;
    virtual String GetExtensionCible() { return {}; }
    virtual String GetFiltreCible() { return {}; }
    virtual void LireOptions(TProprietes* AProprietes);
    virtual void EcrireOptions(TProprietes* AProprietes);

    char16_t FSeparateur = u';';
    bool FAvecEntete = true;
    TypeCibleExport FTypeCible = tceTexteAvecSeparateur;
    TypeEncodageFichier FEncodage = TEF_Unicode;
};

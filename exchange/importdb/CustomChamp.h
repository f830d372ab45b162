#pragma once
// Fields of the import kernel: one column of a table, holding the values of one published
// property for every article, densely, in a typed array (Valeurs). AIndice arguments are
// external indices (translated through the table's manager); AIndiceInterne arguments are
// positions in the column. A position that is not live reads as the type's empty value and
// ignores writes.
//
// From the type name of a published property a table finds the field class that stores it
// through the meta-information registry: the value type's entry carries IAvecClasseChamp
// (naming the field class's entry), whose entry carries IInstanciateurChamp (creating the
// field) and IAvecMetaInfoTypeValeurs (naming the value type back). DeclarerClasseChamp
// attaches the three, once per field class.

#include "exchange/importdb/DichotomieIndex.h"
#include "exchange/importdb/ExportXML.h"
#include "exchange/importdb/ReferenceArticle.h"
#include "foundation/diagnostics/CustomTracable.h"
#include "foundation/objects/MetaInfo.h"
#include "host/InvocateurMultiple.h"

#include <memory>

class TCustomArray;
class TCustomChamp;
class TCustomParametre;
class TCustomTable;
class TGestionnaireIndicesExternes;
struct TDescripteurChamp;
using TClasseChamp = const TDescripteurChamp*;

// Told after a value was copied into the field, or removed from it.
using TSurModificationChamp = void(TCustomChamp* AChamp);

// The class reference of fields: the virtual constructor Create(ANom, ATable,
// AGestionnaireIndices, ALibererValeurs) and the class method DeclarerMetaInfoValeurs.
struct TDescripteurChamp : TClassInfo {
    TCustomChamp* (*FConstructeurChamp)(const String& ANom, TCustomTable* ATable,
                                        TGestionnaireIndicesExternes* AGestionnaireIndices,
                                        bool ALibererValeurs);
    ComPtr<IMetaInfo> (*FDeclarerMetaInfoValeurs)(TClasseChamp Self);

    // Null for an abstract class.
    TCustomChamp* Construire(const String& ANom, TCustomTable* ATable,
                             TGestionnaireIndicesExternes* AGestionnaireIndices, bool ALibererValeurs) const {
        return FConstructeurChamp ? FConstructeurChamp(ANom, ATable, AGestionnaireIndices, ALibererValeurs)
                                  : nullptr;
    }
    ComPtr<IMetaInfo> DeclarerMetaInfoValeurs() const { return FDeclarerMetaInfoValeurs(this); }

    template <class T>
    static constexpr TDescripteurChamp Of(const char16_t* name, const TClassInfo* parent) {
        TDescripteurChamp d{TClassInfo::Of<T>(name, parent), nullptr, &T::DeclarerMetaInfoValeurs};
        if constexpr (!std::is_abstract_v<T> && std::is_constructible_v<T, const String&, TCustomTable*,
                                                                        TGestionnaireIndicesExternes*, bool>)
            d.FConstructeurChamp = [](const String& ANom, TCustomTable* ATable,
                                      TGestionnaireIndicesExternes* AGestionnaireIndices,
                                      bool ALibererValeurs) -> TCustomChamp* {
                return new T(ANom, ATable, AGestionnaireIndices, ALibererValeurs);
            };
        return d;
    }
};

struct IInstanciateurChamp : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{FFEB1EA7-1277-4935-914A-4B0495D1096E}");
    // A new field owned by its table.
    virtual TCustomChamp* Instancier(const String& ANom, TCustomTable* ATable,
                                     TGestionnaireIndicesExternes* AGestionnaireIndices,
                                     bool ALibererValeurs) = 0;
};

struct IAvecMetaInfoTypeValeurs : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{8D5A896A-4B19-42BC-9568-AD8DA5B8C74E}");
    virtual void GetMetaInfoTypeValeurs(ComPtr<IMetaInfo>& AMetaInfo) = 0;
    virtual void SetMetaInfoTypeValeurs(IMetaInfo* AMetaInfo) = 0;
};

struct IAvecClasseChamp : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{5BB09CBC-14F3-4437-A8D2-95F5BF9E7B91}");
    virtual void GetClasseChamp(ComPtr<IMetaInfoClasse>& AMetaInfo) = 0;
    // Held without counting.
    virtual void SetClasseChamp(IMetaInfoClasse* AMetaInfo) = 0;
    virtual TObject* GetObjet() = 0;
};

class TInstanciateurChamp : public TObjetInterfacable, public virtual IInstanciateurChamp {
    TLX_CLASS(TInstanciateurChamp, TObjetInterfacable)
    TLX_INTERFACES(IInstanciateurChamp)
public:
    explicit TInstanciateurChamp(TClasseChamp AClasseChamp)
        : TObjetInterfacable(true), FClasseChamp(AClasseChamp) {}
    TCustomChamp* Instancier(const String& ANom, TCustomTable* ATable,
                             TGestionnaireIndicesExternes* AGestionnaireIndices,
                             bool ALibererValeurs) override;

private:
    TClasseChamp FClasseChamp;
};

// Attached to a field class's entry: the entry of its value type.
class TAvecMetaInfoTypeValeurs : public TObjetInterfacable, public virtual IAvecMetaInfoTypeValeurs {
    TLX_CLASS(TAvecMetaInfoTypeValeurs, TObjetInterfacable)
    TLX_INTERFACES(IAvecMetaInfoTypeValeurs)
public:
    // AMetaInfoClasse: the field class's entry it is attached to, not counted.
    TAvecMetaInfoTypeValeurs(IMetaInfo* AMetaInfoTypeValeurs, IMetaInfoClasse* AMetaInfoClasse);
    // The value type's entry forgets the field class when it still names this one.
    ~TAvecMetaInfoTypeValeurs() override;
    void GetMetaInfoTypeValeurs(ComPtr<IMetaInfo>& AMetaInfo) override { AMetaInfo = FMetaInfoTypeValeurs; }
    void SetMetaInfoTypeValeurs(IMetaInfo* AMetaInfo) override { FMetaInfoTypeValeurs = AMetaInfo; }

private:
    ComPtr<IMetaInfo> FMetaInfoTypeValeurs;
    IMetaInfoClasse* FMetaInfoClasse;
};

// Attached to a value type's entry: the entry of its field class, not counted.
class TAvecClasseChamp : public TObjetInterfacable, public virtual IAvecClasseChamp {
    TLX_CLASS(TAvecClasseChamp, TObjetInterfacable)
    TLX_INTERFACES(IAvecClasseChamp)
public:
    explicit TAvecClasseChamp(IMetaInfoClasse* AMetaInfoClasse)
        : TObjetInterfacable(true), FMetaInfoClasse(AMetaInfoClasse) {}
    ~TAvecClasseChamp() override { FMetaInfoClasse = nullptr; }
    void GetClasseChamp(ComPtr<IMetaInfoClasse>& AMetaInfo) override { AMetaInfo = FMetaInfoClasse; }
    void SetClasseChamp(IMetaInfoClasse* AMetaInfo) override { FMetaInfoClasse = AMetaInfo; }
    TObject* GetObjet() override { return this; }

private:
    IMetaInfoClasse* FMetaInfoClasse;
};

// A value saved before a write, to put back when the write is undone.
struct TValeurSauvee {
    virtual ~TValeurSauvee() = default;
};

class TCustomChamp : public TObjetInterfacable,
                     public virtual IXMLExportable,
                     public virtual ITracable,
                     public virtual IAvecMetaInfoClasse {
public:
    using TDescripteur = TDescripteurChamp;
    TLX_CLASS(TCustomChamp, TObjetInterfacable)
    TLX_INTERFACES(IXMLExportable, ITracable, IAvecMetaInfoClasse)
public:
    // Owned by its table; NumeroChamp is the number of fields the table has so far. The
    // column is made by the typed class's constructor (CreerTableau). A field of a transient
    // table tells nobody of its changes.
    TCustomChamp(const String& ANom, TCustomTable* ATable, TGestionnaireIndicesExternes* AGestionnaireIndices,
                 bool ALibererValeurs);
    ~TCustomChamp() override;

    virtual int32_t NombreValeurs() = 0;
    virtual bool EstReference() { return false; }
    // The column copies the other field's column.
    virtual void Assign(TCustomChamp* AChamp);
    virtual bool EstValeurNulle(int32_t AIndice) = 0;
    virtual void ViderValeur(int32_t AIndiceInterne) = 0;
    // Room for a new article at a position, with the empty value.
    virtual void InsererValeur(int32_t AIndiceInterne) = 0;
    // -1, 0 or 1 comparing AChamp's value at AIndiceChamp (a field of the same class, maybe
    // of another table) with this field's value at AIndice; EInvalidCast for another class.
    virtual TypeResultatComparaison ComparerValeur(TCustomChamp* AChamp, int32_t AIndiceChamp,
                                                   int32_t AIndice, int32_t AMode, TObject* AParam) = 0;
    // A search key compared many times: AChamp's value at AIndiceChamp in place (the empty
    // value when not live), valid while AChamp's column is unchanged; EInvalidCast as
    // ComparerValeur. ComparerAvecCle then compares it with this field's value at AIndice as
    // ComparerValeur would, without resolving the key again at each step of a search.
    virtual const void* ValeurCle(TCustomChamp* AChamp, int32_t AIndiceChamp) = 0;
    virtual TypeResultatComparaison ComparerAvecCle(const void* ACle, int32_t AIndice, int32_t AMode,
                                                    TObject* AParam) = 0;
    // The search of an index whose key is this field alone, with a key of ValeurCle, over
    // ATries (see DichotomieIndex), in descending order when ADecroissant.
    virtual TResultatDichotomie ChercherCle(const void* ACle, std::span<const uint32_t> ATries, int32_t ALui,
                                            bool ADecroissant, int32_t AMode) = 0;
    // AChamp's value at AIndiceSource into AIndice, then SurModification.
    virtual void CopierValeur(TCustomChamp* AChamp, int32_t AIndiceSource, int32_t AIndice) = 0;
    // Reference fields keep an index of their own; the others have nothing to do.
    virtual bool Indexer(int32_t AIndice);
    virtual void Desindexer(int32_t AIndice, bool ASuppression);
    // The null reference (but for reference fields).
    virtual void GetReference(int32_t AIndice, TypeReferenceArticle& AReference);
    virtual void Vider();
    // The value into (from) a typed parameter of the field's value type; EInvalidCast else.
    virtual void GetValeurParametre(int32_t AIndice, TCustomParametre* AParametre) = 0;
    virtual void SetValeurParametre(int32_t AIndice, TCustomParametre* AParametre) = 0;
    virtual TCustomArray* CreerTableau(int32_t ATaille) = 0;
    // Room in the column for ANombre values, allocated at once.
    virtual void Reserver(int32_t ANombre) = 0;
    String TracerAttributs(TCustomTraceur* ATraceur) override;
    String TracerElements(bool AComplet, TCustomTraceur* ATraceur) override;
    // The paragraph "classe" with the class name; nothing while tracing is off.
    String Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
    // Tracer to the default tracer while tracing is on.
    virtual String TraceDebug();
    virtual void Compacter();
    // The value type's entry (abstract here).
    static ComPtr<IMetaInfo> DeclarerMetaInfoValeurs(TClasseChamp Self);
    // Undo of a write: the value at AIndice, and putting it back (told as a change).
    virtual std::unique_ptr<TValeurSauvee> SauverValeur(int32_t AIndice) = 0;
    virtual void RestaurerValeur(int32_t AIndice, TValeurSauvee& AValeur) = 0;

    // Removes the value at a position (the table frees an article), then SurModification.
    void SupprimerValeur(int32_t AIndiceInterne);

    // IXMLExportable: the element "champ" with "nom".
    void SaveToXMLNode(const TNoeudXML& ANoeud, TypeGenreContenuExportXML AGenreContenu,
                       TNoeudXML& ANoeudCree) override;
    // IAvecMetaInfoClasse: the field class's entry, with its extensions.
    void GetMetaInfoClasse(ComPtr<IMetaInfoClasse>& AMetaInfo) override;
    bool GetTracageActif() override;
    void SetTracageActif(bool ATracageActif) override;
    String DescriptionTrace() override { return TraceDebug(); }

    // The field class's entry with its instantiator and value type attached (once).
    static ComPtr<IMetaInfoClasse> DeclarerClasseChamp(TClasseChamp AClasseChamp);
    // The field class registered for a value type's name; null when the registry lacks it.
    static TClasseChamp ClasseChampDuType(const String& ANomType);

    TClasseChamp ClasseChamp() const { return static_cast<TClasseChamp>(ClassType()); }
    const String& Nom() const { return FNom; }
    TCustomTable* Table() const { return FTable; }
    int32_t NumeroChamp() const { return FNumeroChamp; }
    TCustomArray* Valeurs() const { return FValeurs.get(); }
    TGestionnaireIndicesExternes* GestionnaireIndices() const { return FGestionnaireIndices; }
    TInvocateurMultiple<TSurModificationChamp>& SurModification() { return FSurModification; }
    bool SurModificationActive() const { return FSurModificationActive; }

protected:
    // Sets the column made by the typed class.
    void InstallerValeurs(TCustomArray* AValeurs, bool ALibererValeurs);
    void Notifier() {
        if (FSurModificationActive && FSurModification.Nombre() > 0) FSurModification.Invoquer(this);
    }

    String FNom;
    TCustomTable* FTable;
    int32_t FNumeroChamp;
    std::unique_ptr<TCustomArray> FValeurs;
    TGestionnaireIndicesExternes* FGestionnaireIndices;

private:
    TCustomTracable& Tracable();

    std::unique_ptr<TCustomTracable> FTracable;
    TInvocateurMultiple<TSurModificationChamp> FSurModification;
    bool FSurModificationActive;
};

#pragma once
// Typed arrays: serialisable, traceable lists of values of one type that can keep themselves
// sorted by a comparison mode and refuse equal elements. One template (ArrayClasse.h) gives
// an array class per element type; it hands the element operations to the type's value-type
// methods (Methodes.h).
//
// Serialised form (after the class identity, when written as an object), any mode:
//
//   Integer Taille, Integer IncrementTaille, Bool LibererElements, Bool Trie,
//   Integer ModeComparaison, the object ParamComparaison ("NIL" for none), Bool ToujoursTrie,
//   Bool DoublonsAutorises, Bool Tracable, Integer count, then each element
//
//   an empty TArrayOfString from its instantiator:
//   00 00 00 00 | 64 00 00 00 | 00 | 01 | 00 00 00 00 | 03 00 00 00 4E 49 4C | 00 | 01 | 01 | 00 00 00 00
//
// The capacity (Taille) is a number kept with the array: places beyond the count hold
// nothing, so that a capacity read from a stream costs no memory. A count read is checked
// against the bytes that remain before any place is made for it.
//
// The registry links an array class and its element type both ways, as for parameters
// (CustomParametre.h): IAvecMetaInfoTypeElements on the class's entry, IAvecClasseArray on the
// type's entry; the first array class declared for a type keeps the link.

#include "foundation/diagnostics/CustomTracable.h"
#include "foundation/serialisation/Methodes.h"
#include "foundation/serialisation/ObjetSerialisable.h"

#include <memory>
#include <type_traits>

class TCustomArray;
class TCustomParametre;
class TCustomTraceur;
struct TDescripteurArray;
using TClasseArray = const TDescripteurArray*;

struct IInstanciateurArray : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{B9AD983F-083C-4B52-9A4A-45B3A69D1595}");
    // A new owned array.
    virtual TCustomArray* Instancier(int32_t ATaille, int32_t AIncrementTaille) = 0;
};

// Carried by an array class's entry: the entry of its element type.
struct IAvecMetaInfoTypeElements : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{34FF173C-9476-45CB-9B80-4FC4BFC1BC8F}");
    virtual void GetMetaInfoTypeElements(ComPtr<IMetaInfo>& AMetaInfo) = 0;
    virtual void SetMetaInfoTypeElements(IMetaInfo* AMetaInfo) = 0;
};

// Carried by an element type's entry: the entry of its array class.
struct IAvecClasseArray : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{E00FA0F8-A1A0-4D1A-BE95-3F803C92F015}");
    virtual void GetMetaInfoClasseArray(ComPtr<IMetaInfoClasse>& AMetaInfo) = 0;
    virtual void SetMetaInfoClasseArray(IMetaInfoClasse* AMetaInfo) = 0;
};

// The class reference of arrays: the virtual constructor Create(ATaille, AIncrementTaille)
// and the class method GetMetaInfoTypeElements.
struct TDescripteurArray : TDescripteurObjetSerialisable {
    TCustomArray* (*FConstructeurArray)(int32_t ATaille, int32_t AIncrementTaille);
    ComPtr<IMetaInfo> (*FGetMetaInfoTypeElements)(TClasseArray Self);

    using TClassInfoAvec<TObjetSerialisable, bool>::Construire;
    // Null for an abstract class.
    TCustomArray* Construire(int32_t ATaille, int32_t AIncrementTaille) const {
        return FConstructeurArray ? FConstructeurArray(ATaille, AIncrementTaille) : nullptr;
    }
    ComPtr<IMetaInfo> GetMetaInfoTypeElements() const { return FGetMetaInfoTypeElements(this); }

    template <class T>
    static constexpr TDescripteurArray Of(const char16_t* name, const TClassInfo* parent) {
        TDescripteurArray d{TDescripteurObjetSerialisable::Of<T>(name, parent), nullptr,
                            &T::GetMetaInfoTypeElements};
        if constexpr (!std::is_abstract_v<T> && std::is_constructible_v<T, int32_t, int32_t>)
            d.FConstructeurArray = [](int32_t ATaille, int32_t AIncrementTaille) -> TCustomArray* {
                return new T(ATaille, AIncrementTaille);
            };
        return d;
    }
};

class TCustomArray : public TObjetSerialisable, public virtual ITracable {
public:
    using TDescripteur = TDescripteurArray;
    TLX_CLASS(TCustomArray, TObjetSerialisable)
    TLX_INTERFACES(ITracable)
public:
    ~TCustomArray() override;

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // Empties the array first. Raises ERangeError for a negative count and EReadError for a
    // count larger than the bytes that remain (for elements written as nothing, larger than
    // NombreMaximalElementsSansOctets).
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // The fewest bytes one element takes in the serialised form: 1 unless the element type
    // writes nothing (0), whose count then no byte bounds.
    virtual int32_t OctetsMinimauxParElement() const { return 1; }
    static constexpr int32_t NombreMaximalElementsSansOctets = 65536;

    virtual int32_t GetNombreElements() const = 0;
    // Sets the count only; a count above the capacity raises the capacity to it.
    virtual void SetNombreElements(int32_t ANombre) = 0;
    virtual int32_t GetTaille() const = 0;
    // The capacity becomes ATaille only when ATaille is greater than the count.
    virtual void SetTaille(int32_t ATaille) = 0;
    // Vider of the element, freeing it when LibererElements.
    virtual void LibererElement(int32_t AIndice) = 0;
    virtual TypeResultatComparaison ComparerElements(int32_t AIndice1, int32_t AIndice2, int32_t AMode,
                                                     TObject* AParam) = 0;
    virtual String TracerElement(int32_t AIndice, bool AComplet, TCustomTraceur* ATraceur) = 0;
    virtual void SerialiserElement(int32_t AIndice, IFormatter* AFormateur,
                                   TypeClasseFormatSerialisation AFormat) = 0;
    virtual void DeserialiserElement(int32_t AIndice, IFormatter* AFormateur,
                                     TypeClasseFormatSerialisation AFormat) = 0;
    // Nothing when out of range.
    virtual void Supprimer(int32_t AIndice) = 0;
    // True when out of range.
    virtual bool EstValeurNulle(int32_t AIndice) = 0;
    // Empties the array and copies the settings (the element class copies the elements, from
    // an array of its class only, else EInvalidCast). From itself: the capacity is cut to
    // the count. From none: nothing.
    virtual void Assign(TCustomArray* ASource);
    // A new owned array of the same class, Create(0, 100), then Assign.
    virtual TCustomArray* Cloner();
    // Ajouter of each element of ATableau, in order.
    virtual void AjouterTableau(TCustomArray* ATableau) = 0;
    // Removes every occurrence of each element of ATableau.
    virtual void SupprimerTableau(TCustomArray* ATableau) = 0;
    // Nothing when equal; EListError when either is not below the count.
    virtual void Echanger(int32_t AIndice1, int32_t AIndice2) = 0;
    // Moves the element at ADe to AVers as InsererA places it. Refused, leaving the array as
    // it is, when the array is always sorted or either position is out of range.
    virtual void Deplacer(int32_t ADe, int32_t AVers) = 0;
    // The operations of the element class with the value of a typed parameter of the element
    // type (EInvalidCast for another parameter class).
    virtual void GetElementDansParametre(int32_t AIndice, TCustomParametre* AParametre) = 0;
    virtual void SetElementDepuisParametre(int32_t AIndice, TCustomParametre* AParametre) = 0;
    virtual void InsererParametre(TCustomParametre* AParametre, int32_t AIndice) = 0;
    virtual int32_t AjouterParametre(TCustomParametre* AParametre) = 0;
    virtual int32_t SupprimerParametre(TCustomParametre* AParametre, int32_t ANombre) = 0;
    virtual bool ChercherParametre(TCustomParametre* AParametre, int32_t AMode, TObject* AParam,
                                   int32_t& AIndice, int32_t ADepart, bool APremier) = 0;

    // The element type's registry entry; abstract here (EAbstractError).
    static ComPtr<IMetaInfo> GetMetaInfoTypeElements(TClasseArray Self);
    // A TInstanciateurArray under IInstanciateur and another under IInstanciateurArray.
    static void DeclarerInstanciateurs(TClasseObjetSerialisable Self, IMetaInfoClasse* AMetaInfo);
    // The class's entry, with its instantiators, linked with its element type's entry.
    static ComPtr<IMetaInfoClasse> DeclarerMetaInfoClasse(TClasseObjetSerialisable Self);

    TClasseArray ClasseArray() const { return static_cast<TClasseArray>(ClassType()); }

    // Nothing when equal. Always sorted: sorts by AMode; otherwise the array is no longer sorted.
    void SetModeComparaison(int32_t AMode);
    // Nothing when equal. True sorts the array; False allows equal elements again.
    void SetToujoursTrie(bool AValeur);
    // Nothing when equal. False sorts the array for good and stays True while it holds equal
    // elements.
    void SetDoublonsAutorises(bool AValeur);
    // Sorts by AMode and AParam, which become the array's, unless it is sorted so already.
    // Equal elements met allow duplicates.
    void Trier(int32_t AMode, TObject* AParam);
    // Whether two elements are equal for AMode and AParam.
    bool ContientDoublons(int32_t AMode, TObject* AParam);
    // Frees the elements (LibererElement) and sets the count to 0; the capacity stays.
    void Vider();
    // SetTaille(count), which leaves the capacity as it is.
    void Compacter();

    int32_t ModeComparaison() const { return FModeComparaison; }
    TObject* ParamComparaison() const { return FParamComparaison; }
    bool Trie() const { return FTrie; }
    bool ToujoursTrie() const { return FToujoursTrie; }
    bool DoublonsAutorises() const { return FDoublonsAutorises; }

    // ITracable. The paragraph "Tableau" headed by the class name: the attributes, then the
    // paragraphs "ParamComparaison" and "Elements"; empty while Tracable is off; to the
    // default tracer when ATraceur is null.
    bool GetTracageActif() override { return Tracable; }
    void SetTracageActif(bool ATracageActif) override { Tracable = ATracageActif; }
    String TracerAttributs(TCustomTraceur* ATraceur) override;
    String TracerElements(bool AComplet, TCustomTraceur* ATraceur) override;
    String Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
    // Tracer(False) to the default tracer.
    String DescriptionTrace() override { return Tracer(false, nullptr); }

    // Places the storage grows by when it is full (at least one).
    int32_t IncrementTaille;
    // Removed and replaced elements are freed (Vider with ALiberer).
    bool LibererElements = false;
    bool Tracable = true;

protected:
    // Create(ATaille, AIncrementTaille) without the capacity, which the element class sets:
    // an owned array, sorted, allowing equal elements, traced.
    explicit TCustomArray(int32_t AIncrementTaille);

    // Whether the elements are in order for AMode and AParam.
    bool TrieComme(int32_t AMode, TObject* AParam) const {
        return FTrie && AMode == FModeComparaison && AParam == FParamComparaison;
    }

    bool FTrie = true;
    int32_t FModeComparaison = 0;
    TObject* FParamComparaison = nullptr; // not owned, unless read (below)
    bool FToujoursTrie = false;
    bool FDoublonsAutorises = true;

private:
    // Stops at the first answer other than -1, 0 or 1.
    void TrierEntre(int32_t ADebut, int32_t AFin);

    // A ParamComparaison that the array read, which nothing else owns; shared with the
    // arrays assigned from this one, so that none of them is left pointing to a freed object.
    std::shared_ptr<TObject> FParamComparaisonLu;
};

// Creates arrays of one class, owned by the caller.
class TInstanciateurArray : public TCustomInstanciateur, public virtual IInstanciateurArray {
    TLX_CLASS(TInstanciateurArray, TCustomInstanciateur)
    TLX_INTERFACES(IInstanciateurArray)
public:
    explicit TInstanciateurArray(TClasseArray AClasse)
        : TCustomInstanciateur(AClasse), FClasseArray(AClasse) {}

    // Create(0, 100).
    TObject* Instancier() override;
    TCustomArray* Instancier(int32_t ATaille, int32_t AIncrementTaille) override;

private:
    TClasseArray FClasseArray;
};

// The link from an array class's entry, to which it is attached, to its element type's entry.
class TAvecMetaInfoTypeElements : public TObjetInterfacable, public virtual IAvecMetaInfoTypeElements {
    TLX_CLASS(TAvecMetaInfoTypeElements, TObjetInterfacable)
    TLX_INTERFACES(IAvecMetaInfoTypeElements)
public:
    // AMetaInfoClasse: the class entry it is attached to, not counted.
    TAvecMetaInfoTypeElements(IMetaInfo* AMetaInfoTypeElements, IMetaInfoClasse* AMetaInfoClasse);
    // The type's entry forgets the class entry when it still points back to it.
    ~TAvecMetaInfoTypeElements() override;

    void GetMetaInfoTypeElements(ComPtr<IMetaInfo>& AMetaInfo) override { AMetaInfo = FMetaInfoTypeElements; }
    void SetMetaInfoTypeElements(IMetaInfo* AMetaInfo) override { FMetaInfoTypeElements = AMetaInfo; }

private:
    ComPtr<IMetaInfo> FMetaInfoTypeElements;
    IMetaInfoClasse* FMetaInfoClasse;
};

// The link back from an element type's entry to its array class's entry, not counted.
class TAvecClasseArray : public TObjetInterfacable, public virtual IAvecClasseArray {
    TLX_CLASS(TAvecClasseArray, TObjetInterfacable)
    TLX_INTERFACES(IAvecClasseArray)
public:
    explicit TAvecClasseArray(IMetaInfoClasse* AMetaInfoClasse)
        : TObjetInterfacable(true), FMetaInfoClasse(AMetaInfoClasse) {}

    void GetMetaInfoClasseArray(ComPtr<IMetaInfoClasse>& AMetaInfo) override { AMetaInfo = FMetaInfoClasse; }
    void SetMetaInfoClasseArray(IMetaInfoClasse* AMetaInfo) override { FMetaInfoClasse = AMetaInfo; }
    // Forgets the class entry if it is AMetaInfoClasse, which is going away.
    void OublierClasse(const IMetaInfoClasse* AMetaInfoClasse) {
        if (FMetaInfoClasse == AMetaInfoClasse) FMetaInfoClasse = nullptr;
    }

private:
    IMetaInfoClasse* FMetaInfoClasse;
};

#pragma once
// Parameter blocks of a base: one object per settings area (timetable grid, school year,
// labels...), each a class derived from TParametresBase with typed fields and one setter per
// setting. Every setter follows one protocol:
//
//     void TParametresAnnee::SetNombreSemaines(int32_t AValeur) {
//         if (AValeur == FNombreSemaines) return;   // nothing changes, nothing is journalled
//         AvantModification();                      // the file layer backs the block up
//         FNombreSemaines = AValeur;
//         if (!SansEnregistrement())                // not while the base is loaded
//             EnregistrerModification(cSetNombreSemaines, {ParametreInteger(AValeur)});
//     }
//
// A compound setting journals several named parameters. A change received from elsewhere (a
// client, the journal) comes back through AppliquerModification with the setter's index and a
// dictionary of the parameters by name; it calls the same setter, so the same steps run on
// every copy of the base.

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/rtl/DateTime.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

class TDictionnaireParametres;
class TPublisherParametresBase;
struct ICustomParametre;
struct TypeDomaine;

// The persistence link of a block, attached by the file layer.
struct IPersistanceParametresBase : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{3687E391-72A0-466A-B749-50A70439AAAD}");
    // Before a value changes: the block is backed up in every open base transaction.
    virtual void AvantModification() = 0;
    // Journals a change: the setter's index and the typed parameters carrying the new values.
    virtual void EnregistrerModification(uint32_t AIndex,
                                         std::span<const ComPtr<ICustomParametre>> AParametres) = 0;
    // While the base is loaded, changes are not journalled.
    virtual bool SansEnregistrement() = 0;
    // Journals a change that must be recorded even while journaling is off (the force flag of
    // a published change): inside an open transaction, whatever SansEnregistrement says.
    // A link without the distinction journals it as any other.
    virtual void EnregistrerModificationForcee(uint32_t AIndex, std::span<const ComPtr<ICustomParametre>> AParametres) {
        EnregistrerModification(AIndex, AParametres);
    }
};

class TParametresBase;
struct TDescripteurParametresBase;
using TClasseParametresBase = const TDescripteurParametresBase*;

// The class reference of the blocks, with their class method DeclarerClassesParametres.
struct TDescripteurParametresBase : TClassInfo {
    void (*FDeclarerClassesParametres)(TClasseParametresBase Self);

    void DeclarerClassesParametres() const { FDeclarerClassesParametres(this); }

    template <class T>
    static constexpr TDescripteurParametresBase Of(const char16_t* name, const TClassInfo* parent) {
        return {TClassInfo::Of<T>(name, parent), &T::DeclarerClassesParametres};
    }
};

class TParametresBase : public TObjetInterfacable {
public:
    using TDescripteur = TDescripteurParametresBase;
    TLX_CLASS(TParametresBase, TObjetInterfacable)
public:
    // Owned by its base: no reference counting.
    TParametresBase();
    ~TParametresBase() override;

    // Makes sure that the registry knows the typed parameter classes that the block's changes
    // use (here those of the basic types and of week domains); a block with others declares
    // them too.
    static void DeclarerClassesParametres(TClasseParametresBase Self);
    // Its class's DeclarerClassesParametres, inside the registry's lock. A C++ constructor
    // cannot reach the derived class's: the base runs it when the block is registered.
    void DeclarerClasses() const;

    // Puts every setting back to its default.
    virtual void InitialiserValeurs() = 0;
    // Calls the setter of that index with the values found in the dictionary under its keys.
    virtual void AppliquerModification(uint32_t AIndex, TDictionnaireParametres& AParametres) = 0;

    void AvantModification();
    // True when no link is attached.
    bool SansEnregistrement();
    // Passed to the link when one is attached.
    void EnregistrerModification(uint32_t AIndex, std::span<const ComPtr<ICustomParametre>> AParametres);
    void EnregistrerModification(uint32_t AIndex,
                                 std::initializer_list<ComPtr<ICustomParametre>> AParametres) {
        EnregistrerModification(AIndex, std::span<const ComPtr<ICustomParametre>>(AParametres));
    }
    // With the force flag: passed to the link whenever one is attached.
    void EnregistrerModificationForcee(uint32_t AIndex, std::span<const ComPtr<ICustomParametre>> AParametres);

    // New reference-counted parameters carrying a value; the name may be empty for a change
    // that carries a single value.
    static ComPtr<ICustomParametre> ParametreBooleen(bool AValeur, const String& ANom = {});
    static ComPtr<ICustomParametre> ParametreInteger(int32_t AValeur, const String& ANom = {});
    static ComPtr<ICustomParametre> ParametreCardinal(uint32_t AValeur, const String& ANom = {});
    static ComPtr<ICustomParametre> ParametreString(const String& AValeur, const String& ANom = {});
    static ComPtr<ICustomParametre> ParametreReal(double AValeur, const String& ANom = {});
    static ComPtr<ICustomParametre> ParametreDateTime(TDateTime AValeur, const String& ANom = {});
    static ComPtr<ICustomParametre> ParametreInt64(int64_t AValeur, const String& ANom = {});
    static ComPtr<ICustomParametre> ParametreDomaine(const TypeDomaine& AValeur, const String& ANom = {});
    // Appends to a growing array (10 more entries whenever it is full) and counts.
    static void AjouterParametre(std::vector<ComPtr<ICustomParametre>>& AParametres,
                                 ComPtr<ICustomParametre> AParametre, int32_t& ANombre);

    TClasseParametresBase ClasseParametresBase() const {
        return static_cast<TClasseParametresBase>(ClassType());
    }
    void SetPersistance(IPersistanceParametresBase* APersistance);
    IPersistanceParametresBase* Persistance() const { return FPersistance.get(); }
    void SetPublisher(TPublisherParametresBase* APublisher) { FPublisher = APublisher; }
    TPublisherParametresBase* Publisher() const { return FPublisher; }

private:
    ComPtr<IPersistanceParametresBase> FPersistance;
    TPublisherParametresBase* FPublisher = nullptr;
};

// The replay of the journal of a base file while the base is read, on this thread: the
// changes that reach AppliquerModification meanwhile were committed by this base before it
// was closed, not received from another copy of it. The file layer opens the scope around
// the replay; a block that does not take the changes of other copies takes these back.
//
//     TPorteeRejeuJournal rejeu;       // around the replay of the CMD sections
//     ... AppliquerModification ...    // TPorteeRejeuJournal::EnCours() is true
class TPorteeRejeuJournal {
public:
    TPorteeRejeuJournal();
    ~TPorteeRejeuJournal();
    TPorteeRejeuJournal(const TPorteeRejeuJournal&) = delete;
    TPorteeRejeuJournal& operator=(const TPorteeRejeuJournal&) = delete;

    static bool EnCours();

private:
    bool FPrecedent;
};

#pragma once
// Parameter blocks of a base: one object per settings area (timetable grid, school year,
// labels...), each a class derived from TParametresBase with typed fields and one setter per
// setting. Every setter follows one protocol:
//
//     if (AValeur == FValeur) return;            // nothing changes, nothing is journalled
//     AvantModification();                       // the file layer backs the block up
//     FValeur = AValeur;
//     if (!SansEnregistrement()) {               // not while the base is loaded
//         auto p = ParametreInteger(AValeur, nullptr);
//         EnregistrerModification(cSetValeur, {&p, 1});
//     }
//
// A change received from elsewhere (a client, the journal) comes back through
// AppliquerModification with the setter's index, which calls the same setter, so the same
// steps run on every copy of the base.

#include "foundation/objects/ObjetInterfacable.h"

#include <cstdint>
#include <span>

class TDictionnaireParametres;
class TPublisherParametresBase;
struct ICustomParametre;

// The persistence link of a block, attached by the file layer.
struct IPersistanceParametresBase : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{5C8A1E37-92B4-4D6F-B0E3-7A41C9D25F18}");
    // Before a value changes: the block is backed up in every open base transaction.
    virtual void AvantModification() = 0;
    // Journals a change: the setter's index and the typed parameters carrying the new values.
    virtual void EnregistrerModification(uint32_t AIndex,
                                         std::span<const ComPtr<ICustomParametre>> AParametres) = 0;
    // While the base is loaded, changes are not journalled.
    virtual bool SansEnregistrement() = 0;
};

class TParametresBase : public TObjetInterfacable {
    TLX_CLASS(TParametresBase, TObjetInterfacable)
public:
    // Owned by its base: no reference counting.
    TParametresBase();
    ~TParametresBase() override;

    // Puts every setting back to its default.
    virtual void InitialiserValeurs() = 0;
    // Calls the setter of that index with the values found in the dictionary under its keys.
    virtual void AppliquerModification(uint32_t AIndex, TDictionnaireParametres& AParametres) = 0;

    void AvantModification();
    // True when no link is attached.
    bool SansEnregistrement();
    void EnregistrerModification(uint32_t AIndex, std::span<const ComPtr<ICustomParametre>> AParametres);

    void SetPersistance(IPersistanceParametresBase* APersistance);
    IPersistanceParametresBase* Persistance() const { return FPersistance.get(); }
    void SetPublisher(TPublisherParametresBase* APublisher) { FPublisher = APublisher; }
    TPublisherParametresBase* Publisher() const { return FPublisher; }

private:
    ComPtr<IPersistanceParametresBase> FPersistance;
    TPublisherParametresBase* FPublisher = nullptr;
};

#pragma once
// The flows of an export: named in-memory files, and the collection one export fills.
// Flow names are unique in a collection regardless of the case of ASCII letters.

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/String.h"

#include <unordered_map>
#include <vector>

class TStream;

struct IFluxImportExport : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{981DE463-F41F-4F5D-9EEE-DD4BBD199869}");
    // For tables, the field list.
    virtual String GetDescription() = 0;
    // The file name, for example TLX_ELEVE.DBF.
    virtual String GetNom() = 0;
    virtual TStream* GetFlux() = 0;
    // 0 when not meaningful.
    virtual TDateTime GetDate() = 0;
};

class TFluxImportExport : public TObjetInterfacable, public virtual IFluxImportExport {
    TLX_CLASS(TFluxImportExport, TObjetInterfacable)
    TLX_INTERFACES(IFluxImportExport)
public:
    // Frees AFlux on destruction when APossedeFlux.
    TFluxImportExport(const String& ANom, const String& ADescription, TDateTime ADate, bool APossedeFlux,
                      TStream* AFlux);
    ~TFluxImportExport() override;

    String GetDescription() override { return FDescription; }
    String GetNom() override { return FNom; }
    TStream* GetFlux() override { return FFlux; }
    TDateTime GetDate() override { return FDate; }

private:
    bool FPossedeFlux;
    TStream* FFlux;
    String FNom;
    TDateTime FDate;
    String FDescription;
};

// The flows of a collection in insertion order, for range-for loops.
class TEnumerateurFluxImportExport {
public:
    explicit TEnumerateurFluxImportExport(const std::vector<ComPtr<IFluxImportExport>>* AFlux) : FFlux(AFlux) {}
    bool MoveNext() { return ++FIndice < static_cast<int64_t>(FFlux->size()); }
    IFluxImportExport* Current() const { return (*FFlux)[static_cast<size_t>(FIndice)].get(); }

private:
    const std::vector<ComPtr<IFluxImportExport>>* FFlux;
    int64_t FIndice = -1;
};

struct ICollectionFluxImportExport : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{7B3ACB5B-4E35-40D6-83D7-40130F392EFF}");
    virtual int32_t Count() = 0;
    virtual TEnumerateurFluxImportExport GetEnumerator() = 0;
    // No flow when AIndice is negative or at or past the count.
    virtual void GetItem(int32_t AIndice, ComPtr<IFluxImportExport>& AFlux) = 0;
    // No flow when absent.
    virtual void Chercher(const String& ANom, ComPtr<IFluxImportExport>& AFlux) = 0;
    // False, and nothing changes, when a flow of that name is already there.
    virtual bool Ajouter(IFluxImportExport* AFlux) = 0;
    virtual bool Existe(const String& ANom) = 0;
};

class TCollectionFluxImportExport : public TObjetInterfacable, public virtual ICollectionFluxImportExport {
    TLX_CLASS(TCollectionFluxImportExport, TObjetInterfacable)
    TLX_INTERFACES(ICollectionFluxImportExport)
public:
    TCollectionFluxImportExport() : TObjetInterfacable(true) {}

    int32_t Count() override { return static_cast<int32_t>(FListe.size()); }
    TEnumerateurFluxImportExport GetEnumerator() override { return TEnumerateurFluxImportExport(&FListe); }
    void GetItem(int32_t AIndice, ComPtr<IFluxImportExport>& AFlux) override;
    void Chercher(const String& ANom, ComPtr<IFluxImportExport>& AFlux) override;
    bool Ajouter(IFluxImportExport* AFlux) override;
    bool Existe(const String& ANom) override;

    // A..Z folded to a..z, every other character kept.
    static String CleDeNom(StringView ANom);

private:
    std::vector<ComPtr<IFluxImportExport>> FListe;
    std::unordered_map<String, IFluxImportExport*> FDictionnaire; // held by FListe
};

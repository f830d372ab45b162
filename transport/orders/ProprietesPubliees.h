#pragma once
// Published properties: the numbered, named, typed values that describe a serialisable object
// (Serializable.h). A class declares its own in one list (TLX_PROPRIETES_PUBLIEES); the list of
// a class is its ancestors' followed by its own, entry k describing property number k. The
// class's registry entry then carries one parameter factory per entry (TInstanciateurParametres),
// through which every object of the class makes its typed parameters.

#include "foundation/diagnostics/CustomTracable.h"
#include "foundation/objects/MetaInfo.h"
#include "foundation/rtl/TypeInfo.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct ICustomParametre;
struct IInstanciateurParametre;

// One published property as its class declares it.
struct TDeclarationPropriete {
    int32_t Numero;
    const char16_t* Libelle;
    // The name of the property's type: its value type's registry name or alias, or the class's
    // or the interface's name.
    const char16_t* NomDuType;
    TTypeKind Type;
    TClass Classe; // class kinds: the property's class
    bool Stockee = true;
};
using TDeclarationsProprietes = std::span<const TDeclarationPropriete>;

// One entry of a class's published-property list; an empty entry has no name and no type.
class TProprietePubliee : public TCustomTracable {
    TLX_CLASS(TProprietePubliee, TCustomTracable)
public:
    TProprietePubliee() = default;
    TProprietePubliee(TClass AClasseParente, const TDeclarationPropriete& ADeclaration);

    // "Libelle", "NomDuType", "Type" (the kind's name) and, for class kinds, "Classe".
    String TracerAttributs(TCustomTraceur* ATraceur) override;

    TClass ClasseParente = nullptr;
    String Libelle;
    String NomDuType;
    TTypeKind Type = tkUnknown;
    TClass Classe = &TObject::ClassInfo;
    bool Stockee = true;
};

// The published properties of a class, in number order.
class TListeProprietesPubliees : public TObject {
    TLX_CLASS(TListeProprietesPubliees, TObject)
public:
    // The properties of AClasse and of its ancestors: each declared number k lands at entry k, a
    // skipped number leaving an empty entry.
    explicit TListeProprietesPubliees(TClass AClasseParente);

    void AjouterProprieteVide();
    size_t Count() const { return FProprietes.size(); }
    TProprietePubliee* operator[](size_t AIndex) const { return FProprietes[AIndex].get(); }
    TClass ClasseParente() const { return FClasseParente; }

private:
    TClass FClasseParente;
    std::vector<std::unique_ptr<TProprietePubliee>> FProprietes;
};

struct IInstanciateurParametres : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{AD956616-1388-44EB-856F-2999D8559100}");
    // One new typed parameter per property, in number order, named after it.
    virtual void Instancier(std::vector<ComPtr<ICustomParametre>>& AParametres) = 0;
    virtual void Ajouter(const String& ANom, IInstanciateurParametre* AInstanciateur) = 0;
};

// The parameter factories of one serialisable class, attached to its registry entry.
class TInstanciateurParametres : public TObjetInterfacable, public virtual IInstanciateurParametres {
    TLX_CLASS(TInstanciateurParametres, TObjetInterfacable)
    TLX_INTERFACES(IInstanciateurParametres)
public:
    TInstanciateurParametres();
    ~TInstanciateurParametres() override;

    void Instancier(std::vector<ComPtr<ICustomParametre>>& AParametres) override;
    void Ajouter(const String& ANom, IInstanciateurParametre* AInstanciateur) override;

private:
    std::vector<String> FNoms;
    std::vector<ComPtr<IInstanciateurParametre>> FInstanciateurs;
};

#pragma once
// The patchers of a base just read: repairs tied to the range of file versions that need them,
// declared once by a derived list (DeclarerPatcheurs) and run in declaration order by Appliquer.
//
//   bounded (VersionMax not empty, or VersionMin not equal to it), no OAP_SurConversionBase
//       runs when VersionMin <= version < VersionMax
//   bounded, OAP_SurConversionBase     also runs whenever the base is opened for conversion
//   unbounded, no OAP_SurConversionBase     runs on every read
//   unbounded, OAP_SurConversionBase        runs only on a conversion
//   OAP_DebugSeulement                 never runs while the library option debug is off
//
// What the repairs report goes to the list's errors (AjouterErreur), returned by Appliquer
// under "------------------------------------"; the articles some repairs changed go into the
// list's report (TRapportPatcheur), which Appliquer does not return. Appliquer catches nothing:
// an exception a repair lets escape ends it and reaches the read. A list serves one read.

#include "data/persistence/PersonnalisationNetBase.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/product/Version.h"
#include "foundation/rtl/Set.h"
#include "foundation/serialisation/Erreur.h"

#include <functional>
#include <map>
#include <vector>

class TBaseXi;
class TXiClientServeur_;

enum TypeOptionApplicationPatch : uint8_t { OAP_SurConversionBase, OAP_DebugSeulement };
TLX_ENUM(TypeOptionApplicationPatch, OAP_SurConversionBase, OAP_DebugSeulement)
using TypeOptionsApplicationPatch = TSet<TypeOptionApplicationPatch>;

// A repair: a procedure of the list without arguments.
using TypeProcedurePatch = std::function<void()>;

struct TypePatcheur {
    TypeVersion VersionMin;
    TypeVersion VersionMax;
    TypeOptionsApplicationPatch Options;
    TypeProcedurePatch FctPatch;
};

// The articles that repairs changed, by repair: a text for users and the repair's name, then the
// table's class and the persistent identifiers of the articles.
class TRapportPatcheur {
public:
    struct TEntreeLog {
        String MessagePublic;
        String MessageDebug;
        friend auto operator<=>(const TEntreeLog&, const TEntreeLog&) = default;
    };
    struct TInfoLog {
        TClass ClasseXi = nullptr;
        std::vector<uint32_t> Idents;
    };

    // The identifiers of those numbers that designate an article of the table, in the order
    // given; a second entry of the same messages and table adds its identifiers to the first.
    void Add(const String& AMessagePublic, const String& AMessageDebug, const std::vector<uint32_t>& ANumeros,
             TXiClientServeur_* ATable);

    using TDictionnaire = std::map<TEntreeLog, TInfoLog>;
    TDictionnaire::const_iterator begin() const { return FDict.begin(); }
    TDictionnaire::const_iterator end() const { return FDict.end(); }
    bool empty() const { return FDict.empty(); }
    size_t size() const { return FDict.size(); }

private:
    TDictionnaire FDict;
};

class TListePatcheursNetBase : public TObjetInterfacable, public virtual IListePatcheursNetBase {
    TLX_CLASS(TListePatcheursNetBase, TObjetInterfacable)
    TLX_INTERFACES(IListePatcheursNetBase)
public:
    // Counted. A C++ constructor cannot reach the overrides: make a list with Creer<T>(base).
    explicit TListePatcheursNetBase(TBaseXi* ABase);
    ~TListePatcheursNetBase() override;

    template <class T, class... A>
    static ComPtr<T> Creer(TBaseXi* ABase, A&&... AArguments) {
        ComPtr<T> liste(new T(ABase, std::forward<A>(AArguments)...));
        liste->Initialiser(ABase);
        return liste;
    }

    void Appliquer(const TypeVersion& AVersion, bool AConversion, ComPtr<IErreur>& AErreur) override;

    // Adds a repair's error to the list's errors, headed by the list's class name.
    void AjouterErreur(IErreur* AErreur);
    void AjouterErreur(const String& AMessage);

    TBaseXi* Base() const { return FBase; }
    const std::vector<TypePatcheur>& Patcheurs() const { return FPatcheurs; }
    TRapportPatcheur& Rapport() { return FRapport; }
    // The list's errors gathered so far.
    IErreur* Erreurs() const { return FErreurs.get(); }
    // The list's errors as a repair gives them to a verifier's operation.
    ComPtr<IErreur>& ErreursModifiables() { return FErreurs; }

protected:
    // Keeps the base; a derived list also keeps it under its own type.
    virtual void AffecterBase(TBaseXi* ABase) { FBase = ABase; }
    virtual void DeclarerPatcheurs() = 0;

    void AjouterPatcheur(const TypeVersion& AVersionMin, const TypeVersion& AVersionMax,
                         TypeOptionsApplicationPatch AOptions, TypeProcedurePatch AFctPatch);
    void AjouterPatcheurAvantVersion(const TypeVersion& AVersionMax, TypeOptionsApplicationPatch AOptions,
                                     TypeProcedurePatch AFctPatch);
    void AjouterPatcheurSansVersion(TypeOptionsApplicationPatch AOptions, TypeProcedurePatch AFctPatch);

    // Whether the patcher runs for a base of that version (AConversion: opened for conversion).
    static bool DoitAppliquer(const TypePatcheur& APatcheur, const TypeVersion& AVersion, bool AConversion);

private:
    void Initialiser(TBaseXi* ABase);

    TBaseXi* FBase = nullptr;
    std::vector<TypePatcheur> FPatcheurs;
    ComPtr<IErreur> FErreurs;
    TRapportPatcheur FRapport;
};

// The heading of the list's errors in the result of Appliquer.
inline constexpr const char16_t* STitreErreursPatcheurs = u"------------------------------------";

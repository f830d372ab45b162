#pragma once
// The meta-information registry: the process-wide catalogue that maps a class, a name or a
// GUID to an entry. A serialised object carries the name of its class's entry; on reading,
// the name leads back to the entry, and the instantiator the entry was extended with
// re-creates the object. Value types that are not classes are declared under a fixed GUID
// and a name.
//
// Names are compared without regard to case (locale-aware upper-casing). Class entries are
// named after their class in upper case and are created, with their ancestors', on first
// request; value-type entries keep the name they were declared with.
//
// The registry operations do not lock: code that may touch the registry from several
// threads brackets each use with TVerrouMetaInfo (or EntrerSectionCritique /
// SortirSectionCritique).

#include "foundation/objects/ObjetInterfacable.h"

#include <atomic>
#include <cstdint>
#include <unordered_map>
#include <vector>

struct IMetaInfoClasse;

struct IMetaInfo : virtual IInterfaceExtensible {
    static constexpr TGUID IID = TGUID::Parse("{BD0B6898-ECD0-4D46-A6B3-E849B318AFCF}");
    virtual void GetNom(String& ANom) = 0;
};

// Answered by any object that can say which class entry describes it.
struct IAvecMetaInfoClasse : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{754F21B9-99BF-4CA4-99E3-26A933E11CAA}");
    virtual void GetMetaInfoClasse(ComPtr<IMetaInfoClasse>& AMetaInfo) = 0;
};

struct IGuidMetaInfo : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{47298CCE-EEB3-4DE8-9E02-82E05759F2D2}");
    virtual void GetGuid(TGUID& AGuid) = 0;
    virtual void SetGuid(const TGUID& AGuid) = 0;
    virtual bool GetGuidConnu() = 0;
    virtual void SetGuidConnu(bool AGuidConnu) = 0;
};

struct IMetaInfoClasse : virtual IMetaInfo {
    static constexpr TGUID IID = TGUID::Parse("{1032C9E9-1AF3-4EB9-BB34-476839E930CA}");
    virtual TClass GetClasse() = 0;
    virtual void GetMetaInfoParent(ComPtr<IMetaInfoClasse>& AParent) = 0;
};

// One entry; reference-counted, held by the registry's maps.
class TMetaInfo : public TObjetInterfacableExtensible,
                  public virtual IMetaInfo,
                  public virtual IAvecMetaInfoClasse,
                  public virtual IGuidMetaInfo {
    TLX_CLASS(TMetaInfo, TObjetInterfacableExtensible)
    TLX_INTERFACES(IMetaInfo, IAvecMetaInfoClasse, IGuidMetaInfo)
public:
    TMetaInfo(const TGUID& AGuid, bool AGuidConnu, String ANom);

    void GetNom(String& ANom) override { ANom = FNom; }
    void GetMetaInfoClasse(ComPtr<IMetaInfoClasse>& AMetaInfo) override;
    void GetGuid(TGUID& AGuid) override { AGuid = FGuid; }
    void SetGuid(const TGUID& AGuid) override { FGuid = AGuid; }
    bool GetGuidConnu() override { return FGuidConnu; }
    void SetGuidConnu(bool AGuidConnu) override { FGuidConnu = AGuidConnu; }

private:
    TGUID FGuid;
    bool FGuidConnu;
    String FNom;
};

// The entry of a class.
class TMetaInfoClasse : public TMetaInfo, public virtual IMetaInfoClasse {
    TLX_CLASS(TMetaInfoClasse, TMetaInfo)
    TLX_INTERFACES(IMetaInfoClasse)
public:
    TMetaInfoClasse(String ANom, TClass AClasse, ComPtr<IMetaInfoClasse> AMetaInfoParent);

    TClass GetClasse() override { return FClasse; }
    void GetMetaInfoParent(ComPtr<IMetaInfoClasse>& AParent) override { AParent = FMetaInfoParent; }

private:
    TClass FClasse;
    ComPtr<IMetaInfoClasse> FMetaInfoParent; // null for the root class
};

// The registry. Several entries may share a name (aliases); a GUID maps to one entry.
class TListeMetaInfo : public TObject {
    TLX_CLASS(TListeMetaInfo, TObject)
public:
    // Declares (or finds, by its GUID) a non-class entry.
    ComPtr<IMetaInfo> GetMetaInfo(const TGUID& AGuid, const String& ANom, const TStringDynArray& AAlias = {});
    // The class's entry, created with those of its ancestors on first request; null for null.
    ComPtr<IMetaInfoClasse> GetMetaInfoClasse(TClass AClasse);
    // The one entry registered under the name; null when there is none or more than one.
    // Looking a name up leaves the registry as it is.
    ComPtr<IMetaInfo> GetMetaInfoParNom(const String& ANom);
    // The names under which entries are registered.
    size_t NombreNoms() const { return FAssocStringInterface.size(); }
    // The entry's GUID, made and registered the first time for an entry that has none.
    TGUID GetGuidMetaInfo(IMetaInfo* AMetaInfo);

private:
    using TListe = std::vector<ComPtr<IMetaInfo>>;
    // The list of a name, created empty on first look-up.
    TListe& Liste(const String& ANom);

    std::unordered_map<String, TListe> FAssocStringInterface;
    std::unordered_map<TGUID, ComPtr<IMetaInfo>> FAssocGuidInterface;
    std::unordered_map<TClass, ComPtr<IMetaInfoClasse>> FParClasse; // the class entries found
};

class TSectionCritique; // a recursive lock, as the platform's critical sections are

// A lock usable before any initialisation has run and after finalisation: its critical
// section is created on first entry and deleted by the last leave once deletion was
// requested (and created again by a later entry).
//
// State word: bit 31 deletion requested; bit 30 critical section created; bits 20-29
// the thread creating or deleting it (one at a time); bits 0-19 threads inside or waiting.
struct TypeSectionCritiqueDifferee {
    std::atomic<TSectionCritique*> SectionCritique{nullptr};
    std::atomic<uint32_t> Etat{0};
    bool Finalise = false;

    static constexpr uint32_t SuppressionDemandee = 0x80000000u;
    static constexpr uint32_t Creee = 0x40000000u;
    static constexpr uint32_t UnCreateur = 0x00100000u;
    static constexpr uint32_t MasqueCreateurs = 0x3FF00000u;

    void Entrer();
    void Sortir();
    // A second request does nothing.
    void DemanderSuppression();
};

// The process's one registry, created on first use and freed by the class finalisers.
class TSingletonMetaInfo : public TClasseFinalisable {
    TLX_CLASS(TSingletonMetaInfo, TClasseFinalisable)
public:
    static ComPtr<IMetaInfo> GetMetaInfo(const TGUID& AGuid, const String& ANom,
                                         const TStringDynArray& AAlias = {});
    static ComPtr<IMetaInfoClasse> GetMetaInfoClasse(TClass AClasse);
    static ComPtr<IMetaInfo> GetMetaInfoParNom(const String& ANom);
    static TGUID GetGuidMetaInfo(IMetaInfo* AMetaInfo);
    // A number that changes whenever GetMetaInfoParNom may answer otherwise for some name (an
    // entry added to a registry, the registry freed): a caller may keep an answer while it stays.
    static uint64_t Generation();

    static void EntrerSectionCritique();
    static void SortirSectionCritique();
    static void FinaliserSectionCritique();
    // The class finaliser: frees the registry and requests the deletion of the lock.
    static void Finaliser();

private:
    static TListeMetaInfo& Liste();
};

// Holds the registry lock for a scope.
class TVerrouMetaInfo {
public:
    TVerrouMetaInfo() { TSingletonMetaInfo::EntrerSectionCritique(); }
    ~TVerrouMetaInfo() { TSingletonMetaInfo::SortirSectionCritique(); }
    TVerrouMetaInfo(const TVerrouMetaInfo&) = delete;
    TVerrouMetaInfo& operator=(const TVerrouMetaInfo&) = delete;
};

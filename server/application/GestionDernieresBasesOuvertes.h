#pragma once
// The base files the server opened, or saved under a new name, most recently: most recent
// first, for the re-open menus of the administration. The list is kept in the application
// settings file, section "DernieresBasesLues" (version 1):
//
//     <DernieresBasesLues VERSION="1">
//       <NbMaxBasesVisibles>10</NbMaxBasesVisibles>
//       <NbBasesMemorisees>2</NbBasesMemorisees>
//       <BasesMemorisees0>/srv/tlx/b.tlx</BasesMemorisees0>
//       <BasesMemorisees1>/srv/tlx/a.tlx</BasesMemorisees1>
//     </DernieresBasesLues>
//
// A section found only in the settings taken over from an older version is not read. Every
// change is saved at once and announced through the list's event. A notifier attached to an
// open base puts the base's file first once it is read or saved under a new name.

#include "foundation/objects/ObjetInterfacable.h"
#include "host/InvocateurMultiple.h"
#include "host/ModeCommit.h"

#include <vector>

class TNetBase;
enum TypeEvenementNetBase : uint8_t;

enum TypeEvenementBasesOuvertes : uint8_t {
    evt_ChangementOrdre,   // the list changed
    evt_ChangementNbBases  // the number of visible bases changed
};
TLX_ENUM(TypeEvenementBasesOuvertes, evt_ChangementOrdre, evt_ChangementNbBases)

struct TEvenementBasesOuvertes {
    using Signature = void(TypeEvenementBasesOuvertes);
};
using TInvocateurEvenementBasesOuvertes = TInvocateurMultiple<TEvenementBasesOuvertes::Signature>;

struct IGestionDernieresBasesOuvertes : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{3B41BAAA-565D-4993-88D8-17DA76E853AB}");
    virtual int32_t GetNbMaxBasesVisibles() = 0;
    // At most the capacity; saved, then evt_ChangementNbBases.
    virtual void SetNbMaxBasesVisibles(int32_t ANombre) = 0;
    // The capacity of the list.
    virtual int32_t GetNbMaxBasesMemorisees() = 0;
    virtual int32_t GetNombreBases() = 0;
    // The name at APosition (0 the most recent); empty beyond the end.
    virtual String GetBase(int32_t APosition) = 0;
    virtual void GetEvenement(TInvocateurEvenementBasesOuvertes*& AEvenement) = 0;
    // Puts the name first (AAjouter) or takes it out; saved, then evt_ChangementOrdre. The
    // event's answer: 0, since events are procedures.
    virtual int32_t AjouterOuRetirer(const String& ANomFichier, bool AAjouter) = 0;
};

class TGestionDernieresBasesOuvertes : public TObjetInterfacable, public virtual IGestionDernieresBasesOuvertes {
    TLX_CLASS(TGestionDernieresBasesOuvertes, TObjetInterfacable)
    TLX_INTERFACES(IGestionDernieresBasesOuvertes)
public:
    // The capacity the server gives its list.
    static constexpr int32_t CapaciteServeur = 20;

    // Reference-counted. APersistance may be null (nothing read or saved). The capacity is at
    // most 99. Loads the list.
    TGestionDernieresBasesOuvertes(IPersistanceParametresApplicatif* APersistance, int32_t ACapacite);

    int32_t GetNbMaxBasesVisibles() override { return FNbMaxBasesVisibles; }
    void SetNbMaxBasesVisibles(int32_t ANombre) override;
    int32_t GetNbMaxBasesMemorisees() override { return FNbMaxBasesMemorisees; }
    int32_t GetNombreBases() override { return int32_t(FNomsFichiers.size()); }
    String GetBase(int32_t APosition) override;
    void GetEvenement(TInvocateurEvenementBasesOuvertes*& AEvenement) override { AEvenement = &FEvenement; }
    int32_t AjouterOuRetirer(const String& ANomFichier, bool AAjouter) override;

private:
    void Charger();
    void Sauver();

    ComPtr<IPersistanceParametresApplicatif> FPersistance;
    TInvocateurEvenementBasesOuvertes FEvenement;
    int32_t FNbMaxBasesMemorisees;
    int32_t FNbMaxBasesVisibles = 10;
    std::vector<String> FNomsFichiers;
};

// Attached to one open base (which owns it): once the base is read, or saved under a new
// name, its full file name goes first in the list.
class TNotifiantNetBasePourGestionDernieresBasesOuvertes : public TObject {
    TLX_CLASS(TNotifiantNetBasePourGestionDernieresBasesOuvertes, TObject)
public:
    // Subscribes to the base's events and attaches itself to the base, which then owns it.
    static void Attacher(TNetBase* ANetBase, IGestionDernieresBasesOuvertes* AGestion);
    ~TNotifiantNetBasePourGestionDernieresBasesOuvertes() override;

private:
    TNotifiantNetBasePourGestionDernieresBasesOuvertes(TNetBase* ANetBase, IGestionDernieresBasesOuvertes* AGestion);
    void SurEvenementNetBase(TNetBase* ANetBase, TypeEvenementNetBase AEvenement);

    TNetBase* FNetBase;
    ComPtr<IGestionDernieresBasesOuvertes> FGestionDernieresBasesOuvertes;
};

// The list registered in the process's locator; null when none is.
ComPtr<IGestionDernieresBasesOuvertes> GetGestionDernieresBasesOuvertes();
bool EssayerGestionDernieresBasesOuvertes(ComPtr<IGestionDernieresBasesOuvertes>& AGestion);
// The name a file chooser proposes for a file of that extension (host/NomFichierParDefaut.h):
// from the registered list's most recent base, else in ASousRepertoire of the executable's
// folder.
String NomFichierParDefaut(const String& AExtension, const String& ASousRepertoire, bool AFichierSeulement);

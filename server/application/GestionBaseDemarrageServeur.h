#pragma once
// The start base: whether the server opens by itself, when it starts, the base it served last,
// and which one. Both settings live in the application settings file, section
// "ParametresBaseDemarrage" (version 1), rewritten whole at every change:
//
//     <ParametresBaseDemarrage VERSION="1">
//       <ChargementBase>true</ChargementBase>
//       <NomBase>/srv/tlx/Lycee.tlx</NomBase>
//     </ParametresBaseDemarrage>
//
// The object follows the open bases: the base last put in service (loaded, or saved under a
// new name) becomes the start base.

#include "data/persistence/ListeNetBases.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "host/ModeCommit.h"

#include <memory>

struct IGestionBaseDemarrageServeur : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{9F8147BC-A583-42BF-9209-CFBB12CDE5E9}");
    virtual bool GetChargementBase() = 0;
    // Saved when it changes.
    virtual void SetChargementBase(bool AValeur) = 0;
    virtual String GetNomBase() = 0;
    // Saved when it changes (exact comparison).
    virtual void SetNomBase(const String& AValeur) = 0;
    // Reads the section; a missing element or child leaves its setting as it is.
    virtual void Charger() = 0;
    // Rewrites the section and saves the settings file.
    virtual void Enregistrer() = 0;
};

class TImplGestionBaseDemarrageServeur : public TObjetInterfacable, public virtual IGestionBaseDemarrageServeur {
    TLX_CLASS(TImplGestionBaseDemarrageServeur, TObjetInterfacable)
    TLX_INTERFACES(IGestionBaseDemarrageServeur)
public:
    static constexpr const char16_t* cSection = u"ParametresBaseDemarrage";

    // Reference-counted. APersistance may be null (nothing read or saved); AListe, when
    // given, is followed and must outlive this object.
    TImplGestionBaseDemarrageServeur(IPersistanceParametresApplicatif* APersistance, IListeNetBases* AListe);
    ~TImplGestionBaseDemarrageServeur() override;

    bool GetChargementBase() override { return FChargementBase; }
    void SetChargementBase(bool AValeur) override;
    String GetNomBase() override { return FNomBase; }
    void SetNomBase(const String& AValeur) override;
    void Charger() override;
    void Enregistrer() override;

    // What a base reports: the name of a base being saved under a new name, or of a base
    // just loaded, becomes the start base.
    void SurEvenementBase(TNetBase* ANetBase, TypeEvenementNetBase AEvenement);

private:
    bool FChargementBase = false;
    String FNomBase;
    ComPtr<IPersistanceParametresApplicatif> FPersistance;
    std::unique_ptr<TAbonneurEvenementListeNetBase> FAbonneur;
};

// The object registered in the service locator; nil when there is none.
ComPtr<IGestionBaseDemarrageServeur> GetGestionBaseDemarrageServeur();

#pragma once
// The external-file configuration of a base: the folder of each kind of external file,
// derived from where the base lives. Built by the school base's provider, which the server's
// wiring gives to the table of external files.

#include "data/settings/Type_GestionFichiersExternes.h"
#include "foundation/objects/ObjetInterfacable.h"

#include <vector>

class TBaseXi;

struct IConfigurationFichierExterne : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{7593656A-2E11-4115-8FCD-9F8E02B1C904}");
    // Derives the folders from a path (the base's).
    virtual void Initialiser(const String& AChemin) = 0;
    virtual String GetRepertoirePrincipal() = 0;
    // The description of a kind; null when the kind is not registered. Owned by the
    // configuration.
    virtual TInfosGenreFichierExterne* GetInfosGenre(uint32_t AGenre) = 0;
    // Every registered kind.
    virtual void GetGenres(std::vector<TInfosGenreFichierExterne*>& AGenres) = 0;
};

struct IInstanciateurConfigurationFichierExterne : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{BF224183-B29F-4592-982E-F0E8ED7E8698}");
    virtual void CreerConfiguration(ComPtr<IConfigurationFichierExterne>& AConfiguration) = 0;
};

// The provider of a base's configuration: made with the base it serves.
class TInstanciateurConfigurationFichierExterne : public TObjetInterfacable,
                                                  public virtual IInstanciateurConfigurationFichierExterne {
    TLX_CLASS(TInstanciateurConfigurationFichierExterne, TObjetInterfacable)
    TLX_INTERFACES(IInstanciateurConfigurationFichierExterne)
public:
    explicit TInstanciateurConfigurationFichierExterne(TBaseXi* ABase) : TObjetInterfacable(true), FBase(ABase) {}

    TBaseXi* Base() const { return FBase; }

private:
    TBaseXi* FBase;
};

#pragma once
// The rights blobs of groups and teacher profiles, and their conversions. A group of the user
// base carries DroitsTlx (this product: the 80-byte form of TypeDroitsFonctionnelsTlx) and
// Droits (the marks product: one 256-bit right set, 32 bytes, bit n of byte k is right 8k+n);
// the school base carries the functional rights of each teacher profile (80-byte form). The
// converters give the defaults of a level, adapt a blob to a level, give the standard groups
// their rights, and bring blobs stored by older versions up to the current numbering.
//
// Both are registered in the service locator when the application initialises.

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/product/TypesProduit.h"
#include "foundation/product/Version.h"
#include "foundation/text/ChainesRessources.h"
#include "tables/common/ConversionDroitsProf.h"
#include "users/DroitsFonctionnelsTlx.h"

TLX_RESOURCESTRING(Const_BaseUtilisateurs, RS_NomGroupeModification, u"Modification")
TLX_RESOURCESTRING(Const_BaseUtilisateurs, RS_NomGroupeConsultation, u"Consultation")

struct IConversionDroitBUDeBRV : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{8EEB9C09-008A-4EE7-952B-4D0A0588DAC4}");
    // The level's defaults; another product leaves ADroits as it is.
    virtual void DroitsParDefaut(TypeProduitVeltrane AProduit, TypeGenreAutorisation AAutorisation,
                                 TBytes& ADroits) = 0;
    // The standard rights of a named group (names compared exactly); empty for another product.
    virtual void DroitsParDefautDeGroupe(TypeProduitVeltrane AProduit, TypeGenreAutorisation AAutorisation,
                                         TBytes& ADroits, const String& ANom) = 0;
    // ASource filtered by the level; a copy for another product.
    virtual void AdapterDroits(TypeProduitVeltrane AProduit, TypeGenreAutorisation AAutorisation, TBytes& ADroits,
                               const TBytes& ASource) = 0;
    // The blob of a group (its level: AGroupe.Autorisations) read from a user base of AVersion,
    // brought to the current numbering; unchanged for another product.
    virtual void ConvertirDroits(TypeProduitVeltrane AProduit, const TypeVersion& AVersion, TBytes& ADroits,
                                 const TypeGroupeUtilisateurs& AGroupe) = 0;
};

class TConvertisseurDroitBUDeBRV : public TObjetInterfacable, public virtual IConversionDroitBUDeBRV {
    TLX_CLASS(TConvertisseurDroitBUDeBRV, TObjetInterfacable)
    TLX_INTERFACES(IConversionDroitBUDeBRV)
public:
    TConvertisseurDroitBUDeBRV() : TObjetInterfacable(true) {}

    void DroitsParDefaut(TypeProduitVeltrane AProduit, TypeGenreAutorisation AAutorisation, TBytes& ADroits) override;
    void DroitsParDefautDeGroupe(TypeProduitVeltrane AProduit, TypeGenreAutorisation AAutorisation, TBytes& ADroits,
                                 const String& ANom) override;
    void AdapterDroits(TypeProduitVeltrane AProduit, TypeGenreAutorisation AAutorisation, TBytes& ADroits,
                       const TBytes& ASource) override;
    void ConvertirDroits(TypeProduitVeltrane AProduit, const TypeVersion& AVersion, TBytes& ADroits,
                         const TypeGroupeUtilisateurs& AGroupe) override;
};

class TConvertisseurDroitProfDeTlx : public TObjetInterfacable, public virtual IConversionDroitProfDeTlx {
    TLX_CLASS(TConvertisseurDroitProfDeTlx, TObjetInterfacable)
    TLX_INTERFACES(IConversionDroitProfDeTlx)
public:
    TConvertisseurDroitProfDeTlx() : TObjetInterfacable(true) {}

    void DroitsParDefautProf(int32_t AInutilise, TBytes& ADroits) override;
    void ConvertirDroitsProf(const TypeVersion& AVersion, const TBytes& ADroits, TBytes& AResultat) override;
};

// Registers both converters in the service locator (once).
void InstallerConvertisseursDroits();
// Null when none is registered.
ComPtr<IConversionDroitBUDeBRV> GetConversionDroitBUDeBRV();
ComPtr<IConversionDroitProfDeTlx> GetConversionDroitProfDeTlx();

// The marks product's right set of a 32-byte blob (a shorter one padded with no rights), and back.
TypeDroitsGroupeUtilisateurs EnsembleDroitsVarenta(const TBytes& ADroits);
TBytes OctetsDroitsVarenta(const TypeDroitsGroupeUtilisateurs& ADroits);

#pragma once
// The net base of the school base: which stored blocks a school base has and in which order
// they are registered, which is the order of the DATA sections of every file it writes:
//
//   "PARAMBASE" (its parameter blocks), the stored tables of the table catalogue in its fixed
//   order (a factory that registers nothing leaves no section), "NOTIFICATIONS"
//
// The catalogues are declarative lists (CatalogueBrv.cpp): a table whose stored form is not
// built yet has its entry, without factory, so that it keeps its place. The catalogue is
// built again whenever the base's version changes (each factory then picks the layout of the
// version and writing product read), and registers the converters of older bases by name
// while a base of another version is read.

#include "storage/NetBaseTrans.h"

#include <span>
#include <vector>

class TBaseXiBrv;
class TNetBaseBrv;
class TNetDonneeNotification;
class TNetDonneeParametresBaseBrv;
class TNetParametresBase;

class TNetBaseBrv : public TNetBaseTrans {
    TLX_CLASS(TNetBaseBrv, TNetBaseTrans)
public:
    // One table factory: the stored name it registers and its factory (nil: not built yet).
    struct TypeFabriqueTable {
        const char16_t* NomStocke;
        TNetXi* (*Instancier)(TNetBase* ANetBase);
    };
    // One parameter block: its tag and its maker (nil: not built yet).
    struct TypeFabriqueParametres {
        const char16_t* Tag;
        TNetParametresBase* (*Creer)(TNetBase* ANetBase, TBaseXi* ABaseXi);
    };
    // One converter of older bases: its name, the bases it applies to and its maker (nil: not
    // built yet).
    struct TypeFabriqueConvertisseur {
        const char16_t* Nom;
        bool (*Condition)(TypeProduitVeltrane AProduit, const TypeVersion& AVersion);
        TObject* (*Creer)(TNetBaseBrv* ANetBase);
    };

    static std::span<const TypeFabriqueTable> CatalogueTables();
    // A stored table whose form lives in a folder above this one (its in-memory table is shared
    // with another base) keeps its entry without factory here; that folder gives the factory by
    // stored name at static initialisation, and the table is then registered in its place.
    static void EnregistrerFabriqueTable(const char16_t* ANomStocke, TNetXi* (*AInstancier)(TNetBase* ANetBase));
    // The entry's factory: its own, else the one registered for its stored name; nil when none.
    static TNetXi* (*FabriqueTable(const TypeFabriqueTable& AEntree))(TNetBase*);
    static std::span<const TypeFabriqueParametres> CatalogueParametres();
    static std::span<const TypeFabriqueConvertisseur> CatalogueConvertisseurs();

    using TNetBaseTrans::TNetBaseTrans;
    ~TNetBaseBrv() override;

    // The inherited operation first; the base is kept as the school base (nil when it is
    // another base of tables).
    void SetBaseXi(TBaseXi* ABaseXi) override;
    // The parameter catalogue, every table factory in order, "NOTIFICATIONS", the subscription
    // that places the external files by the base file, the converters of older bases.
    void InstancierNetDonnees() override;
    // "PARAMBASE" (registered first), then each parameter block added to it.
    virtual void InstancierNetParametres();

    TBaseXiBrv* BaseXiBrv() const { return FBaseXiBrv; }
    TNetDonneeParametresBaseBrv* NetParametresBase() const { return FNetParametresBase; }
    // By position in their catalogue; nil when not built or not registered.
    TNetParametresBase* NetParametres(size_t APosition) const;
    TNetXi* NetTableCatalogue(size_t APosition) const;
    TNetDonneeNotification* NetNotifications() const { return FNetNotifications; }

private:
    void SurEvenementNetBase(TNetBase* ABase, TypeEvenementNetBase AEvenement);

    TBaseXiBrv* FBaseXiBrv = nullptr;
    TNetDonneeParametresBaseBrv* FNetParametresBase = nullptr;
    std::vector<TNetParametresBase*> FNetParametres;
    std::vector<TNetXi*> FNetTables;
    TNetDonneeNotification* FNetNotifications = nullptr;
};

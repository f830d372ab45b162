#pragma once
// Modification commands: every change made to an open base (an article created, modified or
// deleted, a change of base parameters, a notification for the clients) captured as an
// object that is serialised into one CMD section, appended to the base file's journal and/or
// broadcast to the clients as its actions say, and replayed onto the block it names when the
// bytes are read again.
//
// In a CMD section a command is written in the TFSFichierCommandes mode, identified by the
// two-letter alias of its class rather than by its class name:
//
//     String alias ("MA", "MP", "NO") | String NomDonnee | the kind's own content
//
// Each command class has, besides its class entry in the meta-information registry, an alias
// entry (two-letter name, own GUID). Declaring the class's meta-information links the two
// entries both ways, once: the class entry answers IAvecAliasCommande (its alias), the alias
// entry IAliasCommande (the class it stands for), which is how a command is re-created from
// its alias.

#include "data/xi/TransactionBase.h"
#include "foundation/serialisation/ObjetSerialisable.h"

#include <memory>

class TCommandeModification;
class TCustomFormatter;
class TCustomNetDonnee;
struct TDescripteurCommandeModification;
using TClasseCommandeModification = const TDescripteurCommandeModification*;

// Answered by the class entry of a command class: its alias entry.
struct IAvecAliasCommande : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{F820CAB7-61CB-4359-88EE-9530DA93E395}");
    virtual void GetMetaInfoAlias(ComPtr<IMetaInfo>& AAlias) = 0;
};

// Answered by an alias entry: the class entry of the command class it stands for.
struct IAliasCommande : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{DD33E7A4-1156-4ADD-8829-CD02BA0ED3C7}");
    virtual void GetMetaInfoCommande(ComPtr<IMetaInfoClasse>& AClasse) = 0;
};

// The class reference of commands: adds the virtual class method GetMetaInfoAlias.
struct TDescripteurCommandeModification : TDescripteurObjetSerialisable {
    ComPtr<IMetaInfo> (*FGetMetaInfoAlias)(TClasseCommandeModification Self);

    ComPtr<IMetaInfo> GetMetaInfoAlias() const { return FGetMetaInfoAlias(this); }

    template <class T>
    static constexpr TDescripteurCommandeModification Of(const char16_t* name, const TClassInfo* parent) {
        return {TDescripteurObjetSerialisable::Of<T>(name, parent), &T::GetMetaInfoAlias};
    }
};

class TCommandeModification : public TObjetSerialisable, public virtual IFSFichierCommandes {
public:
    using TDescripteur = TDescripteurCommandeModification;
    TLX_CLASS(TCommandeModification, TObjetSerialisable)
    TLX_INTERFACES(IFSFichierCommandes)
public:
    // The virtual constructor, for reading; commands are owned.
    explicit TCommandeModification(bool AvecComptageReferences = false);
    TCommandeModification(TCustomNetDonnee* ANetDonnee, TypeActionsCommandeSerialisee AActions);

    // The common content: the block's name. Reading looks the block up by that name through
    // the context of the formatter; a block the base does not know leaves NetDonnee null.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    // The alias entry of the class; abstract here (EAbstractError).
    static ComPtr<IMetaInfo> GetMetaInfoAlias(TClasseCommandeModification Self);
    // The class entry, linked with the alias entry of the class unless it already is.
    static ComPtr<IMetaInfoClasse> DeclarerMetaInfoClasse(TClasseObjetSerialisable Self);

    TCustomNetDonnee* NetDonnee() const { return FNetDonnee; }
    // The block's name (as read, for a command read).
    const String& NomDonnee() const;
    TypeActionsCommandeSerialisee Actions() const { return FActions; }
    TClasseCommandeModification ClasseCommande() const {
        return static_cast<TClasseCommandeModification>(ClassType());
    }

protected:
    TCustomNetDonnee* FNetDonnee = nullptr;
    String FNomDonnee; // a command made for a block answers its block's
    TypeActionsCommandeSerialisee FActions;
};

// A command as an object of a CMD section: the alias of its class, then its content in the
// TFSFichierCommandes mode.
void EcrireObjetCommande(TCustomFormatter& AFormateur, TCommandeModification* ACommande);
// The command of a CMD section, created from the class its alias stands for; null for "NIL"
// and for an object that is no command (which is freed). An unregistered identity raises
// Exception.
std::unique_ptr<TCommandeModification> LireObjetCommande(TCustomFormatter& AFormateur);

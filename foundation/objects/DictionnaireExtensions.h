#pragma once
// The service locator: objects that the application registers under interface GUIDs
// ("extensions"), so that code of the lower layers reaches services that only the
// application provides. Extensions are main-thread services: asked from another thread,
// the locator finds nothing.
//
//     TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, journaux);
//     ComPtr<IJournauxEvenements> j = ExtensionDe<IJournauxEvenements>();

#include "foundation/objects/ObjetInterfacable.h"

#include <initializer_list>
#include <unordered_map>

class TDictionnaireExtensions : public TObject {
    TLX_CLASS(TDictionnaireExtensions, TObject)
public:
    TDictionnaireExtensions() = default;
    TDictionnaireExtensions(const TDictionnaireExtensions&) = delete;
    TDictionnaireExtensions& operator=(const TDictionnaireExtensions&) = delete;

    // Raises EListError "Doublons non autorisés" for a GUID already registered, which keeps
    // its first object.
    void AjouterExtension(const TGUID& AGuid, IInterface* AExtension);
    // The same object under each GUID in turn; a duplicate stops there, the GUIDs before it
    // staying registered.
    void AjouterExtension(std::initializer_list<TGUID> AGuids, IInterface* AExtension);
    // The object, or null when the GUID is not registered or outside the main thread.
    ComPtr<IInterface> GetExtension(const TGUID& AGuid) const;
    // Unregisters the object of the GUID under every GUID it was registered with.
    void SupprimerExtension(const TGUID& AGuid);
    void ViderExtensions();
    // The class names of the registered objects, each in double quotes, separated by ", ".
    String FormatterExtensions() const;

private:
    std::unordered_map<TGUID, ComPtr<IInterface>> FExtensions;
};

// The locator of the process, created on first use and freed by the class finalisers.
class TSingletonDictionnaireExtensions : public TClasseFinalisable {
    TLX_CLASS(TSingletonDictionnaireExtensions, TClasseFinalisable)
public:
    static TDictionnaireExtensions& Instance();
    static void Finaliser();

    static void AjouterExtension(const TGUID& AGuid, IInterface* AExtension);
    static void AjouterExtension(std::initializer_list<TGUID> AGuids, IInterface* AExtension);
    static ComPtr<IInterface> GetExtension(const TGUID& AGuid);
    static void SupprimerExtension(const TGUID& AGuid);
    static void ViderExtensions();
};

// The extension registered under I's GUID, as I; null when there is none.
template <class I>
ComPtr<I> ExtensionDe() {
    return Supports<I>(TSingletonDictionnaireExtensions::GetExtension(I::IID));
}

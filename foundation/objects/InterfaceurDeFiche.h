#pragma once
// The forms' interfacers and their registry, one per process: how code reaches an open form
// without a reference to it. Each open form registers one interfacer, of a class of its own,
// under a fixed key; the interfacer holds the form's components by name, the treatments the
// form registered by key and the form's own interface. A lookup that finds nothing leaves that
// form alone.
//
// Declared here, without window types, so that both sides reach the same registry: the engine
// looks its forms up and registers its own course editions; the window layer registers its
// forms' interfacers (ui/shell/Interfaceurs.h derives them, adapting its widgets). Main thread
// only.

#include "foundation/rtl/Interface.h"
#include "foundation/rtl/Object.h"
#include "foundation/rtl/String.h"

#include <functional>
#include <map>
#include <memory>

class TInterfaceurDeFiche : public TObject {
    TLX_CLASS(TInterfaceurDeFiche, TObject)
public:
    using TTraitement = std::function<void(IInterface* AParametre)>;

    TInterfaceurDeFiche() = default;

    // The form's component of that name; none when absent or when asking raises.
    ComPtr<IInterface> Composant(const String& ANom) const;
    // None forgets the name.
    void DeclarerComposant(const String& ANom, IInterface* AComposant);
    // A key without treatment does nothing. The treatment may replace or remove itself.
    void ExecuterTraitement(const String& ACle, IInterface* AParametre = nullptr) const;
    void DeclarerTraitement(const String& ACle, TTraitement ATraitement);
    // The form's interface; none when the form holds none or does not offer it.
    template <class I>
    ComPtr<I> InterfaceFiche() const {
        return Supports<I>(FInterfaceFiche);
    }
    void SetInterfaceFiche(IInterface* AInterface) { FInterfaceFiche = AInterface; }
    // A component as an interface it offers; none otherwise.
    template <class I>
    ComPtr<I> ComposantComme(const String& ANom) const {
        return Supports<I>(Composant(ANom));
    }

private:
    std::map<String, ComPtr<IInterface>> FComposants;
    std::map<String, TTraitement> FTraitements;
    ComPtr<IInterface> FInterfaceFiche;
};

// The registry of the process: it owns its interfacers.
class TInterfaceurPrincipal {
public:
    TInterfaceurPrincipal() = default;
    TInterfaceurPrincipal(const TInterfaceurPrincipal&) = delete;
    TInterfaceurPrincipal& operator=(const TInterfaceurPrincipal&) = delete;

    // A new interfacer of that class under the key, in place of the one it held (freed).
    TInterfaceurDeFiche* Enregistrer(TClass AClasse, const String& ACle);
    // AInterfaceur under the key, in place of the one it held (freed); none for none.
    TInterfaceurDeFiche* Placer(const String& ACle, std::unique_ptr<TInterfaceurDeFiche> AInterfaceur);
    // Puts AInterfaceur under the key and gives back the one it replaces; when the key is not
    // registered, nothing changes and AInterfaceur is handed back.
    std::unique_ptr<TInterfaceurDeFiche> Remplacer(const String& ACle, std::unique_ptr<TInterfaceurDeFiche> AInterfaceur);
    // None when the key is not registered.
    TInterfaceurDeFiche* Chercher(const String& ACle) const;
    void Desenregistrer(const String& ACle);
    void Vider();

private:
    std::map<String, std::unique_ptr<TInterfaceurDeFiche>> FInterfaceurs;
};
TInterfaceurPrincipal& InterfaceurPrincipal();

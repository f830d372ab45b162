#include "foundation/objects/InterfaceurDeFiche.h"

TLX_CLASS_IMPL(TInterfaceurDeFiche)

ComPtr<IInterface> TInterfaceurDeFiche::Composant(const String& ANom) const {
    try {
        auto it = FComposants.find(ANom);
        return it == FComposants.end() ? nullptr : it->second;
    } catch (...) {
        return nullptr;
    }
}

void TInterfaceurDeFiche::DeclarerComposant(const String& ANom, IInterface* AComposant) {
    if (AComposant) FComposants[ANom] = AComposant;
    else FComposants.erase(ANom);
}

void TInterfaceurDeFiche::ExecuterTraitement(const String& ACle, IInterface* AParametre) const {
    auto it = FTraitements.find(ACle);
    if (it == FTraitements.end() || !it->second) return;
    // A copy runs: the treatment may replace or remove its own entry.
    const TTraitement traitement = it->second;
    traitement(AParametre);
}

void TInterfaceurDeFiche::DeclarerTraitement(const String& ACle, TTraitement ATraitement) {
    FTraitements[ACle] = std::move(ATraitement);
}

TInterfaceurDeFiche* TInterfaceurPrincipal::Enregistrer(TClass AClasse, const String& ACle) {
    TObject* o = AClasse ? AClasse->Create() : nullptr;
    std::unique_ptr<TInterfaceurDeFiche> i(dynamic_cast<TInterfaceurDeFiche*>(o));
    if (!i) {
        delete o;
        return nullptr;
    }
    return Placer(ACle, std::move(i));
}

TInterfaceurDeFiche* TInterfaceurPrincipal::Placer(const String& ACle, std::unique_ptr<TInterfaceurDeFiche> AInterfaceur) {
    if (!AInterfaceur) return nullptr;
    TInterfaceurDeFiche* garde = AInterfaceur.get();
    // The former one is freed once the new one is in place: its destruction may look the key up.
    std::unique_ptr<TInterfaceurDeFiche> ancien = std::move(FInterfaceurs[ACle]);
    FInterfaceurs[ACle] = std::move(AInterfaceur);
    ancien.reset();
    return garde;
}

std::unique_ptr<TInterfaceurDeFiche> TInterfaceurPrincipal::Remplacer(const String& ACle,
                                                                     std::unique_ptr<TInterfaceurDeFiche> AInterfaceur) {
    auto it = FInterfaceurs.find(ACle);
    if (it == FInterfaceurs.end()) return AInterfaceur;
    std::swap(it->second, AInterfaceur);
    return AInterfaceur;
}

TInterfaceurDeFiche* TInterfaceurPrincipal::Chercher(const String& ACle) const {
    auto it = FInterfaceurs.find(ACle);
    return it == FInterfaceurs.end() ? nullptr : it->second.get();
}

void TInterfaceurPrincipal::Desenregistrer(const String& ACle) {
    // Taken out first: freeing an interfacer may release objects that look the registry up.
    auto it = FInterfaceurs.find(ACle);
    if (it == FInterfaceurs.end()) return;
    std::unique_ptr<TInterfaceurDeFiche> parti = std::move(it->second);
    FInterfaceurs.erase(it);
}

void TInterfaceurPrincipal::Vider() {
    std::map<String, std::unique_ptr<TInterfaceurDeFiche>> partis;
    partis.swap(FInterfaceurs);
}

TInterfaceurPrincipal& InterfaceurPrincipal() {
    static TInterfaceurPrincipal registre;
    return registre;
}

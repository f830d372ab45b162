#include "ui/controls/OptionsCouleurs.h"

#include "foundation/graphics/VqConstantes.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/registry/Registre.h"
#include "ui/controls/GestionSkin.h"
#include "ui/controls/VqGraphicType.h"

TLX_CLASS_IMPL(TOptionsCouleurs)

TOptionsCouleurs::TOptionsCouleurs(bool AvecComptageReferences) : TObjetInterfacable(AvecComptageReferences) {}

void TOptionsCouleurs::SetModeDaltonien(bool AValeur) {
    if (AValeur == FModeDaltonien) return;
    FModeDaltonien = AValeur;
    Appliquer();
}

void TOptionsCouleurs::Appliquer() {
    DefinirModeDaltonien(FModeDaltonien);
    // The pictures with a colour-blind variant are loaded again, in the right one.
    if (const auto gestion = GetGestionSkinFenetres()) gestion->RechargerImages();
}

ComPtr<IOptionsCouleurs> GetOptionsCouleurs() { return ExtensionDe<IOptionsCouleurs>(); }

namespace OptionsFenetres {

namespace {
constexpr const char16_t* ValeurJeu = u"JeuCouleurs";
constexpr const char16_t* ValeurDaltonien = u"ModeDaltonien";
} // namespace

TChoix Lire() {
    TChoix choix;
    TCleRegistre cle;
    if (!cle.Ouvrir(rrCurrentUser, CleRegistre)) return choix;
    try {
        choix.JeuCouleurs = cle.LireChaine(ValeurJeu);
        if (cle.ValeurExiste(ValeurDaltonien)) choix.ModeDaltonien = cle.LireBooleen(ValeurDaltonien);
    } catch (const ERegistryException&) {
        // A value of another kind, written by hand: the default.
    }
    return choix;
}

void Ecrire(const TChoix& AChoix) {
    TCleRegistre cle;
    cle.Ouvrir(rrCurrentUser, CleRegistre, true);
    cle.EcrireChaine(ValeurJeu, AChoix.JeuCouleurs);
    cle.EcrireBooleen(ValeurDaltonien, AChoix.ModeDaltonien);
    cle.Enregistrer();
}

void Appliquer(const TChoix& AChoix) {
    if (const auto options = GetOptionsCouleurs()) options->SetModeDaltonien(AChoix.ModeDaltonien);
    else DefinirModeDaltonien(AChoix.ModeDaltonien);
    const auto gestion = GetGestionSkinFenetres();
    if (!gestion) return;
    TJeuxCouleurs jeu;
    if (!AChoix.JeuCouleurs.empty() && gestion->ChercherJeuCouleurs(AChoix.JeuCouleurs, jeu))
        for (int32_t numero : {0, 1}) {
            try {
                if (gestion->GetSkinData(numero)) gestion->SetJeuCouleurs(numero, jeu);
            } catch (const EArgumentOutOfRangeException&) {
                // A manager without that skin.
            }
        }
}

void Choisir(const TChoix& AChoix) {
    Ecrire(AChoix);
    Appliquer(AChoix);
}

} // namespace OptionsFenetres

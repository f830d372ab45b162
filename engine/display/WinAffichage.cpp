#include "engine/display/WinAffichage.h"

#include "engine/display/MoteurAffichage.h"
#include "foundation/objects/DictionnaireExtensions.h"

TLX_CLASS_IMPL(TAffichageListeParDefaut)

int32_t ChoixTailleListe = 1;
int32_t ChoixHauteurLigneListe = 1;

namespace {

int32_t EntreeDuChoix(const std::array<int32_t, 10>& ATable, int32_t AChoix) {
    return AChoix >= 1 && AChoix <= 10 ? ATable[size_t(AChoix - 1)] : 0;
}

} // namespace

int32_t HauteurLigneListeParDefaut() {
    return EntreeDuChoix(HauteursLigneListe, ChoixHauteurLigneListe);
}

int32_t UniteTailleListe() {
    return EntreeDuChoix(UnitesTailleListe, ChoixTailleListe);
}

void TAffichageListeParDefaut::StatistiquesListe(uint32_t& ANombreArticlesPeresAuTotal,
                                                 uint32_t& ANombreArticlesPeresAffiches,
                                                 uint32_t& ANombreArticlesFilsSelectionnes) {
    ANombreArticlesPeresAuTotal = 0;
    ANombreArticlesPeresAffiches = 0;
    ANombreArticlesFilsSelectionnes = 0;
}

int32_t TAffichageListeParDefaut::RemplirTableauAffiches(TypeListeCardinal& ATableauAffiches) {
    ATableauAffiches.Clear();
    return 0;
}

int32_t TAffichageListeParDefaut::RemplirTableauTous(TypeListeCardinal& ATableauTous) {
    ATableauTous.Clear();
    return 0;
}

int32_t TAffichageListeParDefaut::RemplirTableauSelectionnes(TypeListeCardinal& ATableauSelectionnes) {
    ATableauSelectionnes.Clear();
    return 0;
}

void TAffichageListeParDefaut::GetTlxOptionsDeListeAutorisees(EnumOptionsActivationListe,
                                                              TTlxOptions& AListeTlxOptionsAutorisees) {
    AListeTlxOptionsAutorisees -= TTlxOptions{AvecCreation, AvecSuppression, AvecModification};
}

IAffichageListeTlx* AffichageListeParDefautUnique() {
    // Lives for the whole process: callers hold it through the interface.
    static const ComPtr<IAffichageListeTlx> unique(new TAffichageListeParDefaut);
    return unique.get();
}

ComPtr<IMoteurAffichage> GetMoteurAffichage() {
    return ExtensionDe<IMoteurAffichage>();
}

TypeGenreAffichageListe GenreAffichageCourant() {
    ComPtr<IMoteurAffichage> moteur = GetMoteurAffichage();
    uint8_t genre = 0;
    ComPtr<IInterface> objet;
    if (!moteur || !moteur->AffichageCourant(genre, objet)) return gaAucun;
    return TypeGenreAffichageListe(genre);
}

bool AffichageCourantEstRessource() {
    const TypeGenreAffichageListe g = GenreAffichageCourant();
    return g == gaProfesseur || g == gaClasse || g == gaGroupe || g == gaSalle;
}

TypeGenreAffichageListe GenreAffichageDuGenreRessource(TypeGenreRessource AGenre) {
    switch (AGenre) {
    case Professeur:
        return gaProfesseur;
    case Groupe:
        return gaGroupe;
    case Classe:
    case PartieDivision:
        return gaClasse;
    case Salle:
        return gaSalle;
    }
    return gaAucun;
}

void AffichageListeDuGenre(TypeGenreAffichageListe AGenre, ComPtr<IAffichageListeTlx>& AAffichage) {
    AAffichage = AffichageListeParDefautUnique();
    try {
        ComPtr<IMoteurAffichage> moteur = GetMoteurAffichage();
        uint8_t genre = 0;
        ComPtr<IInterface> objet;
        if (!moteur || !moteur->AffichageCourant(genre, objet) || !objet) return;
        if (AGenre != gaAucun && genre != AGenre) return;
        if (ComPtr<IAffichageListeTlx> liste = Supports<IAffichageListeTlx>(objet)) AAffichage = liste;
    } catch (...) {
        AAffichage = AffichageListeParDefautUnique();
    }
}

ComPtr<IAffichageListeTlx> AffichageListeDuGenre(TypeGenreAffichageListe AGenre) {
    ComPtr<IAffichageListeTlx> a;
    AffichageListeDuGenre(AGenre, a);
    return a;
}

void GetMenuContextuelClient(ComPtr<IMenuContextuelClient>& AExtension) {
    AExtension = ExtensionDe<IMenuContextuelClient>();
}

int32_t DemanderAvecCaseACocher(const String& AMessage, const String& ATexteCase, bool AAfficher, bool& AEtat) {
    TProcedureDemandeAvecCaseACocher boite = AAfficher ? DemandeAvecCaseACocherInstallee() : nullptr;
    return boite ? boite(AMessage, ATexteCase, AEtat) : 1;
}

#pragma once
// What the rights display of the user-base window does without its controls: the categories a
// kind of group offers, the category object of the selected one, and a change of one right
// written back at once through the pilot (the groups frame, which hands the rights to the
// user-base services). A refused change leaves the stored rights as they were.

#include "users/CategorieDroitsFonctionnels.h"

#include <memory>

// The group being edited, as the groups frame gives it.
class IPiloteDroitsGroupe {
public:
    virtual ~IPiloteDroitsGroupe() = default;
    virtual TypeGenreAutorisation GetAutorisations() = 0;
    virtual String GetNomGroupe() = 0;
    virtual TBytes GetDroitsTlx() = 0;
    // Stores the 80-byte form; False when refused.
    virtual bool AppliquerDroitsTlx(const TBytes& ADroitsTlx) = 0;
    virtual bool EstEnLectureSeule() = 0;
};

class TGestionAdministrationDroits {
public:
    // Rebuilds the category list when the kind, the name or the teacher flag changes: none
    // for an empty name or a restricted-modification group.
    void Init(TypeGenreAutorisation AAutorisation, const String& ANomGroupeSelectionne, bool ADroitsProfesseur);
    const TypeListeCategoriesAutorisations& ListeCategories() const { return FListeCategories; }
    bool GroupeEstDejaEnCours(TypeGenreAutorisation AAutorisation, const String& ANomGroupe) const;
    static String LibelleCategorie(TypeCategoriesAutorisations ACategorie);

    // The category object for the selected category (none for a value without a class).
    void InitialiserLesDroits(TypeCategoriesAutorisations ACategorieSelectionne,
                              const TypeDroitsFonctionnelsTlx& AValDefautDroits,
                              const TypeDroitsFonctionnelsTlx& ADroitsTlx, String& ALibelleCategorie,
                              bool& AAvecGestionGlobale, bool& AValGestionGlobale);
    // An empty code is the category's global switch. False without a category object.
    bool MettreAJourDroitsFonctionnels(const String& ANomDroit, const TypeValeurDroit& AValeur,
                                       TypeDroitsFonctionnelsTlx& ADroitsTlx);
    bool GetValeurDroit(const String& ANomDroit, TypeValeurDroit& AValeur) const;
    TCategorieDroitsFonctionnels* Categorie() const { return FCategorie.get(); }

    // A control changed: the right is written into ADroitsTlx and handed to the pilot; on
    // refusal (read-only, unknown code, pilot refusing) ADroitsTlx is read back from the
    // pilot. True when the change was stored (or changed nothing).
    bool SurChangementDroit(IPiloteDroitsGroupe& APilote, const String& ANomDroit, const TypeValeurDroit& AValeur,
                            TypeDroitsFonctionnelsTlx& ADroitsTlx);

private:
    TypeGenreAutorisation FAutorisation = GA_Modif;
    String FNomGroupeSelectionne;
    bool FDroitsProfesseur = false;
    bool FInitialise = false;
    TypeCategoriesAutorisations FCategorieSelectionne = TypeCategoriesAutorisations(255);
    TypeListeCategoriesAutorisations FListeCategories;
    std::unique_ptr<TCategorieDroitsFonctionnels> FCategorie;
};

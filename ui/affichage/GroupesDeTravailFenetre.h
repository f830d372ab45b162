#pragma once
// The work groups of a window: the tree's root with the window's colour set, and the query
// that refuses an activation while an in-place input runs.

#include "ui/affichage/ObjetsAffichage.h"

#include <functional>

class TVqGroupesDeTravail : public TGroupesDeTravail {
public:
    TVqGroupesDeTravail();

    // Recomputes the tree for the application's state (a base loaded or not).
    void Update(TypeChangementsUpdateCollectionAffichage& AChangements);
    using TCollectionAffichage::Update;
    virtual void Init() {}

    const TJeuxCouleurs& JeuCouleursFenetre() const { return FJeuCouleursFenetre; }
    // Stores the set and tells the listeners: the new set, then that the window's colour is to
    // be updated.
    void SetJeuCouleursFenetre(const TJeuxCouleurs& AJeu);
    std::function<void(const TJeuxCouleurs&)> OnJeuCouleursFenetreChange;
    std::function<void()> OnCouleurFenetreGlobaleAMettreAJour;

    // An activation is refused while an in-place input runs and stays.
    void OnQueryActivation(TObjetAffichage* AObjet, bool AFromUserInterface, bool& AActivate) override;

    // Whether the current base is loaded; the application installs it (none: not loaded).
    static std::function<bool()>& TestBaseChargee();

private:
    TJeuxCouleurs FJeuCouleursFenetre;
};

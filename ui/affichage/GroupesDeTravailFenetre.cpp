#include "ui/affichage/GroupesDeTravailFenetre.h"

#include "ui/controls/SaisieDynamique.h"

TVqGroupesDeTravail::TVqGroupesDeTravail() : FJeuCouleursFenetre(JeuCouleurs(JeuCouleursDefaut)) {}

std::function<bool()>& TVqGroupesDeTravail::TestBaseChargee() {
    static std::function<bool()> test;
    return test;
}

void TVqGroupesDeTravail::Update(TypeChangementsUpdateCollectionAffichage& AChangements) {
    const std::function<bool()>& test = TestBaseChargee();
    TContexteMAJArborescence contexte(test && test());
    TCollectionAffichage::Update(&contexte, AChangements);
}

void TVqGroupesDeTravail::SetJeuCouleursFenetre(const TJeuxCouleurs& AJeu) {
    FJeuCouleursFenetre = AJeu;
    if (OnJeuCouleursFenetreChange) OnJeuCouleursFenetreChange(AJeu);
    if (OnCouleurFenetreGlobaleAMettreAJour) OnCouleurFenetreGlobaleAMettreAJour();
}

void TVqGroupesDeTravail::OnQueryActivation(TObjetAffichage*, bool, bool& AActivate) {
    AActivate = !TerminerSaisieDynamique(false);
}

#pragma once
// The review of the class parts that share pupils without being linked, when pupil management is
// switched on: the pairs of parts by class, and for the pair selected its pupils with a tick in
// each part they are in. A double click on the link cell restores the pair's link (or gives that
// up); unticking a common pupil in one part takes him out of it (in every pair with that part).
// "Valider" (enabled once no pair still shares pupils) applies the choices through the services
// (the engine's ValiderPartiesElevesEnCommun); "Annuler" or closing switches pupil management
// back off. A part of the pairs deleted meanwhile closes it, said, as "Annuler" does. The tables are the engine's (engine/pupils/PartiesElevesEnCommun.h).

#include "ui/formes/VqFormArrondie.h"

#include <QPixmap>

class QLabel;
class QTableWidget;
class TBaseXiBrv;
class TVqbsSkinButton;

class TFichePartieElevesEnCommun : public TVqSkinFormArrondie {
    TLX_CLASS(TFichePartieElevesEnCommun, TVqSkinFormArrondie)
public:
    explicit TFichePartieElevesEnCommun(QWidget* AOwner = nullptr);

    void InitialiserAffichageListeDePartiesEleveEnCommun();
    void InitialiserAffichageListeEleveEnCommun();
    void SelectionnerPremierePaire();

    // What the user does: rows from 1 (the pairs' list: one per row of the pairs table).
    void SelectionnerPaire(int ALigne);
    void BasculerLien(int ALigne);
    // A click on a pupil's cell: column 1 the first part, 2 the second.
    void CliquerEleve(int ALigne, int AColonne);
    void Valider();
    void Annuler();

    int ShowModal();
    bool Validee() const { return FValidee; }

    QTableWidget* ListeDeParties() const { return FParties; }
    QTableWidget* ListeEleves() const { return FEleves; }
    QLabel* TitreEleveConcerne() const { return FTitreEleves; }
    TVqbsSkinButton* BoutonValider() const { return FBoutonValider; }
    TVqbsSkinButton* BoutonAnnuler() const { return FBoutonAnnuler; }

protected:
    void closeEvent(QCloseEvent* AEvent) override;

private:
    QString NomPartie(uint32_t APartition, uint32_t APartie) const;
    void MettreAJourValider();
    // The link cells after a change of the pairs' states.
    void RafraichirLiens();
    // False, once said and the window closed, when a part of the pairs has been deleted since
    // the review was made (another client, on the server): its choices no longer apply.
    bool PartiesToujoursPresentes();

    TBaseXiBrv* FBase = nullptr;
    bool FValidee = false;
    bool FFermee = false;
    QPixmap FLien, FBonhomme, FCoche;
    QTableWidget* FParties = nullptr;
    QTableWidget* FEleves = nullptr;
    QLabel* FTitreEleves = nullptr;
    TVqbsSkinButton* FBoutonAnnuler = nullptr;
    TVqbsSkinButton* FBoutonValider = nullptr;
};

// The window while it shows (tests answer it); null otherwise.
TFichePartieElevesEnCommun* FichePartieElevesEnCommunOuverte();

#pragma once
// The window of a standard unavailability grid (teachers' or classes'): the administrator paints
// wishes, optional and hard unavailabilities on the places of the week, over the weeks edited;
// "Valider" replaces the standard availabilities of that kind at once.

#include "ui/administration/EditionIndispo.h"
#include "ui/formes/VqFormArrondie.h"

#include <functional>
#include <memory>

class QLabel;
class TBaseXiBrv;
class TVqChoixPeriodesBrivel;
class TVqCustomGrille;
class TVqbsSkinButton;

class TFicheStandard : public TVqSkinFormArrondie {
    TLX_CLASS(TFicheStandard, TVqSkinFormArrondie)
public:
    using TLecture = std::function<TTypeDisponibiliteDynArray(TypeGenreArticleDispo)>;
    using TEcriture = std::function<bool(TypeGenreArticleDispo, const TTypeDisponibiliteDynArray&)>;

    // The grid's days per week, places per day and places per sequence; the school year's weeks.
    TFicheStandard(QWidget* AOwner, uint32_t AJoursParSemaine, uint32_t APlacesParJour, uint32_t APlacesParSequence,
                   const TypeDomaine& ADomaineAnnee, TLecture ALire, TEcriture AEcrire);
    ~TFicheStandard() override;

    // GA_Professeur or GA_Classe (captions and the article read and written) and the number of
    // that table's standard article, which the rows written name; loads the grid.
    void SetGenre(TypeGenreArticleDispo AGenre, uint32_t ANumeroArticleStandard = 0);
    // The weeks painted and erased, within the school year and weeks 1 to 52.
    void SetDomaineEdite(const TypeDomaine& ADomaine);
    // The base's calendars under the grid, APeriode selected (0: the whole year), whose weeks are
    // then the ones edited; a period chosen there edits its weeks. Hidden for a base without
    // calendars.
    void SetChoixPeriodes(TBaseXiBrv* ABase, uint32_t APeriode = 0);
    TVqChoixPeriodesBrivel* ChoixPeriodes() const { return FChoixPeriodes; }
    const TypeDomaine& DomaineEdite() const { return FDomaineEdite; }
    void ChoisirPinceau(TypeAffDispo APinceau);

    // The day titles of the columns and the hour or sequence titles of the rows.
    void SetTitres(const QStringList& AColonnes, const QStringList& ALignes);

    TVqCustomGrille* Grille() const { return FGrille; }
    const TAffTlx_EditionIndispo& Edition() const { return *FEdition; }
    int ModalResult() const { return FModalResult; }

    // A stroke, as the mouse drives it: from the first cell to the current one.
    void DebuterTrace(int ALigne, int AColonne);
    void Tracer(int ALigne, int AColonne);
    void TerminerTrace() { FTraceEnCours = false; }

    void BtnValiderClick();
    void BtnAnnulerClick();

private:
    void DessinerCellule(int ACol, int ARow, const QRect& ARect);
    // The form at its layout's least size, each control whole.
    void AjusterTaille();

    uint32_t FPlacesParSequence;
    TypeDomaine FDomaineAnnee;
    TypeDomaine FDomaineEdite;
    TLecture FLire;
    TEcriture FEcrire;
    TypeGenreArticleDispo FGenreArticle = GA_Professeur;
    uint32_t FNumeroArticleStandard = 0;
    TypeAffDispo FPinceau = indDure;
    std::unique_ptr<TAffTlx_EditionIndispo> FEdition, FEditionAvantTrace;
    int FLigneDebut = 0, FColonneDebut = 0;
    bool FPeindre = false, FTraceEnCours = false;
    int FModalResult = 0;

    TVqCustomGrille* FGrille = nullptr;
    TVqbsSkinButton* FBoutons[3] = {};
    QLabel* FLabelCommentaire = nullptr;
    QWidget* FPanelChoixPeriodes = nullptr;
    TVqChoixPeriodesBrivel* FChoixPeriodes = nullptr;
};

// The titles of a base's grid: one column per working day, in grid order from the first day of
// the week, with its short name; the rows show the start time of each place whose label is shown
// on screen or, where the base displays sequences, each shown sequence's label on its middle row.
void TitresGrilleStandard(TBaseXiBrv* ABase, QStringList& AColonnes, QStringList& ALignes);

// The standard grid of teachers (GA_Professeur) or classes (GA_Classe) of a school base, modal:
// its grid's days and places, the rows of its standard teacher or class, written through the
// base's availability service; APeriode: the period whose weeks are edited (0: the whole year).
// The window's result: 1 written, 2 cancelled, 3 the writing failed.
int AfficherGrilleStandard(TBaseXiBrv* ABase, TypeGenreArticleDispo AGenre, uint32_t APeriode = 0,
                           QWidget* AOwner = nullptr);

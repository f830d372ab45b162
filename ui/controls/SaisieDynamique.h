#pragma once
// The in-place input that runs now, and the ghost window.
//
// The library's in-place editors (text, hour, integer, duration and date fields laid over a
// list cell or a panel) run a local event loop until the shared end flags are no longer empty.
// One runs at a time; it registers itself here while it runs. Code about to change the screen
// under it (a tab switched, the main window closed, a list scrolled) first calls
// TerminerSaisieDynamique, which ends the input, taken or dropped, and says whether one ran.
//
// TFantome is a small frameless tool window, always on top and never activated, that follows
// the mouse during a list's drags and shows its hints, as a plain rectangle or as a rounded
// balloon with a tail.

#include "foundation/rtl/Guid.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QWidget>

#include <cstdint>
#include <memory>

// The key that ended an in-place editor.
enum TypeToucheDeValidation : uint8_t {
    tvAucune, tvRetour, tvTabulationAvant, tvTabulationArriere, tvFlecheHaut, tvFlecheBas, tvDebut, tvFin,
    tvPageHaut, tvPageBas, tvFlecheGauche, tvFlecheDroite
};

class IControleDynamiqueSaisie {
public:
    static constexpr TGUID IID = TGUID::Parse("{58366D2B-98DB-4F02-993B-22A3F5383FA0}");
    virtual ~IControleDynamiqueSaisie() = default;
    // Ends the input: taken, or dropped when AValider is false (or the editor requires a
    // value and holds none).
    virtual void TerminerSaisie(bool AValider) = 0;
    // The editor runs (is shown).
    virtual bool EstEnCours() = 0;
};

// The end flags an editor's loop waits on.
enum : uint8_t {
    cFinSaisie = 1,        // ended
    cSaisieAbandonnee = 2, // dropped
    cErreurSaisie = 4,     // an exception escaped from code run during the input
    cFinParDeplacement = 8,
    cFinDeLExterieur = 16,
};
uint8_t& DrapeauxFinSaisie();
// The input ended with its text to be taken: 1 present and 2 absent.
bool SaisieValidee(uint8_t ADrapeaux);

// The editor that runs now (null: none). Held while registered.
void EnregistrerControleDynamique(std::shared_ptr<IControleDynamiqueSaisie> AControle);
IControleDynamiqueSaisie* ControleDynamiqueCourant();
// Whether an input runs: by default, an editor is registered and running.
using TTestSaisieEnCours = bool (*)();
void DefinirTestSaisieEnCours(TTestSaisieEnCours ATest);
// What the end hook answers now.
bool SaisieDynamiqueEnCours();
// Ends the running input (flag 1; with AAbandonner 2 as well, else 8 and 16); false, and the
// flags untouched, when none runs.
bool TerminerSaisieDynamique(bool AAbandonner);
// An exception the application caught while an input runs: the input ends, failed (flag 4);
// nothing when none runs. The application shows the exception as it shows any other.
void SignalerExceptionSaisieDynamique();

class TFantome : public QWidget {
public:
    explicit TFantome(QWidget* AParent = nullptr);

    bool MultiLigne = false;
    bool AvecPointe = false;
    bool SansCadre = false;
    bool StyleBulle = false;
    bool PointeADroite = false;
    bool RegionAMettreAJour = true;
    bool AncreEnBas = false;

    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& ACaption);
    QColor Couleur() const { return FCouleur; }
    void SetCouleur(const QColor& ACouleur);
    QColor CouleurTexte() const { return FCouleurTexte; }
    void SetCouleurTexte(const QColor& ACouleur);
    // The balloon's shape for its size and tail (what the mask is set to).
    QRegion RegionBulle() const;
    // The radius of the balloon's corners.
    int RayonBulle() const;

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    void PeindreBulle(QPainter& APainter);
    void PeindreSimple(QPainter& APainter);
    QRect MesurerTexte(QPainter& APainter) const;
    QString FCaption;
    QColor FCouleur;
    QColor FCouleurTexte = Qt::black;
};

// A ghost of ATop - ABottom pixels high in the font given, captioned "Sélection", white in
// balloon style, else yellow.
TFantome* CreerFantome(int AHauteurHaut, int AHauteurBas, const QFont& AFont, bool AStyleBulle);
// Near the screen point, kept on its screen; AFinal: its last place (the balloon's tail then
// goes right when it would pass the screen's right edge).
void PlacerFantome(TFantome* AFantome, QPoint APoint, bool AFinal);
// Placed at APoint; yellow with black text when APointDansZone lies within the zone (the drop
// is allowed), else red with white text.
void ColorerFantome(TFantome* AFantome, QPoint APoint, QPoint APointDansZone, int ALargeurZone, int AHauteurZone);
// The widest of the text's lines.
int LargeurMaxLignes(const QFontMetrics* AMesure, const QString& ATexte);
void LibererFantome(TFantome*& AFantome);

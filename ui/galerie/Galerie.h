#pragma once
// The galleries of the screenshots: windows of the controls rendered offscreen to PNG files,
// for a person to look at (scripts/screenshots).

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QAction;
class QImage;
class QLabel;
class QMenu;
class QPoint;
class QString;
class QWidget;
class TFormServeurPrincipal;
class TVqbsSkinData;

// Renders the gallery named AMorceau ("c80": the controls, their menus and the colour-blind
// pictures; "c81": RendreGalerieC81; "c82": RendreGalerieFormes) into the folder; AFamille, when
// not empty, stands in for the library's "Arial". False when the gallery is unknown or a file
// cannot be written.
bool RendreGalerieControles(const QString& AMorceau, const QString& ADossier, const QString& AFamille);
// "c81": the calendar and the date edit, the page control, the group boxes, the list.
bool RendreGalerieC81(const QString& ADossier);
// "c85": the availability grid, the week-set editor in three modes, a check tree, the
// fixed-point and duration fields.
bool RendreGalerieC85(const QString& ADossier);
// "c82": the forms and boxes (GalerieFormes.cpp).
bool RendreGalerieFormes(const QString& ADossier);
// "c83": the wait screen mid-run, the skinned list with its bars and an in-place entry.
bool RendreGalerieC83(const QString& ADossier);
// "c84": the display tree's tab rows over a four-zone display, a tab's menu, the wait window.
bool RendreGalerieC84(const QString& ADossier);
// "c88": the help messages, the shell controls and the last controls (GalerieC88.cpp).
bool RendreGalerieC88(const QString& ADossier);
// "c89": the password windows of the administration.
bool RendreGalerieC89(const QString& ADossier);
// "c87": the dialogs the administration window opens (its compacted copy, folder chooser,
// options, about box) and the box asking for the account of a piloted server. The window itself,
// with its pages and each menu open, is pictured by the administration windows' program.
bool RendreGalerieC87(const QString& ADossier);

// A window of the galleries: it holds the skin data its controls find, on the skin's light colour.
std::unique_ptr<QWidget> FenetreGalerie(TVqbsSkinData* ASkin);
// A bold title at (AX, AY) of AParent.
QLabel* TitreGalerie(QWidget* AParent, const QString& ATexte, int AX, int AY);

// What the main window shows that the product cannot show, kept as the faults of the next
// picture: an item of its menus enabled without its command, the listening ports editable while
// the base is in service.
void VerifierEtatFenetrePrincipaleGalerie(TFormServeurPrincipal& AFiche);
// The main window's picture with the list of its bar's menu AMenu open under its title, checked
// as above; with ASousMenu, that item's list open beside it as well. The picture grows to hold
// what passes the window.
QImage AvecMenuOuvertGalerie(TFormServeurPrincipal& AFiche, QAction* AMenu, QAction* ASousMenu = nullptr);
// The main window's picture with a popup menu open at APoint (the window's coordinates), filled as
// it is when it is about to show.
QImage AvecMenuSurgissantGalerie(TFormServeurPrincipal& AFiche, QMenu& AMenu, const QPoint& APoint);

// What a person would see wrong among the widgets of AFenetre as they are laid out, one line per
// fault naming the widgets: a child that lies outside its parent's rectangle (the contents a
// scroll area scrolls excepted), a caption wider than the label, button or box that draws it (an
// elided text, "…", excepted), two sibling controls that overlap. Hidden widgets are not looked at.
std::vector<QString> DefautsDispositionGalerie(const QWidget& AFenetre);
// The faults DefautsDispositionGalerie finds in every window a picture is taken of (the captures
// below, ImageFenetreGalerie), kept until the next picture is written: EcrireImageGalerie then
// says them and returns False.
void VerifierFenetreGalerie(const QWidget& AFenetre);
// The window's own picture (QWidget::grab), its faults kept as above.
QImage ImageFenetreGalerie(QWidget& AFenetre);
// A fault of what the next picture shows, found by a gallery's own check.
void SignalerDefautGalerie(const QString& ADefaut);

// What is pending done, the window system's answers included: on an X server a window shown or
// resized takes its place and size when the window manager has answered, so the turns go on
// until the windows keep their sizes over one. While a popup or a hint shows, the window system
// is not waited for: its answers (a change of focus) would close them.
void AttendreFenetresGalerie();

// The window drawn as it shows (after the pending events), with its mask, on a dark sheet with a
// margin of 16 pixels around it.
QImage CapturerFenetreGalerie(QWidget& AFenetre);
// CapturerFenetreGalerie of the window shown first, hidden after.
QImage CapturerFenetreMontreeGalerie(QWidget& AFenetre);
// A picture into AChemin, its path printed; False (and said) when it cannot be written, or when
// the windows pictured since the last picture showed faults (VerifierFenetreGalerie).
bool EcrireImageGalerie(const QImage& AImage, const QString& AChemin);
// The same into ADossier/ANom.png.
bool EcrireImageGalerie(const QImage& AImage, const QString& ADossier, const QString& ANom);
// The window shown and grabbed as it paints itself (no mask, no sheet) into AChemin.
bool EnregistrerFenetreGalerie(QWidget& AFenetre, const QString& AChemin);
// The window's picture (above) written so.
bool EcrireFenetreGalerie(QWidget& AFenetre, const QString& ADossier, const char* ANom);

// The family AFamille standing in for "Arial", at 8 points, as the application's font.
void PoliceGalerie(const QString& AFamille);
// The main of a gallery program whose galleries are AMorceaux: called as `<program> <gallery>
// <folder> [font]`, it makes the application (with Qt's translations), the font (PoliceGalerie)
// and the folder, and has ARendre render the gallery named there; the program's extensions are
// let go before the application. 2 for a wrong call, 1 when a picture was not written.
int ProgrammeGalerie(int argc, char** argv, std::initializer_list<const char*> AMorceaux,
                     const std::function<bool(const QString& AMorceau, const QString& ADossier)>& ARendre);

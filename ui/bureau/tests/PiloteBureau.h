#pragma once
// What a user does in the desktop windows, for tests whose other half speaks to the server: the
// windows' headers and the network's cannot share a unit, so these drivers stand between them.
// Texts are UTF-8.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TBaseXiBrv;

// The selection window while it shows.
class TPiloteSelection {
public:
    // The list's rows, their first column.
    std::vector<std::string> Lignes() const;
    std::vector<std::string> MenuTri() const;
    std::string TriAffiche() const;
    // The grouping of that caption picked in the frame's menu.
    void ChoisirTri(const std::string& ALibelle);
    // A press on the row (from 1).
    void Cliquer(int ARow);
    // Typed into the list.
    void Taper(const std::string& ATexte);
    int LigneSelectionnee() const;
    void Selectionner(int ARow);
    bool ValiderActif() const;
    void Valider();
    void Annuler();
    // Another window of the program becomes active.
    void ActiverAutreFenetre(const char* AClasse = "QWidget");
    // The Down (or Up) arrow pressed on the list.
    void Fleche(bool ABas = true);
    void DoubleCliquer(int ARow);
    // The resource of the selection table's current line (class mode); 0 for a header.
    uint32_t LigneCourante() const;
    void ChoisirCreer();
    void ChoisirCorrespondance();
    void CocherSansCorrespondance(bool AValeur);
    bool Visible() const;
    // As the list edition's: the controls a resize to that size cuts.
    std::vector<std::string> CoupesApresRedimensionnement(int ALargeur, int AHauteur);
};

struct TFinSelection {
    int Resultat = 0;
    uint32_t Classe = 0;
    // What the window listed when it showed, before the action.
    std::vector<std::string> LignesAuDebut;
};
// The right (category, number) a use of the selection asks.
struct TDroitSelectionEssai {
    uint8_t Categorie = 0;
    uint8_t Numero = 0;
};
// The run's selection window prepared in class mode on the base and shown; AAction runs while it
// shows (when it leaves it open, the window is cancelled after).
TFinSelection SelectionnerClasseEssai(TBaseXiBrv* ABase, const std::function<void(TPiloteSelection&)>& AAction,
                                      const std::function<bool(uint32_t)>& ATenues = {}, TDroitSelectionEssai ADroit = {});
// The same in the caller's mode over ALignes; the row chosen (0 for none) in Classe.
TFinSelection SelectionnerLigneAppelantEssai(const std::vector<std::string>& ALignes,
                                             const std::function<void(TPiloteSelection&)>& AAction,
                                             TDroitSelectionEssai ADroit = {});
void LibererSelectionEssai();

// The list edition window while it shows.
class TPiloteListeEdition {
public:
    // The data lines' texts (the creation line left out).
    std::vector<std::string> Lignes() const;
    int LignesVisibles() const;
    bool AvecLigneCreation() const;
    // Typed in place on the creation line, or over a line (from 1), and validated with Enter.
    void Saisir(int ALigne, const std::string& ATexte);
    // The same, the text pasted from the clipboard in place of what the entry holds.
    void Coller(int ALigne, const std::string& ATexte);
    void Selectionner(int ALigne);
    // The Delete key on the list.
    void Supprimer();
    std::string CaptionBouton() const;
    void Quitter();
    // The title band's close button.
    void FermerParLeTitre();
    // The window resized to that size, as a window manager's resize asks it: the names of the
    // controls it cuts then, none when it keeps its size.
    std::vector<std::string> CoupesApresRedimensionnement(int ALargeur, int AHauteur);
};
// The establishment kinds' list edited over the base; AAction runs while it shows. Its answer.
bool EditerGenresEtablissementEssai(TBaseXiBrv* ABase, const std::function<void(TPiloteListeEdition&)>& AAction);
// As "Nouveau" of the selection window over the establishment kinds: the lines it shows after.
std::vector<std::string> NouveauDepuisLaSelectionEssai(TBaseXiBrv* ABase, const std::vector<std::string>& ALignes,
                                                      const std::function<std::vector<std::string>()>& ALignesApres,
                                                      const std::function<void(TPiloteListeEdition&)>& AAction);

// The review of the parts with pupils in common while it shows.
class TPilotePartiesEnCommun {
public:
    // "Classe <6A>", or "<6A> Langues Anglais | B | <6A> Options Latin" (B the pupil icon, L the
    // link, - nothing).
    std::vector<std::string> Paires() const;
    // "Martin Paul | x | x" (x ticked).
    std::vector<std::string> Eleves() const;
    std::string TitreEleves() const;
    void Selectionner(int ALigne);
    void DoubleCliquerLien(int ALigne);
    void Cliquer(int ALigne, int AColonne);
    bool ValiderActif() const;
    void Valider();
    void Annuler();
    // The window still shows.
    bool Visible() const;
};
// AAction once the review window shows (ADD_FAILURE when it never does); it is cancelled after
// when left open. The window is installed as the engine's review (InstallerFichePartieElevesEnCommun).
void QuandPartiesEnCommunSAffiche(const std::function<void(TPilotePartiesEnCommun&)>& AAction);

// The file search while it shows.
class TPiloteRecherche {
public:
    void SaisirNom(const std::string& ANom);
    void Rechercher();
    // "name | folder (from the root) | size", in the list's order.
    std::vector<std::string> Lignes() const;
    void Trier(int AColonne);
    void Selectionner(int ALigne); // from 1
    bool OuvrirActif() const;
    void Ouvrir();
    // The Delete key on the list.
    void Supprimer();
    std::string Compteurs() const;
    std::string Masque() const;
    std::string Titre() const;
    // The search stopped after that many folders, as the button does.
    void ArreterApres(int ADossiers);
    bool Visible() const;
};
// The search over ARacine; AAction runs while it shows (cancelled after when left open); the
// opener receives the path chosen. The window's result.
int RechercherFichiersEssai(const std::string& ARacine, const std::function<void(TPiloteRecherche&)>& AAction,
                            const std::function<bool(const std::string&)>& AOuvrir);

struct IGestionDernieresBasesOuvertes;
// The re-open sub-menu and a pop-up menu filled from the list: their items as "tag caption" for
// the visible ones, "(tag) caption" for the hidden, "-" / "(-)" the separator; with AClic >= 0 the
// item of that tag clicked in the sub-menu, its base given to AOuvrir.
std::vector<std::string> MenuDernieresBasesEssai(IGestionDernieresBasesOuvertes* AGestion,
                                                 const std::function<void(const std::string&)>& AOuvrir, int AClic = -1);
// "Paramétrage..." clicked: the dialog's Valider at opening, after choosing ANombre, and what the
// dialog ended with (it is validated when enabled).
struct TFinNombreBases {
    bool ValiderAuDebut = false;
    bool ValiderApresChoix = false;
    std::vector<std::string> Lignes;
    // The buttons a window manager's resize to 100 x 60 pixels cut.
    std::vector<std::string> Coupes;
};
TFinNombreBases ParametrerNombreBasesEssai(IGestionDernieresBasesOuvertes* AGestion, int ANombre);

// The support mail's form while it shows.
class TPiloteCourrier {
public:
    void Saisir(const char* AChamp, const std::string& ATexte); // a QLineEdit or the description by name
    // A field clicked at that fraction of its width, then the keys typed there; what it shows.
    void CliquerPuisTaper(const char* AChamp, double AFraction, const std::string& ATexte);
    std::string Texte(const char* AChamp) const; // the description too
    void CocherBase(bool AValeur);
    bool BaseActive() const;
    bool CaptureActive() const;
    // The base's file name as the form shows it, and whether it may be changed.
    std::string NomFichier() const;
    bool NomFichierActif() const;
    // The establishment's name as the form shows it.
    std::string Etablissement() const;
    bool ParcourirVisible() const;
    void Parcourir();
    // The file name's entry ended, as when the focus goes to the description.
    void QuitterNomFichier();
    void Envoyer();
    void Annuler();
    bool Visible() const;
    // The object name of the widget that has the focus.
    std::string Focus() const;
    // Tab pressed where the focus is.
    void Tabulation();
};
void QuandLeCourrierSAffiche(const std::function<void(TPiloteCourrier&)>& AAction);

// The calculation trace window, made over the process's tracer (its trace file in ADossier);
// AAction runs on it, then it goes.
class TPiloteTraceCalcul {
public:
    std::string Caption() const;
    void Cocher(int ATrace, bool ACoche); // a click on the kind's box
    std::vector<int> Cochees() const;
    void Selectionner(int ATrace);
    // The memos shown for the kind selected (their condition numbers).
    std::vector<int> MemosVisibles() const;
    void Saisir(int ATest, const std::string& ATexte);
    bool MemoRouge(int ATest) const;
    bool ListeVisible() const;
    void SaisirNombreProfils(const std::string& ATexte);
    void TracerProfils();
};
void TraceCalculEssai(const std::string& ADossier, const std::function<void(TPiloteTraceCalcul&)>& AAction);

// The configuration window opened over the parameters' text form (EncoderParamConfigAdminWindows);
// AAction on its frame while it shows: its requests made, its texts read.
class TPiloteConfig {
public:
    std::string Dossier() const;
    std::vector<std::string> Onglets() const; // the visible tabs' titles
    void Reserver();
    void CreerLiaisons();
    void EnregistrerProxy();
    void Fermer();
};
bool OuvrirConfigEssai(const std::string& AParametres, const std::function<void(TPiloteConfig&)>& AAction);

// The program's cursors: for each number, the size of its own picture (0 x 0 without one).
std::vector<std::pair<int, int>> TaillesCurseursEssai(const std::vector<int>& ANumeros);
// The functional rights the lists are edited under: creation refused when ASansCreation, the
// deletion refused when ASansSuppression; both false gives every right back.
void DroitsListeEditionEssai(bool ASansCreation, bool ASansSuppression);

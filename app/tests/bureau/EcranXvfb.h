#pragma once
// A real X server for the tests that drive the real executable's windows as a person does: Xvfb
// on a display of its own, with a small window manager (openbox) so that windows are framed,
// placed and focused as on a desktop, and input that goes through the X server itself (the
// XTEST extension): the program under test cannot tell it from a mouse and a keyboard. What
// the windows show is read back from the screen.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

// The pixels of a rectangle of the screen, 0xRRGGBB each, row by row.
struct TCaptureEcran {
    int X = 0, Y = 0, Largeur = 0, Hauteur = 0;
    std::vector<uint32_t> Pixels;

    uint32_t Pixel(int AX, int AY) const { return Pixels[size_t(AY) * size_t(Largeur) + size_t(AX)]; }
    // How many colours it holds (a window that paints nothing holds one).
    size_t Couleurs() const;
    // How many pixels differ from those of another capture of the same rectangle.
    size_t Differences(const TCaptureEcran& AAutre) const;
    bool operator==(const TCaptureEcran& AAutre) const = default;
    // As a PNG file, for a person to look at.
    bool EnregistrerPng(const std::filesystem::path& AFichier) const;
};

// A top-level window as the window manager lists it: its client area on the screen.
struct TFenetreEcran {
    unsigned long Id = 0;
    std::string Titre;
    int X = 0, Y = 0, Largeur = 0, Hauteur = 0;
};

class TEcranXvfb {
public:
    // Starts the X server, its screen ATaille ("1280x1024"), and the window manager; Pret() says
    // whether both run.
    explicit TEcranXvfb(const std::string& ATaille = "1280x1024");
    ~TEcranXvfb();
    TEcranXvfb(const TEcranXvfb&) = delete;
    TEcranXvfb& operator=(const TEcranXvfb&) = delete;

    bool Pret() const { return FAffichage != nullptr; }
    // Why it is not ready: no X server could start (the tests are then skipped), or something
    // else failed (they fail).
    const std::string& Motif() const { return FMotif; }
    bool SansServeurX() const { return FSansServeurX; }
    // The screen's size.
    int Largeur() const { return FLargeur; }
    int Hauteur() const { return FHauteur; }
    // The value of DISPLAY for a program shown on it.
    const std::string& Nom() const { return FNom; }

    // The top-level windows mapped now, in the window manager's order.
    std::vector<TFenetreEcran> Fenetres();
    // The same from the bottom of the stack to its top (what lies over what).
    std::vector<TFenetreEcran> Empilement();
    // The first one whose title is ATitre (or begins with it, with APrefixe).
    std::optional<TFenetreEcran> Fenetre(const std::string& ATitre, bool APrefixe = false);
    // Where a window's top-left corner lies on the screen now; none when it is not mapped.
    std::optional<std::pair<int, int>> Position(unsigned long AId);
    // How wide the window manager's frame round a window is on its four sides together (its
    // title bar and borders, 0 for a window it draws none round); none when it says nothing.
    std::optional<int> Cadre(unsigned long AId);
    // The windows the window manager does not frame, mapped now: menus, drop-down lists, hints.
    std::vector<TFenetreEcran> Surgissantes();

    // The pointer moved there, then a button (1 the left one, 3 the right one) pressed and
    // released, AFois times in a row (2: a double click).
    void Cliquer(int AX, int AY, unsigned ABouton = 1, int AFois = 1);
    void DeplacerPointeur(int AX, int AY);
    // A button pressed at (AX0, AY0), the pointer carried to (AX1, AY1) in steps, as a hand
    // drags, and released there, with modifiers held (Alt and the right button: the window
    // manager resizes the window under the pointer by its nearest corner).
    void Glisser(int AX0, int AY0, int AX1, int AY1, unsigned ABouton = 1,
                 const std::vector<std::string>& AModificateurs = {});
    // A key by its X name ("Tab", "Return", "Escape", "Down", "a"), with modifiers held
    // ("Alt_L", "Control_L", "Shift_L").
    void Touche(const std::string& ANom, const std::vector<std::string>& AModificateurs = {});
    // The text typed key by key (the characters of a US keyboard).
    void Taper(const std::string& ATexte);

    TCaptureEcran Capturer(int AX, int AY, int ALargeur, int AHauteur);
    TCaptureEcran Capturer(const TFenetreEcran& AFenetre) {
        return Capturer(AFenetre.X, AFenetre.Y, AFenetre.Largeur, AFenetre.Hauteur);
    }
    // The X server goes away, as a display does when its session ends.
    void Eteindre();
    // Another X server in its place, its screen ATaille: the machine's screen changed.
    void Allumer(const std::string& ATaille);

    // Until the screen stays the same for a while (what the input caused is drawn); false when
    // it still changes after ADelai.
    bool AttendreRepos(std::chrono::milliseconds ADelai = std::chrono::seconds(20));

private:
    // The windows a list of the root window names, described.
    std::vector<TFenetreEcran> ListeClients(const char* APropriete);
    void TouchePressee(unsigned AKeycode, bool APressee);
    void Demarrer(const std::string& ATaille);

    void* FAffichage = nullptr; // Display*
    pid_t FServeurX = -1, FGestionnaire = -1;
    int FLargeur = 0, FHauteur = 0;
    std::string FNom, FMotif;
    bool FSansServeurX = false;
};

// Until ACondition holds, asked every few milliseconds; false after ADelai.
bool AttendreQue(const std::function<bool()>& ACondition, std::chrono::milliseconds ADelai = std::chrono::seconds(20));

#include "app/tests/bureau/EcranXvfb.h"

#include <QImage>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <unordered_set>

extern char** environ;

namespace {

using namespace std::chrono_literals;

Display* Dpy(void* AAffichage) { return static_cast<Display*>(AAffichage); }

// A program of the PATH started with more environment, its output thrown away; -1 when it
// cannot start.
pid_t Lancer(const std::vector<std::string>& AArguments, const std::vector<std::string>& AEnvironnement) {
    std::vector<char*> argv;
    for (const std::string& a : AArguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> env(AEnvironnement);
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int r = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return r == 0 ? pid : -1;
}

void Terminer(pid_t& APid) {
    if (APid <= 0) return;
    kill(APid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(APid, nullptr, WNOHANG) == APid) {
            APid = -1;
            return;
        }
        std::this_thread::sleep_for(10ms);
    }
    kill(APid, SIGKILL);
    waitpid(APid, nullptr, 0);
    APid = -1;
}

std::string Propriete(Display* ADpy, Window AFenetre, const char* ANom, const char* AType) {
    const Atom propriete = XInternAtom(ADpy, ANom, False);
    const Atom type = XInternAtom(ADpy, AType, False);
    Atom recu = 0;
    int format = 0;
    unsigned long n = 0, reste = 0;
    unsigned char* donnees = nullptr;
    std::string valeur;
    if (XGetWindowProperty(ADpy, AFenetre, propriete, 0, 4096, False, type, &recu, &format, &n, &reste, &donnees) ==
            Success &&
        donnees && format == 8)
        valeur.assign(reinterpret_cast<const char*>(donnees), n);
    if (donnees) XFree(donnees);
    return valeur;
}

std::string Titre(Display* ADpy, Window AFenetre) {
    std::string titre = Propriete(ADpy, AFenetre, "_NET_WM_NAME", "UTF8_STRING");
    return titre.empty() ? Propriete(ADpy, AFenetre, "WM_NAME", "STRING") : titre;
}

std::optional<TFenetreEcran> Decrire(Display* ADpy, Window AFenetre) {
    XWindowAttributes attributs;
    if (!XGetWindowAttributes(ADpy, AFenetre, &attributs) || attributs.map_state != IsViewable) return std::nullopt;
    int x = 0, y = 0;
    Window enfant;
    XTranslateCoordinates(ADpy, AFenetre, DefaultRootWindow(ADpy), 0, 0, &x, &y, &enfant);
    return TFenetreEcran{AFenetre, Titre(ADpy, AFenetre), x, y, attributs.width, attributs.height};
}

// Errors of requests about windows that went meanwhile are expected: a window listed may be
// destroyed before it is described.
int IgnorerErreur(Display*, XErrorEvent*) { return 0; }

} // namespace

size_t TCaptureEcran::Couleurs() const {
    std::unordered_set<uint32_t> vues(Pixels.begin(), Pixels.end());
    return vues.size();
}

size_t TCaptureEcran::Differences(const TCaptureEcran& AAutre) const {
    if (AAutre.Pixels.size() != Pixels.size()) return Pixels.size();
    size_t n = 0;
    for (size_t i = 0; i < Pixels.size(); ++i) n += Pixels[i] != AAutre.Pixels[i];
    return n;
}

bool TCaptureEcran::EnregistrerPng(const std::filesystem::path& AFichier) const {
    if (Largeur <= 0 || Hauteur <= 0) return false;
    QImage image(Largeur, Hauteur, QImage::Format_RGB32);
    for (int y = 0; y < Hauteur; ++y)
        for (int x = 0; x < Largeur; ++x) image.setPixel(x, y, Pixel(x, y));
    std::error_code erreur;
    std::filesystem::create_directories(AFichier.parent_path(), erreur);
    return image.save(QString::fromStdString(AFichier.string()), "PNG");
}

TEcranXvfb::TEcranXvfb(const std::string& ATaille) {
    XSetErrorHandler(&IgnorerErreur);
    Demarrer(ATaille);
}

void TEcranXvfb::Demarrer(const std::string& ATaille) {
    if (std::sscanf(ATaille.c_str(), "%dx%d", &FLargeur, &FHauteur) != 2) {
        FMotif = "taille d'écran illisible : " + ATaille;
        return;
    }
    // Xvfb chooses a free display and writes its number on the descriptor it is given.
    int tube[2];
    if (pipe(tube) != 0) {
        FMotif = "pas de tube pour lancer Xvfb";
        return;
    }
    fcntl(tube[0], F_SETFD, FD_CLOEXEC);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string fd = std::to_string(tube[1]);
    std::vector<std::string> arguments = {"Xvfb", "-displayfd", fd, "-screen", "0", ATaille + "x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int lance = posix_spawnp(&FServeurX, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(tube[1]);
    if (lance != 0) {
        FServeurX = -1;
        close(tube[0]);
        FSansServeurX = true;
        FMotif = "Xvfb introuvable (" + std::string(std::strerror(lance)) + ")";
        return;
    }
    std::string numero;
    pollfd p{tube[0], POLLIN, 0};
    while (numero.find('\n') == std::string::npos && poll(&p, 1, 60000) > 0) {
        char c[16];
        const ssize_t n = read(tube[0], c, sizeof c);
        if (n <= 0) break;
        numero.append(c, size_t(n));
    }
    close(tube[0]);
    // Xvfb is installed: one that does not start is a fault to see, never a reason to skip the
    // real-window tests without a word.
    if (numero.find('\n') == std::string::npos) {
        Terminer(FServeurX);
        FMotif = "Xvfb n'a pas démarré";
        return;
    }
    FNom = ":" + numero.substr(0, numero.find('\n'));
    Display* dpy = XOpenDisplay(FNom.c_str());
    if (!dpy) {
        FMotif = "l'affichage " + FNom + " de Xvfb ne répond pas";
        return;
    }
    int evenement = 0, erreur = 0, majeur = 0, mineur = 0;
    if (!XTestQueryExtension(dpy, &evenement, &erreur, &majeur, &mineur)) {
        XCloseDisplay(dpy);
        FMotif = "l'extension XTEST manque à Xvfb";
        return;
    }
    // The window manager says it runs by the check window it names on the root window.
    FGestionnaire = Lancer({"openbox", "--sm-disable"}, {"DISPLAY=" + FNom});
    if (FGestionnaire <= 0) {
        XCloseDisplay(dpy);
        FMotif = "openbox introuvable : scripts/setup l'installe";
        return;
    }
    const Atom controle = XInternAtom(dpy, "_NET_SUPPORTING_WM_CHECK", False);
    const bool pret = AttendreQue([&] {
        Atom type = 0;
        int format = 0;
        unsigned long n = 0, reste = 0;
        unsigned char* donnees = nullptr;
        const bool present = XGetWindowProperty(dpy, DefaultRootWindow(dpy), controle, 0, 1, False, XA_WINDOW, &type,
                                                &format, &n, &reste, &donnees) == Success &&
                             n == 1;
        if (donnees) XFree(donnees);
        return present;
    });
    if (!pret) {
        XCloseDisplay(dpy);
        FMotif = "openbox n'a pas pris l'affichage";
        return;
    }
    FAffichage = dpy;
}

TEcranXvfb::~TEcranXvfb() {
    if (FAffichage) XCloseDisplay(Dpy(FAffichage));
    Terminer(FGestionnaire);
    Terminer(FServeurX);
}

void TEcranXvfb::Eteindre() {
    if (FAffichage) XCloseDisplay(Dpy(FAffichage));
    FAffichage = nullptr;
    Terminer(FGestionnaire);
    if (FServeurX > 0) kill(FServeurX, SIGKILL);
    Terminer(FServeurX);
}

void TEcranXvfb::Allumer(const std::string& ATaille) {
    Eteindre();
    FMotif.clear();
    Demarrer(ATaille);
}

std::vector<TFenetreEcran> TEcranXvfb::Fenetres() { return ListeClients("_NET_CLIENT_LIST"); }

std::vector<TFenetreEcran> TEcranXvfb::Empilement() { return ListeClients("_NET_CLIENT_LIST_STACKING"); }

std::vector<TFenetreEcran> TEcranXvfb::ListeClients(const char* APropriete) {
    std::vector<TFenetreEcran> fenetres;
    Display* dpy = Dpy(FAffichage);
    const Atom liste = XInternAtom(dpy, APropriete, False);
    Atom type = 0;
    int format = 0;
    unsigned long n = 0, reste = 0;
    unsigned char* donnees = nullptr;
    if (XGetWindowProperty(dpy, DefaultRootWindow(dpy), liste, 0, 1024, False, XA_WINDOW, &type, &format, &n, &reste,
                           &donnees) == Success &&
        donnees && format == 32) {
        const auto* ids = reinterpret_cast<const unsigned long*>(donnees);
        for (unsigned long i = 0; i < n; ++i)
            if (auto f = Decrire(dpy, Window(ids[i]))) fenetres.push_back(*f);
    }
    if (donnees) XFree(donnees);
    return fenetres;
}

std::optional<TFenetreEcran> TEcranXvfb::Fenetre(const std::string& ATitre, bool APrefixe) {
    for (const TFenetreEcran& f : Fenetres())
        if (APrefixe ? f.Titre.rfind(ATitre, 0) == 0 : f.Titre == ATitre) return f;
    return std::nullopt;
}

std::optional<std::pair<int, int>> TEcranXvfb::Position(unsigned long AId) {
    if (auto f = Decrire(Dpy(FAffichage), Window(AId))) return std::pair{f->X, f->Y};
    return std::nullopt;
}

std::optional<int> TEcranXvfb::Cadre(unsigned long AId) {
    Display* dpy = Dpy(FAffichage);
    const Atom bords = XInternAtom(dpy, "_NET_FRAME_EXTENTS", False);
    Atom type = 0;
    int format = 0;
    unsigned long n = 0, reste = 0;
    unsigned char* donnees = nullptr;
    std::optional<int> cadre;
    if (XGetWindowProperty(dpy, Window(AId), bords, 0, 4, False, XA_CARDINAL, &type, &format, &n, &reste, &donnees) ==
            Success &&
        donnees && format == 32 && n == 4) {
        const auto* valeurs = reinterpret_cast<const long*>(donnees);
        cadre = int(valeurs[0] + valeurs[1] + valeurs[2] + valeurs[3]);
    }
    if (donnees) XFree(donnees);
    return cadre;
}

std::vector<TFenetreEcran> TEcranXvfb::Surgissantes() {
    std::vector<TFenetreEcran> fenetres;
    Display* dpy = Dpy(FAffichage);
    Window racine, parent;
    Window* enfants = nullptr;
    unsigned n = 0;
    if (!XQueryTree(dpy, DefaultRootWindow(dpy), &racine, &parent, &enfants, &n)) return fenetres;
    for (unsigned i = 0; i < n; ++i) {
        XWindowAttributes attributs;
        // Qt keeps a few unmapped helper windows of one pixel: they are not shown.
        if (XGetWindowAttributes(dpy, enfants[i], &attributs) && attributs.override_redirect &&
            attributs.map_state == IsViewable && attributs.width > 1 && attributs.height > 1)
            if (auto f = Decrire(dpy, enfants[i])) fenetres.push_back(*f);
    }
    if (enfants) XFree(enfants);
    return fenetres;
}

void TEcranXvfb::DeplacerPointeur(int AX, int AY) {
    Display* dpy = Dpy(FAffichage);
    XTestFakeMotionEvent(dpy, -1, AX, AY, CurrentTime);
    XSync(dpy, False);
}

void TEcranXvfb::Cliquer(int AX, int AY, unsigned ABouton, int AFois) {
    Display* dpy = Dpy(FAffichage);
    DeplacerPointeur(AX, AY);
    for (int i = 0; i < AFois; ++i) {
        XTestFakeButtonEvent(dpy, ABouton, True, CurrentTime);
        XTestFakeButtonEvent(dpy, ABouton, False, CurrentTime);
    }
    XSync(dpy, False);
}

void TEcranXvfb::Glisser(int AX0, int AY0, int AX1, int AY1, unsigned ABouton,
                         const std::vector<std::string>& AModificateurs) {
    Display* dpy = Dpy(FAffichage);
    std::vector<unsigned> modificateurs;
    for (const std::string& m : AModificateurs) modificateurs.push_back(XKeysymToKeycode(dpy, XStringToKeysym(m.c_str())));
    DeplacerPointeur(AX0, AY0);
    for (unsigned m : modificateurs) TouchePressee(m, true);
    XTestFakeButtonEvent(dpy, ABouton, True, CurrentTime);
    XSync(dpy, False);
    // The press reaches the window manager or the program, which may hand the drag to the
    // window manager: the pointer moves once that is done, and rests at its end before the
    // release.
    std::this_thread::sleep_for(200ms);
    constexpr int cPas = 12;
    for (int i = 1; i <= cPas; ++i) {
        DeplacerPointeur(AX0 + (AX1 - AX0) * i / cPas, AY0 + (AY1 - AY0) * i / cPas);
        std::this_thread::sleep_for(20ms);
    }
    std::this_thread::sleep_for(200ms);
    DeplacerPointeur(AX1, AY1);
    XTestFakeButtonEvent(dpy, ABouton, False, CurrentTime);
    for (auto it = modificateurs.rbegin(); it != modificateurs.rend(); ++it) TouchePressee(*it, false);
    XSync(dpy, False);
}

void TEcranXvfb::TouchePressee(unsigned AKeycode, bool APressee) {
    XTestFakeKeyEvent(Dpy(FAffichage), AKeycode, APressee ? True : False, CurrentTime);
}

void TEcranXvfb::Touche(const std::string& ANom, const std::vector<std::string>& AModificateurs) {
    Display* dpy = Dpy(FAffichage);
    std::vector<unsigned> modificateurs;
    for (const std::string& m : AModificateurs) modificateurs.push_back(XKeysymToKeycode(dpy, XStringToKeysym(m.c_str())));
    const unsigned code = XKeysymToKeycode(dpy, XStringToKeysym(ANom.c_str()));
    for (unsigned m : modificateurs) TouchePressee(m, true);
    TouchePressee(code, true);
    TouchePressee(code, false);
    for (auto it = modificateurs.rbegin(); it != modificateurs.rend(); ++it) TouchePressee(*it, false);
    XSync(dpy, False);
}

void TEcranXvfb::Taper(const std::string& ATexte) {
    Display* dpy = Dpy(FAffichage);
    const unsigned majuscule = XKeysymToKeycode(dpy, XK_Shift_L);
    for (const char c : ATexte) {
        // Latin-1 characters are their own key symbols.
        const KeySym symbole = KeySym(static_cast<unsigned char>(c));
        const unsigned code = XKeysymToKeycode(dpy, symbole);
        if (code == 0) continue;
        const bool avecMajuscule = XkbKeycodeToKeysym(dpy, KeyCode(code), 0, 0) != symbole;
        if (avecMajuscule) TouchePressee(majuscule, true);
        TouchePressee(code, true);
        TouchePressee(code, false);
        if (avecMajuscule) TouchePressee(majuscule, false);
        XSync(dpy, False);
    }
}

TCaptureEcran TEcranXvfb::Capturer(int AX, int AY, int ALargeur, int AHauteur) {
    Display* dpy = Dpy(FAffichage);
    TCaptureEcran capture{AX, AY, 0, 0, {}};
    if (ALargeur <= 0 || AHauteur <= 0) return capture;
    XImage* image = XGetImage(dpy, DefaultRootWindow(dpy), AX, AY, unsigned(ALargeur), unsigned(AHauteur), AllPlanes,
                              ZPixmap);
    if (!image) return capture;
    capture.Largeur = ALargeur;
    capture.Hauteur = AHauteur;
    capture.Pixels.resize(size_t(ALargeur) * size_t(AHauteur));
    for (int y = 0; y < AHauteur; ++y)
        for (int x = 0; x < ALargeur; ++x)
            capture.Pixels[size_t(y) * size_t(ALargeur) + size_t(x)] = uint32_t(XGetPixel(image, x, y)) & 0xFFFFFF;
    XDestroyImage(image);
    return capture;
}

bool TEcranXvfb::AttendreRepos(std::chrono::milliseconds ADelai) {
    const auto fin = std::chrono::steady_clock::now() + ADelai;
    TCaptureEcran avant = Capturer(0, 0, FLargeur, FHauteur);
    int stables = 0;
    while (std::chrono::steady_clock::now() < fin) {
        std::this_thread::sleep_for(40ms);
        TCaptureEcran apres = Capturer(0, 0, FLargeur, FHauteur);
        stables = apres == avant ? stables + 1 : 0;
        if (stables >= 3) return true;
        avant = std::move(apres);
    }
    return false;
}

bool AttendreQue(const std::function<bool()>& ACondition, std::chrono::milliseconds ADelai) {
    const auto fin = std::chrono::steady_clock::now() + ADelai;
    for (;;) {
        if (ACondition()) return true;
        if (std::chrono::steady_clock::now() >= fin) return false;
        std::this_thread::sleep_for(10ms);
    }
}

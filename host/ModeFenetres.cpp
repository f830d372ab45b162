#include "host/ModeFenetres.h"

#include "foundation/rtl/String.h"
#include "platform/DisplayServers.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

TChargeurModuleFenetres g_chargeur = nullptr;
const TlxModuleFenetres* g_module = nullptr;

bool Variable(const char* ANom) {
    const char* valeur = std::getenv(ANom);
    return valeur && *valeur;
}

// "-svc", "/svc" or "svc", as the switches are read, in any case.
bool Commutateur(int argc, char** argv, const char16_t* ANom) {
    const std::string nom = ToUtf8(ANom);
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (*a == '-' || *a == '/') ++a;
        if (strcasecmp(a, nom.c_str()) == 0) return true;
    }
    return false;
}

std::string ValeurVariable(const char* ANom) {
    const char* valeur = std::getenv(ANom);
    return valeur ? valeur : "";
}

// Whether a value of QT_QPA_PLATFORM lists a platform the test accepts (Qt tries each of a list).
template <class F>
bool PlateformeListee(const std::string& AValeur, F AEst) {
    for (size_t debut = 0; debut < AValeur.size();) {
        size_t fin = AValeur.find(';', debut);
        if (fin == std::string::npos) fin = AValeur.size();
        if (AEst(AValeur.substr(debut, std::min(fin, AValeur.find(':', debut)) - debut))) return true;
        debut = fin + 1;
    }
    return false;
}

bool EstX(const std::string& ANom) { return ANom == "xcb"; }
bool EstWayland(const std::string& ANom) { return ANom.rfind("wayland", 0) == 0; }

} // namespace

bool ModeFenetresDemande(const TypeContexteModeFenetres& C) {
    if (C.CommutateurService || C.SousGestionnaireServices) return false;
    return C.Affichage || C.CommutateurFenetres;
}

bool AffichageManquant(const TypeContexteModeFenetres& C) {
    return ModeFenetresDemande(C) && !C.Affichage && !C.PlateformeSansAffichage;
}

bool PlateformeQtSansAffichage(const std::string& AValeur) {
    return PlateformeListee(AValeur,
                            [](const std::string& ANom) { return !ANom.empty() && !EstX(ANom) && !EstWayland(ANom); });
}

TypeContexteModeFenetres ContexteModeFenetresProcessus(int argc, char** argv) {
    TypeContexteModeFenetres c;
    c.CommutateurService = Commutateur(argc, argv, u"svc");
    c.SousGestionnaireServices = Variable("INVOCATION_ID") || Variable("NOTIFY_SOCKET");
    c.Affichage = Variable("DISPLAY") || Variable("WAYLAND_DISPLAY");
    c.CommutateurFenetres = Commutateur(argc, argv, cCommutateurFenetres);
    const char* plateforme = std::getenv("QT_QPA_PLATFORM");
    c.PlateformeSansAffichage = plateforme && PlateformeQtSansAffichage(plateforme);
    return c;
}

TypeAffichagesNommes AffichagesNommesProcessus() {
    TypeAffichagesNommes a;
    const char* plateforme = std::getenv("QT_QPA_PLATFORM");
    a.PlateformeImposee = plateforme && *plateforme;
    if (!a.PlateformeImposee || PlateformeListee(plateforme, EstX)) a.X = ValeurVariable("DISPLAY");
    if (!a.PlateformeImposee || PlateformeListee(plateforme, EstWayland)) a.Wayland = ValeurVariable("WAYLAND_DISPLAY");
    a.DossierExecution = ValeurVariable("XDG_RUNTIME_DIR");
    return a;
}

void EssayerAffichages(TypeAffichagesNommes& A) {
    A.XRepond = !A.X.empty() && platform::XDisplayAnswers(A.X);
    A.WaylandRepond = !A.Wayland.empty() && platform::WaylandDisplayAnswers(A.Wayland, A.DossierExecution);
}

const char* PlateformeQtRepondante(const TypeAffichagesNommes& A) {
    if (A.PlateformeImposee || A.XRepond == A.WaylandRepond) return nullptr;
    return A.XRepond ? "xcb" : "wayland";
}

std::string LigneAffichageManquant(const TypeAffichagesNommes& A) {
    const std::string x = "DISPLAY=" + A.X, wayland = "WAYLAND_DISPLAY=" + A.Wayland;
    const std::string cause = A.X.empty() && A.Wayland.empty() ? "ni DISPLAY ni WAYLAND_DISPLAY n'est défini"
                              : A.Wayland.empty()             ? "l'affichage " + x + " ne répond pas"
                              : A.X.empty()                   ? "l'affichage " + wayland + " ne répond pas"
                                                              : "ni " + x + " ni " + wayland + " ne répond";
    return "tlxserveur : le mode fenêtres demande un affichage, et " + cause +
           " : lancez-le d'une session graphique, ou sans -fenetres";
}

void InstallerChargeurModuleFenetres(TChargeurModuleFenetres AChargeur) { g_chargeur = AChargeur; }

const TlxModuleFenetres* ChargerModuleFenetresProgramme(bool ADireMotif) {
    if (!g_chargeur) {
        if (ADireMotif) std::fprintf(stderr, "tlxserveur : sans fenêtres : ce programme ne les charge pas\n");
        return nullptr;
    }
    std::string erreur;
    const TlxModuleFenetres* module = g_chargeur(erreur);
    if (!module && ADireMotif) std::fprintf(stderr, "tlxserveur : sans fenêtres : %s\n", erreur.c_str());
    return module;
}

const TlxModuleFenetres* ModuleFenetresProgramme() { return g_module; }
void DefinirModuleFenetresProgramme(const TlxModuleFenetres* AModule) { g_module = AModule; }

#include "host/ModeFenetres.h"

#include "foundation/rtl/String.h"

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

} // namespace

bool ModeFenetresDemande(const TypeContexteModeFenetres& C) {
    if (C.CommutateurService || C.SousGestionnaireServices) return false;
    return C.Affichage || C.CommutateurFenetres;
}

bool AffichageManquant(const TypeContexteModeFenetres& C) {
    return ModeFenetresDemande(C) && !C.Affichage && !C.PlateformeSansAffichage;
}

bool PlateformeQtSansAffichage(const std::string& AValeur) {
    for (size_t debut = 0; debut < AValeur.size();) {
        size_t fin = AValeur.find(';', debut);
        if (fin == std::string::npos) fin = AValeur.size();
        const std::string nom = AValeur.substr(debut, std::min(fin, AValeur.find(':', debut)) - debut);
        if (!nom.empty() && nom != "xcb" && nom.rfind("wayland", 0) != 0) return true;
        debut = fin + 1;
    }
    return false;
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

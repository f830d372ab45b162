#include "host/ControleurActiviteUtilisateur.h"

#include "foundation/xml/FonctionsDOM.h"

#include <QTimer>
#include <memory>

TLX_CLASS_IMPL(TControleurActiviteUtilisateur)

namespace {

// One controller at a time: its timer, expiry moment and last mouse position.
TControleurActiviteUtilisateur* g_courant = nullptr;
std::unique_ptr<QTimer> g_timer;
TDateTime g_expiration;
int16_t g_sourisX = -1, g_sourisY = -1;

constexpr uint32_t WM_KEYFIRST = 0x100, WM_KEYLAST = 0x109;
constexpr uint32_t WM_MOUSEMOVE = 0x200, WM_MOUSELAST = 0x20E;

} // namespace

TControleurActiviteUtilisateur::TControleurActiviteUtilisateur(IPersistanceParametresApplicatif* APersistance,
                                                               int32_t ADelai)
    : TObjetInterfacable(true), FPersistance(APersistance), FDelai(0) {
    g_courant = this;
    g_expiration = Now();
    g_timer = std::make_unique<QTimer>();
    QObject::connect(g_timer.get(), &QTimer::timeout, [] { SurExpiration(); });
    if (ADelai != 0)
        FDelai = ADelai;
    else
        AppliquerDelaiParDefaut();
    ChargerDelai();
}

TControleurActiviteUtilisateur::~TControleurActiviteUtilisateur() {
    if (g_courant == this) {
        g_courant = nullptr;
        g_timer.reset();
    }
}

void TControleurActiviteUtilisateur::Activer() {
    if (GetDelai() == 0) {
        Desactiver();
        return;
    }
    g_timer->setInterval(GetDelai() * 1000);
    if (!g_timer->isActive()) Relancer();
}

void TControleurActiviteUtilisateur::Desactiver() {
    if (g_timer->isActive()) g_timer->stop();
}

bool TControleurActiviteUtilisateur::EstActif() {
    return g_timer && g_timer->isActive();
}

void TControleurActiviteUtilisateur::SetDelai(int32_t ADelai) {
    FDelai = ADelai;
    SauverDelai();
}

void TControleurActiviteUtilisateur::ChargerDelai() {
    if (!FPersistance) return;
    TNoeudXML racine;
    FPersistance->GetRacine(racine);
    if (!racine) return;
    const TNoeudXML section = racine.SelectSingleNode(u"ControleurActiviteUtilisateur");
    const TNoeudXML texte = section ? section.SelectSingleNode(u"Delai/text ()") : TNoeudXML();
    int32_t delai;
    if (texte && TryStrToInt(texte.NodeValue(), delai)) FDelai = delai;
}

void TControleurActiviteUtilisateur::SauverDelai() {
    if (!FPersistance) return;
    TNoeudXML section;
    FPersistance->DonnerNoeud(u"ControleurActiviteUtilisateur", 1, section, true);
    AjouterElementEntier(section, u"Delai", FDelai);
    FPersistance->Enregistrer();
}

TDateTime TControleurActiviteUtilisateur::GetHeureExpiration() {
    return g_expiration;
}

void TControleurActiviteUtilisateur::Relancer() {
    g_timer->stop();
    g_timer->start();
    g_expiration = Now() + GetDelai() / 86400.0;
}

void TControleurActiviteUtilisateur::NoterMessage(uint32_t AMessage, int16_t AX, int16_t AY,
                                                  bool AApplicationActive) {
    if (!g_courant || !g_timer || !g_timer->isActive()) return;
    bool clavier = AMessage >= WM_KEYFIRST && AMessage <= WM_KEYLAST;
    bool souris = AMessage >= WM_MOUSEMOVE && AMessage <= WM_MOUSELAST;
    if (!clavier && !souris) return;
    if (AMessage == WM_MOUSEMOVE) {
        if (!AApplicationActive || (AX == g_sourisX && AY == g_sourisY)) return;
        g_sourisX = AX;
        g_sourisY = AY;
    }
    g_courant->Relancer();
}

void TControleurActiviteUtilisateur::SurExpiration() {
    if (!g_courant) return;
    ComPtr<IControleurActiviteUtilisateur> garde(g_courant); // Expirer may let it go
    g_courant->Expirer();
    if (g_timer) g_timer->stop();
}

#include "ui/bureau/tests/PiloteBureau.h"

#include "ui/bureau/FicheConfigAdminWindows.h"

#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace {
TFrameConfigAdminWindows* F() {
    return FicheConfigAdminWindowsOuverte() ? FicheConfigAdminWindowsOuverte()->Frame() : nullptr;
}
} // namespace

std::string TPiloteConfig::Dossier() const {
    return F()->LabelDossier()->text().toStdString();
}

std::vector<std::string> TPiloteConfig::Onglets() const {
    std::vector<std::string> onglets;
    for (int i = 0; i < F()->Onglets()->count(); ++i)
        if (F()->Onglets()->isTabVisible(i)) onglets.push_back(F()->Onglets()->tabText(i).toStdString());
    return onglets;
}

void TPiloteConfig::Reserver() {
    F()->ReserverPrefixe();
}

void TPiloteConfig::CreerLiaisons() {
    F()->CreerLiaisons();
}

void TPiloteConfig::EnregistrerProxy() {
    F()->EnregistrerProxy();
}

void TPiloteConfig::Fermer() {
    FicheConfigAdminWindowsOuverte()->Fermer();
}

bool OuvrirConfigEssai(const std::string& AParametres, const std::function<void(TPiloteConfig&)>& AAction) {
    QTimer::singleShot(0, [AAction] {
        if (!FicheConfigAdminWindowsOuverte()) return;
        TPiloteConfig pilote;
        AAction(pilote);
        if (FicheConfigAdminWindowsOuverte()) FicheConfigAdminWindowsOuverte()->Fermer();
    });
    return OuvrirConfigAdminWindows(nullptr, DecoderParamConfigAdminWindows(FromUtf8(AParametres)));
}

#include "ui/formes/BoiteMessageQt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <utility>
#include <vector>

std::vector<std::pair<QAbstractButton*, int32_t>> PreparerBoiteMessageQt(QMessageBox& ABoite, const String& ACaption,
                                                                        const String& AText, uint32_t AStyle,
                                                                        const TypeNomsBoutons& ANoms) {
    ABoite.setWindowTitle(QString::fromStdU16String(ACaption));
    ABoite.setText(QString::fromStdU16String(AText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    ABoite.setWindowModality(Qt::ApplicationModal);
    switch (AStyle & 0xF0) {
    case MB_ICONERROR:
        ABoite.setIcon(QMessageBox::Critical);
        break;
    case MB_ICONQUESTION:
        ABoite.setIcon(QMessageBox::Question);
        break;
    case MB_ICONINFORMATION:
        ABoite.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    std::vector<std::pair<int32_t, QMessageBox::StandardButton>> boutons;
    switch (AStyle & 0xF) {
    case MB_YESNOCANCEL:
        boutons = {{IDYES, QMessageBox::Yes}, {IDNO, QMessageBox::No}, {IDCANCEL, QMessageBox::Cancel}};
        break;
    case MB_YESNO:
        boutons = {{IDYES, QMessageBox::Yes}, {IDNO, QMessageBox::No}};
        break;
    default:
        boutons = {{IDOK, QMessageBox::Ok}};
        break;
    }
    std::vector<std::pair<QAbstractButton*, int32_t>> reponses;
    for (const auto& [identifiant, standard] : boutons) {
        QPushButton* b = ABoite.addButton(standard);
        if (!ANoms[identifiant].empty()) b->setText(QString::fromStdU16String(ANoms[identifiant]));
        reponses.emplace_back(b, identifiant);
    }
    return reponses;
}

int32_t AfficherBoiteMessageQt(const String& ACaption, const String& AText, uint32_t AStyle, const TypeNomsBoutons& ANoms) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return 0;
    QMessageBox boite;
    const auto reponses = PreparerBoiteMessageQt(boite, ACaption, AText, AStyle, ANoms);
    boite.exec();
    // Closed without a button: the box's escape answer, as the system's boxes give it.
    for (const auto& [bouton, identifiant] : reponses)
        if (boite.clickedButton() == bouton) return identifiant;
    return reponses.size() == 1 ? IDOK : reponses.back().second == IDCANCEL ? IDCANCEL : 0;
}

// The third gallery: the wait screen in the middle of a run (gauge, trace, interrupt), in two
// colour sets of the skin manager's skin 1.

#include "ui/galerie/Galerie.h"

#include "foundation/graphics/VqConstantes.h"
#include "ui/controls/GestionSkin.h"
#include "ui/formes/VqEcranPatience.h"

#include <QApplication>
#include <QDir>
#include <QPainter>

#include <cstdio>
#include <memory>

namespace {

// The window as it shows (its mask applied) on a plain backdrop.
QImage CapturerC83(QWidget& AFenetre) {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    QImage image(AFenetre.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    AFenetre.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    const int marge = 16;
    QImage feuille(image.width() + 2 * marge, image.height() + 2 * marge, QImage::Format_RGB32);
    feuille.fill(QColor(0x5a, 0x5a, 0x5a));
    QPainter p(&feuille);
    if (!AFenetre.mask().isEmpty()) p.setClipRegion(AFenetre.mask().translated(marge, marge));
    p.drawImage(marge, marge, image);
    return feuille;
}

bool EcrireC83(const QImage& AImage, const QString& AChemin) {
    if (!AImage.save(AChemin)) {
        std::fprintf(stderr, "galerie : %s non écrit\n", qPrintable(AChemin));
        return false;
    }
    std::printf("%s\n", qPrintable(AChemin));
    return true;
}

bool RendrePatience(TVqbsSkinData* ASkin, const QString& AChemin) {
    std::unique_ptr<TFichePatience> fiche(CreerFichePatience(ASkin, QStringLiteral("Import des élèves"),
                                                             QStringLiteral("Lecture du fichier des élèves..."), true,
                                                             true, true, false));
    uint32_t maintenant = 0;
    fiche->Horloge = [&maintenant] { return maintenant; };
    fiche->ProgressionMax = 10;
    fiche->show();
    const char* etapes[] = {"Lecture des divisions", "Lecture des options", "Lecture des élèves de 6e",
                            "Lecture des élèves de 5e", "Lecture des élèves de 4e", "Lecture des élèves de 3e"};
    for (const char* etape : etapes) {
        maintenant += 1000;
        fiche->SetProgression(fiche->Progression() + 1);
        fiche->AjouterTrace(QString::fromUtf8(etape) + QStringLiteral(" : terminé\r\n"));
    }
    const bool fait = EcrireC83(CapturerC83(*fiche), AChemin);
    fiche->hide();
    return fait;
}

} // namespace

bool RendreGalerieC83(const QString& ADossier) {
    QDir().mkpath(ADossier);
    ComPtr<TGestionSkinOutils> gestion = TGestionSkin::Creer<TGestionSkinOutils>();
    bool fait = true;
    for (const char* jeu : {"Souris", "Bleuet"}) {
        TJeuxCouleurs couleurs;
        gestion->ChercherJeuCouleurs(QString::fromLatin1(jeu).toStdU16String(), couleurs);
        gestion->SetJeuCouleurs(1, couleurs);
        TVqbsSkinData* skin = gestion->GetSkinDataParDefaut();
        const QString nom = QString::fromLatin1(jeu).toLower();
        fait &= RendrePatience(skin, ADossier + QStringLiteral("/patience-%1.png").arg(nom));
    }
    return fait;
}

// The administration windows' gallery ("c90"): the lock button and its count-down, the locked
// window with the password box, the grid parameters of a new base and of a conversion, the
// teachers' standard grid painted. Its own program, since these windows stand on the server's
// objects that the window module does not hold.
//
//   tlx_galerie_administration c90 <folder> [font]
//   tlx_galerie_administration c89 <folder> [font]    (the user-base window's pictures, GalerieC89.cpp)

#include "ui/administration/FicParametresGrille.h"
#include "ui/administration/FicStand.h"
#include "ui/administration/VerrouillageAdmin.h"

#include "foundation/objects/DictionnaireExtensions.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <cstring>

namespace {

QImage Capturer(QWidget& AFenetre) {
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

bool Ecrire(QWidget& AFenetre, const QString& ADossier, const char* ANom) {
    const QString chemin = ADossier + u'/' + QString::fromLatin1(ANom) + QStringLiteral(".png");
    if (!Capturer(AFenetre).save(chemin)) {
        std::fprintf(stderr, "galerie : %s non écrit\n", qPrintable(chemin));
        return false;
    }
    std::printf("%s\n", qPrintable(chemin));
    return true;
}

TDateTime g_instant = EncodeDateTime(2026, 9, 1, 10, 0, 0, 0);
TDateTime Horloge() {
    return g_instant;
}

bool Rendre(const QString& ADossier) {
    bool ok = true;
    DefinirHorloge(Horloge);
    TGestionnaireInvocateursMultiples gestionnaire;
    {
        // The administration window's band with the lock button, unlocked then locked.
        QWidget fenetre;
        fenetre.setObjectName(QStringLiteral("FenetreAdministration"));
        fenetre.resize(420, 120);
        auto* titre = new QLabel(QStringLiteral("Administration du serveur"), &fenetre);
        titre->setGeometry(12, 14, 250, 24);
        auto* bouton = new QPushButton(QStringLiteral("V"), &fenetre);
        bouton->setGeometry(370, 10, 32, 32);
        auto* etat = new QLabel(&fenetre);
        etat->setGeometry(12, 60, 396, 40);
        ComPtr<TAuthentificationTlx> auth(new TAuthentificationTlx(&gestionnaire, nullptr, nullptr, nullptr,
                                                                   [](TypeUtilisateur& AUtilisateur) {
                                                                       AUtilisateur.LoginUtilisateur.DeChaine(u"spr");
                                                                       AUtilisateur.MotDePasse.DeChaine(u"superviseur");
                                                                       return true;
                                                                   }));
        auth->SetFenetrePrincipale(&fenetre);
        auth->SetDelai(300);
        auth->ActiverSurveillance(true);
        g_instant = g_instant + 61 / 86400.0;
        auth->AttacherBouton(bouton, true, false);
        etat->setText(QStringLiteral("Déverrouillée : verrouillage dans 03'59''"));
        fenetre.show();
        ok &= Ecrire(fenetre, ADossier, "verrou-deverrouille");
        auto* menu = auth->MenuDelais();
        menu->adjustSize();
        ok &= Ecrire(*menu, ADossier, "verrou-menu-delais");
        auth->Verrouiller(true);
        etat->setText(QStringLiteral("Verrouillée : seul le mot de passe du super utilisateur la déverrouille"));
        ok &= Ecrire(fenetre, ADossier, "verrou-verrouille");
        // The password box over the locked window, with a wrong try behind it.
        QTimer::singleShot(0, [&] {
            QWidget* boite = QApplication::activeModalWidget();
            if (!boite) return;
            ok &= Ecrire(*boite, ADossier, "verrou-mot-de-passe");
            boite->close();
        });
        auth->Authentifier();
    }
    {
        TypeParametresGrilleNouvelleBase grille;
        grille.InitSelonPays();
        TFicheParametresGrille fiche(nullptr, grille, false);
        fiche.show();
        ok &= Ecrire(fiche, ADossier, "parametres-grille-nouvelle-base");
        grille.SequencesParJour = 10;
        TFicheParametresGrille conversion(nullptr, grille, true);
        conversion.show();
        ok &= Ecrire(conversion, ADossier, "parametres-grille-conversion");
    }
    {
        TypeDomaine annee;
        annee.AjouterIntervalle(1, 52);
        TypeDomaine periode;
        periode.AjouterIntervalle(1, 20);
        TTypeDisponibiliteDynArray depart = {{0, GA_Professeur, 0, 0, 1, GD_IndisponibiliteDure, annee},
                                             {0, GA_Professeur, 0, 18, 19, GD_IndisponibiliteDure, annee},
                                             {0, GA_Professeur, 0, 28, 33, GD_IndisponibiliteSouple, annee},
                                             {0, GA_Professeur, 0, 44, 47, GD_Voeu, periode},
                                             {0, GA_Professeur, 0, 46, 47, GD_IndisponibiliteDure, annee}};
        TFicheStandard fiche(
            nullptr, 6, 20, 2, annee, [&](TypeGenreArticleDispo) { return depart; },
            [](TypeGenreArticleDispo, const TTypeDisponibiliteDynArray&) { return true; });
        fiche.show();
        ok &= Ecrire(fiche, ADossier, "grille-standard-professeurs");
    }
    DefinirHorloge(nullptr);
    return ok;
}

} // namespace

bool RendreC89(const QString& ADossier); // GalerieC89.cpp

int main(int argc, char** argv) {
    if (argc < 3 || (std::strcmp(argv[1], "c90") != 0 && std::strcmp(argv[1], "c89") != 0)) {
        std::fprintf(stderr, "usage : %s c89|c90 <dossier> [police]\n", argv[0]);
        return 2;
    }
    QApplication application(argc, argv);
    if (argc > 3) {
        const QString police = QString::fromUtf8(argv[3]);
        QFont::insertSubstitution(QStringLiteral("Arial"), police);
        QFont f(police);
        f.setPointSize(8);
        QApplication::setFont(f);
    }
    const QString dossier = QString::fromUtf8(argv[2]);
    QDir().mkpath(dossier);
    const bool ok = std::strcmp(argv[1], "c89") == 0 ? RendreC89(dossier) : Rendre(dossier);
    TSingletonDictionnaireExtensions::ViderExtensions();
    return ok ? 0 : 1;
}

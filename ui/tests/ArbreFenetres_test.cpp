// The windows' tree a driving program reads: a control by its name with what it shows (a password
// field its mask, never its text), a menu's items by their action's name, a list's cells where its
// painting writes them; served on a socket only its owner may open.

#include "ui/shell/ArbreFenetres.h"
#include "ui/tests/ListeEssai.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The first object below AObjet (itself included) whose key holds the value.
QJsonObject Trouver(const QJsonObject& AObjet, const QString& ACle, const QString& AValeur) {
    if (AObjet.value(ACle).toString() == AValeur) return AObjet;
    for (const char* liste : {"elements", "enfants"})
        for (const QJsonValue& v : AObjet.value(QLatin1String(liste)).toArray())
            if (QJsonObject t = Trouver(v.toObject(), ACle, AValeur); !t.isEmpty()) return t;
    return {};
}

QJsonObject Fenetre(const QByteArray& AArbre, const QString& ANom) {
    for (const QJsonValue& f :
         QJsonDocument::fromJson(AArbre).object().value(QLatin1String("fenetres")).toArray())
        if (f.toObject().value(QLatin1String("nom")).toString() == ANom) return f.toObject();
    return {};
}

} // namespace

TEST(ArbreFenetres, TellsEachControlByItsNameWithWhatItShowsAndWhereButNoPasswordsText) {
    QWidget fenetre;
    fenetre.setObjectName(QStringLiteral("Fenetre"));
    auto* colonne = new QVBoxLayout(&fenetre);
    auto* barre = new QMenuBar(&fenetre);
    QMenu* fichier = barre->addMenu(QStringLiteral("&Fichier"));
    fichier->setObjectName(QStringLiteral("MenuFichier"));
    colonne->addWidget(barre);
    auto* mot = new QLineEdit(&fenetre);
    mot->setObjectName(QStringLiteral("MotDePasse"));
    mot->setEchoMode(QLineEdit::Password);
    mot->setText(QStringLiteral("secret-du-superviseur"));
    colonne->addWidget(mot);
    auto* bouton = new QPushButton(QStringLiteral("Valider"), &fenetre);
    bouton->setObjectName(QStringLiteral("BtnValider"));
    bouton->setEnabled(false);
    colonne->addWidget(bouton);
    auto* cache = new QPushButton(QStringLiteral("Caché"), &fenetre);
    cache->setObjectName(QStringLiteral("BtnCache"));
    cache->hide();
    TListeEssai liste({QStringLiteral("A")}, 3);
    liste.Liste->setParent(&fenetre);
    colonne->addWidget(liste.Liste.get());
    fenetre.resize(300, 400);
    fenetre.show();
    QApplication::processEvents();

    const QByteArray arbre = DecrireFenetres();
    EXPECT_FALSE(arbre.contains("secret-du-superviseur"));
    const QJsonObject f = Fenetre(arbre, QStringLiteral("Fenetre"));
    ASSERT_FALSE(f.isEmpty());
    EXPECT_EQ(Trouver(f, QStringLiteral("nom"), QStringLiteral("MotDePasse"))
                  .value(QLatin1String("texte"))
                  .toString(),
              QString(21, mot->displayText().at(0)))
        << "its mask, as long as what was typed";
    const QJsonObject b = Trouver(f, QStringLiteral("nom"), QStringLiteral("BtnValider"));
    EXPECT_EQ(b.value(QLatin1String("texte")).toString(), QStringLiteral("Valider"));
    EXPECT_FALSE(b.value(QLatin1String("actif")).toBool(true));
    const QPoint coin = bouton->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(b.value(QLatin1String("x")).toInt(), coin.x());
    EXPECT_EQ(b.value(QLatin1String("y")).toInt(), coin.y());
    EXPECT_FALSE(Trouver(f, QStringLiteral("nom"), QStringLiteral("BtnCache"))
                     .value(QLatin1String("visible"))
                     .toBool(true));
    const QJsonObject item = Trouver(f, QStringLiteral("nom"), QStringLiteral("MenuFichier"));
    EXPECT_EQ(item.value(QLatin1String("genre")).toString(), QStringLiteral("action"))
        << "the bar's item, by its menu";
    EXPECT_EQ(item.value(QLatin1String("texte")).toString(), QStringLiteral("&Fichier"));
    // The list's second line, where its cell lies.
    const QJsonObject cellule =
        Trouver(f, QStringLiteral("texte"), TListeEssai::Texte(QStringLiteral("A"), 2));
    ASSERT_FALSE(cellule.isEmpty());
    const QRect rect(cellule.value(QLatin1String("x")).toInt(), cellule.value(QLatin1String("y")).toInt(),
                     cellule.value(QLatin1String("l")).toInt(), cellule.value(QLatin1String("h")).toInt());
    EXPECT_TRUE(rect.contains(liste.Liste->viewport()->mapToGlobal(liste.Ligne(2))));
}

TEST(ArbreFenetres, ServedOnASocketOnlyItsOwnerMayOpen) {
    QTemporaryDir dossier;
    const QString chemin = QDir(dossier.path()).filePath(QStringLiteral("arbre"));
    TServeurArbreFenetres serveur(chemin);
    ASSERT_TRUE(serveur.Ecoute());
    struct stat etat {};
    ASSERT_EQ(stat(chemin.toLocal8Bit().constData(), &etat), 0);
    EXPECT_TRUE(S_ISSOCK(etat.st_mode));
    EXPECT_EQ(etat.st_mode & 0777, 0600u);
    EXPECT_FALSE(TServeurArbreFenetres(chemin).Ecoute()) << "a socket already there is not taken over";

    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    std::memcpy(adresse.sun_path, chemin.toLocal8Bit().constData(), size_t(chemin.toLocal8Bit().size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(connect(fd, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse), 0);
    QByteArray recu;
    // Answered from the event loop, then closed.
    QElapsedTimer delai;
    delai.start();
    for (ssize_t n = -1; n != 0 && delai.elapsed() < 10000;) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        char tampon[4096];
        n = recv(fd, tampon, sizeof tampon, MSG_DONTWAIT);
        if (n > 0) recu.append(tampon, n);
    }
    close(fd);
    EXPECT_TRUE(QJsonDocument::fromJson(recu).object().contains(QLatin1String("fenetres")));
}

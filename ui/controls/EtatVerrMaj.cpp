#include "ui/controls/EtatVerrMaj.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>

namespace {

TLecteurVerrMaj& Lecteur() {
    static TLecteurVerrMaj lecteur;
    return lecteur;
}

// Follows the keys typed anywhere in the application.
class TObservateurVerrMaj : public QObject {
public:
    bool Actif = false;
    bool Enfoncee = false;

    // Seen once, as the window receives it (a widget that ignores a key passes it on to its
    // parents).
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override {
        if (AEvent->type() != QEvent::KeyPress && AEvent->type() != QEvent::KeyRelease) return false;
        if (!AObjet->isWindowType()) return false;
        const auto* touche = static_cast<QKeyEvent*>(AEvent);
        if (touche->key() == Qt::Key_CapsLock) {
            if (touche->isAutoRepeat()) return false;
            if (AEvent->type() == QEvent::KeyPress) {
                Enfoncee = true;
                Actif = !Actif;
            } else {
                Enfoncee = false;
            }
        } else if (AEvent->type() == QEvent::KeyPress && touche->text().size() == 1 && touche->text()[0].isLetter() &&
                   touche->text()[0].isUpper() != touche->text()[0].isLower()) {
            const bool shift = touche->modifiers() & Qt::ShiftModifier;
            Actif = touche->text()[0].isUpper() != shift;
        }
        return false;
    }
};

TObservateurVerrMaj* Observateur() {
    // It goes with the application it watches: an application made later gets its own.
    static QPointer<TObservateurVerrMaj> observateur;
    if (!observateur) {
        observateur = new TObservateurVerrMaj;
        if (QCoreApplication* app = QCoreApplication::instance()) {
            observateur->setParent(app);
            app->installEventFilter(observateur);
        }
    }
    return observateur;
}

// The Caps Lock lights of the keyboards; empty when the system shows none.
QStringList Voyants() {
    static const QStringList voyants = [] {
        QStringList chemins;
        const QDir dossier(QStringLiteral("/sys/class/leds"));
        for (const QString& nom : dossier.entryList({QStringLiteral("*::capslock")}, QDir::Dirs | QDir::System))
            chemins << dossier.filePath(nom + QStringLiteral("/brightness"));
        return chemins;
    }();
    return voyants;
}

} // namespace

void DefinirLecteurVerrMaj(TLecteurVerrMaj ALecteur) { Lecteur() = std::move(ALecteur); }

bool VerrMajActive() {
    if (Lecteur()) return Lecteur()();
    TObservateurVerrMaj* observateur = Observateur();
    bool voyant = false, lu = false;
    for (const QString& chemin : Voyants()) {
        QFile f(chemin);
        if (!f.open(QIODevice::ReadOnly)) continue;
        lu = true;
        voyant |= f.readAll().trimmed().toInt() > 0;
    }
    if (lu) return voyant && !observateur->Enfoncee;
    return observateur->Actif && !observateur->Enfoncee;
}

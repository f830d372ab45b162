#include "ui/formes/RetraitAttentes.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

constexpr const char* cProprieteAttente = "tlxFenetreAttente";
constexpr const char* cProprieteRetrait = "tlxAttenteEnRetrait";

bool EstAttente(const QWidget* AFenetre) { return AFenetre->property(cProprieteAttente).toBool(); }

// Follows the wait windows' own showing and hiding, and, while one shows or is put aside, the
// other windows of the application: a modal one puts them aside until it goes.
class TRetraitAttentes : public QObject {
public:
    static TRetraitAttentes& Instance() {
        static QPointer<TRetraitAttentes> instance;
        // Made on the application object, which frees it.
        if (!instance) instance = new TRetraitAttentes(QCoreApplication::instance());
        return *instance;
    }
    void Inscrire(QWidget* AFenetre) { AFenetre->installEventFilter(this); }

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override {
        const QEvent::Type genre = AEvent->type();
        if ((genre != QEvent::Show && genre != QEvent::Hide) || AEvent->spontaneous() || !AObjet->isWidgetType())
            return false;
        auto* fenetre = static_cast<QWidget*>(AObjet);
        if (!fenetre->isWindow()) return false;
        if (EstAttente(fenetre)) {
            if (genre == QEvent::Show) Suivre(true);
            else if (!FenetreAttenteEnRetrait(fenetre)) Suivre(false);
        } else if (genre == QEvent::Show && fenetre->isModal()) {
            Ecarter(fenetre);
        } else if (genre == QEvent::Hide) {
            Retirer(fenetre);
        }
        return false;
    }

private:
    explicit TRetraitAttentes(QObject* AParent) : QObject(AParent) {}

    // The other windows are watched while a wait window shows or is put aside.
    void Suivre(bool AAttenteMontree) {
        const bool besoin = AAttenteMontree || !FEcartees.empty() ||
                            std::ranges::any_of(QApplication::topLevelWidgets(),
                                                [](const QWidget* w) { return EstAttente(w) && w->isVisible(); });
        if (besoin == FSuivi || !QCoreApplication::instance()) return;
        FSuivi = besoin;
        if (besoin) QCoreApplication::instance()->installEventFilter(this);
        else QCoreApplication::instance()->removeEventFilter(this);
    }
    void Ecarter(QWidget* AQuestion) {
        Oublier();
        if (std::ranges::none_of(FQuestions, [AQuestion](const QPointer<QWidget>& q) { return q == AQuestion; })) {
            FQuestions.emplace_back(AQuestion);
            // Freed while it shows: it goes all the same.
            connect(AQuestion, &QObject::destroyed, this, [this] { Retirer(nullptr); });
        }
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!EstAttente(w) || !w->isVisible()) continue;
            w->setProperty(cProprieteRetrait, true);
            FEcartees.emplace_back(w);
            w->hide();
        }
    }
    void Retirer(QWidget* AQuestion) {
        if (AQuestion) std::erase_if(FQuestions, [AQuestion](const QPointer<QWidget>& q) { return q == AQuestion; });
        Oublier();
        if (!FQuestions.empty() || FEcartees.empty()) return;
        // Shown again in the order they were put aside, the last one on top.
        const std::vector<QPointer<QWidget>> ecartees = std::move(FEcartees);
        FEcartees.clear();
        for (const QPointer<QWidget>& w : ecartees) {
            if (!w || !FenetreAttenteEnRetrait(w)) continue;
            w->setProperty(cProprieteRetrait, false);
            w->show();
            w->raise();
        }
    }
    void Oublier() {
        std::erase_if(FQuestions, [](const QPointer<QWidget>& w) { return w.isNull(); });
        std::erase_if(FEcartees, [](const QPointer<QWidget>& w) { return w.isNull(); });
    }

    std::vector<QPointer<QWidget>> FQuestions, FEcartees;
    bool FSuivi = false;
};

} // namespace

void InscrireFenetreAttente(QWidget* AFenetre) {
    if (!AFenetre || EstAttente(AFenetre) || !QCoreApplication::instance()) return;
    AFenetre->setProperty(cProprieteAttente, true);
    TRetraitAttentes::Instance().Inscrire(AFenetre);
}

bool FenetreAttenteEnRetrait(const QWidget* AFenetre) {
    return AFenetre && AFenetre->property(cProprieteRetrait).toBool();
}

#include "ui/shell/ArbreFenetres.h"

#include "ui/controls/CanevasListe.h"
#include "ui/controls/VclListe.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqPanelTitre.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSocketNotifier>
#include <QString>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QWidget>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <memory>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <typeinfo>
#include <unistd.h>

namespace {

// The most cells a list or an item view tells: what a screen can show.
constexpr int cCellulesArbreMax = 2000;

void Rectangle(QJsonObject& AObjet, const QRect& AGlobal) {
    AObjet[QStringLiteral("x")] = AGlobal.x();
    AObjet[QStringLiteral("y")] = AGlobal.y();
    AObjet[QStringLiteral("l")] = AGlobal.width();
    AObjet[QStringLiteral("h")] = AGlobal.height();
}

QRect Global(const QWidget* AWidget, const QRect& ALocal) {
    return {AWidget->mapToGlobal(ALocal.topLeft()), ALocal.size()};
}

QJsonObject Element(const char* AGenre, const QString& ANom, const QString& ATexte, bool AActif,
                    const QRect& AGlobal) {
    QJsonObject e{{QStringLiteral("genre"), QLatin1String(AGenre)},
                  {QStringLiteral("nom"), ANom},
                  {QStringLiteral("texte"), ATexte},
                  {QStringLiteral("actif"), AActif}};
    Rectangle(e, AGlobal);
    return e;
}

// What the control shows as its text: a password field its mask.
QString TexteMontre(const QWidget* AWidget) {
    if (auto* b = qobject_cast<const QAbstractButton*>(AWidget)) return b->text();
    if (auto* l = qobject_cast<const QLabel*>(AWidget)) return l->text();
    if (auto* e = qobject_cast<const QLineEdit*>(AWidget)) return e->displayText();
    if (auto* t = qobject_cast<const QTextEdit*>(AWidget)) return t->toPlainText();
    if (auto* t = qobject_cast<const QPlainTextEdit*>(AWidget)) return t->toPlainText();
    if (auto* c = qobject_cast<const QComboBox*>(AWidget)) return c->currentText();
    if (auto* s = qobject_cast<const QAbstractSpinBox*>(AWidget)) return s->text();
    if (auto* g = qobject_cast<const QGroupBox*>(AWidget)) return g->title();
    if (auto* m = qobject_cast<const QMenu*>(AWidget)) return m->title();
    if (auto* e = dynamic_cast<const TEllipsisLabel*>(AWidget)) return e->Caption();
    if (auto* c = dynamic_cast<const TVqCustomCBRB*>(AWidget)) return c->Caption();
    return {};
}

// Whether a control that can be ticked is; none for the others.
std::optional<bool> Coche(const QWidget* AWidget) {
    if (auto* b = qobject_cast<const QAbstractButton*>(AWidget); b && b->isCheckable()) return b->isChecked();
    if (auto* c = dynamic_cast<const TVqCustomCBRB*>(AWidget)) return c->Checked();
    return std::nullopt;
}

// A menu's or a menu bar's items, by the name of their action (or of the menu they open).
template <class M>
void ElementsMenu(const M* AMenu, QJsonArray& AElements) {
    for (QAction* a : AMenu->actions()) {
        if (!a->isVisible() || a->isSeparator()) continue;
        QString nom = a->objectName();
        if (nom.isEmpty() && a->menu()) nom = a->menu()->objectName();
        QJsonObject e =
            Element("action", nom, a->text(), a->isEnabled(), Global(AMenu, AMenu->actionGeometry(a)));
        e[QStringLiteral("coche")] = a->isChecked();
        e[QStringLiteral("courant")] = AMenu->activeAction() == a;
        if (a->menu()) e[QStringLiteral("menu")] = a->menu()->objectName();
        AElements.append(e);
    }
}

// A tab bar's tabs, named after the page each one shows.
void ElementsOnglets(const QTabBar* ABarre, QJsonArray& AElements) {
    const auto* pages = qobject_cast<const QTabWidget*>(ABarre->parentWidget());
    for (int i = 0; i < ABarre->count(); ++i) {
        if (!ABarre->isTabVisible(i)) continue;
        const QString nom = pages && pages->widget(i) ? pages->widget(i)->objectName() : QString();
        QJsonObject e = Element("onglet", nom, ABarre->tabText(i), ABarre->isTabEnabled(i),
                                Global(ABarre, ABarre->tabRect(i)));
        e[QStringLiteral("courant")] = ABarre->currentIndex() == i;
        AElements.append(e);
    }
}

// Records the texts a list writes, where it writes them, and draws nothing.
class TCanevasReleve final : public TCanevasListe {
public:
    explicit TCanevasReleve(const QRect& AVue) : FVue(AVue) {}
    void FillRect(const QRect&) override {}
    void FrameRect(const QRect&) override {}
    void Ligne(QPoint, QPoint) override {}
    void Polyligne(std::initializer_list<QPoint>) override {}
    void TextOut(int AX, int AY, const QString& ATexte) override {
        Relever(QRect(AX, AY, LargeurTexte(ATexte), HauteurTexte(ATexte)), ATexte);
    }
    void TextRect(const QRect& ARect, const QString& ATexte, int) override { Relever(ARect, ATexte); }
    void Draw(int, int, const QImage&) override {}
    bool RectVisible(const QRect& ARect) const override { return ARect.intersects(FVue); }

    std::vector<std::pair<QRect, QString>> Textes;

private:
    void Relever(const QRect& ARect, const QString& ATexte) {
        if (!ATexte.isEmpty() && ARect.intersects(FVue) && Textes.size() < size_t(cCellulesArbreMax))
            Textes.emplace_back(ARect.intersected(FVue), ATexte);
    }
    QRect FVue;
};

// The cells of the library's list, as its own painting writes them.
void ElementsListe(TTlxCustomAbstractList* AListe, QJsonArray& AElements) {
    QWidget* vue = AListe->viewport();
    TCanevasReleve releve(vue->rect());
    releve.Police = AListe->font();
    TCanevasListe* ancien = AListe->GetCanvasDessin();
    AListe->SetCanvasDessin(&releve);
    try {
        AListe->Peindre(releve, vue->rect());
    } catch (...) {
        // What its owner could not draw is not told.
    }
    AListe->SetCanvasDessin(ancien);
    for (const auto& [rect, texte] : releve.Textes)
        AElements.append(Element("cellule", QString(), texte, true, Global(vue, rect)));
}

// A header's sections, as the view's model titles them.
void ElementsEntete(const QHeaderView* AEntete, QJsonArray& AElements) {
    const QAbstractItemModel* modele = AEntete->model();
    if (!modele) return;
    const QRect vue = AEntete->viewport()->rect();
    for (int i = 0; i < AEntete->count() && i < cCellulesArbreMax; ++i) {
        if (AEntete->isSectionHidden(i)) continue;
        const int debut = AEntete->sectionViewportPosition(i), taille = AEntete->sectionSize(i);
        const QRect rect = AEntete->orientation() == Qt::Horizontal ? QRect(debut, 0, taille, vue.height())
                                                                    : QRect(0, debut, vue.width(), taille);
        if (!rect.intersects(vue)) continue;
        AElements.append(Element("titre", QString(), modele->headerData(i, AEntete->orientation()).toString(),
                                 true, Global(AEntete->viewport(), rect.intersected(vue))));
    }
}

// An item view's cells under its root that show in its viewport.
void ElementsVue(const QAbstractItemView* AVue, QJsonArray& AElements) {
    const QAbstractItemModel* modele = AVue->model();
    if (!modele) return;
    const QModelIndex racine = AVue->rootIndex();
    const QRect vue = AVue->viewport()->rect();
    int n = 0;
    for (int r = 0; r < modele->rowCount(racine) && n < cCellulesArbreMax; ++r)
        for (int c = 0; c < modele->columnCount(racine) && n < cCellulesArbreMax; ++c) {
            const QModelIndex i = modele->index(r, c, racine);
            const QRect rect = AVue->visualRect(i);
            if (!rect.intersects(vue)) continue;
            QJsonObject e =
                Element("cellule", QString(), i.data().toString(), (i.flags() & Qt::ItemIsEnabled) != 0,
                        Global(AVue->viewport(), rect.intersected(vue)));
            e[QStringLiteral("courant")] = AVue->currentIndex() == i;
            AElements.append(e);
            ++n;
        }
}

QJsonArray Elements(QWidget* AWidget) {
    QJsonArray elements;
    if (auto* m = qobject_cast<const QMenuBar*>(AWidget))
        ElementsMenu(m, elements);
    else if (auto* m = qobject_cast<const QMenu*>(AWidget))
        ElementsMenu(m, elements);
    else if (auto* t = qobject_cast<const QTabBar*>(AWidget))
        ElementsOnglets(t, elements);
    else if (auto* l = dynamic_cast<TTlxCustomAbstractList*>(AWidget))
        ElementsListe(l, elements);
    else if (auto* h = qobject_cast<const QHeaderView*>(AWidget))
        ElementsEntete(h, elements);
    else if (auto* v = qobject_cast<const QAbstractItemView*>(AWidget))
        ElementsVue(v, elements);
    return elements;
}

// The C++ class: the library's controls have no meta-object of their own, so Qt would name the
// Qt class they derive from.
QString NomClasse(const QWidget* AWidget) {
    int etat = 0;
    std::unique_ptr<char, decltype(&std::free)> nom(
        abi::__cxa_demangle(typeid(*AWidget).name(), nullptr, nullptr, &etat), &std::free);
    return etat == 0 && nom ? QString::fromLatin1(nom.get())
                            : QLatin1String(AWidget->metaObject()->className());
}

QJsonObject Controle(QWidget* AWidget) {
    QJsonObject c{{QStringLiteral("classe"), NomClasse(AWidget)},
                  {QStringLiteral("nom"), AWidget->objectName()},
                  {QStringLiteral("accessible"), AWidget->accessibleName()},
                  {QStringLiteral("texte"), TexteMontre(AWidget)},
                  {QStringLiteral("actif"), AWidget->isEnabled()},
                  {QStringLiteral("visible"), AWidget->isVisible()}};
    if (const std::optional<bool> coche = Coche(AWidget)) c[QStringLiteral("coche")] = *coche;
    // The one the keyboard types in.
    if (AWidget->hasFocus()) c[QStringLiteral("focus")] = true;
    Rectangle(c, Global(AWidget, AWidget->rect()));
    if (!AWidget->isVisible()) return c;
    const QJsonArray elements = Elements(AWidget);
    if (!elements.isEmpty()) c[QStringLiteral("elements")] = elements;
    QJsonArray enfants;
    for (QObject* o : AWidget->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) enfants.append(Controle(w));
    if (!enfants.isEmpty()) c[QStringLiteral("enfants")] = enfants;
    return c;
}

} // namespace

QByteArray DecrireFenetres() {
    QJsonArray fenetres;
    const QWidget* modale = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                              : QApplication::activeModalWidget();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        QJsonObject f = Controle(w);
        f[QStringLiteral("titre")] = w->windowTitle();
        // The window system's own window: where it really lies may differ from where Qt thinks it
        // does, until the window manager's placement has reached Qt.
        f[QStringLiteral("id")] = qint64(w->winId());
        f[QStringLiteral("modale")] = w == modale;
        fenetres.append(f);
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("fenetres"), fenetres}}).toJson(QJsonDocument::Compact);
}

TServeurArbreFenetres::TServeurArbreFenetres(const QString& AChemin) : FChemin(AChemin.toLocal8Bit().toStdString()) {
    const QByteArray chemin = AChemin.toLocal8Bit();
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    if (chemin.isEmpty() || size_t(chemin.size()) >= sizeof adresse.sun_path) {
        std::fprintf(stderr, "fenêtres : chemin de socket invalide pour l'arbre des fenêtres : %s\n",
                     chemin.constData());
        return;
    }
    std::memcpy(adresse.sun_path, chemin.constData(), size_t(chemin.size()));
    FEcoute = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // Its owner alone may connect: the mode is set before it listens.
    if (FEcoute < 0 || bind(FEcoute, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) != 0 ||
        chmod(chemin.constData(), S_IRUSR | S_IWUSR) != 0 || listen(FEcoute, 8) != 0) {
        std::fprintf(stderr, "fenêtres : l'arbre des fenêtres ne peut écouter sur %s : %s\n",
                     chemin.constData(), std::strerror(errno));
        if (FEcoute >= 0) close(FEcoute);
        FEcoute = -1;
        return;
    }
    FNotification = new QSocketNotifier(FEcoute, QSocketNotifier::Read);
    QObject::connect(FNotification, &QSocketNotifier::activated, FNotification, [this] { Repondre(); });
}

TServeurArbreFenetres::~TServeurArbreFenetres() {
    if (FEcoute < 0) return;
    delete FNotification;
    close(FEcoute);
    unlink(FChemin.c_str());
}

void TServeurArbreFenetres::Repondre() {
    for (;;) {
        const int connexion = accept4(FEcoute, nullptr, nullptr, SOCK_CLOEXEC);
        if (connexion < 0) return;
        // A peer that does not read is given up after a while rather than holding the windows.
        const timeval delai{5, 0};
        setsockopt(connexion, SOL_SOCKET, SO_SNDTIMEO, &delai, sizeof delai);
        const QByteArray arbre = DecrireFenetres();
        for (qsizetype ecrit = 0; ecrit < arbre.size();) {
            const ssize_t n =
                send(connexion, arbre.constData() + ecrit, size_t(arbre.size() - ecrit), MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            ecrit += n;
        }
        close(connexion);
    }
}

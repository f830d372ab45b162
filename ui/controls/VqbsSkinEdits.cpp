#include "ui/controls/VqbsSkinEdits.h"

#include "foundation/text/ChainesRessources.h"
#include "ui/controls/CouleursQt.h"
#include "ui/controls/VqPopupMenu.h"
#include "ui/controls/VqbsSkinControles.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMetaMethod>
#include <QMimeData>

#include <algorithm>
#include <cmath>

TLX_RESOURCESTRING(VqbsSkinEdits, RS_MenuAnnuler, u"Annuler")
TLX_RESOURCESTRING(VqbsSkinEdits, RS_MenuCouper, u"Couper")
TLX_RESOURCESTRING(VqbsSkinEdits, RS_MenuCopier, u"Copier")
TLX_RESOURCESTRING(VqbsSkinEdits, RS_MenuColler, u"Coller")
TLX_RESOURCESTRING(VqbsSkinEdits, RS_MenuSupprimer, u"Supprimer")
TLX_RESOURCESTRING(VqbsSkinEdits, RS_MenuSelectionnerTout, u"Sélectionner tout")

namespace {

int HauteurChamp() { return TVqbsSkinData::Standard().Objet(QStringLiteral("edit")).Entier(QStringLiteral("hauteur")); }

QString Texte(const TChaineRessource& ARessource) { return QString::fromStdU16String(String(ARessource)); }

} // namespace

void ViderComboBox(QComboBox& ACombo) {
    ACombo.setCurrentIndex(-1);
    ACombo.clear();
}

TVqbsPopupListBox::TVqbsPopupListBox(QWidget* AParent) : QListView(AParent) {
    setVerticalScrollBar(new TVqbsSkinScrollBar(Qt::Vertical, this));
    QPalette p = palette();
    p.setColor(QPalette::Base,
               TVqbsSkinData::Standard().Objet(QStringLiteral("popuplist")).Couleur(QStringLiteral("fond")));
    setPalette(p);
    ColorerSelection(this, TVqbsSkinData::ParDefaut());
}

TVqbsSkinComboBox::TVqbsSkinComboBox(QWidget* AParent) : TControleSkinne(u"combobox", 1, AParent) {
    setView(new TVqbsPopupListBox(this));
    resize(width(), TVqbsSkinData::Standard().Objet(QStringLiteral("combobox")).Entier(QStringLiteral("hauteur")));
}

int TVqbsSkinComboBox::LargeurListe() const {
    const TObjetSkin& objet = TVqbsSkinData::Standard().Objet(QStringLiteral("combobox"));
    const QFontMetrics mesure(view()->font());
    int w = 0;
    for (int i = 0; i < count(); ++i) w = std::max(w, mesure.horizontalAdvance(itemText(i)));
    w += objet.Entier(QStringLiteral("listeMarge"));
    if (width() >= w) return 0;
    if (count() > maxVisibleItems()) w += view()->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view());
    return std::min(w, objet.Entier(QStringLiteral("listeFacteur")) * width());
}

void TVqbsSkinComboBox::showPopup() {
    if (FAutoListSize) view()->setMinimumWidth(LargeurListe());
    QComboBox::showPopup();
}

TVqbsSkinSpinEdit::TVqbsSkinSpinEdit(QWidget* AParent) : TControleSkinne(u"edit", 0, AParent) {
    resize(width(), HauteurChamp());
}

TVqbsSkinEdit::TVqbsSkinEdit(QWidget* AParent) : TControleSkinne(u"edit", 0, AParent) { resize(width(), HauteurChamp()); }

void TVqbsSkinEdit::keyPressEvent(QKeyEvent* AEvent) {
    QLineEdit::keyPressEvent(AEvent);
    if ((AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter) &&
        (isSignalConnected(QMetaMethod::fromSignal(&QLineEdit::returnPressed)) ||
         isSignalConnected(QMetaMethod::fromSignal(&QLineEdit::editingFinished))))
        AEvent->accept();
}

void TVqbsSkinEdit::focusOutEvent(QFocusEvent* AEvent) {
    // The text shows its beginning again.
    home(false);
    QLineEdit::focusOutEvent(AEvent);
}

TVqSkinPopupMenu* TVqbsSkinEdit::CreerMenuContextuel() {
    delete FMenu;
    FMenu = new TVqSkinPopupMenu(this);
    const bool selection = hasSelectedText();
    const bool ecriture = !isReadOnly();
    const QMimeData* presse = QApplication::clipboard()->mimeData();
    const bool toutSelectionne = text().isEmpty() || (selection && selectionStart() == 0 && selectedText() == text());
    const struct {
        const TChaineRessource* Texte;
        bool Actif;
        std::function<void()> Action;
    } elements[] = {
        {&RS_MenuAnnuler, isUndoAvailable(), [this] { undo(); }},
        {nullptr, true, {}},
        {&RS_MenuCouper, selection && ecriture, [this] { cut(); }},
        {&RS_MenuCopier, selection, [this] { copy(); }},
        {&RS_MenuColler, presse && presse->hasText() && ecriture, [this] { paste(); }},
        {&RS_MenuSupprimer, selection && ecriture, [this] { del(); }},
        {nullptr, true, {}},
        {&RS_MenuSelectionnerTout, !toutSelectionne, [this] { selectAll(); }},
    };
    for (const auto& e : elements) {
        QAction* action = FMenu->AjouterElement(e.Texte ? Texte(*e.Texte) : QStringLiteral("-"), e.Action);
        action->setEnabled(e.Actif);
    }
    return FMenu;
}

void TVqbsSkinEdit::contextMenuEvent(QContextMenuEvent* AEvent) {
    CreerMenuContextuel()->Popup(AEvent->globalPos().x(), AEvent->globalPos().y());
}

TVqbsSkinMaskEdit::TVqbsSkinMaskEdit(QWidget* AParent) : TControleSkinne(u"edit", 0, AParent) {
    resize(width(), HauteurChamp());
}

TVqbsSkinPasswordEdit::TVqbsSkinPasswordEdit(QWidget* AParent) : TControleSkinne(u"edit", 0, AParent) {
    setEchoMode(QLineEdit::Password);
    resize(width(), HauteurChamp());
}

TVqbsSkinNumericEdit::TVqbsSkinNumericEdit(QWidget* AParent) : TControleSkinne(u"edit", 0, AParent) {
    resize(width(), HauteurChamp());
    SetValue(0);
}

void TVqbsSkinNumericEdit::SetValue(double AValue) {
    FValue = FValueType == vtInteger ? std::round(AValue) : AValue;
    setText(FValueType == vtInteger ? QString::number(qint64(FValue)) : QLocale().toString(FValue, 'g', 15));
}

bool TVqbsSkinNumericEdit::LireNombre(const QString& ATexte, double& AValeur) const {
    bool ok = false;
    if (FValueType == vtFloat)
        AValeur = QLocale().toDouble(ATexte.trimmed(), &ok);
    else
        AValeur = double(QLocale().toLongLong(ATexte.trimmed(), &ok));
    return ok;
}

void TVqbsSkinNumericEdit::keyPressEvent(QKeyEvent* AEvent) {
    if (AEvent->text() == u".") {
        // The locale's decimal separator, whatever the keyboard gives.
        QKeyEvent touche(AEvent->type(), AEvent->key(), AEvent->modifiers(), QLocale().decimalPoint(),
                         AEvent->isAutoRepeat(), ushort(AEvent->count()));
        QLineEdit::keyPressEvent(&touche);
        return;
    }
    QLineEdit::keyPressEvent(AEvent);
}

void TVqbsSkinNumericEdit::focusOutEvent(QFocusEvent* AEvent) {
    home(false);
    double valeur = FValue;
    if (!LireNombre(text(), valeur)) valeur = FValue;
    // Equal bounds mean none: only a real range is reported.
    const bool bornes = FMinValue != FMaxValue;
    if (bornes && (valeur < FMinValue || valeur > FMaxValue) && OnAutoCorrectionMinMax) OnAutoCorrectionMinMax(this);
    // Brought into the range.
    SetValue(bornes ? std::clamp(valeur, FMinValue, FMaxValue) : valeur);
    QLineEdit::focusOutEvent(AEvent);
}

TVqbsSkinScrollBox::TVqbsSkinScrollBox(QWidget* AParent) : TControleSkinne(u"scrollbox", -1, AParent) {
    setVerticalScrollBar(new TVqbsSkinScrollBar(Qt::Vertical, this));
    setHorizontalScrollBar(new TVqbsSkinScrollBar(Qt::Horizontal, this));
    FVqSkinInformations.SetOnInitialiseSkinData([this](TVqbsSkinData* ASkin) {
        QPalette p = viewport()->palette();
        p.setColor(QPalette::Window, VersQColor(ASkin->SkinJeuxCouleurs().CouleurLight));
        viewport()->setPalette(p);
        viewport()->setAutoFillBackground(true);
    });
}

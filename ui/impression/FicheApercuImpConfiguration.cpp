// The "Pages à imprimer" dialog: its controls at their places, the choice of pages and the
// copies kept in its document as the user changes them.

#include "ui/impression/FicheApercuImpConfiguration.h"

#include "ui/controls/VqGroupBox.h"
#include "ui/controls/VqRadioButton.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinData.h"
#include "ui/controls/VqbsSkinEdits.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace {

// The edit's text as an integer; false when it is none.
bool Entier(const TVqbsSkinEdit* AEdit, int32_t& AValeur) {
    bool ok = false;
    AValeur = AEdit->text().trimmed().toInt(&ok);
    return ok;
}

} // namespace

TFicheApercuImpConfiguration::TFicheApercuImpConfiguration(TVqbsSkinData* ASkin, QWidget* AParent)
    : TFormeArrondieModale(AParent) {
    SetClientWidth(285);
    SetClientHeight(143);
    // Laid out for its size: a window manager's resize must not cut it.
    SetTailleMinimale(TTailleMinimale::Taille);
    QWidget* client = Client();
    GroupBoxSelectionPage = new TVqSkinGroupBox(client);
    GroupBoxSelectionPage->setGeometry(8, 6, 269, 74);
    const QMargins m = GroupBoxSelectionPage->contentsMargins();
    const auto radio = [&](const QString& ATexte, int AX, int AY) {
        auto* r = new TVqSkinRadioButton(GroupBoxSelectionPage);
        r->SetAutoSize(true);
        r->SetCaption(ATexte);
        r->move(m.left() + AX, m.top() + AY);
        return r;
    };
    RadioBoutonToutesLesPages = radio(QStringLiteral("Toutes "), 0, 0);
    RadioBoutonPageEnCours = radio(QStringLiteral("Page en cours"), 100, 0);
    RadioBoutonPagesChoisies = radio(QStringLiteral("Page de "), 0, 26);
    RadioBoutonPageEnCours->SetCheckedSansClic(true);
    const auto edit = [&](const QString& ATexte, QWidget* AParent2, int AX, int AY) {
        auto* e = new TVqbsSkinEdit(AParent2);
        e->setMaxLength(4);
        e->setText(ATexte);
        e->setGeometry(AX, AY, 44, 20);
        return e;
    };
    EditPremierePageImp = edit(QStringLiteral("9999"), GroupBoxSelectionPage, m.left() + 100, m.top() + 24);
    LabelA = new QLabel(QStringLiteral("à"), GroupBoxSelectionPage);
    LabelA->move(m.left() + 152, m.top() + 27);
    EditDernierePageImp = edit(QStringLiteral("9999"), GroupBoxSelectionPage, m.left() + 168, m.top() + 24);
    LabelNombreCopies = new QLabel(QStringLiteral("Nb. de copies : "), client);
    LabelNombreCopies->move(14, 92);
    EditNombreCopies = edit(QStringLiteral("1"), client, 108, 89);
    BoutonFermer = new TVqbsSkinButton(client);
    BoutonFermer->setText(QStringLiteral("Fermer"));
    BoutonFermer->move(285 - 8 - BoutonFermer->width(), 143 - 8 - BoutonFermer->height());

    RadioBoutonToutesLesPages->OnClick = [this] { RadioBoutonToutesLesPagesClick(); };
    RadioBoutonPageEnCours->OnClick = [this] { RadioBoutonPageEnCoursClick(); };
    RadioBoutonPagesChoisies->OnClick = [this] { RadioBoutonPagesChoisiesClick(); };
    connect(EditPremierePageImp, &QLineEdit::editingFinished, this, [this] { EditPremierePageImpChange(); });
    connect(EditDernierePageImp, &QLineEdit::editingFinished, this, [this] { EditDernierePageImpChange(); });
    connect(EditNombreCopies, &QLineEdit::textChanged, this, [this] { EditNombreCopiesChange(); });
    connect(BoutonFermer, &QPushButton::clicked, this, [this] { SetModalResult(cResultatOK); });
    SetVqSkinData(ASkin);
}

TFicheApercuImpConfiguration::~TFicheApercuImpConfiguration() {
    // The edits lose the focus on the way out, after this part of the window is gone.
    for (QObject* e : std::initializer_list<QObject*>{EditPremierePageImp, EditDernierePageImp, EditNombreCopies})
        e->disconnect(this);
}

void TFicheApercuImpConfiguration::showEvent(QShowEvent* AEvent) {
    setWindowTitle(QStringLiteral("Pages à imprimer"));
    SetCaption(windowTitle());
    // Centred on the screen.
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
    const TDocumentImprime& d = FDocument;
    // Unchecks the others of the group, and takes every page.
    RadioBoutonToutesLesPages->SetChecked(true);
    const bool plusieurs = d.FNombrePage > 1;
    for (QWidget* w : std::initializer_list<QWidget*>{RadioBoutonPageEnCours, RadioBoutonPagesChoisies,
                                                      EditPremierePageImp, EditDernierePageImp, LabelA})
        w->setEnabled(plusieurs);
    GroupBoxSelectionPage->SetCaption(QStringLiteral(" Sélection de pages "));
    RadioBoutonToutesLesPages->SetCaption(QStringLiteral("Toutes"));
    RadioBoutonPageEnCours->SetCaption(QStringLiteral("Page en cours (n°%1)").arg(d.FPageCourante));
    RadioBoutonPagesChoisies->SetCaption(QStringLiteral("Pages de"));
    LabelNombreCopies->setText(QStringLiteral("Nb. de copies"));
    BoutonFermer->setText(QStringLiteral("Fermer"));
    RadioBoutonToutesLesPagesClick();
    EditPremierePageImp->setText(QString::number(d.FPremierePage));
    EditDernierePageImp->setText(QString::number(d.FDernierePage));
    EditNombreCopies->setText(QString::number(d.FNombreCopie));
    TFormeArrondieModale::showEvent(AEvent);
}

void TFicheApercuImpConfiguration::RadioBoutonToutesLesPagesClick() {
    FDocument.FPremierePage = FDocument.FNombrePage > 0 ? 1 : 0;
    FDocument.FDernierePage = FDocument.FNombrePage;
}

void TFicheApercuImpConfiguration::RadioBoutonPageEnCoursClick() {
    FDocument.FPremierePage = FDocument.FDernierePage = FDocument.FPageCourante;
}

void TFicheApercuImpConfiguration::RadioBoutonPagesChoisiesClick() {
    int32_t premiere = 0, derniere = 0;
    // A text that is no number leaves the range as it was; the edits say what it is.
    if (!Entier(EditPremierePageImp, premiere) || !Entier(EditDernierePageImp, derniere)) {
        EditPremierePageImp->setText(QString::number(FDocument.FPremierePage));
        EditDernierePageImp->setText(QString::number(FDocument.FDernierePage));
        return;
    }
    FDocument.FPremierePage = premiere;
    FDocument.FDernierePage = derniere;
}

void TFicheApercuImpConfiguration::EditPremierePageImpChange() {
    int32_t v = 0;
    if (!Entier(EditPremierePageImp, v) || v < 1 || v > FDocument.FDernierePage)
        EditPremierePageImp->setText(QString::number(FDocument.FPremierePage));
    else
        FDocument.FPremierePage = v;
}

void TFicheApercuImpConfiguration::EditDernierePageImpChange() {
    int32_t v = 0;
    // Bounded by the report's pages, so that a range narrowed once can be widened again.
    if (!Entier(EditDernierePageImp, v) || v < FDocument.FPremierePage || v > FDocument.FNombrePage)
        EditDernierePageImp->setText(QString::number(FDocument.FDernierePage));
    else
        FDocument.FDernierePage = v;
}

void TFicheApercuImpConfiguration::EditNombreCopiesChange() {
    const QString t = EditNombreCopies->text().trimmed();
    if (t.isEmpty() || t == u"0") {
        EditNombreCopies->setText(QStringLiteral("1"));
        return;
    }
    int32_t v = 0;
    if (Entier(EditNombreCopies, v) && v > 0) FDocument.FNombreCopie = v;
}

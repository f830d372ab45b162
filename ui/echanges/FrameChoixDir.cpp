#include "ui/echanges/FrameChoixDir.h"

#include "ui/controls/GestionSkin.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinShellCtrls.h"
#include "ui/formes/VqBoiteDeDialogue.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QItemSelectionModel>

TLX_CLASS_IMPL(TFrameChoixDir)

namespace {

bool Sous(const QString& AChemin, const QString& ARacine) {
    const QString racine = QDir::cleanPath(ARacine);
    const QString chemin = QDir::cleanPath(AChemin);
    return chemin == racine || chemin.startsWith(racine.endsWith(u'/') ? racine : racine + u'/');
}

} // namespace

TFrameChoixDir::TFrameChoixDir(QWidget* AOwner) : TVqCadreDialogue(AOwner) {
    setObjectName(QStringLiteral("FrameChoixDir"));
    ShellTreeView = new TVqbsSkinDirTreeView(this);
    ShellTreeView->setObjectName(QStringLiteral("ShellTreeView"));
    ShellTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ShellTreeView->setRootIsDecorated(true);
    btnRafraichir = new TVqbsSkinButton(this);
    btnRafraichir->setObjectName(QStringLiteral("btnRafraichir"));
    btnRafraichir->SetCaption(QStringLiteral("&Rafraichir"));
    QObject::connect(btnRafraichir, &QPushButton::clicked, this, [this] { Rafraichir(); });
    QObject::connect(ShellTreeView, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& AIndex) {
        if (!AIndex.parent().isValid() || AIndex.parent() == ShellTreeView->rootIndex()) Rafraichir();
    });
    // The tree's model is set once, its selection model with it.
    QObject::connect(ShellTreeView->selectionModel(), &QItemSelectionModel::currentChanged, this,
                     [this] { ShellTreeViewChange(); });
    resize(420, 360);
}

void TFrameChoixDir::resizeEvent(QResizeEvent* AEvent) {
    TVqCadreDialogue::resizeEvent(AEvent);
    const int hBouton = 24;
    ShellTreeView->setGeometry(4, 4, width() - 8, height() - hBouton - 14);
    btnRafraichir->setGeometry(4, height() - hBouton - 5, 100, hBouton);
}

bool TFrameChoixDir::DansLArbre(const QString& AChemin) const {
    if (AChemin.isEmpty()) return false;
    if (FRacine != QString::fromUtf16(SRacineReseau)) return Sous(AChemin, FRacine);
    for (const TPointMontage& p : PointsMontage())
        if (p.Reseau && Sous(AChemin, p.Chemin)) return true;
    return false;
}

void TFrameChoixDir::InitialiserChoixDossier(const QString& ARacine, const QString& AChemin, bool AOption,
                                             TValidationDossier AValidation) {
    if (!ARacine.isEmpty()) {
        FRacine = ARacine;
        if (ARacine == QString::fromUtf16(SRacineReseau)) ShellTreeView->SetRacineReseau();
        else ShellTreeView->SetRacine(ARacine);
    }
    FValidationDossier = std::move(AValidation);
    FOptionValidation = AOption;
    if (!AChemin.isEmpty()) SelectionnerChemin(AChemin);
}

void TFrameChoixDir::SelectionnerChemin(const QString& AChemin) {
    const QModelIndex source = ShellTreeView->Modele()->index(AChemin);
    const QModelIndex index = source.isValid() ? ShellTreeView->Filtre()->mapFromSource(source) : QModelIndex();
    // A path the tree does not hold selects nothing.
    ShellTreeView->setCurrentIndex(index);
    if (index.isValid()) ShellTreeView->scrollTo(index);
    ShellTreeViewChange();
}

QString TFrameChoixDir::CheminSelectionne() const { return ShellTreeView->DossierSelectionne(); }

void TFrameChoixDir::Rafraichir() {
    const QString chemin = CheminSelectionne();
    if (FRacine == QString::fromUtf16(SRacineReseau)) ShellTreeView->SetRacineReseau();
    else if (!FRacine.isEmpty()) ShellTreeView->SetRacine(FRacine);
    if (!chemin.isEmpty()) SelectionnerChemin(chemin);
}

void TFrameChoixDir::ShellTreeViewChange() {
    const QString chemin = CheminSelectionne();
    bool ok = !chemin.isEmpty() && QFileInfo(chemin).isDir();
    if (ok && FValidationDossier) ok = FValidationDossier(chemin, FOptionValidation);
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* boite = dynamic_cast<TVqCustomBoiteDeDialogue*>(w)) {
            boite->SetBoutonActif(VqBOK, ok);
            break;
        }
}

namespace {

// The windows' default skin; the library's standard one without a skin manager.
TVqbsSkinData* SkinChoixDossier() {
    TVqbsSkinData* skin = SkinDataFenetres();
    return skin ? skin : &TVqbsSkinData::ParDefaut();
}

} // namespace

bool ChoisirDossierReseau(const QString& ATitre, QString& AChemin, bool AOption, TValidationDossier AValidation,
                          const QString& ARacine) {
    TVqSkinBoiteDeDialogue boite(nullptr, {VqBOK, VqBCancel}, ATitre, &TFrameChoixDir::ClassInfo, SkinChoixDossier());
    auto* frame = dynamic_cast<TFrameChoixDir*>(boite.Cadre());
    if (!frame) return false;
    boite.SetBoutonActif(VqBOK, false);
    // Only a folder of the tree is offered at the start (a local path is not).
    frame->InitialiserChoixDossier(ARacine, QString(), AOption, std::move(AValidation));
    if (frame->DansLArbre(AChemin)) frame->SelectionnerChemin(AChemin);
    boite.AjusterTailleAuCadre();
    if (boite.ShowModal() != ModalResultParBouton(VqBOK)) return false;
    AChemin = frame->CheminSelectionne();
    return true;
}

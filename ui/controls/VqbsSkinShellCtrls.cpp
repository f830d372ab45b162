#include "ui/controls/VqbsSkinShellCtrls.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QStorageInfo>

#include <algorithm>

namespace {

QString Canonique(const QString& AChemin) {
    const QString c = QFileInfo(AChemin).canonicalFilePath();
    return c.isEmpty() ? QDir::cleanPath(AChemin) : c;
}

// AInterieur is AExterieur or lies below it.
bool Contient(const QString& AExterieur, const QString& AInterieur) {
    if (AExterieur == AInterieur) return true;
    const QString prefixe = AExterieur.endsWith(u'/') ? AExterieur : AExterieur + u'/';
    return AInterieur.startsWith(prefixe);
}

constexpr int HauteurCombo = 17;

TSourcePointsMontage& SourcePointsMontage() {
    static TSourcePointsMontage source;
    return source;
}

} // namespace

void DefinirSourcePointsMontage(TSourcePointsMontage ASource) {
    SourcePointsMontage() = std::move(ASource);
}

bool SystemeFichiersReseau(const QString& ATypeSysteme) {
    static const QStringList reseau = {QStringLiteral("nfs"),   QStringLiteral("nfs4"),      QStringLiteral("cifs"),
                                       QStringLiteral("smb3"),  QStringLiteral("smbfs"),     QStringLiteral("fuse.sshfs"),
                                       QStringLiteral("sshfs"), QStringLiteral("afs"),       QStringLiteral("9p"),
                                       QStringLiteral("ncpfs"), QStringLiteral("fuse.davfs"), QStringLiteral("davfs")};
    return reseau.contains(ATypeSysteme.toLower());
}

std::vector<TPointMontage> PointsMontage() {
    std::vector<TPointMontage> points;
    if (const TSourcePointsMontage& source = SourcePointsMontage()) {
        points = source();
    } else {
        for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
            if (!volume.isValid() || !volume.isReady()) continue;
            TPointMontage p;
            p.Chemin = volume.rootPath();
            p.Nom = volume.displayName();
            p.TypeSysteme = QString::fromLatin1(volume.fileSystemType());
            p.Reseau = SystemeFichiersReseau(p.TypeSysteme);
            points.push_back(std::move(p));
        }
    }
    std::sort(points.begin(), points.end(), [](const TPointMontage& a, const TPointMontage& b) { return a.Chemin < b.Chemin; });
    return points;
}

// --- TFiltreDossiers

TFiltreDossiers::TFiltreDossiers(QObject* AParent) : QSortFilterProxyModel(AParent) {
    setSortCaseSensitivity(Qt::CaseInsensitive);
    setRecursiveFilteringEnabled(false);
    setDynamicSortFilter(true);
}

QFileSystemModel* TFiltreDossiers::Source() const { return qobject_cast<QFileSystemModel*>(sourceModel()); }

bool TFiltreDossiers::BoucleDeLien(const QModelIndex& ASource) const {
    const QFileSystemModel* modele = Source();
    if (!modele || !ASource.isValid()) return false;
    const QFileInfo info = modele->fileInfo(ASource);
    if (!info.isSymLink() || !info.isDir()) return false;
    const QString cible = Canonique(info.absoluteFilePath());
    // The folder that holds the link, resolved: the link leads back above itself.
    const QString parent = Canonique(info.absolutePath());
    return Contient(cible, parent);
}

bool TFiltreDossiers::hasChildren(const QModelIndex& AParent) const {
    if (AParent.isValid() && BoucleDeLien(mapToSource(AParent))) return false;
    return QSortFilterProxyModel::hasChildren(AParent);
}

bool TFiltreDossiers::canFetchMore(const QModelIndex& AParent) const {
    if (AParent.isValid() && BoucleDeLien(mapToSource(AParent))) return false;
    return QSortFilterProxyModel::canFetchMore(AParent);
}

void TFiltreDossiers::Restreindre(const QStringList& ADossiers) {
    FRestreint = true;
    FDossiers.clear();
    for (const QString& d : ADossiers) FDossiers << QDir::cleanPath(d);
    invalidateFilter();
}

void TFiltreDossiers::SansRestriction() {
    FRestreint = false;
    FDossiers.clear();
    invalidateFilter();
}

bool TFiltreDossiers::filterAcceptsRow(int ALigne, const QModelIndex& AParent) const {
    if (AParent.isValid() && BoucleDeLien(AParent)) return false;
    if (FRestreint) {
        const QFileSystemModel* modele = Source();
        if (!modele) return false;
        const QString chemin = QDir::cleanPath(modele->filePath(modele->index(ALigne, 0, AParent)));
        bool accepte = false;
        for (const QString& d : FDossiers) accepte = accepte || Contient(chemin, d) || Contient(d, chemin);
        if (!accepte) return false;
    }
    return QSortFilterProxyModel::filterAcceptsRow(ALigne, AParent);
}

bool TFiltreDossiers::lessThan(const QModelIndex& AGauche, const QModelIndex& ADroite) const {
    const QFileSystemModel* modele = Source();
    if (!modele) return QSortFilterProxyModel::lessThan(AGauche, ADroite);
    const bool dossierG = modele->isDir(AGauche), dossierD = modele->isDir(ADroite);
    if (dossierG != dossierD) return dossierG;
    return QString::compare(modele->fileName(AGauche), modele->fileName(ADroite), Qt::CaseInsensitive) < 0;
}

// --- TVqbsSkinFileListView

TVqbsSkinFileListView::TVqbsSkinFileListView(QWidget* AParent) : QListView(AParent) {
    FModele = new QFileSystemModel(this);
    FModele->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
    FModele->setNameFilterDisables(false);
    FFiltre = new TFiltreDossiers(this);
    FFiltre->setSourceModel(FModele);
    setModel(FFiltre);
    FFiltre->sort(0);
    setUniformItemSizes(true);
    connect(this, &QListView::activated, this, [this](const QModelIndex& AIndex) { Ouvrir(AIndex); });
}

void TVqbsSkinFileListView::SetDossier(const QString& ADossier) {
    FDossier = QDir::cleanPath(ADossier);
    setRootIndex(FFiltre->mapFromSource(FModele->setRootPath(FDossier)));
    FFiltre->sort(0);
    if (FCombo && FCombo->Dossier() != FDossier) FCombo->SetDossier(FDossier);
}

void TVqbsSkinFileListView::SetMasques(const QStringList& AMasques) {
    FMasques = AMasques;
    FModele->setNameFilters(AMasques);
}

void TVqbsSkinFileListView::SetShellComboBox(TVqbsSkinShellComboBox* ACombo) {
    FCombo = ACombo;
    if (!FCombo) return;
    FCombo->OnDossierChange = [this](const QString& ADossier) {
        if (ADossier != FDossier) SetDossier(ADossier);
    };
    if (!FDossier.isEmpty()) FCombo->SetDossier(FDossier);
}

QStringList TVqbsSkinFileListView::Elements() const {
    QStringList noms;
    const QModelIndex racine = rootIndex();
    for (int i = 0; i < FFiltre->rowCount(racine); ++i) noms << FFiltre->index(i, 0, racine).data().toString();
    return noms;
}

bool TVqbsSkinFileListView::EstDossier(int ALigne) const {
    return FModele->isDir(FFiltre->mapToSource(FFiltre->index(ALigne, 0, rootIndex())));
}

QString TVqbsSkinFileListView::Chemin(int ALigne) const {
    return FModele->filePath(FFiltre->mapToSource(FFiltre->index(ALigne, 0, rootIndex())));
}

void TVqbsSkinFileListView::Ouvrir(const QModelIndex& AIndex) {
    const QModelIndex source = FFiltre->mapToSource(AIndex);
    if (!source.isValid()) return;
    if (FModele->isDir(source)) {
        if (!FFiltre->BoucleDeLien(source)) SetDossier(FModele->filePath(source));
    } else if (OnFichierChoisi) {
        OnFichierChoisi(FModele->filePath(source));
    }
}

void TVqbsSkinFileListView::keyPressEvent(QKeyEvent* AEvent) {
    // Backspace goes up a folder, as in the system's file windows.
    if (AEvent->key() == Qt::Key_Backspace && !FDossier.isEmpty()) {
        const QString parent = QFileInfo(FDossier).absolutePath();
        if (parent != FDossier) SetDossier(parent);
        return;
    }
    QListView::keyPressEvent(AEvent);
}

// --- TVqbsSkinDirTreeView

TVqbsSkinDirTreeView::TVqbsSkinDirTreeView(QWidget* AParent) : QTreeView(AParent) {
    FModele = new QFileSystemModel(this);
    FModele->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    FFiltre = new TFiltreDossiers(this);
    FFiltre->setSourceModel(FModele);
    setModel(FFiltre);
    FFiltre->sort(0);
    setHeaderHidden(true);
    for (int c = 1; c < FModele->columnCount(); ++c) hideColumn(c);
}

void TVqbsSkinDirTreeView::SetRacine(const QString& ARacine) {
    FRacine = QDir::cleanPath(ARacine);
    setRootIndex(FFiltre->mapFromSource(FModele->setRootPath(FRacine)));
}

void TVqbsSkinDirTreeView::SetRacineReseau() {
    // The network's shares are where they are mounted: the tree shows them from the file
    // system's root, with only the folders that lead to them.
    QStringList reseau;
    for (const TPointMontage& p : PointsMontage())
        if (p.Reseau) reseau << p.Chemin;
    FRacine = QDir::rootPath();
    FFiltre->Restreindre(reseau);
    setRootIndex(FFiltre->mapFromSource(FModele->setRootPath(FRacine)));
}

QString TVqbsSkinDirTreeView::DossierSelectionne() const {
    const QModelIndex index = FFiltre->mapToSource(currentIndex());
    return index.isValid() ? FModele->filePath(index) : QString();
}

// --- TVqbsSkinShellDriveComboBox

TVqbsSkinShellDriveComboBox::TVqbsSkinShellDriveComboBox(QWidget* AParent) : TVqbsSkinComboBox(AParent) {
    resize(width(), HauteurCombo);
    Actualiser();
}

void TVqbsSkinShellDriveComboBox::Actualiser() {
    const QString avant = Lecteur();
    clear();
    for (const TPointMontage& p : PointsMontage())
        addItem(p.Nom.isEmpty() || p.Nom == p.Chemin ? p.Chemin : QStringLiteral("%1 (%2)").arg(p.Nom, p.Chemin), p.Chemin);
    if (!avant.isEmpty()) SetLecteur(avant);
}

QString TVqbsSkinShellDriveComboBox::Lecteur() const { return currentData().toString(); }

void TVqbsSkinShellDriveComboBox::SetLecteur(const QString& AChemin) {
    // The mount point that holds the path: the longest that contains it.
    int meilleur = -1, longueur = -1;
    const QString chemin = Canonique(AChemin);
    for (int i = 0; i < count(); ++i) {
        const QString racine = itemData(i).toString();
        if (Contient(racine, chemin) && racine.size() > longueur) meilleur = i, longueur = int(racine.size());
    }
    if (meilleur >= 0) setCurrentIndex(meilleur);
}

// --- TVqbsSkinShellComboBox

TVqbsSkinShellComboBox::TVqbsSkinShellComboBox(QWidget* AParent) : TVqbsSkinComboBox(AParent) {
    resize(width(), HauteurCombo);
    connect(this, &QComboBox::activated, this, [this](int AIndice) {
        const QString dossier = itemData(AIndice).toString();
        if (dossier.isEmpty() || dossier == FDossier) return;
        SetDossier(dossier);
        if (OnDossierChange) OnDossierChange(FDossier);
    });
}

void TVqbsSkinShellComboBox::SetDossier(const QString& ADossier) {
    FDossier = QDir::cleanPath(ADossier);
    Remplir();
}

void TVqbsSkinShellComboBox::Remplir() {
    FRemplissage = true;
    clear();
    QStringList chaine;
    for (QDir d(FDossier);;) {
        chaine.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp()) break;
    }
    int courant = -1;
    for (int i = 0; i < chaine.size(); ++i) {
        const QString nom = i == 0 ? chaine[i] : QFileInfo(chaine[i]).fileName();
        addItem(QString(i * 2, u' ') + nom, chaine[i]);
        if (chaine[i] == FDossier) courant = count() - 1;
    }
    for (const TPointMontage& p : PointsMontage())
        if (!chaine.contains(p.Chemin)) addItem(p.Chemin, p.Chemin);
    setCurrentIndex(courant);
    FRemplissage = false;
}

#include "ui/formes/TraductionsQt.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QSplitter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTranslator>
#include <QTreeView>

#include <algorithm>
#include <cstring>

namespace {

// What Qt 6's French catalogue leaves in English: the kind of an entry in the file views.
class TComplementTraductionsQt : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* AContexte, const char* ASource, const char*, int) const override {
        if (!AContexte || !ASource || std::strcmp(AContexte, "QAbstractFileIconProvider") != 0) return QString();
        static const struct {
            const char* Source;
            const char* Texte;
        } textes[] = {{"Folder", "Dossier"},      {"File Folder", "Dossier de fichiers"}, {"Drive", "Lecteur"},
                      {"Shortcut", "Raccourci"},  {"Alias", "Alias"},                     {"Unknown", "Inconnu"}};
        for (const auto& t : textes)
            if (std::strcmp(ASource, t.Source) == 0) return QString::fromUtf8(t.Texte);
        return QString();
    }
};

// The file-system model under a view's model (through its proxies); null when none.
const QFileSystemModel* ModeleFichiers(const QAbstractItemModel* AModele, QModelIndex* AIndex = nullptr) {
    while (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(AModele)) {
        if (AIndex) *AIndex = proxy->mapToSource(*AIndex);
        AModele = proxy->sourceModel();
    }
    return qobject_cast<const QFileSystemModel*>(AModele);
}

class TDelegueFichiersFrancais : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* AOption, const QModelIndex& AIndex) const override {
        QStyledItemDelegate::initStyleOption(AOption, AIndex);
        if (const QString texte = TexteVueFichiers(AIndex); !texte.isNull()) AOption->text = texte;
    }
};

// The size, kind and date columns of a file dialog's detailed view as wide as their titles and
// the texts they show now, the name taking the rest (Qt keeps the widths it was first given,
// or those of an earlier dialog, whatever the texts).
int LargeurTextesColonne(const QAbstractItemView* AVue, int AColonne) { return AVue->sizeHintForColumn(AColonne); }

void AjusterColonnesFichiers(QTreeView* AVue) {
    QHeaderView* entete = AVue->header();
    if (!entete || entete->count() < 4) return;
    int autres = 0;
    for (int i = 1; i < entete->count(); ++i) {
        if (entete->isSectionHidden(i)) continue;
        const int largeur = std::max(entete->sectionSizeHint(i), LargeurTextesColonne(AVue, i));
        entete->resizeSection(i, largeur);
        autres += largeur;
    }
    if (!entete->isSectionHidden(0))
        entete->resizeSection(0, std::max(LargeurTextesColonne(AVue, 0), AVue->viewport()->width() - autres));
}

// The places beside the views as wide as their names, up to two fifths of the dialog.
void AjusterEmplacementsFichiers(QFileDialog* ADialogue) {
    auto* emplacements = ADialogue->findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
    auto* separation = ADialogue->findChild<QSplitter*>(QStringLiteral("splitter"));
    if (!emplacements || !separation || separation->count() < 2 || separation->widget(0) != emplacements) return;
    const int voulue = LargeurTextesColonne(emplacements, 0) + 2 * emplacements->frameWidth() +
                       emplacements->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int total = separation->width();
    const int largeur = std::min(voulue, total * 2 / 5);
    if (largeur <= separation->sizes().value(0)) return;
    separation->setSizes({largeur, std::max(0, total - largeur - separation->handleWidth())});
}

// Gives the file views of every file dialog that shows the delegate above, and fits the detailed
// view's columns to their texts each time a folder's entries are read (the file-system model
// reads them after the dialog shows), the places beside them to theirs.
class TDialoguesFichiersFrancais : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override {
        if (AEvent->type() == QEvent::Show)
            if (auto* dialogue = qobject_cast<QFileDialog*>(AObjet))
                for (QAbstractItemView* vue : dialogue->findChildren<QAbstractItemView*>()) {
                    const QFileSystemModel* fichiers = ModeleFichiers(vue->model());
                    if (!fichiers) continue;
                    if (!dynamic_cast<TDelegueFichiersFrancais*>(vue->itemDelegate()))
                        vue->setItemDelegate(new TDelegueFichiersFrancais(vue));
                    auto* arbre = qobject_cast<QTreeView*>(vue);
                    if (!arbre || arbre->property(cProprieteColonnesAjustees).toBool()) continue;
                    const QPointer<QFileDialog> fenetre(dialogue);
                    QMetaObject::invokeMethod(
                        dialogue,
                        [fenetre] {
                            if (fenetre) AjusterEmplacementsFichiers(fenetre);
                        },
                        Qt::QueuedConnection);
                    arbre->setProperty(cProprieteColonnesAjustees, true);
                    const QPointer<QTreeView> garde(arbre);
                    const auto ajuster = [garde] {
                        if (garde) AjusterColonnesFichiers(garde);
                    };
                    connect(fichiers, &QFileSystemModel::directoryLoaded, arbre, ajuster, Qt::QueuedConnection);
                    QMetaObject::invokeMethod(arbre, ajuster, Qt::QueuedConnection);
                }
        return false;
    }

private:
    static constexpr const char* cProprieteColonnesAjustees = "tlxColonnesAjustees";
};

} // namespace

QString TexteVueFichiers(const QModelIndex& AIndex) {
    QModelIndex source = AIndex;
    const QFileSystemModel* fichiers = ModeleFichiers(AIndex.model(), &source);
    if (!fichiers || !source.isValid()) return {};
    if (source.column() == 1 && !fichiers->isDir(source)) return QLocale().formattedDataSize(fichiers->size(source));
    if (source.column() == 3) return QLocale().toString(fichiers->lastModified(source), QLocale::ShortFormat);
    return {};
}

bool InstallerTraductionsQt() {
    static QPointer<QTranslator> catalogue;
    static QPointer<QTranslator> complement;
    static QPointer<QObject> dialogues;
    // Qt writes dates, numbers and sizes in the default locale; numbers without groups of
    // thousands, as the system's own are written.
    QLocale francais(QLocale::French, QLocale::France);
    francais.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(francais);
    if (!complement) {
        complement = new TComplementTraductionsQt(QCoreApplication::instance());
        QCoreApplication::installTranslator(complement);
    }
    if (!dialogues) {
        dialogues = new TDialoguesFichiersFrancais(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(dialogues);
    }
    if (catalogue) return true;
    auto* t = new QTranslator(QCoreApplication::instance());
    if (!t->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    // Installed last, asked first: the complement answers only what the catalogue leaves.
    QCoreApplication::installTranslator(t);
    catalogue = t;
    return true;
}

#include "ui/formes/TraductionsQt.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTranslator>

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

// Gives the file views of every file dialog that shows the delegate above.
class TDialoguesFichiersFrancais : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override {
        if (AEvent->type() == QEvent::Show)
            if (auto* dialogue = qobject_cast<QFileDialog*>(AObjet))
                for (QAbstractItemView* vue : dialogue->findChildren<QAbstractItemView*>())
                    if (!dynamic_cast<TDelegueFichiersFrancais*>(vue->itemDelegate()) && ModeleFichiers(vue->model()))
                        vue->setItemDelegate(new TDelegueFichiersFrancais(vue));
        return false;
    }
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

#pragma once
// The shell browsing controls of the library, over Qt's file-system model: a file list
// (folders and files of one folder, filtered by masks, folders first then files by name), a
// folder tree (folders only, rooted at a folder, the mount points or the network), a folder
// combo box (the current folder and its ancestors, then the mount points) and a drive combo box
// (the mount points). A symbolic link to a folder that contains it is shown but not entered,
// so that walking the tree ends.

#include "ui/controls/VqbsSkinEdits.h"

#include <QListView>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <QTreeView>

#include <functional>

class QFileSystemModel;

// A mount point as the combo boxes show it.
struct TPointMontage {
    QString Chemin;
    QString Nom;
    QString TypeSysteme;
    bool Reseau = false;
};

// The mounted file systems, ready and valid, by path; those of the network are the mounts of a
// network file system (NFS, SMB/CIFS, SSHFS, AFS, 9P...).
std::vector<TPointMontage> PointsMontage();
bool SystemeFichiersReseau(const QString& ATypeSysteme);
// The table of mount points the controls read in place of the system's (tests: the system's
// depends on where the process runs, a chroot or a container having no "/" among them); an
// empty function puts the system's back.
using TSourcePointsMontage = std::function<std::vector<TPointMontage>()>;
void DefinirSourcePointsMontage(TSourcePointsMontage ASource);

// Over a file-system model: folders first then files, by name without regard to case; the
// symbolic links that lead back to a folder above them have no children.
class TFiltreDossiers : public QSortFilterProxyModel {
public:
    explicit TFiltreDossiers(QObject* AParent = nullptr);
    QFileSystemModel* Source() const;
    // A link to a folder that holds the link (or is it): following it would not end.
    bool BoucleDeLien(const QModelIndex& ASource) const;
    bool hasChildren(const QModelIndex& AParent) const override;
    bool canFetchMore(const QModelIndex& AParent) const override;
    // Only these folders, the folders above them and what lies below them; an empty list shows
    // nothing. Without restriction every folder shows.
    void Restreindre(const QStringList& ADossiers);
    void SansRestriction();

protected:
    bool filterAcceptsRow(int ALigne, const QModelIndex& AParent) const override;
    bool lessThan(const QModelIndex& AGauche, const QModelIndex& ADroite) const override;

private:
    bool FRestreint = false;
    QStringList FDossiers;
};

class TVqbsSkinShellComboBox;

class TVqbsSkinFileListView : public QListView {
public:
    explicit TVqbsSkinFileListView(QWidget* AParent = nullptr);

    QString Dossier() const { return FDossier; }
    void SetDossier(const QString& ADossier);
    // "*.xml", "*.zip"...; empty for every file. Folders are always shown.
    void SetMasques(const QStringList& AMasques);
    QStringList Masques() const { return FMasques; }
    // The combo box that shows the folder and changes it (may be null).
    void SetShellComboBox(TVqbsSkinShellComboBox* ACombo);
    // The names shown, in order (what the model has read so far).
    QStringList Elements() const;
    bool EstDossier(int ALigne) const;
    QString Chemin(int ALigne) const;
    QFileSystemModel* Modele() const { return FModele; }
    // A file opened (double click or Enter on a file).
    std::function<void(const QString& AChemin)> OnFichierChoisi;

protected:
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    void Ouvrir(const QModelIndex& AIndex);
    QFileSystemModel* FModele;
    TFiltreDossiers* FFiltre;
    QString FDossier;
    QStringList FMasques;
    TVqbsSkinShellComboBox* FCombo = nullptr;
};

class TVqbsSkinDirTreeView : public QTreeView {
public:
    explicit TVqbsSkinDirTreeView(QWidget* AParent = nullptr);
    // The folders below ARacine.
    void SetRacine(const QString& ARacine);
    // The network's mounted file systems as the roots (none listed when none is mounted).
    void SetRacineReseau();
    QString Racine() const { return FRacine; }
    QString DossierSelectionne() const;
    TFiltreDossiers* Filtre() const { return FFiltre; }
    QFileSystemModel* Modele() const { return FModele; }

private:
    QFileSystemModel* FModele;
    TFiltreDossiers* FFiltre;
    QString FRacine;
};

class TVqbsSkinShellDriveComboBox : public TVqbsSkinComboBox {
public:
    explicit TVqbsSkinShellDriveComboBox(QWidget* AParent = nullptr);
    // Lists the mount points again.
    void Actualiser();
    QString Lecteur() const;
    void SetLecteur(const QString& AChemin);
};

class TVqbsSkinShellComboBox : public TVqbsSkinComboBox {
public:
    explicit TVqbsSkinShellComboBox(QWidget* AParent = nullptr);
    // The folder, its ancestors above it (indented), then the other mount points.
    void SetDossier(const QString& ADossier);
    QString Dossier() const { return FDossier; }
    std::function<void(const QString& ADossier)> OnDossierChange;

private:
    void Remplir();
    QString FDossier;
    bool FRemplissage = false;
};

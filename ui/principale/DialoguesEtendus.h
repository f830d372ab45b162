#pragma once
// Qt's own file dialog (never the desktop's) extended with what the administration windows
// need: a container above the dialog's controls and one under its file list, a group of up to
// ten check boxes of parameters in the latter, and the save dialog of a compacted copy of a
// base, whose "Parcourir" button picks the base and proposes the archive's name.

#include <QFileDialog>

#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

// The folder chooser: Qt's own dialog listing folders only, its accept button captioned as
// asked; the folder chosen (with a trailing slash) becomes the process's current folder with
// ActualiseCurrentDir.
class TChoixRepertoireDialog : public QFileDialog {
public:
    explicit TChoixRepertoireDialog(QWidget* AOwner = nullptr);

    // The accept button's caption; empty: the dialog's own.
    QString LabelToButtonAction;
    bool ActualiseCurrentDir = true;
    // The folder shown first, then the one chosen, with a trailing slash.
    QString FullPath() const { return FFullPath; }
    void SetFullPath(const QString& AChemin);
    // Modal; True when a folder was chosen.
    bool Executer(const std::function<int(QFileDialog&)>& AExecuter);

private:
    QString FFullPath;
};

class TCustomConteneursOpenDialog : public QFileDialog {
public:
    explicit TCustomConteneursOpenDialog(QWidget* AOwner = nullptr);

    QWidget* ConteneurHaut() const { return FConteneurHaut; }
    QWidget* ConteneurMilieu() const { return FConteneurMilieu; }
    bool PanelHautVisible = true;
    bool PanelMilieuVisible = true;
    int HauteurPanelHaut = 50;
    int HauteurPanelMilieu = 50;

protected:
    void showEvent(QShowEvent* AEvent) override;
    // Before the containers are laid out at each show.
    virtual void Preparer() {}

private:
    // Rows from ALigne on go down by one in the dialog's grid.
    void DecalerLignes(int ALigne);
    QWidget* FConteneurHaut;
    QWidget* FConteneurMilieu;
};

class TCustomCheckBoxOpenDialog : public TCustomConteneursOpenDialog {
public:
    static constexpr int MaxParametres = 10;
    explicit TCustomCheckBoxOpenDialog(QWidget* AOwner = nullptr);

    QGroupBox* GroupBoxParametre() const { return FGroupe; }
    // Parameter 1 to 10.
    QCheckBox* Parametre(int ANumero) const { return FParametres[size_t(ANumero - 1)]; }
    int NombreDeParametre() const { return FNombre; }
    // At most 10.
    void SetNombreDeParametre(int ANombre);

protected:
    void Preparer() override;

private:
    QGroupBox* FGroupe;
    std::array<QCheckBox*, MaxParametres> FParametres{};
    int FNombre = 4;
};

class TCustomCheckBoxSaveDialog : public TCustomCheckBoxOpenDialog {
public:
    explicit TCustomCheckBoxSaveDialog(QWidget* AOwner = nullptr);
};

class TParametreZipSaveDialog : public TCustomCheckBoxSaveDialog {
public:
    explicit TParametreZipSaveDialog(QWidget* AOwner = nullptr);

    // The archive proposed for a base file: in its folder, its name without extension, the
    // extension in parentheses, ".zip" ("/srv/Lycee.tlx" gives "/srv/Lycee(tlx).zip").
    static QString NomArchive(const QString& ABase);
    // The base to compact chosen: shown in the edit panel, the archive's name proposed.
    void ChoisirBase(const QString& ABase);
    QString BaseACompacter() const { return FBase; }
    QLabel* PanelEdit() const { return FPanelEdit; }
    QPushButton* BoutonParcourir() const { return FParcourir; }

protected:
    void Preparer() override;

private:
    QLabel* FPanelEdit;
    QPushButton* FParcourir;
    QString FBase;
};

#pragma once
// The chooser of a folder the server can reach: a folder tree rooted at the mounted network file
// systems (the shares the server sees), in a dialog box whose OK button is enabled only on a
// folder that the caller's check accepts. The export windows use it for their target folders.

#include "ui/formes/VqCadreDialogue.h"

#include <QString>

#include <functional>

class TVqbsSkinButton;
class TVqbsSkinDirTreeView;

// Whether the folder may be chosen; AOption: the caller's (its wish for a message on refusal).
using TValidationDossier = std::function<bool(const QString& ADossier, bool AOption)>;

// The root of the network's mounted file systems.
inline constexpr const char16_t* SRacineReseau = u"rfNetwork";

class TFrameChoixDir : public TVqCadreDialogue {
    TLX_CLASS(TFrameChoixDir, TVqCadreDialogue)
public:
    explicit TFrameChoixDir(QWidget* AOwner = nullptr);

    // ARacine: SRacineReseau, or a folder whose sub-folders the tree shows. An initial path
    // that cannot be selected leaves the tree without selection.
    void InitialiserChoixDossier(const QString& ARacine, const QString& AChemin, bool AOption,
                                 TValidationDossier AValidation);
    QString CheminSelectionne() const;
    void SelectionnerChemin(const QString& AChemin);
    void Rafraichir();
    // Whether a folder given at the start lies in the tree (a network share, or under the root).
    bool DansLArbre(const QString& AChemin) const;

    void ShellTreeViewChange();

    TVqbsSkinDirTreeView* ShellTreeView;
    TVqbsSkinButton* btnRafraichir;

protected:
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    TValidationDossier FValidationDossier;
    bool FOptionValidation = false;
    QString FRacine;
};

// True, AChemin the folder chosen, when the box closed with OK; AChemin unchanged otherwise.
// ARacine is the tree's root (the network's mounts unless a folder is given).
bool ChoisirDossierReseau(const QString& ATitre, QString& AChemin, bool AOption, TValidationDossier AValidation,
                          const QString& ARacine = QString::fromUtf16(SRacineReseau));

#include "ui/principale/DialoguesFichiers.h"

#include "ui/principale/DialogueFichiers.h"

#include <QFileInfo>

bool ChoisirFichierBase(QWidget* AParent, bool ACreation, QString& AFichier) {
    const QString filtre = QStringLiteral("Bases TLX (*.tlx)");
    QString dossier, fichier;
    if (!AFichier.isEmpty()) {
        const QFileInfo propose(AFichier);
        dossier = propose.absolutePath();
        fichier = propose.fileName();
    }
    // The extended dialogs' open and save forms (Qt's own dialog, a name ending with spaces
    // refused for a base to write).
    const bool choisi =
        ACreation ? TVqDialogueFichiers::ChoisirFichierPourSauvegarde(fichier, filtre, QStringLiteral("tlx"), dossier,
                                                                      QStringLiteral("Enregistrer la base"), {}, {}, AParent)
                  : TVqDialogueFichiers::ChoisirFichier(fichier, filtre, QStringLiteral("tlx"), dossier,
                                                        QStringLiteral("Ouvrir une base"), {}, {}, AParent);
    if (!choisi) return false;
    AFichier = fichier;
    return true;
}

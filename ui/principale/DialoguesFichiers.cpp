#include "ui/principale/DialoguesFichiers.h"

#include <QFileDialog>
#include <QFileInfo>

bool ChoisirFichierBase(QWidget* AParent, bool ACreation, QString& AFichier) {
    QFileDialog dialogue(AParent, ACreation ? QStringLiteral("Enregistrer la base") : QStringLiteral("Ouvrir une base"));
    dialogue.setObjectName(QStringLiteral("DialogueFichierBase"));
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.setNameFilter(QStringLiteral("Bases TLX (*.tlx)"));
    dialogue.setAcceptMode(ACreation ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogue.setFileMode(ACreation ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialogue.setDefaultSuffix(QStringLiteral("tlx"));
    if (!AFichier.isEmpty()) {
        const QFileInfo propose(AFichier);
        dialogue.setDirectory(propose.absolutePath());
        dialogue.selectFile(propose.fileName());
    }
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return false;
    AFichier = dialogue.selectedFiles().front();
    return true;
}

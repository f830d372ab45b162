// The merge command apart from the forms: the run's headers and the controls' do not meet.
#include "foundation/memory/Stockage.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "data/persistence/ListeNetBases.h"
#include "data/persistence/NetBase.h"
#include "host/Patience.h"
#include "merge/FusionBasesTlx.h"
#include "ui/echanges/fusion/FenetresFusion.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

QString Q(const String& ATexte) { return QString::fromUtf16(ATexte.data(), qsizetype(ATexte.size())); }
String S(const QString& ATexte) {
    return String(reinterpret_cast<const char16_t*>(ATexte.utf16()), size_t(ATexte.size()));
}

// The dialogues installed for a scope, the former ones put back.
struct TDialoguesInstalles {
    explicit TDialoguesInstalles(IDialoguesFusion* A) : Avant(DialoguesFusion()) { InstallerDialoguesFusion(A); }
    ~TDialoguesInstalles() { InstallerDialoguesFusion(Avant); }
    IDialoguesFusion* Avant;
};

} // namespace

bool LancerFusionDeBase(QWidget* AParent) {
    TNetBase* ouverte = GetNetBase(int32_t(NumeroBaseCourante));
    QFileDialog dialogue(AParent);
    dialogue.setObjectName(QStringLiteral("DialogueFusionBase"));
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.setFileMode(QFileDialog::ExistingFile);
    dialogue.setAcceptMode(QFileDialog::AcceptOpen);
    dialogue.setNameFilter(Q(rapport_fusion::RS_FiltreBases));
    if (ouverte && !ouverte->NomFichier().empty()) {
        const QFileInfo fichier(Q(ouverte->NomFichier()));
        dialogue.setDirectory(fichier.absolutePath());
        dialogue.selectFile(fichier.fileName());
    }
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return false;
    const String fichier = S(dialogue.selectedFiles().first());
    // Refused before anything opens (the run refuses it too, headless).
    static const String structures = u".Str.Tlx";
    if (fichier.size() >= structures.size() &&
        SameText(StringView(fichier).substr(fichier.size() - structures.size()), structures)) {
        MessageSimple(true, fusion_bases_tlx::RS_BaseStructures, u"", GMS_Erreur, {BMS_OK}, nullptr, false, true);
        return false;
    }
    TDialoguesFusionFenetres fenetres(AParent);
    TDialoguesInstalles installes(&fenetres);
    ExecuterAvecPatience(rapport_fusion::RS_FusionEnCours, [&] { FusionnerBaseOuverte(fichier); });
    return true;
}

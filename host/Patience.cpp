#include "host/Patience.h"

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/objects/Progression.h"

namespace {

void PatienceEnLigne(const String&, const TProcedureAvecPatience& AProcedure) {
    if (AProcedure) AProcedure();
}

bool DialogueFichierRefuse(const String&, const String&, String& AFichier) {
    AFichier.clear();
    return false;
}

TProcedurePatience g_procedurePatience = PatienceEnLigne;
TCreationPatience g_creationPatience = nullptr;
TProcedureDialogueFichier g_dialogueOuvrir = DialogueFichierRefuse;
TProcedureDialogueFichier g_dialogueEnregistrer = DialogueFichierRefuse;

class TProgressionMuette : public TObjetInterfacable, public virtual IProgression {
    TLX_CLASS(TProgressionMuette, TObjetInterfacable)
    TLX_INTERFACES(IProgression)
public:
    TProgressionMuette() : TObjetInterfacable(true) {}
    void Demarrer() override {}
    void Arreter() override {}
    void SetTitre(const String&) override {}
    void Avancer(int32_t) override {}
    void SetMaximum(int32_t) override {}
};

TLX_CLASS_IMPL(TProgressionMuette)

} // namespace

void ExecuterAvecPatience(const String& AMessage, const TProcedureAvecPatience& AProcedure) {
    g_procedurePatience(AMessage, AProcedure);
}

void InstallerProcedurePatience(TProcedurePatience AProcedure) {
    g_procedurePatience = AProcedure ? AProcedure : PatienceEnLigne;
}

ComPtr<IProgression> CreerPatienceSkinnee(const String& AMessage) {
    if (g_creationPatience)
        if (ComPtr<IProgression> p = g_creationPatience(AMessage)) return p;
    return ComPtr<IProgression>(new TProgressionMuette());
}

void InstallerCreationPatience(TCreationPatience ACreation) {
    g_creationPatience = ACreation;
}

bool DialogueOuvrirFichier(const String& ATitre, const String& AFiltre, String& AFichier) {
    return g_dialogueOuvrir(ATitre, AFiltre, AFichier);
}

bool DialogueEnregistrerFichier(const String& ATitre, const String& AFiltre, String& AFichier) {
    return g_dialogueEnregistrer(ATitre, AFiltre, AFichier);
}

void InstallerDialoguesFichiers(TProcedureDialogueFichier AOuvrir, TProcedureDialogueFichier AEnregistrer) {
    g_dialogueOuvrir = AOuvrir ? AOuvrir : DialogueFichierRefuse;
    g_dialogueEnregistrer = AEnregistrer ? AEnregistrer : DialogueFichierRefuse;
}

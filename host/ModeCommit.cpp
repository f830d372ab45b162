#include "host/ModeCommit.h"

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/xml/FonctionsDOM.h"
#include "host/ApplicationQt.h"

#include <atomic>

TLX_CLASS_IMPL(TModeCommitApplication)

namespace {

class TAttenteRetourAsynchrone : public TObjetInterfacable, public virtual IAttenteRetourAsynchrone {
    TLX_CLASS(TAttenteRetourAsynchrone, TObjetInterfacable)
    TLX_INTERFACES(IAttenteRetourAsynchrone)
public:
    TAttenteRetourAsynchrone() : TObjetInterfacable(true) {}

    void BasculerAttente(bool) override {}

    void Attendre() override {
        if (FInterrompu) throw EAbort(u"Le traitement a été interrompu.");
        if (auto* app = TApplicationQt::Instance()) app->HandleMessage();
    }

    // An empty call queued on the main thread: a blocked wait returns to look at its results.
    void Signaler() override {
        TApplicationQt::Poster([] {});
    }

    void Interrompre() override {
        FInterrompu = true;
        Signaler();
    }

private:
    std::atomic<bool> FInterrompu{false};
};
TLX_CLASS_IMPL(TAttenteRetourAsynchrone)

} // namespace

ComPtr<IModeCommit> GetModeCommit() {
    return ExtensionDe<IModeCommit>();
}

ComPtr<IConsultationEtatModeExclusif> GetConsultationEtatModeExclusif() {
    ComPtr<IConsultationEtatModeExclusif> etat;
    if (!TrouverConsultationEtatModeExclusif(etat))
        throw Exception(u"Erreur interne : Extension \"IConsultationEtatModeExclusif\" non trouvée");
    return etat;
}

bool TrouverConsultationEtatModeExclusif(ComPtr<IConsultationEtatModeExclusif>& AEtat) {
    AEtat = ExtensionDe<IConsultationEtatModeExclusif>();
    return bool(AEtat);
}

ComPtr<IPersistanceParametresApplicatif> GetPersistanceParametresApplicatif() {
    return ExtensionDe<IPersistanceParametresApplicatif>();
}

bool ChercherSectionApplicative(IPersistanceParametresApplicatif* AParametres, const String& ASection,
                                TNoeudXML& ANoeud, int32_t& AVersion) {
    bool recupere = false;
    if (!AParametres || !AParametres->ChercherNoeud(ASection, ANoeud, AVersion, recupere) || !ANoeud) return false;
    if (!recupere) return true;
    TNoeudXML racine;
    AParametres->GetRacine(racine);
    // A section of the root (not a node deeper in it) is taken over as a whole.
    if (!racine || ANoeud.ParentNode() != ANoeud.OwnerDocument().DocumentElement()) return true;
    ANoeud = racine.AppendChild(racine.OwnerDocument().ImportNode(ANoeud, true));
    AParametres->Enregistrer();
    return true;
}

String LireReglageApplicatif(const String& ASection, const String& ANom, const String& ADefaut) {
    ComPtr<IPersistanceParametresApplicatif> parametres = GetPersistanceParametresApplicatif();
    if (!parametres) return ADefaut;
    TNoeudXML section;
    int32_t version = 0;
    if (!ChercherSectionApplicative(parametres.get(), ASection, section, version)) return ADefaut;
    const TNoeudXML element = SelectionnerNoeud(section, ANom);
    return element ? element.Text() : ADefaut;
}

ComPtr<IAttenteRetourAsynchrone> CreerAttenteRetourAsynchrone() {
    return ComPtr<IAttenteRetourAsynchrone>(new TAttenteRetourAsynchrone());
}

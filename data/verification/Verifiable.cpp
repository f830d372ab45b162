#include "data/verification/Verifiable.h"

#include "foundation/diagnostics/CustomTraceur.h"

TLX_CLASS_IMPL(TCustomVerifiable)

TCustomVerifiable::TCustomVerifiable(TypeOptionsVerification AOptionsParDefaut)
    : TObjetInterfacable(false), FOptionsParDefaut(AOptionsParDefaut) {}

TCustomVerifiable::~TCustomVerifiable() = default;

void TCustomVerifiable::SignalerErreurs(IOptionsVerification*, IErreur*) {
    SetVerificationActive(false);
}

void TCustomVerifiable::SetVerificationActive(bool AVerificationActive) {
    if (FVerificationActive == AVerificationActive) return;
    FVerificationActive = AVerificationActive;
    if (FSurChangement) FSurChangement(this);
}

void TCustomVerifiable::Verifier(IOptionsVerification*, ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
}

TCustomTracable& TCustomVerifiable::Tracable() {
    if (!FTracable) FTracable = std::make_unique<TCustomTracable>();
    return *FTracable;
}

bool TCustomVerifiable::GetTracageActif() {
    return Tracable().GetTracageActif();
}

void TCustomVerifiable::SetTracageActif(bool ATracageActif) {
    Tracable().SetTracageActif(ATracageActif);
}

String TCustomVerifiable::TracerAttributs(TCustomTraceur* ATraceur) {
    String texte = ATraceur->TracerAttribut(u"VerificationActive", FVerificationActive ? u"True" : u"False");
    texte +=
        ATraceur->TracerAttribut(u"Options ", TChaineVerification::StrOptionsVerification(FOptionsParDefaut));
    return texte;
}

String TCustomVerifiable::TracerElements(bool, TCustomTraceur*) {
    return {};
}

String TCustomVerifiable::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
    if (!GetTracageActif()) return {};
    TCustomTraceur* traceur = ATraceur ? ATraceur : TTraceurParDefaut::TraceurParDefaut();
    String texte = traceur->TracerDebutParagraphe(u"classe", ClassName());
    traceur->SetIndentation(traceur->Indentation() + 1);
    texte += TracerAttributs(traceur);
    texte += TracerElements(AComplet, traceur);
    traceur->SetIndentation(traceur->Indentation() - 1);
    texte += traceur->TracerFinParagraphe(u"classe");
    return texte;
}

String TCustomVerifiable::DescriptionTrace() {
    return {};
}

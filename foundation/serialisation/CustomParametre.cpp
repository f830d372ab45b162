#include "foundation/serialisation/CustomParametre.h"

#include "foundation/diagnostics/CustomTraceur.h"
#include "foundation/serialisation/FormatSerialisation.h"

TLX_CLASS_IMPL(TCustomParametre)
TLX_CLASS_IMPL(TInstanciateurParametre)
TLX_CLASS_IMPL(TAvecMetaInfoTypeDonnee)
TLX_CLASS_IMPL(TAvecClasseParametre)

namespace {

bool FormeElements(TypeClasseFormatSerialisation AFormat) {
    return AFormat && AFormat->Est<TFSElements>();
}

// The type's entry points back to AMetaInfoClasse, unless it already names a parameter class.
void LierTypeAClasseParametre(IMetaInfo* AMetaInfoTypeDonnee, IMetaInfoClasse* AMetaInfoClasse) {
    auto lien = Supports<IAvecClasseParametre>(AMetaInfoTypeDonnee);
    if (!lien) {
        AMetaInfoTypeDonnee->AjouterInterface(IAvecClasseParametre::IID,
                                              new TAvecClasseParametre(AMetaInfoClasse));
        return;
    }
    // A link emptied by the end of its class's entry is free again.
    ComPtr<IMetaInfoClasse> classe;
    lien->GetMetaInfoClasseParametre(classe);
    if (!classe) lien->SetMetaInfoClasseParametre(AMetaInfoClasse);
}

} // namespace

// TCustomParametre -------------------------------------------------------------------------------

TCustomParametre::TCustomParametre(const String& ANom, bool AvecComptageReferences)
    : TObjetSerialisable(AvecComptageReferences), Nom(ANom) {}

TCustomParametre::~TCustomParametre() = default;

void TCustomParametre::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    if (!FormeElements(AFormat)) {
        EcrireMarqueur(AFormateur);
        AFormateur->WriteString(Nom);
        AFormateur->WriteBool(LibererValeur);
        AFormateur->WriteInteger(Reserve);
    }
    SerialiserValeur(AFormateur, AFormat);
}

void TCustomParametre::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    if (!FormeElements(AFormat)) {
        LireMarqueur(AFormateur);
        AFormateur->ReadString(Nom);
        AFormateur->ReadBool(LibererValeur);
        AFormateur->ReadInteger(Reserve);
    }
    DeserialiserValeur(AFormateur, AFormat);
}

void TCustomParametre::Assign(TCustomParametre* ASource) {
    if (!ASource) return;
    Nom = ASource->Nom;
    LibererValeur = ASource->LibererValeur;
}

String TCustomParametre::TracerValeur(TCustomTraceur*) {
    return {};
}

String TCustomParametre::TracerDetail(bool, TCustomTraceur*) {
    return {};
}

String TCustomParametre::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
    if (!GetTracageActif()) return {};
    TCustomTraceur* traceur = ATraceur ? ATraceur : TTraceurParDefaut::TraceurParDefaut();
    String texte = traceur->TracerDebutParagraphe(u"classe", ClassName());
    traceur->SetIndentation(traceur->Indentation() + 1);
    texte += TracerValeur(traceur);
    texte += TracerDetail(AComplet, traceur);
    traceur->SetIndentation(traceur->Indentation() - 1);
    texte += traceur->TracerFinParagraphe(u"classe");
    return texte;
}

String TCustomParametre::TexteTrace() {
    return Tracer(false, nullptr);
}

bool TCustomParametre::GetTracageActif() {
    return Tracable().GetTracageActif();
}

void TCustomParametre::SetTracageActif(bool ATracageActif) {
    Tracable().SetTracageActif(ATracageActif);
}

TCustomTracable& TCustomParametre::Tracable() {
    if (!FTracable) FTracable = std::make_unique<TCustomTracable>();
    return *FTracable;
}

ComPtr<IMetaInfo> TCustomParametre::GetMetaInfoTypeDonnee(TClasseParametre) {
    throw EAbstractError(rtl_messages::SAbstractError);
}

void TCustomParametre::DeclarerInstanciateurs(TClasseObjetSerialisable Self, IMetaInfoClasse* AMetaInfo) {
    auto classe = static_cast<TClasseParametre>(Self);
    AMetaInfo->AjouterInterface(IInstanciateur::IID, new TInstanciateurParametre(classe));
    AMetaInfo->AjouterInterface(IInstanciateurParametre::IID, new TInstanciateurParametre(classe));
}

ComPtr<IMetaInfoClasse> TCustomParametre::DeclarerMetaInfoClasse(TClasseObjetSerialisable Self) {
    TVerrouMetaInfo verrou;
    ComPtr<IMetaInfoClasse> meta = inherited::DeclarerMetaInfoClasse(Self);
    if (Supports<IAvecMetaInfoTypeDonnee>(meta)) return meta;
    ComPtr<IMetaInfo> type = static_cast<TClasseParametre>(Self)->GetMetaInfoTypeDonnee();
    meta->AjouterInterface(IAvecMetaInfoTypeDonnee::IID, new TAvecMetaInfoTypeDonnee(type.get(), meta.get()));
    if (type) LierTypeAClasseParametre(type.get(), meta.get());
    return meta;
}

// Instantiator -------------------------------------------------------------------------------------

TObject* TInstanciateurParametre::Instancier() {
    return FClasseParametre->Construire(String(), true);
}

ComPtr<ICustomParametre> TInstanciateurParametre::Instancier(const String& ANom) {
    return ComPtr<ICustomParametre>(FClasseParametre->Construire(ANom, true));
}

// Registry links -----------------------------------------------------------------------------------

TAvecMetaInfoTypeDonnee::TAvecMetaInfoTypeDonnee(IMetaInfo* AMetaInfoTypeDonnee,
                                                 IMetaInfoClasse* AMetaInfoClasse)
    : TObjetInterfacable(true), FMetaInfoTypeDonnee(AMetaInfoTypeDonnee), FMetaInfoClasse(AMetaInfoClasse) {}

TAvecMetaInfoTypeDonnee::~TAvecMetaInfoTypeDonnee() {
    // The class entry is being destroyed: only its address is compared.
    if (!FMetaInfoTypeDonnee) return;
    auto lien = Supports<IAvecClasseParametre>(FMetaInfoTypeDonnee);
    if (auto* avecClasse = dynamic_cast<TAvecClasseParametre*>(lien.get()))
        avecClasse->OublierClasse(FMetaInfoClasse);
}

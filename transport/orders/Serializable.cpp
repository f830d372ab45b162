#include "transport/orders/Serializable.h"

#include "data/settings/ParametreObject.h"
#include "foundation/diagnostics/CustomTraceur.h"
#include "foundation/serialisation/Parametres.h"
#include "foundation/text/ChainesRessources.h"
#include "transport/orders/ParametresTransport.h"

TLX_CLASS_IMPL(TSerializable)

TLX_RESOURCESTRING(Serializable, RS_MetaInfoIncompletes,
                   u"Les méta-informations de nom \"%s\" sont incomplètes ou manquantes.")

namespace {

// The entry of a class, through the class's own completion when it is a serialisable object.
ComPtr<IMetaInfoClasse> MetaInfoDeClasse(TClass AClasse) {
    if (AClasse->InheritsFrom(&TObjetSerialisable::ClassInfo))
        return static_cast<TClasseObjetSerialisable>(AClasse)->DeclarerMetaInfoClasse();
    return TSingletonMetaInfo::GetMetaInfoClasse(AClasse);
}

// The entry that leads to the parameter class of the property's type: for a class, the nearest
// entry of the class or of an ancestor that names one; for an interface, "IINTERFACE"; for any
// other type, the entry of its name.
ComPtr<IAvecClasseParametre> LienClasseParametre(const TProprietePubliee& APropriete) {
    switch (APropriete.Type) {
    case tkClass:
        for (ComPtr<IMetaInfoClasse> meta = MetaInfoDeClasse(APropriete.Classe); meta;) {
            if (auto lien = Supports<IAvecClasseParametre>(meta)) return lien;
            ComPtr<IMetaInfoClasse> parent;
            meta->GetMetaInfoParent(parent);
            meta = parent;
        }
        return nullptr;
    case tkInterface:
        return Supports<IAvecClasseParametre>(TSingletonMetaInfo::GetMetaInfoParNom(u"IINTERFACE"));
    default:
        return Supports<IAvecClasseParametre>(TSingletonMetaInfo::GetMetaInfoParNom(APropriete.NomDuType));
    }
}

ComPtr<IInstanciateurParametre> InstanciateurParametre(const TProprietePubliee& APropriete) {
    ComPtr<IAvecClasseParametre> lien = APropriete.NomDuType.empty() ? nullptr : LienClasseParametre(APropriete);
    if (!lien) return nullptr;
    ComPtr<IMetaInfoClasse> classeParametre;
    lien->GetMetaInfoClasseParametre(classeParametre);
    return Supports<IInstanciateurParametre>(classeParametre);
}

} // namespace

TSerializable::TSerializable(bool AvecComptageReferences) : TObjetSerialisable(AvecComptageReferences) {}

TSerializable::~TSerializable() = default;

// Class meta-information -------------------------------------------------------------------------

ComPtr<IMetaInfoClasse> TSerializable::DeclarerMetaInfoClasse(TClasseObjetSerialisable Self) {
    TVerrouMetaInfo verrou;
    ComPtr<IMetaInfoClasse> meta = inherited::DeclarerMetaInfoClasse(Self);
    if (Supports<IInstanciateurParametres>(meta)) return meta;
    ComPtr<IInstanciateurParametres> instanciateurs(new TInstanciateurParametres);
    DeclarerTypesParametres();
    // The list is attached only once complete: a class that cannot be described fails at each
    // use, never works with part of its properties.
    DeclarerProprietesPubliees(Self, instanciateurs.get());
    meta->AjouterInterface(IInstanciateurParametres::IID, ObjetDe<TInstanciateurParametres>(instanciateurs));
    return meta;
}

void TSerializable::DeclarerTypesParametres() {
    for (TClasseParametre classe :
         {&TParametreCardinal::ClassInfo, &TParametreInteger::ClassInfo, &TParametreInt64::ClassInfo,
          &TParametreBooleen::ClassInfo, &TParametreSingle::ClassInfo, &TParametreReal::ClassInfo,
          &TParametreDuree::ClassInfo, &TParametreString::ClassInfo, &TParametreDateTime::ClassInfo,
          &TParametreObject::ClassInfo, &TParametreInterface::ClassInfo})
        classe->DeclarerMetaInfoClasse();
}

void TSerializable::DeclarerProprietesPubliees(TClasseObjetSerialisable Self,
                                               IInstanciateurParametres* AInstanciateurs) {
    TListeProprietesPubliees proprietes(Self);
    for (size_t i = 0; i < proprietes.Count(); ++i) {
        const TProprietePubliee& propriete = *proprietes[i];
        ComPtr<IInstanciateurParametre> instanciateur = InstanciateurParametre(propriete);
        if (!instanciateur) throw Exception(Format(LoadResString(RS_MetaInfoIncompletes), propriete.NomDuType));
        AInstanciateurs->Ajouter(propriete.Libelle, instanciateur.get());
    }
}

// Parameters ---------------------------------------------------------------------------------------

const std::vector<ComPtr<ICustomParametre>>& TSerializable::Parametres() {
    if (!FParametresInstancies) {
        TVerrouMetaInfo verrou;
        ComPtr<IMetaInfoClasse> meta;
        GetMetaInfoClasse(meta);
        if (auto instanciateurs = Supports<IInstanciateurParametres>(meta)) instanciateurs->Instancier(FParametres);
        FParametresInstancies = true;
    }
    return FParametres;
}

int32_t TSerializable::NombreParametres() {
    return int32_t(Parametres().size());
}

ICustomParametre* TSerializable::Parametre(int32_t ANumero) {
    const auto& parametres = Parametres();
    if (ANumero < 0 || size_t(ANumero) >= parametres.size()) throw ERangeError(rtl_messages::SRangeError);
    return parametres[size_t(ANumero)].get();
}

TCustomParametre* TSerializable::ParametreDeClasse(int32_t ANumero, TClass AClasse) {
    TCustomParametre* parametre = Parametre(ANumero)->GetParametre();
    if (!parametre->InheritsFrom(AClasse)) throw EInvalidCast(rtl_messages::SInvalidCast);
    return parametre;
}

bool TSerializable::GetBooleen(int32_t ANumero) {
    return static_cast<TParametreBooleen*>(ParametreDeClasse(ANumero, &TParametreBooleen::ClassInfo))->GetValeur();
}

void TSerializable::SetBooleen(int32_t ANumero, bool AValeur) {
    static_cast<TParametreBooleen*>(ParametreDeClasse(ANumero, &TParametreBooleen::ClassInfo))->SetValeur(AValeur);
}

uint32_t TSerializable::GetCardinal(int32_t ANumero) {
    return static_cast<TParametreCardinal*>(ParametreDeClasse(ANumero, &TParametreCardinal::ClassInfo))->GetValeur();
}

void TSerializable::SetCardinal(int32_t ANumero, uint32_t AValeur) {
    static_cast<TParametreCardinal*>(ParametreDeClasse(ANumero, &TParametreCardinal::ClassInfo))->SetValeur(AValeur);
}

String TSerializable::GetChaine(int32_t ANumero) {
    return static_cast<TParametreString*>(ParametreDeClasse(ANumero, &TParametreString::ClassInfo))->GetValeur();
}

void TSerializable::SetChaine(int32_t ANumero, const String& AValeur) {
    static_cast<TParametreString*>(ParametreDeClasse(ANumero, &TParametreString::ClassInfo))->SetValeur(AValeur);
}

ComPtr<IInterface> TSerializable::GetInterface(int32_t ANumero) {
    return static_cast<TParametreInterface*>(ParametreDeClasse(ANumero, &TParametreInterface::ClassInfo))
        ->GetValeur();
}

void TSerializable::SetInterface(int32_t ANumero, IInterface* AValeur) {
    static_cast<TParametreInterface*>(ParametreDeClasse(ANumero, &TParametreInterface::ClassInfo))
        ->SetValeur(ComPtr<IInterface>(AValeur));
}

// Complete form ------------------------------------------------------------------------------------

void TSerializable::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    for (const auto& parametre : Parametres())
        AFormat->Serialiser(parametre.get(), AFormateur);
}

void TSerializable::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    for (const auto& parametre : Parametres())
        AFormat->Deserialiser(parametre.get(), AFormateur);
}

// Tracing ------------------------------------------------------------------------------------------

TCustomTracable& TSerializable::Tracable() {
    if (!FTracable) FTracable = std::make_unique<TCustomTracable>();
    return *FTracable;
}

bool TSerializable::GetTracageActif() {
    return Tracable().GetTracageActif();
}

void TSerializable::SetTracageActif(bool ATracageActif) {
    Tracable().SetTracageActif(ATracageActif);
}

String TSerializable::TracerAttributs(TCustomTraceur*) {
    return {};
}

String TSerializable::TracerElements(bool AComplet, TCustomTraceur* ATraceur) {
    if (!GetTracageActif()) return {};
    String texte;
    for (const auto& parametre : Parametres())
        texte += parametre->GetParametre()->Tracer(AComplet, ATraceur);
    return texte;
}

String TSerializable::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
    TCustomTraceur* traceur = ATraceur ? ATraceur : TTraceurParDefaut::TraceurParDefaut();
    String texte = traceur->TracerDebutParagraphe(u"classe", ClassName());
    traceur->SetIndentation(traceur->Indentation() + 1);
    texte += TracerAttributs(traceur);
    texte += TracerElements(AComplet, traceur);
    traceur->SetIndentation(traceur->Indentation() - 1);
    texte += traceur->TracerFinParagraphe(u"classe");
    return texte;
}

String TSerializable::DescriptionTrace() {
    return GetTracageActif() ? Tracer(false, nullptr) : String();
}

#include "transport/invocation/SerialisateursParametres.h"

#include "foundation/objects/DeclarationService.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/RecordPartage.h"
#include "foundation/rtl/Streams.h"
#include "foundation/rtl/TexteCompact.h"
#include "foundation/serialisation/CustomFormatter.h"
#include "foundation/serialisation/TexteTropLong.h"

#include <algorithm>
#include <cstring>

TLX_CLASS_IMPL(TSerialisateurParametre)
TLX_CLASS_IMPL(TSerialisateurParametreRaw)
TLX_CLASS_IMPL(TSerialisateurParametreString)
TLX_CLASS_IMPL(TSerialisateurParametreWideString)
TLX_CLASS_IMPL(TSerialisateurParametreInterface)
TLX_CLASS_IMPL(TSerialisateurParametreObject)
TLX_CLASS_IMPL(TSerialisateurParametreRecord)
TLX_CLASS_IMPL(TSerialisateurParametreTableau)
TLX_CLASS_IMPL(TSerialisateurParametreTableauDynamique)
TLX_CLASS_IMPL(TSerialisateurParametreTableauOuvert)
TLX_CLASS_IMPL(TSerialisateurParametreTableauTailleFixe)

namespace {

constexpr const char16_t* SSansTypeSerialisateur = u"Le sérialisateur %s ne connaît pas le type de ses valeurs";
constexpr const char16_t* SGenreSansSerialisateur = u"Aucun sérialisateur pour le type %s (genre %s)";
constexpr const char16_t* SCopieTableauOuvert = u"Un tableau ouvert ne se copie pas";

// Every serialiser class is readable from a serialised service descriptor.
struct TDeclarationSerialisateurs {
    TDeclarationSerialisateurs() {
        for (TClasseObjetSerialisable classe :
             {&TSerialisateurParametreRaw::ClassInfo, &TSerialisateurParametreString::ClassInfo,
              &TSerialisateurParametreWideString::ClassInfo, &TSerialisateurParametreInterface::ClassInfo,
              &TSerialisateurParametreObject::ClassInfo, &TSerialisateurParametreRecord::ClassInfo,
              &TSerialisateurParametreTableauDynamique::ClassInfo, &TSerialisateurParametreTableauOuvert::ClassInfo,
              &TSerialisateurParametreTableauTailleFixe::ClassInfo})
            classe->DeclarerMetaInfoClasse();
    }
} g_declarationSerialisateurs;

void TracerEntierSerialisateur(IFormatter* AFormateur, const char16_t* ANom, int32_t AValeur) {
    AFormateur->BeginWriteSection(ANom);
    AFormateur->WriteInteger(AValeur);
    AFormateur->EndWriteSection();
}

const uint8_t* OctetsDe(const void* AValeur) { return static_cast<const uint8_t*>(AValeur); }
uint8_t* OctetsDe(void* AValeur) { return static_cast<uint8_t*>(AValeur); }

} // namespace

// TSerialisateurParametre ---------------------------------------------------------------------

void TSerialisateurParametre::SetTypeValeur(const TOperationsValeur& AOperations, size_t ATaille) {
    FOperations = AOperations;
    FTailleValeur = ATaille;
    FTypeConnu = true;
}

void TSerialisateurParametre::VerifierTypeConnu() const {
    if (!FTypeConnu) throw EInvalidOperation(Format(SSansTypeSerialisateur, ClassName()));
}

TConteneurParametre* TSerialisateurParametre::CreerConteneur(const String& ANom) {
    VerifierTypeConnu();
    return new TConteneurParametre(ANom, FTailleValeur, FOperations);
}

void TSerialisateurParametre::DetruireConteneur(TConteneurParametre* AConteneur, bool ALibererValeur) {
    if (!AConteneur) return;
    std::unique_ptr<TConteneurParametre> conteneur(AConteneur);
    ReinitialiserMemoire(conteneur->Valeur(), ALibererValeur);
}

void TSerialisateurParametre::ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                     bool ASurPlace) {
    EcrireValeur(AConteneur->Valeur(), AFormateur, ASurPlace);
}

void TSerialisateurParametre::FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                     bool ASurPlace) {
    LireValeur(AConteneur->Valeur(), AFormateur, ASurPlace);
}

void TSerialisateurParametre::TracerInfoInvocation(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->BeginWriteSection(u"Classe");
    AFormateur->WriteString(ClassName());
    AFormateur->EndWriteSection();
    TracerElements(AFormateur);
}

// TSerialisateurParametreRaw --------------------------------------------------------------------

TSerialisateurParametreRaw::TSerialisateurParametreRaw(int32_t ATaille, size_t ATailleMemoire, bool ABooleen)
    : TSerialisateurParametre(true), FTaille(ATaille), FTailleMemoire(ATailleMemoire), FBooleen(ABooleen) {}

void TSerialisateurParametreRaw::CopierMemoire(const void* ASource, void* ADestination, bool) {
    std::memmove(ADestination, ASource, FTailleMemoire);
}

void TSerialisateurParametreRaw::ReinitialiserMemoire(void* AValeur, bool) {
    std::memset(AValeur, 0, FTailleMemoire);
}

void TSerialisateurParametreRaw::EcrireValeur(const void* AValeur, IFormatter* AFormateur, bool) {
    AFormateur->WriteBuffer(AValeur, FTaille);
}

void TSerialisateurParametreRaw::LireValeur(void* AValeur, IFormatter* AFormateur, bool) {
    if (FBooleen) {
        uint8_t octet = 0;
        AFormateur->ReadBuffer(&octet, 1);
        *static_cast<bool*>(AValeur) = octet != 0;
        return;
    }
    AFormateur->ReadBuffer(AValeur, FTaille);
}

void TSerialisateurParametreRaw::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->WriteInteger(FTaille);
}

void TSerialisateurParametreRaw::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    int32_t taille = 0;
    AFormateur->ReadInteger(taille);
    if (taille < 0) throw EReadError(rtl_messages::SReadError);
    FTaille = taille;
    FTailleMemoire = size_t(taille);
    FBooleen = false;
}

void TSerialisateurParametreRaw::TracerElements(IFormatter* AFormateur) {
    TracerEntierSerialisateur(AFormateur, u"Taille", FTaille);
}

// TSerialisateurParametreString ------------------------------------------------------------------

TSerialisateurParametreString::TSerialisateurParametreString(bool AvecComptageReferences)
    : TSerialisateurParametre(AvecComptageReferences) {
    SetTypeValeur(TOperationsValeur::De<String>(), sizeof(String));
}

void TSerialisateurParametreString::CopierMemoire(const void* ASource, void* ADestination, bool) {
    *static_cast<String*>(ADestination) = *static_cast<const String*>(ASource);
}

void TSerialisateurParametreString::ReinitialiserMemoire(void* AValeur, bool) {
    static_cast<String*>(AValeur)->clear();
}

void TSerialisateurParametreString::EcrireValeur(const void* AValeur, IFormatter* AFormateur, bool) {
    AFormateur->WriteString(*static_cast<const String*>(AValeur));
}

void TSerialisateurParametreString::LireValeur(void* AValeur, IFormatter* AFormateur, bool) {
    AFormateur->ReadString(*static_cast<String*>(AValeur));
}

// TSerialisateurParametreInterface -------------------------------------------------------------------

TSerialisateurParametreInterface::TSerialisateurParametreInterface(const TDescriptionType& AType)
    : TSerialisateurParametre(true), FGuid(AType.Guid), FType(&AType) {
    SetTypeValeur(AType.Operations, AType.Taille);
}

void TSerialisateurParametreInterface::CopierMemoire(const void* ASource, void* ADestination, bool) {
    VerifierTypeConnu();
    FOperations.Copier(ASource, ADestination);
}

void TSerialisateurParametreInterface::ReinitialiserMemoire(void* AValeur, bool) {
    VerifierTypeConnu();
    FOperations.Reinitialiser(AValeur);
}

void TSerialisateurParametreInterface::EcrireValeur(const void* AValeur, IFormatter* AFormateur, bool ASurPlace) {
    VerifierTypeConnu();
    IInterface* valeur = FType->VersInterface(AValeur);
    if (!ASurPlace)
        AFormateur->WriteInterface(valeur, &TFSComplet::ClassInfo);
    else if (valeur)
        TFSComplet::ClassInfo.Serialiser(valeur, AFormateur);
}

void TSerialisateurParametreInterface::LireValeur(void* AValeur, IFormatter* AFormateur, bool ASurPlace) {
    VerifierTypeConnu();
    if (ASurPlace) {
        if (IInterface* valeur = FType->VersInterface(AValeur)) TFSComplet::ClassInfo.Deserialiser(valeur, AFormateur);
        return;
    }
    ComPtr<IInterface> lu = AFormateur->ReadInterface(&TFSComplet::ClassInfo);
    if (!FType->DepuisInterface(AValeur, lu.get())) LibererObjetLu(lu);
}

void TSerialisateurParametreInterface::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->WriteGUID(FGuid);
}

void TSerialisateurParametreInterface::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->ReadGUID(FGuid);
    FType = nullptr;
    FTypeConnu = false;
}

void TSerialisateurParametreInterface::TracerElements(IFormatter* AFormateur) {
    AFormateur->BeginWriteSection(u"Guid");
    AFormateur->WriteGUID(FGuid);
    AFormateur->EndWriteSection();
}

// TSerialisateurParametreObject ---------------------------------------------------------------------

TSerialisateurParametreObject::TSerialisateurParametreObject(const TDescriptionType& AType)
    : TSerialisateurParametre(true), FType(&AType) {
    SetTypeValeur(AType.Operations, AType.Taille);
}

TObject* TSerialisateurParametreObject::Objet(const void* AValeur) const {
    VerifierTypeConnu();
    return FType->VersObjet(AValeur);
}

void TSerialisateurParametreObject::CopierMemoire(const void* ASource, void* ADestination, bool ALibererDestination) {
    TObject* source = Objet(ASource);
    TObject* destination = Objet(ADestination);
    if (source == destination) return;
    if (ALibererDestination) delete destination;
    FType->DepuisObjet(ADestination, source);
}

void TSerialisateurParametreObject::ReinitialiserMemoire(void* AValeur, bool ALiberer) {
    if (ALiberer) delete Objet(AValeur);
    FType->DepuisObjet(AValeur, nullptr);
}

void TSerialisateurParametreObject::EcrireValeur(const void* AValeur, IFormatter* AFormateur, bool ASurPlace) {
    TObject* objet = Objet(AValeur);
    if (!ASurPlace)
        AFormateur->WriteObject(objet, &TFSComplet::ClassInfo);
    else if (objet)
        TFSComplet::ClassInfo.Serialiser(InterfaceDe(objet), AFormateur);
}

void TSerialisateurParametreObject::LireValeur(void* AValeur, IFormatter* AFormateur, bool ASurPlace) {
    TObject* objet = Objet(AValeur);
    if (ASurPlace) {
        if (objet) TFSComplet::ClassInfo.Deserialiser(InterfaceDe(objet), AFormateur);
        return;
    }
    std::unique_ptr<TObject> lu(AFormateur->ReadObject(&TFSComplet::ClassInfo));
    if (!FType->DepuisObjet(AValeur, lu.get())) throw EReadError(rtl_messages::SReadError);
    lu.release();
}

// TSerialisateurParametreRecord ----------------------------------------------------------------------

TSerialisateurParametreRecord::TSerialisateurParametreRecord(int32_t ATaille,
                                                             TypeListeInfoParametresServiceInvocable AChamps)
    : TSerialisateurParametre(true), FTaille(ATaille), FChamps(std::move(AChamps)) {}

ComPtr<ISerialisateurParametre> TSerialisateurParametreRecord::Dupliquer() {
    TypeListeInfoParametresServiceInvocable champs;
    champs.FInfoParametres.reserve(FChamps.FInfoParametres.size());
    for (const auto& champ : FChamps.FInfoParametres) {
        champs.FInfoParametres.push_back(std::make_shared<TInfoParametreServiceInvocable>());
        champs.FInfoParametres.back()->CopierDe(*champ);
    }
    auto* copie = new TSerialisateurParametreRecord(FTaille, std::move(champs));
    ComPtr<ISerialisateurParametre> resultat(copie);
    copie->ReprendreTypeValeur(*this);
    return resultat;
}

void TSerialisateurParametreRecord::CopierMemoire(const void* ASource, void* ADestination, bool ALibererDestination) {
    for (const auto& champ : FChamps.FInfoParametres)
        champ->CopierMemoireEx(OctetsDe(ASource) + champ->FOffsetMemoire, OctetsDe(ADestination) + champ->FOffsetMemoire,
                               ALibererDestination);
}

void TSerialisateurParametreRecord::ReinitialiserMemoire(void* AValeur, bool ALiberer) {
    for (const auto& champ : FChamps.FInfoParametres)
        champ->ReinitialiserMemoireEx(OctetsDe(AValeur) + champ->FOffsetMemoire, ALiberer);
}

void TSerialisateurParametreRecord::EcrireValeur(const void* AValeur, IFormatter* AFormateur, bool ASurPlace) {
    for (const auto& champ : FChamps.FInfoParametres)
        champ->EcrireValeurEx(OctetsDe(AValeur) + champ->FOffsetMemoire, AFormateur, ASurPlace);
}

void TSerialisateurParametreRecord::LireValeur(void* AValeur, IFormatter* AFormateur, bool ASurPlace) {
    for (const auto& champ : FChamps.FInfoParametres) {
        try {
            champ->LireValeurEx(OctetsDe(AValeur) + champ->FOffsetMemoire, AFormateur, ASurPlace);
        } catch (const ETexteTropLong& e) {
            throw e.Dans(champ->FNom);
        }
    }
}

void TSerialisateurParametreRecord::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->WriteInteger(FTaille);
    FChamps.Serialiser(AFormateur);
}

void TSerialisateurParametreRecord::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->ReadInteger(FTaille);
    FChamps.Deserialiser(AFormateur);
    FTypeConnu = false;
}

void TSerialisateurParametreRecord::SerialiserTailleMemoire(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->WriteInteger(FTaille);
}

void TSerialisateurParametreRecord::DeserialiserTailleMemoire(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->ReadInteger(FTaille);
}

bool TSerialisateurParametreRecord::GetListeInfoParametreDeNom(const String& AChemin,
                                                               std::vector<TInfoParametreServiceInvocable*>& AListe) {
    return FChamps.GetListeInfoParametreDeNom(AChemin, AListe);
}

void TSerialisateurParametreRecord::TracerElements(IFormatter* AFormateur) {
    TracerEntierSerialisateur(AFormateur, u"Taille", FTaille);
    AFormateur->BeginWriteSection(u"InfoChamps");
    FChamps.TracerInfoInvocation(AFormateur);
    AFormateur->EndWriteSection();
}

// TSerialisateurParametreTableau ----------------------------------------------------------------------

TSerialisateurParametreTableau::TSerialisateurParametreTableau(bool AvecComptageReferences)
    : TSerialisateurParametre(AvecComptageReferences) {
    FElements.FNom = u"Elements";
    FElements.FPlusieursParametres = true;
}

TSerialisateurParametreTableau::TSerialisateurParametreTableau(ISerialisateurParametre* AElement,
                                                               size_t ATailleElement)
    : TSerialisateurParametreTableau(true) {
    FElements.FSerialisateur = AElement;
    FTailleElement = ATailleElement;
}

ComPtr<ISerialisateurParametre> TSerialisateurParametreTableau::CopierTableauVers(TSerialisateurParametreTableau* ACopie) const {
    ComPtr<ISerialisateurParametre> resultat(ACopie);
    ACopie->FElements.CopierDe(FElements);
    ACopie->FTailleElement = FTailleElement;
    ACopie->ReprendreTypeValeur(*this);
    return resultat;
}

void TSerialisateurParametreTableau::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    FElements.Serialiser(AFormateur);
}

void TSerialisateurParametreTableau::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    FElements.Deserialiser(AFormateur);
    FTailleElement = 0;
    FTypeConnu = false;
}

bool TSerialisateurParametreTableau::GetListeInfoParametreDeNom(const String& AChemin,
                                                                std::vector<TInfoParametreServiceInvocable*>& AListe) {
    // A list that names the elements without owning them.
    TypeListeInfoParametresServiceInvocable liste;
    liste.FInfoParametres.emplace_back(std::shared_ptr<TInfoParametreServiceInvocable>(), &FElements);
    return liste.GetListeInfoParametreDeNom(AChemin, AListe);
}

void TSerialisateurParametreTableau::TracerElements(IFormatter* AFormateur) {
    AFormateur->BeginWriteSection(u"SousParametreElements");
    FElements.TracerInfoInvocation(AFormateur);
    AFormateur->EndWriteSection();
}

void TSerialisateurParametreTableau::VerifierNombreLu(int64_t ANombre, IFormatter* AFormateur) const {
    const int64_t taille = ANombre * std::max<int64_t>(1, FElements.TailleMemoireEx());
    if (ANombre < 0 || taille > 4 * AFormateur->GetStream()->Size()) throw EReadError(rtl_messages::SReadError);
}

// TSerialisateurParametreTableauDynamique -----------------------------------------------------------

TSerialisateurParametreTableauDynamique::TSerialisateurParametreTableauDynamique(ISerialisateurParametre* AElement,
                                                                                 const TTypeInfo* ATableau)
    : TSerialisateurParametreTableau(AElement, ATableau->ElSize), FTableau(ATableau) {}

ComPtr<ISerialisateurParametre> TSerialisateurParametreTableauDynamique::Dupliquer() {
    auto* copie = new TSerialisateurParametreTableauDynamique(true);
    copie->FTableau = FTableau;
    return CopierTableauVers(copie);
}

const TTypeInfo& TSerialisateurParametreTableauDynamique::Tableau() const {
    if (!FTableau) throw EInvalidOperation(Format(SSansTypeSerialisateur, ClassName()));
    return *FTableau;
}

void TSerialisateurParametreTableauDynamique::CopierMemoire(const void* ASource, void* ADestination,
                                                            bool ALibererDestination) {
    if (ASource == ADestination) return;
    const TTypeInfo& t = Tableau();
    const size_t n = t.Length(ASource);
    ReinitialiserMemoire(ADestination, ALibererDestination);
    t.SetLength(ADestination, n);
    for (size_t i = 0; i < n; ++i)
        FElements.CopierMemoireEx(t.Element(const_cast<void*>(ASource), i), t.Element(ADestination, i), false);
}

void TSerialisateurParametreTableauDynamique::ReinitialiserMemoire(void* AValeur, bool ALiberer) {
    const TTypeInfo& t = Tableau();
    if (ALiberer)
        for (size_t i = 0, n = t.Length(AValeur); i < n; ++i) FElements.ReinitialiserMemoireEx(t.Element(AValeur, i), true);
    t.SetLength(AValeur, 0);
}

void TSerialisateurParametreTableauDynamique::EcrireValeur(const void* AValeur, IFormatter* AFormateur,
                                                           bool ASurPlace) {
    const TTypeInfo& t = Tableau();
    const size_t n = t.Length(AValeur);
    if (n > size_t(INT32_MAX)) throw EWriteError(rtl_messages::SWriteError);
    AFormateur->WriteInteger(int32_t(n));
    for (size_t i = 0; i < n; ++i) FElements.EcrireValeurEx(t.Element(const_cast<void*>(AValeur), i), AFormateur, ASurPlace);
}

void TSerialisateurParametreTableauDynamique::LireValeur(void* AValeur, IFormatter* AFormateur, bool ASurPlace) {
    const TTypeInfo& t = Tableau();
    t.SetLength(AValeur, 0);
    int32_t n = 0;
    AFormateur->ReadInteger(n);
    VerifierNombreLu(n, AFormateur);
    t.SetLength(AValeur, size_t(n));
    for (int32_t i = 0; i < n; ++i) FElements.LireValeurEx(t.Element(AValeur, size_t(i)), AFormateur, ASurPlace);
}

// TSerialisateurParametreTableauOuvert -------------------------------------------------------------

TSerialisateurParametreTableauOuvert::TSerialisateurParametreTableauOuvert(ISerialisateurParametre* AElement,
                                                                           const TDescriptionType& AType)
    : TSerialisateurParametreTableau(AElement, AType.Info->Size), FType(&AType) {
    SetTypeValeur(AType.Operations, AType.Taille);
}

ComPtr<ISerialisateurParametre> TSerialisateurParametreTableauOuvert::Dupliquer() {
    auto* copie = new TSerialisateurParametreTableauOuvert(true);
    copie->FType = FType;
    return CopierTableauVers(copie);
}

void TSerialisateurParametreTableauOuvert::CopierMemoire(const void*, void*, bool) {
    throw EInvalidOperation(SCopieTableauOuvert);
}

void TSerialisateurParametreTableauOuvert::ReinitialiserMemoire(void* AValeur, bool ALiberer) {
    VerifierTypeConnu();
    if (ALiberer) {
        size_t n = 0;
        const uint8_t* elements = OctetsDe(FType->Elements(AValeur, n));
        for (size_t i = 0; i < n; ++i) FElements.ReinitialiserMemoireEx(const_cast<uint8_t*>(elements) + i * FTailleElement, true);
    }
    FType->Preparer(AValeur, 0);
}

void TSerialisateurParametreTableauOuvert::EcrireValeur(const void* AValeur, IFormatter* AFormateur, bool ASurPlace) {
    VerifierTypeConnu();
    size_t n = 0;
    const uint8_t* elements = OctetsDe(FType->Elements(AValeur, n));
    if (n > size_t(INT32_MAX)) throw EWriteError(rtl_messages::SWriteError);
    AFormateur->WriteInteger(int32_t(n) - 1);
    for (size_t i = 0; i < n; ++i) FElements.EcrireValeurEx(elements + i * FTailleElement, AFormateur, ASurPlace);
}

void TSerialisateurParametreTableauOuvert::LireValeur(void* AValeur, IFormatter* AFormateur, bool ASurPlace) {
    VerifierTypeConnu();
    int32_t haut = 0;
    AFormateur->ReadInteger(haut);
    if (haut < -1) throw EReadError(rtl_messages::SReadError);
    const int64_t n = int64_t(haut) + 1;
    VerifierNombreLu(n, AFormateur);
    uint8_t* elements = OctetsDe(FType->Preparer(AValeur, size_t(n)));
    for (int64_t i = 0; i < n; ++i) FElements.LireValeurEx(elements + size_t(i) * FTailleElement, AFormateur, ASurPlace);
}

// TSerialisateurParametreTableauTailleFixe ---------------------------------------------------------

TSerialisateurParametreTableauTailleFixe::TSerialisateurParametreTableauTailleFixe(ISerialisateurParametre* AElement,
                                                                                   size_t ATailleElement,
                                                                                   int32_t ANombre)
    : TSerialisateurParametreTableau(AElement, ATailleElement), FNombre(ANombre) {}

ComPtr<ISerialisateurParametre> TSerialisateurParametreTableauTailleFixe::Dupliquer() {
    auto* copie = new TSerialisateurParametreTableauTailleFixe(true);
    copie->FNombre = FNombre;
    return CopierTableauVers(copie);
}

int32_t TSerialisateurParametreTableauTailleFixe::TailleMemoire() {
    return FNombre * FElements.TailleMemoireEx();
}

void TSerialisateurParametreTableauTailleFixe::CopierMemoire(const void* ASource, void* ADestination,
                                                             bool ALibererDestination) {
    if (FTailleElement == 0) throw EInvalidOperation(Format(SSansTypeSerialisateur, ClassName()));
    for (int32_t i = 0; i < FNombre; ++i)
        FElements.CopierMemoireEx(OctetsDe(ASource) + size_t(i) * FTailleElement,
                                  OctetsDe(ADestination) + size_t(i) * FTailleElement, ALibererDestination);
}

void TSerialisateurParametreTableauTailleFixe::ReinitialiserMemoire(void* AValeur, bool ALiberer) {
    if (FTailleElement == 0) throw EInvalidOperation(Format(SSansTypeSerialisateur, ClassName()));
    for (int32_t i = 0; i < FNombre; ++i) FElements.ReinitialiserMemoireEx(OctetsDe(AValeur) + size_t(i) * FTailleElement, ALiberer);
}

void TSerialisateurParametreTableauTailleFixe::EcrireValeur(const void* AValeur, IFormatter* AFormateur,
                                                            bool ASurPlace) {
    if (FTailleElement == 0) throw EInvalidOperation(Format(SSansTypeSerialisateur, ClassName()));
    for (int32_t i = 0; i < FNombre; ++i)
        FElements.EcrireValeurEx(OctetsDe(AValeur) + size_t(i) * FTailleElement, AFormateur, ASurPlace);
}

void TSerialisateurParametreTableauTailleFixe::LireValeur(void* AValeur, IFormatter* AFormateur, bool ASurPlace) {
    if (FTailleElement == 0) throw EInvalidOperation(Format(SSansTypeSerialisateur, ClassName()));
    for (int32_t i = 0; i < FNombre; ++i)
        FElements.LireValeurEx(OctetsDe(AValeur) + size_t(i) * FTailleElement, AFormateur, ASurPlace);
}

void TSerialisateurParametreTableauTailleFixe::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametreTableau::Serialiser(AFormateur, AFormat);
    AFormateur->WriteInteger(FNombre);
}

void TSerialisateurParametreTableauTailleFixe::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametreTableau::Deserialiser(AFormateur, AFormat);
    AFormateur->ReadInteger(FNombre);
    if (FNombre < 0) throw EReadError(rtl_messages::SReadError);
}

void TSerialisateurParametreTableauTailleFixe::TracerElements(IFormatter* AFormateur) {
    TSerialisateurParametreTableau::TracerElements(AFormateur);
    TracerEntierSerialisateur(AFormateur, u"NombreElements", FNombre);
}

// Choosing a serialiser ---------------------------------------------------------------------------

namespace {

// A compact text field (TexteCompact.h) travels as a string, and its serialiser writes itself
// as the string one (no class of its own): a record's descriptor and values keep their bytes
// whichever form its texts have in memory.
class TSerialisateurParametreTexteCompact : public TSerialisateurParametreString {
public:
    TSerialisateurParametreTexteCompact() {
        SetTypeValeur(TOperationsValeur::De<TTexteCompact>(), sizeof(TTexteCompact));
    }
    void CopierMemoire(const void* ASource, void* ADestination, bool) override {
        *static_cast<TTexteCompact*>(ADestination) = *static_cast<const TTexteCompact*>(ASource);
    }
    void ReinitialiserMemoire(void* AValeur, bool) override { static_cast<TTexteCompact*>(AValeur)->clear(); }
    void EcrireValeur(const void* AValeur, IFormatter* AFormateur, bool) override {
        AFormateur->WriteString(static_cast<const TTexteCompact*>(AValeur)->Texte());
    }
    void LireValeur(void* AValeur, IFormatter* AFormateur, bool) override {
        String texte;
        AFormateur->ReadString(texte);
        *static_cast<TTexteCompact*>(AValeur) = texte;
    }
};

// A record's field descriptors, laid out in the product's 32-bit layout, and its size there.
struct TChampsRecord {
    int32_t Taille = 0;
    TypeListeInfoParametresServiceInvocable Champs;
};
TChampsRecord ChampsRecord(const TTypeInfo* AType);

// A shared record field (RecordPartage.h) travels as its record, and its serialiser writes itself
// as the record one: in memory the field is its handle, written as the record it stands for and
// read into the thread's buffer of the record type, then shared.
class TSerialisateurParametrePartage : public TSerialisateurParametreRecord {
public:
    explicit TSerialisateurParametrePartage(const TTypeInfo* AType)
        : TSerialisateurParametrePartage(AType, ChampsRecord(AType->ElType)) {}
    void CopierMemoire(const void* ASource, void* ADestination, bool) override {
        std::memcpy(ADestination, ASource, FType->Size);
    }
    void ReinitialiserMemoire(void* AValeur, bool) override { std::memset(AValeur, 0, FType->Size); }
    void EcrireValeur(const void* AValeur, IFormatter* AFormateur, bool ASurPlace) override {
        TSerialisateurParametreRecord::EcrireValeur(FType->ValeurPartagee(AValeur), AFormateur, ASurPlace);
    }
    void LireValeur(void* AValeur, IFormatter* AFormateur, bool ASurPlace) override {
        void* tampon = FType->TamponPartage(AValeur);
        TSerialisateurParametreRecord::LireValeur(tampon, AFormateur, ASurPlace);
        FType->AffecterPartage(AValeur, tampon);
    }
    // The handle's fields lie in the shared value, not beside the record holding it.
    bool GetListeInfoParametreDeNom(const String&, std::vector<TInfoParametreServiceInvocable*>&) override {
        return false;
    }
    ComPtr<ISerialisateurParametre> Dupliquer() override {
        return ComPtr<ISerialisateurParametre>(new TSerialisateurParametrePartage(FType));
    }

private:
    TSerialisateurParametrePartage(const TTypeInfo* AType, TChampsRecord AChamps)
        : TSerialisateurParametreRecord(AChamps.Taille, std::move(AChamps.Champs)), FType(AType) {}
    const TTypeInfo* FType;
};

// A value's alignment in the product's 32-bit records.
int32_t Alignement32(const TTypeInfo* AType, int32_t ATaille) {
    if (AType->Kind == tkTexteCompact) return 4;
    if (AType->Kind == tkRecordPartage) return Alignement32(AType->ElType, ATaille);
    switch (AType->Kind) {
    case tkUString:
    case tkDynArray:
    case tkClass:
        return 4;
    case tkRecord: {
        int32_t alignement = 1;
        for (size_t i = 0; i < AType->NbChamps; ++i)
            alignement = std::max(alignement, Alignement32(AType->Champs[i].Type,
                                                           CreerSerialisateurDeType(AType->Champs[i].Type)->TailleMemoire()));
        return alignement;
    }
    case tkArray:
        return AType->ElType ? Alignement32(AType->ElType, int32_t(AType->ElType->Size)) : 1;
    default:
        return ATaille == 1 || ATaille == 2 || ATaille == 4 || ATaille == 8 ? ATaille : (ATaille > 8 ? 8 : 1);
    }
}

TChampsRecord ChampsRecord(const TTypeInfo* AType) {
    TypeListeInfoParametresServiceInvocable champs;
    int32_t position = 0, alignement = 1;
    for (size_t i = 0; i < AType->NbChamps; ++i) {
        const TChampInfo& champ = AType->Champs[i];
        auto info = std::make_unique<TInfoParametreServiceInvocable>(String(champ.Nom), TypeModesParametre{},
                                                                     CreerSerialisateurDeType(champ.Type).get());
        const int32_t taille = info->TailleMemoireEx();
        const int32_t a = Alignement32(champ.Type, taille);
        alignement = std::max(alignement, a);
        position = (position + a - 1) / a * a;
        info->FOffset = position;
        info->FOffsetMemoire = champ.Offset;
        position += taille;
        champs.FInfoParametres.push_back(std::move(info));
    }
    return {(position + alignement - 1) / alignement * alignement, std::move(champs)};
}

ComPtr<ISerialisateurParametre> CreerSerialisateurRecord(const TTypeInfo* AType) {
    TChampsRecord champs = ChampsRecord(AType);
    return ComPtr<ISerialisateurParametre>(new TSerialisateurParametreRecord(champs.Taille, std::move(champs.Champs)));
}

int32_t TailleRaw(const TTypeInfo* AType) {
    return AType->Kind == tkFloat && AType->FloatType == ftExtended ? 10 : int32_t(AType->Size);
}

} // namespace

ComPtr<ISerialisateurParametre> CreerSerialisateurDeType(const TTypeInfo* AType) {
    auto raw = [&](int32_t ATaille) {
        const bool booleen = AType->Kind == tkEnumeration && StringView(AType->Name) == u"Boolean";
        return ComPtr<ISerialisateurParametre>(new TSerialisateurParametreRaw(ATaille, AType->Size, booleen));
    };
    if (AType->Kind == tkTexteCompact) return ComPtr<ISerialisateurParametre>(new TSerialisateurParametreTexteCompact());
    if (AType->Kind == tkRecordPartage) return ComPtr<ISerialisateurParametre>(new TSerialisateurParametrePartage(AType));
    switch (AType->Kind) {
    case tkInteger:
    case tkChar:
    case tkEnumeration:
    case tkWChar:
    case tkFloat:
    case tkSet:
    case tkInt64:
        return raw(TailleRaw(AType));
    case tkUString:
        return ComPtr<ISerialisateurParametre>(new TSerialisateurParametreString());
    case tkWString:
        return ComPtr<ISerialisateurParametre>(new TSerialisateurParametreWideString());
    case tkArray:
        if (!AType->ElType) return raw(int32_t(AType->Size));
        return ComPtr<ISerialisateurParametre>(new TSerialisateurParametreTableauTailleFixe(
            CreerSerialisateurDeType(AType->ElType).get(), AType->ElSize, int32_t(AType->ElCount)));
    case tkRecord:
        if (AType == TypeInfo<TGUID>()) return raw(16);
        if (StringView(AType->Name) == u"TypeQuantiteViolation") {
            ComPtr<ISerialisateurParametre> record = CreerSerialisateurRecord(AType);
            return raw(record->TailleMemoire());
        }
        return CreerSerialisateurRecord(AType);
    case tkDynArray: {
        if (!AType->ElType) {
            auto* element = new TSerialisateurParametreRaw(int32_t(AType->ElSize), AType->ElSize);
            return ComPtr<ISerialisateurParametre>(new TSerialisateurParametreTableauDynamique(element, AType));
        }
        return ComPtr<ISerialisateurParametre>(
            new TSerialisateurParametreTableauDynamique(CreerSerialisateurDeType(AType->ElType).get(), AType));
    }
    default:
        throw Exception(Format(SGenreSansSerialisateur, AType->Name, TypeKindName(AType->Kind)));
    }
}

ComPtr<ISerialisateurParametre> DupliquerSerialisateur(ISerialisateurParametre* ASerialisateur) {
    if (auto* serialisateur = ObjetDe<TSerialisateurParametre>(ASerialisateur)) return serialisateur->Dupliquer();
    return ComPtr<ISerialisateurParametre>(ASerialisateur);
}

ComPtr<ISerialisateurParametre> CreerSerialisateur(const TDescriptionType& AType) {
    switch (AType.Genre) {
    case gtpInterface:
        return ComPtr<ISerialisateurParametre>(new TSerialisateurParametreInterface(AType));
    case gtpObjet:
        return ComPtr<ISerialisateurParametre>(new TSerialisateurParametreObject(AType));
    case gtpTableauOuvert:
        return ComPtr<ISerialisateurParametre>(
            new TSerialisateurParametreTableauOuvert(CreerSerialisateurDeType(AType.Info).get(), AType));
    case gtpTableauInterfaces: {
        // A count, then each element as an interface parameter is written.
        ComPtr<ISerialisateurParametre> element = CreerSerialisateur(*AType.Element);
        ComPtr<ISerialisateurParametre> tableau(new TSerialisateurParametreTableauDynamique(element.get(), AType.Info));
        ObjetDe<TSerialisateurParametre>(tableau.get())->SetTypeValeur(AType.Operations, AType.Taille);
        return tableau;
    }
    case gtpValeur:
        break;
    }
    ComPtr<ISerialisateurParametre> serialisateur = CreerSerialisateurDeType(AType.Info);
    ObjetDe<TSerialisateurParametre>(serialisateur.get())->SetTypeValeur(AType.Operations, AType.Taille);
    return serialisateur;
}

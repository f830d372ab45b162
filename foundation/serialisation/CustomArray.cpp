#include "foundation/serialisation/CustomArray.h"

#include "foundation/diagnostics/CustomTraceur.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/MethodesObject.h"

#include <utility>

TLX_CLASS_IMPL(TCustomArray)
TLX_CLASS_IMPL(TInstanciateurArray)
TLX_CLASS_IMPL(TAvecMetaInfoTypeElements)
TLX_CLASS_IMPL(TAvecClasseArray)

namespace {

String Entier(int64_t AValeur) {
    return IntToStr(AValeur);
}

TCustomTraceur* TraceurOuParDefaut(TCustomTraceur* ATraceur) {
    return ATraceur ? ATraceur : TTraceurParDefaut::TraceurParDefaut();
}

// The type's entry points back to AMetaInfoClasse, unless it already names an array class.
void LierTypeAClasseArray(IMetaInfo* AMetaInfoTypeElements, IMetaInfoClasse* AMetaInfoClasse) {
    auto lien = Supports<IAvecClasseArray>(AMetaInfoTypeElements);
    if (!lien) {
        AMetaInfoTypeElements->AjouterInterface(IAvecClasseArray::IID, new TAvecClasseArray(AMetaInfoClasse));
        return;
    }
    // A link emptied by the end of its class's entry is free again.
    ComPtr<IMetaInfoClasse> classe;
    lien->GetMetaInfoClasseArray(classe);
    if (!classe) lien->SetMetaInfoClasseArray(AMetaInfoClasse);
}

} // namespace

TCustomArray::TCustomArray(int32_t AIncrementTaille)
    : TObjetSerialisable(false), IncrementTaille(AIncrementTaille) {}

TCustomArray::~TCustomArray() = default;

// Serialised form --------------------------------------------------------------------------------

void TCustomArray::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    AFormateur->WriteInteger(GetTaille());
    AFormateur->WriteInteger(IncrementTaille);
    AFormateur->WriteBool(LibererElements);
    AFormateur->WriteBool(FTrie);
    AFormateur->WriteInteger(FModeComparaison);
    AFormateur->WriteObject(FParamComparaison, AFormat);
    AFormateur->WriteBool(FToujoursTrie);
    AFormateur->WriteBool(FDoublonsAutorises);
    AFormateur->WriteBool(Tracable);
    const int32_t nombre = GetNombreElements();
    AFormateur->WriteInteger(nombre);
    for (int32_t i = 0; i < nombre; ++i) SerialiserElement(i, AFormateur, AFormat);
}

void TCustomArray::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    Vider();
    int32_t taille = 0;
    AFormateur->ReadInteger(taille);
    SetTaille(taille);
    AFormateur->ReadInteger(IncrementTaille);
    AFormateur->ReadBool(LibererElements);
    AFormateur->ReadBool(FTrie);
    AFormateur->ReadInteger(FModeComparaison);
    FParamComparaisonLu = std::shared_ptr<TObject>(AFormateur->ReadObject(AFormat));
    FParamComparaison = FParamComparaisonLu.get();
    AFormateur->ReadBool(FToujoursTrie);
    AFormateur->ReadBool(FDoublonsAutorises);
    AFormateur->ReadBool(Tracable);
    int32_t nombre = 0;
    AFormateur->ReadInteger(nombre);
    if (nombre < 0) throw ERangeError(rtl_messages::SRangeError);
    TStream* flux = AFormateur->GetStream();
    const int32_t octets = OctetsMinimauxParElement();
    const int64_t maximum =
        octets > 0 ? (flux->Size() - flux->Position()) / octets : int64_t(NombreMaximalElementsSansOctets);
    if (nombre > maximum) throw EReadError(rtl_messages::SReadError);
    SetNombreElements(nombre);
    for (int32_t i = 0; i < nombre; ++i) DeserialiserElement(i, AFormateur, AFormat);
}

// Settings and sorting ------------------------------------------------------------------------------

void TCustomArray::SetModeComparaison(int32_t AMode) {
    if (AMode == FModeComparaison) return;
    if (FToujoursTrie) {
        Trier(AMode, FParamComparaison);
    } else {
        FModeComparaison = AMode;
        FTrie = false;
    }
}

void TCustomArray::SetToujoursTrie(bool AValeur) {
    if (AValeur == FToujoursTrie) return;
    if (AValeur)
        Trier(FModeComparaison, FParamComparaison);
    else
        FDoublonsAutorises = true;
    FToujoursTrie = AValeur;
}

void TCustomArray::SetDoublonsAutorises(bool AValeur) {
    if (AValeur == FDoublonsAutorises) return;
    if (AValeur) {
        FDoublonsAutorises = true;
        return;
    }
    SetToujoursTrie(true);
    FDoublonsAutorises = ContientDoublons(FModeComparaison, FParamComparaison);
}

void TCustomArray::Trier(int32_t AMode, TObject* AParam) {
    if (TrieComme(AMode, AParam)) return;
    FModeComparaison = AMode;
    FParamComparaison = AParam;
    TrierEntre(0, GetNombreElements() - 1);
    FTrie = true;
}

// A quicksort whose pivot is the middle element, moved to the start of the range. The range
// is split in three: below the pivot, equal to it, above it; the equal elements are left where
// they are, so that many equal elements cost one pass and not a pass each. The smaller part is
// sorted first and the larger one by the loop, so that the depth stays logarithmic whatever the
// data.
void TCustomArray::TrierEntre(int32_t ADebut, int32_t AFin) {
    while (ADebut < AFin) {
        Echanger(ADebut, ADebut + (AFin - ADebut) / 2);
        // [ADebut, premierEgal) below, [premierEgal, i) equal (the pivot at premierEgal),
        // (dernierEgal, AFin] above.
        int32_t premierEgal = ADebut;
        int32_t dernierEgal = AFin;
        int32_t i = ADebut + 1;
        while (i <= dernierEgal) {
            switch (ComparerElements(i, premierEgal, FModeComparaison, FParamComparaison)) {
            case -1:
                Echanger(i, premierEgal);
                ++i;
                ++premierEgal;
                break;
            case 0:
                FDoublonsAutorises = true;
                ++i;
                break;
            case 1:
                Echanger(i, dernierEgal--);
                break;
            default:
                return;
            }
        }
        if (premierEgal - ADebut < AFin - dernierEgal) {
            TrierEntre(ADebut, premierEgal - 1);
            ADebut = dernierEgal + 1;
        } else {
            TrierEntre(dernierEgal + 1, AFin);
            AFin = premierEgal - 1;
        }
    }
}

bool TCustomArray::ContientDoublons(int32_t AMode, TObject* AParam) {
    const bool trieComme = TrieComme(AMode, AParam);
    if (!FDoublonsAutorises && trieComme) return false;
    const int32_t nombre = GetNombreElements();
    for (int32_t i = 0; i + 1 < nombre; ++i) {
        const int32_t fin = trieComme ? i + 1 : nombre - 1;
        for (int32_t j = i + 1; j <= fin; ++j)
            if (ComparerElements(i, j, AMode, AParam) == 0) return true;
    }
    return false;
}

void TCustomArray::Vider() {
    const int32_t nombre = GetNombreElements();
    for (int32_t i = 0; i < nombre; ++i) LibererElement(i);
    SetNombreElements(0);
}

void TCustomArray::Compacter() {
    SetTaille(GetNombreElements());
}

void TCustomArray::Assign(TCustomArray* ASource) {
    if (!ASource || ASource == this) return;
    Vider();
    IncrementTaille = ASource->IncrementTaille;
    LibererElements = ASource->LibererElements;
    FTrie = ASource->FTrie;
    FModeComparaison = ASource->FModeComparaison;
    FParamComparaison = ASource->FParamComparaison;
    FParamComparaisonLu = ASource->FParamComparaisonLu;
    FToujoursTrie = ASource->FToujoursTrie;
    FDoublonsAutorises = ASource->FDoublonsAutorises;
    Tracable = ASource->Tracable;
}

TCustomArray* TCustomArray::Cloner() {
    std::unique_ptr<TCustomArray> copie(ClasseArray()->Construire(0, 100));
    copie->Assign(this);
    return copie.release();
}

// Tracing ----------------------------------------------------------------------------------------------

String TCustomArray::TracerAttributs(TCustomTraceur* ATraceur) {
    ATraceur = TraceurOuParDefaut(ATraceur);
    String texte = ATraceur->TracerAttribut(u"NombreElements", Entier(GetNombreElements()));
    texte += ATraceur->TracerAttribut(u"Taille", Entier(GetTaille()));
    texte += ATraceur->TracerAttribut(u"IncrementTaille", Entier(IncrementTaille));
    texte += ATraceur->TracerAttribut(u"LibererElements", Entier(LibererElements));
    texte += ATraceur->TracerAttribut(u"Trie", Entier(FTrie));
    texte += ATraceur->TracerAttribut(u"ModeComparaison", Entier(FModeComparaison));
    texte += ATraceur->TracerAttribut(u"ToujoursTrie", Entier(FToujoursTrie));
    texte += ATraceur->TracerAttribut(u"DoublonsAutorises", Entier(FDoublonsAutorises));
    return texte;
}

String TCustomArray::TracerElements(bool AComplet, TCustomTraceur* ATraceur) {
    ATraceur = TraceurOuParDefaut(ATraceur);
    String texte = ATraceur->TracerDebutParagraphe(u"ParamComparaison", u"ParamComparaison");
    texte += TMethodesObject::Tracer(FParamComparaison, AComplet, ATraceur);
    texte += ATraceur->TracerFinParagraphe(u"ParamComparaison");
    texte += ATraceur->TracerDebutParagraphe(u"Elements", u"Elements");
    const int32_t nombre = GetNombreElements();
    for (int32_t i = 0; i < nombre; ++i) {
        texte += ATraceur->TracerDebutParagraphe(u"Element", Entier(i));
        texte += TracerElement(i, AComplet, ATraceur);
        texte += ATraceur->TracerFinParagraphe(u"Element");
    }
    texte += ATraceur->TracerFinParagraphe(u"Elements");
    return texte;
}

String TCustomArray::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
    if (!Tracable) return {};
    TCustomTraceur* traceur = TraceurOuParDefaut(ATraceur);
    String texte = traceur->TracerDebutParagraphe(u"Tableau", ClassName());
    texte += TracerAttributs(traceur);
    texte += TracerElements(AComplet, traceur);
    texte += traceur->TracerFinParagraphe(u"Tableau");
    return texte;
}

// Registration ---------------------------------------------------------------------------------------

ComPtr<IMetaInfo> TCustomArray::GetMetaInfoTypeElements(TClasseArray) {
    throw EAbstractError(rtl_messages::SAbstractError);
}

void TCustomArray::DeclarerInstanciateurs(TClasseObjetSerialisable Self, IMetaInfoClasse* AMetaInfo) {
    auto classe = static_cast<TClasseArray>(Self);
    AMetaInfo->AjouterInterface(IInstanciateur::IID, new TInstanciateurArray(classe));
    AMetaInfo->AjouterInterface(IInstanciateurArray::IID, new TInstanciateurArray(classe));
}

ComPtr<IMetaInfoClasse> TCustomArray::DeclarerMetaInfoClasse(TClasseObjetSerialisable Self) {
    TVerrouMetaInfo verrou;
    ComPtr<IMetaInfoClasse> meta = inherited::DeclarerMetaInfoClasse(Self);
    if (Supports<IAvecMetaInfoTypeElements>(meta)) return meta;
    ComPtr<IMetaInfo> type = static_cast<TClasseArray>(Self)->GetMetaInfoTypeElements();
    meta->AjouterInterface(IAvecMetaInfoTypeElements::IID,
                           new TAvecMetaInfoTypeElements(type.get(), meta.get()));
    if (type) LierTypeAClasseArray(type.get(), meta.get());
    return meta;
}

TObject* TInstanciateurArray::Instancier() {
    return FClasseArray->Construire(0, 100);
}

TCustomArray* TInstanciateurArray::Instancier(int32_t ATaille, int32_t AIncrementTaille) {
    return FClasseArray->Construire(ATaille, AIncrementTaille);
}

TAvecMetaInfoTypeElements::TAvecMetaInfoTypeElements(IMetaInfo* AMetaInfoTypeElements,
                                                     IMetaInfoClasse* AMetaInfoClasse)
    : TObjetInterfacable(true), FMetaInfoTypeElements(AMetaInfoTypeElements),
      FMetaInfoClasse(AMetaInfoClasse) {}

TAvecMetaInfoTypeElements::~TAvecMetaInfoTypeElements() {
    // The class entry is being destroyed: only its address is compared.
    if (!FMetaInfoTypeElements) return;
    auto lien = Supports<IAvecClasseArray>(FMetaInfoTypeElements);
    if (auto* avecClasse = dynamic_cast<TAvecClasseArray*>(lien.get()))
        avecClasse->OublierClasse(FMetaInfoClasse);
}

#include "exchange/importdb/CustomChamp.h"

#include "exchange/importdb/Table.h"
#include "foundation/serialisation/CustomArray.h"

TLX_CLASS_IMPL(TInstanciateurChamp)
TLX_CLASS_IMPL(TAvecMetaInfoTypeValeurs)
TLX_CLASS_IMPL(TAvecClasseChamp)
TLX_CLASS_IMPL(TCustomChamp)

// Extensions ----------------------------------------------------------------------------------

TCustomChamp* TInstanciateurChamp::Instancier(const String& ANom, TCustomTable* ATable,
                                              TGestionnaireIndicesExternes* AGestionnaireIndices,
                                              bool ALibererValeurs) {
    return FClasseChamp->Construire(ANom, ATable, AGestionnaireIndices, ALibererValeurs);
}

TAvecMetaInfoTypeValeurs::TAvecMetaInfoTypeValeurs(IMetaInfo* AMetaInfoTypeValeurs,
                                                   IMetaInfoClasse* AMetaInfoClasse)
    : TObjetInterfacable(true), FMetaInfoTypeValeurs(AMetaInfoTypeValeurs), FMetaInfoClasse(AMetaInfoClasse) {
}

TAvecMetaInfoTypeValeurs::~TAvecMetaInfoTypeValeurs() {
    if (!FMetaInfoTypeValeurs) return;
    if (auto lien = Supports<IAvecClasseChamp>(FMetaInfoTypeValeurs.get())) {
        ComPtr<IMetaInfoClasse> classe;
        lien->GetClasseChamp(classe);
        if (classe.get() == FMetaInfoClasse) lien->SetClasseChamp(nullptr);
    }
}

// TCustomChamp --------------------------------------------------------------------------------

TCustomChamp::TCustomChamp(const String& ANom, TCustomTable* ATable,
                           TGestionnaireIndicesExternes* AGestionnaireIndices, bool)
    : TObjetInterfacable(false), FNom(ANom), FTable(ATable),
      FNumeroChamp(ATable ? ATable->NombreChamps() : 0), FGestionnaireIndices(AGestionnaireIndices),
      FSurModificationActive(!(ATable && ATable->EstTransitoire())) {}

TCustomChamp::~TCustomChamp() = default;

void TCustomChamp::InstallerValeurs(TCustomArray* AValeurs, bool ALibererValeurs) {
    FValeurs.reset(AValeurs);
    FValeurs->LibererElements = ALibererValeurs;
}

void TCustomChamp::Assign(TCustomChamp* AChamp) {
    if (AChamp && AChamp != this) FValeurs->Assign(AChamp->FValeurs.get());
}

bool TCustomChamp::Indexer(int32_t) {
    return true;
}

void TCustomChamp::Desindexer(int32_t, bool) {}

void TCustomChamp::GetReference(int32_t, TypeReferenceArticle& AReference) {
    AReference = ReferenceArticleNulle;
}

void TCustomChamp::Vider() {
    FValeurs->Vider();
}

void TCustomChamp::Compacter() {
    FValeurs->Compacter();
}

void TCustomChamp::SupprimerValeur(int32_t AIndiceInterne) {
    FValeurs->Supprimer(AIndiceInterne);
    Notifier();
}

TCustomTracable& TCustomChamp::Tracable() {
    if (!FTracable) FTracable = std::make_unique<TCustomTracable>();
    return *FTracable;
}

bool TCustomChamp::GetTracageActif() {
    return Tracable().GetTracageActif();
}

void TCustomChamp::SetTracageActif(bool ATracageActif) {
    Tracable().SetTracageActif(ATracageActif);
}

String TCustomChamp::TracerAttributs(TCustomTraceur*) {
    return {};
}

String TCustomChamp::TracerElements(bool, TCustomTraceur*) {
    return {};
}

String TCustomChamp::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
    if (!GetTracageActif()) return {};
    return TracerParagrapheClasse(*this, ClassName(), AComplet, ATraceur);
}

String TCustomChamp::TraceDebug() {
    return GetTracageActif() ? Tracer(false, nullptr) : String();
}

ComPtr<IMetaInfo> TCustomChamp::DeclarerMetaInfoValeurs(TClasseChamp) {
    throw EAbstractError(u"Erreur abstraite");
}

void TCustomChamp::SaveToXMLNode(const TNoeudXML& ANoeud, TypeGenreContenuExportXML, TNoeudXML& ANoeudCree) {
    ANoeudCree = AjouterElementXML(ANoeud, u"champ");
    ANoeudCree.SetAttribute(u"nom", FNom);
}

void TCustomChamp::GetMetaInfoClasse(ComPtr<IMetaInfoClasse>& AMetaInfo) {
    TVerrouMetaInfo verrou;
    AMetaInfo = DeclarerClasseChamp(ClasseChamp());
}

ComPtr<IMetaInfoClasse> TCustomChamp::DeclarerClasseChamp(TClasseChamp AClasseChamp) {
    TVerrouMetaInfo verrou;
    ComPtr<IMetaInfoClasse> meta = TSingletonMetaInfo::GetMetaInfoClasse(AClasseChamp);
    if (Supports<IInstanciateurChamp>(meta.get())) return meta; // registered once
    meta->AjouterInterface(IInstanciateurChamp::IID, new TInstanciateurChamp(AClasseChamp));
    ComPtr<IMetaInfo> typeValeurs = AClasseChamp->DeclarerMetaInfoValeurs();
    meta->AjouterInterface(IAvecMetaInfoTypeValeurs::IID,
                           new TAvecMetaInfoTypeValeurs(typeValeurs.get(), meta.get()));
    auto lien = Supports<IAvecClasseChamp>(typeValeurs.get());
    if (!lien) {
        typeValeurs->AjouterInterface(IAvecClasseChamp::IID, new TAvecClasseChamp(meta.get()));
    } else {
        // A link emptied by the end of its field class's entry is free again; a link that names
        // a field class keeps it.
        ComPtr<IMetaInfoClasse> classe;
        lien->GetClasseChamp(classe);
        if (!classe) lien->SetClasseChamp(meta.get());
    }
    return meta;
}

TClasseChamp TCustomChamp::ClasseChampDuType(const String& ANomType) {
    TVerrouMetaInfo verrou;
    ComPtr<IMetaInfo> typeValeurs = TSingletonMetaInfo::GetMetaInfoParNom(ANomType);
    auto lien = Supports<IAvecClasseChamp>(typeValeurs.get());
    if (!lien) return nullptr;
    ComPtr<IMetaInfoClasse> classe;
    lien->GetClasseChamp(classe);
    if (!classe || !Supports<IInstanciateurChamp>(classe.get())) return nullptr;
    TClass c = classe->GetClasse();
    return c && c->InheritsFrom(&TCustomChamp::ClassInfo) ? static_cast<TClasseChamp>(c) : nullptr;
}

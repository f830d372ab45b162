#include "data/persistence/ListePatcheursNetBase.h"

#include "data/verification/ChainageErreurs.h"
#include "data/xi/XiClientServeur.h"
#include "foundation/product/OptionsLibrairies.h"

TLX_CLASS_IMPL(TListePatcheursNetBase)

void TRapportPatcheur::Add(const String& AMessagePublic, const String& AMessageDebug,
                           const std::vector<uint32_t>& ANumeros, TXiClientServeur_* ATable) {
    TInfoLog& info = FDict[TEntreeLog{AMessagePublic, AMessageDebug}];
    if (ATable) info.ClasseXi = ATable->ClassType();
    if (!ATable) return;
    for (uint32_t numero : ANumeros)
        if (ATable->Existe(numero)) info.Idents.push_back(ATable->IdentDeNumero(numero));
}

TListePatcheursNetBase::TListePatcheursNetBase(TBaseXi* ABase) : TObjetInterfacable(true), FBase(ABase) {}

TListePatcheursNetBase::~TListePatcheursNetBase() = default;

void TListePatcheursNetBase::Initialiser(TBaseXi* ABase) {
    AffecterBase(ABase);
    DeclarerPatcheurs();
}

void TListePatcheursNetBase::AjouterPatcheur(const TypeVersion& AVersionMin, const TypeVersion& AVersionMax,
                                             TypeOptionsApplicationPatch AOptions, TypeProcedurePatch AFctPatch) {
    FPatcheurs.push_back(TypePatcheur{AVersionMin, AVersionMax, AOptions, std::move(AFctPatch)});
}

void TListePatcheursNetBase::AjouterPatcheurAvantVersion(const TypeVersion& AVersionMax,
                                                         TypeOptionsApplicationPatch AOptions,
                                                         TypeProcedurePatch AFctPatch) {
    AjouterPatcheur({}, AVersionMax, AOptions, std::move(AFctPatch));
}

void TListePatcheursNetBase::AjouterPatcheurSansVersion(TypeOptionsApplicationPatch AOptions,
                                                        TypeProcedurePatch AFctPatch) {
    AjouterPatcheur({}, {}, AOptions, std::move(AFctPatch));
}

bool TListePatcheursNetBase::DoitAppliquer(const TypePatcheur& APatcheur, const TypeVersion& AVersion,
                                           bool AConversion) {
    if (APatcheur.Options.Contains(OAP_DebugSeulement) && !OptionsLibrairies.debug) return false;
    const bool borne = !(APatcheur.VersionMax.Numeros.empty() && APatcheur.VersionMax == APatcheur.VersionMin);
    const bool conversion = APatcheur.Options.Contains(OAP_SurConversionBase);
    if (!borne) return !conversion || AConversion;
    const bool dansIntervalle = AVersion >= APatcheur.VersionMin && AVersion < APatcheur.VersionMax;
    return dansIntervalle || (conversion && AConversion);
}

void TListePatcheursNetBase::Appliquer(const TypeVersion& AVersion, bool AConversion, ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    // A repair may declare nothing new, but the walk must not depend on the array staying put.
    const std::vector<TypePatcheur> patcheurs = FPatcheurs;
    for (const TypePatcheur& patcheur : patcheurs)
        if (DoitAppliquer(patcheur, AVersion, AConversion) && patcheur.FctPatch) patcheur.FctPatch();
    AjouterErreurResultat(FErreurs.get(), AErreur, STitreErreursPatcheurs);
}

void TListePatcheursNetBase::AjouterErreur(IErreur* AErreur) {
    AjouterErreurResultat(AErreur, FErreurs, ClassName());
}

void TListePatcheursNetBase::AjouterErreur(const String& AMessage) {
    AjouterErreur(ComPtr<IErreur>(new TErreur(AMessage)).get());
}

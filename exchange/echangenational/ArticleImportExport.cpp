#include "exchange/echangenational/ArticleImportExport.h"

#include "exchange/echangenational/ElementsSTS.h"
#include "exchange/echangenational/ImportExportSTS.h"
#include "exchange/echangenational/TablesImportExport.h"
#include "exchange/nationalxml/ConversionBaseDbXML.h"
#include "foundation/rtl/Format.h"

namespace echange_national {

TLX_CLASS_IMPL(TArticleImportExport)

TDateTime TConversionImportExport::ConvertirEnDate(const String& AChaine) {
    return TConversionBaseDbXML::ConvertirEnDateXML(AChaine);
}

int32_t TConversionImportExport::ConvertirEnEntier(const String& AChaine) {
    return TConversionBaseDbXML::ConvertirEnEntier(AChaine);
}

double TConversionImportExport::ConvertirEnReel(const String& AChaine) {
    return TConversionBaseDbXML::ConvertirEnReel(AChaine);
}

bool TConversionImportExport::ConvertirEnBooleen(const String& AChaine) {
    return TConversionBaseDbXML::ConvertirEnBooleen(AChaine);
}

String TConversionImportExport::ConvertirDeDate(TDateTime ADate) {
    return TConversionBaseDbXML::ConvertirDeDate(ADate);
}

String TConversionImportExport::ConvertirDeEntier(uint32_t AEntier, int64_t AMin, int64_t AMax) {
    constexpr uint32_t sansBorne = 4294967295u;
    return TConversionBaseDbXML::ConvertirDeEntier(AEntier, AMin < 0 ? sansBorne : uint32_t(AMin),
                                                   AMax < 0 ? sansBorne : uint32_t(AMax));
}

String TConversionImportExport::ConvertirDeReel(double AReel) {
    return TConversionBaseDbXML::ConvertirDeReel(AReel);
}

String TConversionImportExport::DureeDeMinutesEnChaineSTS(int32_t ADureeMinutes) {
    return TConversionBaseDbXML::DureeDeMinutesEnChaineSTS(ADureeMinutes);
}

const TDescriptionChampSTS* TArticleImportExport::Description(int32_t ANumeroChamp) const {
    const TDescriptionsChampsSTS descriptions = DescriptionChamps();
    // Classes describe their fields in order from 0: found at their number, else by a walk.
    if (ANumeroChamp >= 0 && size_t(ANumeroChamp) < descriptions.size() &&
        descriptions[size_t(ANumeroChamp)].Numero == ANumeroChamp)
        return &descriptions[size_t(ANumeroChamp)];
    for (const TDescriptionChampSTS& d : descriptions)
        if (d.Numero == ANumeroChamp) return &d;
    return nullptr;
}

uint32_t TArticleImportExport::LireReference(const String& AChaine, const TDescriptionChampSTS& ADescription,
                                             ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    if (!FImportExport) return NumeroArticleNul;
    const String cle = ADescription.Genre == VSTS_ReferenceSansBlancsFinaux ? TrimRight(AChaine) : AChaine;
    return FImportExport->GetNumeroArticle(cle, ADescription.Cible, ADescription.Creer, AErreur,
                                           ADescription.Grave);
}

void TArticleImportExport::Convertir(int32_t ANumeroChamp, const String& AChaine, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    const TDescriptionChampSTS* d = Description(ANumeroChamp);
    if (!d) {
        ErreurChampInconnu(messages_sts::RS_ChampInconnuConvertir, AErreur);
        return;
    }
    switch (d->Genre) {
    case VSTS_Texte:
        SetChampString(d->Numero, AChaine);
        break;
    case VSTS_TexteSansBlancsFinaux:
        SetChampString(d->Numero, TrimRight(AChaine));
        break;
    case VSTS_Cardinal:
        SetChampCardinal(d->Numero, uint32_t(TConversionImportExport::ConvertirEnEntier(AChaine)));
        break;
    case VSTS_Entier:
        SetChampInteger(d->Numero, TConversionImportExport::ConvertirEnEntier(AChaine));
        break;
    case VSTS_Reel:
        SetChampReal(d->Numero, TConversionImportExport::ConvertirEnReel(AChaine));
        break;
    case VSTS_Heures:
        SetChampDuree(d->Numero, TypeDuree(TConversionImportExport::ConvertirEnReel(AChaine) / 24));
        break;
    case VSTS_Booleen:
        SetChampBooleen(d->Numero, TConversionImportExport::ConvertirEnBooleen(AChaine));
        break;
    case VSTS_Date:
        SetChampDateTime(d->Numero, TConversionImportExport::ConvertirEnDate(AChaine));
        break;
    case VSTS_Reference:
    case VSTS_ReferenceSansBlancsFinaux:
        SetChampCardinal(d->Numero, LireReference(AChaine, *d, AErreur));
        break;
    }
}

void TArticleImportExport::GetValeurAttribut(int32_t ANumeroChamp, String& AChaine, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    AChaine.clear();
    const TDescriptionChampSTS* d = Description(ANumeroChamp);
    if (!d) {
        ErreurChampInconnu(messages_sts::RS_ChampInconnuValeur, AErreur);
        return;
    }
    switch (d->Genre) {
    case VSTS_Texte:
    case VSTS_TexteSansBlancsFinaux:
        AChaine = GetChampString(d->Numero);
        break;
    case VSTS_Cardinal:
        AChaine = TConversionImportExport::ConvertirDeEntier(GetChampCardinal(d->Numero), d->Min, d->Max);
        break;
    case VSTS_Entier:
        AChaine = TConversionImportExport::ConvertirDeEntier(uint32_t(GetChampInteger(d->Numero)), d->Min, d->Max);
        break;
    case VSTS_Reel:
        AChaine = TConversionImportExport::ConvertirDeReel(GetChampReal(d->Numero));
        break;
    case VSTS_Heures:
        AChaine = TConversionImportExport::ConvertirDeReel(double(GetChampDuree(d->Numero)) * 24);
        break;
    case VSTS_Booleen:
        AChaine = TConversionImportExport::ConvertirDeBooleen(GetChampBooleen(d->Numero));
        break;
    case VSTS_Date:
        AChaine = TConversionImportExport::ConvertirDeDate(GetChampDateTime(d->Numero));
        break;
    case VSTS_Reference:
    case VSTS_ReferenceSansBlancsFinaux: {
        const uint32_t numero = GetChampCardinal(d->Numero);
        if (numero == 0 || numero == NumeroArticleNul) return;
        if (FImportExport) FImportExport->GetClePrimaireArticle(numero, d->Cible, AChaine, AErreur);
        break;
    }
    }
}

void TArticleImportExport::SetClePrimaire(const String& AChaine, int32_t& ANumeroIndex) {
    ANumeroIndex = IndiceArticleNul;
    const char16_t* index = NomIndexCle();
    if (!index || ChampCle() < 0) return;
    SetChampString(ChampCle(), AChaine);
    if (TTableImportExport* table = GetTable(GetTypeArticle())) ANumeroIndex = table->GetNumeroIndexParNom(index);
}

bool TArticleImportExport::EstValeurParDefautParNumeroChamp(int32_t ANumeroChamp, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    if (!Description(ANumeroChamp)) ErreurChampInconnu(messages_sts::RS_ChampInconnuDefaut, AErreur);
    return false;
}

void TArticleImportExport::ApresLecture(ComPtr<IErreurStatut>& AErreur) {
    LierAuParent(AErreur);
    if (!AErreur) VerifierAvantAjout(AErreur);
}

TTableImportExport* TArticleImportExport::GetTable(TypeArticle ATypeArticle) const {
    return FImportExport ? FImportExport->TrouverTableDeTypeArticle(ATypeArticle) : nullptr;
}

bool TArticleImportExport::Translater(TypeArticle ATypeArticle, uint32_t AAncienNumero,
                                      uint32_t& ANouveauNumero) const {
    ANouveauNumero = 0;
    return FImportExport && FImportExport->Translater(ATypeArticle, AAncienNumero, ANouveauNumero);
}

void TArticleImportExport::AjouterTranslation(uint32_t ANumeroBase) {
    if (TTableImportExport* table = GetTable(GetTypeArticle()))
        table->AjouterTranslation(NumeroEnregistrement(), ANumeroBase);
}

uint32_t TArticleImportExport::NumeroEnregistrement() const {
    const TypeIndiceArticle numero = GetNumero();
    return numero == IndiceArticleNul ? NumeroArticleNul : uint32_t(numero);
}

bool TArticleImportExport::EnImport(TListeAssociationsIDChampNomBalise* AListe) {
    return AListe->GetSchemaImportExport() == sieSTSVersTlx;
}

void TArticleImportExport::LierAuChamp(int32_t AChamp, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    if (!FArticlePere) ErreurChampInconnu(messages_sts::RS_LierAuParent, AErreur);
    else SetChampCardinal(AChamp, FArticlePere->NumeroEnregistrement());
}

void TArticleImportExport::ErreurTransfert(ComPtr<IErreurStatut>& AErreur) {
    AErreur = ErreurSTS(Format(messages_sts::RS_ErreurTransfert, ClassName(), TexteResume()),
                        statut_sts::AvertissementJournalise);
}

void TArticleImportExport::ErreurChampInconnu(const char16_t* AFormat, ComPtr<IErreurStatut>& AErreur) const {
    AErreur = ErreurSTS(Format(AFormat, ClassName()), statut_sts::ErreurJournalisee);
}

} // namespace echange_national

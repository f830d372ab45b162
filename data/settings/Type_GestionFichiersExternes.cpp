#include "data/settings/Type_GestionFichiersExternes.h"

#include "foundation/files/Path.h"
#include "foundation/rtl/Format.h"
#include "foundation/text/ChainesRessources.h"

TLX_CLASS_IMPL(TInfosGenreFichierExterne)
TLX_CLASS_IMPL(TResultatFichierExterne)

namespace {
TLX_RESOURCESTRING(Type_GestionFichiersExternes, RS_Succes, u"Succès")
TLX_RESOURCESTRING(Type_GestionFichiersExternes, RS_FichierInexistant, u"Le fichier externe n'existe pas dans la base")
TLX_RESOURCESTRING(Type_GestionFichiersExternes, RS_FichierUtilise,
                   u"Le fichier externe est utilisé par un autre processus")
TLX_RESOURCESTRING(Type_GestionFichiersExternes, RS_FichierDesynchronise,
                   u"Le fichier physique est desynchronisé des informations de la base")
TLX_RESOURCESTRING(Type_GestionFichiersExternes, RS_ErreurCopieFlux, u"Erreur de copie de flux")
TLX_RESOURCESTRING(Type_GestionFichiersExternes, RS_ArticleInexistant, u"L'article n'existe pas dans la base")
TLX_RESOURCESTRING(Type_GestionFichiersExternes, RS_ErreurRepertoires,
                   u"Erreur lors de la création des répertoires")
TLX_RESOURCESTRING(Type_GestionFichiersExternes, RS_ErreurRenommage, u"Erreur lors du renommage du fichier physique")
TLX_RESOURCESTRING(Type_GestionFichiersExternes, RS_ErreurSuppression,
                   u"Erreur lors de la suppression du fichier physique")
TLX_RESOURCESTRING(Type_GestionFichiersExternes, RS_ErreurIndeterminee, u"Erreur indéterminée")

struct TInitialisationType_GestionFichiersExternes {
    TInitialisationType_GestionFichiersExternes() { TResultatFichierExterne::ClassInfo.DeclarerMetaInfoClasse(); }
} g_initialisationType_GestionFichiersExternes;
} // namespace

String TInfosGenreFichierExterne::RepertoireRacine() const {
    return TPath::Make(RepertoireRacinePrincipal, SousRepertoireGenre);
}

TResultatFichierExterne::TResultatFichierExterne(uint8_t ACode, const String& ADetail)
    : TResultat(true), FCode(ACode), FDetail(ADetail) {}

String TResultatFichierExterne::TexteCode(uint8_t ACode) {
    switch (ACode) {
    case CodeFichierExterneSucces:
        return RS_Succes;
    case CodeFichierExterneInexistant:
        return RS_FichierInexistant;
    case CodeFichierExterneUtilise:
        return RS_FichierUtilise;
    case CodeFichierExterneDesynchronise:
        return RS_FichierDesynchronise;
    case CodeFichierExterneErreurCopieFlux:
        return RS_ErreurCopieFlux;
    case CodeFichierExterneArticleInexistant:
        return RS_ArticleInexistant;
    case CodeFichierExterneErreurRepertoires:
        return RS_ErreurRepertoires;
    case CodeFichierExterneErreurRenommage:
        return RS_ErreurRenommage;
    case CodeFichierExterneErreurSuppression:
        return RS_ErreurSuppression;
    default:
        return RS_ErreurIndeterminee;
    }
}

void TResultatFichierExterne::GetLibelle(String& ALibelle) {
    ALibelle = TexteCode(FCode);
    if (!FDetail.empty()) ALibelle = Format(u"%s (%s)", ALibelle, FDetail);
}

void TResultatFichierExterne::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TResultat::Serialiser(AFormateur, AFormat);
    AFormateur->WriteInteger(FCode);
    AFormateur->WriteString(FDetail);
}

void TResultatFichierExterne::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TResultat::Deserialiser(AFormateur, AFormat);
    int32_t code = 0;
    AFormateur->ReadInteger(code);
    FCode = uint8_t(code);
    AFormateur->ReadString(FDetail);
}

void TResultatFichierExterne::Lever(uint8_t ACode, const String& ADetail) {
    ComPtr<IResultat> resultat(new TResultatFichierExterne(ACode, ADetail));
    resultat->Declencher();
    throw EResultat(resultat.get()); // Declencher always raises
}

#include "data/persistence/ExceptionNet.h"

#include "foundation/objects/InformationApplication.h"
#include "foundation/rtl/Format.h"

TLX_CLASS_IMPL(EExceptionAbandonUtilisateur)
TLX_CLASS_IMPL(EExceptionDeserializationNetDonnee)
TLX_CLASS_IMPL(EExceptionSerializationNetDonnee)
TLX_CLASS_IMPL(EExceptionLectureStream)
TLX_CLASS_IMPL(EExceptionFormatFichierInconnu)
TLX_CLASS_IMPL(EExceptionFichierManquant)
TLX_CLASS_IMPL(EExceptionLectureCommandesSurConversion)
TLX_CLASS_IMPL(EExceptionAbandonLecture)
TLX_CLASS_IMPL(EExceptionAbandonLectureVersionUlterieure)
TLX_CLASS_IMPL(EExceptionEcritureFichier)
TLX_CLASS_IMPL(EExceptionEcritureFichierPhysique)
TLX_CLASS_IMPL(EExceptionEcritureDisqueNonPret)
TLX_CLASS_IMPL(EExceptionEcritureCommande)
TLX_CLASS_IMPL(EExceptionSerialisationArticle)
TLX_CLASS_IMPL(EExceptionDeserialisationArticle)
TLX_CLASS_IMPL(EExceptionVerrouillageFichier)
TLX_CLASS_IMPL(EExceptionControlePostLecture)
TLX_CLASS_IMPL(EExceptionControlePreEcriture)
TLX_CLASS_IMPL(EExceptionAbandonPourRecuperationBackup)
TLX_CLASS_IMPL(EExceptionArretServeurNecessaire)

namespace {

// The unit's initialisation: the family can be read wherever it is sent, so that the report
// it carries reaches the client whole.
struct TInitialisationExceptionNet {
    TInitialisationExceptionNet() {
        for (TClasseExceptionSerialisable classe : {&EExceptionArretServeurNecessaire::ClassInfo,
                                                    &EExceptionNet::ClassInfo,
                                                    &EExceptionAbandonUtilisateur::ClassInfo,
                                                    &EExceptionDeserializationNetDonnee::ClassInfo,
                                                    &EExceptionSerializationNetDonnee::ClassInfo,
                                                    &EExceptionLectureStream::ClassInfo,
                                                    &EExceptionLectureFichier::ClassInfo,
                                                    &EExceptionFormatFichierInconnu::ClassInfo,
                                                    &EExceptionFichierManquant::ClassInfo,
                                                    &EExceptionLectureCommandesSurConversion::ClassInfo,
                                                    &EExceptionAbandonLecture::ClassInfo,
                                                    &EExceptionAbandonLectureVersionUlterieure::ClassInfo,
                                                    &EExceptionEcritureFichier::ClassInfo,
                                                    &EExceptionEcritureFichierPhysique::ClassInfo,
                                                    &EExceptionEcritureDisqueNonPret::ClassInfo,
                                                    &EExceptionEcritureCommande::ClassInfo,
                                                    &EExceptionSerialisationArticle::ClassInfo,
                                                    &EExceptionDeserialisationArticle::ClassInfo,
                                                    &EExceptionVerrouillageFichier::ClassInfo,
                                                    &EExceptionControlePostLecture::ClassInfo,
                                                    &EExceptionControlePreEcriture::ClassInfo,
                                                    &EExceptionAbandonPourRecuperationBackup::ClassInfo})
            classe->DeclarerMetaInfoClasse();
    }
} g_initialisationExceptionNet;

// What the application information says of the running product; without one (a program
// that registers none), this server's short name and the version's numbers.
String NomProduit() {
    const ComPtr<IInformationApplication> information = GetInformationApplication();
    return information ? information->GetNomProduitCourt() : String(u"TLX");
}
String TexteVersion(const TypeVersion& AVersion) {
    const ComPtr<IInformationApplication> information = GetInformationApplication();
    return information ? information->TexteVersion(AVersion, int32_t(AVersion.Numeros.size()), 0)
                       : AVersion.EnChaine(u".");
}

} // namespace

// EExceptionAbandonLecture ----------------------------------------------------------------------

EExceptionAbandonLecture::EExceptionAbandonLecture(TypeCauseAbandonLecture ACause, IResultat* AResultat)
    : EExceptionNet(AResultat), FCause(ACause) {
    EExceptionAbandonLecture::DeterminerMessageEtTitreSelonCause();
}

void EExceptionAbandonLecture::AffecterMessageEtTitre(const String& AMessage, const String& ATitre) {
    SetMessage(AMessage);
    FTitre = ATitre;
}

void EExceptionAbandonLecture::DeterminerMessageEtTitreSelonCause() {
    if (FCause == ResterSilencieux) return;
    if (FCause == CausePreRenseignee && !Message().empty()) return;
    AffecterMessageEtTitre(net_messages::SLectureImpossible, net_messages::STitreLectureImpossible);
}

// EExceptionAbandonLectureVersionUlterieure -----------------------------------------------------

EExceptionAbandonLectureVersionUlterieure::EExceptionAbandonLectureVersionUlterieure(
    const TypeVersion& AVersionLue, IResultat* AResultat, bool ACommandeMAJ, const String& AURLSiteWeb)
    : EExceptionAbandonLecture(VersionUlterieure, AResultat), FVersionLue(AVersionLue),
      FURLSiteWeb(AURLSiteWeb), FCommandeMAJ(ACommandeMAJ) {
    DeterminerMessageEtTitreSelonCause();
}

void EExceptionAbandonLectureVersionUlterieure::DeterminerMessageEtTitreSelonCause() {
    const String produit = NomProduit();
    String message = String(net_messages::SInstallerDerniereVersion) + u" " + TexteVersion(FVersionLue);
    if (FCommandeMAJ)
        message +=
            Format(u" (%s > %s)", net_messages::SAssistance, Format(net_messages::SMettreAJour, produit));
    else
        message += Format(u" (%s)", FURLSiteWeb);
    AffecterMessageEtTitre(message, Format(net_messages::STitreMettreAJour, produit));
}

#include "transport/ExceptionsReseau.h"

#include "foundation/text/ChainesRessources.h"
#include "platform/Reseau.h"

TLX_CLASS_IMPL(EExceptionReseau)
TLX_CLASS_IMPL(EConversionPortImpossible)
TLX_CLASS_IMPL(EActivationImpossible)
TLX_CLASS_IMPL(EErreurReseau)
TLX_CLASS_IMPL(EErreurArretMiseEnServiceClientEnModeExclusif)

TLX_RESOURCESTRING(ExceptionsReseau, RS_ErreurConversionPortTcp,
                   u"Impossible d'activer l'application sur le port '%s'. Vérifier votre configuration réseau ou "
                   u"essayer avec le n° de port correspondant.")
TLX_RESOURCESTRING(ExceptionsReseau, RS_ErreurActivationIpPrecis,
                   u"Impossible d'activer l'application sur le port %s %d car l'application %s utilise ce port.")
TLX_RESOURCESTRING(ExceptionsReseau, RS_ErreurActivationIpStandard,
                   u"Impossible d'activer l'application sur le port %s %d. Vérifier qu'il n'est pas déjà utilisé "
                   u"par une autre application.")
TLX_RESOURCESTRING(ExceptionsReseau, RS_ErreurReseauFormat,
                   u"Une erreur réseau est survenue (\"%s\" sur le socket \"%s\").")
TLX_RESOURCESTRING(ExceptionsReseau, RS_ArretImpossibleModeExclusif,
                   u"La base ne peut être arrêtée : un client est en mode exclusif.")

EConversionPortImpossible::EConversionPortImpossible(const String& APort)
    : EExceptionReseau(Format(String(RS_ErreurConversionPortTcp), APort)), FPort(APort) {}

namespace {

String MessageActivation(TypeDefinitionProtocole AProtocole, int32_t APortNum) {
    std::string module;
    const bool trouve = APortNum > 0 && APortNum <= 0xFFFF &&
                        (AProtocole == TCP ? platform::ProprietairePortTcp(uint16_t(APortNum), module)
                                           : platform::ProprietairePortUdp(uint16_t(APortNum), module));
    if (trouve)
        return Format(String(RS_ErreurActivationIpPrecis), NomProtocole(AProtocole), APortNum, FromUtf8(module));
    return Format(String(RS_ErreurActivationIpStandard), NomProtocole(AProtocole), APortNum);
}

} // namespace

EActivationImpossible::EActivationImpossible(TypeDefinitionProtocole AProtocole, int32_t APortNum)
    : EExceptionReseau(MessageActivation(AProtocole, APortNum)), FProtocole(AProtocole), FPortNum(APortNum) {}

EErreurReseau::EErreurReseau(int32_t ACodeErreur, const String& AAdrDistant)
    : EExceptionReseau(Format(String(RS_ErreurReseauFormat), Format(u"(%d)", ACodeErreur), AAdrDistant)),
      FCodeErreur(ACodeErreur), FAdrDistant(AAdrDistant) {}

EErreurArretMiseEnServiceClientEnModeExclusif::EErreurArretMiseEnServiceClientEnModeExclusif()
    : Exception(String(RS_ArretImpossibleModeExclusif)) {}


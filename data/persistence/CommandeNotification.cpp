#include "data/persistence/CommandeNotification.h"

#include "foundation/rtl/Streams.h"

TLX_CLASS_IMPL(TCommandeNotification)

namespace {
struct TInitialisationCommandeNotification {
    TInitialisationCommandeNotification() { TCommandeNotification::ClassInfo.DeclarerMetaInfoClasse(); }
} g_initialisationCommandeNotification;

constexpr TGUID GuidAliasNO = TGUID::Parse("{5F6D5B7A-1ABB-449E-8317-69ADDCC5DD77}");
} // namespace

TCommandeNotification::TCommandeNotification(bool AvecComptageReferences)
    : TCommandeModification(AvecComptageReferences) {}

TCommandeNotification::TCommandeNotification(TCustomNetDonnee* ANetDonnee, TBytes AOctets, int32_t AValeur,
                                             const TGUID& AGuid)
    : TCommandeModification(ANetDonnee, TypeActionsCommandeSerialisee{ACS_DiffusionClient}),
      FOctets(std::move(AOctets)), FValeur(AValeur), FGuid(AGuid) {}

ComPtr<IMetaInfo> TCommandeNotification::GetMetaInfoAlias(TClasseCommandeModification) {
    return TSingletonMetaInfo::GetMetaInfo(GuidAliasNO, u"NO");
}

void TCommandeNotification::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    inherited::Serialiser(AFormateur, AFormat);
    if (FOctets.size() > size_t(INT32_MAX)) throw EWriteError(rtl_messages::SWriteError);
    AFormateur->WriteGUID(FGuid);
    AFormateur->WriteInteger(FValeur);
    AFormateur->WriteInteger(int32_t(FOctets.size()));
    if (!FOctets.empty()) AFormateur->WriteBuffer(FOctets.data(), int32_t(FOctets.size()));
}

void TCommandeNotification::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    inherited::Deserialiser(AFormateur, AFormat);
    AFormateur->ReadGUID(FGuid);
    AFormateur->ReadInteger(FValeur);
    int32_t nombre = 0;
    AFormateur->ReadInteger(nombre);
    TStream* flux = AFormateur->GetStream();
    if (nombre < 0 || nombre > flux->Size() - flux->Position()) throw EReadError(rtl_messages::SReadError);
    FOctets.assign(size_t(nombre), 0);
    if (nombre != 0) AFormateur->ReadBuffer(FOctets.data(), nombre);
}
